#pragma once

#include <ostream>
#include <string>
#include <vector>

// One thing the checker tells a level maker, about one file or folder. Errors make a level that
// cannot be read, cannot be won or cannot be reached on the browser screen; warnings are likely
// mistakes in a level that still plays; notes only inform (the shortest solution, on request).
struct finding {
    enum class kind { note, warning, error };
    std::string path;  // the file or folder the finding is about
    int line = 0;      // from 1; 0 when the finding has no line
    int column = 0;    // from 1; 0 when it has no column
    kind severity = kind::warning;
    std::string message;
};

using findingList = std::vector<finding>;

// "path:line:column: severity: message", leaving out a line or column that is 0. A path or a
// message with a line break in it still gives one line: the path in quotes, with C escapes.
std::ostream& operator<<(std::ostream& out, const finding& f);
