#pragma once
// Closing a result table's settings dialog: its number boxes are checked
// before anything is stored, so that a box showing a text that gives no
// number never leaves the old value standing in for it.
#include <string>
#include <vector>

#include "app/settings_number_entries.h"
#include "tables/table_settings.h"

namespace girvane {

// The number boxes among the boxes' texts (one per line that is not a
// heading); the box of the k-th such line is named "Text<k>".
std::vector<SettingsNumberEntry> TableSettingsNumberEntries(const TableSettingsDialog& dialog,
                                                            const std::vector<std::string>& texts);

// False, with nothing stored, after the message when a number box holds no
// number; otherwise the texts are stored as WriteTableSettings does.
bool CloseTableSettings(const TableSettingsDialog& dialog, DataSet& ds,
                        const std::vector<std::string>& texts, Ui& ui);

}  // namespace girvane
