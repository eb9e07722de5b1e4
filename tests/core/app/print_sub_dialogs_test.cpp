// The chapter and cover-page dialogs without widgets: rows enabled by the
// print flags, texts written back as typed, font sizes made whole, dates.
#include "app/print_sub_dialogs.h"

#include <gtest/gtest.h>

#include "draw/sheet.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// Finds the row by frame and index; if the row is absent, it records a failure and returns 0, so
// the test goes on reading a real row.
std::size_t RowOf(int frame, int index) {
  const std::vector<ChapterRow>& rows = ChapterRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].frame == frame && rows[i].index == index) return i;
  ADD_FAILURE() << "no row " << frame << "(" << index << ")";
  return 0;
}

TEST(ChapterDialog, RowsFollowTheFlagsAndEveryBoxIsWrittenBack) {
  DataSet ds = NewProject();
  ds.PrtItems[ItemTabReact].PrintFlag = 1;
  ds.PrtItems[ItemFigDisp].PrintFlag = 1;
  // A flag of 2 does not select, so row (4, 0) is disabled.
  ds.PrtItems[ItemFigSectStruct].PrintFlag = 2;
  ChapterForm form;
  SetChapterEnabled(ds, form);
  ReadPrintChapter(ds, form);
  // The form has one entry for each of the 29 chapter rows.
  ASSERT_EQ(form.size(), 29u);
  // The rows "反力" and "先端高さ図" edit items 8 and 7 and follow their flags.
  EXPECT_STREQ(ChapterRows()[RowOf(1, 5)].label, "反力");
  EXPECT_TRUE(form[RowOf(1, 5)].enabled);
  EXPECT_EQ(form[RowOf(1, 5)].chapNo, "１．６");
  EXPECT_TRUE(form[RowOf(1, 6)].enabled);
  EXPECT_EQ(form[RowOf(1, 6)].chapNo, "１．７");
  EXPECT_EQ(form[RowOf(1, 6)].caption, "図５　先端高さ");
  EXPECT_FALSE(form[RowOf(1, 4)].enabled);
  EXPECT_FALSE(form[RowOf(4, 0)].enabled);  // only a flag of 1 selects
  // A disabled row still shows its text and writes it back unchanged.
  EXPECT_EQ(form[RowOf(1, 1)].chapNo, "１．２");
  EXPECT_EQ(form[RowOf(1, 1)].caption, "図１　モデル");
  EXPECT_EQ(form[RowOf(4, 0)].caption, "図　　断面構成図");

  // The snapshot lets the loop below prove that only the three edited items change.
  const DataSet before = ds;
  // An empty chapter number and a caption with spaces are both stored as typed, with no trimming.
  form[RowOf(1, 5)].chapNo = "";
  form[RowOf(1, 6)].caption = " 図五 ";
  form[RowOf(2, 32)].chapNo = "２．４．２ｂ";
  WritePrintChapter(ds, form);
  EXPECT_EQ(ds.PrtItems[ItemTabReact].ChapNo, "");
  EXPECT_EQ(ds.PrtItems[ItemFigDisp].Caption, " 図五 ");
  EXPECT_EQ(ds.PrtItems[ItemStressDetailAfter].ChapNo, "２．４．２ｂ");
  for (int item = 0; item < PrtItemCount; ++item) {
    if (item == ItemTabReact || item == ItemFigDisp || item == ItemStressDetailAfter) continue;
    EXPECT_EQ(ds.PrtItems[static_cast<std::size_t>(item)],
              before.PrtItems[static_cast<std::size_t>(item)])
        << item;
  }
  // Tables keep their captions: the chapter dialog edits those of the figures only.
  EXPECT_EQ(ds.PrtItems[ItemTabReact].Caption, "反力");
  EXPECT_EQ(ds.PrtItems[ItemTabReact].ChapTitle, "反力");
}

TEST(CoverDialog, ANewProjectProposesTodayAndStoresItUnchanged) {
  DataSet ds = NewProject();
  // Today is passed in; a new project has no stored date, so today is proposed in era form with
  // dateFormat 0.
  TitleForm form = ReadPrintTitle(ds, CivilDate{2024, 5, 1});
  EXPECT_EQ(form.dateFormat, 0);
  EXPECT_EQ(form.rows[TitleDateRow].text, "令和6年5月1日");
  EXPECT_EQ(form.rows[0].size, "14");
  EXPECT_EQ(form.rows[5].size, "14");
  EXPECT_EQ(form.rows[8].size, "12");
  EXPECT_EQ(form.rows[7].fontName, "ＭＳ 明朝");
  ScriptedUi ui;
  EXPECT_TRUE(WritePrintTitle(ds, form, ui));
  EXPECT_EQ(ds.TitleDate.Text, "令和6年5月1日");
  EXPECT_TRUE(ui.events.empty());
  // Stored now, the date is shown as it stands.
  EXPECT_EQ(ReadPrintTitle(ds, CivilDate{2030, 1, 1}).rows[TitleDateRow].text, "令和6年5月1日");
}

