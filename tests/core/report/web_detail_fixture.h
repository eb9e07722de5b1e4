#pragma once
// A small web-check result set for the detail page tests, and a page document
// with fixed metrics whose lines and table cells the tests read back.
#include <string>
#include <vector>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "model/dataset.h"
#include "page_lines.h"
#include "runs_current.h"

namespace girvane::testing {

inline std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// n rows on both webs, checked in both states; nothing computed until a
// test says so. Row i's labels: "U<i>", "L<i>".
inline DataSet DetailSet(Long n) {
  DataSet ds;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.WebPanelCount = n;
  ds.WebPanels = Array2<WebPanelRecord>(3, At(n) + 1);
  for (Long i = 0; i < n; ++i)
    for (std::size_t web = 0; web < 2; ++web) {
      WebPanelRecord& p = ds.WebPanels(web, At(i));
      for (WebPanelPartRecord* h : {&p.Upper, &p.Lower}) {
        h->WebHeight = 2.0;
        h->PanelWidth = 1.5;
        h->WebThick = 0.012;
      }
      p.Upper.Label = "U" + std::to_string(i);
      p.Lower.Label = "L" + std::to_string(i);
    }
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, At(n));
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, At(n));
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, At(n));
  testing::MarkRunsCurrent(ds, 5);
  return ds;
}

inline WebUpperDetailRecord& UpperSub(DataSet& ds, Byte state, Long row, int k) {
  return ds.WebResultDetail(state, 0, At(row)).UpperSub[static_cast<std::size_t>(k)];
}
inline WebLowerDetailRecord& LowerSub(DataSet& ds, Byte state, Long row, int k) {
  return ds.WebResultDetail(state, 0, At(row)).LowerSub[static_cast<std::size_t>(k)];
}
inline WebGuideSubRecord& GuideSub(DataSet& ds, Byte state, Long row, int k) {
  return ds.WebResultGuide(state, 0, At(row)).GuideSub[static_cast<std::size_t>(k)];
}

inline void Check(WebUpperDetailRecord& r, Byte ok) {
  r.Computed = 1;
  r.OK = ok;
}
inline void Check(WebLowerDetailRecord& r, Byte ok) {
  r.Computed = 1;
  r.OK = ok;
}

struct Doc {
  FixedTextMetrics metrics;
  PageDocument doc{metrics};

  std::vector<std::string> lines(int page) const { return testing::PrintedLines(doc.page(page)); }
  // The cells of the page's table, row by row, each with the text it was
  // given: the lines of a wrapped one joined again.
  std::vector<TableCell> cells(int page) const {
    std::vector<TableCell> out;
    const Page& p = doc.page(page);
    for (const PageItem& i : p.items)
      if (i.kind == ItemKind::Cell) {
        std::string text(p.textOf(i));
        std::erase(text, '\n');
        out.push_back({text, doc.textStyle(p.styleOf(i)).colour, i.align});
      }
    return out;
  }
  static const TableCell& at(const std::vector<TableCell>& cells, int row, int col) {
    return cells.at(static_cast<std::size_t>((row - 1) * 4 + col - 1));
  }
};

}  // namespace girvane::testing
