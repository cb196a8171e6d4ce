/*
 * Runs the editor's state from one frame of input to the next: commands first, then a drag of the
 * border, then the pointer with the chosen tool. A changed draft ends in afterChange, which gives
 * it a new revision and drops what was derived from the old one; edit records the earlier draft in
 * the history before that. Search results arrive from outside through searched and count only for
 * the present revision. What the editor can't do itself, such as saving or playing, is handed back
 * to the caller as requests.
 */
#include "editor/levelEditor.h"

#include "editor/draftLine.h"
#include "solver/pushModel.h"

#include <algorithm>

#include <cstdio>

namespace {

bool onBoard(const cellLevel& level, cell c) { return c.x >= 0 && c.y >= 0 && c.x < level.casex && c.y < level.casey; }

}  // namespace

levelEditor::levelEditor(levelDraft draft) : now(std::move(draft)) {
    found = checkDraft(now);
    // The cursor starts at (1, 1), just inside the border; the minimum keeps it on a board only
    // one cell wide or high.
    at = {std::min(1, now.level.casex - 1), std::min(1, now.level.casey - 1)};
}

// Reads the findings of the last check, which is current because the constructor and afterChange
// both renew it.
bool levelEditor::canSave() const {
    for (const draftFinding& f : found)
        if (f.stopsSaving) return false;
    return true;
}

// Call this after the draft has changed, with a copy taken before the change.
void levelEditor::edit(const levelDraft& before) {
    history.edited(before);
    afterChange();
}

// Whatever changed the draft (an edit, an undo, a redo): a new revision to search and check, and
// nothing shown of the draft before.
void levelEditor::afterChange() {
    // The count is what searched compares with, so a search begun on the earlier draft can no
    // longer deliver its answer.
    ++edits;
    found = checkDraft(now);
    solution.reset();
    stepped.reset();
    stepsShown = 0;
    note.clear();
    par = "searching…";
    // An edit or undo can leave fewer blocks; an index past the end becomes -1, meaning no block
    // is chosen.
    if (current >= static_cast<int>(now.level.blocks.size())) current = -1;
}

void levelEditor::searching() { par = "searching…"; }

void levelEditor::searched(long long forRevision, const searchResult& result, long long bound) {
    // A late answer describes another draft, and its moves could name blocks that are no longer
    // there.
    if (forRevision != edits) return;
    par = parWordsOf(result, bound);
    // Other outcomes set only the words, so stepping through a solution stays unavailable.
    if (result.outcome == searchResult::kind::solved) solution = result;
}

void levelEditor::applyHarder(const levelDraft& harder, int distance) {
    if (harder == now) {
        note = "already the hardest start: par " + std::to_string(distance);
        return;
    }
    const levelDraft before = now;
    now = harder;
    edit(before);
    // Set after edit, because afterChange clears the note.
    note = "the hardest start of its family";
}

void levelEditor::moveCursor(int dx, int dy) {
    at.x = std::clamp(at.x + dx, 0, now.level.casex - 1);
    at.y = std::clamp(at.y + dy, 0, now.level.casey - 1);
}

// Applies the tool on a cell. While the button is held the tool paints the cells the pointer
// enters; the target tool places a whole block's end, so it acts on presses only.
void levelEditor::useTool(cell c, bool firstCell) {
    // The tools change the draft in place, so the earlier state has to be copied first.
    const levelDraft before = now;
    bool changed = false;
    switch (using_) {
    case editorTool::wall: changed = toggleWall(now, c); break;
    case editorTool::block: changed = drawBlockCell(now, current, c); break;
    case editorTool::erase: changed = eraseAt(now, c); break;
    case editorTool::target:
        // Placing an end is a toggle of a whole block, so dragging across cells would leave a
        // trail of places.
        if (!firstCell) return;
        if (const std::optional<squareSpot> spot = squareAt(now, c);
            spot && now.level.blocks[spot->block].movable && spot->block != current) {
            current = spot->block;  // a press on another block picks the block whose end is placed
            return;
        }
        // A press on the current block's own square comes here too, so a block may have an end
        // that overlaps its start.
        changed = current >= 0 && toggleTarget(now, current, c);
        break;
    }
    if (current >= static_cast<int>(now.level.blocks.size())) current = -1;
    if (changed) edit(before);
}

