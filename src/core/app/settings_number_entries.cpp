/*
 * Checks the settings dialogs' number entries before a close. UnreadNumberMessage judges one
 * entry: blank text gets the no-number message, unparsable text gets a not-a-number message
 * (worded for a paste when pasted). FirstUnreadNumber applies that test in order, and
 * RefuseUnreadNumber shows the first failing entry's message. Box entries are named from their
 * label with the full-width colon removed.
 */
#include "app/settings_number_entries.h"

#include "app/input/number_entry_refusal.h"
#include "model/number_parse.h"

namespace girvane {

namespace {

constexpr std::string_view FullWidthColon = "：";
constexpr std::string_view FullWidthBlank = "　";

// Only ASCII spaces, tabs and full-width blanks count as blank. An empty text is blank too: the
// loop never runs.
bool Blank(std::string_view text) {
  while (!text.empty()) {
    if (text.front() == ' ' || text.front() == '\t') {
      text.remove_prefix(1);
    } else if (text.starts_with(FullWidthBlank)) {
      text.remove_prefix(FullWidthBlank.size());
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string LabelEntryName(std::string_view label) {
  if (label.ends_with(FullWidthColon)) label.remove_suffix(FullWidthColon.size());
  return BoxEntryName(label);
}

SettingsNumberEntry BoxNumberEntry(std::string_view label, std::string control, std::string text) {
  return {LabelEntryName(label), std::move(control), {}, std::move(text)};
}

std::optional<std::string> UnreadNumberMessage(const SettingsNumberEntry& entry) {
  // Blankness is tested first, so an empty box gets the no-number message, not a not-a-number one.
  if (Blank(entry.text)) return NoNumberMessage(entry.name);
  if (!parseEnteredNumber(entry.text))
    return entry.pasted ? PastedNotANumberMessage(entry.name, entry.text)
                        : NotANumberMessage(entry.name, entry.text);
  return std::nullopt;
}

std::optional<std::size_t> FirstUnreadNumber(const std::vector<SettingsNumberEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (UnreadNumberMessage(entries[i])) return i;
  return std::nullopt;
}

bool RefuseUnreadNumber(const std::vector<SettingsNumberEntry>& entries, Ui& ui,
                        std::string_view title) {
  const std::optional<std::size_t> at = FirstUnreadNumber(entries);
  if (!at) return false;
  // The dereference holds because FirstUnreadNumber chose this index by the same
  // UnreadNumberMessage test.
  ui.message(*UnreadNumberMessage(entries[*at]), title, Icon::Error);
  return true;
}

}  // namespace girvane
