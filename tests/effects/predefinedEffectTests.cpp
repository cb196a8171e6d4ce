// The number of a level's effect choice picks its transition in the effects room itself, with no
// level around it: each routine shows itself by the one file it asks for.
#include "effectWindowTest.h"

#include "effects/predefinedEffects.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct numberCase {
    int number;
    const char* file;  // the effect file its routine loads; none for a number that plays nothing
};

void PrintTo(const numberCase& c, std::ostream* out) { *out << "number " << c.number; }

class predefinedEffectNumber : public effectWindowTest, public ::testing::WithParamInterface<numberCase> {};

}  // namespace

TEST_P(predefinedEffectNumber, playsTheRoutineOfItsNumberOnly) {
    ASSERT_FALSE(std::filesystem::exists("postEffect")) << "the tests' folder must not hold effect files";
    recorder.loadFromWorkingDirectory = true;

    endEffect::playPredefinedEffect(window, GetParam().number, recorder.hooks());

    std::vector<std::string> expected;
    if (GetParam().file) expected.push_back(std::string("load ") + GetParam().file);
    EXPECT_EQ(recorder.outline(), expected);
}

INSTANTIATE_TEST_SUITE_P(numbers, predefinedEffectNumber,
                         ::testing::Values(numberCase{0, nullptr}, numberCase{1, "postEffect/cursorWave.sfx"},
                                           numberCase{2, "postEffect/progressiveBlur.sfx"},
                                           numberCase{3, "postEffect/flip3d.sfx"}, numberCase{4, nullptr},
                                           numberCase{-1, nullptr}));
