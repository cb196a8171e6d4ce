// The checker's picture reader against the game's: every file either reads in both, to the same
// size and the same bytes, or in neither, whatever its kind or its damage.
#include "pictureFile.h"

#include "scratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// A picture with every alpha from opaque to clear and colours that differ from pixel to pixel, so
// that a reader that drops a channel or turns a row shows.
sf::Image patchwork(unsigned width, unsigned height) {
    sf::Image picture;
    picture.create(width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             sf::Color(static_cast<sf::Uint8>(x * 37), static_cast<sf::Uint8>(y * 53),
                                       static_cast<sf::Uint8>(x * y), static_cast<sf::Uint8>(255 - (x + y) * 9)));
    return picture;
}

std::string bytesOf(const sf::Image& picture, const std::string& format) {
    scratchFolder scratch(scratchFolder::aside);
    const std::string file = scratch.file("picture." + format);
    if (!picture.saveToFile(file)) ADD_FAILURE() << "the game cannot write a " << format << " picture";
    return readFile(file).value_or("");
}

std::string pngBytes() { return bytesOf(patchwork(13, 7), "png"); }
std::string nothing() { return ""; }

struct pictureCase {
    const char* name;
    std::string (*bytes)();  // the file's content, made when the case runs
    enum { file, folder, none } kind = file;
};

void PrintTo(const pictureCase& c, std::ostream* out) { *out << c.name; }

class pictureFileAgreement : public ::testing::TestWithParam<pictureCase> {
protected:
    // The game's reader reports every failure, which would only fill the test's output.
    void SetUp() override { kept = sf::err().rdbuf(silenced.rdbuf()); }
    void TearDown() override { sf::err().rdbuf(kept); }

    std::stringstream silenced;
    std::streambuf* kept = nullptr;
};

}  // namespace

TEST_P(pictureFileAgreement, readsWhatTheGameReadsToTheSameBytes) {
    const pictureCase& c = GetParam();
    scratchFolder scratch(scratchFolder::aside);
    const std::string path = scratch.file("picture");
    if (c.kind == pictureCase::file) writeFile(path, c.bytes());
    if (c.kind == pictureCase::folder) makeFolder(path);

    sf::Image game;
    const bool gameReads = game.loadFromFile(path);
    pictureFile checker;
    ASSERT_EQ(checker.load(path), gameReads);
    if (!gameReads) {
        EXPECT_TRUE(checker.pixels().empty());
        return;
    }
    ASSERT_EQ(checker.width(), game.getSize().x);
    ASSERT_EQ(checker.height(), game.getSize().y);
    ASSERT_EQ(checker.pixels().size(), static_cast<std::size_t>(game.getSize().x) * game.getSize().y * 4);
    EXPECT_TRUE(std::equal(checker.pixels().begin(), checker.pixels().end(), game.getPixelsPtr()));
    for (unsigned y = 0; y < checker.height(); ++y)
        for (unsigned x = 0; x < checker.width(); ++x) ASSERT_EQ(checker.alpha(x, y), game.getPixel(x, y).a);
}

INSTANTIATE_TEST_SUITE_P(
    files, pictureFileAgreement,
    ::testing::Values(pictureCase{"png", pngBytes}, pictureCase{"bmp", [] { return bytesOf(patchwork(9, 5), "bmp"); }},
                      pictureCase{"tga", [] { return bytesOf(patchwork(6, 11), "tga"); }},
                      pictureCase{"jpg", [] { return bytesOf(patchwork(16, 16), "jpg"); }},
                      pictureCase{"truncated png", [] { return pngBytes().substr(0, pngBytes().size() / 2); }},
                      pictureCase{"png signature only", [] { return pngBytes().substr(0, 8); }},
                      pictureCase{"text", [] { return std::string("<level/>\n"); }}, pictureCase{"empty", nothing},
                      pictureCase{"folder", nothing, pictureCase::folder},
                      pictureCase{"missing", nothing, pictureCase::none}),
    [](const ::testing::TestParamInfo<pictureCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
