# One static library per room of the game, with its sources and the rooms and libraries it uses.
# A PIECE of a room is a library of its own, game_<room>_<piece>: code that the level makers'
# tools link without the graphics library the rest of the room needs.
# A project that includes this file for a few rooms (the fuzz targets, the benchmarks) sets
# GAME_ROOMS_ON_DEMAND: a room is then built only when a target of that project links it.
set(GAME_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR})
function(game_room name)
    cmake_parse_arguments(R "" "PIECE" "SOURCES;USES" ${ARGN})
    set(target game_${name})
    if(R_PIECE)
        set(target game_${name}_${R_PIECE})
    endif()
    list(TRANSFORM R_SOURCES PREPEND ${GAME_SOURCE_ROOT}/${name}/)
    set(demand "")
    if(GAME_ROOMS_ON_DEMAND)
        set(demand EXCLUDE_FROM_ALL)
    endif()
    add_library(${target} STATIC ${demand} ${R_SOURCES})
    target_include_directories(${target} PUBLIC ${GAME_SOURCE_ROOT})
    target_link_libraries(${target} PUBLIC ${R_USES})
endfunction()

# Reading files that come from outside: only regular files, within a stated size.
game_room(files
    SOURCES outsideFile.cpp)
game_room(xml
    SOURCES nodePool.cpp xml.cpp xmlReader.cpp xmlWriter.cpp
    USES game_files)
game_room(catalogue PIECE treeScan
    SOURCES treeScan.cpp)
game_room(catalogue
    SOURCES bestMoves.cpp endlessMarks.cpp fileList.cpp levelNumbers.cpp levelPars.cpp playerSettings.cpp playStatistics.cpp
            recordFile.cpp
            sauvegarde.cpp
    USES game_catalogue_treeScan game_files sfml-graphics)
# The game's sounds: the cues the screens' rules name, and the player that makes them heard.
game_room(sound
    SOURCES soundFile.cpp soundPlayer.cpp
    USES game_files sfml-audio sfml-system)
# The one frame loop and what every screen does with its window.
game_room(window
    SOURCES centredWindow.cpp gameScreen.cpp screenFit.cpp flushEvent.cpp frameClock.cpp framePacer.cpp keyPress.cpp
            leftButton.cpp transitionSkip.cpp windowIcon.cpp windowInput.cpp windowWait.cpp screenLoop.cpp gameFont.cpp
            screenServices.cpp gamePictures.cpp
    USES game_catalogue game_sound sfml-graphics sfml-window sfml-system X11::X11)
game_room(effects
    SOURCES effectHooks.cpp endEffect.cpp predefinedEffects.cpp windowCapture.cpp windowEffect.cpp
    USES game_window game_level sfml-graphics)
# How a block moves, written once for the game's pixel steps and the solver's whole cells, the
# level in whole cells, and the checks of its board that the checker and the editor share: no
# SFML, nothing under it.
game_room(rules
    SOURCES cellLevel.cpp boardChecks.cpp)
game_room(solver
    SOURCES positionCode.cpp positionFamily.cpp pushModel.cpp search.cpp stateTable.cpp
    USES game_rules)
# No SFML at all: the level makers' tools read levels through this room without a display.
game_room(level
    SOURCES effectContainer.cpp gridSnap.cpp levelCells.cpp levelDescription.cpp levelLimits.cpp levelTerms.cpp shownGroups.cpp
    USES game_xml game_rules)
# The pixel engine: squares, blocks, the pusher and its index, where the blocks stand.
game_room(board
    SOURCES block.cpp carre.cpp blockPusher.cpp pushIndex.cpp cellTable.cpp blockCells.cpp blockPlaces.cpp
    USES game_level game_rules sfml-graphics)
# A visit's history, counts and hints, over the board as it stands.
game_room(session
    SOURCES playSession.cpp playHistory.cpp levelHints.cpp backgroundSearch.cpp hintPlayer.cpp infoStrip.cpp score.cpp
    USES game_board game_solver Threads::Threads)
