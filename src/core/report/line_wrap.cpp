#include "report/line_wrap.h"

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

void PrintWrapped(PageDocument& doc, std::string_view head, std::span<const std::string> fields) {
  for (const std::string& line : WrapTrailingFields(doc, head, fields)) doc.printLine(line);
}

}  // namespace girvane
