#pragma once

#include "xml/xml.h"

#include <string>

namespace referenceXml {

// The bytes of a file with its line ends dropped, as the reader sees them.
std::string joinLines(const std::string& bytes);
// The document root read from joined text; a failure is thrown as the reader's message.
xml::item readJoined(const std::string& text);

}  // namespace referenceXml
