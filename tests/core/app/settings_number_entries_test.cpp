/*
 * Tests how the settings dialogs check their number entries before anything is stored.
 * UnreadNumberMessage judges one entry's text. FirstUnreadNumber and RefuseUnreadNumber find and
 * report the earliest bad entry in a list, and each dialog's NumberEntries function lists its
 * entries under the names its messages use. The write and close functions are driven with bad text
 * to show a refusal leaves the whole DataSet equal to its earlier copy behind one error box.
 * Corrected text is then stored and checked again after a save-and-open round trip.
 */
#include "app/settings_number_entries.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/figure_settings_forms.h"
#include "app/figure_settings_sheets.h"
#include "app/table_settings_close.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Every test starts from the defaults InitNewFile gives, so copies taken before a write compare
// against a known state.
DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// The project as the next Open reads it from the bytes the Save writes.
DataSet SavedAndOpened(const DataSet& ds) {
  // DataFileBytes serializes the project and OpenProjectBytes parses it into a fresh DataSet. Any
  // failure or any message raised while opening fails the calling test.
  DataSet reopened;
  ScriptedUi ui;
  EXPECT_TRUE(OpenProjectBytes(reopened, DataFileBytes(ds), ui));
  EXPECT_TRUE(ui.events.empty());
  return reopened;
}

