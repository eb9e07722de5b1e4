#include "app/input/boxes_as_stored.h"

#include "app/input/stored_input.h"

namespace girvane {

std::unique_ptr<DataSet> InputOf(const DataSet& ds) {
  auto input = std::make_unique<DataSet>();
  PutBackStoredInput(*input, KeepStoredInput(ds));
  return input;
}

NumberEntry* EntryNamed(const std::vector<NumberBoxField>& boxes, std::string_view control) {
  for (const NumberBoxField& box : boxes)
    // The boxes were listed from a record the caller owns and may change.
    if (box.control == control) return const_cast<NumberEntry*>(box.entry);
  return nullptr;
}

std::vector<std::string> BoxTexts(const std::vector<NumberBoxField>& boxes) {
  std::vector<std::string> texts;
  texts.reserve(boxes.size());
  for (const NumberBoxField& box : boxes) texts.push_back(box.entry->text);
  return texts;
}

}  // namespace girvane
