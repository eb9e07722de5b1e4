#pragma once
// The web panel table window ("腹板座屈照査－条件（詳細）"): the six grids
// that show one web's table, the upper part on tabs 0 to 2 (dimensions and
// stiffener counts, stresses, horizontal stiffener positions) and the lower
// part on tabs 3 to 5, and the moves between the grids and the table.
// Data rows begin at row 4: the panel with index k is row k + 4.
#include <array>
#include <optional>
#include <string_view>

#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// The grids by tab: 0 upper dimensions, 1 upper stresses, 2 upper
// positions, 3 lower dimensions, 4 lower stresses, 5 lower positions.
inline constexpr int WebPanelTabs = 6;
using WebPanelSheets = std::array<Sheet*, WebPanelTabs>;
inline constexpr int WebPanelHeadingRows = 3;

// Columns the window's rules use.
inline constexpr int WebColLabel = 2;
inline constexpr int WebColGroup = 3;
inline constexpr int WebColWebThick = 12;     // tabs 0 and 3, mm
inline constexpr int WebColUpperCounts = 13;  // tab 0: first stiffener count
inline constexpr int WebColLowerCounts = 14;  // tab 3: first stiffener count
inline constexpr int WebColGrade = 3;         // tab 4
inline constexpr int WebColYield = 4;         // tab 4, N/mm²

// Blank number cells are refused at the close in every grid: the store
// keeps the number a panel held (a new panel's 0) under a cell that shows
// none, and no column gives an empty entry a meaning of its own.
inline constexpr BlankNumbers WebPanelBlankNumbers{true, {}};

// The tab captions, in order.
const std::array<const char*, WebPanelTabs>& WebPanelTabCaptions();

// The grids as designed: columns, widths, the three heading rows, frozen
// headings and first two columns, the font, four rows.
void DesignWebPanelSheets(const WebPanelSheets& grids);

// Prepares the rows of every grid for WebPanelCount panels: grows (never
// shrinks) the rows, borders from row 4, columns 6 to 9 of tabs 0 and 3
// hidden for the general girder type, the cell kinds of every data row and
// the numbers in column 1. A prepared row keeps its list choices; a new one
// gets "外" or "なし".
void SetSpreadInWebCond2(const DataSet& ds, const WebPanelSheets& grids);

// A count taken from the count box: WebPanelCount becomes it (0 when
// negative); above 0 the table grows to hold panels 0 to n, keeping every
// panel it holds, also those beyond a lowered count (the store cuts them);
// then the grids are prepared: their rows beyond the count hidden with what
// they hold, shown again as they were when the count comes back.
void SetWebPanelCount(DataSet& ds, int count, const WebPanelSheets& grids);

// The table of `web` into the grids (the table sized to the count first,
// keeping its contents). Grid rows beyond the count are dropped: raised
// again they show the new panels the table holds there.
void ReadInWebCond2(DataSet& ds, Byte web, const WebPanelSheets& grids);

// The grids into the table of `web`, with the count box's text. False, with
// nothing stored, when the text holds no count. WebDataReady(0) becomes 1
// when panels remain, else 0.
bool WriteInWebCond2(DataSet& ds, Byte web, std::string_view countText,
                     const WebPanelSheets& grids);

// The labels of one side between its grid on `tab` and the table; tabs 0 to
// 2 for the upper part (…2), 3 to 5 for the lower part (…3), any other tab
// does nothing.
void ReadLabelInWebCond2(const DataSet& ds, Byte web, int tab, const WebPanelSheets& grids);
void ReadLabelInWebCond3(const DataSet& ds, Byte web, int tab, const WebPanelSheets& grids);
void WriteLabelInWebCond2(DataSet& ds, Byte web, int tab, const WebPanelSheets& grids);
void WriteLabelInWebCond3(DataSet& ds, Byte web, int tab, const WebPanelSheets& grids);
// Both, by the tab's side.
void ReadLabels(const DataSet& ds, Byte web, int tab, const WebPanelSheets& grids);
void WriteLabels(DataSet& ds, Byte web, int tab, const WebPanelSheets& grids);
// The labels as tab `tab` shows them into the other two tabs of its side,
// so that every tab of a side shows them without the data set holding them
// before the window stores: every row, those a lowered count hides too.
void CarryLabels(int tab, const WebPanelSheets& grids);
// The label of one row, as a cell change of tab `tab` left it.
void CarryLabel(int tab, int row, const WebPanelSheets& grids);

// The user changed a cell of tab 0 or 3: with WebSameCountInGroup 1, a
// stiffener count goes to every row of its group in that grid and to the
// counterpart column of the other side's grid. True when it copied.
bool CopyCountToGroup(const DataSet& ds, const WebPanelSheets& grids, int tab, int col, int row);

// A grade chosen in tab 4 of the grids of `web`: other than "なし", the
// row's yield stress becomes the grade's yield point for the web thickness
// that the store takes from tab 3's row, so the cell shows what is stored.
void WebGradeChosen(const DataSet& ds, Byte web, const WebPanelSheets& grids, int row);
// The web thickness of tab 3's row changed: beside a grade other than
// "なし", the row's yield stress follows it as above.
void WebThickChanged(const DataSet& ds, Byte web, const WebPanelSheets& grids, int row);

// Before the grids of `web` are stored with the count box's text: beside a
// grade other than "なし" the store takes the grade's yield point, so a yield
// cell the user changed to another value is refused, the first such row told
// ("No=1の「降伏応力度」は腹板材質（SM400）から決まります。…", title
// "入力エラー") and its grid row returned. A cell still showing the stored
// value is not the user's: the store rewrites it as before.
std::optional<int> RefuseYieldBesideGrade(const DataSet& ds, Byte web, std::string_view countText,
                                          const WebPanelSheets& grids, Ui& ui);

// The first cell of tab `tab` whose number is no finite number in its stored
// unit (the stresses are stored in kN/m2); nullopt when every number fits.
std::optional<CellPos> WebPanelOverflowCell(int tab, const Sheet& sheet);

}  // namespace girvane
