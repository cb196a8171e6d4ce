#include "browser/browserFrame.h"

#include <climits>
#include <cmath>

#include "browser/browserProgress.h"
#include "browser/explorer.h"
#include "browser/lineHighlight.h"

namespace {

// Channel values are truncated, then kept in 8 bits; the clamp only matters for a fade level a
// rounding step below 0.
std::uint8_t channel(float value) {
    if (!(value > 0.f)) return 0;
    if (value >= 255.f) return 255;
    return static_cast<std::uint8_t>(static_cast<int>(value));
}

bool inLeftArrow(int px) { return 0 <= px && px <= 200; }
bool inRightArrow(int px) { return 440 <= px && px <= 640; }

// A request past either end of the row bounces: the velocity is replaced, never added to.
bool stepLeft(browserState& state) {
    if (state.currentPack > 0) {
        --state.currentPack;
        return true;
    }
    state.velocity = -0.2f;
    return false;
}

bool stepRight(browserState& state) {
    if (state.currentPack < state.packCount - 1) {
        ++state.currentPack;
        return true;
    }
    state.velocity = 0.2f;
    return false;
}

void springStep(browserState& state) {
    state.velocity = static_cast<float>((state.velocity + (state.currentPack - state.scroll) / 10) * 0.8);
    state.scroll = static_cast<float>(state.scroll + 0.3 * state.velocity);
}

// Hovering a level whose snapshot is not the current one fades the old one out; once it is
// nearly gone the new one is loaded at the top of its slide and fades in.
void hoverSnapshot(browserState& state, const levelEntry& entry, browserFrame& frame) {
    const std::string target = entry.path + "/snapshot.png";
    if (target == state.currentSnapshot) return;
    if (state.fade < 0.1) {
        state.currentSnapshot = target;
        state.snapshotX = 320.f;
        state.snapshotY = 240.f;
        state.fadingIn = true;
        frame.loadSnapshot = true;
        frame.snapshotPath = target;
    } else {
        state.fadingIn = false;
    }
}

void keyStep(browserState& state, const browserInput& input, int& timer) {
    if (input.leftKey) {
        if (timer == 0) timer = stepLeft(state) ? 7 : 15;
    } else if (input.rightKey && timer == 0) {
        timer = stepRight(state) ? 7 : 15;
    }
    if (timer > 0) --timer;
}

void fadeStep(browserState& state) {
    if (state.fadingIn && state.fade < 1) {
        state.fade = static_cast<float>(state.fade + 0.1);
        state.snapshotY += 1.f;
    } else if (!state.fadingIn && state.fade > 0) {
        state.fade = static_cast<float>(state.fade - 0.1);
    }
}

}  // namespace

browserState startVisit(int packIndex, int packCount) {
    browserState state;
    state.currentPack = packIndex;
    state.packCount = packCount;
    // Every visit starts resting on the last pack and slides to the selected one.
    state.scroll = static_cast<float>(packCount - 1);
    return state;
}

void pointerInDrawingSpace(const browserInput& input, int& px, int& py) {
    // A window reported with no area (minimised on some systems) is taken at its drawing size.
    const int width = input.windowWidth > 0 ? input.windowWidth : 640;
    const int height = input.windowHeight > 0 ? input.windowHeight : 480;
    px = input.mouseX * 640 / width;
    py = input.mouseY * 480 / height;
}

int rowOrigin(float s0) { return static_cast<int>(200.f - 200.f * s0); }

// The smallest k >= 0 with k >= s1 - 0.5: halfway values go to the lower pack.
int shownPackAt(float s1) {
    const double lowest = static_cast<double>(s1) - 0.5;
    if (!(lowest > 0)) return 0;
    if (lowest >= INT_MAX) return INT_MAX;
    return static_cast<int>(std::ceil(lowest));
}

float listAlphaAt(float s1) { return 2 * 255 * Fabs(static_cast<float>((s1 - lowerInt(s1)) - 0.5)); }

void markPosition(float alpha, int y, float& x, float& markY) {
    x = (alpha - 255) * (y - 240) / 255;
    markY = y + (255 - alpha) / 5;
}

