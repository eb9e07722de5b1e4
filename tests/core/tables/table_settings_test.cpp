/*
 * Drives the table-settings functions as a dialog would. ReadTableSettings gives a dialog's texts
 * in field order, and WriteTableSettings takes the same ordered list back, stores each accepted
 * text in the DataSet and reports refusals through the ScriptedUi. Reaction formats pass a format
 * check, section formats are stored as typed, and the turning factor is read as a number.
 */
#include "tables/table_settings.h"

#include <gtest/gtest.h>

#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

TEST(TableSettings, ReactionDialogShowsItsFormats) {
  DataSet ds;
  ds.TabReactFmtAmount = "0.00";
  ds.TabReactFmtReact = "";
  EXPECT_EQ(ReadTableSettings(ReactSettingsDialog(), ds), (std::vector<std::string>{"0.00", ""}));
}

TEST(TableSettings, AFormatIsStoredOnlyWhenCheckFormatAcceptsIt) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Text with a unit and text with no digits both end up stored as "0.0" without any message,
  // while the amount field is stored as given in every case.
  for (const Case& c : {Case{"0.00", "0.00"}, Case{"", ""}, Case{"0.0 kN", "0.0"},
                        Case{"abc", "0.0"}, Case{"0.000E+00", "0.000E+00"}}) {
    DataSet ds;
    ScriptedUi ui;
    WriteTableSettings(ReactSettingsDialog(), ds, {"0.0000", c.typed}, ui);
    EXPECT_EQ(ds.TabReactFmtReact, c.stored) << c.typed;
    EXPECT_EQ(ds.TabReactFmtAmount, "0.0000");
    EXPECT_TRUE(ui.events.empty());
  }
}

TEST(TableSettings, SectionDialogsStoreTheirTextsAsTyped) {
  DataSet ds;
  ScriptedUi ui;
  WriteTableSettings(SectStressSettingsDialog(), ds, {"0.0 m", "abc", ""}, ui);
  EXPECT_EQ(ds.TabSectStressFmtPos, "0.0 m");
  EXPECT_EQ(ds.TabSectStressFmtStress, "abc");
  EXPECT_EQ(ds.TabSectStressFmtRatio, "");
  EXPECT_TRUE(ui.events.empty());
}

TEST(TableSettings, TextAFileCannotHoldIsRefusedAndTheRestStored) {
  DataSet ds;
  ScriptedUi ui;
  // The quote gets the position text refused, so that field keeps "0.0000", its value in a fresh
  // DataSet. The force text is still stored, and exactly one error box is shown.
  WriteTableSettings(SectResistSettingsDialog(), ds, {"0.0\"m", "0.00"}, ui);
  EXPECT_EQ(ds.TabSectResistFmtPos, "0.0000");
  EXPECT_EQ(ds.TabSectResistFmtForce, "0.00");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "入力できない文字（\"）が含まれています。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
}

TEST(TableSettings, UnstorableCharacters) {
  EXPECT_EQ(UnstorableCharacter("0.00"), std::nullopt);
  EXPECT_EQ(UnstorableCharacter("計算値①"), std::nullopt);
  EXPECT_EQ(UnstorableCharacter("a\nb"), "\n");
  EXPECT_EQ(UnstorableCharacter("0.0\r"), "\r");
  // The emoji comes before the quote, so the function returns the first character that cannot be
  // stored.
  EXPECT_EQ(UnstorableCharacter("x😀\""), "😀");
  EXPECT_EQ(UnstorableCharacter("한"), "한");
}

TEST(TableSettings, TextIsStoredInTheFormItReadsBackFromTheFile) {
  DataSet ds;
  ScriptedUi ui;
  WriteTableSettings(SectResistSettingsDialog(), ds, {"\u2212", "0"}, ui);
  EXPECT_EQ(ds.TabSectResistFmtPos, "\uFF0D");
}

TEST(TableSettings, PaperAndOrientationOfTheReactionTable) {
  struct Case {
    Long stored;
    bool a2Offered;
    std::optional<Long> shown;
    Long storedAfterOpening;
  };
  // When A2 is not offered, a stored 66 is shown as 9 and stored back as 9. A stored 5 is shown as
  // no paper but stays stored as 5.
  for (const Case& c : {Case{9, true, 9, 9}, Case{8, false, 8, 8}, Case{66, true, 66, 66},
                        Case{66, false, 9, 9}, Case{5, true, std::nullopt, 5}}) {
    DataSet ds;
    ds.PrtItems[ItemTabReact].PaperSize = c.stored;
    PaperChoice choice = ReadTabReactPaper(ds, c.a2Offered);
    EXPECT_EQ(choice.paper, c.shown) << c.stored;
    EXPECT_EQ(choice.a2Enabled, c.a2Offered);
    EXPECT_EQ(ds.PrtItems[ItemTabReact].PaperSize, c.storedAfterOpening) << c.stored;
  }
  DataSet ds;
  ds.PrtItems[ItemTabReact].PaperSize = 5;
  ds.PrtItems[ItemTabReact].Orientation = 0;
  // An empty paper choice leaves PaperSize at 5 and stores only the orientation.
  WriteTabReactPaper(ds, PaperChoice{std::nullopt, Byte{1}});
  EXPECT_EQ(ds.PrtItems[ItemTabReact].PaperSize, 5);
  EXPECT_EQ(ds.PrtItems[ItemTabReact].Orientation, 1);
  WriteTabReactPaper(ds, PaperChoice{PaperA3, Byte{0}});
  EXPECT_EQ(ds.PrtItems[ItemTabReact].PaperSize, PaperA3);
  EXPECT_EQ(ds.PrtItems[ItemTabReact].Orientation, 0);
}

}  // namespace
}  // namespace girvane

namespace girvane {
namespace {

TEST(TableSettings, AllowableOverturningFactor) {
  struct Case {
    const char* typed;
    double stored;
  };
  // Non-numbers and empty text keep the old 1.234, and zero or below gives 1.20. "1.23" is the
  // shown form of 1.234, so the exact stored value is kept rather than the rounded one.
  for (const Case& c :
       {Case{"abc", 1.234}, Case{"", 1.234}, Case{"-1", 1.20}, Case{"0", 1.20}, Case{"1.5", 1.5},
        Case{"1.23", 1.234}, Case{"1.24", 1.24}, Case{" 2 ", 2.0}}) {
    DataSet ds;
    ds.TurnSafetyFactor = 1.234;
    testing::ScriptedUi ui;
    WriteTableSettings(TurnSettingsDialog(), ds, {c.typed, "0.0000", "0.000", "0.000"}, ui);
    EXPECT_DOUBLE_EQ(ds.TurnSafetyFactor, c.stored) << c.typed;
  }
  // Untouched, the box gives back the stored value exactly, not its display.
  DataSet ds;
  ds.TurnSafetyFactor = 1.234;
  testing::ScriptedUi ui;
  const std::vector<std::string> shown = ReadTableSettings(TurnSettingsDialog(), ds);
  EXPECT_EQ(shown[0], "1.23");
  WriteTableSettings(TurnSettingsDialog(), ds, shown, ui);
  EXPECT_DOUBLE_EQ(ds.TurnSafetyFactor, 1.234);
}

}  // namespace
}  // namespace girvane
