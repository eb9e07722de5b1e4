/*
 * Builds the web buckling list as two halves side by side: the upper part in columns 1–8 and the
 * lower part in 10–17. Each entry takes three rows, one per sub-panel, from kWebLookFirstRow.
 * BuildWebLookTable lays out the sheet, then writes either labels alone or labels with results,
 * then reddens rows whose verdict cell reads "NG". The NG search reads those same verdict cells
 * back. With the worst-only option three positions share one entry, and only each group's
 * smallest-ratio sub-panels are written.
 */
#include "tables/web_look_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tables/table_cells.h"
#include "web/web_results_current.h"

namespace girvane {

namespace {

// Column 9 is a narrow spacer, and each half repeats the same widths.
constexpr std::array<double, kWebLookColumns> kWidths = {7.5, 4, 4, 6.5, 2, 6.5, 6.5, 3, 0.35,
                                                         7.5, 4, 4, 6.5, 2, 6.5, 6.5, 3};

// Headings of rows 2 and 3, columns 1 to 17; columns 13 to 16 by method.
constexpr std::array<const char*, kWebLookColumns> kRow2 = {
    "名称", "補剛", "ﾊﾟﾈﾙ", "安", "全", "率", "存/所", "判", "",
    "名称", "補剛", "ﾊﾟﾈﾙ", "安", "全", "率", "存/所", "判"};
constexpr std::array<const char*, kWebLookColumns> kRow3 = {
    "", "材", "", "存在", "＞", "所要", "( >1:OK)", "定", "",
    "", "材", "", "存在", "＞", "所要", "(>1:OK)",  "定"};
// Method 3 overwrites the row 2 and row 3 headings of columns 13–16 with these.
constexpr std::array<const char*, 4> kHandbookRow2 = {"照", "", "査", "安全率"};
constexpr std::array<const char*, 4> kHandbookRow3 = {"計算", "≦", "1", "(>1:OK)"};

constexpr std::array<HAlign, kWebLookColumns> kAlign = {
    HAlign::Left,  HAlign::Center, HAlign::Center, HAlign::Right, HAlign::Center, HAlign::Right,
    HAlign::Right, HAlign::Center, HAlign::Left,   HAlign::Left,  HAlign::Center, HAlign::Center,
    HAlign::Right, HAlign::Center, HAlign::Right,  HAlign::Right, HAlign::Center};

// Start of the minimum search; a ratio at or above it is never chosen.
constexpr double kNoMinimum = 1e10;

bool WorstOnly(const DataSet& ds) {
  return ds.TabWebLookWorstOnly == 1;
}

// Positions the list reads: the table's rows, as far as the panel table
// holds them.
Long PositionCount(const DataSet& ds) {
  // The panel table needs two rows, one per web (0 and 1). The count is capped at its columns.
  if (ds.WebPanelCount <= 0 || ds.WebPanels.rows() < 2) return 0;
  return std::min<Long>(ds.WebPanelCount, static_cast<Long>(ds.WebPanels.cols()));
}

int EntryOf(const DataSet& ds, Long position) {
  // With worst-only, positions 0–2 share entry 0, 3–5 share entry 1, and so on.
  return static_cast<int>(WorstOnly(ds) ? position / 3 : position);
}

int FirstRowOf(int entry) {
  return 3 * entry + kWebLookFirstRow;
}

// Which positions show the sub-panels of a part: all of them, or per
// stiffener panel the one holding the smallest ratio (the first on a tie).
struct ShowFlags {
  std::vector<char> upper;
  std::vector<char> lower;
};

using ComputedSlots = std::array<Byte, 5> WebSumRecord::*;
using RatioSlots = std::array<Double, 5> WebSumRecord::*;

// The position of the smallest ratio among positions first to last: from
// 1e10 down, a value taken only when strictly smaller, each position's
// sub-panels up to the first one not computed. -1 when none qualified.
Long WorstPosition(const DataSet& ds, Byte state, Byte web, Long first, Long last,
                   ComputedSlots computed, RatioSlots ratio) {
  double minimum = kNoMinimum;
  Long chosen = -1;
  for (Long p = first; p <= last; ++p) {
    const WebSumRecord& sum = ds.WebResultSum(state, web, static_cast<std::size_t>(p));
    // A position with no result at all is skipped.
    if (sum.AnyComputed != 1) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      // Sub-panels are read in order up to the first one not computed; any computed ones after it
      // are ignored.
      if ((sum.*computed)[k] != 1) break;
      // Strict less-than keeps the earlier position on a tie: equal ratios of 0.9 at positions 3
      // and 5 choose 3.
      if ((sum.*ratio)[k] < minimum) {
        minimum = (sum.*ratio)[k];
        chosen = p;
      }
    }
  }
  return chosen;
}

ShowFlags ShowFlagsOf(const DataSet& ds, Byte state, Byte web, Long count) {
  const auto n = static_cast<std::size_t>(count);
  // Without the option every position shows both parts.
  if (!WorstOnly(ds)) return {std::vector<char>(n, 1), std::vector<char>(n, 1)};
  ShowFlags flags{std::vector<char>(n, 0), std::vector<char>(n, 0)};
  for (Long first = 0; first < count; first += 3) {
    // The last group may be short: a count of 7 gives groups 0–2, 3–5 and 6 alone.
    const Long last = std::min<Long>(first + 2, count - 1);
    const Long upper = WorstPosition(ds, state, web, first, last, &WebSumRecord::UpperComputed,
                                     &WebSumRecord::UpperRatio);
    const Long lower = WorstPosition(ds, state, web, first, last, &WebSumRecord::LowerComputed,
                                     &WebSumRecord::LowerRatio);
    if (upper >= 0) flags.upper[static_cast<std::size_t>(upper)] = 1;
    if (lower >= 0) flags.lower[static_cast<std::size_t>(lower)] = 1;
  }
  return flags;
}

// With the worst-only option a stiffener panel shows one label per part: the
// chosen position's, or without one the middle position's (the last one of a
// panel cut short).
bool WritesLabel(const DataSet& ds, const std::vector<char>& show, Long position, Long count) {
  if (!WorstOnly(ds)) return true;
  // With count 7, position 4 is in group 3–5. If no position there is chosen, only position 4
  // writes. For the group of 6 alone, min(7, 6) picks 6.
  const Long first = position / 3 * 3;
  const Long last = std::min<Long>(first + 2, count - 1);
  bool any = false;
  for (Long p = first; p <= last; ++p) any = any || show[static_cast<std::size_t>(p)] != 0;
  if (any) return show[static_cast<std::size_t>(position)] != 0;
  return position == std::min<Long>(first + 1, last);
}

void WriteUpper(Sheet& sheet, const WebSumRecord& sum, int row, int k, const ValueFormat& fmt) {
  const auto i = static_cast<std::size_t>(k);
  const bool ok = sum.UpperOK[i] == 1;
  sheet.setText(3, row, std::to_string(k + 1));
  sheet.setText(4, row, fmt(sum.UpperNu[i]));
  sheet.setText(5, row, ok ? ">" : "<");
  sheet.setText(6, row, fmt(sum.UpperNuReq[i]));
  sheet.setText(7, row, fmt(sum.UpperRatio[i]));
  sheet.setText(8, row, ok ? "" : "NG");
}

void WriteLower(Sheet& sheet, const WebSumRecord& sum, int row, int k, const ValueFormat& fmt,
                bool handbook) {
  const auto i = static_cast<std::size_t>(k);
  const bool ok = sum.LowerOK[i] == 1;
  sheet.setText(12, row, std::to_string(k + 1));
  sheet.setText(13, row, fmt(sum.LowerNu[i]));
  // The handbook's check value passes at 1 or less: its sign turns round.
  sheet.setText(14, row, ok != handbook ? ">" : "<");
  sheet.setText(15, row, fmt(sum.LowerNuReq[i]));
  sheet.setText(16, row, fmt(sum.LowerRatio[i]));
  sheet.setText(17, row, ok ? "" : "NG");
}

bool IsNg(const Sheet& sheet, int col, int row) {
  return row >= 1 && row <= sheet.rowCount() && sheet.text(col, row) == "NG";
}

}  // namespace

