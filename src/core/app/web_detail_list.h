#pragma once
// The page list of the web-check detail window: one entry per detail of its
// document, in page order until it is sorted, each keyed by its running
// number so that a click finds the detail's page also after sorting.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/dataset.h"
#include "report/web_detail_pages.h"

namespace girvane {

struct WebDetailListEntry {
  std::string text;  // "0001.パネル：" and the part's label
  std::string part;  // "上側" or "下側"
  std::string key;   // the page number, "|" and the panel row: "12|5"
  bool red = false;  // a checked sub-panel fails in the state shown
  bool operator==(const WebDetailListEntry&) const = default;
};

// The entries of the details the selection makes, entry n for detail n (of
// WebDetailPages); none while the state's results are not current.
std::vector<WebDetailListEntry> ReadListWebDetail(const DataSet& ds,
                                                  const WebDetailSelection& selection);

// The running number a key names (the number before "|"); 0 when it names
// none.
int WebDetailNumberOfKey(std::string_view key);

// The page an entry's key leads to: the first page of its detail, by the
// first pages ReadPrintWebDetail returned (a detail's table may run on to a
// further page, so entry n need not be page n); 0 when the key names no
// detail of them.
int WebDetailPageOfKey(std::string_view key, std::span<const int> firstPages);

// Header clicks: each sorts by its column (0 the panel, 1 the part), the
// order turning between ascending and descending with every click, whichever
// column was clicked before.
class WebDetailListSort {
 public:
  // The click on a column's header: the order turns, then the entries are
  // sorted (stably, by the column's text).
  void click(std::vector<WebDetailListEntry>& entries, int column);
  // Sorts rebuilt entries as the last click did; nothing before a click.
  void apply(std::vector<WebDetailListEntry>& entries) const;
  bool sorted() const { return column_ >= 0; }
  int column() const { return column_; }
  bool ascending() const { return ascending_; }

 private:
  int column_ = -1;
  bool ascending_ = true;  // the order before the first click
};

}  // namespace girvane