// Commands that change the draft set the flag and are recorded once at the end. The others move
// the cursor, pick a tool, fill in a request or, like apply and undo, look after the recording
// themselves.
void levelEditor::command(editorCommand c, editorRequests& asks) {
    const levelDraft before = now;
    bool changed = false;
    auto group = [&](int n) { changed = current >= 0 && setGroup(now, current, n); };
    switch (c) {
    case editorCommand::left: moveCursor(-1, 0); break;
    case editorCommand::right: moveCursor(1, 0); break;
    case editorCommand::up: moveCursor(0, -1); break;
    case editorCommand::down: moveCursor(0, 1); break;
    case editorCommand::apply: useTool(at, true); break;
    case editorCommand::wallTool: using_ = editorTool::wall; break;
    case editorCommand::blockTool: using_ = editorTool::block; break;
    case editorCommand::targetTool: using_ = editorTool::target; break;
    case editorCommand::eraseTool: using_ = editorTool::erase; break;
    case editorCommand::newBlock:
        // With no current block, the next empty cell drawn starts a new one instead of joining the
        // last.
        current = -1;
        using_ = editorTool::block;
        break;
    case editorCommand::kindFree: changed = current >= 0 && setKind(now, current, blockKind::free); break;
    case editorCommand::kindHorizontal: changed = current >= 0 && setKind(now, current, blockKind::horizontal); break;
    case editorCommand::kindVertical: changed = current >= 0 && setKind(now, current, blockKind::vertical); break;
    case editorCommand::kindFixed: changed = current >= 0 && setKind(now, current, blockKind::fixed); break;
    case editorCommand::group0: group(0); break;
    case editorCommand::group1: group(1); break;
    case editorCommand::group2: group(2); break;
    case editorCommand::group3: group(3); break;
    case editorCommand::group4: group(4); break;
    case editorCommand::group5: group(5); break;
    case editorCommand::group6: group(6); break;
    case editorCommand::group7: group(7); break;
    case editorCommand::group8: group(8); break;
    case editorCommand::group9: group(9); break;
    case editorCommand::wider: changed = resize(now, now.level.casex + 1, now.level.casey); break;
    case editorCommand::narrower: changed = resize(now, now.level.casex - 1, now.level.casey); break;
    case editorCommand::taller: changed = resize(now, now.level.casex, now.level.casey + 1); break;
    case editorCommand::shorter: changed = resize(now, now.level.casex, now.level.casey - 1); break;
    case editorCommand::undo:
    case editorCommand::redo: {
        // The history works on a copy, so the draft is replaced only when there was a step to
        // take. This goes to afterChange and not to edit, which would record the undo as a fresh
        // edit.
        levelDraft back = now;
        const bool moved = c == editorCommand::undo ? history.undo(back) : history.redo(back);
        if (moved) {
            now = back;
            afterChange();
        }
        break;
    }
    case editorCommand::harder: asks.harder = true; break;
    case editorCommand::solutionStep:
        if (!solution) {
            note = "no solution to show yet";
            break;
        }
        // The count runs from the start position to the last move and then wraps: for 3 moves the
        // presses show 1, 2, 3, 0, 1.
        stepsShown = stepsShown >= static_cast<int>(solution->moves.size()) ? 0 : stepsShown + 1;
        // Replayed from the draft's own start each time and kept apart from it, so showing a
        // solution is not an edit.
        stepped = levelAfter(now.level, solution->moves, stepsShown);
        note = "solution: move " + std::to_string(stepsShown) + " of " + std::to_string(solution->moves.size());
        break;
    case editorCommand::play: asks.play = true; break;
    case editorCommand::save: asks.save = true; break;
    case editorCommand::copy:
        asks.copied = draftLine(now);
        note = "copied as a line of text";
        break;
    case editorCommand::leave: asks.leave = true; break;
    }
    moveCursor(0, 0);  // a smaller board keeps the cursor on it
    if (current >= static_cast<int>(now.level.blocks.size())) current = -1;
    if (changed) edit(before);
}

