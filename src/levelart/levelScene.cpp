#include "levelart/levelScene.h"

#include "levelart/palette.h"
#include "level/levelDescription.h"
#include "level/shownGroups.h"

#include <map>
#include <string>

namespace {

void findGroups(const levelDescription& level, levelScene& scene) {
    const shownGroups groups(level.blocks);
    std::map<int, int> index;
    std::size_t i = 0;
    for (const blockDescription& b : level.blocks) {
        if (groups.shown(b.solidity)) {
            // Groups are numbered in the order they first appear.
            const int next = static_cast<int>(index.size());
            scene.pieces[i].group = index.emplace(b.solidity, next).first->second;
        }
        ++i;
    }
}

}  // namespace

void checkDrawable(const levelScene& scene) {
    const long long pixels = static_cast<long long>(scene.boardWidth()) * scene.boardHeight();
    if (pixels > maxDrawnBoardPixels)
        throw "error: the board is too large to draw (" + std::to_string(scene.boardWidth()) + " by " +
            std::to_string(scene.boardHeight()) +
            " pixels; levelart draws boards of at most 1920 by 1080 pixels in area)";
}

levelScene loadScene(const std::string& levelDir) {
    const levelDescription level = readLevelDescription(levelDir);
    levelScene scene;
    scene.backgroundName = level.background;
    scene.foregroundName = level.foreground;
    scene.cellWidth = level.sizex;
    scene.cellHeight = level.sizey;
    scene.columns = level.casex;
    scene.rows = level.casey;
    // Before the blocks: a board too large to draw is refused however many they are.
    checkDrawable(scene);
    for (const blockDescription& b : level.blocks) {
        pieceInfo piece;
        piece.movable = b.movable;
        piece.direction = b.direction;
        if (!b.squares.empty()) {
            piece.width = b.squares.front().width;
            piece.height = b.squares.front().height;
        }
        for (const squareDescription& s : b.squares) {
            piece.cells.push_back({s.x, s.y});
            // A square is on target when it stands at the cell times its own size. A target off
            // the board can never be shown, and its pixel place may not even fit an int.
            for (const cell& p : s.targets) {
                const long long x = static_cast<long long>(p.x) * s.width, y = static_cast<long long>(p.y) * s.height;
                if (x >= 0 && y >= 0 && x < scene.boardWidth() && y < scene.boardHeight())
                    piece.targets.push_back({static_cast<int>(x), static_cast<int>(y)});
            }
        }
        scene.pieces.push_back(piece);
    }
    findGroups(level, scene);
    assignColours(scene);
    return scene;
}