int WebLookEntryCount(const DataSet& ds) {
  if (ds.WebPanelCount <= 0) return 0;
  // Rounds up, so 7 panels give 3 entries. It counts WebPanelCount, whereas the fill reads
  // PositionCount.
  return static_cast<int>(WorstOnly(ds) ? (ds.WebPanelCount + 2) / 3 : ds.WebPanelCount);
}

void SetSpreadTabWebLook(Sheet& sheet, const DataSet& ds, Byte method) {
  const int entries = WebLookEntryCount(ds);
  // Three heading rows plus three rows per entry.
  const int rows = 3 * entries + 3;
  ResetResultSheet(sheet, kWebLookColumns, rows);
  sheet.setFont("ＭＳ Ｐゴシック", sheet.fontSize());
  sheet.setFrozenRows(3);
  sheet.setFrozenColumns(1);
  for (int col = 1; col <= kWebLookColumns; ++col) {
    const auto c = static_cast<std::size_t>(col - 1);
    sheet.setColumnWidth(col, kWidths[c]);
    sheet.setText(col, 2, kRow2[c]);
    sheet.setText(col, 3, kRow3[c]);
  }
  sheet.setText(4, 1, "上");
  sheet.setText(6, 1, "側");
  sheet.setText(13, 1, "下");
  sheet.setText(15, 1, "側");
  if (method == 3)
    for (int c = 0; c < 4; ++c) {
      sheet.setText(13 + c, 2, kHandbookRow2[static_cast<std::size_t>(c)]);
      sheet.setText(13 + c, 3, kHandbookRow3[static_cast<std::size_t>(c)]);
    }
  sheet.setAlignment(Block(1, 1, kWebLookColumns, 3), HAlign::Center, VAlign::Center);
  // With no entries only the headings remain.
  if (entries == 0) return;
  const int last = rows;
  for (int col = 1; col <= kWebLookColumns; ++col)
    sheet.setAlignment(Block(col, kWebLookFirstRow, col, last),
                       kAlign[static_cast<std::size_t>(col - 1)], VAlign::Center);
  sheet.setGridLines(Block(3, kWebLookFirstRow, 8, last));
  sheet.setGridLines(Block(12, kWebLookFirstRow, 17, last));
  for (int e = 0; e < entries; ++e) {
    const int r = FirstRowOf(e);
    // The name and stiffener columns of each half are outlined over the entry's three rows.
    for (int col : {1, 2, 10, 11}) sheet.setOutline(Block(col, r, col, r + 2));
  }
}

