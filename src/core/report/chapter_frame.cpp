/*
 * Implements the chapter frame: page set-up, chapter start, a tree entry keyed "P|P", the report
 * font, lines-per-page arithmetic, outline tags and headings. RowPager counts the rows on a page.
 * When the limit is reached it only raises a pending flag, and the next beginRow breaks the page,
 * so no empty page follows the last row. FixedLine writes fields into a code page 932 byte line at
 * their columns. A number wider than its field adds to a shift that moves every later field right.
 * JoinedLine just appends fields one after another.
 */
#include "report/chapter_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/step_forces.h"
#include "model/cp932.h"
#include "model/number_format.h"
#include "model/text_bytes.h"

namespace girvane {

void SetUpChapterPage(ReportContext& ctx, PrtItemIndex item, double lineSpacing) {
  const PrtItemRecord& record = ctx.ds.PrtItems[item];
  ctx.doc.setOrientation(record.Orientation);
  ctx.doc.setPaperSize(record.PaperSize);
  ctx.doc.setMarginTop("2.5cm");
  ctx.doc.setMarginBottom("1.5cm");
  ctx.doc.setMarginLeft("3.0cm");
  ctx.doc.setMarginRight("1.0cm");
  ctx.doc.setLineSpacing(lineSpacing);
}

int StartChapter(ReportContext& ctx, Byte start) {
  // Zero means this is the report's first chapter, so the document itself begins here.
  if (start == 0)
    ctx.doc.startDoc();
  else
    ctx.doc.newPage();
  return ctx.doc.currentPage();
}

std::string ChapterPrefix(const ReportContext& ctx, PrtItemIndex item) {
  if (ctx.ds.PrtChapNo != 1) return {};
  return ctx.ds.PrtItems[item].ChapNo + "　";
}

void AddChapterEntry(ReportContext& ctx, int page, PrtItemIndex item, std::string_view treeText) {
  // For example, page 7 gives the key "7|7".
  std::string key = std::to_string(page) + "|" + std::to_string(page);
  ctx.doc.addChapterEntry(key, ChapterPrefix(ctx, item) + std::string(treeText));
}

void SetChapterText(ReportContext& ctx) {
  ctx.doc.setTextAlign(TextAlign::Left);
  ctx.doc.setFontSize(ctx.ds.PrtFont.Size);
  ctx.doc.setFontName(ctx.ds.PrtFont.FontName);
}

int LinesPerPage(const ReportContext& ctx, bool withSpacing) {
  const PageDocument& doc = ctx.doc;
  double usable = doc.pageHeight() - doc.marginTop() - doc.marginBottom();
  // Measured in the font currently set, so SetChapterText must run first. For example, 15000
  // usable over 240 gives 62.5 lines; at 150 percent spacing that is 41.67, truncated to 41.
  double lines = usable / doc.textHeight("A");
  if (withSpacing) lines /= doc.lineSpacing() / 100.0;
  return static_cast<int>(std::trunc(lines));
}

int RowsInBlocks(int lines, int reserve, int block) {
  // For example, 50 lines, reserve 5 and block 4 give 11 blocks, which is 44 rows.
  return block * BlocksPerPage(lines, reserve, block);
}

int BlocksPerPage(int lines, int reserve, int block) {
  // A zero block would divide by zero, so it yields no blocks.
  if (block == 0) return 0;
  return (lines - reserve) / block;  // integer division cuts towards zero, as Fix
}

int RowsLessReserve(int lines, int reserve) {
  // This is negative when the reserve exceeds the lines.
  return lines - reserve;
}

void AddOutlineTag(ReportContext& ctx, int level, std::string_view title) {
  ctx.doc.addTag("%PDFHeader|" + std::to_string(level) + "|" + std::string(title));
}

void PrintChapterHeading(ReportContext& ctx, PrtItemIndex item, std::string_view title) {
  if (ctx.ds.PrtChapHead == 1) ctx.doc.printLine(ChapterPrefix(ctx, item) + std::string(title));
  ctx.doc.printLine("");
}

void PrintResultsOutdated(ReportContext& ctx, bool english) {
  ctx.doc.printLine(english ? std::string_view(kStaleResultsTextEn) : kStaleResultsText);
}

// A caller's flag lets a break decided at the end of one part take effect before the first row of
// the next part.
RowPager::RowPager(ReportContext& ctx, int rowLimit, int blankLines,
                   std::vector<std::string> headers, Byte* pending)
    : ctx_(ctx),
      limit_(rowLimit),
      blankLines_(blankLines),
      headers_(std::move(headers)),
      pending_(pending != nullptr ? pending : &ownPending_) {}

void RowPager::breakPage() {
  ctx_.doc.newPage();
  for (int i = 0; i < blankLines_; ++i) ctx_.doc.printLine("");
  // Runs before beginRow prints the headers, so a title block sits above them.
  if (pageStart_) pageStart_();
  *pending_ = 0;
}

void RowPager::beginRow(int lines) {
  ++counter_;
  if (counter_ != 1) {
    // The row's last line must end above the bottom margin; otherwise the
    // page would flow on without the column headers.
    PageDocument& doc = ctx_.doc;
    const double height = doc.textHeight("A");
    // Where the row's last line would start: for example, 3 lines of height 240 at 100 percent
    // give currentY + 480, and the row fits only if currentY + 720 is within the bottom margin.
    const double last =
        doc.currentY() + (std::max(lines, 1) - 1) * height * doc.lineSpacing() / 100.0;
    if (last + height <= doc.pageHeight() - doc.marginBottom()) return;
    breakPage();
    // The row that caused the break is the first row on the new page.
    counter_ = 1;
  } else if (*pending_ == 1) {
    // The previous row reached the limit, so the page breaks now that another row is actually
    // coming.
    breakPage();
  }
  for (const std::string& header : headers_) ctx_.doc.printLine(header);
}

void RowPager::endRow() {
  // A limit below 1 (a page too short for the chapter) breaks after every row.
  if (counter_ >= limit_) {
    *pending_ = 1;
    // The next beginRow then sees counter 1 and handles the pending break.
    counter_ = 0;
  }
}

void RowPager::printRow(std::string_view row, bool marked) {
  beginRow();
  if (marked) ctx_.doc.setTextColour(RgbRed);
  ctx_.doc.printLine(row);
  // Black is restored even after a plain row.
  ctx_.doc.setTextColour(RgbBlack);
  endRow();
}

void PrintFields(PageDocument& doc, std::span<const std::string> fields) {
  // Half a column of air before the next field.
  constexpr double Gap = 0.5;
  std::string line;
  std::vector<PageDocument::Squeeze> squeezes;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string& field = fields[i];
    const std::size_t begin = line.size();
    line += field;
    // The last field, an empty field, or one that ends in a blank never touches its neighbour.
    if (i + 1 == fields.size() || field.empty() || field.back() == ' ') continue;
    const std::string& next = fields[i + 1];
    if (next.empty() || next.front() == ' ') continue;
    const double columns = static_cast<double>(LenByte(field));
    // For example, a 4-column field is drawn at 3.5 / 4 = 0.875 of its width over its own byte
    // range.
    if (columns > Gap) squeezes.push_back({begin, line.size(), (columns - Gap) / columns});
  }
  doc.printLine(line, squeezes);
}

