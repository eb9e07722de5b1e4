#include "draw/sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "model/cp932.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr int kMaxDecimals = 15;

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

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Length in bytes of the UTF-8 sequence that starts with lead.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The characters of UTF-8 text, each as its own text.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

bool RefusedAscii(unsigned char c) {
  return c == '"' || c < 0x20 || c == 0x7F;
}

// The first character of text that cannot go into the data set, or "".
std::string FirstRefusedCharacter(std::string_view text) {
  for (std::string_view ch : Characters(text)) {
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
  std::optional<std::string> normal = normaliseForCp932(text);
  if (!normal) refused = FirstRefusedCharacter(text);
  return normal;
}

std::string CutToCharacters(std::string text, int maxLength) {
  if (maxLength <= 0) return text;
  std::size_t i = 0;
  for (int n = 0; n < maxLength && i < text.size(); ++n)
    i += SequenceLength(static_cast<unsigned char>(text[i]));
  if (i < text.size()) text.resize(i);
  return text;
}

bool IsNumberType(CellType type) {
  return type == CellType::Number || type == CellType::Integer;
}

int EntryCount(const CellFormat& f) {
  return f.entries ? static_cast<int>(f.entries->size()) : 0;
}

}  // namespace

// ---- formats

bool CellFormat::operator==(const CellFormat& other) const {
  auto sameEntries = [&] {
    if (entries == other.entries) return true;
    if (!entries || !other.entries) return false;
    return *entries == *other.entries;
  };
  return type == other.type && decimals == other.decimals && min == other.min && max == other.max &&
         maxLength == other.maxLength && sameEntries();
}

CellFormat EditCell() {
  return CellFormat{};
}

CellFormat StaticCell() {
  CellFormat f;
  f.type = CellType::Static;
  return f;
}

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

Block Block::normalised() const {
  return Block(std::min(col, col2), std::min(row, row2), std::max(col, col2), std::max(row, row2));
}

// ---- size and layout

Sheet::Sheet(int columns, int rows) {
  setColumnCount(columns);
  setRowCount(rows);
}

void Sheet::setColumnCount(int columns) {
  columns = std::max(0, columns);
  if (columns == columns_) return;
  std::vector<Cell> cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows_));
  const int keep = std::min(columns, columns_);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < keep; ++c)
      cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
            static_cast<std::size_t>(c)] =
          std::move(cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                           static_cast<std::size_t>(c)]);
  cells_ = std::move(cells);
  columns_ = columns;
  widths_.resize(static_cast<std::size_t>(columns), 0.0);
  hiddenColumns_.resize(static_cast<std::size_t>(columns), false);
  frozenColumns_ = std::min(frozenColumns_, columns_);
}

void Sheet::setRowCount(int rows) {
  rows = std::max(0, rows);
  if (rows == rows_) return;
  cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_));
  rows_ = rows;
  heights_.resize(static_cast<std::size_t>(rows), 0.0);
  hiddenRows_.resize(static_cast<std::size_t>(rows), false);
  frozenRows_ = std::min(frozenRows_, rows_);
}

bool Sheet::contains(int col, int row) const {
  return col >= 1 && col <= columns_ && row >= 1 && row <= rows_;
}

std::size_t Sheet::index(int col, int row) const {
  if (!contains(col, row))
    throw std::out_of_range("sheet cell (" + std::to_string(col) + ", " + std::to_string(row) +
                            ") outside " + std::to_string(columns_) + " x " +
                            std::to_string(rows_));
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
         static_cast<std::size_t>(col - 1);
}

void Sheet::checkBlock(const Block& block) const {
  Block b = block.normalised();
  index(b.col, b.row);
  index(b.col2, b.row2);
}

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
  widths_[static_cast<std::size_t>(col - 1)] = std::max(0.0, characters);
}

double Sheet::rowHeight(int row) const {
  CheckRow(row, rows_);
  return heights_[static_cast<std::size_t>(row - 1)];
}

void Sheet::setRowHeight(int row, double points) {
  CheckRow(row, rows_);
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
  frozenRows_ = std::clamp(rows, 0, rows_);
}

