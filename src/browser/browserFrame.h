#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "browser/browserInput.h"
#include "browser/lineHighlight.h"
#include "session/score.h"

// The rules of one browser frame: spring, pack row, level column, arrows, keys and the snapshot
// fade. Pure functions of a state and an input record; the screen only draws what they return.

// One level as the column needs it.
struct levelEntry {
    std::string path;  // "level/<pack>/<level>"
    bool solved = false;
    std::optional<int> best;  // from the player's files, for the progress marks
    std::optional<int> par;
    std::optional<medal> bestWin;  // a line of the Endless pack: the best win of a level made from it
};
using levelColumns = std::vector<std::vector<levelEntry>>;  // one column per pack, catalogue order

// Navigation state of one visit.
struct browserState {
    int currentPack = 0;
    int packCount = 0;
    float scroll = 0.f;  // in packs
    float velocity = 0.f;
    bool previouslyHeld = false;
    std::string currentSnapshot;  // file of the last swap; empty until the first one
    float fade = 1.f;             // snapshot opacity, 0 to 1
    bool fadingIn = true;
    float snapshotX = 320.f, snapshotY = 240.f;
    std::uint8_t leftArrowGrey = 255, rightArrowGrey = 255;  // arrow tints last only while set
    bool progressShown = false;  // the player's info strip preference, shared with the levels
    keyHighlight keys;           // the level line Up and Down moved to, while they have the highlight
};

browserState startVisit(int packIndex, int packCount);

enum class browserOutcome { running, chosen, left };

struct packPlace {
    int coverX;  // cover's left edge, at y = 0
    int labelX;  // middle of the label's top edge, at y = 200
};

// One level line of the shown pack: drawn dim, then its mark, then drawn again with `grey`.
struct levelLineLook {
    int y = 0;
    std::uint8_t dimGrey = 0;
    bool marked = false;
    float markX = 0.f, markY = 0.f;
    std::uint8_t markGrey = 0;
    std::uint8_t grey = 0;         // dimGrey, or the full grey when highlighted
    medal progress = medal::none;  // drawn beside the name; none while progress is hidden
};

// Everything the screen needs to show one frame, in drawing order.
struct browserFrame {
    browserOutcome outcome = browserOutcome::running;
    std::string chosenPath;       // set when chosen
    std::string highlightedPath;  // the level line highlighted this frame, if any (E edits it)
    int packIndex = 0;            // written back to the caller at either exit

    int rowOrigin = 0;
    std::vector<packPlace> packs;

    int shownPack = 0;
    bool columnShown = false;  // false when the shown pack is not in the catalogue
    float listAlpha = 0.f;
    std::vector<levelLineLook> lines;  // lines[j] is level j of the shown pack

    std::uint8_t leftArrowGrey = 255, rightArrowGrey = 255;

    bool loadSnapshot = false;  // a swap happened: load snapshotPath before drawing
    std::string snapshotPath;
    float snapshotX = 320.f, snapshotY = 240.f;
    std::uint8_t snapshotAlpha = 255;
    bool snapshotShown = false;

    // Progress, drawn only while shown; it fades with the column.
    bool progressToggled = false;  // Tab changed the preference this frame: write it
    bool progressShown = false;
    std::string packProgress;     // under the shown pack's name
    std::string hoveredProgress;  // best and par of the highlighted level, near its preview
    std::uint8_t progressAlpha = 0;
};

// Whether two frames show the same picture: the screen draws a frame only when it differs from
// the last one drawn.
bool samePicture(const browserFrame& a, const browserFrame& b);

// Runs one frame. `timeCountBeforeKeyboardAction` is the key timer that outlives the visit.
browserFrame runBrowserFrame(browserState& state, const levelColumns& columns, const browserInput& input,
                             int& timeCountBeforeKeyboardAction);

// The pieces of a frame, open to tests.
void pointerInDrawingSpace(const browserInput& input, int& px, int& py);
int rowOrigin(float s0);
int shownPackAt(float s1);
float listAlphaAt(float s1);
void markPosition(float alpha, int y, float& x, float& markY);
