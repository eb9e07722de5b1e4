/*
 * Judges whether a store can take each number box and words the refusal for the first box it
 * cannot take. BoxTakesEntry is the one rule that FindUnreadBox, GreyedBoxKeeps and the choice of
 * message build on.
 */
#include "app/input/number_boxes.h"

#include "app/input/number_entry_refusal.h"
#include "ui/ui.h"

namespace girvane {

namespace {

constexpr std::string_view kFullWidthBlank = "\u3000";

}  // namespace

// An empty text counts as blank; the full-width blank is matched as its whole multi-byte sequence.
bool IsBlankEntry(std::string_view text) {
  while (!text.empty()) {
    if (text.front() == ' ' || text.front() == '\t') {
      text.remove_prefix(1);
    } else if (text.starts_with(kFullWidthBlank)) {
      text.remove_prefix(kFullWidthBlank.size());
    } else {
      return false;
    }
  }
  return true;
}

namespace {

bool BeyondField(const NumberBoxField& box) {
  const std::optional<double> v = box.entry->number();
  // An untouched box is never refused for its size, even above most.
  return v && !box.entry->untouched() && *v > box.most;
}

}  // namespace

bool BoxTakesEntry(const NumberBoxField& box) {
  if (box.entry->number()) return !BeyondField(box);
  // A text that is not a number is taken only when it is blank and the box's emptiness means
  // something.
  return box.emptyMeans && IsBlankEntry(box.entry->text);
}

bool GreyedBoxKeeps(const NumberBoxField& box) {
  if (!BoxTakesEntry(box)) return false;
  const std::optional<double> number = box.entry->number();
  // A blank box whose emptiness has a meaning keeps; a number keeps only at or above least.
  return !number || *number >= box.least;
}

std::optional<std::size_t> FindUnreadBox(std::span<const NumberBoxField> boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (!BoxTakesEntry(boxes[i])) return i;
  return std::nullopt;
}

std::string UnreadBoxMessage(const NumberBoxField& box) {
  const std::string name = BoxEntryName(box.label);
  if (IsBlankEntry(box.entry->text)) return NoNumberMessage(name);
  if (BeyondField(box)) return TooLargeMessage(name, box.entry->text);
  return NotANumberMessage(name, box.entry->text);
}

std::optional<std::size_t> RefuseUnreadBox(std::span<const NumberBoxField> boxes, Ui& ui) {
  const std::optional<std::size_t> at = FindUnreadBox(boxes);
  if (at) ui.message(UnreadBoxMessage(boxes[*at]), "入力エラー", Icon::Error);
  return at;
}

}  // namespace girvane
