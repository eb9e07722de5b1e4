/*
 * Keeps a grid of typed cells. Each cell holds an index into a table of interned looks (format,
 * alignment, colours, bold, lock, borders), a slice of one shared text buffer, a number, and a
 * state saying what it holds. Look changes run through restyle or setFormat, which intern each
 * changed look once per block through a small cache. Texts are overwritten in place when they
 * shrink and appended otherwise, and the buffer is compacted once dead bytes dominate. Typed and
 * pasted entries go through enterInto, which checks locks and characters, rounds and clamps
 * numbers, and reports whether the cell really changed; the programmatic setters bypass those
 * checks.
 */
#include "draw/sheet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "model/cp932.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "model/utf8_characters.h"
#include "ui/ui.h"

namespace girvane {

namespace {

// Decimal places are clamped to 0..15 by both NumberCell and DecimalsFormat.
constexpr int kMaxDecimals = 15;

// Builds the format patterns once: 0 gives "0" and 3 gives "0.000". Out-of-range counts are
// clamped, so 20 gives the fifteen-place pattern, and the returned reference stays valid for the
// program's life.
const std::string& DecimalsFormat(int decimals) {
  static const std::array<std::string, kMaxDecimals + 1> formats = [] {
    std::array<std::string, kMaxDecimals + 1> f;
    f[0] = "0";
    for (int d = 1; d <= kMaxDecimals; ++d)
      f[d] = "0." + std::string(static_cast<std::size_t>(d), '0');
    return f;
  }();
  return formats[static_cast<std::size_t>(std::clamp(decimals, 0, kMaxDecimals))];
}

// Only spaces and tabs are trimmed; line breaks stay.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Double quotes, control bytes (tab and line breaks included) and DEL cannot be stored.
bool RefusedAscii(unsigned char c) {
  return c == '"' || c < 0x20 || c == 0x7F;
}

// The first character of text that cannot go into the data set, or "".
std::string FirstRefusedCharacter(std::string_view text) {
  // Walks the text by UTF-8 character so that the whole character, not a single byte, can be named
  // in the message; multibyte characters are checked against code page 932.
  for (std::string_view ch : Utf8Characters(text)) {
    unsigned char lead = static_cast<unsigned char>(ch.front());
    if (ch.size() == 1 && lead < 0x80) {
      if (RefusedAscii(lead)) return std::string(ch);
    } else if (!representableInCp932(ch)) {
      return std::string(ch);
    }
  }
  return {};
}

// Text as it enters the data set: nullopt (with the character to name) when
// it holds one that cannot be stored.
std::optional<std::string> AcceptableText(std::string_view text, std::string& refused) {
  // A first pass over the bytes catches refused ASCII without decoding. The name then comes from a
  // scan from the start, so it is the first refused character of the text, which may be a
  // non-ASCII one that comes before the ASCII byte.
  bool ascii = true;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      ascii = false;
    } else if (RefusedAscii(c)) {
      refused = FirstRefusedCharacter(text);
      return std::nullopt;
    }
  }
  // Plain ASCII reads back from code page 932 as it is.
  if (ascii) return std::string(text);
  // Non-ASCII text is stored as normaliseForCp932 returns it, which need not equal the input;
  // nullopt from it means the text is refused.
  std::optional<std::string> normal = normaliseForCp932(text);
  if (!normal) refused = FirstRefusedCharacter(text);
  return normal;
}

// Counts characters, not bytes, using each lead byte's sequence length: "あいう" cut to 2 keeps its
// first 6 bytes. A maxLength of 0 or less means no limit.
std::string CutToCharacters(std::string text, int maxLength) {
  if (maxLength <= 0) return text;
  std::size_t i = 0;
  for (int n = 0; n < maxLength && i < text.size(); ++n)
    i += Utf8SequenceLength(static_cast<unsigned char>(text[i]));
  if (i < text.size()) text.resize(i);
  return text;
}

bool IsNumberType(CellType type) {
  return type == CellType::Number || type == CellType::Integer;
}

// A list format without entries counts as zero, so every index test on it fails.
int EntryCount(const CellFormat& f) {
  return f.entries ? static_cast<int>(f.entries->size()) : 0;
}

}  // namespace

// ---- formats

bool CellFormat::operator==(const CellFormat& other) const {
  // Entries compare by pointer first, then by content, so equal lists built separately still
  // match. Limits compare as numbers here, unlike in sameLook.
  auto sameEntries = [&] {
    if (entries == other.entries) return true;
    if (!entries || !other.entries) return false;
    return *entries == *other.entries;
  };
  return type == other.type && decimals == other.decimals && min == other.min && max == other.max &&
         maxLength == other.maxLength && readsNumber == other.readsNumber && sameEntries();
}

CellFormat EditCell() {
  return CellFormat{};
}

// An edit cell flagged to read numbers, so that pasted text which is no number is reported by
// holdsUnreadPaste.
CellFormat NumberEntryCell() {
  CellFormat f;
  f.readsNumber = true;
  return f;
}

CellFormat StaticCell() {
  CellFormat f;
  f.type = CellType::Static;
  return f;
}

// Decimals are clamped to 0..15; min and max are kept as given and bound entered values in
// enterInto.
CellFormat NumberCell(int decimals, double min, double max) {
  CellFormat f;
  f.type = CellType::Number;
  f.decimals = std::clamp(decimals, 0, kMaxDecimals);
  f.min = min;
  f.max = max;
  return f;
}

CellFormat IntegerCell(double min, double max) {
  CellFormat f;
  f.type = CellType::Integer;
  f.min = min;
  f.max = max;
  return f;
}

// A negative length is stored as 0, which CutToCharacters takes as no limit.
CellFormat TextCell(int maxLength) {
  CellFormat f;
  f.type = CellType::Text;
  f.maxLength = std::max(0, maxLength);
  return f;
}

