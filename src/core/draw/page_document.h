#pragma once
// A paged document as the report, the web-check detail pages and the
// reinforcement log print it: a display list in twips (1440 to the inch, x to
// the right and y downward from the top-left corner of the paper). The page
// flow (a line that does not fit begins a new page), the current position and
// every text measure are settled while the document is built, from the
// injected TextMetrics, so what the preview, the printer, the PDF file and the
// RTF file show is decided here once.
//
// Text is stored compactly, a text buffer per page and interned styles, so
// that documents of tens of thousands of pages fit in memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/rgb.h"
#include "draw/style_table.h"
#include "draw/text_metrics.h"
#include "model/types.h"

namespace girvane {

class Canvas;

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerCm = TwipsPerInch / 2.54;

// A length written with its unit: "2.5cm", "25mm", "1in", "12pt", or a bare
// number of twips. nullopt when the text is no such length.
std::optional<double> ParseTwips(std::string_view text);

// Paper codes of the printer interface (9 A4, 8 A3, 66 A2) in twips, portrait;
// any other code is taken as A4.
struct PaperExtent {
  double width;
  double height;
};
PaperExtent PaperExtentOf(Long paperCode);

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, None };
enum class BrushStyle : std::uint8_t { Solid, None, Hatch };
enum class TableRuling : std::uint8_t { None, Outline, Grid };

struct TextStyle {
  std::uint32_t font = 0;  // index into PageDocument::fonts()
  float size = 10;         // points, always above 0
  Rgb colour = RgbBlack;
  bool operator==(const TextStyle&) const = default;
};

struct ShapeStyle {
  Rgb penColour = RgbBlack;
  float penWidth = 0;  // twips; 0 is the thinnest line the device draws
  PenStyle penStyle = PenStyle::Solid;
  Rgb brushColour = RgbWhite;
  BrushStyle brushStyle = BrushStyle::None;
  bool operator==(const ShapeStyle&) const = default;
};

// Equal styles hash alike (a pen width of -0 is the width 0).
std::uint64_t StyleHash(const TextStyle& style);
std::uint64_t StyleHash(const ShapeStyle& style);

enum class ItemKind : std::uint8_t {
  Line,       // a printed line: one paragraph of the flowing text
  Text,       // text written at a position
  Cell,       // the text of a table cell, placed in its box like any text
  Segment,    // a straight line from (x, y) to (w, h)
  Rectangle,  // x, y, w, h
  Polygon,    // closed; its points are in the page's point list
  Picture,    // a finished drawing placed in the box x, y, w, h
};

inline bool HoldsText(ItemKind kind) {
  return kind == ItemKind::Line || kind == ItemKind::Text || kind == ItemKind::Cell;
}

// The lines of a text item: one, or those of a wrapped table cell, which its
// text holds joined by "\n".
std::vector<std::string_view> TextLines(std::string_view text);

// One element of a page. Text items: (x, y) is the top-left corner of the
// text's box before it is turned by angle (tenths of a degree, counter-
// clockwise) about that corner, w and h its width and height; the text is
// Page::textOf. Shapes use a ShapeStyle, texts a TextStyle, by the index
// Page::styleOf. A cell's aux is its table's number, a picture's its number in
// PageDocument::pictures().
//
// Documents run to tens of thousands of pages of a hundred items or more, so
// an item is kept at 32 bytes: its style index and its text's bytes or
// polygon's coordinates are packed into 16 bits each and the start into 32.
// An item whose numbers do not fit (a text of 65,535 bytes or more, a polygon
// of as many coordinates, a style from the 65,535th on) keeps them whole in a
// LargeItem of its page instead: its packed size then holds LargeItemMark and
// its packed start the LargeItem's index. Read them through Page only.
struct PageItem {
  ItemKind kind = ItemKind::Line;
  TextAlign align = TextAlign::Left;  // cells: the alignment inside the box
  std::int16_t angle = 0;
  std::uint16_t packedStyle = 0;
  std::uint16_t packedSize = 0;
  float x = 0, y = 0, w = 0, h = 0;
  std::uint32_t packedBegin = 0;
  std::uint32_t aux = 0;
};
static_assert(sizeof(PageItem) == 32);

