#include "play/levelScreen.h"

#include "catalogue/playerSettings.h"
#include "session/levelHints.h"
#include "sound/soundPlayer.h"

#include <iostream>

screenNext levelScreen::frame(sf::RenderWindow& window, const frameInput& input) {
    level.step(window, input);
    if (level.lastFrame.soundSwitched) sounds.setOn(!sounds.isOn());
    sounds.play(level.lastFrame.cues);
    if (level.session.stripShown() != settings.infoStrip) {
        settings.infoStrip = level.session.stripShown();
        settings.write(std::cerr);
    }
    if (sounds.isOn() != settings.soundOn()) {
        settings.sound = sounds.isOn();
        settings.write(std::cerr);
    }
    if (level.escaped || level.won) {
        level.draw(window);
        return screenNext::close();
    }
    // The picture moves only with the player's input, a moving hint or held block, or the news
    // of a search on the strip.
    const std::vector<std::string> lines =
        level.session.strip().visible() ? level.session.stripLines() : std::vector<std::string>();
    news = !input.events.empty() || animating() || lines != stripShown || level.helpShown() != helpShown;
    return screenNext::stay();
}

void levelScreen::draw(sf::RenderWindow& window) {
    level.drawPicture(window);
    stripShown = level.session.strip().visible() ? level.session.stripLines() : std::vector<std::string>();
    helpShown = level.helpShown();
}

bool levelScreen::animating() const {
    // A held block may still be on its way to the pointer (a drag's pace); a hint or a solution
    // plays on by itself; the help card waits to see its key let go.
    return level.dragging || level.keyboard().holding() || level.session.hintUnderWay() || level.session.solving() ||
           level.helpWaiting();
}

bool levelScreen::working() const { return level.session.search().parSearching(); }
