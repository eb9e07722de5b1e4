#pragma once
// A grid's content and look without any widget: what every input table and
// result table holds, so that table builders, store functions and the
// clipboard rules are tested headless. SheetWidget (gui/platform) shows a
// Sheet and printing renders one.
//
// Addressing: columns and rows count from 1, like the grid's own numbering;
// a call with a cell outside the sheet throws std::out_of_range. There are no
// built-in headers: headings are ordinary (usually static) cells.
//
// Values and entries:
// - What the program puts in (setText, setNumber, setListIndex, setChecked)
//   is kept as given: a number keeps its full precision and is not clamped;
//   only the display rounds it to the cell's decimals.
// - What the user types or pastes goes through enter() (and paste()): the
//   cell's type decides what it takes. A number (full-width digits, period
//   and signs read as their half-width forms) is rounded to the cell's
//   decimals by the one formatter and clamped to its limits; a whole number
//   rounds halves to the even neighbour; text is refused when it holds `"` or
//   a character code page 932 cannot hold (the user is told through Ui),
//   otherwise normalised to its code page 932 read-back form and cut to the
//   cell's maximum length. A typed or pasted text that is no number stands
//   in a number cell as it was entered, so the user sees what the cell could
//   not read; the cell holds no number. Anything else the type cannot take
//   (no such list entry, a box's text other than "1"/"0") leaves the cell as
//   it was.
// - A paste is remembered where a store could not read what it put (see
//   holdsUnreadPaste), until the cell is typed into, set or emptied; so is a
//   number or list cell the user emptied (emptiedByEntry), until it is typed
//   into, chosen or set.
// - Static cells never take an entry. Copy, cut, paste and clear skip them
//   and skip hidden rows and columns; in a read-only sheet (result tables)
//   nothing takes an entry and copy gives every shown cell, static ones too.
// - A locked cell keeps its type and content but, like a static cell, takes
//   no entry: a row that stands for something else for a while (a table's
//   end row) keeps what the user typed for when it is a record row again.
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/rgb.h"

namespace girvane {

struct Ui;

enum class CellType {
  Edit,     // plain text, no limits (the type of a fresh cell)
  Static,   // shown only; never takes an entry
  Number,   // floating point with fixed decimals, optional limits
  Integer,  // whole number with limits
  Text,     // text with a maximum length in characters
  Check,    // check box: 0 unticked, 1 ticked
  List,     // drop-down list: an entry's index, or no selection
};

// Auto: numbers right, check boxes centred, everything else left.
enum class HAlign { Auto, Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// A cell's type with the limits of what it takes. Make one with the
// functions below.
struct CellFormat {
  CellType type = CellType::Edit;
  int decimals = 0;                                       // Number: digits after the point
  double min = -std::numeric_limits<double>::infinity();  // Number, Integer: limits
  double max = std::numeric_limits<double>::infinity();
  int maxLength = 0;  // Text: most characters kept; 0 = no limit
  std::shared_ptr<const std::vector<std::string>> entries;  // List
  bool readsNumber = false;  // Edit: the program reads its text as a number