std::string RightAlignedNumber(double value, std::string_view format, int width) {
  std::string text = formatNumberOrPlain(value, format);
  // A width of zero or less leaves the number unaligned, and a refused "@" field falls back to the
  // same plain text.
  if (width <= 0) return text;
  return formatText(text, std::string(static_cast<std::size_t>(width), '@')).value_or(text);
}

FixedLine::FixedLine(int width) : bytes_(static_cast<std::size_t>(std::max(width, 0)), ' ') {}

void FixedLine::put(int column, std::string_view bytes) {
  // Columns are 1-based and moved right by earlier overflow. For example, column 20 after a shift
  // of 2 writes at byte offset 21.
  std::size_t at = static_cast<std::size_t>(std::max(column - 1 + shift_, 0));
  // A field running past the line end lengthens the line with blanks.
  if (bytes_.size() < at + bytes.size()) bytes_.resize(at + bytes.size(), ' ');
  bytes_.replace(at, bytes.size(), bytes);
}

FixedLine& FixedLine::text(int column, int width, std::string_view text) {
  std::string fitted = FitByte(text, width);
  // A cut text keeps its blanks: only the field's own bytes are written.
  put(column, toCp932Lossy(fitted).substr(0, static_cast<std::size_t>(std::max(width, 0))));
  return *this;
}

FixedLine& FixedLine::name(int column, int width, std::string_view name) {
  return text(column, width, name);
}

FixedLine& FixedLine::numberText(int column, int width, std::string_view text) {
  std::string field = std::string(text);
  Long bytes = LenByte(field);
  // Shorter numbers are padded on the left; longer ones are written whole.
  if (bytes < width) field.insert(0, static_cast<std::size_t>(width - bytes), ' ');
  put(column, toCp932Lossy(field));
  // For example, "1234.567" in width 6 is 8 bytes, so every later field moves 2 columns right.
  if (bytes > width) shift_ += bytes - width;
  return *this;
}

FixedLine& FixedLine::number(int column, int width, double value, std::string_view format) {
  return numberText(column, width, formatNumberOrPlain(value, format));
}

std::string FixedLine::str() const {
  return fromCp932(bytes_);
}

JoinedLine& JoinedLine::text(std::string_view text) {
  line_ += text;
  return *this;
}

JoinedLine& JoinedLine::name(int width, std::string_view name) {
  line_ += FitByte(name, width);
  return *this;
}

JoinedLine& JoinedLine::number(int width, double value, std::string_view format) {
  line_ += RightAlignedNumber(value, format, width);
  return *this;
}

JoinedLine& JoinedLine::numberText(int width, std::string_view text) {
  std::string field(text);
  Long bytes = LenByte(field);
  // Padding only; a number longer than its width is appended whole.
  if (bytes < width) field.insert(0, static_cast<std::size_t>(width - bytes), ' ');
  line_ += field;
  return *this;
}

}  // namespace girvane
