/*
 * Checks a result table's settings dialog before storing it. TableSettingsNumberEntries pairs each
 * non-heading line with the next typed text and keeps only the number lines. CloseTableSettings
 * stops at RefuseUnreadNumber, so WriteTableSettings runs only when every number box reads.
 */
#include "app/table_settings_close.h"

namespace girvane {

std::vector<SettingsNumberEntry> TableSettingsNumberEntries(const TableSettingsDialog& dialog,
                                                            const std::vector<std::string>& texts) {
  std::vector<SettingsNumberEntry> entries;
  std::size_t box = 0;
  for (const SettingLine& line : dialog.lines) {
    if (line.kind == SettingKind::Heading) continue;
    // When the texts run out before the lines do, the remaining lines have no box and are left
    // out.
    if (box >= texts.size()) break;
    const std::string& typed = texts[box++];
    // box has already been advanced, so the name counts from 1: the third non-heading line is
    // "Text3" whether or not the earlier lines are numbers.
    if (line.kind == SettingKind::Number)
      entries.push_back(BoxNumberEntry(line.label, "Text" + std::to_string(box), typed));
  }
  return entries;
}

bool CloseTableSettings(const TableSettingsDialog& dialog, DataSet& ds,
                        const std::vector<std::string>& texts, Ui& ui) {
  if (RefuseUnreadNumber(TableSettingsNumberEntries(dialog, texts), ui, kSettingsInputErrorTitle))
    return false;
  WriteTableSettings(dialog, ds, texts, ui);
  return true;
}

}  // namespace girvane
