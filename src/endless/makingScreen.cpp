/*
 * Shows the making of a level and, if that fails, the reason, as two screens that share one small
 * window. While the maker's own thread searches, makingView asks it each frame whether it has
 * ended, turns the answer and the player's input into a makingStep, and copies the progress that
 * draw() then puts into lines and a bar. The step is written to the caller's variable, which is
 * how the opener learns the outcome after the screen closes. faultView needs no maker: it gets its
 * text cut into lines once, at construction, and waits for a key or click.
 */
#include "endless/makingScreen.h"

#include "endless/endlessLevels.h"

#include "cards/cardPanel.h"
#include "window/centredWindow.h"
#include "window/gameFont.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <ostream>

namespace {

// Both views place their text and bar at fixed positions worked out for this size, so a change
// here means checking those positions too.
constexpr unsigned screenWidth = 480, screenHeight = 200;

}  // namespace

makingStep makingFrame(const makingInput& input, bool finished, bool succeeded) {
    if (input.escape) return makingStep::callOff;
    // `succeeded` is false while the thread still runs, so it can tell of a failure only after
    // this line.
    if (!finished) return makingStep::wait;
    return succeeded ? makingStep::ready : makingStep::failed;
}

std::vector<std::string> makingLines(const levelCode& code, difficulty level, const endlessProgress& progress) {
    const parRange range = parRangeOf(level);
    // A high end of 0 marks a range without an upper limit: low 30 and high 0 give "30 or more",
    // low 10 and high 19 give "10 to 19".
    const std::string aim = range.high == 0 ? std::to_string(range.low) + " or more"
                                            : std::to_string(range.low) + " to " + std::to_string(range.high);
    std::vector<std::string> lines;
    lines.push_back("Making level " + code.text() + " (" + difficultyName(level) + ")");
    lines.push_back("Par " + aim + ": best so far " + std::to_string(progress.bestPar));
    lines.push_back(std::to_string(progress.candidates) + " layouts tried");
    lines.push_back("Escape: call it off");
    return lines;
}

// With a least par of 20, a best par of 5 gives 0.25. A best par above 20 is held at 1, so the bar
// cannot outgrow its track.
float makingShare(difficulty level, const endlessProgress& progress) {
    const int low = parRangeOf(level).low;
    return std::clamp(static_cast<float>(progress.bestPar) / static_cast<float>(low), 0.f, 1.f);
}

makingInput readMakingInput(const frameInput& frame) {
    makingInput input;
    for (const sf::Event& event : frame.events)
        if (event.type == sf::Event::Closed ||
            (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape))
            input.escape = true;
    return input;
}

namespace {

// The making as a screen of the one frame loop: it looks at the maker a few times a second and
// draws when the search has news.
class makingView : public screen {
public:
    // The maker, the stream and `end` are held by reference, so the caller must keep them alive as
    // long as this screen. `end` starts as wait so that no outcome of an earlier making is left in
    // it.
    makingView(endlessMaker& maker, const levelCode& code, difficulty level, std::ostream& messages, makingStep& end)
        : maker(maker), code(code), level(level), messages(messages), end(end) {
        end = makingStep::wait;
    }

    void enter(sf::RenderWindow& window) override {
        openCentredWindow(window, screenWidth, screenHeight, "Orlam", gameWindowStyle);
    }

    screenNext frame(sf::RenderWindow&, const frameInput& input, screenServices&) override {
        const makingStep step = makingFrame(readMakingInput(input), maker.finished(), maker.succeeded());
        end = step;
        // This joins the maker's thread, so the frame lasts until the search has noticed the
        // cancel. A level already moved to its kept folder stays there; only the making folder is
        // removed.
        if (step == makingStep::callOff) maker.callOff();
        if (step == makingStep::ready && !maker.notice().empty()) messages << "orlam: " << maker.notice() << '\n';
        if (step == makingStep::failed) messages << "orlam: " << maker.failure() << '\n';
        if (step != makingStep::wait) return screenNext::close();
        // One copy taken under the maker's lock, so the par and the count come from the same
        // report even while the search goes on.
        const endlessProgress now = maker.progress();
        // The first picture counts as news even when the search has reported nothing yet.
        news = !drawnOnce || now.bestPar != shown.bestPar || now.candidates != shown.candidates;
        shown = now;
        return screenNext::stay();
    }

    bool changed() const override { return news; }
    bool animating() const override { return false; }
    bool working() const override { return true; }

