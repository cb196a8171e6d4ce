/*
 * Joins the player's records to the browser's columns and turns them into medals and text.
 * addProgress has to run before the others, which read only the entry's own fields and open no
 * file.
 */
#include "browser/browserProgress.h"

#include "catalogue/bestMoves.h"
#include "catalogue/endlessMarks.h"
#include "catalogue/levelPars.h"

namespace {

std::string numberOrDash(const std::optional<int>& number) { return number ? std::to_string(*number) : "-"; }

}  // namespace

void addProgress(levelColumns& columns, const bestMoves& best, const levelPars& pars, const endlessMarks& marks) {
    for (std::vector<levelEntry>& column : columns)
        for (levelEntry& entry : column) {
            entry.best = best.of(entry.path);
            entry.par = pars.of(entry.path);
            // A path without a stored rank keeps bestWin as it was; entries where it is empty are
            // treated as ordinary levels below.
            if (const std::optional<int> rank = marks.of(entry.path)) entry.bestWin = medalOfRank(*rank);
        }
}

medal entryMedal(const levelEntry& entry) {
    return entry.bestWin ? *entry.bestWin : levelMedal(entry.solved, entry.best, entry.par);
}

std::string packProgressLine(const std::vector<levelEntry>& column) {
    int solved = 0, atPar = 0;
    for (const levelEntry& entry : column) {
        const medal m = entryMedal(entry);
        // A level at par counts in both numbers: medals none, oneStar and threeStars give "2
        // solved, 1 at par / 3".
        if (m != medal::none) ++solved;
        // Only a known par can be met: a best alone earns one star until the par is searched.
        if (m == medal::threeStars) ++atPar;
    }
    return std::to_string(solved) + " solved, " + std::to_string(atPar) + " at par / " + std::to_string(column.size());
}

std::string levelProgressLine(const levelEntry& entry) {
    if (entry.bestWin) {
        switch (*entry.bestWin) {
        case medal::threeStars: return "Best win at par";
        case medal::twoStars: return "Best win 2 stars";
        case medal::oneStar: return "Best win 1 star";
        // A bestWin of medal::none lands here: the line is won, yet packProgressLine does not
        // count it as solved.
        default: return "Won with hints";
        }
    }
    return "Best " + numberOrDash(entry.best) + "  Par " + numberOrDash(entry.par);
}
