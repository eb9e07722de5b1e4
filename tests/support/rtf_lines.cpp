/*
 * Reads a report back as a list of lines in two ways that can be compared. RtfLines scans the rich
 * text character by character, tracking brace depth to skip the font and colour table groups,
 * collecting code page 932 bytes and closing a line, cell or page on the matching control word.
 * DocumentLines walks the printed items of each page and rebuilds table rows from their cells.
 */
#include "rtf_lines.h"

#include <cctype>

#include "model/cp932.h"

namespace girvane::testing {

std::vector<std::string> RtfLines(const std::string& rtf) {
  std::vector<std::string> lines;
  std::string bytes;  // code page 932 bytes of the line being read
  std::string cells;
  int depth = 0;
  // -1 means not skipping; otherwise the depth of the table group, cleared when that group's brace
  // closes.
  int skipDepth = -1;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    char c = rtf[i];
    if (c == '{') {
      ++depth;
      std::string_view rest = std::string_view(rtf).substr(i + 1);
      if (skipDepth < 0 && (rest.starts_with("\\fonttbl") || rest.starts_with("\\colortbl")))
        skipDepth = depth;
      continue;
    }
    if (c == '}') {
      if (depth == skipDepth) skipDepth = -1;
      --depth;
      continue;
    }
    if (skipDepth >= 0) continue;
    if (c == '\n' || c == '\r') continue;
    if (c != '\\') {
      bytes += c;
      continue;
    }
    // at() throws std::out_of_range if the backslash is the last character.
    char next = rtf.at(i + 1);
    if (next == '\\' || next == '{' || next == '}') {
      bytes += next;
      ++i;
      continue;
    }
    if (next == '\'') {
      // "\'hh" gives one byte from two hex digits; i += 3 steps over the quote and both digits.
      bytes += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
      i += 3;
      continue;
    }
    // A control word is its letters, then an optional signed number, which is consumed and
    // dropped; words not listed below add nothing.
    std::size_t end = i + 1;
    while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
    std::string word = rtf.substr(i + 1, end - i - 1);
    while (end < rtf.size() &&
           (std::isdigit(static_cast<unsigned char>(rtf[end])) || rtf[end] == '-'))
      ++end;
    if (end < rtf.size() && rtf[end] == ' ') ++end;  // the delimiter belongs to the word
    i = end - 1;
    if (word == "par") {
      lines.push_back(fromCp932(bytes));
      bytes.clear();
    } else if (word == "cell") {
      if (!cells.empty()) cells += '\t';
      cells += fromCp932(bytes);
      bytes.clear();
    } else if (word == "row") {
      lines.push_back(cells);
      cells.clear();
    } else if (word == "page" || word == "sect") {
      lines.push_back("<page>");
    }
  }
  return lines;
}

std::vector<std::string> DocumentLines(const PageDocument& document) {
  std::vector<std::string> lines;
  // Cells are counted per table across all pages, so column = count mod columns, e.g. with 3
  // columns the 5th cell is column 1; a row is pushed once its last column arrives.
  std::vector<std::size_t> cellsSeen(document.tables().size(), 0);
  std::string cells;
  for (int n = 1; n <= document.pageCount(); ++n) {
    const Page& page = document.page(n);
    if (n > 1) lines.push_back("<page>");
    for (const PageItem& item : page.items) {
      if (item.kind == ItemKind::Line || item.kind == ItemKind::Text) {
        lines.emplace_back(page.textOf(item));
      } else if (item.kind == ItemKind::Cell) {
        const std::size_t columns = document.tables().at(item.aux).columnWidths.size();
        const std::size_t column = cellsSeen[item.aux]++ % columns;
        if (column > 0) cells += '\t';
        cells += page.textOf(item);
        if (column + 1 == columns) {
          lines.push_back(cells);
          cells.clear();
        }
      }
    }
  }
  return lines;
}

}  // namespace girvane::testing
