#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>

// What the player did over every run, for the statistics card: counters by name ("moves",
// "hints", "seconds", "endless-easy", ...) and the days a daily puzzle was solved. Kept in
// "sav/statistics.sav", a line each: "<name> <count>" or "daily <YYYY-MM-DD>".
//
// A game only ever adds to the file: each addition reads the file again under its lock and adds
// to what it holds now, so two games running at once lose nothing. A line that does not read is
// ignored, with one line on `messages` when the file changed since it was last read, and is not
// written back; a counter this game does not know (a newer game's) is kept as it stands.
struct playTally {
    std::map<std::string, long long> counts;
    std::set<std::string> dailyDays;

    long long count(const std::string& name) const;
};

class playStatistics {
public:
    explicit playStatistics(std::string file = "sav/statistics.sav") : file(std::move(file)) {}

    // The file as it stands; a missing file is an empty tally.
    playTally read(std::ostream& messages) const;
    // Adds `visit` to the file: its counts to the counts, its days to the days. What cannot be
    // written is said on `messages` once a run.
    void add(const playTally& visit, std::ostream& messages) const;

private:
    std::string file;
};

// The days in a row, ending `today` or, when today's puzzle is not solved yet, yesterday, on which
// the daily puzzle was solved; days are "YYYY-MM-DD".
int daysInARow(const std::set<std::string>& days, const std::string& today);
// The local date of `time` as "YYYY-MM-DD".
std::string dayOf(long long time);
