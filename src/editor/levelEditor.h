#pragma once

#include "editor/draftCheck.h"
#include "editor/draftHistory.h"
#include "editor/levelDraft.h"
#include "solver/search.h"

#include <optional>
#include <string>
#include <vector>

// What a maker asks of the editor, each from a key (editorInput maps the keys): the rules below
// need no window.
enum class editorCommand {
    left,
    right,
    up,
    down,   // the cell cursor
    apply,  // the tool on the cursor's cell (Space, Enter)
    wallTool,
    blockTool,
    targetTool,
    eraseTool,
    newBlock,  // the next drawn cell starts a block of its own
    kindFree,
    kindHorizontal,
    kindVertical,
    kindFixed,
    group0,
    group1,
    group2,
    group3,
    group4,
    group5,
    group6,
    group7,
    group8,
    group9,
    wider,
    narrower,
    taller,
    shorter,
    undo,
    redo,
    harder,        // the start becomes the hardest of its family
    solutionStep,  // one more move of a shortest solution shown
    play,
    save,
    copy,
    leave,
};

// The tool a click or Space uses.
enum class editorTool { wall, block, target, erase };

// One frame of the editor's input, read from its window by the screen.
struct editorInput {
    std::vector<editorCommand> commands;  // in order
    std::optional<cell> pointed;          // the board cell under the pointer, if any
    bool pressed = false;                 // the left button went down this frame
    bool held = false;                    // the left button is down
    // The board's border, for resizing by a drag: the edges the pointer is on, just outside the
    // board (edgeRight, edgeBottom, or both at the corner), and its cell counted from the board's
    // top-left even off the board.
    int edges = 0;
    cell pointerCell;
};
constexpr int edgeRight = 1, edgeBottom = 2;

// What the screen must do after a frame.
struct editorRequests {
    bool save = false;
    bool play = false;    // save, then play the saved level
    bool leave = false;   // save when the draft can be, then back to the browser
    std::string copied;   // a line for the clipboard
    bool harder = false;  // find the hardest start of the family (editor::applyHarder with it)
};

// The editor's state and rules: the draft with its undo, the cursor, the tool, the block being
// drawn, the checks, and the strip's words about the live search.
class levelEditor {
public:
    explicit levelEditor(levelDraft draft = newDraft());

    editorRequests frame(const editorInput& input);

    const levelDraft& draft() const { return now; }
    // Counts the edits: the live search restarts when it moves.
    long long revision() const { return edits; }
    cell cursor() const { return at; }
    editorTool tool() const { return using_; }
    int currentBlock() const { return current; }
    const std::vector<draftFinding>& findings() const { return found; }
    bool canSave() const;

    // The live search's answer for the draft of `forRevision`; an older one is dropped.
    void searched(long long forRevision, const searchResult& result, long long bound);
    // The strip's words about the par: "par 23", "no solution", "solved at the start",
    // "searching…", or "searching… stopped at 1.2 M positions".
    const std::string& parWords() const { return par; }
    // Tells the editor that the search of the current revision has started.
    void searching();

    // The hardest start of the family replaces the start, as one edit (undoable).
    void applyHarder(const levelDraft& harder, int distance);
    // The position shown while a solution is stepped through; none when the draft is shown.
    const std::optional<cellLevel>& solutionShown() const { return stepped; }
    // A word for the strip from the screen (saved, could not save, ...), until the next edit.
    void say(const std::string& words) { note = words; }
    const std::string& noteWords() const { return note; }

private:
    void command(editorCommand c, editorRequests& asks);
    void useTool(cell c, bool firstCell);
    void edit(const levelDraft& before);
    void afterChange();
    void moveCursor(int dx, int dy);
    void dragBorder(const editorInput& input);

    levelDraft now;
    draftHistory history;
    long long edits = 0;
    cell at{1, 1};
    editorTool using_ = editorTool::block;
    int current = -1;
    std::optional<cell> lastPainted;
    std::optional<cell> lastPointed;
    int resizing = 0;         // the edges a drag on the border moves, while it is held
    levelDraft beforeResize;  // the draft when that drag began: every size is cut from it
    std::vector<draftFinding> found;
    std::string par = "searching…";
    std::string note;
    std::optional<searchResult> solution;  // the last search's answer, for the current revision
    int stepsShown = 0;
    std::optional<cellLevel> stepped;
};

// The strip's words for a search's answer.
std::string parWordsOf(const searchResult& result, long long bound);

// The level after the first `steps` moves of `moves`, played by the push rules.
cellLevel levelAfter(const cellLevel& level, const std::vector<cellMove>& moves, int steps);
