// The browser's click: heard when a frame chooses a level or turns the row to another pack.
#include <gtest/gtest.h>

#include "browser/browserSounds.h"
#include "browserTestSupport.h"

// Each case gets a fresh visit and runs a single frame of it, so no held button or changed pack
// carries over from the case before.
TEST(browserSounds, aClickIsHeardWhenALevelIsChosenOrThePackChanges) {
    browserInput rightKey = restingPointer();
    rightKey.rightKey = true;
    browserInput leftKey = restingPointer();
    leftKey.leftKey = true;
    browserInput escape = restingPointer();
    escape.escape = true;
    const struct {
        const char* what;
        // The pack the row rests on before the frame. There are three packs, so 0 is the first and
        // 2 the last, where a turn outward has nowhere to go.
        int pack;
        browserInput input;
        bool heard;
    } cases[] = {
        {"a click on a level name", 1, pointerAt(100, lineY(0) + 10, true), true},
        {"a click on the right arrow", 0, pointerAt(600, 100, true), true},
        {"the right key", 0, rightKey, true},
        {"the left key on the first pack, which bounces", 0, leftKey, false},
        {"a click on the right arrow on the last pack", 2, pointerAt(600, 100, true), false},
        {"the pointer over a level name", 1, pointerAt(100, lineY(0) + 10), false},
        {"a click below the levels", 1, pointerAt(100, lineY(5) + 10, true), false},
        {"escape", 1, escape, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two levels per pack put the lines at y = 250 and 280, so the click at lineY(5) + 10 =
        // 410 lands below both.
        browserRun run(makeColumns({2, 2, 2}), c.pack);
        restOn(run, c.pack);
        // Read before the frame runs, since the frame may change currentPack and the cue depends
        // on the pack before it.
        const int before = run.state.currentPack;
        const browserFrame frame = run.frame(c.input);
        EXPECT_EQ(browserCues(before, frame),
                  c.heard ? std::vector<soundCue>{soundCue::click} : std::vector<soundCue>{});
    }
}
