#include "analysis/step_lists.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/number_parse.h"

namespace girvane {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// One character of a list as the list reads it: "A", "D" or "," in either
// width, or 0 for any other character; with the bytes it takes. Other
// characters are stepped over byte by byte, which is safe in UTF-8: no byte
// inside a character is ASCII or starts a full-width form.
struct Symbol {
  char Half = 0;
  std::size_t Length = 1;
};

bool IsListSymbol(char c) {
  return c == 'A' || c == 'D' || c == ',';
}

Symbol SymbolAt(std::string_view list, std::size_t at) {
  if (IsListSymbol(list[at])) return {list[at], 1};
  if (const std::optional<char> half = HalfWidthOf(list.substr(at)); half && IsListSymbol(*half))
    return {*half, kFullWidthLength};
  return {};
}

// Position of the first `symbol` at or after `from`, npos when there is none;
// `after` is set to the position just behind it.
std::size_t FindSymbol(std::string_view list, char symbol, std::size_t from, std::size_t& after) {
  for (std::size_t at = from; at < list.size();) {
    const Symbol s = SymbolAt(list, at);
    if (s.Half == symbol) {
      after = at + s.Length;
      return at;
    }
    at += s.Length;
  }
  return npos;
}

// Bytes of the blank (" ", tab or the full-width blank) at the start or the
// end of a non-empty text; 0 when there is none.
std::size_t LeadingBlank(std::string_view text) {
  if (text.front() == ' ' || text.front() == '\t') return 1;
  return HalfWidthOf(text) == ' ' ? kFullWidthLength : 0;
}

std::size_t TrailingBlank(std::string_view text) {
  if (text.back() == ' ' || text.back() == '\t') return 1;
  if (text.size() < kFullWidthLength) return 0;
  return HalfWidthOf(text.substr(text.size() - kFullWidthLength)) == ' ' ? kFullWidthLength : 0;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty()) {
    const std::size_t blank = LeadingBlank(text);
    if (blank == 0) break;
    text.remove_prefix(blank);
  }
  while (!text.empty()) {
    const std::size_t blank = TrailingBlank(text);
    if (blank == 0) break;
    text.remove_suffix(blank);
  }
  return text;
}

ListEntry MakeEntry(std::string_view typed) {
  ListEntry entry{std::string(TrimBlanks(typed)), std::nullopt};
  const std::optional<double> value = parseEnteredNumber(entry.Text);
  if (!value) return entry;
  const double rounded = std::nearbyint(*value);  // halves to the even neighbour
  if (rounded >= static_cast<double>(std::numeric_limits<Long>::max())) {
    entry.Number = std::numeric_limits<Long>::max();
  } else if (rounded <= static_cast<double>(std::numeric_limits<Long>::min())) {
    entry.Number = std::numeric_limits<Long>::min();
  } else {
    entry.Number = static_cast<Long>(rounded);
  }
  return entry;
}

// Whether `letter` follows at `at`, after blanks if any.
bool LetterFollows(std::string_view list, std::size_t at, char letter) {
  while (at < list.size()) {
    const std::size_t blank = LeadingBlank(list.substr(at));
    if (blank == 0) return SymbolAt(list, at).Half == letter;
    at += blank;
  }
  return false;
}

// Walks the entries after the first `letter` in order, handing each as typed
// to visit until visit returns false; a comma followed by `other` ends the
// part, also with blanks between them ("D1, A2" as the engineer means it).
// Returns the position of the letter, npos when the list has none.
template <typename Visit>
std::size_t ForEachListEntry(std::string_view list, char letter, char other, Visit visit) {
  std::size_t start = 0;
  const std::size_t at = FindSymbol(list, letter, 0, start);
  if (at == npos || start >= list.size()) return at;
  for (;;) {
    std::size_t next = 0;
    const std::size_t comma = FindSymbol(list, ',', start, next);
    const bool lastEntry = comma == npos;
    if (!visit(list.substr(start, lastEntry ? npos : comma - start))) return at;
    if (lastEntry || next >= list.size()) return at;
    if (LetterFollows(list, next, other)) return at;
    start = next;
  }
}

// One part of a list: its entries, and its text as typed from its letter to
// the end of its last entry; no text when the list has no such part.
struct TypedPart {
  std::vector<ListEntry> Entries;
  std::optional<std::string_view> Text;
};

TypedPart GetTypedPart(std::string_view list, char letter, char other) {
  TypedPart part;
  std::size_t end = 0;
  const std::size_t at = ForEachListEntry(list, letter, other, [&](std::string_view typed) {
    part.Entries.push_back(MakeEntry(typed));
    end = static_cast<std::size_t>(typed.data() - list.data()) + typed.size();
    return true;
  });
  if (at == npos) return part;
  // A letter with no entry behind it is the whole part.
  if (part.Entries.empty()) FindSymbol(list, letter, 0, end);
  part.Text = TrimBlanks(list.substr(at, end - at));
  return part;
}

// The n-th entry of the part.
Long GetListNo(std::string_view list, Long n, char letter, char other) {
  if (n < 1) return 0;
  Long value = 0;
  Long j = 0;
  ForEachListEntry(list, letter, other, [&](std::string_view typed) {
    if (++j < n) return true;
    value = MakeEntry(typed).Number.value_or(0);
    return false;
  });
  return value;
}

