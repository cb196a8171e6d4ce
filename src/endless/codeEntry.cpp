/*
 * Turns each frame's typing, erasing and list steps into a level code to play. Escape is handled
 * before anything else in the frame. An Enter that yields no valid code keeps the field open.
 */
#include "endless/codeEntry.h"

#include <algorithm>
#include <cctype>

namespace {

// A code is short: a letter, a dash and a seed of at most twenty digits.
constexpr std::size_t longestCode = 24;

}  // namespace

std::string notACode(const std::string& text) {
    return "\"" + text + "\" is not a level code: a letter E, M, H, X or D, a dash and a number, as E-4821";
}

codeEntry::outcome codeEntry::frame(const codeEntryInput& input) {
    if (input.escape) return outcome::cancel;
    for (char c : input.typed) {
        const bool kept = std::isalnum(static_cast<unsigned char>(c)) || c == '-';
        if (kept && typed.size() < longestCode) typed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (int i = 0; i < input.backspaces && !typed.empty(); ++i) typed.pop_back();
    // Any typed character clears the message, even one the field does not keep.
    if (!input.typed.empty() || input.backspaces > 0) said.clear();
    if (input.lineSteps != 0 && !before.empty()) {
        const int last = static_cast<int>(before.size()) - 1;
        // -1 means no line is picked, so Up from the first line leaves the list. With three codes
        // the pick stops at 2.
        pick = std::clamp(pick + input.lineSteps, -1, last);
    }
    if (!input.enter) return outcome::typing;
    // Typed text wins over the picked line, which counts only while the field is empty.
    const std::string text = !typed.empty() || pick < 0 ? typed : before[static_cast<std::size_t>(pick)].code;
    if (text.empty()) return outcome::typing;
    const std::optional<levelCode> parsed = parseLevelCode(text);
    if (!parsed) {
        said = notACode(text);
        return outcome::typing;
    }
    code = *parsed;
    return outcome::play;
}
