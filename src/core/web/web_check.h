#pragma once
// The web buckling check of a state (0 before, 1 after reinforcement): every
// row of the web panel table with the stiffeners as they stand, or, after
// reinforcement with the automatic method, the stiffeners raised group by
// group until the panels pass.
#include <string_view>
#include <vector>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

// Why the conditions forbid a check of the state, or "": a non-uniformity
// factor not above 0, a lower-side method outside 0 to 3, and after
// reinforcement a reinforcement method other than 0.0 and 1.0.
std::string_view WebCheckConditionRefusal(const DataSet& ds, Byte state);

// The refusal of a check of the state with the table as it stands, or "":
// the conditions above, a table without rows, a table that does not fit its
// array, a web to check whose rows the table does not hold (the right web of
// a box checked apart included), and after reinforcement a table or result
// arrays that changed since the check before reinforcement.
std::string_view WebCheckRefusal(const DataSet& ds, Byte state);

// One side check: side 0 upper, 1 lower.
struct WebSideCheck {
  Byte Side = 0;
  Byte Web = 0;
  Long Row = 0;
  bool operator==(const WebSideCheck&) const = default;
};

// The checks of the stiffeners as they stand, in their order: per row the
// upper side of web 0 and web 1, then the lower side of both; web 1 only
// where the box girder's webs differ.
std::vector<WebSideCheck> WebCheckOrder(const DataSet& ds);

// Runs those checks after clearing the state's results.
void CalcWebAsInput(DataSet& ds, Byte state);

// Runs the check of the state. A refusal is shown (title "計算エラー") and
// changes nothing. Otherwise the reinforcement log is emptied; a check before
// reinforcement allocates the result arrays afresh, which discards those of
// the check after reinforcement. On success the counts of the check are
// recorded and the guideline results are marked for saving when a guideline
// method checked the lower side. True when the check ran to its end.
bool CalcWebCheck(DataSet& ds, Ui& ui, Byte state);

}  // namespace girvane
