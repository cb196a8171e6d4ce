#include "play/levelScreen.h"

#include "session/levelHints.h"
#include "window/screenServices.h"

levelScreen::levelScreen(levelVisit& visit, const levelStart& start, levelOutcome& outcome)
    : visit(visit), outcome(outcome) {
    visit.session.open(start.best, visit.level.board());
    if (!start.label.empty()) visit.session.label(start.label);
    visit.session.showStrip(start.stripShown);
}

void levelScreen::tell() {
    outcome.escaped = visit.level.escaped;
    outcome.won = visit.level.won;
    outcome.moves = visit.session.moves();
    outcome.hintUsed = visit.session.hintUsed();
    outcome.hints = visit.session.hintsGiven();
    const levelHints& search = visit.session.search();
    outcome.par = search.parKnown() ? std::optional<int>(search.par()) : std::nullopt;
    outcome.stripShown = visit.session.stripShown();
}

screenNext levelScreen::frame(sf::RenderWindow& window, const frameInput& input, screenServices& services) {
    visit.step(window, input);
    playerSettings& settings = services.settings;
    note.tick();
    if (visit.lastFrame.soundSwitched) {
        settings.sound = !settings.soundOn();
        note.say(soundNote(settings.soundOn()));
    }
    services.cues.insert(services.cues.end(), visit.lastFrame.cues.begin(), visit.lastFrame.cues.end());
    settings.infoStrip = visit.session.stripShown();
    if (visit.level.escaped || visit.level.won) {
        visit.draw(window);
        tell();
        return screenNext::close();
    }
    // The picture moves only with the player's input, a moving hint or held block, or the news
    // of a search on the strip.
    const std::vector<std::string> lines =
        visit.session.strip().visible() ? visit.session.stripLines() : std::vector<std::string>();
    news = !input.events.empty() || animating() || lines != stripShown || visit.helpShown() != helpShown ||
           note.showing() != noteShown;
    return screenNext::stay();
}

void levelScreen::draw(sf::RenderWindow& window) {
    visit.drawPicture(window);
    stripShown = visit.session.strip().visible() ? visit.session.stripLines() : std::vector<std::string>();
    helpShown = visit.helpShown();
    note.draw(window);
    noteShown = note.showing();
}

bool levelScreen::animating() const {
    // A held block may still be on its way to the pointer (a drag's pace); a hint or a solution
    // plays on by itself; the help card waits to see its key let go.
    return visit.level.dragging || visit.keyboard().holding() || visit.session.hintUnderWay() ||
           visit.session.solving() || visit.helpWaiting() || note.showing();
}

bool levelScreen::working() const { return visit.session.search().parSearching(); }
