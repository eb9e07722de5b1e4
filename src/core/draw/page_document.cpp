/*
 * Builds a paged document in memory. Text lines, free texts, shapes, polygons, tables and pictures
 * go onto the last page as compact items, and their text bytes and polygon points sit in buffers
 * shared by the whole page. A cursor (x_, y_ in twips) walks down from the top margin, and
 * printLine and drawTable start a new page when the next line or row would cross the bottom
 * margin. Text and shape styles are interned as indices, and the current index is cached until a
 * setter changes the style. The first drawing call opens a page if startDoc has not, and each page
 * takes the paper size and orientation in force when it begins.
 */
#include "draw/page_document.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "draw/text_wrap.h"

namespace girvane {

namespace {

// Twips per millimetre: twips per inch divided by the 25.4 millimetres in an inch.
constexpr double MmToTwips = TwipsPerInch / 25.4;
constexpr double FallbackPoints = 10;  // the size a size of 0 or less prints at

// Only spaces and tabs are trimmed; a newline is left in place and makes a number fail to read.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The whole trimmed text must be one finite number. "12x", "inf" and an empty text give nullopt,
// and so does a leading plus sign, which std::from_chars does not accept.
std::optional<double> ParsePlain(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace

// The number before a suffix may have blanks around it: "2.5 cm" reads as 2.5 times TwipsPerCm,
// "12pt" as 240 and "300" as 300 twips. Suffixes match in lower case only, and a suffix with no
// number before it gives nullopt.
std::optional<double> ParseTwips(std::string_view text) {
  text = Trim(text);
  struct Unit {
    std::string_view suffix;
    double twips;
  };
  static constexpr Unit units[] = {
      {"cm", TwipsPerCm}, {"mm", MmToTwips}, {"in", TwipsPerInch}, {"pt", 20.0}, {"tw", 1.0}};
  for (const Unit& unit : units) {
    if (EndsWith(text, unit.suffix)) {
      auto number = ParsePlain(text.substr(0, text.size() - unit.suffix.size()));
      if (!number) return std::nullopt;
      return *number * unit.twips;
    }
  }
  return ParsePlain(text);
}

// Always returns at least one line: "" gives one empty line, "a\nb" gives "a" and "b", and a
// trailing newline adds a final empty line. The views point into text, which must outlive them.
std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return lines;
    at = end + 1;
  }
}

// Portrait width and height in twips: code 8 gives 297 by 420 mm, code 66 gives 420 by 594 mm, and
// any other code gives 210 by 297 mm.
PaperExtent PaperExtentOf(Long paperCode) {
  switch (paperCode) {
    case 8: return {297 * MmToTwips, 420 * MmToTwips};
    case 66: return {420 * MmToTwips, 594 * MmToTwips};
    default: return {210 * MmToTwips, 297 * MmToTwips};
  }
}

namespace {
// Each value is mixed in by exclusive-or followed by a multiply, so the order of the fields
// changes the hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ value) * 0x100000001b3ull;
}
std::uint64_t ColourBits(Rgb colour) {
  return std::uint64_t{colour.r} | std::uint64_t{colour.g} << 8 | std::uint64_t{colour.b} << 16;
}
std::uint64_t FloatBits(float value) {
  // Equal floats hash alike: -0 == 0 though their bits differ.
  return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
}
// The low bits pick a slot: every bit of the hash is stirred into them.
std::uint64_t Spread(std::uint64_t hash) {
  hash = (hash ^ (hash >> 33)) * 0xff51afd7ed558ccdull;
  hash = (hash ^ (hash >> 33)) * 0xc4ceb9fe1a85ec53ull;
  return hash ^ (hash >> 33);
}
constexpr std::uint64_t HashStart = 0xcbf29ce484222325ull;
}  // namespace

