/*
 * Builds a pack's cover picture and saves it in the pack's folder. The folder's level directories
 * are sorted by name and drawn until four have succeeded, and those boards are laid on a card as
 * one large picture or four tiles. A hash of the title picks the accent colour and the made-up
 * boards that fill empty tiles, so the same title and levels give the same cover.
 */
#include "levelart/coverArt.h"

#include "levelart/framedPicture.h"
#include "levelart/levelArt.h"
#include "levelart/palette.h"
#include "artkit/ramps.h"
#include "levelart/texture.h"

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <sys/stat.h>

namespace {

// The lookups below take their index modulo 7, the length of this list; change both together.
const unsigned accents[] = {0x3fa9ff, 0xff5d5d, 0x4cd964, 0xffb43a, 0xa070ff, 0x22cdbf, 0xff77b4};

// 32-bit FNV-1a, relying on unsigned wraparound. Reading the bytes as unsigned char keeps those
// above 127 from being sign-extended, so the result does not depend on the platform's char.
std::uint32_t hashText(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Little boards for tiles that have no level: a few blocks, a wall and a target, as in play.
const char* const motifs[][4] = {
    {"aa.b", "a..b", "#cc.", "#..C"},
    {"..aa", "b.a.", "bcc#", "...#"},
    {"a.bb", "a..b", "..cc", "##.."},
    {"#..a", "bb.a", "b.cc", "..CC"},
};

// Turns one motif into a scene: '#' is wall, a small letter a square of a block, and the capital
// of that letter a target of the same block. Adding the tile number to the seed gives neighbouring
// tiles different motifs.
levelScene motifScene(std::uint32_t seed, int tile, int cell) {
    levelScene scene;
    scene.cellWidth = scene.cellHeight = cell;
    scene.columns = scene.rows = 4;
    const auto& rows = motifs[(seed + static_cast<unsigned>(tile)) % 4];
    pieceInfo wall;
    wall.movable = false;
    wall.colour = stoneColour();
    pieceInfo pieces[3];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const char k = rows[r][c];
            const std::pair<int, int> at{c * cell, r * cell};
            if (k == '#') wall.cells.push_back(at);
            else if (k >= 'a' && k <= 'c') pieces[k - 'a'].cells.push_back(at);
            else if (k >= 'A' && k <= 'C') pieces[k - 'A'].targets.push_back(at);
        }
    }
    scene.pieces.push_back(wall);
    for (int i = 0; i < 3; ++i) {
        // The steps of 0, 2 and 4 stay distinct modulo 7, so the three blocks of a board never
        // share a colour. Dividing the seed by 7 uses the part of it that the accent's remainder
        // leaves out.
        pieces[i].colour = hexColour(accents[(seed / 7 + static_cast<unsigned>(i * 2 + tile)) % 7]);
        scene.pieces.push_back(pieces[i]);
    }
    return scene;
}

// Signed distance to the card's edge, negative inside. The card stops 7 pixels short of the
// picture's sides, which leaves room for the glow.
float cardDistance(float x, float y) {
    return roundedRectDistance(x, y, coverSize * 0.5f, coverSize * 0.5f, coverSize * 0.5f - 7.f, coverSize * 0.5f - 7.f,
                               20.f);
}

// stat follows symbolic links, so a link to a directory counts; a path that cannot be examined
// does not.
bool isDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