CellFormat CheckCell() {
  CellFormat f;
  f.type = CellType::Check;
  return f;
}

CellFormat ListCell(std::vector<std::string> entries) {
  CellFormat f;
  f.type = CellType::List;
  f.entries = std::make_shared<const std::vector<std::string>>(std::move(entries));
  return f;
}

// Every tab splits: "a\tb\t" gives "a", "b" and an empty last entry, and an empty text gives one
// empty entry.
CellFormat ListCell(std::string_view tabSeparatedEntries) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start <= tabSeparatedEntries.size()) {
    std::size_t tab = tabSeparatedEntries.find('\t', start);
    if (tab == std::string_view::npos) tab = tabSeparatedEntries.size();
    entries.emplace_back(tabSeparatedEntries.substr(start, tab - start));
    start = tab + 1;
  }
  return ListCell(std::move(entries));
}

// Swaps corners so that col <= col2 and row <= row2; the constructor takes column, row, column 2
// and row 2 in that order.
Block Block::normalised() const {
  return Block(std::min(col, col2), std::min(row, row2), std::max(col, col2), std::max(row, row2));
}

// ---- looks

namespace {

// Using the raw bit pattern makes 0 and -0 differ and makes a NaN equal to an identical NaN, so
// the hash and sameLook agree.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// Folds one value into the running hash; the order of the calls changes the result.
void Mix(std::size_t& hash, std::uint64_t value) {
  hash ^= static_cast<std::size_t>(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

// Packs a colour into 24 bits for hashing.
std::uint64_t Packed(Rgb c) {
  return (std::uint64_t{c.r} << 16) | (std::uint64_t{c.g} << 8) | c.b;
}

}  // namespace

// The looks a change turned into others: most blocks hold one or two looks,
// found among the last few; a block of many looks (rows of different types
// and colours) goes on to a larger table, so that no cell has to look its
// new look up in the sheet's index.
class Sheet::LookCache {
 public:
  template <typename Make>
  std::uint32_t get(std::uint32_t from, Make&& make) {
    // The last hit is checked first, since neighbouring cells of a block mostly share a look.
    if (size_ > 0 && recent_[last_].first == from) return recent_[last_].second;
    for (std::size_t i = 0; i < size_; ++i)
      if (recent_[i].first == from) {
        last_ = i;
        return recent_[last_].second;
      }
    // Up to eight distinct looks are kept; make runs once for each new one.
    if (size_ < kRecent) {
      const std::uint32_t to = make();
      last_ = size_++;
      recent_[last_] = {from, to};
      return to;
    }
    // The 256-slot table is cleared only when a ninth look appears. kNone cannot collide with a
    // real id, because intern throws before ids reach that value.
    if (!tableReady_) {
      table_.fill({kNone, 0});
      tableReady_ = true;
    }
    // The slot is chosen by id modulo 256. A clash overwrites the slot, so make may run again for
    // a look seen before, which only costs another intern that returns the same id.
    auto& slot = table_[from % kTable];
    if (slot.first != from) slot = {from, make()};
    return slot.second;
  }

 private:
  static constexpr std::size_t kRecent = 8;
  static constexpr std::size_t kTable = 256;
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  // Pairs of old look id and new look id; only the first size_ are valid.
  std::array<std::pair<std::uint32_t, std::uint32_t>, kRecent> recent_;
  std::size_t size_ = 0;
  // The slot of the most recent hit among recent_.
  std::size_t last_ = 0;
  bool tableReady_ = false;
  // Filled only when first needed.
  std::array<std::pair<std::uint32_t, std::uint32_t>, kTable> table_;
};

// Mixes every field sameLook compares, so equal looks hash alike. Entries contribute only their
// count plus one (0 for none), leaving the content comparison to sameLook.
std::size_t Sheet::lookHash(const Look& look) {
  const CellFormat& f = look.format;
  std::size_t hash = 0;
  Mix(hash, static_cast<std::uint64_t>(f.type));
  Mix(hash, static_cast<std::uint64_t>(f.decimals));
  Mix(hash, Bits(f.min));
  Mix(hash, Bits(f.max));
  Mix(hash, static_cast<std::uint64_t>(f.maxLength));
  Mix(hash, f.entries ? f.entries->size() + 1 : 0);
  Mix(hash, f.readsNumber ? 1 : 0);
  Mix(hash, static_cast<std::uint64_t>(look.hAlign));
  Mix(hash, static_cast<std::uint64_t>(look.vAlign));
  Mix(hash, Packed(look.background));
  Mix(hash, Packed(look.foreground));
  Mix(hash, look.bold ? 1 : 0);
  Mix(hash, look.locked ? 1 : 0);
  Mix(hash, look.borders);
  return hash;
}

// Limits compare by their bits, so that every limit, NaN too, finds its look
// again and is given back exactly as it was set.
bool Sheet::sameLook(const Look& a, const Look& b) {
  const CellFormat& f = a.format;
  const CellFormat& g = b.format;
  // The same shared list, or two lists of equal content.
  const bool sameEntries =
      f.entries == g.entries || (f.entries && g.entries && *f.entries == *g.entries);
  return f.type == g.type && f.decimals == g.decimals && Bits(f.min) == Bits(g.min) &&
         Bits(f.max) == Bits(g.max) && f.maxLength == g.maxLength &&
         f.readsNumber == g.readsNumber && sameEntries && a.hAlign == b.hAlign &&
         a.vAlign == b.vAlign && a.background == b.background && a.foreground == b.foreground &&
         a.bold == b.bold && a.locked == b.locked && a.borders == b.borders;
}

// lookIndex_ is sorted by hash. lower_bound finds the first entry with this hash, and the scan
// checks each look of equal hash for a true match. A new look is appended, and inserting its index
// entry at that same point keeps the order. Ids are positions in looks_ and are never reused
// before resetLooks.
std::uint32_t Sheet::intern(const Look& look) {
  const std::size_t hash = lookHash(look);
  auto at = std::lower_bound(lookIndex_.begin(), lookIndex_.end(), hash,
                             [](const auto& entry, std::size_t h) { return entry.first < h; });
  for (auto i = at; i != lookIndex_.end() && i->first == hash; ++i)
    if (sameLook(looks_[i->second], look)) return i->second;
  // Ids are 32-bit, so the table stops below the largest value, which LookCache uses as its empty
  // key.
  if (looks_.size() >= std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("sheet looks");
  const auto id = static_cast<std::uint32_t>(looks_.size());
  looks_.push_back(look);
  lookIndex_.insert(at, {hash, id});
  return id;
}

// Look 0 is the default look that default cells point to; the index is rebuilt to hold only it.
void Sheet::resetLooks() {
  looks_.clear();
  looks_.emplace_back();
  lookIndex_.assign(1, {lookHash(looks_.front()), 0});
}

// Applies change to a copy of each cell's look and interns the result; through the cache, each
// distinct old look is changed and interned once per call. forEach checks the block first, so a
// block outside the sheet throws before any cell changes.
template <typename Change>
void Sheet::restyle(const Block& block, Change&& change) {
  LookCache cache;
  forEach(block, [&](Cell& c, int, int) {
    c.look = cache.get(c.look, [&] {
      Look look = looks_[c.look];
      change(look);
      return intern(look);
    });
  });
}

// ---- texts

std::string_view Sheet::rawText(const Cell& c) const {
  // A size of 0 returns empty without reading texts_, whose bytes at a stale start may be gone
  // after compaction or forgetContent.
  if (c.textSize == 0) return {};
  return std::string_view(texts_).substr(c.textStart, c.textSize);
}

// A text no longer than the current one is written over it in place, and the freed tail is counted
// unused: 10 bytes replaced by 4 leaves 6 unused. memmove keeps this correct when text overlaps
// the buffer.
void Sheet::storeText(Cell& c, std::string_view text) {
  if (text.size() <= c.textSize) {
    if (!text.empty()) std::memmove(texts_.data() + c.textStart, text.data(), text.size());
    unusedText_ += c.textSize - text.size();
    c.textSize = static_cast<std::uint32_t>(text.size());
    return;
  }
  // Otherwise the old slice is counted unused and the cell is emptied before compaction, so
  // compactTexts does not copy the dead text.
  unusedText_ += c.textSize;
  c.textStart = 0;
  c.textSize = 0;
  // Texts written over and over leave old ones behind: they go once they
  // take more room than the texts in use.
  constexpr std::size_t kCompactFrom = 1 << 16;
  // Compacts only past 64 KiB of dead bytes, and only when they exceed half the buffer, so small
  // sheets never compact.
  if (unusedText_ > kCompactFrom && unusedText_ > texts_.size() / 2) compactTexts();
  constexpr std::size_t kMaxTexts = std::numeric_limits<std::uint32_t>::max();
  // Starts and sizes are 32-bit, so the buffer must stay under that limit; compaction is tried
  // once more before length_error is thrown.
  if (texts_.size() + text.size() > kMaxTexts) {
    compactTexts();
    if (texts_.size() + text.size() > kMaxTexts) throw std::length_error("sheet texts");
  }
  c.textStart = static_cast<std::uint32_t>(texts_.size());
  texts_.append(text);
  c.textSize = static_cast<std::uint32_t>(text.size());
}

// Copies each non-empty cell's slice, in cell order, into a fresh buffer and rebases its start.
// Empty cells keep their old starts, which rawText never reads.
void Sheet::compactTexts() {
  std::string packed;
  packed.reserve(texts_.size() - unusedText_);
  for (Cell& c : cells_) {
    if (c.textSize == 0) continue;
    const auto start = static_cast<std::uint32_t>(packed.size());
    packed.append(texts_, c.textStart, c.textSize);
    c.textStart = start;
  }
  texts_ = std::move(packed);
  unusedText_ = 0;
}

// Called when the grid has no cells: the text buffer and every look but the default are dropped.
void Sheet::forgetContent() {
  texts_.clear();
  unusedText_ = 0;
  resetLooks();
}

// ---- size and layout

Sheet::Sheet() {
  // Look 0 must exist before any cell is made.
  resetLooks();
}

Sheet::Sheet(int columns, int rows) : Sheet() {
  setColumnCount(columns);
  setRowCount(rows);
}

// Cells are row-major, so a new column count changes every row's stride and the grid is rebuilt
// row by row; going from 3 columns to 2 keeps columns 1 and 2 of each row. Texts of dropped
// columns are counted unused, and new cells are default, with look 0 and no text.
void Sheet::setColumnCount(int columns) {
  columns = std::max(0, columns);
  if (columns == columns_) return;
  const auto rows = static_cast<std::size_t>(rows_);
  const auto newColumns = static_cast<std::size_t>(columns);
  const auto oldColumns = static_cast<std::size_t>(columns_);
  std::vector<Cell> cells(newColumns * rows);
  const std::size_t keep = std::min(newColumns, oldColumns);
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < keep; ++c) cells[r * newColumns + c] = cells_[r * oldColumns + c];
    for (std::size_t c = keep; c < oldColumns; ++c)
      unusedText_ += cells_[r * oldColumns + c].textSize;
  }
  cells_ = std::move(cells);
  columns_ = columns;
  widths_.resize(newColumns, 0.0);
  hiddenColumns_.resize(newColumns, false);
  // Frozen columns cannot exceed the new count.
  frozenColumns_ = std::min(frozenColumns_, columns_);
  if (cells_.empty()) forgetContent();
}

// Being row-major, rows are added or dropped at the end by a plain resize. Text of dropped rows
// counts as unused, and row namings beyond the last row are removed.
void Sheet::setRowCount(int rows) {
  rows = std::max(0, rows);
  if (rows == rows_) return;
  const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_);
  for (std::size_t i = count; i < cells_.size(); ++i) unusedText_ += cells_[i].textSize;
  cells_.resize(count);
  rows_ = rows;
  heights_.resize(static_cast<std::size_t>(rows), 0.0);
  hiddenRows_.resize(static_cast<std::size_t>(rows), false);
  std::erase_if(rowNamings_, [&](const auto& named) { return named.first > rows_; });
  frozenRows_ = std::min(frozenRows_, rows_);
  if (cells_.empty()) forgetContent();
}

