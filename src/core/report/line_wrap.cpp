#include "report/line_wrap.h"

#include <algorithm>

#include "model/text_bytes.h"

namespace girvane {

double PrintableWidth(const PageDocument& doc) {
  return doc.pageWidth() - doc.marginLeft() - doc.marginRight();
}

std::vector<std::string> WrapTrailingFields(const PageDocument& doc, std::string_view head,
                                            std::span<const std::string> fields) {
  // A hair of tolerance: a line that fills the width exactly still fits.
  const double width = PrintableWidth(doc) + 0.01;
  const std::string indent(static_cast<std::size_t>(LenByte(head)), ' ');
  std::vector<std::string> lines{std::string(head)};
  bool lineHasField = false;
  for (const std::string& field : fields) {
    if (lineHasField && doc.textWidth(lines.back() + field) > width) {
      lines.push_back(indent);
      lineHasField = false;
    }
    lines.back() += field;
    lineHasField = true;
  }
  return lines;
}

namespace {

bool StaysWhole(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
         c == '-' || c == '+';
}

// Bytes of the UTF-8 character that begins with lead.
std::size_t CharacterBytes(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::string> TextPieces(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at + 1;
    if (StaysWhole(text[at]))
      while (end < text.size() && StaysWhole(text[end])) ++end;
    else
      end = std::min(text.size(), at + CharacterBytes(static_cast<unsigned char>(text[at])));
    pieces.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return pieces;
}

void PrintWrapped(PageDocument& doc, std::string_view head, std::span<const std::string> fields) {
  for (const std::string& line : WrapTrailingFields(doc, head, fields)) doc.printLine(line);
}

}  // namespace girvane
