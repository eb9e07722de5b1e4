#pragma once
// Reading a report back as lines of text: from a rich-text file and from the
// page document it was written from, in one form so the two can be compared.
#include <string>
#include <vector>

#include "draw/page_document.h"

namespace girvane::testing {

// "\par" and "\row" end a line, "\cell" ends a cell (cells joined by tabs),
// "\page" and "\sect" give a line "<page>"; the font and colour tables are
// skipped and the code page 932 text decoded.
std::vector<std::string> RtfLines(const std::string& rtf);

// The document's printed and written texts page by page, a table row as its
// cells joined by tabs, "<page>" between pages.
std::vector<std::string> DocumentLines(const PageDocument& document);

}  // namespace girvane::testing
