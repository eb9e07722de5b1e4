#pragma once
// The web panel table window's commands that build the table: the offer when
// the window opens on a table that must be built, and "自動でデータ作成"; and
// the mark that a table must be built again.
#include <functional>

#include "model/dataset.h"

namespace girvane {

struct Ui;

// The table builder (the program's MakeWebPanelData; tests stand in for it).
using WebTableBuilder = std::function<bool(DataSet&, Ui&)>;

// With WebDataReady(0) at 0: asks whether to build the table ("選択") and on
// Yes builds it as below. True when a table was built.
bool OfferWebPanelTable(DataSet& ds, Ui& ui, const WebTableBuilder& build);

// "自動でデータ作成": asks, then builds the table when the stresses of the
// chosen state exist ("注意" otherwise); WebDataReady(0) becomes 1. True when
// a table was built. The window shows the table in every case.
bool BuildWebPanelTable(DataSet& ds, Ui& ui, const WebTableBuilder& build);

// The table no longer fits the conditions it was built for: the next web
// check builds it again (WebDataReady(0) 0), and its item asks to be
// confirmed.
void MarkWebPanelTableStale(DataSet& ds);

}  // namespace girvane
