/*
 * Builds messages about files that stay on one line whatever bytes a path or text holds. aboutFile
 * and refusedFile put a path and a problem together, using shownPath for the path and oneLine for
 * the rest.
 */
#include "fileMessage.h"

#include <cstdio>

namespace {

bool isControl(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20, so UTF-8
    // letters would be escaped.
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

void escape(std::string& out, char c) {
    switch (c) {
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
        out += code;
    }
    }
}

}  // namespace

std::string shownPath(const std::string& path) {
    // A path starting with a quote is quoted as well, so a plain result cannot be mistaken for a
    // quoted one.
    bool plain = path.empty() || path.front() != '"';
    for (char c : path) plain = plain && !isControl(c);
    if (plain) return path;
    std::string out = "\"";
    for (char c : path) {
        if (c == '"' || c == '\\') out += '\\';
        if (isControl(c)) escape(out, c);
        else out += c;
    }
    return out + "\"";
}

std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (isControl(c)) escape(out, c);
        else out += c;
    }
    return out;
}

std::string aboutFile(const std::string& file, const std::string& message) {
    // An empty name is found in every text, so it is excluded first.
    if (!file.empty() && message.find(file) != std::string::npos) return oneLine(message);
    return shownPath(file) + ": " + oneLine(message);
}

std::string refusedFile(const std::string& file, const std::string& problem) {
    if (problem.rfind("is ", 0) == 0) return shownPath(file) + " " + oneLine(problem);
    return "cannot read " + shownPath(file) + ": " + oneLine(problem);
}
