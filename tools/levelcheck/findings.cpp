#include "findings.h"

#include "fileMessage.h"

#include <string_view>

std::ostream& operator<<(std::ostream& out, const finding& f) {
    // One finding a line, whatever bytes a path holds: a level maker's tools read them so.
    out << shownPath(f.path);
    if (f.line > 0) {
        out << ':' << f.line;
        if (f.column > 0) out << ':' << f.column;
    }
    switch (f.severity) {
    case finding::kind::note: out << ": note: "; break;
    case finding::kind::warning: out << ": warning: "; break;
    case finding::kind::error: out << ": error: "; break;
    }
    // The game's own messages often begin with "error": said once is enough.
    std::string_view message = f.message;
    if (f.severity == finding::kind::error && message.rfind("error", 0) == 0) {
        std::string_view rest = message.substr(5);
        if (!rest.empty() && rest[0] == ':') rest.remove_prefix(1);
        if (!rest.empty() && rest[0] == ' ') message = rest.substr(1);
    }
    return out << oneLine(std::string(message));
}
