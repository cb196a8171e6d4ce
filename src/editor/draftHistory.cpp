#include "editor/draftHistory.h"

namespace {

// How far back undo reaches: enough for any sitting, and a bound on what a long one keeps.
constexpr std::size_t pastKept = 1000;

void keep(std::vector<levelDraft>& past, const levelDraft& draft) {
    if (past.size() >= pastKept) past.erase(past.begin());
    past.push_back(draft);
}

}  // namespace

void draftHistory::edited(const levelDraft& before) {
    keep(past, before);
    future.clear();
}

bool draftHistory::undo(levelDraft& draft) {
    if (past.empty()) return false;
    future.push_back(draft);
    draft = past.back();
    past.pop_back();
    return true;
}

bool draftHistory::redo(levelDraft& draft) {
    if (future.empty()) return false;
    keep(past, draft);
    draft = future.back();
    future.pop_back();
    return true;
}
