#pragma once

#include "browser/browserFrame.h"
#include "browser/browserScreen.h"
#include "cards/helpCard.h"
#include "cards/helpCardView.h"
#include "cards/screenNote.h"
#include "window/leftButton.h"
#include "window/screen.h"

#include <memory>
#include <optional>
#include <string>

// How a visit of the browser ended.
struct browserChoice {
    bool chosen = false;  // a level was chosen: `path` holds it; else the player left
    std::string path;
    bool typeCode = false;  // the player asked for the code field (C)
    // The editor: on a new level (N), on the level of `path` (E), or on a level read from the
    // clipboard (Ctrl+V; `pasted` holds its line, already read well).
    enum class edit { none, newLevel, level, pasted } editor = edit::none;
    std::string pasted;
};

// One visit of the level browser, as a screen: the catalogue built afresh when it comes on top,
// the frame rules over each frame's input, the drawing of what they return. It closes when a
// level is chosen or the player leaves; `packIndex` opens the visit on that pack and is written
// back at either exit.
class browserVisit : public screen {
public:
    // `services`: the loop's, whose preferences the visit reads again when it comes on top.
    browserVisit(int& packIndex, browserChoice& choice, screenServices& services);

    void enter(sf::RenderWindow& window) override;
    screenNext frame(sf::RenderWindow& window, const frameInput& input, screenServices& services) override;
    bool changed() const override { return pictureChanged; }
    void draw(sf::RenderWindow& window) override;
    bool animating() const override { return moving; }

private:
    // What N, E or Ctrl+V asks of the editor this frame; a paste that is no level, or an E away from
    // any level, is said on the note instead.
    std::optional<browserChoice::edit> editAsked(const browserInput& input, const browserFrame& frame);

    int& packIndex;
    browserChoice& choice;
    screenServices& services;

    std::unique_ptr<browserScreen> shown;  // needs the browser's window: made when it comes on top
    browserState state;
    levelColumns columns;
    leftButton button;
    helpCard help;
    helpCard statistics{sf::Keyboard::S};
    helpSheet statisticsShown;  // made when the card opens
    helpCardView helpView;
    screenNote note;  // what M did, for a second

    browserFrame last;   // the last frame's picture, drawn when asked
    browserFrame drawn;  // the picture the window shows
    bool drawnOnce = false;
    bool helpDrawn = false;
    bool statisticsDrawn = false;
    bool noteDrawn = false;
    bool pictureChanged = true;
    bool moving = true;
};
