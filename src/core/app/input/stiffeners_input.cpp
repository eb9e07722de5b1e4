#include "app/input/stiffeners_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/input/grid_headings.h"
#include "app/input/number_boxes.h"
#include "model/derive_girder.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr double kEqualWidths = 0.0001;    // m: spacings shown as equal shares
constexpr double kLengthTolerance = 1e-5;  // m: spacings against the member length

constexpr const char* kWidthHeadings[2][Stiff1ColumnCount] = {
    {"部材", "格点", "パネル", "部材長", "間隔合計", "補剛材", "間隔", "(未入力時", "は等間隔)", "",
     "", "", "", ""},
    {"", "", "数", "[ｍ]", "[ｍ]", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
};
constexpr const char* kRowHeadings[2][Stiff2ColumnCount] = {
    {"部材", "格点名称", "項目", "小パネ", "ル番号", "", "", "", "", "", "", ""},
    {"", "", "", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
};
// The first heading row's text over the panels heads all nine of them.
constexpr HeadingSpan kWidthSpans[] = {{1, Stiff1ColFirstWidth, Stiff1ColumnCount}};
constexpr HeadingSpan kRowSpans[] = {{1, Stiff2ColFirstPanel, Stiff2ColumnCount}};

// The members of the run the arrays can hold: record k belongs to member
// MainGirderFirst + k; every index is checked against the arrays.
int RunRecords(const DataSet& ds) {
  if (ds.MemberCount <= 0) return 0;
  const long n = static_cast<long>(ds.MainGirderLast) - ds.MainGirderFirst;
  if (n < 0 || ds.MainGirderFirst < 0) return 0;
  long records = n + 1;
  records = std::min(records, static_cast<long>(ds.StiffPanels.size()));
  records = std::min(records, static_cast<long>(ds.HorizStiffs.cols()));
  // The member and the node after it.
  records = std::min(records, static_cast<long>(ds.Members.size()) - 1 - ds.MainGirderFirst);
  return static_cast<int>(std::max(0L, records));
}

int WidthRow(int k) {
  return k + StiffHeadingRows + 1;
}
int UpperRow(int k) {
  return 2 * k + StiffHeadingRows + 1;
}
int LowerRow(int k) {
  return 2 * k + StiffHeadingRows + 2;
}
int WidthCol(int panel) {
  return Stiff1ColFirstWidth + panel;
}
int RowsCol(int panel) {
  return Stiff2ColFirstPanel + panel;
}

std::string Fixed4(double value) {
  return formatNumber(value, "0.0000").value_or(formatPlain(value));
}

// Panels the records may use: the count held to the ten width slots.
int UsedPanels(Long count) {
  return std::clamp<Long>(count, 0, StiffMaxPanels);
}

// A whole number as the program rounds one (halves to the even neighbour);
// a number far beyond every count a cell can mean stands for the largest
// such count of its sign, so that the cell's limits hold it as they hold any
// other count beyond them.
std::optional<long> Whole(std::optional<double> v) {
  constexpr double kFar = 1e9;
  if (!v || std::isnan(*v)) return std::nullopt;
  return static_cast<long>(std::nearbyint(std::clamp(*v, -kFar, kFar)));
}

// The panel count a record stands for in the window: the store raises a
// count below 1 to 1 and the grids hold nine panels.
int ShownPanels(Long count) {
  return static_cast<int>(std::clamp<Long>(count, 1, StiffMaxPanels));
}

// The panels not entered (width not above 0) take equal shares of what the
// entered ones (`sum` over `entered` panels) leave of the length, each
// rounded to four decimals; the last of them then takes what the rounding
// leaves, so that the widths add up to the length. A width the user entered
// keeps its value even as the last panel: 6.5 m typed last on a 10 m member
// stays 6.5 m, and the shares of 1.1667 m leave their last 1.1666 m.
void ShareTheRest(std::array<Double, 10>& w, int used, double length, double sum, int entered) {
  if (entered >= used) return;
  const double exact = (length - sum) / (used - entered);
  const double share = parseNumber(Fixed4(exact)).value_or(exact);
  double total = 0;
  int lastShare = used - 1;
  for (int p = 0; p < used; ++p) {
    double& width = w[static_cast<std::size_t>(p)];
    if (!(width > 0)) {
      width = share;
      lastShare = p;
    }
    total += width;
  }
  if (total != length) w[static_cast<std::size_t>(lastShare)] -= total - length;
}

// What the store makes of `used` empty spacings on a member of this length.
std::array<Double, 10> EqualShares(double length, int used) {
  std::array<Double, 10> w{};
  ShareTheRest(w, used, length, 0, 0);
  return w;
}

// Spacings shown empty, so that the store shares the member's length among
// them again: every one within 0.0001 of the first, or of what the store
// makes of empty cells on this member or on a member as long as their sum.
// The last of the store's shares takes what their rounding leaves and may
// lie further than that from the first (seven panels of 10 m: 1.4286 six
// times, then 1.4284); it is an equal share all the same.
bool SharedEqually(const std::array<Double, 10>& w, int used, double length) {
  if (used <= 1) return true;
  const auto near = [&](const std::array<Double, 10>& to, bool first) {
    for (int p = 0; p < used; ++p) {
      const double against = first ? to[0] : to[static_cast<std::size_t>(p)];
      if (!(std::fabs(w[static_cast<std::size_t>(p)] - against) <= kEqualWidths)) return false;
    }
    return true;
  };
  if (near(w, true)) return true;
  double sum = 0;
  for (int p = 0; p < used; ++p) sum += w[static_cast<std::size_t>(p)];
  return near(EqualShares(length, used), false) || near(EqualShares(sum, used), false);
}

// The panels a member uses take entries; those beyond its count are never
// read, so they are grey, locked and empty, and take entries again (empty:
// an equal share, no rows) when the count grows.
void PaintPanels(Sheet& widths, Sheet& rows, int k, int used) {
  const auto unread = [](Sheet& sheet, const Block& block) {
    sheet.setBackground(block, RgbGrey);
    for (int row = block.row; row <= block.row2; ++row)
      for (int col = block.col; col <= block.col2; ++col) sheet.clearCell(col, row);
    sheet.setLocked(block, true);
  };
  const auto read = [](Sheet& sheet, const Block& block) {
    sheet.setBackground(block, RgbWhite);
    sheet.setLocked(block, false);
  };
  const int wr = WidthRow(k);
  if (widths.contains(Stiff1ColumnCount, wr)) {
    if (used > 0) read(widths, Block(WidthCol(0), wr, WidthCol(used - 1), wr));
    if (used < StiffMaxPanels)
      unread(widths, Block(WidthCol(used), wr, WidthCol(StiffMaxPanels - 1), wr));
  }
  if (rows.contains(Stiff2ColumnCount, LowerRow(k))) {
    const int up = UpperRow(k);
    const int low = LowerRow(k);
    if (used > 0) read(rows, Block(RowsCol(0), up, RowsCol(used - 1), low));
    if (used < StiffMaxPanels)
      unread(rows, Block(RowsCol(used), up, RowsCol(StiffMaxPanels - 1), low));
  }
}

// Spacings the window shows empty as the shares of this member's length as
// it stands: shown as equal (SharedEqually) and adding up to the length as
// the close checks it (within kLengthTolerance). Kept as stored while the
// cells stay empty, so that a close with no edit writes them back as they
// were: shares made again from the length can come out a rounding apart
// (2.8333999999999997 for a stored 2.8334), spacings typed equal within
// 0.0001 m would be replaced by shares the engineer never typed, and a file
// that holds spacings a few micrometres off the length (2.833405 for 2.8334,
// stored by earlier versions) would change on a close that changed nothing.
// Once the length has changed by more than the close accepts they are no
// shares of it, and the close makes new ones.
bool StoredShares(const StiffPanelRecord& stored, int used, double length) {
  if (stored.PanelCount != used) return false;
  if (!SharedEqually(stored.Widths, used, length)) return false;
  double sum = 0;
  for (int p = 0; p < used; ++p) sum += stored.Widths[static_cast<std::size_t>(p)];
  return std::fabs(sum - length) <= kLengthTolerance;
}

template <int Columns>
void Headings(Sheet& sheet, const char* const (&texts)[2][Columns]) {
  SetHeadingCells(sheet, Columns, StiffHeadingRows);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < Columns; ++c) sheet.setText(c + 1, r + 1, texts[r][c]);
  sheet.setFont("ＭＳ Ｐゴシック", sheet.fontSize());
}

// Pass 1 for one member: the panel count and the widths, equal shares for
// the panels left empty; stored shares of the member's length stay as they
// are while the count stays and every cell is left empty (StoredShares).
// `asEmpty`: panels whose cells stand for empty ones whatever they show.
void StorePanels(StiffPanelRecord& r, double length, const Sheet& widths, int k,
                 const std::array<bool, StiffMaxPanels>* asEmpty = nullptr) {
  const StiffPanelRecord stored = r;
  const int row = WidthRow(k);
  if (std::optional<long> count = Whole(widths.number(Stiff1ColPanels, row)))
    r.PanelCount = static_cast<Long>(std::clamp<long>(*count, 1, StiffMaxPanels));
  r.PanelCount = std::clamp<Long>(r.PanelCount, 1, StiffMaxPanels);
  const int used = r.PanelCount;
  int entered = 0;
  int empty = 0;  // panels whose cell stands for an empty one
  double sum = 0;
  for (int p = 0; p < used; ++p) {
    const int col = WidthCol(p);
    double& w = r.Widths[static_cast<std::size_t>(p)];
    if (asEmpty != nullptr && (*asEmpty)[static_cast<std::size_t>(p)]) {
      w = 0;
      ++empty;
    } else if (std::optional<double> v = widths.number(col, row)) {
      if (*v > 0) {
        w = *v;
        ++entered;
        sum += *v;
      } else {
        w = 0;
        ++empty;
      }
    } else if (widths.text(col, row).empty()) {
      w = 0;
      ++empty;
    }
  }
  if (empty == used && StoredShares(stored, used, length)) {
    r.Widths = stored.Widths;
    return;
  }
  ShareTheRest(r.Widths, used, length, sum, entered);
}

// Pass 2: a row count from its cell; empty gives 0, other text keeps it.
void StoreRows(Long& stored, const Sheet& rows, int col, int row) {
  if (std::optional<long> v = Whole(rows.number(col, row)))
    stored = static_cast<Long>(std::clamp<long>(*v, 0, StiffMaxRows));
  else if (rows.text(col, row).empty())
    stored = 0;
}

// One member's entries as the records stand: the panel count as the store
// keeps it, the spacings (empty where they are equal shares, see
// SharedEqually) with their total, and the horizontal stiffener rows of
// every panel (0 empty); the panels beyond the count grey, locked and empty.
void ShowMember(Sheet& widths, Sheet& rows, int k, const StiffPanelRecord& r, double length,
                const std::array<HorizStiffRecord, StiffMaxPanels>& h) {
  const int used = ShownPanels(r.PanelCount);
  const int wr = WidthRow(k);
  if (widths.contains(Stiff1ColumnCount, wr)) {
    widths.setText(Stiff1ColPanels, wr, std::to_string(used));
    const bool equal = SharedEqually(r.Widths, used, length);
    double shown = 0;
    for (int p = 0; p < StiffMaxPanels; ++p) {
      const double w = r.Widths[static_cast<std::size_t>(p)];
      if (p < used && !equal && w > 0) {
        widths.setNumber(WidthCol(p), wr, w);
        shown += w;
      } else {
        widths.clearCell(WidthCol(p), wr);
      }
    }
    widths.setText(Stiff1ColTotal, wr, shown > 0 ? Fixed4(shown) : "");
  }
  if (rows.contains(Stiff2ColumnCount, LowerRow(k))) {
    for (int p = 0; p < StiffMaxPanels; ++p) {
      const HorizStiffRecord& at = h[static_cast<std::size_t>(p)];
      const auto show = [&](int row, Long count) {
        if (p < used && count > 0)
          rows.setNumber(RowsCol(p), row, static_cast<double>(count));
        else
          rows.clearCell(RowsCol(p), row);
      };
      show(UpperRow(k), at.UpperRows);
      show(LowerRow(k), at.LowerRows);
    }
  }
  PaintPanels(widths, rows, k, used);
}

std::array<HorizStiffRecord, StiffMaxPanels> StoredRows(const DataSet& ds, int k) {
  std::array<HorizStiffRecord, StiffMaxPanels> h{};
  for (int p = 0; p < StiffMaxPanels; ++p)
    h[static_cast<std::size_t>(p)] =
        ds.HorizStiffs(static_cast<std::size_t>(p), static_cast<std::size_t>(k));
  return h;
}

// A cell of the member whose store would not take what it shows (a text
// that is no number, typed or pasted): the close refuses it, so the member
// is shown as entered until then.
bool HoldsUnreadEntry(const Sheet& widths, const Sheet& rows, int k) {
  const auto unread = [](const Sheet& sheet, int col, int row) {
    return sheet.holdsUnreadPaste(col, row) || sheet.holdsUnreadTyping(col, row);
  };
  const int wr = WidthRow(k);
  if (widths.contains(Stiff1ColumnCount, wr)) {
    const std::string count = widths.text(Stiff1ColPanels, wr);
    if (unread(widths, Stiff1ColPanels, wr) || (!IsBlankEntry(count) && !parseEnteredNumber(count)))
      return true;
    for (int p = 0; p < StiffMaxPanels; ++p)
      if (unread(widths, WidthCol(p), wr)) return true;
  }
  if (rows.contains(Stiff2ColumnCount, LowerRow(k)))
    for (int p = 0; p < StiffMaxPanels; ++p)
      if (unread(rows, RowsCol(p), UpperRow(k)) || unread(rows, RowsCol(p), LowerRow(k)))
        return true;
  return false;
}

std::vector<std::string> MemberTexts(const Sheet& widths, const Sheet& rows, int k) {
  std::vector<std::string> texts;
  const int wr = WidthRow(k);
  if (widths.contains(Stiff1ColumnCount, wr))
    for (int col = 1; col <= Stiff1ColumnCount; ++col) texts.push_back(widths.text(col, wr));
  if (rows.contains(Stiff2ColumnCount, LowerRow(k)))
    for (int col = 1; col <= Stiff2ColumnCount; ++col) {
      texts.push_back(rows.text(col, UpperRow(k)));
      texts.push_back(rows.text(col, LowerRow(k)));
    }
  return texts;
}

}  // namespace

