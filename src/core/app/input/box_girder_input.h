#pragma once
// The box-girder section window ("断面照査－箱桁断面の入力"): the main grid
// SpreadInSectBG of plates and rib sizes per section end, the grids of the
// longitudinal-rib runs and transverse-rib registrations of both flanges with
// their count boxes, one state at a time.
#include <array>
#include <string>

#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/app_state.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

enum SectBGColumn : int {
  BGColGradeUpper = 4,
  BGColBful = 5,
  BGColBfu = 6,
  BGColBfur = 7,
  BGColEfu = 8,
  BGColTfu = 9,
  BGColGradeLower = 10,
  BGColBfll = 11,
  BGColBfl = 12,
  BGColBflr = 13,
  BGColEfl = 14,
  BGColTfl = 15,
  BGColGradeWeb = 16,
  BGColHwl = 17,
  BGColHwr = 18,
  BGColTw = 19,
  BGColHru = 20,
  BGColTru = 21,
  BGColHrl = 22,
  BGColTrl = 23,
  BGColMrMax = 24,  // MrMax, MrMin, SrMax, SrMin, RrMax: hidden
  BGColRrMax = 28,
  BGColumnCount = 28,
};

// An empty effective width at the L end is the whole width (0); the R end
// takes the L end's grades, whatever its cells show.
inline constexpr OwnMeaning BGOwnMeanings[] = {
    {BGColEfu, MeaningRows::SectionLeftEnds},
    {BGColEfl, MeaningRows::SectionLeftEnds},
    {BGColGradeUpper, MeaningRows::SectionRightEnds},
    {BGColGradeLower, MeaningRows::SectionRightEnds},
    {BGColGradeWeb, MeaningRows::SectionRightEnds},
};

// Longitudinal-rib grids: heading row 1, run k in row k + 2.
enum LRibColumn : int { LRibColNo = 1, LRibColEndNode, LRibColEndPanel, LRibColRibCount };
inline constexpr int LRibColumnCount = 4;
inline int LRibRow(int run) {
  return run + 2;
}
// A run's empty end node is the last node, its empty end panel 0, its
// empty rib count 1.
inline constexpr OwnMeaning LRibOwnMeanings[] = {
    {LRibColEndNode}, {LRibColEndPanel}, {LRibColRibCount}};
// Transverse-rib grids: heading rows 1 and 2, registration k in row k + 3.
enum TRibColumn : int {
  TRibColNo = 1,
  TRibColEndMember,
  TRibColDivisions,
  TRibColHw,
  TRibColTw,
  TRibColBf,
  TRibColTf,
  TRibColSpacing1,  // spacings 1 to 9 in columns 8 to 16
};
inline constexpr int TRibColumnCount = 16;
inline int TRibRow(int registration) {
  return registration + 3;
}
// A registration's empty end member is 1, an emptied division count is 1
// at once, empty sizes are 0 and empty spacings divide the member equally.
inline constexpr OwnMeaning TRibOwnMeanings[] = {
    {TRibColEndMember},    {TRibColDivisions},    {TRibColHw},           {TRibColTw},
    {TRibColBf},           {TRibColTf},           {TRibColSpacing1},     {TRibColSpacing1 + 1},
    {TRibColSpacing1 + 2}, {TRibColSpacing1 + 3}, {TRibColSpacing1 + 4}, {TRibColSpacing1 + 5},
    {TRibColSpacing1 + 6}, {TRibColSpacing1 + 7}, {TRibColSpacing1 + 8},
};

inline constexpr Rgb BGCyan{128, 255, 255};
inline constexpr Rgb BGYellow{255, 255, 128};
inline constexpr Rgb BGGrey{128, 128, 128};
inline constexpr Rgb BGMaxColour{255, 128, 192};
inline constexpr Rgb BGMinColour{128, 128, 255};
inline constexpr Rgb RibLightGrey{192, 192, 192};

// The five grids of the window (index 0 the upper flange, 1 the lower) and the
// texts of its four count boxes.
struct BoxGirderGrids {
  Sheet* main = nullptr;
  std::array<Sheet*, 2> lribs{};
  std::array<Sheet*, 2> tribs{};
};
struct BoxGirderCounts {
  std::array<std::string, 2> lribs;  // Text2
  std::array<std::string, 2> tribs;  // Text3
};

