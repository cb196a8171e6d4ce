/*
 * Holds the last message with its countdown in frames, and builds the line of counts.
 */
#include "session/infoStrip.h"

void infoStrip::say(const std::string& message, bool askedFor) {
    text = message;
    framesLeft = messageFrames;
    forced = askedFor;
}

void infoStrip::tick() {
    if (framesLeft > 0) --framesLeft;
}

std::string countsLine(int moves, std::optional<int> par, bool parSearching, std::optional<int> best) {
    // A known par is shown even if parSearching is true.
    std::string parText = par ? std::to_string(*par) : parSearching ? "..." : "?";
    std::string bestText = best ? std::to_string(*best) : "-";
    return "Moves " + std::to_string(moves) + "   Par " + parText + "   Best " + bestText;
}
