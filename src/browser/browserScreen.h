#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <vector>

#include "browser/browserFrame.h"
#include "browser/progressView.h"
#include "catalogue/fileList.h"

// Re-creates the shared window as the 640 x 480 browser, centred on the desktop.
void openBrowserWindow(sf::RenderWindow& window);

// The browser's display objects for one visit, and the drawing of a frame the rules computed.
// Needs the browser window's GL context. Sprites and texts point into the object: not copyable.
class browserScreen {
public:
    browserScreen();  // builds the catalogue, loads pictures and font, builds texts and sprites
    browserScreen(const browserScreen&) = delete;
    browserScreen& operator=(const browserScreen&) = delete;

    int packCount() const { return static_cast<int>(labels.size()); }
    const levelColumns& columns() const { return levels; }
    std::vector<std::string> packNames() const;

    void draw(sf::RenderWindow& window, const browserFrame& frame);

    // Display lists, one entry per pack in catalogue order.
    std::vector<sf::Text> labels;
    std::vector<sf::Sprite> covers;
    std::vector<std::vector<sf::Text>> levelLines;
    sf::Sprite leftArrow, rightArrow, solvedMark, snapshot;

private:
    levelFolder catalogue;
    levelColumns levels;
    std::vector<sf::Texture> coverTextures;
    sf::Texture snapshotTexture;
    const sf::Font& font;
    progressView progress{font};  // after the font, which its texts point at

    void loadSnapshot(const std::string& file);
};