// Main grid: headings, colours by kind, cell types, the position column,
// "Hwr" shown only for webs of different heights, hidden launching-nose and
// connection rows and resistance columns.
void SetSpreadInSectBG(const DataSet& ds, Sheet& sheet);
// A rib grid for `count` data rows: it grows to them (never shrinks) and
// shows exactly them under its headings (ShowCountedRows), none for a count
// of 0 or less; those rows get their cell types and numbers. Rows beyond a
// lowered count are hidden with what they held: the store reads only the
// rows of the count.
void SetSpreadInSectBGLRib(Sheet& sheet, int count);
void SetSpreadInSectBGTRib(const DataSet& ds, Sheet& sheet, int count);
// Every rib grid emptied and laid out again for the counts of `state`.
void ResetSpreadInSectBGRib(const DataSet& ds, const BoxGirderGrids& grids, int state);

// The records of `state` into the grids and count boxes. The section-check
// input is first sized to the sections.
void ReadInSectBG(DataSet& ds, const BoxGirderGrids& grids, BoxGirderCounts& counts, int state);

// A count box took a count (already read as a count box reads it): the count
// of the shown state, the bound (larger of states 0 and 1), the array sized
// to the bound keeping its records, and the grid's rows.
void SetLRibCount(DataSet& ds, Sheet& grid, int flange, int state, int count);
void SetTRibCount(DataSet& ds, Sheet& grid, int flange, int state, int count);

// A cell of the main grid changed: with equal web heights the outstands
// left and right follow each other, with vertical webs the widths between
// the webs of both flanges.
void BGMainCellChanged(const DataSet& ds, Sheet& sheet, int col, int row);
// A divisions cell changed: 1 to 9 written back, the cells not needed grey.
void BGDivisionsChanged(Sheet& sheet, int col, int row);

// The grids and count boxes into `state`. Always true.
bool WriteInSectBG(DataSet& ds, const BoxGirderGrids& grids, const BoxGirderCounts& counts,
                   int state);

// The main grid alone into `state` and back, as WriteInSectBG and
// ReadInSectBG store and read it: what the grid shows once stored.
void WriteInSectBGMain(DataSet& ds, const Sheet& sheet, int state);
void ReadInSectBGMain(DataSet& ds, Sheet& sheet, int state);

// One rib grid of `flange` alone into `state` and back, its count box
// showing `countText`, as WriteInSectBG stores it and the window opened on
// `state` shows it (a transverse-rib cell the read leaves shows empty).
void WriteInSectBGLRibGrid(DataSet& ds, const Sheet& sheet, const std::string& countText,
                           int flange, int state);
void ReadInSectBGLRibGrid(DataSet& ds, Sheet& sheet, int flange, int state);
void WriteInSectBGTRibGrid(DataSet& ds, const Sheet& sheet, const std::string& countText,
                           int flange, int state);
void ReadInSectBGTRibGrid(DataSet& ds, Sheet& sheet, int flange, int state);

// A main-grid cell holding a number the store keeps but the grid shows as
// an empty cell (a plate of 0 or less, and any such value at an R end),
// where the empty cell would keep the value stored: the close would store
// what the window then no longer shows. False, after
// "断面=…の「U-Flg Bfur[mm]」に０以下が入力されています。" with the cell in `at`;
// true when every number shows as stored.
bool SectBGMainNumbersTaken(const DataSet& ds, const Sheet& sheet, int state, Ui& ui, CellPos& at);

// A state option: the shown state stored, then the chosen one shown.
void SectBGStateChosen(DataSet& ds, AppState& app, const BoxGirderGrids& grids,
                       BoxGirderCounts& counts, int& shown, int state);
// "取得" while state 1 is shown: on Yes the grids and count boxes hold state 0.
bool SectBGFetchBefore(DataSet& ds, const BoxGirderGrids& grids, BoxGirderCounts& counts, int shown,
                       Ui& ui);

}  // namespace girvane