TEST(SettingsNumberEntries, WhatGivesNoNumber) {
  // A null message means the text must read as a number; otherwise it is the exact message
  // expected.
  struct Case {
    const char* text;
    const char* message;  // nullptr: a number
  };
  // Surrounding spaces, full-width digits and an exponent are accepted. Any comma is refused,
  // whether it looks like a thousands separator ("2,500") or a decimal comma ("1,5"), and so are
  // letters and units. Empty or blank text, including a full-width space and a tab, gets the
  // "nothing entered" wording instead of the "unreadable" one.
  const Case cases[] = {
      {"2.5", nullptr},
      {" 2 ", nullptr},
      {"１２．５", nullptr},  // the input method's full-width digits
      {"-1E-05", nullptr},
      {"2,500",
       "「③横の倍率」に数値として読めない値（2,"
       "500）が入力されています。数値を入力し直して下さい。"},
      {"1,5",
       "「③横の倍率」に数値として読めない値（1,5）が入力されています。数値を入力し直して下さい。"},
      {"abc",
       "「③横の倍率」に数値として読めない値（abc）が入力されています。数値を入力し直して下さい。"},
      {"3m",
       "「③横の倍率」に数値として読めない値（3m）が入力されています。数値を入力し直して下さい。"},
      {"", "「③横の倍率」に数値が入力されていません。数値を入力して下さい。"},
      {"  ", "「③横の倍率」に数値が入力されていません。数値を入力して下さい。"},
      {"　\t", "「③横の倍率」に数値が入力されていません。数値を入力して下さい。"},
  };
  for (const Case& c : cases) {
    // The label is passed with a trailing full-width colon, but the expected messages show it in
    // brackets without the colon.
    const SettingsNumberEntry entry = BoxNumberEntry("③横の倍率：", "Text1", c.text);
    const std::optional<std::string> message = UnreadNumberMessage(entry);
    if (c.message == nullptr)
      EXPECT_EQ(message, std::nullopt) << c.text;
    else
      EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST(SettingsNumberEntries, TheFirstEntryWithoutANumberIsTold) {
  // Entry 0 reads, entry 1 is empty and entry 2 is unreadable. The expected index 1 shows only the
  // earliest failure is reported, even though a later one also fails.
  const std::vector<SettingsNumberEntry> entries = {BoxNumberEntry("①許容安全率：", "Text1", "1.5"),
                                                    BoxNumberEntry("桁高の倍率：", "Text2", ""),
                                                    BoxNumberEntry("③横の倍率：", "Text3", "x")};
  EXPECT_EQ(FirstUnreadNumber(entries), 1u);
  ScriptedUi ui;
  // True means the close was refused; exactly one error box appears, under the title passed in.
  EXPECT_TRUE(RefuseUnreadNumber(entries, ui, "入力エラー"));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "「桁高の倍率」に数値が入力されていません。数値を入力して下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  // With only the readable entry nothing is refused and no further box is added, so the count
  // stays at 1.
  EXPECT_FALSE(RefuseUnreadNumber({entries[0]}, ui, "入力エラー"));
  EXPECT_EQ(ui.boxes().size(), 1u);
}

// Every dialog's entries as the user sees them: the boxes by their labels,
// the scale cells by row and heading, each with the control that holds it.
TEST(SettingsNumberEntries, EachDialogNamesItsEntriesAsItShowsThem) {
  DataSet ds = NewProject();
  AppState app;
  // Each entry is flattened to "name control col,row" so a whole list compares as strings. Plain
  // boxes report cell 0,0.
  auto names = [](const std::vector<SettingsNumberEntry>& entries) {
    std::vector<std::string> out;
    for (const SettingsNumberEntry& e : entries)
      out.push_back(e.name + " " + e.control + " " + std::to_string(e.cell.col) + "," +
                    std::to_string(e.cell.row));
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(FigModelNumberEntries(ReadFigModelSet(ds, app, true))),
            (Names{"「③横の倍率」 Text3 0,0"}));
  EXPECT_EQ(names(FigStepNumberEntries(ReadFigStepSet(ds, true))),
            (Names{"「①１画面に表示するステップ数」 Text1 0,0"}));
  // Grid cells come first, row by row (row 2 then row 3), with columns 2, 3 and 4 for maximum,
  // minimum and step. The ratio box comes after them.
  EXPECT_EQ(
      names(FigForceNumberEntries(ReadFigForceSet(ds, true))),
      (Names{"曲げモーメントの「最大」 SpreadFigForceSet 2,2",
             "曲げモーメントの「最小」 SpreadFigForceSet 3,2",
             "曲げモーメントの「目盛」 SpreadFigForceSet 4,2",
             "せん断力の「最大」 SpreadFigForceSet 2,3", "せん断力の「最小」 SpreadFigForceSet 3,3",
             "せん断力の「目盛」 SpreadFigForceSet 4,3", "「③横の倍率」 Text1 0,0"}));
  EXPECT_EQ(
      names(FigReactNumberEntries(ReadFigReactSet(ds, true))),
      (Names{"縦軸の「最大」 SpreadOutReactSet 2,2", "縦軸の「最小」 SpreadOutReactSet 3,2",
             "縦軸の「目盛」 SpreadOutReactSet 4,2", "横軸の「最大」 SpreadOutReactSet 2,3",
             "横軸の「最小」 SpreadOutReactSet 3,3", "横軸の「目盛」 SpreadOutReactSet 4,3"}));
  EXPECT_EQ(names(FigDispNumberEntries(ReadFigDispSet(ds, true))),
            (Names{"縦軸の「最大」 SpreadOutDispSet 2,2", "縦軸の「最小」 SpreadOutDispSet 3,2",
                   "縦軸の「目盛」 SpreadOutDispSet 4,2", "横軸の「最大」 SpreadOutDispSet 2,3",
                   "横軸の「最小」 SpreadOutDispSet 3,3", "横軸の「目盛」 SpreadOutDispSet 4,3"}));
  EXPECT_EQ(names(FigSectStructNumberEntries(ReadFigSectStructSet(ds, app, true))),
            (Names{"「③横の倍率」 Text1 0,0", "「桁高の倍率」 Text2 0,0"}));
  // Only the overturning dialog has a number entry. The five other table dialogs list none, so
  // their close is never refused over a number.
  const TableSettingsDialog& turn = TurnSettingsDialog();
  EXPECT_EQ(names(TableSettingsNumberEntries(turn, ReadTableSettings(turn, ds))),
            (Names{"「①許容安全率」 Text1 0,0"}));
  for (const TableSettingsDialog* dialog :
       {&ReactSettingsDialog(), &DispSettingsDialog(), &MaxForceSettingsDialog(),
        &SectResistSettingsDialog(), &SectStressSettingsDialog()})
    EXPECT_EQ(TableSettingsNumberEntries(*dialog, ReadTableSettings(*dialog, ds)).size(), 0u)
        << dialog->id;
}

// The section-force dialog, "自動" off, "4,000" pasted as "最大": the close
// is refused naming the cell, nothing of it is stored; retyped, the number
// is stored and the next Open reads it back.
TEST(SettingsNumberEntries, ForceMaximumWithAThousandsSeparatorIsRefused) {
  DataSet ds = NewProject();
  ds.FigForceScaleM = {.Auto = 0, .Min = -5000, .Max = 3000, .Step = 1000};
  ds.FigForceScaleS = {.Auto = 1, .Min = -200, .Max = 200, .Step = 100};
  const DataSet before = ds;
  FigForceSetForm form = ReadFigForceSet(ds, true);
  EXPECT_EQ(form.scales[0].max, "3000");
  // Other fields are changed alongside the bad maximum. The later equality with the earlier copy
  // therefore proves the refusal stores none of them, not just the bad cell.
  form.scales[0].max = "4,000";
  form.ratioH = "2";
  form.showNode = !form.showNode;
  form.paper.paper = 1;
  ScriptedUi ui;
  EXPECT_FALSE(WriteFigForceSet(ds, form, ui));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "曲げモーメントの「最大」に数値として読めない値（4,000）が入力されています。"
            "数値を入力し直して下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  EXPECT_EQ(ds, before);
  form.scales[0].max = "4000";
  // The same form, with only the maximum retyped, is now accepted, and the box count shows no new
  // message.
  EXPECT_TRUE(WriteFigForceSet(ds, form, ui));
  EXPECT_EQ(ui.boxes().size(), 1u);
  const DataSet reopened = SavedAndOpened(ds);
  // Only the maximum changes; the minimum and step come back as they were set. The paper index 1
  // from the form reads back as PaperA3.
  EXPECT_EQ(reopened.FigForceScaleM,
            (AxisScaleRecord{.Auto = 0, .Min = -5000, .Max = 4000, .Step = 1000}));
  EXPECT_EQ(reopened.FigForceRatioH, 2.0);
  EXPECT_EQ(reopened.PrtItems[ItemFigForce].PaperSize, PaperA3);
}

// A text pasted into a scale cell of each scale dialog, as the dialog takes
// its grid: worded as a paste, as the input grids word it; typed into a box
// it stays worded as typed.
TEST(SettingsNumberEntries, APasteIntoAScaleCellIsToldAsAPaste) {
  // Each scale dialog is paired with its row names and a writer. The writer reads the current
  // form, swaps in the rows taken from the sheet, and writes it back.
  struct Dialog {
    const char* what;
    std::array<std::string, 2> rowNames;
    std::function<bool(DataSet&, const std::array<ScaleRowForm, 2>&, Ui&)> write;
  };
  const Dialog dialogs[] = {
      {"force", ForceScaleRowNames,
       [](DataSet& ds, const std::array<ScaleRowForm, 2>& scales, Ui& ui) {
         FigForceSetForm form = ReadFigForceSet(ds, true);
         form.scales = scales;
         return WriteFigForceSet(ds, form, ui);
       }},
      {"reactions", AxisScaleRowNames,
       [](DataSet& ds, const std::array<ScaleRowForm, 2>& scales, Ui& ui) {
         FigReactSetForm form = ReadFigReactSet(ds, true);
         form.scales = scales;
         return WriteFigReactSet(ds, form, ui);
       }},
      {"displacements", AxisScaleRowNames,
       [](DataSet& ds, const std::array<ScaleRowForm, 2>& scales, Ui& ui) {
         FigDispSetForm form = ReadFigDispSet(ds, true);
         form.scales = scales;
         return WriteFigDispSet(ds, form, ui);
       }},
  };
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.what);
    DataSet ds = NewProject();
    const DataSet before = ds;
    ScriptedUi ui;
    Sheet sheet = MakeScaleSheet(d.rowNames);
    // Both rows start valid, so the one pasted cell is the only thing the write can refuse.
    PutScaleRows(sheet, {ScaleRowForm{"10", "0", "5", false}, ScaleRowForm{"1", "0", "1", false}});
    // ScaleCell(1, 2) is the second row's step cell, which is why the message names rowNames[1]
    // and the step heading.
    const CellPos step = ScaleCell(1, 2);
    sheet.paste(Block(step.col, step.row), "1,5", ui);
    EXPECT_FALSE(d.write(ds, TakeScaleRows(sheet), ui));
    ASSERT_EQ(ui.boxes().size(), 1u);
    // The message says the text was pasted, not typed. How the text got into the cell must
    // therefore reach the write through TakeScaleRows.
    EXPECT_EQ(ui.boxes()[0].text, d.rowNames[1] +
                                      "の「目盛」に数値として読めない値（1,5）が貼り付けられて"
                                      "います。数値を入力し直して下さい。");
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ds, before);
    // Typed over, the number is taken.
    ASSERT_TRUE(sheet.enter(step.col, step.row, "2", ui));
    EXPECT_TRUE(d.write(ds, TakeScaleRows(sheet), ui));
    EXPECT_EQ(ui.boxes().size(), 1u);
  }
}

