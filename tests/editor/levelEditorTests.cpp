/*
 * Drives the level editor without a window: a test hands it made-up frames of commands and pointer
 * states, then looks at the draft, the revision and the words that result. The editor keeps its
 * tool, undo steps and drag from one frame to the next, so the order of frames within a test
 * matters. Search answers are handed in with the revision they were made for. The key table and
 * the placing of the board on the window are checked apart, with no editor.
 */
#include "editor/draftLine.h"
#include "editor/editorInput.h"
#include "editor/levelEditor.h"
#include "solver/search.h"

#include <gtest/gtest.h>

namespace {

using C = editorCommand;

// Commands listed together go into one frame and act in that order, which the leave test depends
// on.
editorInput commands(std::initializer_list<C> list) {
    editorInput input;
    input.commands = list;
    return input;
}

// A press is also held, as on the first frame of a real one. No release frame follows, so two
// calls in a row are two presses.
editorInput clickAt(cell c) {
    editorInput input;
    input.pointed = c;
    input.pressed = true;
    input.held = true;
    return input;
}

// A 6 x 5 walled board with a two-cell block at (1, 1)-(2, 1) that must end at (3, 3)-(4, 3).
levelEditor builtBlock() {
    levelEditor editor(newDraft(6, 5));
    editor.frame(commands({C::blockTool}));
    editor.frame(clickAt({1, 1}));
    editor.frame(clickAt({2, 1}));
    editor.frame(commands({C::targetTool}));
    // One click places the end of the whole block: the square at (1, 1) goes to (3, 3), and the
    // one at (2, 1) keeps its offset and goes to (4, 3).
    editor.frame(clickAt({3, 3}));
    return editor;
}

}  // namespace

TEST(levelEditor, clicksDrawABlockAndItsEndAndUndoTakesEachEditBack) {
    levelEditor editor = builtBlock();
    const levelDraft built = editor.draft();
    ASSERT_GE(editor.currentBlock(), 0);
    const cellBlock& block = built.level.blocks[static_cast<std::size_t>(editor.currentBlock())];
    ASSERT_EQ(block.squares.size(), 2u);
    EXPECT_TRUE(block.movable);
    ASSERT_EQ(block.targets.size(), 2u);
    ASSERT_EQ(block.targets[0].size(), 1u);
    EXPECT_EQ(block.targets[0][0], (cell{3, 3}));
    EXPECT_EQ(block.targets[1][0], (cell{4, 3}));

    // Three undos for the two squares and the end. Choosing a tool is no edit: if it were, these
    // would stop short of the empty board.
    editor.frame(commands({C::undo, C::undo, C::undo}));
    EXPECT_EQ(editor.draft(), newDraft(6, 5));
    EXPECT_TRUE(editor.canSave() == false) << "a board without a movable block cannot be saved";
    editor.frame(commands({C::redo, C::redo, C::redo}));
    EXPECT_EQ(editor.draft(), built);
    EXPECT_TRUE(editor.canSave());
}

TEST(levelEditor, kindAndGroupKeysActOnTheCurrentBlockAndEveryEditCountsARevision) {
    levelEditor editor = builtBlock();
    const int block = editor.currentBlock();
    const long long before = editor.revision();
    editor.frame(commands({C::kindHorizontal, C::group3}));
    const cellBlock& b = editor.draft().level.blocks[static_cast<std::size_t>(block)];
    EXPECT_EQ(kindOf(b), blockKind::horizontal);
    EXPECT_EQ(b.solidity, 3);
    // One for the kind and one for the group, though both came in the same frame.
    EXPECT_EQ(editor.revision(), before + 2);
    // The same kind again changes nothing, so the search is not started again.
    editor.frame(commands({C::kindHorizontal}));
    EXPECT_EQ(editor.revision(), before + 2);
}

TEST(levelEditor, aHeldButtonPaintsEachCellItEntersOnce) {
    levelEditor editor(newDraft(8, 5));
    editor.frame(commands({C::wallTool}));
    editor.frame(clickAt({2, 2}));
    editorInput drag;
    drag.held = true;
    // The press already painted 2, and 3 comes twice, as from a pointer resting in a cell. If a
    // repeat toggled the square, 3 would end up empty.
    for (int x : {2, 3, 3, 4}) {
        drag.pointed = cell{x, 2};
        editor.frame(drag);
    }
    for (int x : {2, 3, 4}) EXPECT_TRUE(squareAt(editor.draft(), {x, 2})) << x;
    EXPECT_FALSE(squareAt(editor.draft(), {5, 2}));
}

