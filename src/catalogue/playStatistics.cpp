/*
 * Keeps play counts by name and the set of days with a daily puzzle in a small text file, and
 * works out runs of days. read parses the file into a tally, and add parses its present content
 * again, adds one visit to it and returns the new text for the update. The object holds no tally
 * of its own, so what was played lives in the file and in the tallies passed around. Days are text
 * in the form 2024-01-05, which dayOf produces and daysInARow steps through.
 */
#include "catalogue/playStatistics.h"

#include "catalogue/recordFile.h"

#include <cctype>
#include <climits>
#include <ctime>
#include <ostream>
#include <sstream>

namespace {

// The statistics hold a few dozen lines; a year of daily puzzles some four thousand bytes.
constexpr std::size_t statisticsFileLimit = std::size_t(1) << 20;

// Looks at the shape alone: ten characters, dashes in their places and digits elsewhere, so
// 2024-01-05 passes and 2024-1-5 does not.
bool isDay(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Lower-case letters and dashes only; with no space in a name, the first space of a line surely
// ends it.
bool isName(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::islower(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

bool readCount(const std::string& text, long long& value) {
    // Eighteen digits always fit a long long, so the sum below needs no overflow check.
    if (text.empty() || text.size() > 18) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// What a file's lines say; `bad` gets the number of each line that does not read.
playTally parse(const std::string& content, std::vector<int>& bad) {
    // Blank lines are skipped but still numbered, so the numbers in bad match what an editor
    // shows.
    playTally tally;
    int number = 0;
    for (const std::string& line : linesOf(content)) {
        ++number;
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        // Without a space, substr takes the whole line as the name and the value stays empty,
        // which both tests below turn down.
        const std::string name = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        long long count = 0;
        // The word daily is kept for days, so "daily 5" is damaged and not a count. A day given
        // twice is held once, while a count given twice adds up.
        if (name == "daily" && isDay(value)) tally.dailyDays.insert(value);
        else if (name != "daily" && isName(name) && readCount(value, count)) tally.counts[name] += count;
        else bad.push_back(number);
    }
    return tally;
}

// Writes the same form parse reads: a name and its count to a line, then a line for each day.
std::string written(const playTally& tally) {
    std::string out;
    for (const auto& [name, count] : tally.counts) out += name + ' ' + std::to_string(count) + '\n';
    for (const std::string& day : tally.dailyDays) out += "daily " + day + '\n';
    return out;
}

}  // namespace

// A name that was never counted answers 0.
long long playTally::count(const std::string& name) const {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

playTally playStatistics::read(std::ostream& messages) const {
    const playerFile found = readPlayerFile(file, statisticsFileLimit);
    if (found.file.status == outsideFile::state::missing) return {};
    if (!found.file.read()) {
        // An unreadable file is mentioned only when it is marked as changed; the answer is an
        // empty tally either way.
        if (found.changed)
            messages << "Orlam: cannot read the statistics \"" << file << "\" (" << found.file.problem
                     << "); the card shows what it can without them" << std::endl;
        return {};
    }
    std::vector<int> bad;
    playTally tally = parse(found.file.content, bad);
    // One line for the whole file: a file damaged all over is not worth a screenful.
    if (found.changed && !bad.empty())
        messages << "Orlam: line " << bad.front() << " of \"" << file << "\" is damaged and was dropped"
                 << (bad.size() > 1 ? ", and " + std::to_string(bad.size() - 1) + " more" : std::string()) << std::endl;
    return tally;
}

// visit holds only what is new since the last call, as its counts are added to the file's; passing
// the same tally twice would count it twice. Days go into a set, so repeating those does no harm.
void playStatistics::add(const playTally& visit, std::ostream& messages) const {
    const playerFileUpdate update = updatePlayerFile(file, statisticsFileLimit, [&](const std::string& now) {
        std::vector<int> ignored;
        playTally tally = parse(now, ignored);
        for (const auto& [name, count] : visit.counts) {
            long long& kept = tally.counts[name];
            // The room left is compared before adding, because a signed sum past LLONG_MAX is
            // undefined.
            kept = count > LLONG_MAX - kept ? LLONG_MAX : kept + count;
        }
        tally.dailyDays.insert(visit.dailyDays.begin(), visit.dailyDays.end());
        return written(tally);
    });
    if (!update.written && firstWordOf(file, "not updated"))
        messages << "Orlam: cannot write the statistics \"" << file << "\" (" << update.cause
                 << "); what is played meanwhile is not counted" << std::endl;
}

// Counts back from today for as long as the days are in the set. A day not played yet does not
// break the run: with today the 5th and only the 3rd and 4th in the set, the answer is 2.
int daysInARow(const std::set<std::string>& days, const std::string& today) {
    auto dayBefore = [](const std::string& day) {
        std::tm t{};
        t.tm_year = std::stoi(day.substr(0, 4)) - 1900;
        t.tm_mon = std::stoi(day.substr(5, 2)) - 1;
        // May come out as 0 on the first of a month; mktime turns that into the last day of the
        // month before, so 2024-03-01 gives 2024-02-29.
        t.tm_mday = std::stoi(day.substr(8, 2)) - 1;
        t.tm_hour = 12;  // away from any change of clocks
        t.tm_isdst = -1;
        std::mktime(&t);
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &t);
        return std::string(text);
    };
    std::string day = days.count(today) ? today : dayBefore(today);
    int run = 0;
    while (days.count(day)) {
        ++run;
        day = dayBefore(day);
    }
    return run;
}

// The day is the one on the player's own clock, so the same moment may fall on different days in
// different time zones.
std::string dayOf(long long time) {
    const std::time_t when = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