// Styles whose fields compare equal hash alike, and a size of -0 counts as 0.
std::uint64_t StyleHash(const TextStyle& style) {
  std::uint64_t hash = Mix(HashStart, style.font);
  hash = Mix(hash, FloatBits(style.size));
  return Spread(Mix(hash, ColourBits(style.colour)));
}

std::uint64_t StyleHash(const ShapeStyle& style) {
  std::uint64_t hash = Mix(HashStart, ColourBits(style.penColour));
  hash = Mix(hash, FloatBits(style.penWidth));
  hash = Mix(hash, static_cast<std::uint64_t>(style.penStyle));
  hash = Mix(hash, ColourBits(style.brushColour));
  return Spread(Mix(hash, static_cast<std::uint64_t>(style.brushStyle)));
}

// A negative count makes that dimension empty. Columns start 2 cm wide and rows 0.5 cm high. cells
// is sized from the two vectors, so it must be declared after them in the class, because members
// are built in declaration order.
PageTable::PageTable(int rows, int columns)
    : columnWidths(static_cast<std::size_t>(std::max(columns, 0)), TwipsPerCm * 2),
      rowHeights(static_cast<std::size_t>(std::max(rows, 0)), TwipsPerCm * 0.5),
      cells(columnWidths.size() * rowHeights.size()) {}

TableCell& PageTable::cell(int row, int column) {
  // Shares the const version's bounds check; the cast is sound because *this is not const here.
  return const_cast<TableCell&>(static_cast<const PageTable&>(*this).cell(row, column));
}

const TableCell& PageTable::cell(int row, int column) const {
  // Rows and columns count from 1, and cells are stored row by row: with 3 columns, cell(2, 1) is
  // cells[3].
  if (row < 1 || row > rows() || column < 1 || column > columns())
    throw std::out_of_range("table cell");
  return cells[static_cast<std::size_t>((row - 1) * columns() + (column - 1))];
}

bool PageTable::setColumnWidth(int column, std::string_view length) {
  // A length that does not read, or a column outside 1..columns(), returns false and changes
  // nothing.
  auto twips = ParseTwips(length);
  if (!twips || column < 1 || column > columns()) return false;
  columnWidths[static_cast<std::size_t>(column - 1)] = *twips;
  return true;
}

bool PageTable::setRowHeight(int row, std::string_view length) {
  auto twips = ParseTwips(length);
  if (!twips || row < 1 || row > rows()) return false;
  rowHeights[static_cast<std::size_t>(row - 1)] = *twips;
  return true;
}

bool PageTable::setRowHeights(std::string_view length) {
  // Sets every row to the same height; an unreadable length changes none of them.
  auto twips = ParseTwips(length);
  if (!twips) return false;
  std::fill(rowHeights.begin(), rowHeights.end(), *twips);
  return true;
}

PageDocument::PageDocument(const TextMetrics& metrics) : metrics_(metrics) {}

namespace {
// target keeps its old value when the length does not read.
bool SetLength(double& target, std::string_view length) {
  auto twips = ParseTwips(length);
  if (!twips) return false;
  target = *twips;
  return true;
}
}  // namespace

bool PageDocument::setMarginTop(std::string_view length) {
  return SetLength(marginTop_, length);
}
bool PageDocument::setMarginBottom(std::string_view length) {
  return SetLength(marginBottom_, length);
}
bool PageDocument::setMarginLeft(std::string_view length) {
  return SetLength(marginLeft_, length);
}
bool PageDocument::setMarginRight(std::string_view length) {
  return SetLength(marginRight_, length);
}

void PageDocument::setFontName(std::string_view name) {
  // An unchanged name keeps the cached style index, whereas setting any size or colour drops it.
  if (name == fontName_) return;
  fontName_ = name;
  textStyle_.reset();
}

void PageDocument::setFontSize(double points) {
  fontSize_ = points;
  textStyle_.reset();
}

void PageDocument::setTextColour(Rgb colour) {
  textColour_ = colour;
  textStyle_.reset();
}

