/*
 * Builds the detail list from WebDetailPages, reads back what an entry's key names, and sorts the
 * list on header clicks. Entry n carries the key "n|row", so WebDetailPageOfKey finds its detail
 * through firstPages however the entries were reordered. WebDetailListSort keeps the last column
 * and direction, so apply can sort a rebuilt list the same way.
 */
#include "app/web_detail_list.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace girvane {

std::vector<WebDetailListEntry> ReadListWebDetail(const DataSet& ds,
                                                  const WebDetailSelection& selection) {
  const std::vector<WebDetailPage> pages = WebDetailPages(ds, selection);
  // Any nonzero web selects the second web's panels.
  const std::size_t web = selection.web == 0 ? 0 : 1;
  std::vector<WebDetailListEntry> entries;
  entries.reserve(pages.size());
  int n = 0;
  for (const WebDetailPage& page : pages) {
    // n counts from 1, the range WebDetailNumberOfKey accepts.
    ++n;
    const bool upper = page.table == WebDetailTable::Upper;
    const WebPanelRecord& panel = ds.WebPanels(web, static_cast<std::size_t>(page.row));
    char number[16];
    // Padded to four digits, so 7 gives "0007"; from 10000 on the field widens, which
    // NumberThenTextLess allows for.
    std::snprintf(number, sizeof number, "%04d", n);
    WebDetailListEntry entry;
    entry.text =
        std::string(number) + ".パネル：" + (upper ? panel.Upper.Label : panel.Lower.Label);
    entry.part = upper ? "上側" : "下側";
    entry.key = std::to_string(n) + "|" + std::to_string(page.row);
    entry.red = page.fails;
    entries.push_back(std::move(entry));
  }
  return entries;
}

int WebDetailNumberOfKey(std::string_view key) {
  // With no '|', find gives npos and the whole key is read as the number.
  const std::string_view digits = key.substr(0, key.find('|'));
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Trailing characters, overflow, zero or a negative number all give 0, so "12x|5" and "0|3" name
  // nothing.
  if (error != std::errc() || end != digits.data() + digits.size() || number < 1) return 0;
  return number;
}

int WebDetailPageOfKey(std::string_view key, std::span<const int> firstPages) {
  const int number = WebDetailNumberOfKey(key);
  // With firstPages {1, 2, 4}, key "3|…" leads to page 4.
  if (number < 1 || static_cast<std::size_t>(number) > firstPages.size()) return 0;
  return firstPages[static_cast<std::size_t>(number) - 1];
}

namespace {

// Texts that begin with digits compare by that number first, so that entry
// 10000 follows 9999 where a four-digit field no longer holds it.
bool NumberThenTextLess(const std::string& a, const std::string& b) {
  const auto digits = [](const std::string& s) {
    return static_cast<std::size_t>(
        std::find_if(s.begin(), s.end(), [](char c) { return c < '0' || c > '9'; }) - s.begin());
  };
  const std::size_t da = digits(a), db = digits(b);
  // A shorter digit run comes first only when both texts begin with digits of different lengths
  // ("9999." before "10000."); equal lengths fall back to plain text order.
  if (da != db && da > 0 && db > 0) return da < db;
  return a < b;
}

}  // namespace

void WebDetailListSort::click(std::vector<WebDetailListEntry>& entries, int column) {
  // Any column other than 1 sorts by the panel text.
  column_ = column == 1 ? 1 : 0;
  // The direction flips on every click, even onto another column; from the initial true, the first
  // click sorts descending.
  ascending_ = !ascending_;
  apply(entries);
}

void WebDetailListSort::apply(std::vector<WebDetailListEntry>& entries) const {
  // Before any click, column_ is -1 and the entries keep page order.
  if (column_ < 0) return;
  const bool byPart = column_ == 1;
  const bool ascending = ascending_;
  // A stable sort keeps page order among entries that compare equal, such as all entries of one
  // part.
  std::stable_sort(entries.begin(), entries.end(),
                   [byPart, ascending](const WebDetailListEntry& a, const WebDetailListEntry& b) {
                     const std::string& x = byPart ? a.part : a.text;
                     const std::string& y = byPart ? b.part : b.text;
                     return ascending ? NumberThenTextLess(x, y) : NumberThenTextLess(y, x);
                   });
}

}  // namespace girvane