void Sheet::setFrozenColumns(int columns) {
  frozenColumns_ = std::clamp(columns, 0, columns_);
}

void Sheet::setFont(std::string_view name, double points) {
  fontName_ = std::string(name);
  fontSize_ = points > 0 ? points : 9;
}

// ---- type and look

const CellFormat& Sheet::format(int col, int row) const {
  return cell(col, row).format;
}

void Sheet::setFormat(const Block& block, const CellFormat& format) {
  forEach(block, [&](Cell& c, int, int) {
    if (c.format.type == format.type) {
      c.format = format;
      if (format.type == CellType::List && c.state >= EntryCount(format)) c.state = -1;
      return;
    }
    std::string shown = shownText(c);
    c.format = format;
    putText(c, shown);
  });
}

HAlign Sheet::hAlign(int col, int row) const {
  return cell(col, row).hAlign;
}

VAlign Sheet::vAlign(int col, int row) const {
  return cell(col, row).vAlign;
}

Rgb Sheet::background(int col, int row) const {
  return cell(col, row).background;
}

Rgb Sheet::foreground(int col, int row) const {
  return cell(col, row).foreground;
}

bool Sheet::bold(int col, int row) const {
  return cell(col, row).bold;
}

HAlign Sheet::shownHAlign(int col, int row) const {
  const Cell& c = cell(col, row);
  if (c.hAlign != HAlign::Auto) return c.hAlign;
  if (IsNumberType(c.format.type)) return HAlign::Right;
  if (c.format.type == CellType::Check) return HAlign::Center;
  return HAlign::Left;
}

void Sheet::setAlignment(const Block& block, HAlign h, VAlign v) {
  forEach(block, [&](Cell& c, int, int) {
    c.hAlign = h;
    c.vAlign = v;
  });
}

void Sheet::setBackground(const Block& block, Rgb colour) {
  forEach(block, [&](Cell& c, int, int) { c.background = colour; });
}

void Sheet::setForeground(const Block& block, Rgb colour) {
  forEach(block, [&](Cell& c, int, int) { c.foreground = colour; });
}

void Sheet::setBold(const Block& block, bool bold) {
  forEach(block, [&](Cell& c, int, int) { c.bold = bold; });
}

std::uint8_t Sheet::borders(int col, int row) const {
  return cell(col, row).borders;
}

void Sheet::setOutline(const Block& block) {
  Block b = block.normalised();
  forEach(b, [&](Cell& c, int col, int row) {
    if (col == b.col) c.borders |= BorderLeft;
    if (col == b.col2) c.borders |= BorderRight;
    if (row == b.row) c.borders |= BorderTop;
    if (row == b.row2) c.borders |= BorderBottom;
  });
}

void Sheet::setGridLines(const Block& block) {
  forEach(block, [&](Cell& c, int, int) { c.borders = BorderAll; });
}

void Sheet::setLineUnder(int row, int col, int col2) {
  forEach(Block(col, row, col2, row), [&](Cell& c, int, int) { c.borders |= BorderBottom; });
}

void Sheet::clearBorders(const Block& block) {
  forEach(block, [&](Cell& c, int, int) { c.borders = BorderNone; });
}

// ---- content

std::string Sheet::shownText(const Cell& c) {
  switch (c.format.type) {
    case CellType::Number:
      return c.hasValue ? formatNumber(c.value, DecimalsFormat(c.format.decimals)).value_or("")
                        : std::string();
    case CellType::Integer:
      return c.hasValue ? formatNumber(c.value, "0").value_or("") : std::string();
    case CellType::Check: return c.state == 1 ? "1" : "0";
    case CellType::List:
      return c.state >= 0 && c.state < EntryCount(c.format)
                 ? (*c.format.entries)[static_cast<std::size_t>(c.state)]
                 : std::string();
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text: return c.text;
  }
  return {};
}

void Sheet::empty(Cell& c) {
  c.text.clear();
  c.hasValue = false;
  c.value = 0;
  c.state = c.format.type == CellType::Check ? 0 : -1;
}