void PageDocument::setLineSpacing(double percent) {
  // Line spacing is not part of the text style, so the cache stays; it only scales how far
  // printLine and printLineAtCurrent move y_.
  lineSpacing_ = percent;
}

void PageDocument::setPen(Rgb colour, double widthTwips, PenStyle style) {
  shape_.penColour = colour;
  // A negative width is taken as 0, and the width is stored as a float.
  shape_.penWidth = static_cast<float>(std::max(widthTwips, 0.0));
  shape_.penStyle = style;
  shapeStyle_.reset();
}
void PageDocument::setPenColour(Rgb colour) {
  // The single-field setters go through setPen or setBrush, so each of them drops the cached shape
  // style.
  setPen(colour, shape_.penWidth, shape_.penStyle);
}
void PageDocument::setPenWidth(double widthTwips) {
  setPen(shape_.penColour, widthTwips, shape_.penStyle);
}
void PageDocument::setPenStyle(PenStyle style) {
  setPen(shape_.penColour, shape_.penWidth, style);
}
void PageDocument::setBrush(Rgb colour, BrushStyle style) {
  shape_.brushColour = colour;
  shape_.brushStyle = style;
  shapeStyle_.reset();
}
void PageDocument::setBrushColour(Rgb colour) {
  setBrush(colour, shape_.brushStyle);
}
void PageDocument::setBrushStyle(BrushStyle style) {
  setBrush(shape_.brushColour, style);
}

void PageDocument::startDoc() {
  // startDoc and newPage both begin a page; the first drawing call also begins one if neither came
  // first.
  beginPage();
}

void PageDocument::newPage() {
  beginPage();
}

void PageDocument::finishPage() {
  // New items only go to the last page, so the page being left can give back its spare capacity.
  if (pages_.empty()) return;
  Page& page = pages_.back();
  page.items.shrink_to_fit();
  page.text.shrink_to_fit();
  page.points.shrink_to_fit();
  page.large.shrink_to_fit();
  page.squeezed.shrink_to_fit();
}

void PageDocument::beginPage() {
  finishPage();
  Page page;
  page.paperSize = paperSize_;
  page.orientation = orientation_;
  // The page's size is fixed here from the paper code and orientation in force now; orientation 0
  // keeps the portrait width and height, and any other value swaps them.
  PaperExtent extent = PaperExtentOf(paperSize_);
  page.width = orientation_ == 0 ? extent.width : extent.height;
  page.height = orientation_ == 0 ? extent.height : extent.width;
  pages_.push_back(std::move(page));
  // The cursor returns to the top-left corner inside the margins.
  x_ = marginLeft_;
  y_ = marginTop_;
}

Page& PageDocument::current() {
  // Opens the first page on demand, so callers may draw before startDoc.
  if (pages_.empty()) beginPage();
  return pages_.back();
}

double PageDocument::pageWidth() const {
  // With no page yet, this is the size the next page will get.
  if (!pages_.empty()) return pages_.back().width;
  PaperExtent extent = PaperExtentOf(paperSize_);
  return orientation_ == 0 ? extent.width : extent.height;
}

double PageDocument::pageHeight() const {
  if (!pages_.empty()) return pages_.back().height;
  PaperExtent extent = PaperExtentOf(paperSize_);
  return orientation_ == 0 ? extent.height : extent.width;
}

double PageDocument::printedSize() const {
  // Text is measured and styled at this size too, so a size of 0 or less behaves as 10 points
  // throughout.
  return fontSize_ > 0 ? fontSize_ : FallbackPoints;
}

double PageDocument::textWidth(std::string_view text) const {
  // Points times 20 gives twips, the unit all lengths are kept in.
  return metrics_.textWidth(text, fontName_, printedSize() * 20);
}

double PageDocument::textHeight(std::string_view text) const {
  return metrics_.textHeight(text, fontName_, printedSize() * 20);
}