TEST(levelEditor, theStripSaysTheSearchOfTheCurrentDraftOnly) {
    levelEditor editor = builtBlock();
    searchResult solved;
    solved.outcome = searchResult::kind::solved;
    solved.moves = {{0, 1, 0}, {0, 0, 1}};
    editor.searched(editor.revision() - 1, solved, 1000);
    EXPECT_EQ(editor.parWords(), "searching…") << "an answer for an older draft is dropped";
    editor.searched(editor.revision(), solved, 1000);
    EXPECT_EQ(editor.parWords(), "par 2");
    // Whatever kind the block had, at least one of these two changes it, so the draft gets a new
    // revision and the par of 2 no longer counts.
    editor.frame(commands({C::kindFree, C::kindVertical}));
    EXPECT_EQ(editor.parWords(), "searching…");
}

TEST(levelEditor, parWordsForEveryAnswer) {
    struct row {
        searchResult::kind outcome;
        std::size_t moves;
        long long states;
        const char* words;
    };
    // Solved without a move has words of its own instead of par 0. The 3.0 M comes from the limit
    // passed below, 3'000'000, not from the 1200000 states in the result.
    for (const row& r :
         std::vector<row>{{searchResult::kind::solved, 0, 1, "solved at the start"},
                          {searchResult::kind::solved, 23, 900, "par 23"},
                          {searchResult::kind::unsolvable, 0, 50, "no solution"},
                          {searchResult::kind::stopped, 0, 1200000, "searching… stopped at 3.0 M positions"}}) {
        searchResult result;
        result.outcome = r.outcome;
        result.moves.resize(r.moves);
        result.states = r.states;
        EXPECT_EQ(parWordsOf(result, 3'000'000), r.words);
    }
}

TEST(levelEditor, aSolutionIsShownMoveByMoveOverTheDraftThenTheStartAgain) {
    levelEditor editor = builtBlock();
    const searchResult found = solve(editor.draft().level, 100000);
    ASSERT_EQ(found.outcome, searchResult::kind::solved);
    editor.searched(editor.revision(), found, 100000);
    // Step n shows the board after n moves, and none of these may look like the start. One step
    // past the last goes back to the start squares, still as a shown solution, so solutionShown()
    // holds a level until the edit.
    for (std::size_t step = 1; step <= found.moves.size(); ++step) {
        editor.frame(commands({C::solutionStep}));
        ASSERT_TRUE(editor.solutionShown());
        EXPECT_FALSE(sameSquares(*editor.solutionShown(), editor.draft().level));
    }
    // The last step shows every block on its targets.
    const cellBlock& shown = editor.solutionShown()->blocks[static_cast<std::size_t>(editor.currentBlock())];
    EXPECT_EQ(shown.squares[0], (cell{3, 3}));
    editor.frame(commands({C::solutionStep}));
    EXPECT_TRUE(sameSquares(*editor.solutionShown(), editor.draft().level));
    // An edit ends the showing.
    editor.frame(commands({C::kindVertical}));
    EXPECT_FALSE(editor.solutionShown());
}

TEST(levelEditor, copyHandsTheScreenALineThatReadsBackAsTheDraft) {
    levelEditor editor = builtBlock();
    const editorRequests asks = editor.frame(commands({C::copy}));
    std::string fault;
    const std::optional<levelDraft> read = readDraftLine(asks.copied, fault);
    ASSERT_TRUE(read) << fault;
    EXPECT_EQ(*read, editor.draft());
}

TEST(levelEditor, playAndLeaveEndTheFrameAndTheCursorStaysOnAShrunkBoard) {
    levelEditor editor(newDraft(8, 6));
    editor.frame(commands({C::right, C::right, C::right, C::right, C::right, C::right, C::right, C::right}));
    EXPECT_EQ(editor.cursor().x, 7);
    // Six columns end at 5, so a cursor left at 7 would point off the board.
    editor.frame(commands({C::narrower, C::narrower}));
    EXPECT_EQ(editor.draft().level.casex, 6);
    EXPECT_EQ(editor.cursor().x, 5);
    const editorRequests asks = editor.frame(commands({C::leave, C::wider}));
    EXPECT_TRUE(asks.leave);
    EXPECT_EQ(editor.draft().level.casex, 6) << "nothing after the leave acts";
}

