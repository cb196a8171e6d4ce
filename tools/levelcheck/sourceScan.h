#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The text of a level file cut into elements the way the game's reader cuts it, with where each
// name and value stands in the file and how it was written. The game's reader keeps none of
// that; the checker needs it to give lines, and to see values in single quotes or broken over
// lines, which the game takes as they come.

struct scannedText {
    std::string text;        // as the game reads it: line ends inside it removed
    std::size_t offset = 0;  // of its first byte (the opening quote when quoted)
    bool quoted = false;     // in double quotes
    bool split = false;      // written over more than one line
};

struct scannedAttribute {
    scannedText name;
    scannedText value;
};

struct scannedElement {
    scannedText name;
    std::size_t offset = 0;  // of its "<"
    std::vector<scannedAttribute> attributes;
    std::vector<scannedElement> children;
};

struct lineColumn {
    int line = 1;
    int column = 1;
};

class sourceScan {
public:
    // Reads the file; a file that cannot be read gives no elements.
    static sourceScan ofFile(const std::string& fileName);
    explicit sourceScan(std::string bytes);

    // False when the text does not read as the dialect; the elements are then those read before.
    bool complete() const { return readWhole; }
    const std::vector<scannedElement>& elements() const { return topLevel; }
    // Line and column (both from 1, the column in bytes) of a byte of the file; the end of the
    // file is placed just after its last character.
    lineColumn place(std::size_t offset) const;
    int line(std::size_t offset) const { return place(offset).line; }

private:
    std::string bytes;
    std::vector<std::size_t> lineStarts;
    std::vector<scannedElement> topLevel;
    bool readWhole = false;
};
