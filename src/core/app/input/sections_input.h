#pragma once
// The section-lengths window ("入力－５）断面長"): its grid SpreadInSect
// with one row per section, and the rules of reading, storing and the
// running section total.
#include "app/input/refused_entry.h"
#include "draw/rgb.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// Columns of SpreadInSect; rows 1 and 2 are headings, section i (from 0)
// stands in row i + 3.
enum SectColumn : int {
  SectColNumber = 1,
  SectColName = 2,
  SectColKind = 3,
  SectColLength = 4,
  SectColStiffness = 5,  // hidden unless the stiffness is entered per section
  SectColumnCount = 5,
};
inline constexpr int SectHeadingRows = 2;
inline constexpr int SectNameLength = 8;

// The layout for the current count: headings, the stiffness column hidden or
// shown, cell types and colours. The grid shows the rows of the count
// (ShowCountedRows); rows beyond it are hidden, holding what they showed.
// A number cell showing no entry of the user's (a row the count raised)
// shows what the close keeps for it (ShowNumberDefault): the record's
// stiffness, and its length unless the close refuses it.
void SetSpreadInSect(const DataSet& ds, Sheet& sheet);

// The sections into the grid, the hidden stiffness included.
void ReadInSect(const DataSet& ds, Sheet& sheet);

// The count box took a count: SectionCount follows at once; the arrays
// follow when the table is stored.
void SetSectCount(DataSet& ds, int count);

// The grid into the sections. Sections is first sized to the count (nothing
// kept beyond it), and with a count above 0 the section-check input. False, after
// "断面長に０以下が入力されています。", at a section whose length is 0 or
// less: the sections before it and its own name, kind and length are stored,
// the positions and the total stay as they were. True once every row is
// stored and the positions and the total derived. *at: the refused length.
bool WriteInSect(DataSet& ds, const Sheet& sheet, Ui& ui, RefusedEntry* at = nullptr);

// The running total of the length column over the section rows (cells
// without a number skipped), and its colour: red while it differs from the
// member total by 1e-6 or more.
double SectLengthSum(const DataSet& ds, const Sheet& sheet);
Rgb SectTotalColour(const DataSet& ds, double sum);

inline constexpr Rgb RgbTotalMismatch{255, 0, 0};

}  // namespace girvane