canvas drawCover(const std::vector<canvas>& levelBoards, const std::string& title) {
    const std::uint32_t seed = hashText(title);
    const rgba accent = hexColour(accents[seed % 7]);
    canvas picture(coverSize, coverSize);

    // The card: a glow of the accent around it, a deep gradient inside.
    const rgba deep = mix(hexColour(0x0b0e29), accent, 0.10f), lit = mix(hexColour(0x262d72), accent, 0.25f);
    for (int y = 0; y < coverSize; ++y) {
        for (int x = 0; x < coverSize; ++x) {
            const float d = cardDistance(x + 0.5f, y + 0.5f);
            if (d > 0.f) picture.blend(x, y, accent, 0.40f * std::exp(-d / 3.f));
            picture.blend(x, y, mix(lit, deep, clamp01((x * 0.3f + y) / (coverSize * 1.3f))), coverage(d));
        }
    }

    // The mosaic: one board alone fills the card, more share it as four tiles.
    const float inner = 17.f, span = coverSize - 2.f * inner;
    std::vector<canvas> tiles;
    // Two or three boards still make four tiles, the rest being made up; boards past the fourth
    // are ignored.
    const std::size_t tileCount = levelBoards.size() <= 1 ? 1 : 4;
    const float gap = 6.f, side = tileCount == 1 ? span : (span - gap) * 0.5f;
    for (std::size_t i = 0; i < tileCount; ++i) {
        if (i < levelBoards.size()) tiles.push_back(levelBoards[i]);
        else {
            // Drawn at the tile's own size, so it stays crisp.
            const int cell = static_cast<int>(std::ceil(side / 4.f));
            // For four tiles, side is (166 - 6) / 2 = 80, so a cell is 20 pixels and the motif 80
            // wide. A lone tile of 166 rounds its cell up to 42, and the 168-pixel motif is fitted
            // to the card.
            levelPictures motif = drawLevel(motifScene(seed, static_cast<int>(i), cell));
            motif.background.layer(motif.foreground);
            tiles.push_back(motif.background);
        }
    }
    if (tileCount == 1) {
        drawRoundedPicture(picture, tiles[0], inner, inner, span, span, 12.f);
    } else {
        for (std::size_t i = 0; i < 4; ++i) {
            const float left = inner + (i % 2) * (side + gap), top = inner + (i / 2) * (side + gap);
            // Made-up boards only fill the pack out, so they sit a little dimmer than real levels.
            drawRoundedPicture(picture, tiles[i], left, top, side, side, 9.f, i < levelBoards.size() ? 1.f : 0.7f);
        }
    }

    // Glass: a sheen across the upper left and a rim that catches the light at the top.
    for (int y = 0; y < coverSize; ++y) {
        for (int x = 0; x < coverSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = cardDistance(px, py);
            const float inside = coverage(d);
            if (inside <= 0.f) continue;
            // The edges are given in falling order, so the sheen is full above the slanted line px
            // + 1.6 py = 190 and gone below it, with a soft step between.
            const float sheen = smoothStep(4.f, -4.f, px + py * 1.6f - 190.f);
            picture.blend(x, y, hexColour(0xffffff), 0.07f * sheen * inside);
            // A band two pixels wide just inside the edge, from d = -2 to d = 0; its strength
            // falls from 0.95 at the top to about 0.4 at the bottom.
            const float ring = coverage(std::fabs(d + 1.f) - 1.f);
            picture.blend(x, y, lighter(accent, 0.45f), ring * (0.95f - 0.55f * py / coverSize));
        }
    }
    return picture;
}

void writeCover(const std::string& packDir, const std::string& title, std::ostream& notes) {
    std::vector<std::string> names;
    if (DIR* listing = opendir(packDir.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            // Copied at once, since the next readdir may overwrite the entry.
            const std::string name = entry->d_name;
            // The game takes every entry without a dot as a level.
            if (name.find('.') == std::string::npos && isDirectory(packDir + "/" + name)) names.push_back(name);
        }
        closedir(listing);
    } else {
        throw std::string("cannot open the pack folder \"" + packDir + "\"");
    }
    // readdir gives no fixed order. The sort compares characters, so "10" comes before "2".
    std::sort(names.begin(), names.end());

    std::vector<canvas> boards;
    for (const std::string& name : names) {
        // Counts boards drawn, not names tried, so a level that fails gives its place to the next
        // one.
        if (boards.size() == 4) break;
        try {
            boards.push_back(drawLevel(loadScene(packDir + "/" + name)).shown);
        } catch (const std::string& message) {
            notes << "levelart: " << packDir << "/" << name << " left off the cover: " << message << '\n';
        }
    }
    // With no board at all, drawCover still fills the card with a motif. The dot in the file's
    // name keeps a later run from listing it as a level.
    savePicture(drawCover(boards, title), packDir + "/cover.png");
}
