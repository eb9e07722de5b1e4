// Values the windows cannot carry and cells no store reads, tried through
// the windows as a user meets them: a length that would make every later
// Save fail is refused by name with the window open on it; the last fixed
// support's span takes no entry and holds nothing up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <string>
#include <vector>

#include "app/input/fixed_supports_input.h"
#include "app/input/members_input.h"
#include "files/data_file_writer.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/fixed_supports_window.h"
#include "model/derive_girder.h"
#include "model/derive_supports.h"
#include "model/init.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {
namespace {

// Members of 10 m carrying 2 kN/m, confirmed.
DataSet LoadedMembers(int count) {
  DataSet ds;
  InitNewFile(ds);
  ds.WeightPerMember = 1;
  ds.MemberCount = count;
  SizeMemberArrays(ds);
  for (int i = 0; i < count; ++i)
    ds.Members[static_cast<std::size_t>(i)] = {
        .Kind = 2, .Length = 10, .Weight = 2, .NodeName = "N" + std::to_string(i + 1)};
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  ds.InputStatus[1] = 1;
  return ds;
}

// Four supports 30, 40 and 50 m apart, confirmed.
DataSet FourSupports() {
  DataSet ds;
  InitNewFile(ds);
  ds.SupportCount = 4;
  ds.FixedSupports.assign(5, FixedSupportRecord{});
  const double spans[] = {30, 40, 50, 60};
  for (std::size_t i = 0; i < 4; ++i) {
    ds.FixedSupports[i].Name = "P" + std::to_string(i + 1);
    ds.FixedSupports[i].Span = spans[i];  // the last one's is never read
  }
  SetSupportPositions(ds);
  ds.InputStatus[2] = 1;
  return ds;
}

class CarriedValuesWindowTest : public testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 900), true); }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes()) texts.push_back(box.text);
    return texts;
  }
};

// 1e308 pasted as member 9's length: the total weight would be no number,
// so the close by the close box is refused naming the cell, the window stays
// open on it and nothing is stored; a length retyped is stored and saves.
TEST_F(CarriedValuesWindowTest, ALengthMakingTheTotalWeightNoNumberIsRefusedByName) {
  OpenProject(LoadedMembers(10));
  ASSERT_NE(OpenChild<QWidget>("mnuInFrame", "frmInFrame"), nullptr);
  auto* grid = window->childWindow("frmInFrame")->widget()->findChild<SheetWidget*>();
  const int row = FrameHeadingRows + 9;
  const DataSet held = *ds;
  testing::PasteAtCell(*window, grid, FrameColLength, row, "1e308");
  ASSERT_FALSE(CloseChild("frmInFrame"));
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"格点間番号=9の「格点間距離[m]」の値（1e308）が大きすぎます。"
                                     "数値を入力し直して下さい。"});
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_TRUE(window->childWindow("frmInFrame")->isVisible());
  EXPECT_EQ(grid->activeCell(), (CellPos{FrameColLength, row}));
  EXPECT_TRUE(*ds == held);

  testing::TypeIntoCell(grid, FrameColLength, row, "12.5");
  ASSERT_TRUE(CloseChild("frmInFrame"));
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ds->Members[8].Length, 12.5);
  EXPECT_EQ(ds->MemberTotalWeight, 2 * 102.5);
  EXPECT_NO_THROW(DataFileBytes(*ds));
}

// The last support's span: locked and empty. Typed into or deleted, it
// changes nothing and the close says nothing; a count lowered makes the new
// last support's span locked at once, raised again it shows its span.
TEST_F(CarriedValuesWindowTest, TheLastSupportsSpanTakesNoEntryAndHoldsNothingUp) {
  OpenProject(FourSupports());
  auto* w = OpenChild<FixedSupportsWindow>("mnuInFix", "frmInFix");
  ASSERT_NE(w, nullptr);
  const Sheet& sheet = w->grid()->sheet();
  const int last = FixHeadingRows + 4;
  EXPECT_TRUE(sheet.locked(FixColSpan, last));
  EXPECT_EQ(sheet.text(FixColSpan, last), "");
  EXPECT_EQ(sheet.text(FixColSpan, last - 1), "50.0000");
  testing::TypeIntoCell(w->grid(), FixColSpan, last, "25");
  EXPECT_EQ(sheet.text(FixColSpan, last), "");
  testing::DeleteCell(w->grid(), FixColSpan, last);
  ASSERT_TRUE(CloseChild("frmInFix"));
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds->FixedSupports[2].Span, 50);
  EXPECT_EQ(ds->FixedSupports[3].Position, 120);

  w = OpenChild<FixedSupportsWindow>("mnuInFix", "frmInFix");
  const Sheet& again = w->grid()->sheet();
  MainWindowTest::TypeCount(w->countBox(), "3");
  EXPECT_TRUE(again.locked(FixColSpan, last - 1));
  EXPECT_EQ(again.text(FixColSpan, last - 1), "");
  MainWindowTest::TypeCount(w->countBox(), "4");
  EXPECT_FALSE(again.locked(FixColSpan, last - 1));
  EXPECT_EQ(again.text(FixColSpan, last - 1), "50.0000");
  EXPECT_TRUE(again.locked(FixColSpan, last));
  ASSERT_TRUE(CloseChild("frmInFix"));
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(ds->FixedSupports[3].Position, 120);
}

}  // namespace
}  // namespace girvane::gui
