/*
 * A frame that ends the visit without choosing a level is silent, even if packIndex changed.
 */
#include "browser/browserSounds.h"

std::vector<soundCue> browserCues(int packBefore, const browserFrame& frame) {
    if (frame.outcome == browserOutcome::chosen ||
        (frame.outcome == browserOutcome::running && frame.packIndex != packBefore))
        return {soundCue::click};
    return {};
}
