#include "app/input/stiffeners_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/input/grid_headings.h"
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

// A whole number as the program rounds one (halves to the even neighbour),
// nullopt when it is far outside the counts a cell can mean.
std::optional<long> Whole(std::optional<double> v) {
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e9) return std::nullopt;
  return static_cast<long>(std::nearbyint(*v));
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

template <int Columns>
void Headings(Sheet& sheet, const char* const (&texts)[2][Columns]) {
  SetHeadingCells(sheet, Columns, StiffHeadingRows);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < Columns; ++c) sheet.setText(c + 1, r + 1, texts[r][c]);
  sheet.setFont("ＭＳ Ｐゴシック", sheet.fontSize());
}

// Pass 1 for one member: the panel count and the widths, equal shares for
// the panels left empty.
void StorePanels(StiffPanelRecord& r, double length, const Sheet& widths, int k) {
  const int row = WidthRow(k);
  if (std::optional<long> count = Whole(widths.number(Stiff1ColPanels, row)))
    r.PanelCount = static_cast<Long>(std::clamp<long>(*count, 1, StiffMaxPanels));
  r.PanelCount = std::clamp<Long>(r.PanelCount, 1, StiffMaxPanels);
  const int used = r.PanelCount;
  int entered = 0;
  double sum = 0;
  for (int p = 0; p < used; ++p) {
    const int col = WidthCol(p);
    double& w = r.Widths[static_cast<std::size_t>(p)];
    if (std::optional<double> v = widths.number(col, row)) {
      if (*v > 0) {
        w = *v;
        ++entered;
        sum += *v;
      } else {
        w = 0;
      }
    } else if (widths.text(col, row).empty()) {
      w = 0;
    }
  }
  if (entered >= used) return;
  const double share = parseNumber(Fixed4((length - sum) / (used - entered)))
                           .value_or((length - sum) / (used - entered));
  double total = 0;
  for (int p = 0; p < used; ++p) {
    double& w = r.Widths[static_cast<std::size_t>(p)];
    if (!(w > 0)) w = share;
    total += w;
  }
  if (total != length) r.Widths[static_cast<std::size_t>(used - 1)] -= total - length;
}

// Pass 2: a row count from its cell; empty gives 0, other text keeps it.
void StoreRows(Long& stored, const Sheet& rows, int col, int row) {
  if (std::optional<long> v = Whole(rows.number(col, row)))
    stored = static_cast<Long>(std::clamp<long>(*v, 0, StiffMaxRows));
  else if (rows.text(col, row).empty())
    stored = 0;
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
    const int wr = WidthRow(k);
    if (!widths.contains(Stiff1ColumnCount, wr) || !rows.contains(Stiff2ColumnCount, LowerRow(k)))
      break;
    const StiffPanelRecord& r = ds.StiffPanels[static_cast<std::size_t>(k)];
    widths.setText(Stiff1ColPanels, wr, std::to_string(r.PanelCount));
    const int used = UsedPanels(r.PanelCount);
    bool equal = true;
    for (int p = 1; p < used; ++p)
      if (std::fabs(r.Widths[static_cast<std::size_t>(p)] - r.Widths[0]) > kEqualWidths)
        equal = false;
    if (!equal) {
      double shown = 0;
      for (int p = 0; p < used; ++p) {
        const double w = r.Widths[static_cast<std::size_t>(p)];
        if (w > 0) {
          widths.setNumber(WidthCol(p), wr, w);
          shown += w;
        }
      }
      if (shown > 0) widths.setText(Stiff1ColTotal, wr, Fixed4(shown));
    }
    for (int p = 0; p < used; ++p) {
      const HorizStiffRecord& h =
          ds.HorizStiffs(static_cast<std::size_t>(p), static_cast<std::size_t>(k));
      if (h.UpperRows > 0) rows.setNumber(RowsCol(p), UpperRow(k), h.UpperRows);
      if (h.LowerRows > 0) rows.setNumber(RowsCol(p), LowerRow(k), h.LowerRows);
    }
    PaintPanels(widths, rows, k, used);
  }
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