std::uint32_t PageDocument::textStyleIndex() {
  // The cached index holds until a text setter resets it. A font name new to fonts_ is added at
  // the end, and the style refers to it by its position there.
  if (textStyle_) return *textStyle_;
  auto font = std::find(fonts_.begin(), fonts_.end(), fontName_);
  if (font == fonts_.end()) font = fonts_.insert(fonts_.end(), fontName_);
  TextStyle style{static_cast<std::uint32_t>(font - fonts_.begin()),
                  static_cast<float>(printedSize()), textColour_};
  textStyle_ = textStyles_.intern(style);
  return *textStyle_;
}

std::uint32_t PageDocument::shapeStyleIndex() {
  if (shapeStyle_) return *shapeStyle_;
  shapeStyle_ = shapeStyles_.intern(shape_);
  return *shapeStyle_;
}

void PageDocument::placeItem(Page& page, PageItem item, std::size_t begin, std::size_t size,
                             std::uint32_t style) {
  // Small items keep begin, size and style in their own fields. When size or style reaches
  // LargeItemMark, or begin needs more than 32 bits, both small fields hold the mark and
  // packedBegin holds the entry's index in page.large. A packed size or style is always below the
  // mark, so the mark cannot be mistaken for one.
  if (size < LargeItemMark && style < LargeItemMark && begin <= UINT32_MAX) {
    item.packedStyle = static_cast<std::uint16_t>(style);
    item.packedSize = static_cast<std::uint16_t>(size);
    item.packedBegin = static_cast<std::uint32_t>(begin);
  } else {
    item.packedStyle = LargeItemMark;
    item.packedSize = LargeItemMark;
    item.packedBegin = static_cast<std::uint32_t>(page.large.size());
    page.large.push_back({begin, size, style});
  }
  page.items.push_back(item);
}

void PageDocument::addText(ItemKind kind, std::string_view text, double x, double y, double width,
                           double height, TextAlign align, std::uint32_t aux) {
  std::uint32_t style = textStyleIndex();
  Page& page = current();
  PageItem item;
  item.kind = kind;
  item.align = align;
  // The angle is clamped to plus or minus 3600 so that it fits the 16-bit field.
  item.angle = static_cast<std::int16_t>(std::clamp(textAngle_, -3600, 3600));
  item.x = static_cast<float>(x);
  item.y = static_cast<float>(y);
  item.w = static_cast<float>(width);
  item.h = static_cast<float>(height);
  item.aux = aux;
  // The item records where its bytes will start in the page's text buffer and how many there are,
  // and only then are the bytes appended.
  placeItem(page, item, page.text.size(), text.size(), style);
  page.text.append(text);
}

void PageDocument::printLine(std::string_view text) {
  // current() comes first so that a page exists and y_ starts at the top margin before the fit
  // test.
  current();
  double height = textHeight(text);
  // A line that would cross the bottom margin starts a new page, unless y_ is still at the top
  // margin; a line taller than the whole room then prints on this page instead of starting page
  // after page. Example: with y_ at 15000, a height of 300 and room ending at 15100, the line
  // moves to a new page.
  if (y_ + height > pageHeight() - marginBottom_ && y_ > marginTop_) beginPage();
  double width = textWidth(text);
  double left = marginLeft_;
  double right = pageWidth() - marginRight_;
  double x = textAlign_ == TextAlign::Center  ? (left + right - width) / 2
             : textAlign_ == TextAlign::Right ? right - width
                                              : left;
  // x already carries the alignment, so the item itself is stored as left-aligned.
  addText(ItemKind::Line, text, x, y_, width, height, TextAlign::Left);
  Page& page = pages_.back();
  // textRight keeps the narrowest right edge printed to on the page, and 0 means none yet.
  if (page.textRight == 0 || right < page.textRight) page.textRight = right;
  x_ = marginLeft_;
  // y_ advances by the line's height scaled by the spacing percent: a 240-twip line at 150 moves
  // it 360.
  y_ += height * lineSpacing_ / 100.0;
}

