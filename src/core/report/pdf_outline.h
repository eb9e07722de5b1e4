#pragma once
// The outline of a report's PDF file, made from its document tags
// "%PDFHeader|level|title" (the title may itself hold "|").
#include <string>
#include <vector>

#include "draw/page_document.h"

namespace girvane {

inline constexpr std::string_view PdfOutlinePrefix = "%PDFHeader|";

struct OutlineNode {
  std::string title;
  int level = 1;
  int page = 1;  // from 1
  double y = 0;  // twips from the page's top edge
  std::vector<OutlineNode> children;
};

// The tags that begin with the prefix, as a tree: each entry goes under the
// last entry of a lower level before it; one with none before it (a level 2
// before any level 1) stands at the top. Tags whose level is no whole number
// of at least 1 are left out.
std::vector<OutlineNode> PdfOutline(const std::vector<DocumentTag>& tags);

}  // namespace girvane
