#include "report/title_page.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "report/report_driver.h"

namespace girvane {
namespace {

struct TitleTest : ::testing::Test {
  TitleTest() {
    InitNewFile(ds);
    ds.PrtItems[ItemCover].PrintFlag = 1;
  }
  void build() {
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
  }
  std::vector<const PageItem*> texts() const {
    std::vector<const PageItem*> out;
    for (const PageItem& item : doc.page(1).items) out.push_back(&item);
    return out;
  }
  DataSet ds;
  AppState app;
  FixedTextMetrics metrics;  // a line is one em high
  PageDocument doc{metrics};
};

TEST_F(TitleTest, CoverOnlyGivesOnePageWithItsTreeEntryAndTag) {
  build();
  EXPECT_EQ(doc.pageCount(), 1);
  ASSERT_EQ(doc.chapterEntries().size(), 1u);
  EXPECT_EQ(doc.chapterEntries()[0].key, "1|1");
  EXPECT_EQ(doc.chapterEntries()[0].text, "表紙");
  ASSERT_EQ(doc.tags().size(), 1u);
  EXPECT_EQ(doc.tags()[0].text, "%PDFHeader|1|表紙");
  EXPECT_EQ(texts().size(), 9u);  // empty lines too, at their places
}

TEST_F(TitleTest, LinesAreCentredAtTheirHeights) {
  const double H = 16837.795, W = 11905.512;
  auto set = [&](TitleLineRecord& line, const char* text, int size) {
    line.Text = text;
    line.Size = size;
  };
  set(ds.TitleLines(0, 0), "国土交通省", 20);
  set(ds.TitleLines(1, 0), "", 16);  // placed by the height of "a", whatever it holds
  set(ds.TitleLines(2, 0), "御中", 14);
  set(ds.TitleLines(0, 1), "送出し架設検討", 24);
  set(ds.TitleLines(1, 1), "計算書", 18);
  set(ds.TitleLines(2, 1), "", 12);
  ds.TitleDate.Text = "2024/5/1";  // typed in the Western form, printed in the era form
  set(ds.TitleAuthors[0], "設計部", 12);
  set(ds.TitleAuthors[1], "担当", 10);
  build();
  auto items = texts();
  ASSERT_EQ(items.size(), 9u);
  struct Expect {
    const char* text;
    double y;
    double size;  // points
  } expected[] = {
      {"国土交通省", 0.13 * H, 20},
      {"", 0.13 * H + 2 * 320, 16},  // 2 heights of "a" in 16 points
      {"御中", 0.13 * H + 2 * 320 + 2 * 280, 14},
      {"送出し架設検討", 0.33 * H, 24},
      {"計算書", 0.33 * H + 2 * 360, 18},  // the line before's text in 18 points
      {"", 0.33 * H + 2 * 360 + 2 * 240, 12},
      {"令和6年5月1日", 0.77 * H, 12},
      {"設計部", 0.83 * H, 12},
      {"担当", 0.83 * H + 2 * 200, 10},  // author 1's text measured in author 2's font
  };
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(expected[i].text);
    const PageItem& item = *items[i];
    EXPECT_EQ(doc.page(1).textOf(item), expected[i].text);
    EXPECT_NEAR(item.y, expected[i].y, 1e-2);
    EXPECT_NEAR(item.x + item.w / 2, W / 2, 1e-2);  // centred on its printed width
    EXPECT_FLOAT_EQ(doc.textStyle(doc.page(1).styleOf(item)).size,
                    static_cast<float>(expected[i].size));
    EXPECT_EQ(item.kind, ItemKind::Text);
  }
}

TEST_F(TitleTest, SizesFromAFileThatCannotPrintFallBack) {
  ds.TitleLines(0, 0).Size = 0;
  ds.TitleDate.Size = -1;
  ds.TitleDate.Text = "昨日";  // no date: printed as it stands
  ds.PrtItems[ItemCover].PaperSize = PaperA3;
  ds.PrtItems[ItemCover].Orientation = 1;
  build();
  auto items = texts();
  EXPECT_FLOAT_EQ(doc.textStyle(doc.page(1).styleOf(*items[0])).size, 14);
  EXPECT_FLOAT_EQ(doc.textStyle(doc.page(1).styleOf(*items[6])).size, 12);
  EXPECT_EQ(doc.page(1).textOf(*items[6]), "昨日");
  EXPECT_EQ(ds.TitleLines(0, 0).Size, 0);  // the stored value stays
  EXPECT_EQ(doc.page(1).paperSize, PaperA3);
  EXPECT_NEAR(items[6]->y, 0.77 * 16837.795, 1e-2);  // A3 landscape is as high as A4
}

}  // namespace
}  // namespace girvane