void PageDocument::printLine(std::string_view text, std::span<const Squeeze> squeezes) {
  printLine(text);
  Page& page = pages_.back();
  // printLine adds exactly one item, possibly after starting a page, so the line is the last item
  // of the last page.
  const auto item = static_cast<std::uint32_t>(page.items.size() - 1);
  for (const Squeeze& s : squeezes) {
    // begin and end are byte offsets into text. Runs that are empty, reach past the text, or have
    // a scale outside (0, 1) are dropped, and !(scale > 0) drops a NaN scale as well.
    if (s.begin >= s.end || s.end > text.size() || !(s.scale > 0) || s.scale >= 1) continue;
    page.squeezed.push_back({item, static_cast<std::uint32_t>(s.begin),
                             static_cast<std::uint32_t>(s.end), static_cast<float>(s.scale)});
  }
}

void PageDocument::writeText(std::string_view text) {
  // Places text at the cursor without moving the cursor or breaking the page; the alignment is
  // taken about x_.
  current();
  double width = textWidth(text);
  double x = textAlign_ == TextAlign::Center  ? x_ - width / 2
             : textAlign_ == TextAlign::Right ? x_ - width
                                              : x_;
  addText(ItemKind::Text, text, x, y_, width, textHeight(text), TextAlign::Left);
}

void PageDocument::printLineAtCurrent(std::string_view text) {
  // Starts at the cursor with no alignment and no page break, and moves only y_ down.
  current();
  double height = textHeight(text);
  addText(ItemKind::Line, text, x_, y_, textWidth(text), height, TextAlign::Left);
  y_ += height * lineSpacing_ / 100.0;
}

void PageDocument::addShape(ItemKind kind, double x, double y, double w, double h,
                            std::size_t begin, std::size_t size) {
  // Uses the same packing as texts; begin and size locate a polygon's coordinates in page.points.
  std::uint32_t style = shapeStyleIndex();
  Page& page = current();
  PageItem item;
  item.kind = kind;
  item.x = static_cast<float>(x);
  item.y = static_cast<float>(y);
  item.w = static_cast<float>(w);
  item.h = static_cast<float>(h);
  placeItem(page, item, begin, size, style);
}

void PageDocument::drawLine(double x1, double y1, double x2, double y2) {
  // A segment keeps its second end in the width and height fields.
  addShape(ItemKind::Segment, x1, y1, x2, y2);
}

void PageDocument::drawRectangle(double left, double top, double width, double height) {
  addShape(ItemKind::Rectangle, left, top, width, height);
}

void PageDocument::drawPolygon(std::span<const double> xy) {
  // An odd last value is dropped, and fewer than two points draw nothing. begin is read before the
  // item is placed and the coordinates follow it, so the item points at them.
  std::size_t count = xy.size() / 2 * 2;
  if (count < 4) return;
  std::size_t begin = current().points.size();
  addShape(ItemKind::Polygon, 0, 0, 0, 0, begin, count);
  std::vector<float>& points = pages_.back().points;
  for (std::size_t i = 0; i < count; ++i) points.push_back(static_cast<float>(xy[i]));
}

bool PageDocument::drawPolygon(std::string_view pointList) {
  std::vector<double> values;
  std::size_t at = 0;
  while (at < pointList.size()) {
    // Spaces, commas and tabs all separate values, and runs of them leave empty tokens that are
    // skipped, so "0,0 100, 0 100 100" gives six values.
    std::size_t end = pointList.find_first_of(" ,\t", at);
    if (end == std::string_view::npos) end = pointList.size();
    if (end > at) {
      auto value = ParsePlain(pointList.substr(at, end - at));
      if (!value) return false;
      values.push_back(*value);
    }
    at = end + 1;
  }
  // An odd count or any bad number returns false with nothing drawn; a readable list of fewer than
  // two points still returns true but draws nothing.
  if (values.size() % 2 != 0) return false;
  drawPolygon(values);
  return true;
}

