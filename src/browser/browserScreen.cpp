/*
 * Builds the browser's texts, sprites and textures from the catalogue once per object, then draws
 * the frames that the rules hand over. The constructor fills labels, covers, levelLines and levels
 * in one loop over the packs, so the same index means the same pack in each of them. draw works
 * out no rule of its own: what changes from frame to frame comes in the browserFrame.
 */
#include "browser/browserScreen.h"

#include "window/gameFont.h"
#include "window/gamePictures.h"

#include <algorithm>
#include <fstream>

#include "browser/labelFit.h"
#include "window/centredWindow.h"

namespace {

sf::Color grey(std::uint8_t level) { return sf::Color(level, level, level, 255); }

// Directory names are bytes; they are shown as UTF-8, the usual file name encoding here.
sf::String displayName(const std::string& name) { return sf::String::fromUtf8(name.begin(), name.end()); }

}  // namespace

void openBrowserWindow(sf::RenderWindow& window) { openCentredWindow(window, 640, 480, "Orlam", gameWindowStyle); }

browserScreen::browserScreen() : font(gameFont()) {
    // A missing picture or font is simply not seen. The interface pictures are read once a run.
    const sf::Texture& cornerTexture = gameTexture("img/imgLeftCorner.png");
    leftArrow.setTexture(cornerTexture, true);
    rightArrow.setTexture(cornerTexture, true);
    const int cornerWidth = static_cast<int>(cornerTexture.getSize().x);
    const int cornerHeight = static_cast<int>(cornerTexture.getSize().y);
    // A negative width makes SFML read the texture from right to left, so one corner picture
    // serves both arrows. The rectangle starts at cornerWidth because it runs back from there to
    // 0.
    rightArrow.setTextureRect(sf::IntRect(cornerWidth, 0, -cornerWidth, cornerHeight));
    leftArrow.setPosition(0, 0);
    rightArrow.setPosition(440, 0);

    solvedMark.setTexture(gameTexture("img/imgTerminated.png"), true);

    loadSnapshot("level/pack1/Tessarin/snapshot.png");
    // Set after loadSnapshot, which replaces the whole sprite and its position with it.
    snapshot.setPosition(320, 240);

    // Every texture exists before the first sprite points at one: the vector never grows again.
    coverTextures.resize(catalogue.packs.size());
    std::size_t i = 0;
    for (const pack& p : catalogue.packs) {
        sf::Text label(displayName(p.name), font, 32);
        // Each try sets the size on the label itself, since SFML measures a text at its current
        // size.
        label.setCharacterSize(fittedLabelSize([&label](unsigned size) {
            label.setCharacterSize(size);
            return label.getLocalBounds().width;
        }));
        // With its origin at half the width, labelX is the label's centre. The size must be final
        // by now, or the centre would be off.
        label.setOrigin(label.getLocalBounds().width / 2, 0);
        labels.push_back(label);

        // Loaded before the sprite is made, because a sprite takes its rectangle from the
        // texture's size at that moment.
        coverTextures[i].loadFromImage(p.cover);
        covers.emplace_back(coverTextures[i]);

        std::vector<sf::Text> lines;
        levelColumns::value_type column;
        for (const level& l : p.levels) {
            lines.emplace_back(displayName(l.name), font, 32);
            // Only the path and the solved flag are known here; addProgress fills in the rest on
            // the visit's own copy.
            levelEntry entry;
            entry.path = l.path;
            entry.solved = l.terminated;
            column.push_back(entry);
        }
        levelLines.push_back(std::move(lines));
        levels.push_back(std::move(column));
        ++i;
    }
}

std::vector<std::string> browserScreen::packNames() const {
    std::vector<std::string> names;
    for (const pack& p : catalogue.packs) names.push_back(p.name);
    return names;
}

// A file that cannot be read leaves the preview empty until the next swap. Snapshots are
// optional, so a missing one is not handed to the loader, which would complain at every swap.
void browserScreen::loadSnapshot(const std::string& file) {
    snapshotTexture = sf::Texture();
    if (std::ifstream(file, std::ios::binary).is_open()) snapshotTexture.loadFromFile(file);
    // A new sprite takes the new texture's size, where the old one would keep its former
    // rectangle.
    snapshot = sf::Sprite(snapshotTexture);
}

void browserScreen::draw(sf::RenderWindow& window, const browserFrame& frame) {
    window.clear(sf::Color(0, 0, 0, 255));

    // The shortest list sets the limit, so a frame and a catalogue of different lengths cannot
    // index past an end.
    const std::size_t packs = std::min({frame.packs.size(), labels.size(), covers.size()});
    for (std::size_t i = 0; i < packs; ++i) {
        labels[i].setPosition(static_cast<float>(frame.packs[i].labelX), 200);
        covers[i].setPosition(static_cast<float>(frame.packs[i].coverX), 0);
        window.draw(labels[i]);
        window.draw(covers[i]);
    }

    // The cast turns a negative shownPack into a huge number, so this one test rejects both ends.
    if (frame.columnShown && static_cast<std::size_t>(frame.shownPack) < levelLines.size()) {
        std::vector<sf::Text>& texts = levelLines[static_cast<std::size_t>(frame.shownPack)];
        const std::size_t count = std::min(texts.size(), frame.lines.size());
        for (std::size_t j = 0; j < count; ++j) {
            const levelLineLook& line = frame.lines[j];
            sf::Text& text = texts[j];
            text.setPosition(35, static_cast<float>(line.y));
            // The text is drawn twice in the same place, dim first and then in its own grey, with
            // the solved mark between: the mark covers the dim text and lies under the second one.
            text.setFillColor(grey(line.dimGrey));
            window.draw(text);
            if (line.marked) {
                solvedMark.setPosition(line.markX, line.markY);
                solvedMark.setColor(grey(line.markGrey));
                window.draw(solvedMark);
            }
            text.setFillColor(grey(line.grey));
            window.draw(text);
            if (line.progress != medal::none) progress.drawMedal(window, text, line, frame.progressAlpha);
        }
    }
    if (frame.progressShown) progress.drawLines(window, frame);

    // The swap comes before the position and colour below, which the new sprite does not have yet.
    if (frame.loadSnapshot) loadSnapshot(frame.snapshotPath);

    leftArrow.setColor(grey(frame.leftArrowGrey));
    rightArrow.setColor(grey(frame.rightArrowGrey));
    window.draw(leftArrow);
    window.draw(rightArrow);

    snapshot.setPosition(frame.snapshotX, frame.snapshotY);
    snapshot.setColor(sf::Color(255, 255, 255, frame.snapshotAlpha));
    if (frame.snapshotShown) window.draw(snapshot);
}
