#include "play/levelScreen.h"

#include "catalogue/playerSettings.h"
#include "session/levelHints.h"
#include "sound/soundPlayer.h"

#include <iostream>

levelScreen::levelScreen(levelVisit& visit, playerSettings& settings, soundPlayer& sounds, const levelStart& start,
                         levelOutcome& outcome)
    : visit(visit), settings(settings), sounds(sounds), outcome(outcome) {
    visit.session.open(start.best, visit.level.board());
    if (!start.label.empty()) visit.session.label(start.label);
    visit.session.showStrip(settings.infoStrip);
    sounds.setOn(settings.soundOn());
}

void levelScreen::tell() {
    outcome.escaped = visit.level.escaped;
    outcome.won = visit.level.won;
    outcome.moves = visit.session.moves();
    outcome.hintUsed = visit.session.hintUsed();
    const levelHints& search = visit.session.search();
    outcome.par = search.parKnown() ? std::optional<int>(search.par()) : std::nullopt;
    outcome.stripShown = visit.session.stripShown();
}

screenNext levelScreen::frame(sf::RenderWindow& window, const frameInput& input) {
    visit.step(window, input);
    if (visit.lastFrame.soundSwitched) sounds.setOn(!sounds.isOn());
    sounds.play(visit.lastFrame.cues);
    if (visit.session.stripShown() != settings.infoStrip) {
        settings.infoStrip = visit.session.stripShown();
        settings.write(std::cerr);
    }
    if (sounds.isOn() != settings.soundOn()) {
        settings.sound = sounds.isOn();
        settings.write(std::cerr);
    }
    if (visit.level.escaped || visit.level.won) {
        visit.draw(window);
        tell();
        return screenNext::close();
    }
    // The picture moves only with the player's input, a moving hint or held block, or the news
    // of a search on the strip.
    const std::vector<std::string> lines =
        visit.session.strip().visible() ? visit.session.stripLines() : std::vector<std::string>();
    news = !input.events.empty() || animating() || lines != stripShown || visit.helpShown() != helpShown;
    return screenNext::stay();
}

void levelScreen::draw(sf::RenderWindow& window) {
    visit.drawPicture(window);
    stripShown = visit.session.strip().visible() ? visit.session.stripLines() : std::vector<std::string>();
    helpShown = visit.helpShown();
}

bool levelScreen::animating() const {
    // A held block may still be on its way to the pointer (a drag's pace); a hint or a solution
    // plays on by itself; the help card waits to see its key let go.
    return visit.level.dragging || visit.keyboard().holding() || visit.session.hintUnderWay() ||
           visit.session.solving() || visit.helpWaiting();
}

bool levelScreen::working() const { return visit.session.search().parSearching(); }