bool Sheet::contains(int col, int row) const {
  return col >= 1 && col <= columns_ && row >= 1 && row <= rows_;
}

// Maps a 1-based column and row to the row-major offset; outside the grid it throws out_of_range
// naming the cell and the grid size.
std::size_t Sheet::index(int col, int row) const {
  if (!contains(col, row))
    throw std::out_of_range("sheet cell (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") outside " + std::to_string(columns_) + " x " +
                            std::to_string(rows_));
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(col - 1);
}

// Checking both corners of the normalised block covers every cell of the rectangle.
void Sheet::checkBlock(const Block& block) const {
  Block b = block.normalised();
  index(b.col, b.row);
  index(b.col2, b.row2);
}

// Visits row by row, left to right, passing the 1-based column and row.
template <typename F>
void Sheet::forEach(const Block& block, F&& f) {
  checkBlock(block);
  Block b = block.normalised();
  for (int r = b.row; r <= b.row2; ++r)
    for (int c = b.col; c <= b.col2; ++c) f(cell(c, r), c, r);
}

namespace {

void CheckColumn(int col, int columns) {
  if (col < 1 || col > columns) throw std::out_of_range("sheet column " + std::to_string(col));
}

void CheckRow(int row, int rows) {
  if (row < 1 || row > rows) throw std::out_of_range("sheet row " + std::to_string(row));
}

}  // namespace

