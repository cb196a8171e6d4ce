/*
 * Builds the statistics card as rows of text from two sources: the medals of the browser's columns
 * and the counters of the play tally. One pass over the columns feeds both the pack's count and
 * the total, so the first row is the sum of the pack rows. The columns must have been through
 * addProgress, or bests, pars and Endless wins are missing from the counts.
 */
#include "browser/browserStatistics.h"

#include "browser/browserProgress.h"
#include "session/score.h"

#include <cstdio>

namespace {

// Counts by the same medals as packProgressLine, so the card and the browser's progress line agree
// on a pack.
struct solvedCount {
    int levels = 0;
    int solved = 0;
    int atPar = 0;

    void add(const levelEntry& entry) {
        ++levels;
        const medal m = entryMedal(entry);
        if (m != medal::none) ++solved;
        if (m == medal::threeStars) ++atPar;
    }
    std::string text() const {
        return std::to_string(solved) + " of " + std::to_string(levels) + " solved, " + std::to_string(atPar) +
               " at par";
    }
};

}  // namespace

// Units are cut, not rounded: 119 seconds give "1 min", and 11100 seconds are 185 minutes, so "3 h
// 05 min".
std::string playedTime(long long seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    const long long minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    char text[48];
    std::snprintf(text, sizeof text, "%lld h %02lld min", minutes / 60, minutes % 60);
    return text;
}

helpSheet statisticsSheet(const levelColumns& columns, const std::vector<std::string>& packNames,
                          const playTally& tally, const std::string& today) {
    helpSheet sheet;
    sheet.title = "Statistics";
    solvedCount all;
    std::vector<helpSheet::row> packs;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        solvedCount pack;
        for (const levelEntry& entry : columns[i]) {
            pack.add(entry);
            all.add(entry);
        }
        // A pack without a name is numbered from 1.
        packs.push_back({i < packNames.size() ? packNames[i] : "Pack " + std::to_string(i + 1), pack.text()});
    }
    // The total is complete only after the loop but stands first on the card, which is why the
    // pack rows wait in a list of their own.
    sheet.rows.push_back({"All packs", all.text()});
    sheet.rows.insert(sheet.rows.end(), packs.begin(), packs.end());
    auto count = [&](const char* name) { return std::to_string(tally.count(name)); };
    sheet.rows.push_back({"Levels played", count("levels") + ", " + count("wins") + " won"});
    sheet.rows.push_back({"Moves made", count("moves")});
    sheet.rows.push_back({"Hints used", count("hints")});
    sheet.rows.push_back({"Time in levels", playedTime(tally.count("seconds"))});
    sheet.rows.push_back({"Endless won", "Easy " + count("endless-easy") + ", Medium " + count("endless-medium") +
                                             ", Hard " + count("endless-hard") + ", Expert " +
                                             count("endless-expert")});
    const int run = daysInARow(tally.dailyDays, today);
    sheet.rows.push_back({"Daily puzzles", std::to_string(tally.dailyDays.size()) + " solved, " + std::to_string(run) +
                                               (run == 1 ? " day" : " days") + " in a row"});
    return sheet;
}