ListPart ReadPart(const TypedPart& typed, Long count) {
  ListPart part;
  if (!typed.Text) return part;
  const std::vector<ListEntry>& entries = typed.Entries;
  // A letter with no entry behind it asks for nothing the engineer can
  // have meant; an empty entry would end the part before entries still typed
  // behind it: both are named as typed rather than read as less than they
  // say. A last empty entry (a comma at the end) drops nothing.
  if (entries.empty() || entries.front().Text.empty()) {
    part.Wrong = std::string(*typed.Text);
    return part;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ListEntry& entry = entries[i];
    if (entry.Text.empty()) {
      const bool typedBeyond =
          std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(),
                      [](const ListEntry& e) { return !e.Text.empty(); });
      if (typedBeyond) part.Wrong = std::string(*typed.Text);
      break;
    }
    if (!entry.Number) {
      part.Wrong = entry.Text;
      break;
    }
    const Long k = *entry.Number;
    if (k < 0 || k > count) {
      // A number held at the limits of Long is named as typed, not as held.
      const bool held =
          k == std::numeric_limits<Long>::max() || k == std::numeric_limits<Long>::min();
      part.Wrong = held ? entry.Text : std::to_string(k);
      break;
    }
    if (k == 0) break;
    part.Items.push_back(k);
  }
  return part;
}

// The cell as typed when its text, blanks aside, does not start with a
// list's letter: no letter at all ("a1", "１") or text before it ("x A2").
std::optional<std::string> UnreadCellText(std::string_view list) {
  const std::string_view trimmed = TrimBlanks(list);
  if (trimmed.empty()) return std::nullopt;
  const char first = SymbolAt(trimmed, 0).Half;
  if (first == 'A' || first == 'D') return std::nullopt;
  return std::string(trimmed);
}

// Where the part's text ends in list; 0 when the list has no such part.
std::size_t EndOf(std::string_view list, const TypedPart& part) {
  if (!part.Text) return 0;
  return static_cast<std::size_t>(part.Text->data() - list.data()) + part.Text->size();
}

// The first part typed behind `end`, the end of the parts the reading takes:
// from its first character after the joining comma to the comma before the
// next letter, or to the end of the text, blanks aside. None when only
// blanks and commas follow.
std::optional<std::string> PartBehind(std::string_view list, std::size_t end) {
  std::size_t at = end;
  while (at < list.size()) {
    if (const std::size_t blank = LeadingBlank(list.substr(at)); blank > 0) {
      at += blank;
      continue;
    }
    const Symbol s = SymbolAt(list, at);
    if (s.Half != ',') break;
    at += s.Length;
  }
  if (at >= list.size()) return std::nullopt;
  std::size_t stop = list.size();
  for (std::size_t from = at; from < list.size();) {
    std::size_t next = 0;
    const std::size_t comma = FindSymbol(list, ',', from, next);
    if (comma == npos) break;
    if (LetterFollows(list, next, 'A') || LetterFollows(list, next, 'D')) {
      stop = comma;
      break;
    }
    from = next;
  }
  return std::string(TrimBlanks(list.substr(at, stop - at)));
}

}  // namespace

std::vector<ListEntry> GetAddEntries(std::string_view list) {
  return GetTypedPart(list, 'A', 'D').Entries;
}

std::vector<ListEntry> GetDelEntries(std::string_view list) {
  return GetTypedPart(list, 'D', 'A').Entries;
}

Long GetAddNo(std::string_view list, Long n) {
  return GetListNo(list, n, 'A', 'D');
}

Long GetDelNo(std::string_view list, Long n) {
  return GetListNo(list, n, 'D', 'A');
}

ListPart ReadAddPart(std::string_view list, Long count) {
  return ReadPart(GetTypedPart(list, 'A', 'D'), count);
}

ListPart ReadDelPart(std::string_view list, Long count) {
  return ReadPart(GetTypedPart(list, 'D', 'A'), count);
}

StepListCell ReadStepListCell(std::string_view list, Long count) {
  StepListCell cell;
  cell.Wrong = UnreadCellText(list);
  if (cell.Wrong) return cell;
  const TypedPart add = GetTypedPart(list, 'A', 'D');
  const TypedPart del = GetTypedPart(list, 'D', 'A');
  cell.Add = ReadPart(add, count);
  cell.Del = ReadPart(del, count);
  cell.Unread = PartBehind(list, std::max(EndOf(list, add), EndOf(list, del)));
  return cell;
}

std::optional<std::string> RefusedListEntry(const StepListCell& cell) {
  if (cell.Wrong) return cell.Wrong;
  if (cell.Add.Wrong) return cell.Add.Wrong;
  if (cell.Del.Wrong) return cell.Del.Wrong;
  return cell.Unread;
}

std::string WrongListEntryText(StepListKind kind, Long row, std::string_view entry) {
  struct Wording {
    const char* Text;
    const char* Label;
  };
  static constexpr Wording kWordings[] = {
      {"ブロックグループ番号が間違っています！", "ｸﾞﾙｰﾌﾟNo"},
      {"固定支点番号が間違っています！", "支点No"},
      {"移動支点番号が間違っています！", "支点No"},
      {"カウンターウェイト番号が間違っています！", "ｳｪｲﾄNo"},
  };
  const Wording& w = kWordings[static_cast<std::size_t>(kind)];
  return std::string(w.Text) + "（STEP=" + std::to_string(row) + "," + w.Label + "=" +
         std::string(entry) + "）";
}

std::string MakeListPart(char letter, const std::vector<Long>& numbers) {
  if (numbers.empty()) return {};
  std::string text(1, letter);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(numbers[i]);
  }
  return text;
}

}  // namespace girvane
