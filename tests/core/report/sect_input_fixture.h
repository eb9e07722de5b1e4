#pragma once
// The section-check input listing as its tests read it back: a data set with
// sections of given kinds, the listing built into a page document with fixed
// metrics, and its lines in the CP932 bytes whose columns the tables fill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "model/cp932.h"
#include "model/dataset.h"
#include "model/init.h"
#include "report/sect_input_chapter.h"

namespace girvane::testing {

// Usable height of the portrait table page (A4, top 2.5 cm, bottom 1.5 cm),
// in twips.
constexpr double PortraitUsable = 16837.795 - 1417.323 - 850.394;

// Metrics that give exactly `lines` lines of 10 points on a page of usable height.
inline double EmFor(double usable, int lines) {
  return usable / (lines + 0.5) / 200;
}

inline std::string Bytes(const std::string& line) {
  return toCp932Lossy(line);
}

// The field of 1-based byte columns [first, last] of a line.
inline std::string Columns(const std::string& line, int first, int last) {
  return Bytes(line).substr(static_cast<std::size_t>(first - 1),
                            static_cast<std::size_t>(last - first + 1));
}

struct SectInputFixture : ::testing::Test {
  explicit SectInputFixture(bool english) : english(english) {
    InitNewFile(ds);
    ds.PrtEnglish = english ? 1 : 0;
    ds.PrtChapNo = 1;
    ds.PrtChapHead = 1;
  }
  // Sections of these kinds named S1, S2, ..., their check records empty.
  void sections(const std::vector<Byte>& kinds) {
    ds.SectionCount = static_cast<Long>(kinds.size());
    ds.Sections.assign(kinds.size() + 1, SectionRecord{});
    for (std::size_t k = 0; k < kinds.size(); ++k)
      ds.Sections[k] = SectionRecord{.Name = "S" + std::to_string(k + 1), .Kind = kinds[k]};
    ds.SectCheckData.resize(3, 2 * kinds.size() + 1);
  }
  // The L side of the first section: upper flange 300 x 12 mm of grade 2,
  // inertia 0.0123 m4.
  SectCheckRecord& firstLeftSide() {
    SectCheckRecord& left = ds.SectCheckData(0, 0);
    left.GradeUpper = 2;
    left.Bfu = 0.3;
    left.Tfu = 0.012;
    left.I = 0.0123;
    return left;
  }
  // The listing built anew; started 1: another chapter printed a page before.
  void build(Byte started = 0, double em = 1.0) {
    metrics = FixedTextMetrics(em);
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    if (started == 1) doc->printLine("earlier chapter");
    Byte start = started;
    if (english)
      PrtInSectE(ctx, start);
    else
      PrtInSect(ctx, start);
    EXPECT_EQ(start, 1);
  }
  // The page the tables begin on: small test pages take the conditions
  // over several.
  int tablePage() const {
    const std::string title = english ? "2)Section size" : "2)断面形状";
    for (int n = 1; n <= doc->pageCount(); ++n)
      if (!doc->page(n).items.empty() && page(n)[0] == title) return n;
    return 0;
  }
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    const Page& p = doc->page(n);
    for (const PageItem& item : p.items) out.emplace_back(p.textOf(item));
    return out;
  }

  bool english;
  DataSet ds;
  AppState app;
  FixedTextMetrics metrics{1.0};
  std::unique_ptr<PageDocument> doc;
};

}  // namespace girvane::testing
