// Drawing one frame of a 1 000-square level in a real window (under Xvfb on a machine without a
// screen): clearing, the background picture, every square's own picture, and showing the frame.
#include "benchLevels.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void drawFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb)");
        return;
    }
    niveau level;
    level.sizex = level.sizey = 16;
    level.casex = level.casey = 40;
    // 250 blocks of 2 by 2 squares side by side over the upper part of the board.
    for (int i = 0; i < 250; ++i) {
        int x = (i % 20) * 2, y = (i / 20) * 2;
        addBlock(level, {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}});
    }
    level.foregroundImage.create(640, 640);
    for (unsigned y = 0; y < 640; ++y)
        for (unsigned x = 0; x < 640; ++x)
            level.foregroundImage.setPixel(x, y, sf::Color(x % 256, y % 256, (x ^ y) % 256));
    level.backgroundImage.create(640, 640, sf::Color(30, 30, 60));
    for (block& b : level.blocks) b.chargerImg(level.foregroundImage);

    sf::RenderWindow window;
    level.screenSeetle(window);
    level.draw(window);  // the pictures go to the graphics card at the first frame
    for (auto _ : state) level.draw(window);
    state.counters["squares"] = 1000;
    window.close();
}

}  // namespace

BENCHMARK(drawFrame)->Name("draw/1000")->Unit(benchmark::kMillisecond);