browserFrame runBrowserFrame(browserState& state, const levelColumns& columns, const browserInput& input,
                             int& timeCountBeforeKeyboardAction) {
    browserFrame frame;
    frame.packIndex = state.currentPack;
    // Before the exits: a Tab pressed just before Escape or a click is still kept.
    if (input.progressKeyPresses % 2 == 1) {
        state.progressShown = !state.progressShown;
        frame.progressToggled = true;
    }
    frame.progressShown = state.progressShown;
    if (input.escape) {
        frame.outcome = browserOutcome::left;
        return frame;
    }

    const bool click = input.buttonDown && !state.previouslyHeld;
    state.previouslyHeld = input.buttonDown;
    int px = 0, py = 0;
    pointerInDrawingSpace(input, px, py);

    const float s0 = state.scroll;
    springStep(state);
    const float s1 = state.scroll;

    frame.rowOrigin = rowOrigin(s0);
    for (int i = 0; i < state.packCount; ++i) {
        const int left = frame.rowOrigin + 199 * i;
        frame.packs.push_back({left, left + 100});
    }

    frame.shownPack = shownPackAt(s1);
    frame.listAlpha = listAlphaAt(s1);
    const float a = frame.listAlpha;
    // A scroll past the last pack (no packs, a remembered index beyond the last one, or a bounce
    // overshooting by more than half a pack) shows an empty column: there is no pack there.
    frame.columnShown = frame.shownPack >= 0 && static_cast<std::size_t>(frame.shownPack) < columns.size();
    if (frame.columnShown) {
        const std::vector<levelEntry>& column = columns[static_cast<std::size_t>(frame.shownPack)];
        if (state.progressShown) {
            frame.packProgress = packProgressLine(column);
            frame.progressAlpha = channel(a);
        }
        const int hovered = lineUnderPointer(px, py, column.size());
        const int highlighted = stepKeyHighlight(state.keys, input.lineSteps, click, px, py, hovered, column.size());
        int y = 250;
        for (std::size_t j = 0; j < column.size(); ++j) {
            const levelEntry& entry = column[j];
            levelLineLook line;
            line.y = y;
            line.dimGrey = channel(a / 2);
            line.grey = line.dimGrey;
            line.marked = entry.solved;
            if (entry.solved) {
                markPosition(a, y, line.markX, line.markY);
                line.markGrey = channel(a);
            }
            if (state.progressShown) line.progress = entryMedal(entry);
            if (static_cast<int>(j) == highlighted) {
                hoverSnapshot(state, entry, frame);
                frame.highlightedPath = entry.path;
                if (click || input.enter) {
                    frame.outcome = browserOutcome::chosen;
                    frame.chosenPath = entry.path;
                    frame.packIndex = state.currentPack;
                    return frame;
                }
                line.grey = channel(a);
                if (state.progressShown) frame.hoveredProgress = levelProgressLine(entry);
            }
            frame.lines.push_back(line);
            y += 30;
        }
    }

    if (0 <= py && py < 200) {
        state.leftArrowGrey = 200;
        state.rightArrowGrey = 200;
        if (inLeftArrow(px)) {
            state.leftArrowGrey = 255;
        } else if (inRightArrow(px)) {
            state.rightArrowGrey = 255;
        }
        if (inLeftArrow(px) && click) {
            stepLeft(state);
        } else if (inRightArrow(px) && click) {
            stepRight(state);
        }
    }
    keyStep(state, input, timeCountBeforeKeyboardAction);
    // The wheel turns the row as the arrow keys do, a pack a notch.
    for (int notch = 0; notch < input.wheelPacks; ++notch) stepRight(state);
    for (int notch = 0; notch > input.wheelPacks; --notch) stepLeft(state);
    frame.leftArrowGrey = state.leftArrowGrey;
    frame.rightArrowGrey = state.rightArrowGrey;

    frame.snapshotX = state.snapshotX;
    frame.snapshotY = state.snapshotY;
    frame.snapshotAlpha = channel(state.fade * 255);
    frame.snapshotShown = state.fade >= 0.1;
    fadeStep(state);

    frame.packIndex = state.currentPack;
    return frame;
}

namespace {

bool samePlaces(const std::vector<packPlace>& a, const std::vector<packPlace>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].coverX != b[i].coverX || a[i].labelX != b[i].labelX) return false;
    return true;
}

bool sameLines(const std::vector<levelLineLook>& a, const std::vector<levelLineLook>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const levelLineLook &x = a[i], &y = b[i];
        if (x.y != y.y || x.dimGrey != y.dimGrey || x.marked != y.marked || x.markX != y.markX || x.markY != y.markY ||
            x.markGrey != y.markGrey || x.grey != y.grey || x.progress != y.progress)
            return false;
    }
    return true;
}

}  // namespace

bool samePicture(const browserFrame& a, const browserFrame& b) {
    return a.rowOrigin == b.rowOrigin && samePlaces(a.packs, b.packs) && a.shownPack == b.shownPack &&
           a.columnShown == b.columnShown && a.listAlpha == b.listAlpha && sameLines(a.lines, b.lines) &&
           a.leftArrowGrey == b.leftArrowGrey && a.rightArrowGrey == b.rightArrowGrey &&
           a.snapshotPath == b.snapshotPath && a.snapshotX == b.snapshotX && a.snapshotY == b.snapshotY &&
           a.snapshotAlpha == b.snapshotAlpha && a.snapshotShown == b.snapshotShown &&
           a.progressShown == b.progressShown && a.packProgress == b.packProgress &&
           a.hoveredProgress == b.hoveredProgress && a.progressAlpha == b.progressAlpha && !a.loadSnapshot &&
           !b.loadSnapshot;
}
