/*
 * Converts between text and double independently of the locale, and builds the accessors of
 * property on that. Reading finds the end of the leading number by hand, has std::from_chars
 * convert just that range, and replaces a result out of range. Writing formats with std::to_chars,
 * then widens the exponent. A property stores text only, so a number set on it comes back rounded
 * to six significant digits.
 */
#include "xml/xml.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace xml {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Power of ten of the first significant digit of mantissa * 10^exponent. Only its sign is used,
// to tell an overflow from an underflow, so a saturated exponent is good enough.
long long leadingPower(std::string_view mantissa, long long exponent) {
    const std::size_t dot = mantissa.find('.');
    const long long integerDigits = static_cast<long long>(dot == std::string_view::npos ? mantissa.size() : dot);
    for (std::size_t k = 0; k < mantissa.size(); ++k) {
        if (mantissa[k] == '.' || mantissa[k] == '0') continue;
        const long long index = static_cast<long long>(k);
        // The dot takes up one index, so digits after it need no extra -1: "250" gives 3 - 0 - 1 =
        // 2, and "0.05" gives 1 - 3 = -2.
        const long long power = index < integerDigits ? integerDigits - index - 1 : integerDigits - index;
        return power + exponent;
    }
    return 0;
}

}  // namespace

// Hand-written rather than a stream or strtod: both follow the global locale, and a stream
// rejects "2e" where a level file means 2.
double doubleOfString(const std::string& text) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign stays out of the converted range because std::from_chars rejects a leading "+"; it
    // is applied at the return.
    const std::size_t start = i;
    bool seenDigit = false;
    bool seenDot = false;
    for (; i < size; ++i) {
        if (isDigit(text[i])) seenDigit = true;
        else if (text[i] == '.' && !seenDot) seenDot = true;
        else break;
    }
    if (!seenDigit) return 0;
    const std::string_view mantissa(text.data() + start, i - start);
    // The end moves past the "e" only once a digit follows it, so "2e" and "2e+" both read as 2.
    std::size_t end = i;
    long long exponent = 0;
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < size && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < size && isDigit(text[j])) {
            // Growth stops at ten digits at most, which cannot overflow a long long; the remaining
            // digits are still consumed.
            for (; j < size && isDigit(text[j]); ++j)
                if (exponent < 1000000000) exponent = exponent * 10 + (text[j] - '0');
            if (negativeExponent) exponent = -exponent;
            end = j;
        }
    }
    double number = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + end, number);
    // std::from_chars leaves the number untouched here and does not tell which way it failed:
    // "1e400" has leading power 400 and becomes the largest double, "1e-400" becomes 0.
    if (result.ec == std::errc::result_out_of_range)
        number = leadingPower(mantissa, exponent) >= 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -number : number;
}

std::string stringOfDouble(double number) {
    if (number != number) return "nan";
    if (number == std::numeric_limits<double>::infinity()) return "inf";
    if (number == -std::numeric_limits<double>::infinity()) return "-inf";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 6);
    std::string text(buffer, result.ptr);
    // Level files were written with three exponent digits; keep writing them that way.
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        // Skips the "e" and the sign that std::to_chars always writes: "1e+20" has two digits and
        // becomes "1e+020".
        const std::size_t digits = text.size() - (e + 2);
        if (digits < 3) text.insert(e + 2, 3 - digits, '0');
    }
    return text;
}

property::property(const std::string& name, const std::string& value) : name(name), value(value) {}

property::property(const std::string& name, double number) : name(name), value(stringOfDouble(number)) {}

std::string property::getName() const { return name; }

void property::setName(const std::string& newName) { name = newName; }

std::string property::getString() const { return value; }

void property::setString(const std::string& text) { value = text; }

double property::getNumber() const { return doubleOfString(value); }

void property::setNumber(double number) { value = stringOfDouble(number); }

}  // namespace xml