// A drag on the board's right or bottom edge sizes the board to the pointer's cell. Each size is
// cut from the board as the drag found it, so going back returns what a smaller size dropped, and
// the whole drag is one edit.
void levelEditor::dragBorder(const editorInput& input) {
    // The edges and the starting board are fixed at the press; later frames of the drag read only
    // these and the pointer.
    if (input.pressed && input.edges != 0) {
        resizing = input.edges;
        beforeResize = now;
    }
    if (resizing == 0) return;
    if (!input.held) {
        resizing = 0;
        return;
    }
    // The pointer's cell is read as a size, so x = 10 asks for 10 columns. An axis whose edge is
    // not held keeps its starting size.
    const int casex = resizing & edgeRight ? input.pointerCell.x : beforeResize.level.casex;
    const int casey = resizing & edgeBottom ? input.pointerCell.y : beforeResize.level.casey;
    levelDraft sized = beforeResize;
    if (casex != beforeResize.level.casex || casey != beforeResize.level.casey) {
        // The result can equal the starting size after clamping: on a board 24 wide, a pointer at
        // 30 gives 24 and resize refuses, which means the starting board.
        if (!resize(sized, std::clamp(casex, smallestBoard, largestBoard),
                    std::clamp(casey, smallestBoard, largestBoard)))
            sized = beforeResize;
    }
    // Without this, holding the pointer still would raise the revision in each frame and throw
    // away the running search.
    if (sized == now) return;
    // Compared before the draft is overwritten: it tells whether this step leaves the starting
    // board, which is when the history needs that board.
    const bool first = now == beforeResize;
    now = sized;
    if (first) history.edited(beforeResize);
    afterChange();
    moveCursor(0, 0);
}

editorRequests levelEditor::frame(const editorInput& input) {
    editorRequests asks;
    for (editorCommand c : input.commands) {
        command(c, asks);
        // Leaving or playing ends the frame here; later commands and the pointer are not looked
        // at.
        if (asks.leave || asks.play) return asks;
    }
    dragBorder(input);
    // While an edge is held the pointer must not paint, or the press that grabs the border would
    // also use the tool on the cell beneath.
    if (resizing != 0) return asks;
    if (input.pointed && onBoard(now.level, *input.pointed)) {
        // The cursor follows the pointer when it comes to another cell, so that a pointer left
        // on the board does not take the cursor back from the arrow keys.
        if (!lastPointed || !(*lastPointed == *input.pointed) || input.pressed) at = *input.pointed;
        lastPointed = input.pointed;
        const cell under = *input.pointed;
        // A press acts at once; a held button acts only on reaching another cell. Otherwise the
        // wall tool, which toggles, would set and clear the same cell frame after frame.
        if (input.pressed) {
            useTool(under, true);
            lastPainted = under;
        } else if (input.held && (!lastPainted || !(*lastPainted == under))) {
            useTool(under, false);
            lastPainted = under;
        }
    }
    if (!input.pointed) lastPointed.reset();
    // Releasing the button ends the stroke, so the next one starts with no cell counted as
    // painted.
    if (!input.held) lastPainted.reset();
    return asks;
}

std::string parWordsOf(const searchResult& result, long long bound) {
    switch (result.outcome) {
    case searchResult::kind::solved:
        return result.moves.empty() ? "solved at the start" : "par " + std::to_string(result.moves.size());
    case searchResult::kind::unsolvable: return "no solution";
    case searchResult::kind::stopped: break;
    }
    char count[32];
    // The larger of the two counts is shown: 2,500,000 states with a bound of 1,000,000 read as
    // "2.5 M".
    std::snprintf(count, sizeof count, "%.1f M", static_cast<double>(std::max(result.states, bound)) / 1e6);
    return std::string("searching… stopped at ") + count + " positions";
}

cellLevel levelAfter(const cellLevel& level, const std::vector<cellMove>& moves, int steps) {
    cellLevel shown = level;
    try {
        pushModel model(level);
        pushModel::placement p = model.start();
        // The second test lets a step count beyond the list simply show the position after the
        // last move.
        for (int i = 0; i < steps && i < static_cast<int>(moves.size()); ++i)
            model.move(p, moves[i].block, moves[i].dx, moves[i].dy);
        for (int b = 0; b < model.blockCount(); ++b) {
            if (!model.isMovable(b)) continue;
            const cell to = model.boardCell(p, b);
            cellBlock& block = shown.blocks[static_cast<std::size_t>(b)];
            // The model gives one cell per block, compared with its first square: from (2, 2) to
            // (4, 2) shifts the squares by (2, 0). The shift is taken before the loop, which
            // overwrites that first square.
            const int dx = to.x - block.squares[0].x, dy = to.y - block.squares[0].y;
            for (cell& s : block.squares) s = {s.x + dx, s.y + dy};
        }
    } catch (const std::string&) {
        // A level too large for the model shows its start.
    }
    return shown;
}
