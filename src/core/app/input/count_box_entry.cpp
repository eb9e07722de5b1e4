/*
 * Builds a count box's label from its caption, and the close's refusal when the box's text does
 * not give the count held.
 */
#include "app/input/count_box_entry.h"

#include "app/input/number_boxes.h"
#include "app/input/number_entry_refusal.h"
#include "model/count_text.h"

namespace girvane {

std::string CountBoxLabel(std::string_view caption) {
  for (std::string_view colon : {"：", ":"})
    if (caption.ends_with(colon)) caption.remove_suffix(colon.size());
  return std::string(caption);
}

std::optional<std::string> CountBoxRefusal(std::string_view label, std::string_view text,
                                           std::optional<int> held) {
  // Optional comparison: a text giving no count passes when no count was ever held.
  if (ParseCount(text) == held) return std::nullopt;
  const std::string name = BoxEntryName(label);
  if (IsBlankEntry(text)) return NoNumberMessage(name);
  return NotANumberMessage(name, text);
}

}  // namespace girvane
