#pragma once
// The general-section constants window ("断面照査－断面諸条件入力（汎用、
// 腹板座屈照査のみ）"): its grid SpreadInSectOG of section constants per
// section end, edited for the state before reinforcement and copied into the
// state after it.
#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

enum SectOGColumn : int {
  OGColI = 4,          // [cm4]
  OGColAs = 5,         // [cm2]
  OGColYfu = 6,        // Yfu, Yfl, Ywu, Ywl [cm]
  OGColSigmaTua = 10,  // σtua, σcua, σtla, σcla, τa [N/mm2]
  OGColGrade = 15,
  OGColTw = 16,  // [mm]
  OGColHeightCorrection = 17,
  OGColumnCount = 17,
};

// The web's grade and thickness are given at the L end only: the R end takes
// them from there, whatever its cells show.
inline constexpr OwnMeaning OGOwnMeanings[] = {
    {OGColGrade, MeaningRows::SectionRightEnds},
    {OGColTw, MeaningRows::SectionRightEnds},
};

inline constexpr Rgb OGYellow{255, 255, 128};
inline constexpr Rgb OGCyan{128, 255, 255};

// Headings, colours of the main-girder rows, cell types, the position column
// and the hidden rows of launching-nose and connection-structure sections.
void SetSpreadInSectOG(const DataSet& ds, Sheet& sheet);

// The state-0 constants of the main-girder sections into the grid. The
// section-check input is first sized to the sections.
void ReadInSectOG(DataSet& ds, Sheet& sheet);

// The grid into state 0, the R ends completed from the L ends, and state 1 a
// copy of state 0. Always true.
bool WriteInSectOG(DataSet& ds, const Sheet& sheet);

}  // namespace girvane