# The cards drawn over a screen: help and result, their panel and stars.
game_room(cards
    SOURCES helpCard.cpp helpCardView.cpp cardPanel.cpp starShape.cpp resultCard.cpp resultCardScreen.cpp screenNote.cpp
            resultCardView.cpp levelHelp.cpp
    USES game_board game_session game_window game_catalogue sfml-graphics)
game_room(play
    SOURCES niveau.cpp niveauEffects.cpp niveauLoad.cpp readPlayInput.cpp levelVisit.cpp keyboardHand.cpp boardMarks.cpp
            stripPainter.cpp levelScreen.cpp
    USES game_board game_session game_cards game_level game_xml game_solver game_effects game_window game_catalogue
         game_sound sfml-graphics Threads::Threads)
game_room(browser PIECE labelFit
    SOURCES labelFit.cpp)
game_room(browser
    SOURCES browserFrame.cpp browserHelp.cpp browserInput.cpp browserProgress.cpp browserScreen.cpp
        browserSounds.cpp browserStatistics.cpp browserVisit.cpp explorer.cpp lineHighlight.cpp progressView.cpp
    USES game_browser_labelFit game_cards game_session game_catalogue game_window game_sound game_editor_draft sfml-graphics)
# The canvas both art rooms and makeart compose pictures on.
game_room(artkit
    SOURCES ramps.cpp colour.cpp canvas.cpp
    USES sfml-graphics)
# A level's pictures drawn from its description, headless: levelart and the game share them.
game_room(levelart
    SOURCES texture.cpp roundedPiece.cpp levelScene.cpp palette.cpp background.cpp foreground.cpp snapshot.cpp
            levelArt.cpp cover.cpp symbols.cpp
    USES game_level game_artkit)
# The search for the hardest layout of a board and its pieces: no display, so the generate tool
# links it without any graphics library.
game_room(generator
    SOURCES pieceSet.cpp layout.cpp climb.cpp farthest.cpp familyStart.cpp familySearch.cpp canonicalLevel.cpp levelFile.cpp
    USES game_level game_solver game_xml game_catalogue_treeScan game_files Threads::Threads)
# The codes of generated levels, the Endless folders' descriptions, and how a code becomes a
# level: without graphics, for the generate and levelcheck tools too.
game_room(endless PIECE codes
    SOURCES endlessCode.cpp endlessDescription.cpp endlessLevel.cpp
    USES game_generator game_files)
# Endless levels in the game: a generated level made beside the frame loop, with its screen.
game_room(endless
    SOURCES endlessMaker.cpp makingScreen.cpp readyLevel.cpp endlessLevels.cpp codeEntry.cpp codeScreen.cpp
    USES game_endless_codes game_generator game_levelart game_cards game_window sfml-graphics Threads::Threads)
# The level editor's rules, without a window: a draft and its edits, undo, the clipboard line,
# the checks of the strip, and the level folder a draft is read from and saved as.
game_room(editor PIECE draft
    SOURCES levelDraft.cpp draftHistory.cpp draftLine.cpp draftCheck.cpp draftFile.cpp levelEditor.cpp myLevels.cpp
    USES game_level game_rules game_solver game_generator game_levelart game_xml game_files game_catalogue_treeScan)
# The editor's screen on the frame loop: its input, its drawing, its help card.
game_room(editor
    SOURCES editorInput.cpp editorHelp.cpp editorScreen.cpp
    USES game_editor_draft game_session game_cards game_levelart game_window sfml-graphics Threads::Threads)
game_room(shell
    SOURCES commandLine.cpp dataFolder.cpp gameFlow.cpp levelRun.cpp mainLoop.cpp nextLevel.cpp progressKeeper.cpp
    USES game_browser game_play game_endless game_editor game_effects game_catalogue game_window game_sound)
