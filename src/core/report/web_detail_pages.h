#pragma once
// The web-check detail pages: one page per selected web part of every panel
// row, each with its title, the sketch of the panel and the table of the
// buckling check; written into a page document by the detail window and by
// the report's chapter of the web-check details.
#include <vector>

#include "draw/page_document.h"
#include "model/dataset.h"

namespace girvane {

// What the pages show: which web parts, the state and web, and whether only
// the parts that failed before reinforcement.
struct WebDetailSelection {
  bool upper = true;
  bool lower = true;
  Byte state = 0;  // 0 before, 1 after reinforcement
  Byte web = 0;    // 0 left, 1 right
  bool failingOnly = false;
  bool operator==(const WebDetailSelection&) const = default;
};

// The table a page carries: the upper part, or the lower part by the check
// the run made of it.
enum class WebDetailTable { Upper, LowerSpec, LowerDast, LowerGuide };

struct WebDetailPage {
  Long row = 0;
  WebDetailTable table = WebDetailTable::Upper;
  bool fails = false;  // a checked sub-panel fails in the state shown
  bool operator==(const WebDetailPage&) const = default;
};

// The details in order (row by row, the upper part before the lower), each
// beginning a page: entry n of the detail window's list is detail n. None
// while the state's results are not current, nor for a right web the
// state's check did not take apart.
std::vector<WebDetailPage> WebDetailPages(const DataSet& ds, const WebDetailSelection& selection);

// Whether a web part has a checked sub-panel 0 to 2 that fails in a state, by
// the check the run made of it.
bool WebPartFails(const DataSet& ds, Byte state, Byte web, Long row, bool upper);

// The text of the stale state: its pages are left out for it.
inline constexpr const char* kWebDetailStaleText =
    "入力データが変更されています。前の計算からやり直して下さい！";

// The page engine. flagNew: 0 starts the document, 1 begins a new page, other
// values go on on the current page. flagChap: 0 no chapter; 1 the chapter of
// the details before reinforcement, 2 after, with its chapter-tree entry,
// heading lines, an empty line and its outline tag. The document is ended
// only when both flags are 0. Returns the page each detail of
// WebDetailPages begins on, in its order: a detail whose table runs on to a
// further page moves the details after it on by that page.
std::vector<int> ReadPrintWebDetail(const DataSet& ds, const WebDetailSelection& selection,
                                    PageDocument& doc, Byte flagNew, Byte flagChap);

// The four table pages; flagNp 1 begins a new page first.
void PrtSubWebU_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                       Long row);
void PrtSubWebL1_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                        Long row);
void PrtSubWebL2_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                        Long row);
void PrtSubWebL3_Detail(PageDocument& doc, const DataSet& ds, Byte flagNp, Byte state, Byte web,
                        Long row);

}  // namespace girvane
