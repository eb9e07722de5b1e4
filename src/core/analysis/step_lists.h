#pragma once
// The A/D lists of the step table: "A" followed by numbers separated by ","
// adds the numbered items at a row, "D" followed by numbers removes them; both
// parts may stand in one list, the second after a "," (A2,3,D1). The lists are
// read as the engineer typed them: the full-width "Ａ", "Ｄ" and "，" count as
// "A", "D" and ",", and every entry is read as a typed number (full-width
// digits, period, signs and blanks as their half-width forms).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace girvane {

// One entry of a list part: its text as typed, without the blanks around it,
// and its number, rounded to the nearest whole number (halves to even) and
// clamped to the range of Long; no number when the entry is none (an empty
// entry included).
struct ListEntry {
  std::string Text;
  std::optional<Long> Number;
};

// Every entry of the add part of list in order, in one pass.
std::vector<ListEntry> GetAddEntries(std::string_view list);

// The same for the remove part ("D").
std::vector<ListEntry> GetDelEntries(std::string_view list);

// The n-th number (counted from 1) of the add part of list; 0 when there is
// none, when n < 1, or when that entry is not a number. Never fails on
// malformed text.
Long GetAddNo(std::string_view list, Long n);

// The same for the remove part ("D").
Long GetDelNo(std::string_view list, Long n);

// What one part of a list asks for, as the step generation reads it: the
// item numbers in order up to the end of the part, an entry of 0 or an empty
// last entry, which end it quietly; or up to the first wrong entry, which
// ends it too and is given as it is to be reported: the number when it is
// below 0 or above count, the entry as typed when it is no number or a number
// beyond the range of Long, and the whole part as typed when it yields no
// entry ("A") or holds an empty entry before entries typed behind it
// ("A2,,3").
struct ListPart {
  std::vector<Long> Items;
  std::optional<std::string> Wrong;
};

ListPart ReadAddPart(std::string_view list, Long count);
ListPart ReadDelPart(std::string_view list, Long count);

// A whole list cell: its two parts, or, when its text (blanks aside) does not
// start with a list's letter ("a1", "１", "x A2"), that text as typed as the
// wrong entry and no parts. An empty cell, or one of blanks, asks for nothing.
// Only the first "A" and the first "D" start a part; a part typed after both
// ("A2,D5,A1", "D5,A2,D4,A1") is not read: the first such part, from its
// letter to the comma before the next letter, is given as typed in Unread.
struct StepListCell {
  std::optional<std::string> Wrong;
  ListPart Add;
  ListPart Del;
  std::optional<std::string> Unread;
};

StepListCell ReadStepListCell(std::string_view list, Long count);

// The entry for which the step generation refuses the cell, as its message
// names it: the cell's wrong text, else the add part's wrong entry, else the
// remove part's, else the part not read. None when the cell can be used.
std::optional<std::string> RefusedListEntry(const StepListCell& cell);

// The list columns of the step table.
enum class StepListKind { Blocks, FixedSupports, Carriages, Weights };

// The message for a wrong entry of a list of the kind in row `row` of the
// step table (counted from 1), as the step generation and the step input
// assist show it: "移動支点番号が間違っています！（STEP=3,支点No=x）".
std::string WrongListEntryText(StepListKind kind, Long row, std::string_view entry);

// Writes a list part: letter followed by the numbers separated by ","
// ("A" and {2, 3} give "A2,3"); an empty list of numbers gives "".
std::string MakeListPart(char letter, const std::vector<Long>& numbers);

}  // namespace girvane
