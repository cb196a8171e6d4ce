#pragma once

#include <string>

#include "xml/xml.h"

// One line per tree, easy to compare and to read in a failure:
// name{attribute="value" ...}[child child ...], braces and brackets only when not empty.
std::string describe(const xml::item& element);

// Reads the bytes as a file through item::load; returns the tree, or the thrown message.
std::string readText(const std::string& bytes);
