#include "endless/readyLevel.h"

#include "endless/endlessLevels.h"
#include "endless/makingScreen.h"

#include <ostream>

namespace {

std::optional<endlessDescription> describedBy(const std::string& endlessFolder, std::ostream& messages) {
    try {
        return readEndlessFolder(endlessFolder);
    } catch (const std::string& message) {
        messages << "orlam: " << endlessFaultLine(endlessFolder, message) << '\n';
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> readyEndlessLevel(sf::RenderWindow& window, const std::optional<std::string>& endlessFolder,
                                             const levelCode& code, std::ostream& messages) {
    const std::string kept = keptFolderOf(code);
    // A whole kept level plays without its description, which a friend who shared it may lack;
    // a damaged one is set aside only once the description can make it again.
    if (isKeptLevel(kept)) return kept;
    if (!endlessFolder) return std::nullopt;
    const std::optional<endlessDescription> description = describedBy(*endlessFolder, messages);
    if (!description) return std::nullopt;
    const keptState state = readyKeptFolder(kept, messages);
    if (state == keptState::whole) return kept;
    if (state == keptState::blocked) return std::nullopt;
    endlessMaker maker(*description, code, kept);
    if (showMaking(window, maker, code, description->level, messages) != makingStep::ready) return std::nullopt;
    return kept;
}

std::optional<std::string> readyFreshEndlessLevel(sf::RenderWindow& window, const std::string& endlessFolder,
                                                  std::ostream& messages) {
    const std::optional<endlessDescription> description = describedBy(endlessFolder, messages);
    if (!description) return std::nullopt;
    // Every code makes a level; a code whose kept folder is in the way, or whose making fails (a
    // full disk, say), gives way to the next fresh one, up to eight.
    const int tries = description->daily ? 1 : 8;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const levelCode code = freshCode(*description);
        const std::string kept = keptFolderOf(code);
        const keptState state = readyKeptFolder(kept, messages);
        if (state == keptState::whole) return kept;
        if (state == keptState::blocked) continue;
        endlessMaker maker(*description, code, kept);
        const makingStep end = showMaking(window, maker, code, description->level, messages);
        if (end == makingStep::ready) return kept;
        if (end == makingStep::callOff) return std::nullopt;
    }
    return std::nullopt;
}
