/*
 * Runs a visit of the browser: enter builds the screen and the columns, frame turns input into a
 * new state and a browserFrame, and draw paints the last of these. frame also works out whether
 * the window needs drawing (pictureChanged) and whether another frame is due (moving). draw
 * records what it painted, and the next frame compares itself with that record. Each exit writes
 * packIndex and choice before it returns screenNext::close.
 */
#include "browser/browserVisit.h"

#include "browser/browserHelp.h"
#include "browser/browserInput.h"
#include "browser/browserProgress.h"
#include "browser/browserSounds.h"
#include "browser/browserStatistics.h"
#include "catalogue/bestMoves.h"
#include "catalogue/endlessMarks.h"
#include "catalogue/levelPars.h"
#include "editor/draftLine.h"
#include "window/flushEvent.h"
#include "window/screenServices.h"

#include <SFML/Window/Clipboard.hpp>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace {

// Outlives the visit, so a key held across visits keeps its rhythm.
int timeCountBeforeKeyboardAction = 0;

// In float steps the spring never quite stops: it ends cycling through values some 1e-45 of a
// pack from its rest, which no frame can show. Below 1e-30 it counts as at rest.
bool springAtRest(const browserState& state) {
    return std::fabs(state.scroll - static_cast<float>(state.currentPack)) < 1e-30f &&
           std::fabs(state.velocity) < 1e-30f;
}

bool sameState(const browserState& a, const browserState& b) {
    // Two resting springs match even when their tiny values differ; otherwise moving would stay
    // true for as long as they cycle. currentPack is compared on its own, so rests on different
    // packs still differ.
    const bool sameSpring = (a.scroll == b.scroll && a.velocity == b.velocity) || (springAtRest(a) && springAtRest(b));
    return a.currentPack == b.currentPack && sameSpring && a.previouslyHeld == b.previouslyHeld &&
           a.currentSnapshot == b.currentSnapshot && a.fade == b.fade && a.fadingIn == b.fadingIn &&
           a.snapshotX == b.snapshotX && a.snapshotY == b.snapshotY && a.leftArrowGrey == b.leftArrowGrey &&
           a.rightArrowGrey == b.rightArrowGrey && a.progressShown == b.progressShown && a.keys.line == b.keys.line &&
           a.keys.pointerX == b.keys.pointerX && a.keys.pointerY == b.keys.pointerY;
}

}  // namespace

browserVisit::browserVisit(int& packIndex, browserChoice& choice, screenServices& services)
    : packIndex(packIndex), choice(choice), services(services) {}

void browserVisit::enter(sf::RenderWindow& window) {
    flushEvent(window);
    openBrowserWindow(window);
    // The order matters: the screen needs the window opened above, and startVisit needs the pack
    // count from the screen's catalogue.
    shown = std::make_unique<browserScreen>();
    state = startVisit(packIndex, shown->packCount());

    // Read at every visit: a level just played may have changed any of them.
    services.rereadSettings();
    bestMoves best;
    best.read(std::cerr);
    levelPars pars;
    pars.read(std::cerr);
    // A copy, so that the screen keeps its columns as the catalogue gave them while addProgress
    // fills in this one.
    columns = shown->columns();
    endlessMarks marks;
    marks.read(std::cerr);
    addProgress(columns, best, pars, marks);
    state.progressShown = services.settings.infoStrip;
    button = leftButton();
    help = helpCard();
    pictureChanged = true;
    // Makes the first frame count as changed, whatever picture drawn still holds from an earlier
    // time on top.
    drawnOnce = false;
    moving = true;
}

