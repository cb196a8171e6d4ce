// The checker measures names with FreeType because SFML's font needs a GL context; here, with a
// display, both measure the same names and must agree to the pixel's hundredth.
#include "textWidth.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(textWidth, measuresAsTheBrowsersText) {
    sf::Context context;
    const std::string fontFile = std::string(DATA_DIR) + "/font/Justus-Bold.ttf";
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(fontFile));
    const textWidth names(fontFile);
    for (const std::string& name :
         std::vector<std::string>{"Tessarin", "1-Drag", "7-Standstill", "pack1", "AVATAR To Wj", "a  b", "Élan ÿ",
                                  "1-A name far too long", "j", " "}) {
        for (unsigned size : {32u, 24u, 17u, 9u}) {
            sf::Text text(sf::String::fromUtf8(name.begin(), name.end()), font, size);
            const sf::FloatRect bounds = text.getLocalBounds();
            const textWidth::extent measured = names.measure(name, size);
            EXPECT_NEAR(measured.left, bounds.left, 0.01) << name << " at " << size;
            EXPECT_NEAR(measured.width(), bounds.width, 0.01) << name << " at " << size;
        }
    }
}