  bool operator==(const CellFormat& other) const;
};

CellFormat EditCell();
// A plain cell whose text the program reads as a number (a count a window's
// own rule reads, a state "1"): typed text stands as typed, as in any plain
// cell, and a pasted text that is no number counts as unread
// (Sheet::holdsUnreadPaste).
CellFormat NumberEntryCell();
CellFormat StaticCell();
CellFormat NumberCell(int decimals, double min = -std::numeric_limits<double>::infinity(),
                      double max = std::numeric_limits<double>::infinity());
// Whole numbers; by default the range of the 32-bit field most counts use.
CellFormat IntegerCell(double min = std::numeric_limits<std::int32_t>::min(),
                       double max = std::numeric_limits<std::int32_t>::max());
// Whole numbers limited to the range of the field type T (Byte, Integer, Long).
template <typename T>
CellFormat IntegerCellFor() {
  return IntegerCell(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}
CellFormat TextCell(int maxLength);
CellFormat CheckCell();
CellFormat ListCell(std::vector<std::string> entries);
// The entries given as one text separated by tab characters ("手延機\t連結構\t主桁").
CellFormat ListCell(std::string_view tabSeparatedEntries);

// Sides of a cell that carry a solid border line.
enum BorderSide : std::uint8_t {
  BorderNone = 0,
  BorderLeft = 1,
  BorderTop = 2,
  BorderRight = 4,
  BorderBottom = 8,
  BorderAll = 15,
};

// A rectangle of cells, both corners included. The corners may be given in
// any order; normalised() puts the smaller first.
struct Block {
  int col = 1;
  int row = 1;
  int col2 = 1;
  int row2 = 1;

  Block() = default;
  Block(int col_, int row_) : col(col_), row(row_), col2(col_), row2(row_) {}
  Block(int col_, int row_, int col2_, int row2_)
      : col(col_), row(row_), col2(col2_), row2(row2_) {}
  Block normalised() const;
  bool operator==(const Block&) const = default;
};

struct CellPos {
  int col = 0;
  int row = 0;
  bool operator==(const CellPos&) const = default;
};

// Cells whose content an entry, paste, cut or clear changed, row by row,
// left to right.
using ChangedCells = std::vector<CellPos>;

class Sheet {
 public:
  Sheet();
  Sheet(int columns, int rows);

  // Size. Growing keeps every cell and adds fresh ones (Edit, empty, white);
  // shrinking drops the cells beyond the new count.
  int columnCount() const { return columns_; }
  int rowCount() const { return rows_; }
  void setColumnCount(int columns);
  void setRowCount(int rows);
  bool contains(int col, int row) const;

  // Layout. Widths in characters of the sheet's font (the grid's character
  // units), heights in points; 0 gives the default. Hidden rows and columns
  // keep their cells.
  double columnWidth(int col) const;
  void setColumnWidth(int col, double characters);
  double rowHeight(int row) const;
  void setRowHeight(int row, double points);
  bool columnHidden(int col) const;
  void setColumnHidden(int col, bool hidden);
  bool rowHidden(int row) const;
  void setRowHidden(int row, bool hidden);
  // The first rows and columns that stay in view when the grid scrolls.
  int frozenRows() const { return frozenRows_; }
  int frozenColumns() const { return frozenColumns_; }
  void setFrozenRows(int rows);
  void setFrozenColumns(int columns);

  // A heading that reads as one text over several cells of a heading row:
  // its pieces side by side ("上ﾌﾗ" "ﾝｼﾞ"), or one text over the group of
  // columns it heads ("U-Flg" over a flange's five). The cells show what
  // they hold; the span says for which columns the heading is read. A span
  // replaces those it overlaps in its row.
  void setHeadingSpan(int row, int col, int col2);
  // The first and last column of the heading over the cell: its span's, or
  // the cell's own column.
  std::pair<int, int> headingSpan(int col, int row) const;

  // A record row whose number cell is empty continues the record above it
  // (a member's lower row, a section's R end) and is named by it. A row that
  // stands for a thing of its own without a number (a table's end node) is
  // named by one of its own cells instead: that column's heading with the
  // cell's text ("格点名=N18"), or `blankName` while the cell is blank
  // ("終点格点"). A column of 0 takes the naming away; rows dropped by a
  // smaller row count lose theirs.
  struct RowNaming {
    int col = 0;  // 0: named as the record it continues
    std::string blankName;
  };
  void setRowNaming(int row, int col, std::string_view blankName = {});
  RowNaming rowNaming(int row) const;

  // The font of the whole sheet, by the Windows name the program uses
  // (mapped to an installed font when shown).
  const std::string& fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  void setFont(std::string_view name, double points);

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  // Cell type. Setting the type a cell already has keeps its content exactly;
  // another type takes the cell's shown text as the program's text.
  const CellFormat& format(int col, int row) const;
  CellType type(int col, int row) const { return format(col, row).type; }
  void setFormat(const Block& block, const CellFormat& format);

  // Look.
  HAlign hAlign(int col, int row) const;
  VAlign vAlign(int col, int row) const;
  Rgb background(int col, int row) const;
  Rgb foreground(int col, int row) const;
  bool bold(int col, int row) const;
  // The alignment a cell is drawn with (Auto resolved by its type).
  HAlign shownHAlign(int col, int row) const;
  void setAlignment(const Block& block, HAlign h, VAlign v = VAlign::Center);
  void setBackground(const Block& block, Rgb colour);
  void setForeground(const Block& block, Rgb colour);
  void setBold(const Block& block, bool bold);
  // Locked cells take no entry (typing, paste, cut, clear) and keep their
  // content; the program may still set it.
  bool locked(int col, int row) const;
  void setLocked(const Block& block, bool locked);
  // Whether the user can change the cell: not read-only, static or locked.
  bool takesEntries(int col, int row) const;

  // Borders: solid lines, drawn on screen and in print.
  std::uint8_t borders(int col, int row) const;
  void setOutline(const Block& block);            // around the block
  void setGridLines(const Block& block);          // all four sides of every cell
  void setLineUnder(int row, int col, int col2);  // under the row, from col to col2
  void clearBorders(const Block& block);

  // Content put in by the program (see the top of this file).
  // Text cells take the text; number cells its number (none when the text is
  // not a number); a box is ticked by "1"; a list selects the entry with this
  // text (none when there is no such entry).
  void setText(int col, int row, std::string_view text);
  // Number cells take the value exactly; a box is ticked when it is not 0; a
  // list selects entry `value`; text cells show the plain number.
  void setNumber(int col, int row, double value);
  // -1, or an index outside the entries: no selection.
  void setListIndex(int col, int row, int index);
  void setChecked(int col, int row, bool checked);
  // Empties the cell as clear does; static cells too.
  void clearCell(int col, int row);

  // What the cell shows: a number with the cell's decimals (or the text
  // pasted into it), "1"/"0" for a box, the selected entry's text for a list
  // ("" without a selection).
  std::string text(int col, int row) const;
  // The cell's number: number cells their value; a box 0 or 1; a list the
  // selected index; any other cell its text read as the user's entry
  // (parseEnteredNumber). nullopt when the cell holds no number.
  std::optional<double> number(int col, int row) const;
  bool holdsNumber(int col, int row) const { return number(col, row).has_value(); }
  // A paste put a text here that is no number, in a cell that stands for a
  // number (a number cell, or a NumberEntryCell): a store reading the cell's
  // number would keep something other than the cell shows. Other cells, and
  // typed or program texts, never count.
  bool holdsUnreadPaste(int col, int row) const;
  // A typed text that is no number ("2,5", "1e") stands in a number cell as
  // it was typed; the cell holds no number, so a window storing it would
  // keep what it had. Other cells, and pasted or program texts, never count.
  bool holdsUnreadTyping(int col, int row) const;
  // A number cell the user emptied (typed or pasted an empty text, cleared
  // or cut it) where it held a number or a text, until an entry or the
  // program puts something in: a store reading the cell's number finds none
  // and keeps what it had. So is a list cell the user emptied where it held
  // a choice, until a choice or the program puts one in: a store reading it
  // finds no choice and would take its default, which the cell never
  // showed. A cell that was empty and is emptied again, and a cell the
  // program empties, never count.
  bool emptiedByEntry(int col, int row) const;
  int listIndex(int col, int row) const;  // -1: no selection (or not a list)
  bool checked(int col, int row) const;

  // One entry as the user types or pastes it. Messages (refused characters)
  // go to ui. True when the cell's content changed.
  bool enter(int col, int row, std::string_view text, Ui& ui);

  // How the messages of refused characters name the cell they were typed or
  // pasted into ("No=3の「支点名」"); without one they name no cell.
  using CellNamer = std::string (*)(const Sheet& sheet, CellPos cell);
  void nameCellsBy(CellNamer namer) { cellNamer_ = namer; }

  // The block's cells as tab-separated text, one line per row, each line
  // ended by "\n". Static and locked cells give an empty field (read-only
  // sheets: their text); hidden rows and columns are left out.
  std::string copy(const Block& block) const;
  // Copies the block, then clears it.
  struct CutResult {
    std::string text;
    ChangedCells changed;
  };
  CutResult cut(const Block& block);
  // Pastes tab-separated text as spreadsheets write it (lines ended by CRLF
  // or LF, a last line break optional; a field in double quotes may hold
  // tabs, line breaks and doubled quotes) with its first field at the block's
  // top-left cell, as far as the sheet reaches (the sheet never grows).
  // Hidden rows and columns take no field; a static or locked cell, or a cell
  // that refuses its field, keeps what it has. At most one message is shown
  // for refused characters.
  ChangedCells paste(const Block& at, std::string_view text, Ui& ui);
  // Empties the block: numbers and texts become empty, boxes unticked, lists
  // unselected; static and locked cells, hidden rows and hidden columns are
  // left alone.
  ChangedCells clear(const Block& block);

 private:
  // A cell's type and look. Cells that look alike share one entry, so that a
  // large result table holds a handful of looks, not one per cell.
  struct Look {
    CellFormat format;
    HAlign hAlign = HAlign::Auto;
    VAlign vAlign = VAlign::Center;
    Rgb background = RgbWhite;
    Rgb foreground = RgbBlack;
    bool bold = false;
    bool locked = false;
    std::uint8_t borders = BorderNone;
  };
  // A cell: its look and its content, the text kept in texts_.
  struct Cell {
    std::uint32_t look = 0;  // index in looks_; 0 is a fresh cell's look
    // List: selected index (-1 none); Check: 0 or 1; Number and Integer:
    // kHoldsValue when the cell holds `value`, kHoldsText for pasted text,
    // kHoldsTypedText for typed text;
    // Edit read as a number: kHoldsText while a paste put the text there.
    std::int32_t state = -1;
    std::uint32_t textStart = 0;  // Edit, Static, Text; pasted text of a number cell
    std::uint32_t textSize = 0;
    double value = 0;
  };
  static constexpr std::int32_t kHoldsValue = 1;
  // Number and Integer: the cell holds pasted text that is no number; Edit
  // read as a number: the cell holds pasted text.
  static constexpr std::int32_t kHoldsText = 2;
  // Number and Integer: empty, emptied by the user (emptiedByEntry).
  static constexpr std::int32_t kEmptied = 3;
  // Number and Integer: the cell holds typed text that is no number.
  static constexpr std::int32_t kHoldsTypedText = 4;
  // List: no choice, the user emptied it (emptiedByEntry). Below every
  // entry's index, so that it reads as no choice everywhere.
  static constexpr std::int32_t kListEmptied = -2;
  enum class Outcome { Changed, Unchanged, Refused, RefusedCharacter };
  enum class Entry { Typed, Pasted };
  class LookCache;

  std::size_t index(int col, int row) const;
  Cell& cell(int col, int row) { return cells_[index(col, row)]; }
  const Cell& cell(int col, int row) const { return cells_[index(col, row)]; }
  const Look& lookOf(const Cell& c) const { return looks_[c.look]; }
  CellType typeOf(const Cell& c) const { return looks_[c.look].format.type; }
  void checkBlock(const Block& block) const;
  template <typename F>
  void forEach(const Block& block, F&& f);
  // Gives every cell of the block its look changed by change(Look&).
  template <typename Change>
  void restyle(const Block& block, Change&& change);
  static std::size_t lookHash(const Look& look);
  static bool sameLook(const Look& a, const Look& b);
  // The index of a look like this one, added when the sheet holds none.
  std::uint32_t intern(const Look& look);
  void resetLooks();
  // With no cells left: no texts and only a fresh cell's look.
  void forgetContent();
  std::string_view rawText(const Cell& c) const;
  void storeText(Cell& c, std::string_view text);
  void compactTexts();
  std::string shownText(const Cell& c) const;
  void appendShownText(std::string& out, const Cell& c) const;
  void putText(Cell& c, std::string_view text);
  void empty(Cell& c);
  // Empties the cell as an entry, clear or cut does (kEmptied, kListEmptied).
  void emptyByEntry(Cell& c);
  Outcome enterInto(Cell& c, std::string_view text, Entry entry, std::string& refusedCharacter);
  void showRefusedCharacter(Ui& ui, CellPos at, const std::string& character) const;
  std::vector<int> visibleColumns(const Block& b) const;
  std::vector<int> visibleRows(const Block& b) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<Cell> cells_;  // row by row
  std::deque<Look> looks_;   // a deque: format() references stay valid while cells remain
  // (hash, index in looks_), sorted, to find a look already held.
  std::vector<std::pair<std::size_t, std::uint32_t>> lookIndex_;
  std::string texts_;           // the texts of all cells, one after another
  std::size_t unusedText_ = 0;  // bytes of texts_ no cell uses any more
  std::vector<double> widths_;
  std::vector<double> heights_;
  std::vector<bool> hiddenColumns_;
  std::vector<bool> hiddenRows_;
  int frozenRows_ = 0;
  int frozenColumns_ = 0;
  std::vector<Block> headingSpans_;                    // one row each, normalised
  std::vector<std::pair<int, RowNaming>> rowNamings_;  // by row, col > 0
  std::string fontName_ = "ＭＳ Ｐゴシック";
  double fontSize_ = 9;
  bool readOnly_ = false;
  CellNamer cellNamer_ = nullptr;
};

// Text typed or pasted into a text box that the project file keeps, by the
// rule of the text cells: nullopt when it holds `"`, a line end or a character
// code page 932 cannot hold (the user is told through ui, naming the first
// one), otherwise the text in its code page 932 read-back form.
std::optional<std::string> AcceptTypedText(std::string_view text, Ui& ui);

}  // namespace girvane