double Sheet::columnWidth(int col) const {
  CheckColumn(col, columns_);
  return widths_[static_cast<std::size_t>(col - 1)];
}

void Sheet::setColumnWidth(int col, double characters) {
  CheckColumn(col, columns_);
  // Widths are in characters; negative widths become 0.
  widths_[static_cast<std::size_t>(col - 1)] = std::max(0.0, characters);
}

double Sheet::rowHeight(int row) const {
  CheckRow(row, rows_);
  return heights_[static_cast<std::size_t>(row - 1)];
}

void Sheet::setRowHeight(int row, double points) {
  CheckRow(row, rows_);
  // Heights are in points; negative heights become 0.
  heights_[static_cast<std::size_t>(row - 1)] = std::max(0.0, points);
}

bool Sheet::columnHidden(int col) const {
  CheckColumn(col, columns_);
  return hiddenColumns_[static_cast<std::size_t>(col - 1)];
}

void Sheet::setColumnHidden(int col, bool hidden) {
  CheckColumn(col, columns_);
  hiddenColumns_[static_cast<std::size_t>(col - 1)] = hidden;
}

bool Sheet::rowHidden(int row) const {
  CheckRow(row, rows_);
  return hiddenRows_[static_cast<std::size_t>(row - 1)];
}

void Sheet::setRowHidden(int row, bool hidden) {
  CheckRow(row, rows_);
  hiddenRows_[static_cast<std::size_t>(row - 1)] = hidden;
}

void Sheet::setFrozenRows(int rows) {
  // Clamped to 0..row count; setRowCount clamps again when rows shrink.
  frozenRows_ = std::clamp(rows, 0, rows_);
}

void Sheet::setFrozenColumns(int columns) {
  frozenColumns_ = std::clamp(columns, 0, columns_);
}

// Removes any span on the same row that overlaps the new columns, so the spans of a row never
// overlap: with 1-3 and 5-6 on row 1, a new span 3-5 removes both.
void Sheet::setHeadingSpan(int row, int col, int col2) {
  const Block span = Block(col, row, col2, row).normalised();
  checkBlock(span);
  std::erase_if(headingSpans_, [&](const Block& b) {
    return b.row == span.row && b.col <= span.col2 && span.col <= b.col2;
  });
  headingSpans_.push_back(span);
}

// The end is clipped to the current column count, since spans are kept when the sheet shrinks;
// with no span, the column alone is returned.
std::pair<int, int> Sheet::headingSpan(int col, int row) const {
  for (const Block& b : headingSpans_)
    if (b.row == row && b.col <= col && col <= b.col2) return {b.col, std::min(b.col2, columns_)};
  return {col, col};
}

// At most one naming per row; column 0 only removes it.
void Sheet::setRowNaming(int row, int col, std::string_view blankName) {
  CheckRow(row, rows_);
  std::erase_if(rowNamings_, [&](const auto& named) { return named.first == row; });
  if (col == 0) return;
  CheckColumn(col, columns_);
  rowNamings_.push_back({row, RowNaming{col, std::string(blankName)}});
}

Sheet::RowNaming Sheet::rowNaming(int row) const {
  CheckRow(row, rows_);
  // A naming whose column lies past the current count is ignored; without one, a default RowNaming
  // is returned.
  for (const auto& [at, naming] : rowNamings_)
    if (at == row && naming.col <= columns_) return naming;
  return {};
}

void Sheet::setFont(std::string_view name, double points) {
  fontName_ = std::string(name);
  // A size of 0 or less falls back to 9 points.
  fontSize_ = points > 0 ? points : 9;
}