TEST(CoverDialog, RowsGoToTheirLinesWithSizesMadeWhole) {
  DataSet ds = NewProject();
  TitleForm form = ReadPrintTitle(ds, CivilDate{2024, 5, 1});
  const char* texts[] = {"宛1", "宛2", "宛3", "件1", "件2", "件3", "2024/6/30", "作1", "作2"};
  const char* sizes[] = {"10.5", "11.5", "9", "12.5", "13.49", "0.5", "20", "1.5", "16"};
  // Halves round to even: 10.5 gives 10, 11.5 gives 12, 12.5 gives 12, 0.5 gives 0 and 1.5 gives
  // 2, while 13.49 gives 13.
  const Long whole[] = {10, 12, 9, 12, 13, 0, 20, 2, 16};
  for (int row = 0; row < TitleRowCount; ++row) {
    form.rows[static_cast<std::size_t>(row)].text = texts[row];
    form.rows[static_cast<std::size_t>(row)].size = sizes[row];
    form.rows[static_cast<std::size_t>(row)].fontName = "ＭＳ ゴシック";
  }
  form.dateFormat = 1;
  ScriptedUi ui;
  WritePrintTitle(ds, form, ui);
  // Rows 0 to 2 go to column 0 of the title lines, rows 3 to 5 to column 1, row 6 to the date and
  // rows 7 and 8 to the authors.
  const TitleLineRecord* lines[] = {
      &ds.TitleLines(0, 0), &ds.TitleLines(1, 0), &ds.TitleLines(2, 0),
      &ds.TitleLines(0, 1), &ds.TitleLines(1, 1), &ds.TitleLines(2, 1),
      &ds.TitleDate,        &ds.TitleAuthors[0],  &ds.TitleAuthors[1]};
  for (int row = 0; row < TitleRowCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(lines[row]->Text, texts[row]);
    EXPECT_EQ(lines[row]->Size, whole[row]);
    EXPECT_EQ(lines[row]->FontName, "ＭＳ ゴシック");
    // Every line is stored with the style "標準", though the form does not set it.
    EXPECT_EQ(lines[row]->FontStyle, "標準");
  }
  // dateFormat 1 is stored as the pattern "yyyy/mm/dd".
  EXPECT_EQ(ds.TitleDateFormat, "yyyy/mm/dd");
  EXPECT_TRUE(ui.events.empty());
}

TEST(CoverDialog, DatesThatAreNoDateKeepTheOldOneAndSaySo) {
  struct Case {
    const char* typed;
    const char* stored;
    bool message;
  } cases[] = {
      {"", "", false},
      {"2024/2/30", "2023/1/1", true},
      {"そのうち", "2023/1/1", true},
      {"令和元年5月1日", "令和元年5月1日", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DataSet ds = NewProject();
    ds.TitleDate.Text = "2023/1/1";
    ds.TitleDateFormat = "yy";  // no entry of the list: stays as it is
    TitleForm form = ReadPrintTitle(ds, CivilDate{2024, 5, 1});
    // A format that is not in the list reads as -1 and is written back unchanged.
    EXPECT_EQ(form.dateFormat, -1);
    form.rows[TitleDateRow].text = c.typed;
    ScriptedUi ui;
    // The write succeeds even when the date is refused; only the date keeps its old value.
    EXPECT_TRUE(WritePrintTitle(ds, form, ui));
    EXPECT_EQ(ds.TitleDate.Text, c.stored);
    EXPECT_EQ(ds.TitleDateFormat, "yy");
    ASSERT_EQ(ui.boxes().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(ui.boxes()[0].text, "日付として読み取れないため、日付は変更しませんでした。");
      EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    }
  }
}

TEST(CoverDialog, ChosenFontsAreStoredUnderTheirWindowsNames) {
  EXPECT_EQ(WindowsFontName("IPAMincho"), "ＭＳ 明朝");
  EXPECT_EQ(WindowsFontName("IPAGothic"), "ＭＳ ゴシック");
  EXPECT_EQ(WindowsFontName("IPAPMincho"), "ＭＳ Ｐ明朝");
  EXPECT_EQ(WindowsFontName("IPAPGothic"), "ＭＳ Ｐゴシック");
  EXPECT_EQ(WindowsFontName("DejaVu Sans"), "DejaVu Sans");
  // Whole sizes are shown without a fraction.
  EXPECT_EQ(FontSizeText(10.5), "10.5");
  EXPECT_EQ(FontSizeText(12), "12");
}

TEST(TypedText, RefusesWhatAProjectFileCannotHoldAndStoresTwinsAsCp932ReadsThem) {
  struct Case {
    const char* typed;
    std::optional<std::string> accepted;
    const char* refused;
  } cases[] = {
      {"１．２", "１．２", nullptr}, {"1−2", "1－2", nullptr},   {"図\"1\"", std::nullopt, "\""},
      {"a\nb", std::nullopt, "\n"},  {"橋😀", std::nullopt, "😀"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedUi ui;
    // The accepted text comes back, or no value with one message naming the refused character.
    EXPECT_EQ(AcceptTypedText(c.typed, ui), c.accepted);
    if (c.refused) {
      ASSERT_EQ(ui.boxes().size(), 1u);
      EXPECT_EQ(ui.boxes()[0].text,
                std::string("入力できない文字（") + c.refused + "）が含まれています。");
      EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    } else {
      EXPECT_TRUE(ui.events.empty());
    }
  }
}

}  // namespace
}  // namespace girvane
