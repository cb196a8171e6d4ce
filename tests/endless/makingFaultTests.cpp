/*
 * Checks how faultLines wraps a fault's text at a width of ten characters.
 */
#include "endless/makingScreen.h"

#include <gtest/gtest.h>

TEST(makingFault, aFaultIsCutAtSpacesIntoLinesOfTheWidthAndEndsInAnEllipsisPastFiveLines) {
    const struct {
        const char* what;
        std::string fault;
        std::vector<std::string> lines;
    } cases[] = {
        {"short", "disk full", {"disk full"}},
        {"cut at a space", "aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
        {"exactly the width", "aaaa bbbbb", {"aaaa bbbbb"}},
        {"a word longer than the width stands alone", "a bbbbbbbbbbbbbb c", {"a", "bbbbbbbbbbbbbb", "c"}},
        {"past five lines",
         "aaaaaa bbbbbb cccccc dddddd eeeeee ffffff",
         {"aaaaaa", "bbbbbb", "cccccc", "dddddd", "eeeeee ..."}},
        {"empty", "", {}},
    };
    // "aaaa bbbb" takes nine characters and "cccc" no longer fits. In the long case the sixth word
    // is dropped, and "eeeeee ..." fills exactly ten.
    for (const auto& c : cases) EXPECT_EQ(faultLines(c.fault, 10), c.lines) << c.what;
}
