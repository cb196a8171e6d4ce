// The shapes that stand beside the block colours: each a shape of its own, and every colour of a
// level told apart by a player with any common colour blindness, by the colour or by the shape.
#include "levelart/boardArt.h"
#include "levelart/levelScene.h"
#include "levelart/palette.h"
#include "levelart/symbols.h"

#include "artkit/ramps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

constexpr int box = 40;  // the pixels a symbol is drawn on, across and down

// How much of each pixel of the box the symbol covers, drawn `size` pixels across in the middle.
std::vector<float> mask(int symbol, float size) {
    std::vector<float> covered;
    for (int y = 0; y < box; ++y)
        for (int x = 0; x < box; ++x)
            covered.push_back(coverage(symbolDistance(symbol, x + 0.5f, y + 0.5f, box / 2.f, box / 2.f, size)));
    return covered;
}

float share(const std::vector<float>& covered) {
    float sum = 0;
    for (float c : covered) sum += c;
    return sum / static_cast<float>(covered.size());
}

// Colour as a player with a colour vision deficiency sees it: the simulation of Machado, Oliveira
// and Fernandes (2009) at full severity, on linear RGB.
struct simulation {
    const char* name;
    float m[3][3];
};
const simulation deficiencies[] = {
    {"protanopia",
     {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}},
    {"deuteranopia",
     {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}},
    {"tritanopia",
     {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}},
};

float toLinear(float channel) {
    const float c = channel / 255.f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float toScreen(float linear) {
    const float c = std::clamp(linear, 0.f, 1.f);
    return 255.f * (c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f);
}

std::array<float, 3> seenWith(const simulation& s, const rgba& colour) {
    const float in[3] = {toLinear(colour.r * 255.f), toLinear(colour.g * 255.f), toLinear(colour.b * 255.f)};
    std::array<float, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = toScreen(s.m[i][0] * in[0] + s.m[i][1] * in[1] + s.m[i][2] * in[2]);
    return out;
}

// The distance on screen, 0 to 255 a channel, below which two colours are taken as one.
constexpr float apart = 40.f;

}  // namespace

TEST(symbols, eachFitsItsBoxCoversAFairShareAndDiffersFromEveryOther) {
    std::vector<std::vector<float>> masks;
    for (int symbol = 0; symbol < symbolCount; ++symbol) {
        SCOPED_TRACE(symbolName(symbol));
        masks.push_back(mask(symbol, box * 0.8f));
        const float covered = share(masks.back());
        EXPECT_GT(covered, 0.12f) << "too thin to see";
        EXPECT_LT(covered, 0.6f) << "fills its box";
        // Nothing on the box's rim: a symbol stays inside the square it is drawn on.
        for (int i = 0; i < box; ++i)
            for (int j : {0, box - 1}) {
                EXPECT_EQ(masks.back()[static_cast<std::size_t>(j * box + i)], 0.f) << i << ", " << j;
                EXPECT_EQ(masks.back()[static_cast<std::size_t>(i * box + j)], 0.f) << j << ", " << i;
            }
    }
    for (int a = 0; a < symbolCount; ++a)
        for (int b = a + 1; b < symbolCount; ++b) {
            float differ = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) differ += std::fabs(masks[a][i] - masks[b][i]);
            EXPECT_GT(differ / static_cast<float>(masks[a].size()), 0.05f) << symbolName(a) << " and " << symbolName(b);
        }
    EXPECT_EQ(share(mask(symbolCount, box * 0.8f)), 0.f) << "a symbol out of range draws nothing";
}

// Every level shipped: blocks of one colour have one shape, and two colours a colour-blind player
// cannot tell apart always have two shapes.
TEST(symbols, everyTwoColoursOfAShippedLevelAreApartForEveryColourBlindnessOrHaveTwoShapes) {
    int levels = 0, toldByShape = 0;
    for (const auto& pack : std::filesystem::directory_iterator(std::string(DATA_DIR) + "/level")) {
        if (!pack.is_directory()) continue;
        for (const auto& level : std::filesystem::directory_iterator(pack.path())) {
            if (!std::filesystem::exists(level.path() / "level.xml")) continue;
            SCOPED_TRACE(level.path().string());
            ++levels;
            const levelScene scene = loadScene(level.path().string());
            std::vector<const pieceInfo*> targeted;
            for (const pieceInfo& piece : scene.pieces)
                if (piece.movable && !piece.targets.empty()) targeted.push_back(&piece);
            for (std::size_t i = 0; i < targeted.size(); ++i)
                for (std::size_t j = i + 1; j < targeted.size(); ++j) {
                    const pieceInfo &a = *targeted[i], &b = *targeted[j];
                    ASSERT_GE(a.symbol, 0);
                    const bool sameColour =
                        a.colour.r == b.colour.r && a.colour.g == b.colour.g && a.colour.b == b.colour.b;
                    EXPECT_EQ(sameColour, a.symbol == b.symbol) << "a shape belongs to one colour";
                    if (sameColour) continue;
                    for (const simulation& s : deficiencies) {
                        const auto ca = seenWith(s, a.colour), cb = seenWith(s, b.colour);
                        const float distance = std::hypot(ca[0] - cb[0], ca[1] - cb[1], ca[2] - cb[2]);
                        if (distance >= apart) continue;
                        ++toldByShape;
                        EXPECT_NE(a.symbol, b.symbol) << s.name << ": " << symbolName(a.symbol);
                    }
                }
        }
    }
    EXPECT_GT(levels, 30);
    // The palette alone fails some players somewhere: that is what the shapes are for.
    EXPECT_GT(toldByShape, 0);
}

TEST(symbols, theVividColoursTakeTheSymbolsInOrder) {
    levelScene scene;
    for (int i = 0; i < symbolCount + 1; ++i) {
        pieceInfo piece;
        piece.cells = {{i * 100, 0}};
        piece.targets = {{i * 100, 50}};
        scene.pieces.push_back(piece);
    }
    assignColours(scene);
    for (int i = 0; i < symbolCount + 1; ++i) {
        const rgba expected = vividColour(i % symbolCount);
        EXPECT_EQ(scene.pieces[i].symbol, i % symbolCount);
        EXPECT_EQ(scene.pieces[i].colour.r, expected.r);
        EXPECT_EQ(scene.pieces[i].colour.g, expected.g);
    }
}

// A block with a target: its shape darkens the middle of its face and lights the middle of its
// target outline; a free block has neither.
TEST(symbols, aBlockWearsItsShapeAndItsTargetOutlineHoldsIt) {
    for (const bool targeted : {true, false}) {
        SCOPED_TRACE(targeted ? "a block with a target" : "a free block");
        levelScene scene;
        scene.columns = 4;
        scene.rows = 2;
        pieceInfo piece;
        piece.cells = {{0, 0}};
        if (targeted) piece.targets = {{64, 32}};
        scene.pieces.push_back(piece);
        assignColours(scene);
        const canvas front = drawForeground(scene), back = drawBackground(scene);
        const rgba middle = front.at(16, 16), aside = front.at(16, 8);
        const float darkerBy = (aside.r + aside.g + aside.b) - (middle.r + middle.g + middle.b);
        if (targeted) EXPECT_GT(darkerBy, 0.5f) << "no shape on the block";
        else EXPECT_LT(std::fabs(darkerBy), 0.2f) << "a shape on a free block";
        if (!targeted) continue;
        const rgba inside = back.at(80, 48), rim = back.at(80, 41);
        EXPECT_GT(inside.r + inside.g + inside.b, rim.r + rim.g + rim.b + 0.3f) << "no shape in the outline";
    }
}
