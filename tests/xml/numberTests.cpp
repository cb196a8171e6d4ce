/*
 * Checks the two conversions between text and double, mostly through tables of an input and its
 * exact result. Reading takes the longest number a text starts with, gives 0 when there is none
 * and stays finite on overflow; writing keeps at most six significant digits. The last tests join
 * both directions and show that neither follows the global locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "xml/xml.h"

namespace {

const double largest = std::numeric_limits<double>::max();

struct parseCase {
    std::string text;
    double number;
};

TEST(doubleOfString, readsTheLongestNumberAtTheStart) {
    // What cannot extend the number ends it without an error: "0x10" stops at the x and gives 0,
    // and "2e+" gives 2 because an exponent without digits is left out. Blanks may come before the
    // sign but not after it, so "- 5" gives 0.
    const parseCase cases[] = {
        {"40", 40},
        {" -2.5", -2.5},
        {"1e3", 1000},
        {".5", 0.5},
        {"7px", 7},
        {"3.5.1", 3.5},
        {"0x10", 0},
        {"2e", 2},
        {"+3", 3},
        {"-.5", -0.5},
        {"5.", 5},
        {"\t\n\v\f\r 4", 4},
        {"1E2", 100},
        {"1e+2", 100},
        {"1e-2", 0.01},
        {"2e+", 2},
        {"2e-x", 2},
        {"2E+5z", 200000},
        {"1.5e3.2", 1500},
        {"1,5", 1},
        {"- 5", 0},
        {"0.1", 0.1},
        {"007", 7},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"4.94065645841246544e-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const parseCase& c : cases) EXPECT_EQ(xml::doubleOfString(c.text), c.number) << "text: \"" << c.text << '"';
}

TEST(doubleOfString, givesZeroWhenTheTextDoesNotStartWithANumber) {
    for (const char* text :
         {"", "   ", "abc", "-", "+", ".", "-.", "e5", ".e5", "inf", "nan", "infinity", "--1", "+-1", "x1"})
        EXPECT_EQ(xml::doubleOfString(text), 0.0) << "text: \"" << text << '"';
}

// A level loader truncates numbers to int; a finite result is something it can clamp.
TEST(doubleOfString, clampsOverflowToTheLargestFiniteDoubleAndUnderflowToZero) {
    // The size of the whole number decides, not its written exponent. "0.00001e315" is 1e310 and
    // is clamped, while "1000e-325" is 1e-322, still a denormal double, although 1e-325 alone
    // would be zero. A negative zero would also pass for "-1e-999", since it compares equal to 0.
    const parseCase cases[] = {
        {"1e999", largest},
        {"-1e999", -largest},
        {"1e99999999999999999999999", largest},
        {"1000e306", largest},
        {"0.00001e315", largest},
        {"1e-999", 0},
        {"-1e-999", 0},
        {"0.001e-330", 0},
        {"1000e-325", 1e-322},
        {"1e308", 1e308},
        {"00000000000000000001e300", 1e300},
    };
    for (const parseCase& c : cases) {
        const double number = xml::doubleOfString(c.text);
        EXPECT_EQ(number, c.number) << "text: \"" << c.text << '"';
        EXPECT_TRUE(std::isfinite(number)) << "text: \"" << c.text << '"';
    }
}

struct formatCase {
    double number;
    std::string text;
};

TEST(stringOfDouble, writesSixSignificantDigitsWithAThreeDigitExponent) {
    // Plain digits serve decimal exponents from -4 to 5, so 123456 stays as it is and 1234567
    // becomes "1.23457e+006". The choice follows rounding: 999999.5 rounds to 1000000, whose
    // exponent is 6, and gives "1e+006".
    const formatCase cases[] = {
        {3, "3"},
        {0.5, "0.5"},
        {2.25, "2.25"},
        {1.0 / 3.0, "0.333333"},
        {100000, "100000"},
        {1234567, "1.23457e+006"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {-7.125, "-7.125"},
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {-0.5, "-0.5"},
        {123456, "123456"},
        {999999.5, "1e+006"},
        {-1234567, "-1.23457e+006"},
        {0.000123456789, "0.000123457"},
        {1e21, "1e+021"},
        {1e100, "1e+100"},
        {1.5e-300, "1.5e-300"},
        {largest, "1.79769e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
        {3.14159265, "3.14159"},
    };
    for (const formatCase& c : cases) EXPECT_EQ(xml::stringOfDouble(c.number), c.text) << "number: " << c.number;
}

TEST(stringOfDouble, writesInfinitiesAndNanAsWords) {
    EXPECT_EQ(xml::stringOfDouble(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(xml::stringOfDouble(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(xml::stringOfDouble(std::numeric_limits<double>::quiet_NaN()), "nan");
    // The sign of a NaN is dropped, unlike that of an infinity.
    EXPECT_EQ(xml::stringOfDouble(-std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(stringOfDouble, readsBackAsTheNumberRoundedToSixDigits) {
    // Texts are compared, not numbers, because the first writing already loses digits: -98765.4321
    // becomes "-98765.4", and only from there on does the value stay the same.
    for (double number : {1234567.0, 0.00001, -98765.4321, 1e-200, 2.5e250})
        EXPECT_EQ(xml::stringOfDouble(xml::doubleOfString(xml::stringOfDouble(number))), xml::stringOfDouble(number));
    EXPECT_EQ(xml::doubleOfString(xml::stringOfDouble(1234567)), 1234570);
}

// A decimal comma and digit grouping in the global locale must not reach level files.
struct commaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this locale would write 1234.5 as "1.234,5".
    std::string do_grouping() const override { return "\3"; }
};

TEST(xmlNumbers, ignoreTheGlobalLocale) {
    // The new locale owns the facet and deletes it with its last copy, so there is no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new commaNumbers));
    const double read = xml::doubleOfString("1234.5");
    const std::string written = xml::stringOfDouble(1234.5);
    // Restored before the checks, so that neither their failure messages nor later tests run under
    // the comma locale.
    std::locale::global(previous);
    EXPECT_EQ(read, 1234.5);
    EXPECT_EQ(written, "1234.5");
}

}  // namespace
