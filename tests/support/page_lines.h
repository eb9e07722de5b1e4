#pragma once
// The texts a page document printed, for the report tests: the printed lines
// of one page in order, and the outline tags of the whole document.
#include <string>
#include <vector>

#include "draw/page_document.h"

namespace girvane::testing {

inline std::vector<std::string> PrintedLines(const Page& page) {
  std::vector<std::string> out;
  for (const PageItem& item : page.items)
    if (item.kind == ItemKind::Line) out.emplace_back(page.textOf(item));
  return out;
}

inline std::vector<std::string> TagTexts(const PageDocument& doc) {
  std::vector<std::string> out;
  for (const DocumentTag& tag : doc.tags()) out.push_back(tag.text);
  return out;
}

}  // namespace girvane::testing
