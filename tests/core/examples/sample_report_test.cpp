// The whole report of the sample after all six calculation commands, every
// item selected, in both languages: every page item, table, picture drawing
// and the rich-text file must stay exactly as when these digests were taken.
// A change of any printed text, place or figure shows here.
//
// After a deliberate change of what the report prints, print the new digests
// and put them below:
//   GIRVANE_WRITE_SAMPLE=1 build/<dir>/core_tests --gtest_filter='SampleReport.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "draw/text_metrics.h"
#include "report_digest.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

TEST(SampleReport, WholeReportIsUnchanged) {
  testing::ScriptedUi ui;
  const DataSet ds = testing::SampleAfterSixCommands(ui, 1);
  ASSERT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 1, 1, 1, 1, 1, 0}));
  FixedTextMetrics metrics;
  const testing::ReportDigests japanese = testing::DigestWholeReport(ds, false, metrics);
  const testing::ReportDigests english = testing::DigestWholeReport(ds, true, metrics);
  const char* write = std::getenv("GIRVANE_WRITE_SAMPLE");
  if (write != nullptr && std::string(write) == "1") {
    std::printf("japanese %d %s %s\nenglish %d %s %s\n", japanese.pages, japanese.document.c_str(),
                japanese.rtf.c_str(), english.pages, english.document.c_str(), english.rtf.c_str());
  }
  EXPECT_EQ(japanese.pages, 841);
  EXPECT_EQ(japanese.document, "60489b3fb72468bb");
  EXPECT_EQ(japanese.rtf, "764b48cce5bec1fd");
  EXPECT_EQ(english.pages, 841);
  // The detail pages' R row label is Japanese in the English report too.
  EXPECT_EQ(english.document, "aa5cbf8d8d187774");
  EXPECT_EQ(english.rtf, "c2769e58328188d3");
}

}  // namespace
}  // namespace girvane
