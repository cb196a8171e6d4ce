#include "findings.h"

std::ostream& operator<<(std::ostream& out, const finding& f) {
    out << f.path;
    if (f.line > 0) {
        out << ':' << f.line;
        if (f.column > 0) out << ':' << f.column;
    }
    switch (f.severity) {
    case finding::kind::note: out << ": note: "; break;
    case finding::kind::warning: out << ": warning: "; break;
    case finding::kind::error: out << ": error: "; break;
    }
    return out << f.message;
}
