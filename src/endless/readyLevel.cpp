#include "endless/readyLevel.h"

#include "endless/endlessLevels.h"
#include "endless/makingScreen.h"

#include <ostream>
#include <sstream>

namespace {

// The first line of what was said, without the program's name before it.
std::string firstLine(const std::string& said) {
    std::string line = said.substr(0, said.find('\n'));
    const std::string name = "orlam: ";
    return line.compare(0, name.size(), name) == 0 ? line.substr(name.size()) : line;
}

// fault: what went wrong, for the screen, when none.
std::optional<endlessDescription> describedBy(const std::string& endlessFolder, std::ostream& messages,
                                              std::string& fault) {
    try {
        return readEndlessFolder(endlessFolder);
    } catch (const std::string& message) {
        fault = endlessFaultLine(endlessFolder, message);
        messages << "orlam: " << fault << '\n';
        return std::nullopt;
    }
}

// Tries codes one after the other, each kept already or made under the making screen, until one
// is ready, the player calls the making off, or the tries run out. What stops it short is said on
// standard error and, when a folder was given, on a screen of its own until Escape: a player is
// never sent back to the browser without a word.
class levelReadying : public stepScreen {
public:
    // code: the one code to make; none for fresh codes of the folder's description.
    levelReadying(std::optional<std::string> endlessFolder, std::optional<levelCode> code, std::ostream& messages,
                  std::optional<std::string>& ready)
        : folder(std::move(endlessFolder)), wanted(std::move(code)), messages(messages), ready(ready) {
        ready.reset();
    }

    screenNext frame(sf::RenderWindow&, const frameInput&, screenServices&) override {
        if (faultShown) return screenNext::close();
        if (maker) {
            // The making screen just closed: a failed fresh code gives way to the next one.
            if (end == makingStep::failed) fault = maker->failure();
            maker.reset();
            if (end == makingStep::ready) ready = kept;
            if (end == makingStep::callOff) return screenNext::close();
            if (end != makingStep::failed || wanted) return endWithFault();
        }
        std::unique_ptr<screen> making = started ? nextFresh() : begin();
        started = true;
        return making ? screenNext::open(std::move(making)) : endWithFault();
    }

private:
    // Closes, after the screen that says why no level is ready when one should have been.
    screenNext endWithFault() {
        if (ready || !folder || fault.empty()) return screenNext::close();
        faultShown = true;
        return screenNext::open(makingFaultScreen(fault));
    }

    // The first step: a code's level, or the first fresh code.
    std::unique_ptr<screen> begin() {
        if (wanted) {
            kept = keptFolderOf(*wanted);
            // A whole kept level plays without its description, which a friend who shared it may
            // lack; a damaged one is set aside only once the description can make it again.
            if (isKeptLevel(kept)) {
                ready = kept;
                return nullptr;
            }
            if (!folder || !(description = describedBy(*folder, messages, fault))) return nullptr;
            return make(*wanted);
        }
        if (!(description = describedBy(*folder, messages, fault))) return nullptr;
        // Every code makes a level; a code whose kept folder is in the way, or whose making fails (a
        // full disk, say), gives way to the next fresh one, up to eight.
        triesLeft = description->daily ? 1 : 8;
        return nextFresh();
    }

    std::unique_ptr<screen> nextFresh() {
        while (triesLeft > 0 && !ready) {
            --triesLeft;
            if (std::unique_ptr<screen> making = make(freshCode(*description))) return making;
        }
        return nullptr;
    }

    // The making screen for the level of `code`; none when it is kept whole already (then ready)
    // or its folder is blocked.
    std::unique_ptr<screen> make(const levelCode& code) {
        kept = keptFolderOf(code);
        std::ostringstream said;
        const keptState state = readyKeptFolder(kept, said);
        messages << said.str();
        if (state == keptState::blocked) fault = firstLine(said.str());
        if (state == keptState::whole) ready = kept;
        if (state != keptState::missing) return nullptr;
        maker = std::make_unique<endlessMaker>(*description, code, kept);
        return makingScreen(*maker, code, description->level, messages, end);
    }

    std::optional<std::string> folder;
    std::optional<levelCode> wanted;
    std::ostream& messages;
    std::optional<std::string>& ready;
    std::optional<endlessDescription> description;
    std::string kept;
    std::unique_ptr<endlessMaker> maker;
    makingStep end = makingStep::wait;
    int triesLeft = 0;
    bool started = false;
    std::string fault;  // why the last try made no level
    bool faultShown = false;
};

}  // namespace

std::unique_ptr<screen> readyEndlessLevel(const std::optional<std::string>& endlessFolder, const levelCode& code,
                                          std::ostream& messages, std::optional<std::string>& ready) {
    return std::make_unique<levelReadying>(endlessFolder, code, messages, ready);
}

std::unique_ptr<screen> readyFreshEndlessLevel(const std::string& endlessFolder, std::ostream& messages,
                                               std::optional<std::string>& ready) {
    return std::make_unique<levelReadying>(endlessFolder, std::nullopt, messages, ready);
}