screenNext browserVisit::frame(sf::RenderWindow& window, const frameInput& frameRead, screenServices& shared) {
    // Taken before the input is read, because a card sees its key inside readBrowserInput and may
    // open there. The sheet is then built only on the frame that opens the card.
    const bool statisticsBefore = statistics.shown();
    browserInput input = readBrowserInput(frameRead, button, {&help, &statistics}, window);
    if (help.holdsFrame() || statistics.holdsFrame()) input = inputUnderHelpCard(input);
    if (statistics.shown() && !statisticsBefore) {
        // The tally is read at each opening, while the columns date from enter.
        playTally tally = playStatistics().read(std::cerr);
        statisticsShown = statisticsSheet(columns, shown->packNames(), tally, dayOf(std::time(nullptr)));
    }
    // Both are kept from before the rules run: the pack decides the click sound, the state whether
    // anything moved.
    const int packBefore = state.currentPack;
    const browserState before = state;
    const browserFrame frame = runBrowserFrame(state, columns, input, timeCountBeforeKeyboardAction);
    playerSettings& settings = shared.settings;
    if (frame.progressToggled) settings.infoStrip = frame.progressShown;
    note.tick();
    // Two presses in one frame cancel out, so only an odd number flips the setting: 3 presses act
    // as one.
    if (input.soundKeyPresses % 2 == 1) {
        settings.sound = !settings.soundOn();
        note.say(soundNote(settings.soundOn()));
    }
    for (soundCue cue : browserCues(packBefore, frame)) shared.cues.push_back(cue);
    // Tested before the editor's keys, so C wins over N, E and a paste in the same frame. When the
    // frame has already chosen a level or left, none of them counts.
    if (input.codeKey && frame.outcome == browserOutcome::running) {
        packIndex = frame.packIndex;
        choice.typeCode = true;
        return screenNext::close();
    }
    if (frame.outcome == browserOutcome::running) {
        if (std::optional<browserChoice::edit> edit = editAsked(input, frame)) {
            packIndex = frame.packIndex;
            choice.editor = *edit;
            return screenNext::close();
        }
    }
    if (frame.outcome != browserOutcome::running) {
        packIndex = frame.packIndex;
        choice.chosen = frame.outcome == browserOutcome::chosen;
        if (choice.chosen) choice.path = frame.chosenPath;
        return screenNext::close();
    }
    const bool stateMoved = !sameState(before, state);
    // The spring comes to rest in float steps that go on long after the row looks still: those
    // frames run, as the rules say, but are drawn only when their picture differs. The key timer
    // and a held key or button make the next frame due.
    pictureChanged =
        !drawnOnce || !samePicture(frame, drawn) || help.shown() != helpDrawn || note.showing() != noteDrawn;
    // Held keys are listed because holding one need not change the state in every frame. A showing
    // note keeps frames coming too, as its tick is called from here.
    moving = stateMoved || timeCountBeforeKeyboardAction > 0 || input.leftKey || input.rightKey || input.buttonDown ||
             help.waitingFor().kind != helpCard::control::none ||
             statistics.waitingFor().kind != helpCard::control::none || note.showing();
    last = frame;
    return screenNext::stay();
}

void browserVisit::draw(sf::RenderWindow& window) {
    shown->draw(window, last);
    // A snapshot is loaded once, by the frame that swapped it in.
    last.loadSnapshot = false;
    // Copied after the flag is cleared, so the record of what is on the window holds no load still
    // to be done.
    drawn = last;
    drawnOnce = true;
    helpDrawn = help.shown();
    // The order is the stacking: cards go over the browser's picture, and the note comes last,
    // over everything.
    if (help.shown()) helpView.draw(window, browserHelp());
    statisticsDrawn = statistics.shown();
    if (statistics.shown()) helpView.draw(window, statisticsShown);
    note.draw(window);
    noteDrawn = note.showing();
}

// When several keys come together, N wins over E, and E over a paste. A refused request says why
// on the note and leaves choice alone, so the visit goes on.
std::optional<browserChoice::edit> browserVisit::editAsked(const browserInput& input, const browserFrame& frame) {
    if (input.newLevelKey) return browserChoice::edit::newLevel;
    if (input.editKey) {
        // With an error_code the file test answers false on a failure instead of throwing, so a
        // path that cannot be examined counts as no level.
        std::error_code ignored;
        if (frame.highlightedPath.empty() ||
            !std::filesystem::is_regular_file(frame.highlightedPath + "/level.xml", ignored)) {
            note.say(frame.highlightedPath.empty() ? "Point at a level to edit it" : "This line has no level to edit");
            return std::nullopt;
        }
        // chosen stays false here, so path alone does not mean a level to play: editor tells the
        // two apart.
        choice.path = frame.highlightedPath;
        return browserChoice::edit::level;
    }
    if (input.pasteKey) {
        // The text goes through UTF-8 because toUtf8 returns a string of Uint8, which has to be
        // copied byte by byte into a std::string.
        const sf::String text = sf::Clipboard::getString();
        const std::basic_string<sf::Uint8> bytes = text.toUtf8();
        const std::string line(bytes.begin(), bytes.end());
        std::string fault;
        // Read here only as a check: the line itself is handed on, and fault supplies the reason
        // for the note.
        if (!readDraftLine(line, fault)) {
            note.say("Not a level: " + fault);
            return std::nullopt;
        }
        choice.pasted = line;
        return browserChoice::edit::pasted;
    }
    return std::nullopt;
}