TEST(SettingsNumberEntries, AllowableOverturningFactorRefusedThenStored) {
  const TableSettingsDialog& turn = TurnSettingsDialog();
  // The empty string is included to get the "nothing entered" wording. The other three get the
  // "unreadable" wording with the text quoted.
  for (const char* typed : {"2,500", "1,5", "abc", ""}) {
    DataSet ds = NewProject();
    ds.TurnSafetyFactor = 1.25;
    const DataSet before = ds;
    std::vector<std::string> texts = ReadTableSettings(turn, ds);
    texts[0] = typed;
    // The format field is changed too, so the equality check after the refusal covers more than
    // the factor.
    texts[1] = "0.0";  // a format typed beside it is not stored either
    ScriptedUi ui;
    EXPECT_FALSE(CloseTableSettings(turn, ds, texts, ui)) << typed;
    EXPECT_EQ(ds, before) << typed;
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
              *typed == '\0'
                  ? std::string("「①許容安全率」に数値が入力されていません。数値を入力して下さい。")
                  : "「①許容安全率」に数値として読めない値（" + std::string(typed) +
                        "）が入力されています。数値を入力し直して下さい。");
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
    // The same texts are reused with only the factor corrected. Both the factor and the format
    // must then survive the round trip.
    texts[0] = "1.5";
    EXPECT_TRUE(CloseTableSettings(turn, ds, texts, ui));
    const DataSet reopened = SavedAndOpened(ds);
    EXPECT_EQ(reopened.TurnSafetyFactor, 1.5);
    EXPECT_EQ(reopened.TabTurnFmtAmount, "0.0");
  }
}

}  // namespace
}  // namespace girvane
