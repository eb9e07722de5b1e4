#include "report/line_wrap.h"

#include <algorithm>

#include "model/text_bytes.h"

namespace girvane {

double PrintableWidth(const PageDocument& doc) {
  return doc.pageWidth() - doc.marginLeft() - doc.marginRight();
}

std::vector<std::string> WrapTrailingFields(const PageDocument& doc, std::string_view head,
                                            std::span<const std::string> fields) {
  return WrapTrailingFields(doc, head, fields, LenByte(head));
}

std::vector<std::string> WrapTrailingFields(const PageDocument& doc, std::string_view head,
                                            std::span<const std::string> fields, Long indent) {
  // A hair of tolerance: a line that fills the width exactly still fits.
  const double width = PrintableWidth(doc) + 0.01;
  const std::string lead(static_cast<std::size_t>(std::max<Long>(indent, 0)), ' ');
  std::vector<std::string> lines{std::string(head)};
  // The head line gives way to a new line only when that starts further left.
  bool lineHasField = LenByte(head) > static_cast<Long>(lead.size());
  for (const std::string& field : fields) {
    if (lineHasField && doc.textWidth(lines.back() + field) > width) {
      lines.push_back(lead);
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

std::vector<std::string> CutToColumns(std::string_view text, Long columns) {
  std::vector<std::string> lines;
  const auto put = [&](const std::string& piece) {
    if (lines.empty() || LenByte(lines.back() + piece) > columns) {
      // The break stands for the blanks around it.
      if (!lines.empty()) {
        if (piece == " ") return;
        while (lines.back().ends_with(' ')) lines.back().pop_back();
      }
      // A line of blanks only (the blanks before a run too long for it)
      // takes the run itself.
      if (lines.empty() || !lines.back().empty()) lines.emplace_back();
    }
    lines.back() += piece;
  };
  for (const std::string& piece : TextPieces(text)) {
    if (LenByte(piece) <= columns) {
      put(piece);
      continue;
    }
    // A run longer than a line: character by character.
    for (std::size_t at = 0; at < piece.size();) {
      const std::size_t size =
          std::min(piece.size() - at, CharacterBytes(static_cast<unsigned char>(piece[at])));
      put(piece.substr(at, size));
      at += size;
    }
  }
  return lines;
}

std::vector<std::string> WrapFreeText(const PageDocument& doc, std::string_view label,
                                      std::string_view text) {
  // A run wider than the room beside the label (a rule of dashes, a long
  // code) is cut between its characters, so that none of it runs off the
  // paper; such runs are of single-byte characters only.
  const double room = PrintableWidth(doc) -
                      doc.textWidth(std::string(static_cast<std::size_t>(LenByte(label)), ' '));
  std::vector<std::string> pieces;
  for (std::string& piece : TextPieces(text)) {
    if (piece.size() == 1 || doc.textWidth(piece) <= room) {
      pieces.push_back(std::move(piece));
      continue;
    }
    for (char c : piece) pieces.emplace_back(1, c);
  }
  std::vector<std::string> lines = WrapTrailingFields(doc, label, pieces);
  // The blanks at a break stand for it: a continuation starts at the text's
  // column, not after them.
  const std::size_t column = static_cast<std::size_t>(LenByte(label));
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::size_t text = lines[n].find_first_not_of(' ', column);
    if (text != std::string::npos) lines[n].erase(column, text - column);
  }
  return lines;
}

void PrintWrapped(PageDocument& doc, std::string_view head, std::span<const std::string> fields) {
  for (const std::string& line : WrapTrailingFields(doc, head, fields)) doc.printLine(line);
}

void PrintWrapped(PageDocument& doc, std::string_view head, std::span<const std::string> fields,
                  Long indent) {
  for (const std::string& line : WrapTrailingFields(doc, head, fields, indent)) doc.printLine(line);
}

}  // namespace girvane