void PageDocument::drawTable(const PageTable& table) {
  // A table with no rows or no columns leaves the document as it was.
  if (table.rows() == 0 || table.columns() == 0) return;
  current();
  auto tableNumber = static_cast<std::uint32_t>(tables_.size());
  const double left = marginLeft_;
  // The drawn-table record keeps the left edge and column widths, and each row later adds its
  // page, top and height. The record's index goes into every cell item's aux.
  tables_.push_back({left, table.columnWidths, {}});
  double width = 0;
  for (double w : table.columnWidths) width += w;
  const double padding = TableCellPadding;

  double top = y_;  // top of the part of the table on the current page
  // Frames the part of the table on the current page, from top down to bottom, with a black
  // 0-width pen and no brush, and for a grid draws the column dividers. The caller's pen and brush
  // are then put back and the cached index dropped, because drawing the frame cached the frame's
  // style.
  auto rule = [&](double bottom) {
    if (table.ruling == TableRuling::None || bottom <= top) return;
    ShapeStyle saved = shape_;
    setPen(RgbBlack, 0, PenStyle::Solid);
    setBrush(RgbWhite, BrushStyle::None);
    drawRectangle(left, top, width, bottom - top);
    if (table.ruling == TableRuling::Grid) {
      double x = left;
      for (std::size_t c = 0; c + 1 < table.columnWidths.size(); ++c) {
        x += table.columnWidths[c];
        drawLine(x, top, x, bottom);
      }
    }
    shape_ = saved;
    shapeStyle_.reset();
  };

  Rgb colour = textColour_;
  for (int row = 1; row <= table.rows(); ++row) {
    // The row's cells as set: a wrapped text in its lines, each further
    // line making the row a line height higher.
    struct LaidCell {
      std::string text;
      double width = 0, height = 0;
    };
    std::vector<LaidCell> laid;
    // The row's set height is the least it can be, and wrapped cells may raise it.
    double height = table.rowHeights[static_cast<std::size_t>(row - 1)];
    const double rowHeight = height;
    for (int column = 1; column <= table.columns(); ++column) {
      const TableCell& cell = table.cell(row, column);
      const double room = table.columnWidths[static_cast<std::size_t>(column - 1)] - 2 * padding;
      LaidCell out{cell.text, textWidth(cell.text), textHeight(cell.text)};
      // Only a wrapping cell whose text is wider than the column less the padding on both sides is
      // wrapped; its lines are joined by newlines, and its width becomes that of its widest line.
      if (cell.wraps && out.width > room) {
        const std::vector<std::string> lines =
            WrapToWidth(cell.text, room, [this](std::string_view t) { return textWidth(t); });
        out.text.clear();
        out.width = 0;
        for (const std::string& line : lines) {
          if (!out.text.empty()) out.text += '\n';
          out.text += line;
          out.width = std::max(out.width, textWidth(line));
        }
        const double lineHeight = out.height;
        out.height = lineHeight * static_cast<double>(lines.size());
        // Each line past the first adds one line height to the set height: with a set height of
        // 300, a line of 240 and three lines, the row becomes 300 + 720 - 240 = 780.
        height = std::max(height, rowHeight + out.height - lineHeight);
      }
      laid.push_back(std::move(out));
    }
    // A row that would cross the bottom margin closes the frame of this page's part and moves to a
    // new page. The first row of a part is never moved, so a row taller than the page does not
    // loop.
    if (y_ + height > pageHeight() - marginBottom_ && y_ > top) {
      rule(y_);
      beginPage();
      top = y_;
    }
    // In a grid, each row after the first in a part gets a line above it; for the first row, the
    // frame's top edge serves.
    if (table.ruling == TableRuling::Grid && y_ > top) {
      ShapeStyle saved = shape_;
      setPen(RgbBlack, 0, PenStyle::Solid);
      drawLine(left, y_, left + width, y_);
      shape_ = saved;
      shapeStyle_.reset();
    }
    double x = left;
    for (int column = 1; column <= table.columns(); ++column) {
      const TableCell& cell = table.cell(row, column);
      const LaidCell& text = laid[static_cast<std::size_t>(column - 1)];
      double cellWidth = table.columnWidths[static_cast<std::size_t>(column - 1)];
      // The text colour is changed only when the cell's colour differs, and each change drops the
      // cached text style.
      if (cell.colour != textColour_) setTextColour(cell.colour);
      // Right and left alignment keep the padding clear, while centring uses the whole column
      // width.
      double textX = cell.align == TextAlign::Center  ? x + (cellWidth - text.width) / 2
                     : cell.align == TextAlign::Right ? x + cellWidth - padding - text.width
                                                      : x + padding;
      // The text sits centred in the row's height.
      addText(ItemKind::Cell, text.text, textX, y_ + (height - text.height) / 2, text.width,
              text.height, cell.align, tableNumber);
      x += cellWidth;
    }
    // The row's record keeps the page it landed on, after any page break above.
    tables_.back().rows.push_back({currentPage(), y_, height});
    y_ += height;
  }
  // Frames the last part, then restores the text colour and x_; y_ is left just below the table.
  rule(y_);
  setTextColour(colour);
  x_ = marginLeft_;
}

