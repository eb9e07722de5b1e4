#include "report/pdf_outline.h"

#include <charconv>

namespace girvane {

std::vector<OutlineNode> PdfOutline(const std::vector<DocumentTag>& tags) {
  std::vector<OutlineNode> top;
  // The path from the top to the last entry added, one pointer per depth.
  // Pointers stay valid: only the last entry of each level gains children.
  std::vector<OutlineNode*> path;
  for (const DocumentTag& tag : tags) {
    std::string_view text = tag.text;
    if (text.substr(0, PdfOutlinePrefix.size()) != PdfOutlinePrefix) continue;
    text.remove_prefix(PdfOutlinePrefix.size());
    std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) continue;
    int level = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + bar, level);
    if (error != std::errc() || end != text.data() + bar || level < 1) continue;
    OutlineNode node{std::string(text.substr(bar + 1)), level, tag.page, tag.y, {}};
    while (!path.empty() && path.back()->level >= level) path.pop_back();
    std::vector<OutlineNode>& siblings = path.empty() ? top : path.back()->children;
    siblings.push_back(std::move(node));
    path.push_back(&siblings.back());
  }
  return top;
}

}  // namespace girvane
