#pragma once
// The plate-girder section window ("断面照査－鈑桁断面の入力"): its grid
// SpreadInSectIG of plates per section end, one state at a time, with the
// state switch and the copy of the state before reinforcement.
#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/app_state.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

enum SectIGColumn : int {
  IGColGradeUpper = 4,
  IGColBfu = 5,
  IGColTfu = 6,
  IGColGradeLower = 7,
  IGColBfl = 8,
  IGColTfl = 9,
  IGColGradeWeb = 10,
  IGColHw = 11,
  IGColTw = 12,
  IGColLu = 13,
  IGColLl = 14,
  IGColMrMax = 15,  // MrMax, MrMin, SrMax, SrMin, RrMax: hidden
  IGColRrMax = 19,
  IGColumnCount = 19,
};

// An empty web height or fixed distance at the L end is "not given" (0); any
// empty cell of the R end takes the L end's value.
inline constexpr OwnMeaning IGOwnMeanings[] = {
    {IGColHw, MeaningRows::SectionLeftEnds},
    {IGColLu, MeaningRows::SectionLeftEnds},
    {IGColLl, MeaningRows::SectionLeftEnds},
    {0, MeaningRows::SectionRightEnds},
};

inline constexpr Rgb IGGradeColour{128, 255, 128};
inline constexpr Rgb IGWidthColour{255, 255, 128};
inline constexpr Rgb IGThickColour{128, 255, 255};
inline constexpr Rgb IGOtherKindColour{128, 128, 128};
inline constexpr Rgb IGMaxColour{255, 128, 192};
inline constexpr Rgb IGMinColour{128, 128, 255};

// Headings, widths, colours by kind, cell types (grades 1 to 4, or 1 to 8 for
// -H steels), the position column, and the hidden launching-nose and
// connection-structure rows and resistance columns.
void SetSpreadInSectIG(const DataSet& ds, Sheet& sheet);

// The records of `state` into the grid; an R cell shows only where the R end
// differs from the L end. The section-check input is first sized.
void ReadInSectIG(DataSet& ds, Sheet& sheet, int state);

// The grid into the records of `state`, the R ends completed from the L ends.
// Always true.
bool WriteInSectIG(DataSet& ds, const Sheet& sheet, int state);

// A flange width (Bfu, Bfl) of an L row that holds a number stored as 0 or
// less: the grid shows such a width as an empty cell, and an empty cell
// keeps the width stored, so the close would store what the window then no
// longer shows. False, after "断面=…の「U-Bfu[mm]」に０以下が入力されています。"
// with the cell in `at`; true when every width can be stored.
bool SectIGFlangeWidthsTaken(const DataSet& ds, const Sheet& sheet, Ui& ui, CellPos& at);

// A state option chosen: the grid is stored into the state shown, then the
// chosen state is shown (and becomes SectState) and read.
void SectIGStateChosen(DataSet& ds, AppState& app, Sheet& sheet, int& shown, int state);

// "取得" (only while state 1 is shown): on Yes to the question the grid holds
// state 0, which the next store writes into state 1. True when copied.
bool SectIGFetchBefore(DataSet& ds, Sheet& sheet, int shown, Ui& ui);

}  // namespace girvane
