#pragma once
// The step input assist ("入力－ステップ（手動設定－…の入力支援）", grid
// SpreadInStepManual2): one A/D list column of the manual step table shown
// as the state each row reaches, 1 for a present item and empty for an
// absent one, and written back as canonical lists: no blanks, numbers
// ascending, the deletions before the additions ("D1,A3,4"), an empty text
// where nothing changes.
#include <string>
#include <vector>

#include "app/input/own_meanings.h"
#include "draw/sheet.h"
#include "model/dataset.h"

namespace girvane {

struct Ui;

// Kinds, as StepAssistKind names the list columns.
enum StepAssistKindCode : Byte {
  StepAssistNone = 0,
  StepAssistBlocks = 1,   // BlockList: block groups
  StepAssistFixed = 2,    // FixList: fixed supports
  StepAssistMoving = 3,   // MoveList: moving supports
  StepAssistWeights = 4,  // WeightList: counterweights
};

// Rows 1 and 2 are headings (number, name); table row i (from 0) stands in
// grid row i + 3, item j (from 1) in column j + 2.
inline constexpr int StepAssistHeadingRows = 2;
inline constexpr int StepAssistFirstItemColumn = 3;
// Every state cell: "1" (or any number from 1) is present, anything else,
// an empty cell or a typed text, absent.
inline constexpr OwnMeaning StepAssistOwnMeanings[] = {{0}};

// States per table row and item (1 present, 0 absent).
using StepStates = std::vector<std::vector<Byte>>;

// A wrong entry of a list (no number, or a number outside 0 .. items) as
// its message shows it; row counted from 0.
struct WrongListEntry {
  int row = 0;
  std::string entry;
  bool operator==(const WrongListEntry&) const = default;
};

// The state after each row's lists, starting from `before` for every item:
// additions first, then deletions, as the step generation reads them. An
// empty entry or 0 ends its list; a wrong entry is reported in `wrong` and
// ends its list too, and so is a part typed after the two parts read.
StepStates ListsToStates(const std::vector<std::string>& lists, int items, Byte before,
                         std::vector<WrongListEntry>* wrong);

// The canonical list of every row: what changed against the row before
// (the first row against `before`).
std::vector<std::string> StatesToLists(const StepStates& states, Byte before);

// The number of items of a kind: block groups up to the highest group of a
// block, the fixed supports, the carriages or the counterweights; 0 for
// any other kind.
int StepAssistItemCount(const DataSet& ds, Byte kind);

// Layout of a kind: StepInCount + 2 rows and items + 2 columns, numbers and
// names in the headings, a grey spacer column. Returns the window caption.
std::string SetSpreadAssistBlock(const DataSet& ds, Sheet& sheet);
std::string SetSpreadAssistFix(const DataSet& ds, Sheet& sheet);
std::string SetSpreadAssistMove(const DataSet& ds, Sheet& sheet);
std::string SetSpreadAssistWeight(const DataSet& ds, Sheet& sheet);

// The lists of a kind into the grid. False (AssistReady 0) after the
// kind's missing-data message when there are no rows or no items: the window
// then closes and writes nothing. Wrong entries are told, one message each,
// and skipped with the rest of their list; so is a part the reading does not
// take. When a row's list is one the step generation refuses, the grid
// shows the states reached but is read-only: it takes no entry.
bool ReadAssistBlock(const DataSet& ds, Sheet& sheet, Ui& ui);
bool ReadAssistFix(const DataSet& ds, Sheet& sheet, Ui& ui);
bool ReadAssistMove(const DataSet& ds, Sheet& sheet, Ui& ui);
bool ReadAssistWeight(const DataSet& ds, Sheet& sheet, Ui& ui);

// The grid into canonical lists of every row of the kind's column. A cell
// is present when its number rounds (halves to even) to 1 or more; any other
// cell, an empty one included, is absent. When a row's list of the kind is
// one the step generation refuses, nothing is written: every list stays as
// typed.
void WriteAssistBlock(DataSet& ds, const Sheet& sheet);
void WriteAssistFix(DataSet& ds, const Sheet& sheet);
void WriteAssistMove(DataSet& ds, const Sheet& sheet);
void WriteAssistWeight(DataSet& ds, const Sheet& sheet);

// By kind: the layout, its caption into `caption`, then the read; kinds
// other than 1 to 4 do nothing and give false.
bool ReadInStepManual2(const DataSet& ds, Byte kind, Sheet& sheet, Ui& ui, std::string& caption);
// By kind: the write; other kinds write nothing.
void WriteInStepManual2(DataSet& ds, Byte kind, const Sheet& sheet);

// A state cell once its entry is left shows the state the write will take
// from it: "1" where it reads as present (any number from 1, 6.5 too),
// empty where absent (0, 0.5, a negative number, a typed text). False, and
// nothing changed, for a cell that is no state cell or already shows so.
bool ShowAssistStateAsStored(Sheet& sheet, int col, int row);

}  // namespace girvane
