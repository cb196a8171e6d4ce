// levelcheck on an endless level folder: its description must make levels, and the browser wants
// its preview.
#include "endlessChecks.h"

#include "files.h"
#include "scratchFolder.h"

#include <gtest/gtest.h>

// Writes each row's description as endless.txt in a folder of its own, runs checkAnyLevel on that
// folder and compares the findings with the row. The row's line tells both whether an error is due
// and where, so one table covers accepted, warned and refused descriptions. Errors are checked for
// path, line and message, while warnings are only counted.
TEST(endlessChecks, aDescriptionThatCannotMakeALevelIsAnErrorAtItsLine) {
    struct row {
        const char* text;
        bool snapshot;
        int line;             // of the error; -1: no error
        const char* message;  // part of the error's message
        std::size_t warnings;
    };
    const row rows[] = {
        {"difficulty easy\nboard 4 4\npiece 1x1 target\npiece 2x1\n", true, -1, "", 0},
        {"difficulty easy\nboard 4 4\npiece 1x1 target\n", false, -1, "", 1},
        {"board 4 4\npiece 1x1 target\n", true, 0, "no difficulty", 0},
        {"difficulty easy\nboard 4 4\npiece 1x1 target\nboard 3 3\npiece 1y1\n", true, 5, "", 0},
        {"difficulty hardest\nboard 4 4\npiece 1x1 target\n", true, 1, "difficulty takes", 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        scratchFolder scratch;
        makeFolder(scratch.file("1-Easy"));
        writeFile(scratch.file("1-Easy/endless.txt"), r.text);
        if (r.snapshot) writeFile(scratch.file("1-Easy/snapshot.png"), "");
        const findingList found = checkAnyLevel(scratch.file("1-Easy"), checkOptions{});
        std::size_t errors = 0, warnings = 0;
        for (const finding& f : found) {
            if (f.severity == finding::kind::warning) ++warnings;
            if (f.severity != finding::kind::error) continue;
            ++errors;
            EXPECT_EQ(f.path, scratch.file("1-Easy/endless.txt"));
            EXPECT_EQ(f.line, r.line);
            EXPECT_NE(f.message.find(r.message), std::string::npos) << f.message;
        }
        EXPECT_EQ(errors, r.line < 0 ? 0u : 1u);
        EXPECT_EQ(warnings, r.warnings);
    }
}