    void draw(sf::RenderWindow& window) override {
        drawnOnce = true;
        window.setView(sf::View(sf::FloatRect(0, 0, screenWidth, screenHeight)));
        window.clear(cardLook::panelFill);
        const std::vector<std::string> lines = makingLines(code, level, shown);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Without the font the bar alone shows the making.
            sf::Text text(lines[i], gameFont(), i == 0 ? 22 : 16);
            text.setFillColor(i == 0                  ? cardLook::titleColour
                              : i + 1 == lines.size() ? cardLook::greyColour
                                                      : cardLook::lightColour);
            // The title stands at 18, the next two lines at 60 and 86. The last would fall at 112,
            // across the bar at 118 to 128, so 50 more puts it at 162, below the bar.
            text.setPosition(
                24, i == 0 ? 18.f : 60.f + 26.f * static_cast<float>(i - 1) + (i + 1 == lines.size() ? 50 : 0));
            window.draw(text);
        }
        sf::RectangleShape track({screenWidth - 48.f, 10});
        track.setPosition(24, 118);
        track.setFillColor(cardLook::panelEdge);
        window.draw(track);
        const float share = makingShare(level, shown);
        // The track is 432 wide, so a share of 0.25 draws a bar of 108.
        sf::RectangleShape bar({(screenWidth - 48.f) * share, 10});
        bar.setPosition(24, 118);
        bar.setFillColor(cardLook::goldColour);
        window.draw(bar);
    }

private:
    endlessMaker& maker;
    levelCode code;
    difficulty level;
    std::ostream& messages;
    makingStep& end;
    // The progress last seen by frame(); the lines and the bar are both drawn from it, so they
    // agree.
    endlessProgress shown;
    bool news = true;
    bool drawnOnce = false;
};

// What could not be made, on the making screen's window, until the player has read it.
class faultView : public screen {
public:
    explicit faultView(const std::string& fault) : lines(faultLines(fault, 52)) {}

    void enter(sf::RenderWindow& window) override {
        // A fault can come before any making screen was opened, for instance when the kept folder
        // is blocked, so the window may be closed or of another size. Otherwise it is reused as it
        // stands.
        if (window.getSize() != sf::Vector2u(screenWidth, screenHeight) || !window.isOpen())
            openCentredWindow(window, screenWidth, screenHeight, "Orlam", gameWindowStyle);
    }
    screenNext frame(sf::RenderWindow&, const frameInput& input, screenServices&) override {
        for (const sf::Event& event : input.events) {
            const bool key = event.type == sf::Event::KeyPressed &&
                             (event.key.code == sf::Keyboard::Escape || event.key.code == sf::Keyboard::Enter);
            if (key || event.type == sf::Event::Closed || event.type == sf::Event::MouseButtonPressed)
                return screenNext::close();
        }
        return screenNext::stay();
    }
    bool changed() const override { return false; }
    bool animating() const override { return false; }
    void draw(sf::RenderWindow& window) override {
        window.setView(sf::View(sf::FloatRect(0, 0, screenWidth, screenHeight)));
        window.clear(cardLook::panelFill);
        sf::Text title("No level could be made", gameFont(), 22);
        title.setFillColor(cardLook::titleColour);
        title.setPosition(24, 18);
        window.draw(title);
        float y = 60;
        for (const std::string& line : lines) {
            // A fault can carry file names and system messages, so its bytes are decoded as UTF-8.
            // Lines are cut only at spaces, which never splits a character of several bytes.
            sf::Text text(sf::String::fromUtf8(line.begin(), line.end()), gameFont(), 14);
            text.setFillColor(cardLook::lightColour);
            text.setPosition(24, y);
            window.draw(text);
            // Five lines stand at 60, 79, 98, 117 and 136, which leaves the line at 162 free; a
            // sixth would come too close to it.
            y += 19;
        }
        sf::Text back("Escape: back to the browser", gameFont(), 16);
        back.setFillColor(cardLook::greyColour);
        back.setPosition(24, screenHeight - 38);
        window.draw(back);
    }

private:
    std::vector<std::string> lines;
};

}  // namespace

// Fills each line greedily, counting bytes rather than characters. With a width of 10, "has no
// level.xml" becomes "has no" and "level.xml", since 6 + 1 + 9 is over 10. An empty fault gives no
// lines.
std::vector<std::string> faultLines(const std::string& fault, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < fault.size()) {
        std::size_t end = fault.find(' ', start);
        if (end == std::string::npos) end = fault.size();
        const std::string word = fault.substr(start, end - start);
        // The check for an empty line keeps an overlong first word from pushing a blank line
        // before it.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // Steps over the space; after the last word it passes the end of the text, which ends the
        // loop.
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    // The window holds five lines; a longer fault ends in an ellipsis (standard error has it whole).
    if (lines.size() > 5) {
        lines.resize(5);
        // The ellipsis comes on top of the width, so the fifth line may be four characters longer
        // than the others.
        lines.back() += " ...";
    }
    return lines;
}

std::unique_ptr<screen> makingFaultScreen(const std::string& fault) { return std::make_unique<faultView>(fault); }

std::unique_ptr<screen> makingScreen(endlessMaker& maker, const levelCode& code, difficulty level,
                                     std::ostream& messages, makingStep& end) {
    return std::make_unique<makingView>(maker, code, level, messages, end);
}