void ReadTabWebLook(Sheet& sheet, const DataSet& ds, Byte state, Byte web, bool withResults) {
  const Long count = PositionCount(ds);
  // A web index above 1 writes nothing.
  if (count <= 0 || web > 1) return;
  const int lastRow = sheet.rowCount();
  // put drops any write below the sheet's last row, so positions beyond the rows the layout made
  // are cut off.
  auto put = [&](int col, int row, const std::string& text) {
    if (row <= lastRow) sheet.setText(col, row, text);
  };
  if (!withResults) {
    // Labels only; with the worst-only option the middle position's.
    for (Long i = 0; i < count; ++i) {
      // Labels only: with worst-only, just each group's middle position writes, or the last one of
      // a short group.
      if (WorstOnly(ds) && i != std::min<Long>(i / 3 * 3 + 1, count - 1)) continue;
      const WebPanelRecord& panel = ds.WebPanels(web, static_cast<std::size_t>(i));
      const int r = FirstRowOf(EntryOf(ds, i));
      put(1, r, panel.Upper.Label);
      put(10, r, panel.Lower.Label);
    }
    return;
  }
  const ShowFlags show = ShowFlagsOf(ds, state, web, count);
  const ValueFormat fmt(ds.TabWebLookFmtFactor);
  const bool handbook = ds.WebCheckMethod[state] == 3;
  // Change marks appear only after reinforcement. Each position is compared with its own state-0
  // results.
  const bool marks = ds.TabWebLookMarkChanged == 1 && state == 1;
  for (Long i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const WebPanelRecord& panel = ds.WebPanels(web, at);
    const WebSumRecord& sum = ds.WebResultSum(state, web, at);
    const int r = FirstRowOf(EntryOf(ds, i));
    if (WritesLabel(ds, show.upper, i, count)) put(1, r, panel.Upper.Label);
    if (WritesLabel(ds, show.lower, i, count)) put(10, r, panel.Lower.Label);
    if (marks) {
      const WebSumRecord& before = ds.WebResultSum(0, web, at);
      if (sum.UpperStiffText != before.UpperStiffText) {
        put(1, r + 1, ds.TabWebLookChangedText);
        // Below the mark, row r + 2 shows the stiffener text from before reinforcement.
        put(1, r + 2, "(前:" + before.UpperStiffText + ")");
      }
      if (sum.VertStiffText != before.VertStiffText ||
          sum.LowerStiffText != before.LowerStiffText) {
        put(10, r + 1, ds.TabWebLookChangedText);
        put(10, r + 2, "(前:" + before.LowerStiffText + before.VertStiffText + ")");
      }
    }
    // A position without results keeps only its labels and marks.
    if (sum.AnyComputed != 1) continue;
    put(2, r, sum.UpperStiffText);
    put(11, r, sum.LowerStiffText);
    // The vertical stiffener text goes on the lower half's second row.
    put(11, r + 1, sum.VertStiffText);
    if (show.upper[at] != 0)
      for (int k = 0; k < 3 && r + k <= lastRow; ++k)
        if (sum.UpperComputed[static_cast<std::size_t>(k)] == 1)
          WriteUpper(sheet, sum, r + k, k, fmt);
    if (show.lower[at] != 0) {
      for (int k = 0; k < 3 && r + k <= lastRow; ++k)
        if (sum.LowerComputed[static_cast<std::size_t>(k)] == 1)
          WriteLower(sheet, sum, r + k, k, fmt, handbook);
      // The reaction is the uneven factor times the lower reaction, shown "0.0" on row r + 2 of
      // column 10. It is written after the marks, so it takes that cell in their place.
      if (ds.TabWebLookShowReaction == 1)
        put(10, r + 2,
            FormatValue(ds.WebCheckConditions[state].UnevenFactorR * panel.Lower.Reaction, "0.0"));
    }
  }
}

