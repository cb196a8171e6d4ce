#include "levelart/levelArt.h"

#include <gtest/gtest.h>

namespace {

struct boardCase {
    int cellWidth, cellHeight, columns, rows;
    bool drawn;
};

// Boards are drawn up to the area of a full-HD screen, whatever their shape.
TEST(drawLimit, boardsAreDrawnUpToTheAreaOfAFullHdScreen) {
    const boardCase cases[] = {
        {32, 30, 60, 36, true},     // 1920 by 1080
        {1, 1, 1080, 1920, true},   // the same area standing
        {8, 2, 512, 253, true},     // 4096 by 506, a little less
        {1, 1, 1921, 1080, false},  // a column of pixels more
        {16, 16, 128, 128, false},  // 2048 by 2048
        {1, 1, 8192, 8192, false},  // the largest board the game takes
    };
    for (const boardCase& c : cases) {
        levelScene scene;
        scene.cellWidth = c.cellWidth;
        scene.cellHeight = c.cellHeight;
        scene.columns = c.columns;
        scene.rows = c.rows;
        const std::string board = std::to_string(scene.boardWidth()) + " by " + std::to_string(scene.boardHeight());
        if (c.drawn) {
            EXPECT_NO_THROW(checkDrawable(scene)) << board;
        } else {
            try {
                checkDrawable(scene);
                ADD_FAILURE() << board << " was not refused";
            } catch (const std::string& message) {
                EXPECT_NE(message.find("too large to draw (" + board + " pixels"), std::string::npos) << message;
            }
        }
    }
}

}  // namespace
