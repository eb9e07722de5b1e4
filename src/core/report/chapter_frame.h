#pragma once
// The frame every text chapter of the report runs on: page set-up, chapter
// start, chapter-tree entry, text settings, rows per page, outline tag,
// heading, the row and page-break rule, fixed-width lines and the red
// marking of failed rows. A chapter supplies its own values (item, texts,
// widths, reserve, blank lines) and calls these in the order listed.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_context.h"

namespace girvane {

// 1. Page set-up of the pages started after it: paper and orientation of
// item, the standard margins (top "2.5cm", bottom "1.5cm", left "3.0cm",
// right "1.0cm") and the line spacing in percent.
void SetUpChapterPage(ReportContext& ctx, PrtItemIndex item, double lineSpacing);

// 2. Starts the document when start is 0, else a new page; returns the page
// the chapter starts on (P). A chapter that starts further parts of its own
// on new pages sets start to 1 after this.
int StartChapter(ReportContext& ctx, Byte start);

// The chapter prefix: the item's number and "　" when chapter numbers are
// printed, else empty.
std::string ChapterPrefix(const ReportContext& ctx, PrtItemIndex item);

// 3. The chapter's entry in the preview's tree: key "P|P", text the prefix
// of item followed by treeText.
void AddChapterEntry(ReportContext& ctx, int page, PrtItemIndex item, std::string_view treeText);

// 4. Text settings: left alignment and the report font (a size of 0 or
// less prints at 10 points).
void SetChapterText(ReportContext& ctx);

// 5. Lines per page L = Fix(usable height / height of "A" / (spacing / 100))
// in the font just set; withSpacing false leaves the spacing out.
int LinesPerPage(const ReportContext& ctx, bool withSpacing = true);
// The row limits a chapter derives from L with its reserve r and block b.
int RowsInBlocks(int lines, int reserve, int block);   // b * Fix((L - r) / b)
int BlocksPerPage(int lines, int reserve, int block);  // Fix((L - r) / b)
int RowsLessReserve(int lines, int reserve);           // L - r

// 6. An outline tag "%PDFHeader|level|title" at the current place.
void AddOutlineTag(ReportContext& ctx, int level, std::string_view title);

// 7. The heading line (prefix and title) when headings are printed, then one
// blank line in any case.
void PrintChapterHeading(ReportContext& ctx, PrtItemIndex item, std::string_view title);

// What a result chapter prints under its heading when its results were made
// for other counts than the model has now; english for a chapter printed in
// English.
inline constexpr const char* kStaleResultsTextEn =
    "Input data has been changed. Please calculate again from the previous step!";
void PrintResultsOutdated(ReportContext& ctx, bool english = false);

// 8 and 10. Rows with the page-break rule: every page, the first included,
// begins its rows with the column headers; the row after the limit starts a
// new page with the chapter's blank lines; no empty page after the last row.
// A marked row prints red, and every row leaves the colour black.
class RowPager {
 public:
  // pending: the page-break flag; the pager's own unless a chapter keeps it
  // across its parts (the preview's Flag).
  RowPager(ReportContext& ctx, int rowLimit, int blankLines, std::vector<std::string> headers,
           Byte* pending = nullptr);

  void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
  void setRowLimit(int rowLimit) { limit_ = rowLimit; }
  // What a page begun by a break prints after its blank lines, before the
  // column headers (a title block, margins of its own).
  void setPageStart(std::function<void()> pageStart) { pageStart_ = std::move(pageStart); }
  void printRow(std::string_view row, bool marked = false);
  // For a row of several lines: before its first and after its last line.
  // A row that would run past the page's bottom margin begins a page of its
  // own, as a break does, so that every page of a table opens with its
  // column headers.
  void beginRow(int lines = 1);
  void endRow();
  int rowsOnPage() const { return counter_; }

 private:
  ReportContext& ctx_;
  int limit_;
  int blankLines_;
  std::vector<std::string> headers_;
  Byte ownPending_ = 0;
  Byte* pending_;
  std::function<void()> pageStart_;
  int counter_ = 0;

  void breakPage();
};

// 9. A line of fixed columns counted in code page 932 bytes (a full-width
// character takes two). Fields are put from their 1-based start column for
// their width, in column order. A name is fitted to its width (cut or filled
// with blanks). A number is formatted and right-aligned in its width and is
// never cut: a longer one is printed whole and moves the rest of the line to
// the right, as does a text that carries numbers; a cut number would read as
// another value.
class FixedLine {
 public:
  explicit FixedLine(int width = 0);
  FixedLine& text(int column, int width, std::string_view text);  // cut to the width
  FixedLine& name(int column, int width, std::string_view name);  // FitByte
  FixedLine& number(int column, int width, double value, std::string_view format);
  FixedLine& numberText(int column, int width, std::string_view text);  // right-aligned, whole
  std::string str() const;

 private:
  void put(int column, std::string_view bytes);
  std::string bytes_;  // code page 932
  int shift_ = 0;      // how far earlier long numbers pushed the columns right
};

// A line of fields joined one after another: numbers right-aligned in their
// width, names fitted to theirs; nothing is cut but names.
class JoinedLine {
 public:
  JoinedLine& text(std::string_view text);
  JoinedLine& name(int width, std::string_view name);
  JoinedLine& number(int width, double value, std::string_view format);
  JoinedLine& numberText(int width, std::string_view text);
  const std::string& str() const { return line_; }

 private:
  std::string line_;
};

// Prints the fields joined as one line. A field whose text runs up to the
// next one (no blank between them) is drawn a little narrower, so that a gap
// stays between them as between the words of the header; the columns of the
// line stay as they are.
void PrintFields(PageDocument& doc, std::span<const std::string> fields);

// A number in format ("0.000"), right-aligned by the "@" field of width;
// a format the formatter refuses prints the plain number.
std::string RightAlignedNumber(double value, std::string_view format, int width);

}  // namespace girvane
