#include "window/screenLoop.h"

#include "window/frameClock.h"
#include "window/framePacer.h"
#include "window/gameScreen.h"
#include "window/windowWait.h"

#include <vector>

namespace {

// How often a screen whose thread works is looked at while nothing else happens.
constexpr float workingLook = 0.1f;
// The longest sleep otherwise: should a wake-up ever be missed (a window system that queues an
// event where the wait does not see it), the game answers within half a second all the same.
// Looking costs a few microseconds and draws nothing.
constexpr float idleLook = 0.5f;

}  // namespace

void runScreens(sf::RenderWindow& window, screenServices& services, std::unique_ptr<screen> first) {
    std::vector<std::unique_ptr<screen>> stack;
    std::vector<sf::Event> waiting;
    windowWait wait;
    sf::WindowHandle watched = 0;
    // A screen that comes on top, new or back, is drawn at its first frame that stays: the window
    // shows what was under it, or nothing.
    bool entered = true;
    auto enter = [&](std::unique_ptr<screen> next) {
        stack.push_back(std::move(next));
        stack.back()->enter(window);
        waiting.clear();
        entered = true;
    };
    enter(std::move(first));
    framePacer pacer;
    while (!stack.empty()) {
        // Zoom and fullscreen make the window anew, under any screen.
        if (window.isOpen() && window.getSystemHandle() != watched) {
            watched = window.getSystemHandle();
            wait.watch(window);
        }
        screen& top = *stack.back();
        const frameInput input = readFrameInput(window, waiting);
        screenNext next = top.frame(window, input, services);
        services.settle();
        const bool staying = next.what == screenNext::kind::stay;
        if (staying) {
            const bool disturbed = gameScreen::pictureDisturbed() | wait.exposed();
            if (top.changed() || disturbed || entered) {
                entered = false;
                top.draw(window);
                displayFrame(window);
            } else {
                keepFrame();
            }
        }
        if (top.shows()) pacer.pace();
        if (staying) {
            if (!input.events.empty() || top.animating()) continue;
            // Nothing moves. Drawing may have let the window queue events: those are the next
            // frame's; without any, sleep until the window has news.
            if (collectEvents(window, waiting)) continue;
            wait.sleep(top.working() ? workingLook : idleLook);
            restFrames();
            continue;
        }
        std::unique_ptr<screen> opened = std::move(next.next);
        if (next.what != screenNext::kind::open) stack.pop_back();
        if (opened) {
            enter(std::move(opened));
        } else if (!stack.empty()) {
            stack.back()->enter(window);
            entered = true;
        }
    }
}
