#pragma once

#include "cards/screenNote.h"
#include "play/levelVisit.h"
#include "window/screen.h"

#include <optional>
#include <string>
#include <vector>

// What a visit starts from, beside the level itself.
struct levelStart {
    std::optional<int> best;  // the player's best moves for the level, if any
    std::string label;        // a name the help card gives the level (a generated level's code); empty: none
    bool stripShown = false;  // the player's preference: the strip shows from the first frame
};

// What a visit came to, for the shell: whether the level was left or won, and its counts.
struct levelOutcome {
    bool escaped = false;
    bool won = false;
    int moves = 0;
    bool hintUsed = false;
    int hints = 0;            // hints given
    std::optional<int> par;   // the proven par, once the search found it
    bool stripShown = false;  // the player follows the counts on the strip
};

// A visit of a level as a screen of the frame loop: the level's frames, what the player turns on
// or off meanwhile (the strip, the sound) kept in the preferences, the frame's cues heard. It closes
// when the level is left or won, its last frame shown as it stands: the effect or the card that
// follows starts from that picture. The shell hears the visit through `outcome`, filled when it
// closes; it never reaches into the level for it.
class levelScreen : public screen {
public:
    levelScreen(levelVisit& visit, const levelStart& start, levelOutcome& outcome);

    void enter(sf::RenderWindow&) override {}
    screenNext frame(sf::RenderWindow& window, const frameInput& input, screenServices& services) override;
    bool changed() const override { return news; }
    void draw(sf::RenderWindow& window) override;
    bool animating() const override;
    bool working() const override;

private:
    void tell();  // fills `outcome` from the visit as it stands

    levelVisit& visit;
    levelOutcome& outcome;
    bool news = true;
    std::vector<std::string> stripShown;  // the strip's lines as last drawn
    bool helpShown = false;
    screenNote note;  // what M did, for a second
    bool noteShown = false;
};