void PageDocument::drawPicture(std::shared_ptr<const Canvas> canvas, double left, double top,
                               double width, double height, int placement) {
  // A null canvas adds nothing. A picture takes no style and does not move the cursor; its item
  // goes straight onto the page, with aux indexing pictures_, which shares ownership of the
  // canvas.
  if (!canvas) return;
  Page& page = current();
  PageItem item;
  item.kind = ItemKind::Picture;
  item.x = static_cast<float>(left);
  item.y = static_cast<float>(top);
  item.w = static_cast<float>(width);
  item.h = static_cast<float>(height);
  item.aux = static_cast<std::uint32_t>(pictures_.size());
  pictures_.push_back({std::move(canvas), placement});
  page.items.push_back(item);
}

void PageDocument::addTag(std::string_view text) {
  current();
  // The tag records the page and height of the cursor; current() makes sure a page exists for
  // currentPage().
  tags_.push_back({std::string(text), currentPage(), y_});
}

void PageDocument::addChapterEntry(std::string_view key, std::string_view text) {
  // Chapter entries are kept apart from the pages and carry no position.
  chapters_.push_back({std::string(key), std::string(text)});
}

const Page& PageDocument::page(int number) const {
  // Pages are numbered from 1, and any other number throws out_of_range.
  if (number < 1 || number > pageCount()) throw std::out_of_range("page number");
  return pages_[static_cast<std::size_t>(number - 1)];
}

std::size_t PageDocument::memoryUse() const {
  // The estimate is built from capacities, not sizes, so spare room is counted.
  std::size_t bytes = sizeof(*this) + pages_.capacity() * sizeof(Page);
  for (const Page& page : pages_) {
    bytes += page.items.capacity() * sizeof(PageItem) + page.points.capacity() * sizeof(float) +
             page.large.capacity() * sizeof(LargeItem) +
             page.squeezed.capacity() * sizeof(SqueezedRun);
    // A text buffer of capacity 15 or less is treated as held inside the Page itself, with no
    // separate block to add; a larger one counts one extra byte for its terminator.
    if (page.text.capacity() > 15) bytes += page.text.capacity() + 1;
  }
  for (const DocumentTag& tag : tags_) bytes += sizeof(tag) + tag.text.capacity();
  for (const ChapterEntry& entry : chapters_)
    bytes += sizeof(entry) + entry.key.capacity() + entry.text.capacity();
  for (const DrawnTable& table : tables_)
    bytes += sizeof(table) + table.columnWidths.capacity() * sizeof(double) +
             table.rows.capacity() * sizeof(TableRowPlace);
  return bytes;
}

}  // namespace girvane