TEST(editorInput, keysGiveTheirCommands) {
    struct row {
        sf::Keyboard::Key key;
        bool control, shift;
        std::optional<C> command;
    };
    // Modifiers choose between meanings: the right arrow moves the cursor, and with shift it
    // widens the board. A key without a meaning gives an empty optional.
    for (const row& r : std::vector<row>{{sf::Keyboard::Right, false, false, C::right},
                                         {sf::Keyboard::Right, false, true, C::wider},
                                         {sf::Keyboard::Up, false, true, C::shorter},
                                         {sf::Keyboard::Z, true, false, C::undo},
                                         {sf::Keyboard::Z, true, true, C::redo},
                                         {sf::Keyboard::Y, true, false, C::redo},
                                         {sf::Keyboard::BackSpace, false, false, C::undo},
                                         {sf::Keyboard::C, true, false, C::copy},
                                         {sf::Keyboard::C, false, false, std::nullopt},
                                         {sf::Keyboard::Num7, false, false, C::group7},
                                         {sf::Keyboard::Numpad0, false, false, C::group0},
                                         {sf::Keyboard::Space, false, false, C::apply},
                                         {sf::Keyboard::Delete, false, false, C::eraseTool},
                                         {sf::Keyboard::Escape, false, false, C::leave},
                                         {sf::Keyboard::Q, false, false, std::nullopt}}) {
        sf::Event::KeyEvent key{};
        key.code = r.key;
        key.control = r.control;
        key.shift = r.shift;
        EXPECT_EQ(commandOf(key), r.command) << r.key << ' ' << r.control << r.shift;
    }
}

TEST(editorInput, everyBoardFitsTheOneWindowAndItsCornersAreItsCells) {
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{smallestBoard, smallestBoard}, {8, 7}, {24, 24}, {24, 3}}) {
        // 48 is the cell size asked for, but the checks go by place.cellPixels, the size the
        // placing settled on.
        const editorPlace place = placeEditor(x, y, 48);
        EXPECT_LE(place.boardX + x * place.cellPixels, static_cast<int>(place.width));
        EXPECT_LE(place.boardY + y * place.cellPixels, static_cast<int>(place.height) - editorStripHeight);
        EXPECT_EQ(cellUnder(place, x, y, place.boardX, place.boardY), (cell{0, 0}));
        // These are the first pixels past the board. With 8 columns of 48 pixels it covers 384
        // from boardX, so boardX + 383 is in the last column and boardX + 384 in no cell.
        const int right = place.boardX + x * place.cellPixels, bottom = place.boardY + y * place.cellPixels;
        EXPECT_EQ(cellUnder(place, x, y, right - 1, bottom - 1), (cell{x - 1, y - 1}));
        EXPECT_FALSE(cellUnder(place, x, y, right, bottom - 1));
        EXPECT_FALSE(cellUnder(place, x, y, place.boardX - 1, place.boardY));
    }
}

TEST(levelEditor, aDragOnTheBorderSizesTheBoardToThePointerAsOneEdit) {
    levelEditor editor(newDraft(8, 6));
    editor.frame(clickAt({6, 2}));  // a block by the right wall
    const levelDraft before = editor.draft();
    auto dragTo = [&](cell c, bool press, bool held) {
        editorInput input;
        input.pressed = press;
        input.held = held;
        // The edge is named only in the frame of the press, so the editor must remember it while
        // the button is held. pointerCell may lie past the board, as column 10 does below.
        input.edges = press ? edgeRight : 0;
        input.pointerCell = c;
        editor.frame(input);
    };
    dragTo({8, 3}, true, true);
    EXPECT_EQ(editor.draft(), before) << "a press on the border changes nothing yet";
    // The pointer's column becomes the width: 10 gives ten columns, 6 gives six.
    dragTo({10, 3}, false, true);
    EXPECT_EQ(editor.draft().level.casex, 10);
    dragTo({6, 3}, false, true);
    EXPECT_EQ(editor.draft().level.casex, 6);
    EXPECT_FALSE(squareAt(editor.draft(), {6, 2})) << "the block no longer fits";
    // The board is sized from the draft as it was at the press, not from the last frame, so the
    // block lost at width 6 is there again. Row 9 changes nothing, as only the right edge is held.
    dragTo({8, 9}, false, true);
    EXPECT_EQ(editor.draft(), before) << "back to its size, the board is as the drag found it";
    dragTo({2, 3}, false, true);
    EXPECT_EQ(editor.draft().level.casex, smallestBoard);
    dragTo({9, 3}, false, false);
    EXPECT_EQ(editor.draft().level.casex, smallestBoard) << "the drag ended with the button";
    // A single undo passes over the widths in between, back to the draft before the press.
    editor.frame(commands({C::undo}));
    EXPECT_EQ(editor.draft(), before);
}