// ---- type and look

const CellFormat& Sheet::format(int col, int row) const {
  return lookOf(cell(col, row)).format;
}

// The new look is interned once per distinct old look through the cache.
void Sheet::setFormat(const Block& block, const CellFormat& format) {
  LookCache cache;
  forEach(block, [&](Cell& c, int, int) {
    const std::uint32_t look = cache.get(c.look, [&] {
      Look changed = looks_[c.look];
      changed.format = format;
      return intern(changed);
    });
    // With the same type, the content stays and only the look changes; a list index past the new
    // entries is reset to -1.
    if (typeOf(c) == format.type) {
      c.look = look;
      if (format.type == CellType::List && c.state >= EntryCount(format)) c.state = -1;
      return;
    }
    // With another type, the text shown under the old look is read back under the new one: a
    // Number cell showing 3.5 becomes the text "3.5", and a Text cell "12" becomes the number 12.
    // The text must be taken before c.look changes, since shownText formats by the current look.
    std::string shown = shownText(c);
    c.look = look;
    putText(c, shown);
  });
}

HAlign Sheet::hAlign(int col, int row) const {
  return lookOf(cell(col, row)).hAlign;
}

VAlign Sheet::vAlign(int col, int row) const {
  return lookOf(cell(col, row)).vAlign;
}

Rgb Sheet::background(int col, int row) const {
  return lookOf(cell(col, row)).background;
}

Rgb Sheet::foreground(int col, int row) const {
  return lookOf(cell(col, row)).foreground;
}

bool Sheet::bold(int col, int row) const {
  return lookOf(cell(col, row)).bold;
}

// Auto resolves by type: numbers go right, check boxes are centred, and others go left.
HAlign Sheet::shownHAlign(int col, int row) const {
  const Look& look = lookOf(cell(col, row));
  if (look.hAlign != HAlign::Auto) return look.hAlign;
  if (IsNumberType(look.format.type)) return HAlign::Right;
  if (look.format.type == CellType::Check) return HAlign::Center;
  return HAlign::Left;
}

void Sheet::setAlignment(const Block& block, HAlign h, VAlign v) {
  restyle(block, [&](Look& look) {
    look.hAlign = h;
    look.vAlign = v;
  });
}

void Sheet::setBackground(const Block& block, Rgb colour) {
  restyle(block, [&](Look& look) { look.background = colour; });
}

void Sheet::setForeground(const Block& block, Rgb colour) {
  restyle(block, [&](Look& look) { look.foreground = colour; });
}

void Sheet::setBold(const Block& block, bool bold) {
  restyle(block, [&](Look& look) { look.bold = bold; });
}

bool Sheet::locked(int col, int row) const {
  return lookOf(cell(col, row)).locked;
}

void Sheet::setLocked(const Block& block, bool locked) {
  restyle(block, [&](Look& look) { look.locked = locked; });
}

bool Sheet::takesEntries(int col, int row) const {
  const Look& look = lookOf(cell(col, row));
  // A read-only sheet, a locked look or a Static type refuses entries.
  return !readOnly_ && !look.locked && look.format.type != CellType::Static;
}

std::uint8_t Sheet::borders(int col, int row) const {
  return lookOf(cell(col, row)).borders;
}

// ORs one side into the edge cells only, keeping their other borders; a one-cell block gets all
// four sides through four restyles.
void Sheet::setOutline(const Block& block) {
  checkBlock(block);
  const Block b = block.normalised();
  auto add = [this](const Block& side, BorderSide line) {
    restyle(side, [line](Look& look) { look.borders |= line; });
  };
  add(Block(b.col, b.row, b.col, b.row2), BorderLeft);
  add(Block(b.col2, b.row, b.col2, b.row2), BorderRight);
  add(Block(b.col, b.row, b.col2, b.row), BorderTop);
  add(Block(b.col, b.row2, b.col2, b.row2), BorderBottom);
}

// Replaces each cell's borders rather than adding to them.
void Sheet::setGridLines(const Block& block) {
  restyle(block, [](Look& look) { look.borders = BorderAll; });
}

void Sheet::setLineUnder(int row, int col, int col2) {
  restyle(Block(col, row, col2, row), [](Look& look) { look.borders |= BorderBottom; });
}

void Sheet::clearBorders(const Block& block) {
  restyle(block, [](Look& look) { look.borders = BorderNone; });
}

// ---- content

std::string Sheet::shownText(const Cell& c) const {
  // For numbers, typed or pasted text that did not parse is shown as it stands, and a value is
  // formatted by the cell's pattern ("0" for integers). Any other state, or a failed format, shows
  // empty.
  const CellFormat& f = lookOf(c).format;
  switch (f.type) {
    case CellType::Number:
    case CellType::Integer:
      if (c.state == kHoldsText || c.state == kHoldsTypedText) return std::string(rawText(c));
      if (c.state != kHoldsValue) return std::string();
      return formatNumber(c.value, f.type == CellType::Number ? DecimalsFormat(f.decimals) : "0")
          .value_or("");
    // Any state but 1 shows "0".
    case CellType::Check: return c.state == 1 ? "1" : "0";
    case CellType::List:
      // An index outside the entries, including the emptied mark, shows empty.
      return c.state >= 0 && c.state < EntryCount(f)
                 ? (*f.entries)[static_cast<std::size_t>(c.state)]
                 : std::string();
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text: return std::string(rawText(c));
  }
  return {};
}

// Text types append the stored slice directly, without the temporary string that shownText builds.
void Sheet::appendShownText(std::string& out, const Cell& c) const {
  switch (typeOf(c)) {
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text: out += rawText(c); return;
    default: out += shownText(c); return;
  }
}

