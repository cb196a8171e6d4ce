/*
 * Counts blocks and movable blocks per solidity, then judges a group by both counts.
 */
#include "level/shownGroups.h"

void shownGroups::add(int solidity, bool movable) {
    if (solidity == 0) return;
    ++members[solidity];
    if (movable) ++movers[solidity];
}

// Two fixed blocks of solidity 3 make two members but no mover: not shown.
bool shownGroups::shown(int solidity) const {
    if (solidity == 0) return false;
    const auto member = members.find(solidity);
    const auto mover = movers.find(solidity);
    return member != members.end() && member->second > 1 && mover != movers.end() && mover->second > 0;
}