inline constexpr std::uint16_t LargeItemMark = 0xFFFF;

// Where the text or points of an item too large to pack lie, and its style.
struct LargeItem {
  std::size_t begin = 0;
  std::size_t size = 0;
  std::uint32_t style = 0;
};

// A part of a printed line drawn narrower than the font sets it, from its
// start: the bytes begin to end of the line's text, scale times as wide. A
// field of fixed columns that its text fills keeps a gap before the next.
struct SqueezedRun {
  std::uint32_t item = 0;  // the line's index among the page's items
  std::uint32_t begin = 0, end = 0;
  float scale = 1;
};

struct Page {
  Long paperSize = 9;
  Byte orientation = 0;  // 0 portrait, 1 landscape
  double width = 0, height = 0;
  // Where the printed lines of the page may reach: the page width less the
  // right margin, the nearest to the left when the margins changed on the
  // page; 0 before a line is printed.
  double textRight = 0;
  std::vector<PageItem> items;
  std::string text;                   // the bytes of every text item
  std::vector<float> points;          // polygon corners, x and y in turn
  std::vector<LargeItem> large;       // the items too large to pack, rarely any
  std::vector<SqueezedRun> squeezed;  // by item, in order

  std::uint32_t styleOf(const PageItem& item) const {
    return item.packedSize == LargeItemMark ? large[item.packedBegin].style : item.packedStyle;
  }
  // Empty for an item that holds no text.
  std::string_view textOf(const PageItem& item) const {
    if (!HoldsText(item.kind)) return {};
    if (item.packedSize != LargeItemMark)
      return std::string_view(text).substr(item.packedBegin, item.packedSize);
    const LargeItem& whole = large[item.packedBegin];
    return std::string_view(text).substr(whole.begin, whole.size);
  }
  // Empty for an item that is no polygon.
  std::span<const float> pointsOf(const PageItem& item) const {
    if (item.kind != ItemKind::Polygon) return {};
    if (item.packedSize != LargeItemMark)
      return std::span<const float>(points).subspan(item.packedBegin, item.packedSize);
    const LargeItem& whole = large[item.packedBegin];
    return std::span<const float>(points).subspan(whole.begin, whole.size);
  }
};

// A mark at a place of the document: the PDF outline is made of the tags
// "%PDFHeader|level|title".
struct DocumentTag {
  std::string text;
  int page = 0;  // from 1
  double y = 0;  // twips from the top edge
};

// An entry of the preview's chapter tree; its key is "page|page".
struct ChapterEntry {
  std::string key;
  std::string text;
};

// A drawing placed on a page: the canvas as it was finished and how it goes
// into its box (10 whole and centred with its proportions kept, 11 stretched
// over the box).
struct PagePicture {
  std::shared_ptr<const Canvas> canvas;
  int placement = 10;
};

struct TableCell {
  std::string text;
  Rgb colour = RgbBlack;
  TextAlign align = TextAlign::Left;
  // A text wider than its cell is set in lines, broken after blanks and
  // commas where it can be (else between full-width characters, at worst
  // between any two), and its row grows by a line height for each further
  // line; a cell that does not wrap prints its text on one line, whatever
  // its width.
  bool wraps = false;
};

// A table placed at the left margin below the current position. Rows that
// no longer fit above the bottom margin continue on a new page. A cell's
// text is one item of its page; the lines of a wrapped cell are joined by
// "\n" in it.
struct PageTable {
  PageTable(int rows, int columns);
  int rows() const { return static_cast<int>(rowHeights.size()); }
  int columns() const { return static_cast<int>(columnWidths.size()); }
  TableCell& cell(int row, int column);  // from 1; throws std::out_of_range
  const TableCell& cell(int row, int column) const;
  // Widths and heights as length texts ("6.5cm"); false, nothing changed,
  // when the text is no length or the index no column or row.
  bool setColumnWidth(int column, std::string_view length);
  bool setRowHeight(int row, std::string_view length);
  bool setRowHeights(std::string_view length);

