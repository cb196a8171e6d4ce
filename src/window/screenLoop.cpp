#include "window/screenLoop.h"

#include "window/frameClock.h"
#include "window/framePacer.h"
#include "window/gameScreen.h"
#include "window/windowExposure.h"

#include <vector>

void runScreens(sf::RenderWindow& window, std::unique_ptr<screen> first) {
    std::vector<std::unique_ptr<screen>> stack;
    windowExposure exposure;
    sf::WindowHandle watched = 0;
    auto enter = [&](std::unique_ptr<screen> next) {
        stack.push_back(std::move(next));
        stack.back()->enter(window);
    };
    enter(std::move(first));
    framePacer pacer;
    while (!stack.empty()) {
        // Zoom and fullscreen make the window anew, under any screen.
        if (window.isOpen() && window.getSystemHandle() != watched) {
            watched = window.getSystemHandle();
            exposure.watch(window);
        }
        screen& top = *stack.back();
        const frameInput input = readFrameInput(window);
        screenNext next = top.frame(window, input);
        const bool staying = next.what == screenNext::kind::stay;
        if (staying) {
            const bool disturbed = gameScreen::pictureDisturbed() | exposure.exposed();
            if (top.changed() || disturbed) {
                top.draw(window);
                displayFrame(window);
            } else {
                keepFrame();
            }
        }
        // A frame with nothing new draws nothing, but the loop still looks at the window every
        // frame: waiting for the window's next event instead lost a first input under load, for a
        // cause not yet found.
        pacer.pace();
        if (staying) continue;
        std::unique_ptr<screen> opened = std::move(next.next);
        if (next.what != screenNext::kind::open) stack.pop_back();
        if (opened) enter(std::move(opened));
        else if (!stack.empty()) stack.back()->enter(window);
    }
}
