#pragma once

#include "editor/levelDraft.h"

#include <vector>

// Undo and redo over whole drafts: the editor's levels are small, and a copy per edit keeps every
// edit undoable without each edit knowing its reverse.
class draftHistory {
public:
    // The draft as it stood before an edit that changed it; drops what could be redone.
    void edited(const levelDraft& before);
    // Puts the draft back as it was before the last edit; false when there is none.
    bool undo(levelDraft& draft);
    bool redo(levelDraft& draft);
    bool canUndo() const { return !past.empty(); }
    bool canRedo() const { return !future.empty(); }

private:
    std::vector<levelDraft> past;
    std::vector<levelDraft> future;
};
