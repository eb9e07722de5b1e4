#pragma once
// The web-check list: every position of the web panel table (or, with the
// worst-only option, every stiffener panel of three positions) with the
// sub-panels of its upper and lower web part, their existing and required
// safety factors, the ratio and the verdict; marks where the reinforcement
// changed the stiffening, the design roller reaction on request, and the
// jump from one "NG" to the next.
#include <optional>
#include <string>

#include "draw/sheet.h"
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

inline constexpr int kWebLookColumns = 17;
inline constexpr int kWebLookFirstRow = 4;
inline constexpr int kWebLookUpperVerdictCol = 8;
inline constexpr int kWebLookLowerVerdictCol = 17;

// Entries of the list: one per position, or with TabWebLookWorstOnly one per
// stiffener panel of three positions (a last panel may hold fewer).
int WebLookEntryCount(const DataSet& ds);

// Lays the grid out for the entries: headings (the lower part's by the
// lower-side method of the run), alignment, lines, frozen headings.
void SetSpreadTabWebLook(Sheet& sheet, const DataSet& ds, Byte method);

// Fills the list for a state and web. Without results (withResults false)
// only the labels are written.
void ReadTabWebLook(Sheet& sheet, const DataSet& ds, Byte state, Byte web, bool withResults);

// Turns the text of the rows holding "NG" red: columns 3 to 8 for the upper
// part, 11 to 17 for the lower.
void CheckTabWebLook(Sheet& sheet);

// The whole list of a state and web: labels only while the state has no
// results, the stale sheet when its results were made for other counts.
void BuildWebLookTable(Sheet& sheet, const DataSet& ds, Byte state, Byte web);

// True when a verdict column (8 or 17) holds "NG" from the first data row on.
bool WebLookHoldsNg(const Sheet& sheet);

// The "NG" the jump goes to from the active cell; nullopt when the search
// finds none.
std::optional<CellPos> NextWebLookNg(const Sheet& sheet, CellPos active);

// The jump as the button runs it: without any "NG" the user is told
// "NGはありません" and nothing moves.
std::optional<CellPos> JumpToNextWebLookNg(const Sheet& sheet, CellPos active, Ui& ui);

// The print header: "/l腹板座屈照査一覧(腹板左)/n", after reinforcement with
// "（補強後）" before "/n".
std::string WebLookPrintHeader(Byte state, Byte web);
inline constexpr const char* kWebLookJobName = "腹板座屈照査";

}  // namespace girvane