bool StiffMembersConfirmed(const DataSet& ds) {
  return ds.InputStatus[1] == 1;
}

void ShowStiffMembersMissing(Ui& ui) {
  ui.message("先に部材を設定して下さい！", "確認メッセージ", Icon::Error);
}

void PrepareStiffArrays(DataSet& ds) {
  if (ds.MemberCount <= 0) return;
  const auto needed = static_cast<std::size_t>(ds.MemberCount) + 1;
  if (ds.StiffPanels.size() < needed || ds.HorizStiffs.cols() < needed ||
      ds.StiffReserved.cols() < needed || ds.Members.size() < needed + 1)
    SizeMemberArrays(ds);
}

void SetSpreadInStiff(const DataSet& ds, Sheet& widths, Sheet& rows) {
  widths.setColumnCount(Stiff1ColumnCount);
  rows.setColumnCount(Stiff2ColumnCount);
  const long n = static_cast<long>(ds.MainGirderLast) - ds.MainGirderFirst;
  if (widths.rowCount() < StiffHeadingRows) widths.setRowCount(StiffHeadingRows);
  if (rows.rowCount() < StiffHeadingRows) rows.setRowCount(StiffHeadingRows);
  Headings<Stiff1ColumnCount>(widths, kWidthHeadings);
  Headings<Stiff2ColumnCount>(rows, kRowHeadings);
  JoinHeadings(widths, kWidthSpans);
  JoinHeadings(rows, kRowSpans);
  const double widthColumns[] = {4.25, 12, 5.5};
  const double rowColumns[] = {4.37, 12, 7.87};
  for (int c = 1; c <= Stiff1ColumnCount; ++c)
    widths.setColumnWidth(c, c <= 3 ? widthColumns[c - 1] : 7);
  for (int c = 1; c <= Stiff2ColumnCount; ++c)
    rows.setColumnWidth(c, c <= 3 ? rowColumns[c - 1] : 5);
  if (n < 0 || ds.MemberCount < 1) return;

  const int records = RunRecords(ds);
  widths.setRowCount(records + StiffHeadingRows);
  rows.setRowCount(2 * records + StiffHeadingRows);
  const CellFormat width = NumberCell(4, 0);
  const CellFormat count = IntegerCell(0, StiffMaxRows);
  for (int k = 0; k < records; ++k) {
    const std::size_t m = static_cast<std::size_t>(ds.MainGirderFirst + k);
    const std::string number = std::to_string(m + 1);
    const std::string nodes = ds.Members[m].NodeName + "-" + ds.Members[m + 1].NodeName;

    const int wr = WidthRow(k);
    widths.setFormat(Block(1, wr, Stiff1ColumnCount, wr), EditCell());
    // The panel count is a text cell read as a number: a typed text is for
    // the cell-change rule to read, a pasted one stands as pasted.
    widths.setFormat(Block(Stiff1ColPanels, wr), NumberEntryCell());
    widths.setFormat(Block(Stiff1ColMember, wr, Stiff1ColNodes, wr), StaticCell());
    widths.setFormat(Block(Stiff1ColLength, wr, Stiff1ColTotal, wr), StaticCell());
    widths.setBackground(Block(1, wr, Stiff1ColumnCount, wr), RgbWhite);
    widths.setBackground(Block(Stiff1ColMember, wr, Stiff1ColNodes, wr), RgbGrey);
    widths.setBackground(Block(Stiff1ColLength, wr, Stiff1ColTotal, wr), RgbGrey);
    widths.setAlignment(Block(Stiff1ColMember, wr), HAlign::Center);
    widths.setAlignment(Block(Stiff1ColNodes, wr), HAlign::Left);
    widths.setAlignment(Block(Stiff1ColPanels, wr), HAlign::Right);
    widths.setAlignment(Block(Stiff1ColLength, wr, Stiff1ColTotal, wr), HAlign::Center);
    widths.setText(Stiff1ColMember, wr, number);
    widths.setText(Stiff1ColNodes, wr, nodes);
    widths.clearCell(Stiff1ColPanels, wr);
    widths.setText(Stiff1ColLength, wr, Fixed4(ds.Members[m].Length));
    widths.setText(Stiff1ColTotal, wr, "");
    const Block spacings(WidthCol(0), wr, WidthCol(StiffMaxPanels - 1), wr);
    widths.setFormat(spacings, width);
    widths.setLocked(spacings, false);
    widths.clear(spacings);
    widths.setAlignment(spacings, HAlign::Right);

    const int up = UpperRow(k);
    const int low = LowerRow(k);
    const Block heads(Stiff2ColMember, up, Stiff2ColItem, low);
    rows.setFormat(heads, StaticCell());
    rows.setBackground(heads, RgbGrey);
    rows.setText(Stiff2ColMember, up, number);
    rows.setText(Stiff2ColNodes, up, nodes);
    rows.setText(Stiff2ColItem, up, "上側段数");
    rows.setText(Stiff2ColMember, low, "");
    rows.setText(Stiff2ColNodes, low, "");
    rows.setText(Stiff2ColItem, low, "下側段数");
    rows.setAlignment(Block(Stiff2ColMember, up, Stiff2ColMember, low), HAlign::Center);
    rows.setAlignment(Block(Stiff2ColNodes, up, Stiff2ColItem, low), HAlign::Left);
    const Block panels(RowsCol(0), up, RowsCol(StiffMaxPanels - 1), low);
    rows.setFormat(panels, count);
    rows.setLocked(panels, false);
    rows.clear(panels);
    rows.setBackground(panels, RgbWhite);
    rows.setAlignment(panels, HAlign::Right);
  }
}

