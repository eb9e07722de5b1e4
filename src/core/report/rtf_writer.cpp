/*
 * Turns a laid-out page document into one rich-text string. It writes a font table from the
 * document's fonts, then a colour table built by scanning every text item on every page. After
 * that it walks the pages in order, writing a paragraph per printed line and a rich-text row per
 * table row. A new section starts where the paper size or orientation changes; otherwise a page
 * break separates pages. WriteRtf writes that string through the atomic file writer.
 */
#include "report/rtf_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include "files/atomic_write.h"
#include "model/cp932.h"

namespace girvane {

namespace {

// These are the lead-byte ranges of code page 932; a byte in them opens a two-byte character.
bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Code page 932 bytes written so that no trail byte ("\", "{", "}") of a
// double-byte character is read as rich-text syntax.
void AppendEscaped(std::string& out, std::string_view utf8) {
  std::string bytes = toCp932Lossy(utf8);
  char hex[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    // When a lead byte is the last byte, it has no trail, so it falls to the next branch and is
    // still written as one hex escape.
    if (IsLeadByte(byte) && i + 1 < bytes.size()) {
      std::snprintf(hex, sizeof hex, "\\'%02x", byte);
      out += hex;
      std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(bytes[++i]));
      out += hex;
    } else if (byte >= 0x80) {
      std::snprintf(hex, sizeof hex, "\\'%02x", byte);
      out += hex;
    } else if (byte == '\\' || byte == '{' || byte == '}') {
      out += '\\';
      out += static_cast<char>(byte);
    } else {
      out += static_cast<char>(byte);
    }
  }
}

// Rounds to the nearest whole number, with halves away from zero (11905.5 gives 11906); the result
// is written where rich text expects twips.
long Twips(double value) {
  return std::lround(value);
}

std::string SectionSize(const Page& page) {
  std::string out = "\\pgwsxn" + std::to_string(Twips(page.width)) + "\\pghsxn" +
                    std::to_string(Twips(page.height));
  // Any non-zero orientation marks the section as landscape.
  if (page.orientation != 0) out += "\\lndscpsxn";
  return out;
}

}  // namespace

std::string RtfText(const PageDocument& document) {
  // Fonts are numbered by their position in the document's font list, and \deff0 makes the first
  // one the default.
  std::string out = "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1041\n{\\fonttbl";
  for (std::size_t f = 0; f < document.fonts().size(); ++f) {
    out += "{\\f" + std::to_string(f) + "\\fmodern\\fcharset128 ";
    AppendEscaped(out, document.fonts()[f]);
    out += ";}";
  }
  // With no fonts, an unnamed \f0 is still declared, so the default font number names an entry.
  if (document.fonts().empty()) out += "{\\f0\\fmodern\\fcharset128 ;}";
  out += "}\n{\\colortbl;";
  // The colours of the texts, in the order first used; \cf counts from 1.
  // Looked up by their 24 bits: a document may use very many.
  std::vector<Rgb> colours;
  std::unordered_map<std::uint32_t, std::size_t> colourNumbers;
  auto colourIndex = [&](Rgb colour) {
    // The key packs the three channels into 24 bits; for example (255, 128, 0) gives 0xFF8000.
    // try_emplace assigns the next number only to a colour not seen before, and a repeat returns
    // its first number.
    std::uint32_t key = std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
    auto [found, added] = colourNumbers.try_emplace(key, colours.size() + 1);
    if (added) colours.push_back(colour);
    return found->second;
  };
  // Black is registered first, so it is always \cf1.
  colourIndex(RgbBlack);
  for (int n = 1; n <= document.pageCount(); ++n) {
    const Page& page = document.page(n);
    for (const PageItem& item : page.items)
      if (HoldsText(item.kind)) colourIndex(document.textStyle(page.styleOf(item)).colour);
  }
  for (Rgb colour : colours)
    out += "\\red" + std::to_string(colour.r) + "\\green" + std::to_string(colour.g) + "\\blue" +
           std::to_string(colour.b) + ";";
  out += "}\n";

  // Writes the font number, the size in half-points (10.5 pt gives \fs21) and the colour number of
  // the item's text style.
  auto format = [&](const Page& page, const PageItem& item) {
    const TextStyle& style = document.textStyle(page.styleOf(item));
    return "\\f" + std::to_string(style.font) + "\\fs" +
           std::to_string(std::lround(style.size * 2)) + "\\cf" +
           std::to_string(colourIndex(style.colour)) + " ";
  };

  // Cells are drawn row by row, every column of a row in turn, so the k-th
  // cell of a table is in row k / columns.
  std::vector<std::size_t> cellsSeen(document.tables().size(), 0);
  for (int n = 1; n <= document.pageCount(); ++n) {
    const Page& page = document.page(n);
    // The first page sets the document's paper size and opens the first section with that page's
    // size.
    if (n == 1) {
      out += "\\paperw" + std::to_string(Twips(page.width)) + "\\paperh" +
             std::to_string(Twips(page.height)) + "\n\\sectd" + SectionSize(page) + "\n";
    } else {
      const Page& before = document.page(n - 1);
      // Only a change of paper size or orientation opens a new section on a new page; otherwise a
      // plain page break is enough.
      if (before.paperSize != page.paperSize || before.orientation != page.orientation)
        out += "\\sect\\sectd\\sbkpage" + SectionSize(page) + "\n";
      else
        out += "\\page\n";
    }
    for (const PageItem& item : page.items) {
      // Line and Text items become one paragraph each; any kind other than these and Cell writes
      // nothing.
      if (item.kind == ItemKind::Line || item.kind == ItemKind::Text) {
        out += "\\pard\\plain" + format(page, item);
        AppendEscaped(out, page.textOf(item));
        out += "\\par\n";
      } else if (item.kind == ItemKind::Cell) {
        const std::vector<double>& widths = document.tables().at(item.aux).columnWidths;
        // The count runs per table across all pages, so a table continued on a later page keeps
        // its column; with 3 columns, the 7th cell (count 6) is column 0 and opens a new row.
        std::size_t column = cellsSeen[item.aux]++ % widths.size();
        // Each \cellx gives a cumulative right edge: widths 1000 and 500 give \cellx1000 and
        // \cellx1500.
        if (column == 0) {
          out += "\\trowd";
          double right = 0;
          for (double width : widths) {
            right += width;
            out += "\\cellx" + std::to_string(Twips(right));
          }
          out += "\n";
        }
        out += "\\pard\\intbl\\plain";
        out += item.align == TextAlign::Center  ? "\\qc"
               : item.align == TextAlign::Right ? "\\qr"
                                                : "";
        out += format(page, item);
        // A wrapped cell keeps its lines.
        const std::vector<std::string_view> lines = TextLines(page.textOf(item));
        for (std::size_t n = 0; n < lines.size(); ++n) {
          if (n > 0) out += "\\line ";
          AppendEscaped(out, lines[n]);
        }
        out += "\\cell\n";
        // The cell in the last column closes the row.
        if (column + 1 == widths.size()) out += "\\row\n";
      }
    }
  }
  // Closes the group opened by {\rtf1.
  out += "}\n";
  return out;
}

std::optional<FileError> WriteRtf(const PageDocument& document, const std::string& path) {
  return writeFileAtomically(path, RtfText(document));
}

}  // namespace girvane