void Sheet::putText(Cell& c, std::string_view text) {
  empty(c);
  switch (c.format.type) {
    case CellType::Number:
    case CellType::Integer:
      if (std::optional<double> v = parseNumber(text)) {
        c.value = *v;
        c.hasValue = true;
      }
      return;
    case CellType::Check: {
      std::optional<double> v = parseNumber(text);
      c.state = v && *v != 0 ? 1 : 0;
      return;
    }
    case CellType::List: {
      const int n = EntryCount(c.format);
      for (int i = 0; i < n; ++i)
        if ((*c.format.entries)[static_cast<std::size_t>(i)] == text) {
          c.state = i;
          return;
        }
      return;
    }
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text: c.text = std::string(text); return;
  }
}

void Sheet::setText(int col, int row, std::string_view text) {
  putText(cell(col, row), text);
}

void Sheet::setNumber(int col, int row, double value) {
  Cell& c = cell(col, row);
  empty(c);
  switch (c.format.type) {
    case CellType::Number:
    case CellType::Integer:
      c.value = value;
      c.hasValue = true;
      return;
    case CellType::Check: c.state = value != 0 ? 1 : 0; return;
    case CellType::List:
      if (value >= 0 && value < EntryCount(c.format) && value == std::floor(value))
        c.state = static_cast<int>(value);
      return;
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text: c.text = formatPlain(value); return;
  }
}

void Sheet::setListIndex(int col, int row, int index) {
  Cell& c = cell(col, row);
  if (c.format.type != CellType::List) return;
  c.state = index >= 0 && index < EntryCount(c.format) ? index : -1;
}

void Sheet::setChecked(int col, int row, bool checked) {
  Cell& c = cell(col, row);
  if (c.format.type != CellType::Check) return;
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
  switch (c.format.type) {
    case CellType::Number:
    case CellType::Integer: return c.hasValue ? std::optional<double>(c.value) : std::nullopt;
    case CellType::Check: return c.state == 1 ? 1.0 : 0.0;
    case CellType::List:
      return c.state >= 0 && c.state < EntryCount(c.format) ? std::optional<double>(c.state)
                                                            : std::nullopt;
    case CellType::Edit:
    case CellType::Static:
    case CellType::Text: return parseNumber(c.text);
  }
  return std::nullopt;
}

int Sheet::listIndex(int col, int row) const {
  const Cell& c = cell(col, row);
  if (c.format.type != CellType::List) return -1;
  return c.state >= 0 && c.state < EntryCount(c.format) ? c.state : -1;
}

bool Sheet::checked(int col, int row) const {
  const Cell& c = cell(col, row);
  return c.format.type == CellType::Check && c.state == 1;
}

// ---- entries

Sheet::Outcome Sheet::enterInto(Cell& c, std::string_view text, std::string& refused) const {
  if (readOnly_) return Outcome::Refused;
  Cell before = c;
  switch (c.format.type) {
    case CellType::Static: return Outcome::Refused;
    case CellType::Number:
    case CellType::Integer: {
      if (Trim(text).empty()) {
        empty(c);
        break;
      }
      std::optional<double> v = parseNumber(text);
      if (!v) return Outcome::Refused;
      double value = *v;
      if (c.format.type == CellType::Integer) {
        value = std::nearbyint(value);  // halves to the even neighbour
      } else {
        // Rounded as the cell shows it, so what is stored is what is seen.
        std::optional<std::string> shown = formatNumber(value, DecimalsFormat(c.format.decimals));
        if (shown) value = parseNumber(*shown).value_or(value);
      }
      value = std::clamp(value, c.format.min, c.format.max);
      if (value == 0) value = 0;  // no negative zero
      c.value = value;
      c.hasValue = true;
      break;
    }
    case CellType::Check: {
      std::string_view t = Trim(text);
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
        c.state = -1;
        break;
      }
      const int n = EntryCount(c.format);
      int found = -1;
      for (int i = 0; i < n && found < 0; ++i)
        if ((*c.format.entries)[static_cast<std::size_t>(i)] == text) found = i;
      for (int i = 0; i < n && found < 0; ++i)
        if ((*c.format.entries)[static_cast<std::size_t>(i)] == t) found = i;
      if (found < 0) return Outcome::Refused;
      c.state = found;
      break;
    }
    case CellType::Edit:
    case CellType::Text: {
      std::optional<std::string> accepted = AcceptableText(text, refused);
      if (!accepted) return Outcome::RefusedCharacter;
      c.text = c.format.type == CellType::Text
                   ? CutToCharacters(std::move(*accepted), c.format.maxLength)
                   : std::move(*accepted);
      break;
    }
  }
  const bool same = before.text == c.text && before.hasValue == c.hasValue &&
                    (!c.hasValue || before.value == c.value) && before.state == c.state;
  return same ? Outcome::Unchanged : Outcome::Changed;
}

