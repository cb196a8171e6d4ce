/*
 * Keeps the player's choice, the facts of the last opening and a redraw flag in file-level
 * variables that the functions share. open makes the window from the choice and has makeView set
 * the letterboxed view. take turns screen keys into a new choice and, where the window must
 * differ, calls open again with what was remembered. fit makes the view again once the size
 * differs from the one it was made for. The view itself carries the logical size, which
 * logicalSize and pointer read back.
 */
#include "window/gameScreen.h"

#include "window/screenFit.h"
#include "window/windowIcon.h"

#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/VideoMode.hpp>

namespace gameScreen {

namespace {

struct openedWindow {
    sf::Vector2u logical;
    std::string title;
    sf::Uint32 style = 0;
    sf::Vector2u fittedTo;  // the window size the view was made for
};

screenChoice choice;
std::function<void(const screenChoice&)> listener;
openedWindow last;
// Starts true, so the first ask answers that the picture must be drawn.
bool disturbed = true;

sf::Vector2u desktopSize() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

void makeView(sf::RenderWindow& window, sf::Vector2u logical) {
    const sf::Vector2u size = window.getSize();
    last.fittedTo = size;
    disturbed = true;
    // The size is already recorded above, so fit does not come back each frame for the same empty
    // window; the old view stays.
    if (size.x == 0 || size.y == 0 || logical.x == 0 || logical.y == 0) return;
    const sf::IntRect picture = letterbox(size, logical);
    sf::View view(sf::FloatRect(0, 0, static_cast<float>(logical.x), static_cast<float>(logical.y)));
    // A viewport is given in fractions of the window. For 800x600 on 1920x1080 the picture is
    // 1440x1080 at left 240, so the viewport is 0.125, 0, 0.75, 1.
    view.setViewport(sf::FloatRect(static_cast<float>(picture.left) / size.x, static_cast<float>(picture.top) / size.y,
                                   static_cast<float>(picture.width) / size.x,
                                   static_cast<float>(picture.height) / size.y));
    window.setView(view);
}

void tell() {
    if (listener) listener(choice);
}

}  // namespace

void choose(const screenChoice& wanted) { choice = wanted; }
screenChoice chosen() { return choice; }
void onChange(std::function<void(const screenChoice&)> told) { listener = std::move(told); }

void open(sf::RenderWindow& window, sf::Vector2u logical, const std::string& title, sf::Uint32 style) {
    // take passes last.title in as `title`. The braces copy it into a temporary before last is
    // assigned, so `title` still reads the same text afterwards.
    last = {logical, title, style, {}};
    const sf::ContextSettings context(24, 8, 0);
    const sf::Vector2u desktop = desktopSize();
    if (choice.fullscreen) {
        window.create(sf::VideoMode::getDesktopMode(), title, sf::Style::Fullscreen, context);
    } else {
        const sf::Vector2u size = zoomedSize(logical, fittedZoom(choice.zoomPercent, logical, desktop));
        window.create(sf::VideoMode(size.x, size.y, 32), title, style, context);
    }
    setGameIcon(window);
    makeView(window, logical);
    // A new window may show whatever its buffers held before (even a picture of an earlier run)
    // until its first frame: it starts black instead.
    window.clear(sf::Color::Black);
    window.display();
    if (choice.fullscreen) return;
    // Centred by the size the window really got, which may differ from the one asked for.
    const int shownWidth = static_cast<int>(window.getSize().x), shownHeight = static_cast<int>(window.getSize().y);
    window.setPosition(sf::Vector2i(static_cast<int>(desktop.x) / 2 - shownWidth / 2,
                                    static_cast<int>(desktop.y) / 2 - shownHeight / 2));
}

bool take(sf::RenderWindow& window, const sf::Event& event) {
    switch (event.type) {
    case sf::Event::Resized:
    case sf::Event::GainedFocus:
    case sf::Event::KeyReleased:
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased: disturbed = true; return false;
    case sf::Event::KeyPressed: break;
    default: return false;
    }
    disturbed = true;
    const sf::Event::KeyEvent& key = event.key;
    if (!window.hasFocus() || key.alt || key.system) return false;
    using k = sf::Keyboard;
    const sf::Vector2u desktop = desktopSize();
    // Steps start from the zoom really shown, not the one wished for: with 300 chosen but 150 the
    // largest that fits, Ctrl+Minus goes to 100 and not to 200.
    const int shown = fittedZoom(choice.zoomPercent, last.logical, desktop);
    if (last.logical.x == 0) return false;  // a window the game did not open here
    screenChoice wanted = choice;
    if (key.code == k::F11 && !key.control && !key.shift) {
        wanted.fullscreen = !choice.fullscreen;
    } else if (!key.control) {
        return false;
    } else if (key.code == k::Equal || key.code == k::Add) {  // Plus is Shift+Equal on many layouts
        wanted.zoomPercent = zoomUp(shown, last.logical, desktop);
    } else if ((key.code == k::Hyphen || key.code == k::Subtract) && !key.shift) {
        wanted.zoomPercent = zoomDown(shown);
    } else if ((key.code == k::Num0 || key.code == k::Numpad0) && !key.shift) {
        wanted.zoomPercent = 100;
    } else {
        return false;
    }
    // The window is made anew only if it would look different. A zoom key in fullscreen just
    // changes the choice, which still reaches the listener.
    const bool reopen = wanted.fullscreen != choice.fullscreen ||
                        (!wanted.fullscreen && fittedZoom(wanted.zoomPercent, last.logical, desktop) != shown);
    const bool changed = wanted.fullscreen != choice.fullscreen || wanted.zoomPercent != choice.zoomPercent;
    // Set before open, which reads it.
    choice = wanted;
    if (reopen) open(window, last.logical, last.title, last.style);
    if (changed) tell();
    return true;
}

void fit(sf::RenderWindow& window) {
    if (window.getSize() != last.fittedTo) makeView(window, logicalSize(window));
}

sf::Vector2u logicalSize(const sf::RenderWindow& window) {
    const sf::Vector2f size = window.getView().getSize();
    return {static_cast<unsigned>(size.x + 0.5f), static_cast<unsigned>(size.y + 0.5f)};
}

sf::Vector2i pointer(const sf::RenderWindow& window) {
    return logicalPixel(sf::Mouse::getPosition(window), window.getViewport(window.getView()), logicalSize(window));
}

bool pictureDisturbed() {
    // Asking clears the flag, so one disturbance is answered once.
    const bool answer = disturbed;
    disturbed = false;
    return answer;
}

}  // namespace gameScreen