void CheckTabWebLook(Sheet& sheet) {
  // A sheet narrower than the list, such as the stale sheet, is left as it is.
  if (sheet.columnCount() < kWebLookColumns) return;
  for (int row = kWebLookFirstRow; row <= sheet.rowCount(); ++row) {
    if (IsNg(sheet, kWebLookUpperVerdictCol, row))
      sheet.setForeground(Block(3, row, 8, row), RgbRed);
    if (IsNg(sheet, kWebLookLowerVerdictCol, row))
      sheet.setForeground(Block(11, row, 17, row), RgbRed);
  }
}

void BuildWebLookTable(Sheet& sheet, const DataSet& ds, Byte state, Byte web) {
  // Any nonzero state counts as 1.
  state = state == 0 ? 0 : 1;
  // CalcDone[4 + state] tells whether the check has run. Without a run the list shows labels only;
  // the stale sheet appears only when results exist but no longer fit.
  const bool run = ds.CalcDone[4 + state] == 1;
  if (run && !WebResultsCurrent(ds, state)) {
    SetStaleSheet(sheet);
    return;
  }
  SetSpreadTabWebLook(sheet, ds, ds.WebCheckMethod[state]);
  ReadTabWebLook(sheet, ds, state, web, run);
  CheckTabWebLook(sheet);
}

bool WebLookHoldsNg(const Sheet& sheet) {
  if (sheet.columnCount() < kWebLookColumns) return false;
  for (int row = kWebLookFirstRow; row <= sheet.rowCount(); ++row)
    if (IsNg(sheet, kWebLookUpperVerdictCol, row) || IsNg(sheet, kWebLookLowerVerdictCol, row))
      return true;
  return false;
}

std::optional<CellPos> NextWebLookNg(const Sheet& sheet, CellPos active) {
  if (sheet.columnCount() < kWebLookColumns) return std::nullopt;
  const int d = active.row;
  const int c = active.col;
  const int last = sheet.rowCount();
  // Left of the upper verdict (and from column 16) the upper verdict comes
  // first; elsewhere the lower one, the upper counting only past the start row.
  const bool upperFirst = c < kWebLookUpperVerdictCol || c == 16;
  // Starting on the lower verdict moves to the next row, so the current NG is not found again.
  int i = c == kWebLookLowerVerdictCol ? d + 1 : d;
  int wraps = 0;
  for (;;) {
    if (i > last) {
      // After the last row the search restarts at the first data row once. Passing the end a
      // second time returns none.
      if (++wraps == 2) return std::nullopt;
      i = kWebLookFirstRow;
      continue;
    }
    if (upperFirst) {
      if (IsNg(sheet, kWebLookUpperVerdictCol, i)) return CellPos{kWebLookUpperVerdictCol, i};
      if (IsNg(sheet, kWebLookLowerVerdictCol, i)) return CellPos{kWebLookLowerVerdictCol, i};
    } else {
      if (IsNg(sheet, kWebLookLowerVerdictCol, i)) return CellPos{kWebLookLowerVerdictCol, i};
      // On the start row the upper verdict is skipped, since it lies left of the active cell.
      if (i != d && IsNg(sheet, kWebLookUpperVerdictCol, i))
        return CellPos{kWebLookUpperVerdictCol, i};
    }
    ++i;
  }
}

std::optional<CellPos> JumpToNextWebLookNg(const Sheet& sheet, CellPos active, Ui& ui) {
  // The caller gets none after the message when the list holds no NG.
  if (!WebLookHoldsNg(sheet)) {
    ui.message("NGはありません", "確認", Icon::Information);
    return std::nullopt;
  }
  return NextWebLookNg(sheet, active);
}

std::string WebLookPrintHeader(Byte state, Byte web) {
  std::string header = "/l腹板座屈照査一覧";
  // Web 1 is the right web; any other value prints as the left one.
  header += web == 1 ? "(腹板右)" : "(腹板左)";
  if (state == 1) header += "（補強後）";
  return header + "/n";
}

}  // namespace girvane