namespace {

void ShowRefusedCharacter(Ui& ui, const std::string& character) {
  ui.message("入力できない文字（" + character + "）が含まれています。", "入力エラー", Icon::Error);
}

}  // namespace

std::optional<std::string> AcceptTypedText(std::string_view text, Ui& ui) {
  std::string refused;
  std::optional<std::string> accepted = AcceptableText(text, refused);
  if (!accepted) ShowRefusedCharacter(ui, refused);
  return accepted;
}

bool Sheet::enter(int col, int row, std::string_view text, Ui& ui) {
  std::string refused;
  Outcome outcome = enterInto(cell(col, row), text, refused);
  if (outcome == Outcome::RefusedCharacter) ShowRefusedCharacter(ui, refused);
  return outcome == Outcome::Changed;
}

// ---- clipboard

std::vector<int> Sheet::visibleColumns(const Block& b) const {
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
      if (cl.format.type != CellType::Static || readOnly_) out += shownText(cl);
    }
    out += '\n';
  }
  return out;
}

Sheet::CutResult Sheet::cut(const Block& block) {
  CutResult result;
  result.text = copy(block);
  result.changed = clear(block);
  return result;
}

namespace {

std::vector<std::vector<std::string_view>> SplitClipboard(std::string_view text) {
  std::vector<std::vector<std::string_view>> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::vector<std::string_view> fields;
    std::size_t f = 0;
    while (true) {
      std::size_t tab = line.find('\t', f);
      fields.push_back(
          line.substr(f, tab == std::string_view::npos ? std::string_view::npos : tab - f));
      if (tab == std::string_view::npos) break;
      f = tab + 1;
    }
    lines.push_back(std::move(fields));
    if (end == std::string_view::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

ChangedCells Sheet::paste(const Block& at, std::string_view text, Ui& ui) {
  checkBlock(at);
  ChangedCells changed;
  if (readOnly_) return changed;
  Block b = at.normalised();
  std::string refused;
  int row = b.row;
  for (const auto& fields : SplitClipboard(text)) {
    while (row <= rows_ && hiddenRows_[static_cast<std::size_t>(row - 1)]) ++row;
    if (row > rows_) break;
    int col = b.col;
    for (std::string_view field : fields) {
      while (col <= columns_ && hiddenColumns_[static_cast<std::size_t>(col - 1)]) ++col;
      if (col > columns_) break;
      Cell& c = cell(col, row);
      std::string bad;
      if (enterInto(c, field, bad) == Outcome::Changed) changed.push_back({col, row});
      if (!bad.empty() && refused.empty()) refused = bad;
      ++col;
    }
    ++row;
  }
  if (!refused.empty()) ShowRefusedCharacter(ui, refused);
  return changed;
}

ChangedCells Sheet::clear(const Block& block) {
  checkBlock(block);
  ChangedCells changed;
  if (readOnly_) return changed;
  Block b = block.normalised();
  const std::vector<int> cols = visibleColumns(b);
  for (int r : visibleRows(b))
    for (int c : cols) {
      Cell& cl = cell(c, r);
      if (cl.format.type == CellType::Static) continue;
      std::string before = shownText(cl);
      bool had = cl.hasValue;
      int state = cl.state;
      empty(cl);
      if (before != shownText(cl) || had != cl.hasValue || state != cl.state)
        changed.push_back({c, r});
    }
  return changed;
}

}  // namespace girvane