  std::vector<double> columnWidths;  // twips
  std::vector<double> rowHeights;    // twips
  std::vector<TableCell> cells;      // row by row
  TableRuling ruling = TableRuling::Grid;
};

// Where a table was drawn: its left edge, its columns and, row by row, the
// page, top and height each row took (a row grows for a wrapped cell), in
// twips.
struct TableRowPlace {
  int page = 0;  // from 1
  double top = 0;
  double height = 0;
};
struct DrawnTable {
  double left = 0;
  std::vector<double> columnWidths;
  std::vector<TableRowPlace> rows;
};

// The space between a table cell's rules and its text, left and right.
inline constexpr double TableCellPadding = TwipsPerCm * 0.1;

class PageDocument {
 public:
  explicit PageDocument(const TextMetrics& metrics);

  // Paper code and orientation take effect from the next page started.
  void setPaperSize(Long paperCode) { paperSize_ = paperCode; }
  Long paperSize() const { return paperSize_; }
  void setOrientation(Byte orientation) { orientation_ = orientation == 0 ? 0 : 1; }
  Byte orientation() const { return orientation_; }

  // Margins as length texts; false, the margin unchanged, when the text is no
  // length. Read back in twips. They steer the page flow at once and place
  // the first line of every page started later.
  bool setMarginTop(std::string_view length);
  bool setMarginBottom(std::string_view length);
  bool setMarginLeft(std::string_view length);
  bool setMarginRight(std::string_view length);
  double marginTop() const { return marginTop_; }
  double marginBottom() const { return marginBottom_; }
  double marginLeft() const { return marginLeft_; }
  double marginRight() const { return marginRight_; }

  // Text settings, for the text printed after them. A size of 0 or less
  // prints at 10 points; fontSize() reads back what was set.
  void setFontName(std::string_view name);
  const std::string& fontName() const { return fontName_; }
  void setFontSize(double points);
  double fontSize() const { return fontSize_; }
  void setTextColour(Rgb colour);
  Rgb textColour() const { return textColour_; }
  void setTextAlign(TextAlign align) { textAlign_ = align; }
  TextAlign textAlign() const { return textAlign_; }
  void setTextAngle(int tenthsOfDegree) { textAngle_ = tenthsOfDegree; }
  int textAngle() const { return textAngle_; }
  void setLineSpacing(double percent);  // 100 single, 150 one and a half
  double lineSpacing() const { return lineSpacing_; }

  // Pen and brush of the shapes drawn after them.
  void setPen(Rgb colour, double widthTwips, PenStyle style);
  void setPenColour(Rgb colour);
  void setPenWidth(double widthTwips);
  void setPenStyle(PenStyle style);
  void setBrush(Rgb colour, BrushStyle style);
  void setBrushColour(Rgb colour);
  void setBrushStyle(BrushStyle style);

  // The document is started once; a new page asked for before it starts the
  // document, and starting it again only begins a new page. Whatever is
  // printed before the start starts it too. Ending completes the document.
  void startDoc();
  void newPage();
  void endDoc() { ended_ = true; }
  bool started() const { return !pages_.empty(); }
  bool ended() const { return ended_; }

  // Prints text as one line from the left margin (centred or right-aligned
  // between the margins by the text alignment) and moves down by its height
  // times the line spacing; a line that no longer fits above the bottom
  // margin begins a new page at the top margin. An empty text is a blank line.
  void printLine(std::string_view text);
  // The same with parts of the line drawn narrower (bytes of text).
  struct Squeeze {
    std::size_t begin = 0, end = 0;
    double scale = 1;
  };
  void printLine(std::string_view text, std::span<const Squeeze> squeezes);
  // Writes text at the current position, aligned on it, without moving.
  void writeText(std::string_view text);
  // Prints text as one line that begins at the current position, wherever
  // it lies (also outside the margins, turned by the text angle), and moves
  // down by its height times the line spacing.
  void printLineAtCurrent(std::string_view text);
  double textWidth(std::string_view text) const;
  double textHeight(std::string_view text) const;

