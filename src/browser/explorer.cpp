#include "browser/explorer.h"

#include "browser/browserFrame.h"
#include "browser/browserHelp.h"
#include "browser/browserInput.h"
#include "browser/browserPicture.h"
#include "browser/browserProgress.h"
#include "browser/browserScreen.h"
#include "browser/browserSounds.h"
#include "catalogue/bestMoves.h"
#include "catalogue/levelPars.h"
#include "catalogue/playerSettings.h"
#include "sound/soundPlayer.h"
#include "window/flushEvent.h"
#include "window/frameClock.h"
#include "window/gameScreen.h"
#include "window/redrawGate.h"
#include "window/framePacer.h"

#include <iostream>

int lowerInt(float x) { return x >= 0 ? static_cast<int>(x) : static_cast<int>(x) - 1; }

float Fabs(float x) { return x >= 0 ? x : -x; }

bool explore(std::string& path, sf::RenderWindow& window, int& packIndex, soundPlayer* sounds) {
    // Outlives the visit, so a key held across visits keeps its rhythm.
    static int timeCountBeforeKeyboardAction = 0;

    flushEvent(window);
    openBrowserWindow(window);
    browserScreen screen;
    browserState state = startVisit(packIndex, screen.packCount());

    // Read at every visit: a level just played may have changed any of them.
    playerSettings settings;
    settings.read(std::cerr);
    bestMoves best;
    best.read(std::cerr);
    levelPars pars;
    pars.read(std::cerr);
    levelColumns columns = screen.columns();
    addProgress(columns, best, pars);
    state.progressShown = settings.infoStrip;
    if (sounds) sounds->setOn(settings.soundOn());

    leftButton button;
    helpCard help;
    helpCardView helpView;
    framePacer pacer;
    redrawGate gate;
    for (;;) {
        browserInput input = readBrowserInput(window, button, help);
        if (help.holdsFrame()) input = inputUnderHelpCard(input);
        const int packBefore = state.currentPack;
        const browserFrame frame = runBrowserFrame(state, columns, input, timeCountBeforeKeyboardAction);
        if (frame.progressToggled) {
            settings.infoStrip = frame.progressShown;
            settings.write(std::cerr);
        }
        if (input.soundKeyPresses % 2 == 1) {
            settings.sound = !settings.soundOn();
            settings.write(std::cerr);
            if (sounds) sounds->setOn(*settings.sound);
        }
        if (sounds) sounds->play(browserCues(packBefore, frame));
        if (frame.outcome != browserOutcome::running) {
            packIndex = frame.packIndex;
            if (frame.outcome == browserOutcome::chosen) path = frame.chosenPath;
            return frame.outcome == browserOutcome::chosen;
        }
        if (gate.shouldDraw(browserPicture(frame, help.shown()), gameScreen::pictureDisturbed())) {
            screen.draw(window, frame);
            if (help.shown()) helpView.draw(window, browserHelp());
            displayFrame(window);
        } else {
            keepFrame();
        }
        pacer.pace();
    }
}
