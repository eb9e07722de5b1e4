#pragma once
// The entries of the settings dialogs that are read as numbers. A dialog
// stores nothing of a close while one of them holds a text that gives no
// number: a stored value that is not what the box shows would pass for the
// one typed. The first such entry is told, named as the dialog shows it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/sheet.h"
#include "ui/ui.h"

namespace girvane {

// One entry: how a message names it, the control holding it (a box by its
// name; a grid by its name and the cell), and the text as it stands.
struct SettingsNumberEntry {
  std::string name;     // 「③横の倍率」, 曲げモーメントの「最大」
  std::string control;  // "Text1", "SpreadFigForceSet"
  CellPos cell{};       // the grid's cell; {0, 0} for a box
  std::string text;
  bool pasted = false;  // a grid cell holding a pasted text (Sheet::holdsUnreadPaste)
  bool operator==(const SettingsNumberEntry&) const = default;
};

// A box named by its label, the label's closing colon left out: "③横の倍率："
// gives 「③横の倍率」.
std::string LabelEntryName(std::string_view label);
SettingsNumberEntry BoxNumberEntry(std::string_view label, std::string control, std::string text);

// What a close is told about the entry: that its text is no number (worded
// as a paste for a pasted one, as in the input grids), or that it holds none
// (empty, or blanks only); nullopt when it holds a number.
std::optional<std::string> UnreadNumberMessage(const SettingsNumberEntry& entry);

// The first entry that holds no number.
std::optional<std::size_t> FirstUnreadNumber(const std::vector<SettingsNumberEntry>& entries);

// Tells the first entry that holds no number through ui, under the dialog's
// input-error title and the error icon; true when one was told.
bool RefuseUnreadNumber(const std::vector<SettingsNumberEntry>& entries, Ui& ui,
                        std::string_view title);

}  // namespace girvane