void ReadInStiff(const DataSet& ds, Sheet& widths, Sheet& rows) {
  if (ds.StiffPanels.size() <= 1) return;
  const int records = RunRecords(ds);
  for (int k = 0; k < records; ++k) {
    if (!widths.contains(Stiff1ColumnCount, WidthRow(k)) ||
        !rows.contains(Stiff2ColumnCount, LowerRow(k)))
      break;
    const double length = ds.Members[static_cast<std::size_t>(ds.MainGirderFirst + k)].Length;
    ShowMember(widths, rows, k, ds.StiffPanels[static_cast<std::size_t>(k)], length,
               StoredRows(ds, k));
  }
}

bool ShowStiffAsStored(const DataSet& ds, Sheet& widths, Sheet& rows, std::span<const int> records,
                       StiffShares& shares) {
  if (ds.StiffPanels.size() <= 1 || ds.MemberCount <= 0 || ds.MainGirderLast < ds.MainGirderFirst)
    return false;
  const int run = RunRecords(ds);
  std::vector<int> members(records.begin(), records.end());
  std::sort(members.begin(), members.end());
  members.erase(std::unique(members.begin(), members.end()), members.end());
  bool changed = false;
  for (int k : members) {
    if (k < 0 || k >= run || !widths.contains(Stiff1ColumnCount, WidthRow(k)) ||
        !rows.contains(Stiff2ColumnCount, LowerRow(k)) || HoldsUnreadEntry(widths, rows, k))
      continue;
    const int wr = WidthRow(k);
    // The spacings showing a share stand for empty ones again, and take the
    // share of what the member's entries leave now.
    std::array<bool, StiffMaxPanels> share{};
    std::array<bool, StiffMaxPanels> leftEmpty{};
    for (int p = 0; p < StiffMaxPanels; ++p) {
      const int col = WidthCol(p);
      const auto i = static_cast<std::size_t>(p);
      share[i] = shares.contains({col, wr});
      const std::optional<double> w = widths.number(col, wr);
      leftEmpty[i] = share[i] || (w ? !(*w > 0) : IsBlankEntry(widths.text(col, wr)));
    }
    // The member stored as the close would store it, then shown as the
    // window opened again would show it. Spacings too large to add up are
    // left as entered, for the close to refuse.
    const double length = ds.Members[static_cast<std::size_t>(ds.MainGirderFirst + k)].Length;
    StiffPanelRecord r = ds.StiffPanels[static_cast<std::size_t>(k)];
    StorePanels(r, length, widths, k, &share);
    bool finite = true;
    for (int p = 0; p < UsedPanels(r.PanelCount); ++p)
      finite = finite && std::isfinite(r.Widths[static_cast<std::size_t>(p)]);
    if (!finite) continue;
    std::array<HorizStiffRecord, StiffMaxPanels> h = StoredRows(ds, k);
    for (int p = 0; p < UsedPanels(r.PanelCount); ++p) {
      HorizStiffRecord& at = h[static_cast<std::size_t>(p)];
      StoreRows(at.UpperRows, rows, RowsCol(p), UpperRow(k));
      StoreRows(at.LowerRows, rows, RowsCol(p), LowerRow(k));
    }
    const std::vector<std::string> before = MemberTexts(widths, rows, k);
    ShowMember(widths, rows, k, r, length, h);
    for (int p = 0; p < StiffMaxPanels; ++p) {
      shares.erase({WidthCol(p), wr});
      if (leftEmpty[static_cast<std::size_t>(p)] && widths.holdsNumber(WidthCol(p), wr))
        shares.insert({WidthCol(p), wr});
    }
    if (MemberTexts(widths, rows, k) != before) changed = true;
  }
  return changed;
}

