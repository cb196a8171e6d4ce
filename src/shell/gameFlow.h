#pragma once

#include "browser/browserVisit.h"
#include "catalogue/bestMoves.h"
#include "catalogue/levelPars.h"
#include "endless/endlessCode.h"
#include "endless/endlessMaker.h"
#include "play/niveau.h"
#include "shell/levelRun.h"
#include "window/screen.h"

#include <memory>
#include <optional>
#include <string>

class progressKeeper;

// The game itself, as the bottom screen of the one frame loop: the browser, then the level chosen
// (made first when it is a generated one), then where the level's end leads, over and over until
// the player leaves the browser or a level cannot be read. It shows nothing of its own: each step
// opens the screen that shows it and goes on when that screen closes.
class gameFlow : public stepScreen {
public:
    // With a level code, the generated level of that code is played first. `status` is the
    // program's exit status once the flow closes.
    gameFlow(const std::string& startCode, progressKeeper& progress, screenServices& services, int& status);

    screenNext frame(sf::RenderWindow& window, const frameInput& input, screenServices& services) override;

private:
    // What the flow waits for: the screen it opened last, or nothing.
    enum class step {
        begin,       // the first frame
        startCode,   // the command line's code made ready
        nextVisit,   // a level ended: the browser or the next level
        browsed,     // the browser closed
        freshLevel,  // a new level of an Endless folder made ready
        remade,      // a kept level that did not load was made again
        typedCode,   // the code field closed
        codeReady,   // a typed code's level made ready
        faultSaid,   // a fault screen closed: back to the browser
        played,      // the level run closed
        edited,      // the editor closed
        quit,
    };

    screenNext begin();
    screenNext startCodeReady();
    screenNext nextVisit();
    screenNext browsed();
    screenNext levelChosen();
    screenNext freshLevel();
    screenNext load();
    screenNext remade();
    screenNext typedCodeClosed();
    screenNext codeReadied();
    screenNext openEditor();
    screenNext editorClosed();
    std::unique_ptr<screen> playFromEditor(const std::string& levelDir);
    void makeAhead();
    screenNext play();
    screenNext toBrowser();

    std::string startCode;
    progressKeeper& progress;
    screenServices& services;
    int& status;
    bestMoves best;
    levelPars pars;

    step waiting = step::begin;
    afterLevel after = afterLevel::browser;
    int packIndex = 0;
    browserChoice choice;
    std::string path;
    std::string origin;                      // the Endless pack's folder the level being played was made from
    std::optional<std::string> startFolder;  // the Endless folder that makes the command line's code
    std::string unreadFolders;               // Endless folders that could not be read, said when none makes it
    std::optional<std::string> ready;        // what a readying screen made ready
    std::unique_ptr<niveau> level;
    std::optional<levelCode> typed;          // what the code field closed with
    std::optional<std::string> typedFolder;  // the Endless folder that makes it

    // The next level of the Endless folder being played, made while the player plays this one.
    struct levelAhead {
        std::string origin;
        levelCode code;
        std::string kept;
        std::unique_ptr<endlessMaker> maker;
    };
    std::unique_ptr<levelAhead> ahead;
    afterLevel afterEditorPlay = afterLevel::browser;  // the editor comes back whatever the level's end
};