// Check cells empty to unchecked (0); every other type empties to -1.
void Sheet::empty(Cell& c) {
  storeText(c, {});
  c.value = 0;
  c.state = typeOf(c) == CellType::Check ? 0 : -1;
}

// A cell the user empties after it held something, or one already marked, gets kListEmptied or
// kEmptied, which emptiedByEntry reads back; an already empty cell stays -1. Types that are
// neither numeric nor lists are simply emptied.
void Sheet::emptyByEntry(Cell& c) {
  const CellType type = typeOf(c);
  if (type == CellType::List) {
    const bool emptied =
        (c.state >= 0 && c.state < EntryCount(lookOf(c).format)) || c.state == kListEmptied;
    empty(c);
    if (emptied) c.state = kListEmptied;
    return;
  }
  const bool heldSomething =
      c.state == kHoldsValue || c.state == kHoldsText || c.state == kHoldsTypedText;
  const bool emptied = IsNumberType(type) && (heldSomething || c.state == kEmptied);
  empty(c);
  if (emptied) c.state = kEmptied;
}

// Sets content without lock, character, rounding or clamping checks. Number text that does not
// parse leaves a numeric cell empty, unlike enterInto, which keeps such text shown.
void Sheet::putText(Cell& c, std::string_view text) {
  switch (typeOf(c)) {
    case CellType::Number:
    case CellType::Integer:
      empty(c);
      if (std::optional<double> v = parseEnteredNumber(text)) {
        c.value = *v;
        c.state = kHoldsValue;
      }
      return;
    case CellType::Check: {
      empty(c);
      std::optional<double> v = parseEnteredNumber(text);
      c.state = v && *v != 0 ? 1 : 0;
      return;
    }
    case CellType::List: {
      empty(c);
      const CellFormat& f = lookOf(c).format;
      const int n = EntryCount(f);
      // Only an exact, untrimmed match selects an entry; otherwise the list stays empty.
      for (int i = 0; i < n; ++i)
        if ((*f.entries)[static_cast<std::size_t>(i)] == text) {
          c.state = i;
          return;
        }
      return;
    }
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text:
      storeText(c, text);
      c.value = 0;
      c.state = -1;
      return;
  }
}

void Sheet::setText(int col, int row, std::string_view text) {
  putText(cell(col, row), text);
}

void Sheet::setNumber(int col, int row, double value) {
  Cell& c = cell(col, row);
  switch (typeOf(c)) {
    case CellType::Number:
    case CellType::Integer:
      empty(c);
      c.value = value;
      c.state = kHoldsValue;
      return;
    case CellType::Check:
      empty(c);
      c.state = value != 0 ? 1 : 0;
      return;
    case CellType::List:
      empty(c);
      // Only a whole number within the entries selects one: 1.5 or -1 leaves the list empty.
      if (value >= 0 && value < EntryCount(lookOf(c).format) && value == std::floor(value))
        c.state = static_cast<int>(value);
      return;
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text:
      // Text types store the number as plain text.
      storeText(c, formatPlain(value));
      c.value = 0;
      c.state = -1;
      return;
  }
}

void Sheet::setListIndex(int col, int row, int index) {
  Cell& c = cell(col, row);
  const CellFormat& f = lookOf(c).format;
  if (f.type != CellType::List) return;
  // An index outside the entries empties the list; non-list cells are ignored.
  c.state = index >= 0 && index < EntryCount(f) ? index : -1;
}

void Sheet::setChecked(int col, int row, bool checked) {
  Cell& c = cell(col, row);
  if (typeOf(c) != CellType::Check) return;
  c.state = checked ? 1 : 0;
}

void Sheet::clearCell(int col, int row) {
  empty(cell(col, row));
}

std::string Sheet::text(int col, int row) const {
  return shownText(cell(col, row));
}

std::optional<double> Sheet::number(int col, int row) const {
  const Cell& c = cell(col, row);
  const CellFormat& f = lookOf(c).format;
  switch (f.type) {
    case CellType::Number:
    case CellType::Integer:
      return c.state == kHoldsValue ? std::optional<double>(c.value) : std::nullopt;
    // A check cell always gives a number, 0 when it is not checked.
    case CellType::Check: return c.state == 1 ? 1.0 : 0.0;
    case CellType::List:
      return c.state >= 0 && c.state < EntryCount(f) ? std::optional<double>(c.state)
                                                     : std::nullopt;
    case CellType::Edit:
    case CellType::Static:
    // Text types give their text parsed as an entered number, or nullopt when it is none.
    case CellType::Text: return parseEnteredNumber(rawText(c));
  }
  return std::nullopt;
}

bool Sheet::emptiedByEntry(int col, int row) const {
  const Cell& c = cell(col, row);
  const CellType type = typeOf(c);
  if (type == CellType::List) return c.state == kListEmptied;
  return c.state == kEmptied && IsNumberType(type);
}

bool Sheet::holdsUnreadTyping(int col, int row) const {
  const Cell& c = cell(col, row);
  // A numeric cell showing typed text that was no number.
  return c.state == kHoldsTypedText && IsNumberType(typeOf(c));
}

bool Sheet::holdsUnreadPaste(int col, int row) const {
  const Cell& c = cell(col, row);
  // Pasted text that was no number, in either a numeric cell or a number-reading edit cell; blank
  // pasted text in the latter does not count.
  if (c.state != kHoldsText) return false;
  switch (typeOf(c)) {
    case CellType::Number:
    case CellType::Integer: return true;
    case CellType::Edit:
      return lookOf(c).format.readsNumber && !Trim(rawText(c)).empty() &&
             !parseEnteredNumber(rawText(c));
    default: return false;
  }
}

