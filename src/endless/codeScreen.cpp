/*
 * Shows a small window in which the player types a level code or picks one played before. Each
 * frame's events are boiled down to one codeEntryInput, and codeEntry turns that into an outcome:
 * while it is typing the window stays, otherwise it closes, with the caller's `chosen` filled if a
 * code is to be played. Drawing holds no state of its own and lays out the text, the faults and
 * the list afresh from codeEntry. The list is read from disk by playedCodes when the view is
 * built, so it does not change while the window is open.
 */
#include "endless/codeScreen.h"

#include "cards/cardPanel.h"
#include "catalogue/bestMoves.h"
#include "catalogue/levelPars.h"
#include "catalogue/sauvegarde.h"
#include "endless/endlessLevels.h"
#include "endless/makingScreen.h"
#include "session/score.h"
#include "window/centredWindow.h"
#include "window/gameFont.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace {

constexpr unsigned screenWidth = 480, screenHeight = 240;

std::string marksOf(medal m) {
    switch (m) {
    case medal::threeStars: return "at par";
    case medal::twoStars: return "2 stars";
    case medal::oneStar: return "1 star";
    case medal::hints: return "with hints";
    default: return "";
    }
}

// Sums up a frame, so several key presses between two frames all count: two Downs and an Up add up
// to one line step down.
codeEntryInput entryInputOf(const frameInput& frame) {
    codeEntryInput input;
    for (const sf::Event& event : frame.events) {
        // Closing the window takes the same path as Escape.
        if (event.type == sf::Event::Closed) input.escape = true;
        // Enter and Backspace also arrive as TextEntered, with codes 13 and 8. The lower bound of
        // 32 keeps them out of the typed text, and the upper one keeps it to ASCII, so the cast to
        // char loses nothing.
        if (event.type == sf::Event::TextEntered && event.text.unicode >= 32 && event.text.unicode < 127)
            input.typed += static_cast<char>(event.text.unicode);
        if (event.type != sf::Event::KeyPressed) continue;
        switch (event.key.code) {
        case sf::Keyboard::Escape: input.escape = true; break;
        case sf::Keyboard::Enter: input.enter = true; break;
        case sf::Keyboard::BackSpace: ++input.backspaces; break;
        case sf::Keyboard::Up: --input.lineSteps; break;
        case sf::Keyboard::Down: ++input.lineSteps; break;
        default: break;
        }
    }
    return input;
}

class codeView : public screen {
public:
    // `chosen` is emptied here, so that leaving without a code hands back none.
    explicit codeView(std::optional<levelCode>& chosen) : entry(playedCodes(4)), chosen(chosen) { chosen.reset(); }

    void enter(sf::RenderWindow& window) override {
        openCentredWindow(window, screenWidth, screenHeight, "Orlam", gameWindowStyle);
    }
    screenNext frame(sf::RenderWindow&, const frameInput& input, screenServices&) override {
        const codeEntryInput read = entryInputOf(input);
        const codeEntry::outcome now = entry.frame(read);
        // Written before the close below, as the caller reads the code once the screen is gone.
        if (now == codeEntry::outcome::play) chosen = entry.chosen();
        if (now != codeEntry::outcome::typing) return screenNext::close();
        // True after a frame with any event, even one that codeEntry makes nothing of.
        news = !input.events.empty();
        return screenNext::stay();
    }
    bool changed() const override { return news; }
    bool animating() const override { return false; }
    void draw(sf::RenderWindow& window) override {
        // The view is fixed at 480 by 240, so the coordinates below hold whatever size the window
        // has.
        window.setView(sf::View(sf::FloatRect(0, 0, screenWidth, screenHeight)));
        window.clear(cardLook::panelFill);
        // Draws one line and returns its width, which the caret needs.
        auto text = [&](const std::string& s, unsigned size, sf::Color colour, float x, float y) {
            sf::Text t(sf::String::fromUtf8(s.begin(), s.end()), gameFont(), size);
            t.setFillColor(colour);
            t.setPosition(x, y);
            window.draw(t);
            return t.getLocalBounds().width;
        };
        text("Play a level code", 22, cardLook::titleColour, 24, 16);
        sf::RectangleShape field({screenWidth - 48.f, 30});
        field.setPosition(24, 54);
        field.setFillColor(sf::Color(12, 14, 24));
        field.setOutlineColor(cardLook::panelEdge);
        field.setOutlineThickness(2);
        window.draw(field);
        const float typedWidth = text(entry.text(), 18, cardLook::lightColour, 32, 57);
        sf::RectangleShape caret({2, 20});
        // The text starts at x 32, so the caret stands 2 past its end, or at 34 when nothing is
        // typed.
        caret.setPosition(34 + typedWidth, 59);
        caret.setFillColor(cardLook::goldColour);
        window.draw(caret);
        // From here y runs down the window: each fault line pushes the list 17 lower.
        float y = 92;
        for (const std::string& line : faultLines(entry.word(), 58)) {
            text(line, 13, sf::Color(255, 140, 120), 24, y);
            y += 17;
        }
        const std::vector<playedCode>& before = entry.playedBefore();
        if (!before.empty()) text("Played before (Up, Down):", 14, cardLook::greyColour, 24, y);
        y += 20;
        // Rows stop before y 200 to leave room for the line at the foot. With no fault the rows
        // stand at 112, 132, 152 and 172; with two fault lines the fourth would fall at 206 and is
        // left out.
        for (std::size_t i = 0; i < before.size() && y < screenHeight - 40; ++i, y += 20) {
            const bool picked = static_cast<int>(i) == entry.selected();
            const sf::Color colour = picked ? cardLook::goldColour : cardLook::lightColour;
            text((picked ? "> " : "  ") + before[i].code, 16, colour, 24, y);
            text(before[i].marks, 14, cardLook::greyColour, 200, y + 2);
        }
        text("Enter: play   Escape: back", 14, cardLook::greyColour, 24, screenHeight - 28);
    }

private:
    codeEntry entry;
    std::optional<levelCode>& chosen;
    // Starts true, so the view reports a change before its first frame has run.
    bool news = true;
};

}  // namespace

// Names and times are gathered and sorted first; the dearer check, which loads the level, then
// runs from the newest on and stops once enough are found.
std::vector<playedCode> playedCodes(std::size_t most) {
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code error;
    // With the error code given, a missing folder ends the loop at once and gives an empty list
    // instead of an exception.
    for (fs::directory_iterator it(keptRoot, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Passes over what setAside leaves behind, such as "E-4821.damaged".
        if (name.find('.') != std::string::npos || !parseLevelCode(name)) continue;
        std::error_code ignored;
        // If the time cannot be read, the call gives the earliest time there is, so the entry
        // sorts last.
        found.emplace_back(fs::last_write_time(it->path(), ignored), name);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    bestMoves best;
    levelPars pars;
    best.read(std::cerr);
    pars.read(std::cerr);
    std::vector<playedCode> codes;
    for (const auto& [when, name] : found) {
        if (codes.size() >= most) break;
        const std::string path = std::string(keptRoot) + "/" + name;
        // A damaged folder is skipped without using up one of the `most` places.
        if (!isKeptLevel(path)) continue;
        const bool solved =
            std::find(sauvegarde::levelList.begin(), sauvegarde::levelList.end(), path) != sauvegarde::levelList.end();
        codes.push_back({name, marksOf(levelMedal(solved, best.of(path), pars.of(path)))});
    }
    return codes;
}

// The view keeps a reference to `chosen`, so the caller's variable must outlive the screen.
std::unique_ptr<screen> codeScreen(std::optional<levelCode>& chosen) { return std::make_unique<codeView>(chosen); }