void StiffWidthsCellChanged(Sheet& widths, Sheet& rows, int col, int row) {
  if (row <= StiffHeadingRows || !widths.contains(Stiff1ColumnCount, row)) return;
  const int k = row - StiffHeadingRows - 1;
  if (col == Stiff1ColPanels) {
    const long count = Whole(widths.number(col, row)).value_or(0);
    const int c = static_cast<int>(std::clamp<long>(count, 1, StiffMaxPanels));
    widths.setText(col, row, std::to_string(c));
    PaintPanels(widths, rows, k, c);
    return;
  }
  if (col < WidthCol(0) || col > WidthCol(StiffMaxPanels - 1)) return;
  const std::optional<long> count = Whole(widths.number(Stiff1ColPanels, row));
  if (!count) return;
  const int c = static_cast<int>(std::clamp<long>(*count, 0, StiffMaxPanels));
  double sum = 0;
  bool any = false;
  for (int p = 0; p < c; ++p) {
    const std::optional<double> w = widths.number(WidthCol(p), row);
    if (w && *w > 0) {
      sum += *w;
      any = true;
    }
  }
  widths.setText(Stiff1ColTotal, row, any ? Fixed4(sum) : "");
}

bool WriteInStiff(DataSet& ds, const Sheet& widths, const Sheet& rows, Ui& ui, RefusedEntry* at) {
  if (ds.MemberCount <= 0 || ds.MainGirderLast < ds.MainGirderFirst) return true;
  const int records = RunRecords(ds);
  const auto member = [&](int k) -> const MemberRecord& {
    return ds.Members[static_cast<std::size_t>(ds.MainGirderFirst + k)];
  };
  int stored = 0;
  for (int k = 0; k < records; ++k) {
    if (!widths.contains(Stiff1ColumnCount, WidthRow(k))) break;
    StorePanels(ds.StiffPanels[static_cast<std::size_t>(k)], member(k).Length, widths, k);
    ++stored;
  }
  for (int k = 0; k < stored; ++k) {
    if (!rows.contains(Stiff2ColumnCount, LowerRow(k))) break;
    const int used = UsedPanels(ds.StiffPanels[static_cast<std::size_t>(k)].PanelCount);
    for (int p = 0; p < used; ++p) {
      HorizStiffRecord& h =
          ds.HorizStiffs(static_cast<std::size_t>(p), static_cast<std::size_t>(k));
      StoreRows(h.UpperRows, rows, RowsCol(p), UpperRow(k));
      StoreRows(h.LowerRows, rows, RowsCol(p), LowerRow(k));
    }
  }
  bool ok = true;
  for (int k = 0; k < stored; ++k) {
    const StiffPanelRecord& r = ds.StiffPanels[static_cast<std::size_t>(k)];
    const int used = UsedPanels(r.PanelCount);
    double sum = 0;
    int notPositive = -1;  // the first panel whose width is 0 or less
    for (int p = 0; p < used; ++p) {
      const double w = r.Widths[static_cast<std::size_t>(p)];
      sum += w;
      if (!(w > 0) && notPositive < 0) notPositive = p;
    }
    const std::string& name = member(k).NodeName;
    if (notPositive >= 0) {
      ui.message("部材" + name + "の補剛材間隔に０以下の値があります！", "入力エラー", Icon::Error);
      if (ok) NameRefused(at, RefusedCell(widths, WidthCol(notPositive), WidthRow(k)));
      ok = false;
    } else if (std::fabs(sum - member(k).Length) > kLengthTolerance) {
      ui.message("部材" + name + "の部材長と間隔合計の長さが違います！", "入力エラー", Icon::Error);
      const int col = used > 0 ? WidthCol(used - 1) : Stiff1ColPanels;
      if (ok) NameRefused(at, RefusedCell(widths, col, WidthRow(k)));
      ok = false;
    }
  }
  return ok;
}

}  // namespace girvane