int Sheet::listIndex(int col, int row) const {
  const Cell& c = cell(col, row);
  const CellFormat& f = lookOf(c).format;
  if (f.type != CellType::List) return -1;
  return c.state >= 0 && c.state < EntryCount(f) ? c.state : -1;
}

bool Sheet::checked(int col, int row) const {
  const Cell& c = cell(col, row);
  return typeOf(c) == CellType::Check && c.state == 1;
}

// ---- entries

Sheet::Outcome Sheet::enterInto(Cell& c, std::string_view text, Entry entry, std::string& refused) {
  // Read-only sheets and locked cells refuse before anything changes.
  if (readOnly_ || lookOf(c).locked) return Outcome::Refused;
  const CellFormat& f = lookOf(c).format;
  // Text, value and state are kept so the end can decide whether the entry changed anything.
  const std::string beforeText(rawText(c));
  const double beforeValue = c.value;
  const std::int32_t beforeState = c.state;
  switch (f.type) {
    case CellType::Static: return Outcome::Refused;
    case CellType::Number:
    case CellType::Integer: {
      // A blank entry empties the cell, and marks it emptied if it held something.
      if (Trim(text).empty()) {
        emptyByEntry(c);
        break;
      }
      std::optional<double> v = parseEnteredNumber(text);
      if (!v) {
        // The text stands in the cell for the user to see, typed or pasted;
        // the cell holds no number, so a window storing it keeps what it had.
        storeText(c, text);
        c.value = 0;
        c.state = entry == Entry::Typed ? kHoldsTypedText : kHoldsText;
        break;
      }
      double value = *v;
      if (f.type == CellType::Integer) {
        value = std::nearbyint(value);  // halves to the even neighbour
      } else {
        // Rounded as the cell shows it, so what is stored is what is seen.
        std::optional<std::string> shown = formatNumber(value, DecimalsFormat(f.decimals));
        if (shown) value = parseNumber(*shown).value_or(value);
      }
      // Limits apply after rounding: an Integer cell limited to 0..10 given "12.6" rounds to 13,
      // which is clamped to 10.
      value = std::clamp(value, f.min, f.max);
      if (value == 0) value = 0;  // no negative zero
      storeText(c, {});
      c.value = value;
      c.state = kHoldsValue;
      break;
    }
    case CellType::Check: {
      std::string_view t = Trim(text);
      // Only "1" or "0" is accepted, blanks aside; anything else is refused.
      if (t == "1")
        c.state = 1;
      else if (t == "0")
        c.state = 0;
      else
        return Outcome::Refused;
      break;
    }
    case CellType::List: {
      std::string_view t = Trim(text);
      if (t.empty()) {
        emptyByEntry(c);
        break;
      }
      const int n = EntryCount(f);
      int found = -1;
      // The untrimmed text is tried first, so an entry with blanks of its own matches before a
      // trimmed match does.
      for (int i = 0; i < n && found < 0; ++i)
        if ((*f.entries)[static_cast<std::size_t>(i)] == text) found = i;
      for (int i = 0; i < n && found < 0; ++i)
        if ((*f.entries)[static_cast<std::size_t>(i)] == t) found = i;
      if (found < 0) return Outcome::Refused;
      c.state = found;
      break;
    }
    case CellType::Edit:
    case CellType::Text: {
      // A refused character leaves the cell as it was and fills refused for the message.
      std::optional<std::string> accepted = AcceptableText(text, refused);
      if (!accepted) return Outcome::RefusedCharacter;
      // Text cells are cut to maxLength characters after normalising; Edit cells keep the full
      // text.
      storeText(c, f.type == CellType::Text ? CutToCharacters(std::move(*accepted), f.maxLength)
                                            : *accepted);
      // Pasted text in a number-reading cell is marked kHoldsText for holdsUnreadPaste; any other
      // entry clears the state.
      c.state = f.readsNumber && entry == Entry::Pasted ? kHoldsText : -1;
      break;
    }
  }
  // The value counts only for a numeric cell that holds one: entering "3.0" into an Integer cell
  // holding 3 gives Unchanged.
  const bool valueKept = !IsNumberType(f.type) || c.state != kHoldsValue || beforeValue == c.value;
  const bool same = beforeText == rawText(c) && beforeState == c.state && valueKept;
  return same ? Outcome::Unchanged : Outcome::Changed;
}

namespace {

void ShowRefusedCharacter(Ui& ui, const std::string& character, const std::string& entryName = {}) {
  // With an entry name, the message names the cell as well as the character; it is shown with the
  // error icon.
  const std::string where = entryName.empty() ? std::string() : entryName + "に";
  ui.message(where + "入力できない文字（" + character + "）が含まれています。", "入力エラー",
             Icon::Error);
}

}  // namespace

void Sheet::showRefusedCharacter(Ui& ui, CellPos at, const std::string& character) const {
  // cellNamer_ may be unset, which leaves the message without a cell name.
  ShowRefusedCharacter(ui, character, cellNamer_ != nullptr ? cellNamer_(*this, at) : "");
}

// The same character check for text typed outside a sheet: on refusal it shows the message and
// returns nullopt.
std::optional<std::string> AcceptTypedText(std::string_view text, Ui& ui) {
  std::string refused;
  std::optional<std::string> accepted = AcceptableText(text, refused);
  if (!accepted) ShowRefusedCharacter(ui, refused);
  return accepted;
}

// True only for a real change; refused or unchanged entries give false.
bool Sheet::enter(int col, int row, std::string_view text, Ui& ui) {
  std::string refused;
  Outcome outcome = enterInto(cell(col, row), text, Entry::Typed, refused);
  if (outcome == Outcome::RefusedCharacter) showRefusedCharacter(ui, {col, row}, refused);
  return outcome == Outcome::Changed;
}

// ---- clipboard

