// A finding as the checker prints it: one line, whatever bytes its path or message hold, since
// level makers and their tools read the findings line by line.
#include "findings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Builds a finding from each case, prints it through its stream operator and compares the text
// with the expected line. The position is 3:4 throughout, so only path, severity and message
// change the result. The what of a case names it when the comparison fails.
struct lineCase {
    const char* what;
    std::string path;
    finding::kind severity;
    std::string message;
    std::string line;
};

TEST(findingLine, staysOneLineWhateverThePathAndMessageHold) {
    using kind = finding::kind;
    // A path is quoted when it holds a control byte or starts with a quote; a backslash alone
    // leaves it bare, yet inside quotes it is doubled. A message is escaped without quotes, and
    // its leading "error" goes because the severity already says it.
    const lineCase cases[] = {
        {"a plain path", "pack/1-A/level.xml", kind::warning, "odd", "pack/1-A/level.xml:3:4: warning: odd"},
        {"a backslash alone", "back\\slash/level.xml", kind::warning, "odd", "back\\slash/level.xml:3:4: warning: odd"},
        {"a line feed", "a\nb/level.xml", kind::warning, "odd", "\"a\\nb/level.xml\":3:4: warning: odd"},
        {"a carriage return", "a\rb/level.xml", kind::warning, "odd", "\"a\\rb/level.xml\":3:4: warning: odd"},
        {"an escape byte",
         "a\x1b"
         "b",
         kind::warning, "odd", "\"a\\x1bb\":3:4: warning: odd"},
        {"a quote first", "\"q/level.xml", kind::warning, "odd", "\"\\\"q/level.xml\":3:4: warning: odd"},
        {"a quote and a backslash beside a tab", "a\"\\\tb", kind::warning, "odd",
         "\"a\\\"\\\\\\tb\":3:4: warning: odd"},
        {"a line feed in the message", "p", kind::error, "error with the filename:a\nb",
         "p:3:4: error: with the filename:a\\nb"},
    };
    for (const lineCase& c : cases) {
        std::ostringstream out;
        out << finding{c.path, 3, 4, c.severity, c.message};
        EXPECT_EQ(out.str(), c.line) << c.what;
    }
}

}  // namespace
