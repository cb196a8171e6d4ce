#include "levelScene.h"

#include "palette.h"
#include "play/niveau.h"
#include "xml/xml.h"

#include <SFML/System/Err.hpp>

#include <map>

namespace {

// The loader also reads the pictures this tool is about to redraw: a stale or broken one is no
// news, so the picture library's complaints about it are kept quiet while it loads.
class quietPictureLibrary {
public:
    quietPictureLibrary() : complaints(sf::err().rdbuf(nullptr)) {}
    ~quietPictureLibrary() {
        sf::err().rdbuf(complaints);
        sf::err().clear();
    }
    quietPictureLibrary(const quietPictureLibrary&) = delete;
    quietPictureLibrary& operator=(const quietPictureLibrary&) = delete;

private:
    std::streambuf* complaints;
};

// The loader keeps the pictures but not their names; the last "src" of each element wins, as it
// does when the game loads the level.
void readPictureNames(const std::string& levelDir, levelScene& scene) {
    xml::item document;
    document.load(levelDir + "/level.xml");
    for (const xml::item& element : document.subItems) {
        if (element.name != "background" && element.name != "foreground") continue;
        for (const xml::property& p : element.properties) {
            if (p.getName() != "src") continue;
            (element.name == "background" ? scene.backgroundName : scene.foregroundName) = p.getString();
        }
    }
}

// Blocks with equal non-zero solidity pass through each other; only a solidity shared by two
// blocks or more, one of them movable, makes a group worth showing.
void findGroups(const niveau& level, levelScene& scene) {
    std::map<int, int> members, movers;
    for (const block& b : level.blocks) {
        if (b.solidity == 0) continue;
        ++members[b.solidity];
        if (b.movable) ++movers[b.solidity];
    }
    std::map<int, int> index;
    std::size_t i = 0;
    for (const block& b : level.blocks) {
        if (b.solidity != 0 && members[b.solidity] > 1 && movers[b.solidity] > 0) {
            // Groups are numbered in the order they first appear.
            const int next = static_cast<int>(index.size());
            scene.pieces[i].group = index.emplace(b.solidity, next).first->second;
        }
        ++i;
    }
}

}  // namespace

levelScene loadScene(const std::string& levelDir) {
    niveau level;
    {
        const quietPictureLibrary quiet;
        level.load(levelDir);
    }
    levelScene scene;
    readPictureNames(levelDir, scene);
    scene.cellWidth = level.sizex;
    scene.cellHeight = level.sizey;
    scene.columns = level.casex;
    scene.rows = level.casey;
    for (const block& b : level.blocks) {
        pieceInfo piece;
        piece.movable = b.movable;
        piece.direction = b.direction;
        if (!b.carres.empty()) {
            piece.width = b.carres.front().sizex;
            piece.height = b.carres.front().sizey;
        }
        for (const carre& c : b.carres) {
            piece.cells.push_back({c.x, c.y});
            // A square is on target when it stands at the cell times its own size. A target off
            // the board can never be shown, and its pixel place may not even fit an int.
            for (const position& p : c.possibleEndPositions) {
                const long long x = static_cast<long long>(p.x) * c.sizex, y = static_cast<long long>(p.y) * c.sizey;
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