std::vector<int> Sheet::visibleColumns(const Block& b) const {
  // Expects a normalised block inside the sheet.
  std::vector<int> cols;
  for (int c = b.col; c <= b.col2; ++c)
    if (!hiddenColumns_[static_cast<std::size_t>(c - 1)]) cols.push_back(c);
  return cols;
}

std::vector<int> Sheet::visibleRows(const Block& b) const {
  std::vector<int> rows;
  for (int r = b.row; r <= b.row2; ++r)
    if (!hiddenRows_[static_cast<std::size_t>(r - 1)]) rows.push_back(r);
  return rows;
}

// Hidden rows and columns are skipped, every row ends with "\n" (the last one too), and fields are
// not quoted. Static and locked cells give empty fields unless the sheet is read-only, in which
// case all are shown; a visible 2 by 2 block gives "a\tb\nc\td\n".
std::string Sheet::copy(const Block& block) const {
  checkBlock(block);
  Block b = block.normalised();
  const std::vector<int> cols = visibleColumns(b);
  std::string out;
  for (int r : visibleRows(b)) {
    bool first = true;
    for (int c : cols) {
      if (!first) out += '\t';
      first = false;
      const Cell& cl = cell(c, r);
      if ((typeOf(cl) != CellType::Static && !lookOf(cl).locked) || readOnly_)
        appendShownText(out, cl);
    }
    out += '\n';
  }
  return out;
}

// Copies and then clears, so locked and Static cells keep their content.
Sheet::CutResult Sheet::cut(const Block& block) {
  CutResult result;
  result.text = copy(block);
  result.changed = clear(block);
  return result;
}

namespace {

// The clipboard's text as spreadsheets write it: fields separated by tabs,
// rows by CRLF or LF, the last line break optional. A field that begins with
// a double quote and has its closing quote just before a tab, a line break or
// the end is quoted: it may hold tabs and line breaks, and "" stands for one
// quote. Any other field is taken as it stands up to the next tab or line
// break, quotes and all, so a stray quote never moves the rows after it.
std::vector<std::vector<std::string>> SplitClipboard(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  if (text.empty()) return rows;
  const auto endsField = [&](std::size_t at) {
    return at >= text.size() || text[at] == '\t' || text[at] == '\r' || text[at] == '\n';
  };
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (true) {
    std::size_t next = std::string_view::npos;
    // A quoted field "a""b" followed by a tab gives a"b. An unclosed quote, or a closing quote
    // followed by another character, leaves next unset, and the field is then taken literally
    // below.
    if (pos < text.size() && text[pos] == '"') {
      std::string quoted;
      for (std::size_t q = pos + 1; q < text.size(); ++q) {
        if (text[q] != '"') {
          quoted += text[q];
        } else if (q + 1 < text.size() && text[q + 1] == '"') {
          quoted += '"';
          ++q;
        } else {
          if (endsField(q + 1)) {
            next = q + 1;
            fields.push_back(std::move(quoted));
          }
          break;
        }
      }
    }
    if (next == std::string_view::npos) {
      next = std::min(text.find_first_of("\t\r\n", pos), text.size());
      fields.emplace_back(text.substr(pos, next - pos));
    }
    if (next < text.size() && text[next] == '\t') {
      pos = next + 1;
      continue;
    }
    rows.push_back(std::move(fields));
    fields.clear();
    // A CRLF or LF is skipped. A final line break ends the text without adding an empty row, while
    // a blank line in between gives a row of one empty field.
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    if (next >= text.size()) break;
    pos = next;
  }
  return rows;
}

}  // namespace

// Only the block's top-left corner is used: each clipboard row goes to the next visible row and
// each field to the next visible column, and whatever runs past the sheet's last row or column is
// dropped.
ChangedCells Sheet::paste(const Block& at, std::string_view text, Ui& ui) {
  checkBlock(at);
  ChangedCells changed;
  if (readOnly_) return changed;
  Block b = at.normalised();
  std::string refused;
  CellPos refusedAt;
  int row = b.row;
  for (const std::vector<std::string>& fields : SplitClipboard(text)) {
    while (row <= rows_ && hiddenRows_[static_cast<std::size_t>(row - 1)]) ++row;
    if (row > rows_) break;
    int col = b.col;
    for (const std::string& field : fields) {
      while (col <= columns_ && hiddenColumns_[static_cast<std::size_t>(col - 1)]) ++col;
      if (col > columns_) break;
      Cell& c = cell(col, row);
      std::string bad;
      // Each field goes through enterInto as pasted, so locks, types and limits apply.
      if (enterInto(c, field, Entry::Pasted, bad) == Outcome::Changed)
        changed.push_back({col, row});
      // Only the first refused character is kept, and it is shown once, after the whole paste.
      if (!bad.empty() && refused.empty()) {
        refused = bad;
        refusedAt = {col, row};
      }
      ++col;
    }
    ++row;
  }
  if (!refused.empty()) showRefusedCharacter(ui, refusedAt, refused);
  return changed;
}

// Hidden, Static and locked cells are skipped. A cell counts as changed when its shown text or
// state changes, so clearing an already empty cell reports nothing.
ChangedCells Sheet::clear(const Block& block) {
  checkBlock(block);
  ChangedCells changed;
  if (readOnly_) return changed;
  Block b = block.normalised();
  const std::vector<int> cols = visibleColumns(b);
  for (int r : visibleRows(b))
    for (int c : cols) {
      Cell& cl = cell(c, r);
      if (typeOf(cl) == CellType::Static || lookOf(cl).locked) continue;
      const std::string before = shownText(cl);
      const std::int32_t state = cl.state;
      emptyByEntry(cl);
      if (before != shownText(cl) || state != cl.state) changed.push_back({c, r});
    }
  return changed;
}

}  // namespace girvane
