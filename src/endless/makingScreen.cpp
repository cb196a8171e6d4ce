#include "endless/makingScreen.h"

#include "endless/endlessLevels.h"

#include "window/cardPanel.h"
#include "window/centredWindow.h"
#include "window/frameClock.h"
#include "window/framePacer.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <ostream>

namespace {

constexpr unsigned screenWidth = 480, screenHeight = 200;

}  // namespace

makingStep makingFrame(const makingInput& input, bool finished, bool succeeded) {
    if (input.escape) return makingStep::callOff;
    if (!finished) return makingStep::wait;
    return succeeded ? makingStep::ready : makingStep::failed;
}

std::vector<std::string> makingLines(const levelCode& code, difficulty level, const endlessProgress& progress) {
    const parRange range = parRangeOf(level);
    const std::string aim = range.high == 0 ? std::to_string(range.low) + " or more"
                                            : std::to_string(range.low) + " to " + std::to_string(range.high);
    std::vector<std::string> lines;
    lines.push_back("Making level " + code.text() + " (" + difficultyName(level) + ")");
    lines.push_back("Par " + aim + ": best so far " + std::to_string(progress.bestPar));
    lines.push_back(std::to_string(progress.candidates) + " layouts tried");
    lines.push_back("Escape: call it off");
    return lines;
}

float makingShare(difficulty level, const endlessProgress& progress) {
    const int low = parRangeOf(level).low;
    return std::clamp(static_cast<float>(progress.bestPar) / static_cast<float>(low), 0.f, 1.f);
}

makingInput readMakingInput(sf::RenderWindow& window) {
    makingInput input;
    sf::Event event;
    while (window.pollEvent(event))
        if (event.type == sf::Event::Closed ||
            (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape))
            input.escape = true;
    return input;
}

makingStep showMaking(sf::RenderWindow& window, endlessMaker& maker, const levelCode& code, difficulty level,
                      std::ostream& messages) {
    openCentredWindow(window, screenWidth, screenHeight, "Orlam", gameWindowStyle);
    sf::Font font;
    font.loadFromFile("font/Justus-Bold.ttf");  // without it the bar alone shows the making
    framePacer pacer;
    for (;;) {
        const makingStep step = makingFrame(readMakingInput(window), maker.finished(), maker.succeeded());
        if (step == makingStep::callOff) {
            maker.callOff();
            return step;
        }
        if (step == makingStep::ready) {
            if (!maker.notice().empty()) messages << "orlam: " << maker.notice() << '\n';
            return step;
        }
        if (step == makingStep::failed) {
            messages << "orlam: " << maker.failure() << '\n';
            return step;
        }
        const endlessProgress progress = maker.progress();
        window.setView(sf::View(sf::FloatRect(0, 0, screenWidth, screenHeight)));
        window.clear(cardLook::panelFill);
        const std::vector<std::string> lines = makingLines(code, level, progress);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            sf::Text text(lines[i], font, i == 0 ? 22 : 16);
            text.setFillColor(i == 0                  ? cardLook::titleColour
                              : i + 1 == lines.size() ? cardLook::greyColour
                                                      : cardLook::lightColour);
            text.setPosition(
                24, i == 0 ? 18.f : 60.f + 26.f * static_cast<float>(i - 1) + (i + 1 == lines.size() ? 50 : 0));
            window.draw(text);
        }
        sf::RectangleShape track({screenWidth - 48.f, 10});
        track.setPosition(24, 118);
        track.setFillColor(cardLook::panelEdge);
        window.draw(track);
        const float share = makingShare(level, progress);
        sf::RectangleShape bar({(screenWidth - 48.f) * share, 10});
        bar.setPosition(24, 118);
        bar.setFillColor(cardLook::goldColour);
        window.draw(bar);
        displayFrame(window);
        pacer.pace();
    }
}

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

std::optional<std::string> readyEndlessLevel(sf::RenderWindow& window, const std::string& endlessFolder,
                                             const levelCode& code, std::ostream& messages) {
    const std::string kept = keptFolderOf(code);
    // A whole kept level plays without its description, which a friend who shared it may lack;
    // a damaged one is set aside only once the description can make it again.
    if (isKeptLevel(kept)) return kept;
    const std::optional<endlessDescription> description = describedBy(endlessFolder, messages);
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
    // A code of Hard or Expert finds no level now and then, and gives up within seconds: eight
    // fresh codes in a row that all fail are rare enough.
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
