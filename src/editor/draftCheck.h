#pragma once

#include "editor/levelDraft.h"

#include <optional>
#include <string>
#include <vector>

// What the level checker would say of a draft, for the editor's strip, with the cell to mark.
struct draftFinding {
    std::string text;          // "a target out of view", "a gap in the border", ...
    std::optional<cell> at;    // the cell it is about, when there is one
    bool stopsSaving = false;  // the draft is no level the game can play (no movable block, ...)
};

// The findings in the order the strip shows them: what stops saving first.
std::vector<draftFinding> checkDraft(const levelDraft& draft);
