#include "play/levelScreen.h"

#include "catalogue/playerSettings.h"
#include "session/levelHints.h"
#include "sound/soundPlayer.h"

#include <iostream>

levelScreen::levelScreen(niveau& level, playerSettings& settings, soundPlayer& sounds, const levelStart& start,
                         levelOutcome& outcome)
    : level(level), settings(settings), sounds(sounds), outcome(outcome) {
    level.session.open(start.best, level.board());
    if (!start.label.empty()) level.session.label(start.label);
    level.session.showStrip(settings.infoStrip);
    sounds.setOn(settings.soundOn());
    tell();
}

void levelScreen::tell() {
    outcome.escaped = level.escaped;
    outcome.won = level.won;
    outcome.moves = level.session.moves();
    outcome.hintUsed = level.session.hintUsed();
    const levelHints& search = level.session.search();
    outcome.par = search.parKnown() ? std::optional<int>(search.par()) : std::nullopt;
    outcome.stripShown = level.session.stripShown();
}

screenNext levelScreen::frame(sf::RenderWindow& window, const frameInput& input) {
    level.step(window, input);
    tell();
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
