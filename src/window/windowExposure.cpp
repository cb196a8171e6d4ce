#include "window/windowExposure.h"

#include <X11/Xlib.h>

struct windowExposure::connection {
    Display* display = nullptr;
    bool exposed = false;

    // Takes every event the connection has queued or can read now.
    void drain() {
        if (!display) return;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose) exposed = true;
        }
    }
};

windowExposure::windowExposure() : x(new connection) { x->display = XOpenDisplay(nullptr); }

windowExposure::~windowExposure() {
    if (x->display) XCloseDisplay(x->display);
    delete x;
}

void windowExposure::watch(const sf::RenderWindow& window) {
    x->exposed = true;  // a new window shows nothing of the screen yet
    if (!x->display) return;
    XSelectInput(x->display, static_cast<::Window>(window.getSystemHandle()), ExposureMask);
    XFlush(x->display);
}

bool windowExposure::exposed() {
    x->drain();
    const bool answer = x->exposed;
    x->exposed = false;
    return answer;
}