  // The current position in twips from the page's left and top edges; it may
  // be set anywhere, also outside the margins.
  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double twips) { x_ = twips; }
  void setCurrentY(double twips) { y_ = twips; }

  // Of the current page; before the start, of the page the settings give.
  double pageWidth() const;
  double pageHeight() const;
  int currentPage() const { return static_cast<int>(pages_.size()); }  // 0 before the start
  int pageCount() const { return static_cast<int>(pages_.size()); }

  void drawLine(double x1, double y1, double x2, double y2);
  void drawRectangle(double left, double top, double width, double height);
  void drawPolygon(std::span<const double> xy);  // x and y in turn, closed
  // The same from a point-list text "x1 y1 x2 y2 ..." (blanks or commas);
  // false, nothing drawn, when the text holds anything else.
  bool drawPolygon(std::string_view pointList);
  void drawTable(const PageTable& table);
  // Places the finished drawing in the box (twips) with placement 10 or 11.
  void drawPicture(std::shared_ptr<const Canvas> canvas, double left, double top, double width,
                   double height, int placement);

  // A tag at the current place (page and y).
  void addTag(std::string_view text);
  const std::vector<DocumentTag>& tags() const { return tags_; }
  void addChapterEntry(std::string_view key, std::string_view text);
  const std::vector<ChapterEntry>& chapterEntries() const { return chapters_; }

  const Page& page(int number) const;  // from 1; throws std::out_of_range
  const std::vector<std::string>& fonts() const { return fonts_; }
  const std::vector<PagePicture>& pictures() const { return pictures_; }
  // By the index Page::styleOf gives; throw std::out_of_range for no style.
  const TextStyle& textStyle(std::uint32_t index) const { return textStyles_.at(index); }
  const ShapeStyle& shapeStyle(std::uint32_t index) const { return shapeStyles_.at(index); }
  std::size_t textStyleCount() const { return textStyles_.size(); }
  std::size_t shapeStyleCount() const { return shapeStyles_.size(); }
  // The tables drawn, by table number (a cell item's aux).
  const std::vector<DrawnTable>& tables() const { return tables_; }
  const TextMetrics& metrics() const { return metrics_; }
  // Bytes the document holds in memory.
  std::size_t memoryUse() const;

 private:
  Page& current();
  void beginPage();
  void finishPage();
  std::uint32_t textStyleIndex();
  std::uint32_t shapeStyleIndex();
  double printedSize() const;
  void addText(ItemKind kind, std::string_view text, double x, double y, double width,
               double height, TextAlign align, std::uint32_t aux = 0);
  void addShape(ItemKind kind, double x, double y, double w, double h, std::size_t begin = 0,
                std::size_t size = 0);
  static void placeItem(Page& page, PageItem item, std::size_t begin, std::size_t size,
                        std::uint32_t style);

  const TextMetrics& metrics_;
  Long paperSize_ = 9;
  Byte orientation_ = 0;
  double marginTop_ = TwipsPerInch, marginBottom_ = TwipsPerInch;
  double marginLeft_ = TwipsPerInch, marginRight_ = TwipsPerInch;
  std::string fontName_ = "ＭＳ 明朝";
  double fontSize_ = 10;
  Rgb textColour_ = RgbBlack;
  TextAlign textAlign_ = TextAlign::Left;
  int textAngle_ = 0;
  double lineSpacing_ = 100;
  ShapeStyle shape_;
  double x_ = 0, y_ = 0;
  bool ended_ = false;

  std::vector<Page> pages_;
  std::vector<DocumentTag> tags_;
  std::vector<ChapterEntry> chapters_;
  std::vector<std::string> fonts_;
  StyleTable<TextStyle> textStyles_;
  StyleTable<ShapeStyle> shapeStyles_;
  std::vector<DrawnTable> tables_;
  std::vector<PagePicture> pictures_;
  std::optional<std::uint32_t> textStyle_;  // the current settings' style, once interned
  std::optional<std::uint32_t> shapeStyle_;
};

}  // namespace girvane
