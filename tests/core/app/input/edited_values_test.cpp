/*
 * Checks that typed number entries and grid cells give back the exact stored double unless the
 * engineer changed them. NumberEntry holds a value put in along with the text shown for it, and
 * keeps returning that value until some other text is taken. FromGrid turns a cell's number back
 * into the stored unit, but returns the stored value bit for bit when the cell still holds what
 * ToGrid made of it. The last test opens and closes each converting grid window untouched and
 * compares the stored bits.
 */
#include "app/input/edited_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/input/fixed_supports_input.h"
#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/stage_input.h"
#include "draw/sheet.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

std::uint64_t Bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

TEST(NumberEntry, GivesTheValuePutInWhileItsTextIsTheShownOne) {
  // Each case puts 1.23456789 shown as "1.23", then takes the listed texts in order.
  struct Case {
    const char* name;
    std::vector<const char*> typed;  // the texts taken, in order
    std::optional<double> number;
    bool untouched;
  };
  // Put in: 1.23456789 shown as "1.23".
  const Case cases[] = {
      {"never taken", {}, 1.23456789, true},
      {"the shown text taken back", {"1.23"}, 1.23456789, true},
      {"taken again and again unchanged", {"1.23", "1.23", "1.23"}, 1.23456789, true},
      {"another text", {"1.5"}, 1.5, false},
      {"the same number written otherwise", {"1.230"}, 1.23, false},
      {"changed, then the shown text again", {"1.2", "1.23"}, 1.23, false},
      {"emptied", {""}, std::nullopt, false},
      {"not a number", {"abc"}, std::nullopt, false},
  };
  // Only texts equal to the shown one keep the put value. "1.230" gives 1.23 because it is
  // different text, and going back to "1.23" after "1.2" still counts as touched.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    NumberEntry e;
    e.put(1.23456789, "1.23");
    for (const char* text : k.typed) e.take(text);
    EXPECT_EQ(e.number(), k.number);
    EXPECT_EQ(e.untouched(), k.untouched);
  }
}

// With nothing put in, the text itself is parsed, exponent form included. Taking the same text
// again marks the entry touched without changing its number.
TEST(NumberEntry, AnEntryNeverPutInGivesItsTextsNumber) {
  NumberEntry e{"2.00E+08", std::nullopt};
  EXPECT_EQ(e.number(), 2.0e8);
  e.take("2.00E+08");
  EXPECT_FALSE(e.untouched());
  EXPECT_EQ(e.number(), 2.0e8);
}

// Full-width digits, point and minus are read as their half-width forms.
TEST(NumberEntry, AFullWidthTextGivesItsHalfWidthNumber) {
  NumberEntry e;
  e.put(1.23456789, "1.23");
  e.take("１．５");
  EXPECT_EQ(e.number(), 1.5);
  e.take("－２");
  EXPECT_EQ(e.number(), -2.0);
}

TEST(FromGrid, AnUnchangedCellGivesTheStoredValueBitForBit) {
  // Values whose trip into the grid's unit and back does not give them again.
  struct Case {
    double stored;
    GridUnit unit;
  };
  // Each stored value here is one whose conversion to the grid unit and back does not reproduce
  // its bits.
  const Case cases[] = {{0.721540032, Millimetres}, {0.952467388, Millimetres},
                        {0.0037917, Percent},       {0.0962201, Percent},
                        {0.25, GridUnit{3, 7}},     {0.858514406, AsStored}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored);
    const double cell = ToGrid(k.stored, k.unit);
    EXPECT_EQ(Bits(FromGrid(cell, k.stored, k.unit)), Bits(k.stored));
  }
  // The cases are worth having: the plain way back loses the bits.
  EXPECT_NE(ToGrid(0.721540032, Millimetres) / 1000, 0.721540032);
  EXPECT_NE(ToGrid(0.0037917, Percent) / 100, 0.0037917);
}

TEST(FromGrid, AChangedCellGivesItsNumberInTheStoredUnit) {
  // Millimetres divides by 1000 (1250 gives 1.25), Percent by 100 (1.5 gives 0.015), and AsStored
  // leaves the number unchanged.
  EXPECT_EQ(FromGrid(1250, 2.5, Millimetres), 1.25);
  EXPECT_EQ(FromGrid(1.5, 0.0037917, Percent), 0.015);
  EXPECT_EQ(FromGrid(6, 0.25, GridUnit{3, 7}), 14);
  EXPECT_EQ(FromGrid(0, 0.721540032, Millimetres), 0);
  EXPECT_EQ(FromGrid(-3, 1, AsStored), -3);
}

// Every grid that shows a stored value in another unit: opening the window
// and closing it untouched keeps the stored bits.
TEST(FromGrid, EveryConvertingGridKeepsUntouchedValuesExactly) {
  struct Case {
    const char* grid;
    std::function<double&(DataSet&)> field;
    std::function<void(DataSet&, Sheet&)> open;
    std::function<void(DataSet&, Sheet&, Ui&)> close;
  };
  const Case cases[] = {
      {"members: camber in mm", [](DataSet& ds) -> double& { return ds.Members[2].Camber; },
       [](DataSet& ds, Sheet& s) {
         SetSpreadInFrame(ds, s);
         ReadInFrame(ds, s);
       },
       [](DataSet& ds, Sheet& s, Ui& ui) { ASSERT_TRUE(WriteInFrame(ds, s, ui)); }},
      {"fixed supports: height in mm",
       [](DataSet& ds) -> double& { return ds.FixedSupports[1].Height; },
       [](DataSet& ds, Sheet& s) {
         NumberEntry first;
         SetSpreadInFix(ds, s);
         ReadInFix(ds, s, first);
       },
       [](DataSet& ds, Sheet& s, Ui& ui) {
         // The close also reads the first-support box. It is put with the stored position so it
         // stays untouched and gives that value exactly.
         NumberEntry first;
         first.put(ds.FirstSupportPos, "");
         ASSERT_TRUE(WriteInFix(ds, s, first, ui));
       }},
      {"carriages: height in mm", [](DataSet& ds) -> double& { return ds.Carriages[3].Height; },
       [](DataSet& ds, Sheet& s) {
         SetSpreadInMove(ds, s);
         ReadInMove(ds, s);
       },
       [](DataSet& ds, Sheet& s, Ui&) { WriteInMove(ds, s); }},
      {"stage: gradient in %", [](DataSet& ds) -> double& { return ds.StageData[1].Gradient; },
       [](DataSet& ds, Sheet& s) {
         SetSpreadInStage(ds, s);
         ReadInStage(ds, s);
       },
       [](DataSet& ds, Sheet& s, Ui& ui) { ASSERT_TRUE(WriteInStage(ds, s, ui)); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.grid);
    DataSet ds = testing::MakeSampleProject();
    ds.ConsiderHeight = 1;
    ds.StageCount = 2;
    ds.StageData.assign(3, StageRecord{});
    ds.StageData[0].Interval = 50;
    ds.StageData[1].Interval = 120;
    // Both awkward values go into every field, because each one loses bits in one of the two
    // units.
    for (const double odd : {0.721540032, 0.0037917}) {
      k.field(ds) = odd;
      Sheet sheet;
      k.open(ds, sheet);
      testing::ScriptedUi ui;
      k.close(ds, sheet, ui);
      EXPECT_EQ(Bits(k.field(ds)), Bits(odd)) << odd;
    }
  }
}

}  // namespace
}  // namespace girvane
