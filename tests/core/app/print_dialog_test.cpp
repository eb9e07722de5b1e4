// The print dialog's model: which boxes can be chosen under which results,
// the change rules, the presets, the paper labels and buttons, and the RTF
// question.
#include "app/print_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/print_sub_dialogs.h"
#include "core/app/fake_project_files.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedHost;
using testing::ScriptedUi;

DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// Every result and stage available.
DataSet EverythingDone() {
  DataSet ds = NewProject();
  ds.OutputStatus.fill(1);
  ds.SectInputStatus = {1, 0, 1, 0, 0, 0, 0, 0, 0};
  ds.SectOutputStatus = {1, 1, 0};
  ds.WebInputStatus = {1, 1, 0};
  ds.WebOutputStatus = {1, 1, 0};
  ds.SectStructStatus = 1;
  ds.CalcDone = {1, 1, 1, 1, 1, 1, 0};
  return ds;
}

std::vector<PrintBoxId> Enabled(const PrintDialogModel& m) {
  std::vector<PrintBoxId> ids;
  for (const PrintBox& box : m.boxes())
    if (box.enabled) ids.push_back(box.id);
  return ids;
}

std::vector<PrintBoxId> Checked(const PrintDialogModel& m) {
  std::vector<PrintBoxId> ids;
  for (const PrintBox& box : m.boxes())
    if (box.checked) ids.push_back(box.id);
  return ids;
}

void SelectEverything(DataSet& ds) {
  for (auto& item : ds.PrtItems) item.PrintFlag = 1;
}

// Each case confirms at most one input, and expects the cover, the input listing and the four
// options, plus the listing whose input was confirmed.
TEST(PrintDialog, WithoutResultsOnlyTheCoverTheInputListingsAndTheOptionsCanBeChosen) {
  struct Case {
    const char* name;
    Byte sectConditions;
    Byte webConditions;
    std::vector<PrintBoxId> enabled;
  } cases[] = {
      {"no input confirmed", 0, 0, {{1, 0}, {1, 1}, {6, 0}, {6, 1}, {6, 2}, {6, 3}}},
      {"section conditions", 1, 0, {{1, 0}, {1, 1}, {3, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 3}}},
      {"web conditions", 0, 1, {{1, 0}, {1, 1}, {4, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 3}}},
  };
  // Each case starts from a fresh project, so flags cleared by one load() do not carry over into
  // the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet ds = NewProject();
    ds.SectInputStatus[0] = c.sectConditions;
    ds.WebInputStatus[0] = c.webConditions;
    // Setting every flag to 1 before load() makes each flag that load() clears visible in ds.
    SelectEverything(ds);
    PrintDialogModel m(ds);
    m.load();
    EXPECT_EQ(Enabled(m), c.enabled);
    // Every unavailable item with a box of its own lost its flag; the
    // location kinds keep theirs, their chapter decides.
    for (const PrintBox& box : m.boxes()) {
      // A negative item means the box stands for no entry of PrtItems, so there is no flag to
      // compare.
      if (box.item < 0) continue;
      const bool location = (box.id.frame == 2 && box.id.index >= 21 && box.id.index <= 24) ||
                            (box.id.frame == 3 && box.id.index >= 101);
      const Byte flag = ds.PrtItems[static_cast<std::size_t>(box.item)].PrintFlag;
      // Enabled boxes and location kinds expect 1, and every other disabled box expects 0; the
      // caption and index name the box on failure.
      EXPECT_EQ(flag, box.enabled || location ? 1 : 0) << box.caption << " " << box.id.index;
    }
    EXPECT_EQ(ds.PrtItems[ItemWebOrder].PrintFlag, 1);  // no box, not touched
    // Labels follow their items: the input listing's label is enabled, the first result chapter's
    // is not, and label (3, 3) is not shown at all.
    EXPECT_TRUE(m.label(1, 1).enabled);
    EXPECT_FALSE(m.label(2, 0).enabled);
    EXPECT_FALSE(m.label(3, 3).visible);
    // No paper button is enabled in any of these cases, even where an input listing can be
    // printed.
    for (const PaperButton& button : m.paperButtons()) EXPECT_FALSE(button.enabled);
  }
}

TEST(PrintDialog, OverturningOnlyWithDeformationOffersTheDeformedVariant) {
  DataSet ds = NewProject();
  // Only output 9 is available, and CalcDone 0 and 1 are set, so the chapter (2, 8) and its
  // variant (2, 82) are offered while the variant (2, 81) stays disabled.
  ds.OutputStatus[9] = 1;
  ds.CalcDone[0] = ds.CalcDone[1] = 1;  // the steps and forces the later results stand on
  PrintDialogModel m(ds);
  m.load();
  EXPECT_TRUE(m.box({2, 8}).enabled);
  EXPECT_FALSE(m.box({2, 81}).enabled);
  EXPECT_TRUE(m.box({2, 82}).enabled);
  // Ticking the chapter does not enable (2, 81); that variant's availability is decided by the
  // statuses, not by the chapter.
  m.setChecked({2, 8}, true);
  EXPECT_TRUE(m.box({2, 8}).checked);
  EXPECT_FALSE(m.box({2, 81}).enabled);
  EXPECT_TRUE(m.box({2, 82}).enabled);
  m.clearAll();
  EXPECT_FALSE(m.box({2, 82}).enabled);  // the cleared chapter disables its variants
  // selectAll ticks only what is enabled after the chapter is ticked again, so (2, 81) stays
  // unticked.
  m.selectAll();
  EXPECT_TRUE(m.box({2, 8}).checked);
  EXPECT_FALSE(m.box({2, 81}).checked);
  EXPECT_TRUE(m.box({2, 82}).checked);
  // The written flags mirror the boxes: the table and the force variant are on, and the step
  // variant is off.
  m.writePrint();
  EXPECT_EQ(ds.PrtItems[ItemTabTurn].PrintFlag, 1);
  EXPECT_EQ(ds.PrtItems[ItemTurnStep].PrintFlag, 0);
  EXPECT_EQ(ds.PrtItems[ItemTurnForce].PrintFlag, 1);
}

TEST(PrintDialog, TheSectionListingNeedsConfirmedDimensions) {
  DataSet ds = NewProject();
  // With only the conditions confirmed, the listing is enabled but refuses a tick through
  // setChecked, selectAll and standard alike.
  ds.SectInputStatus[0] = 1;
  PrintDialogModel m(ds);
  m.load();
  EXPECT_TRUE(m.box({3, 0}).enabled);
  m.setChecked({3, 0}, true);
  EXPECT_FALSE(m.box({3, 0}).checked);
  m.selectAll();
  EXPECT_FALSE(m.box({3, 0}).checked);
  m.standard();
  EXPECT_FALSE(m.box({3, 0}).checked);

  ds.SectInputStatus[2] = 1;  // a confirmed plate girder
  // The same call now takes, so the dimension rule is checked at each change and not fixed at
  // load().
  m.setChecked({3, 0}, true);
  EXPECT_TRUE(m.box({3, 0}).checked);
}

TEST(PrintDialog, UnavailableBoxesRefuseACheckAndTheBeamModelNeedsSectionForces) {
  DataSet ds = NewProject();
  PrintDialogModel m(ds);
  m.load();
  // In a new project each of these boxes is disabled, and setChecked leaves it unticked; the frame
  // and index name the box on failure.
  for (PrintBoxId id : {PrintBoxId{2, 0}, {2, 5}, {2, 7}, {2, 8}, {2, 10}, {3, 1}, {3, 2}}) {
    m.setChecked(id, true);
    EXPECT_FALSE(m.box(id).checked) << id.frame << "(" << id.index << ")";
  }
  // Boxes without a rule take a check, enabled or not.
  m.setChecked({4, 1}, true);
  EXPECT_TRUE(m.box({4, 1}).checked);
}

TEST(PrintDialog, AStoredStressDetailFlagIsShownDisabledAndWrittenBack) {
  DataSet ds = NewProject();
  // With CalcDone 2 set, flags stored before the dialog opens show the stress detail ticked even
  // though its box is disabled.
  ds.CalcDone[2] = 1;
  ds.CalcDone[0] = ds.CalcDone[1] = 1;  // the steps and forces the later results stand on
  ds.PrtItems[ItemStressDetail].PrintFlag = 1;
  ds.PrtItems[ItemStressDetailBefore].PrintFlag = 1;
  ds.PrtItems[ItemStressDetailAfter].PrintFlag = 1;  // no check after reinforcement
  ds.PrtItems[ItemStressDetailNode].PrintFlag = 1;
  PrintDialogModel m(ds);
  m.load();
  EXPECT_TRUE(m.box({3, 3}).checked);
  EXPECT_FALSE(m.box({3, 3}).enabled);
  EXPECT_TRUE(m.box({3, 31}).checked);
  EXPECT_FALSE(m.box({3, 32}).checked);
  // writePrint writes the shown state back: the disabled chapter keeps 1, and the unticked
  // after-reinforcement item drops to 0.
  m.writePrint();
  EXPECT_EQ(ds.PrtItems[ItemStressDetail].PrintFlag, 1);
  EXPECT_EQ(ds.PrtItems[ItemStressDetailBefore].PrintFlag, 1);
  EXPECT_EQ(ds.PrtItems[ItemStressDetailAfter].PrintFlag, 0);
  EXPECT_EQ(ds.PrtItems[ItemStressDetailNode].PrintFlag, 1);
  // Every preset clears them.
  m.standard();
  EXPECT_FALSE(m.box({3, 3}).checked);
  EXPECT_FALSE(m.box({3, 303}).checked);
}

TEST(PrintDialog, TheLocationKindsFollowTheirChapterFromItsFirstChange) {
  DataSet ds = NewProject();
  ds.OutputStatus[7] = 1;
  ds.CalcDone[0] = ds.CalcDone[1] = 1;  // the steps and forces the later results stand on
  PrintDialogModel m(ds);
  m.load();
  // Before the chapter (2, 7) has changed, the location kinds are enabled even though the chapter
  // is unticked.
  for (int k = 21; k <= 24; ++k) EXPECT_TRUE(m.box({2, k}).enabled);
  m.setChecked({2, 7}, true);
  m.setChecked({2, 22}, true);
  // Once the chapter is unticked after a change, all four location kinds are disabled.
  m.setChecked({2, 7}, false);
  for (int k = 21; k <= 24; ++k) EXPECT_FALSE(m.box({2, k}).enabled);
  EXPECT_TRUE(m.box({2, 22}).checked);  // its state stays
  // Ticking the chapter again enables all four location kinds.
  m.setChecked({2, 7}, true);
  for (int k = 21; k <= 24; ++k) EXPECT_TRUE(m.box({2, k}).enabled);
}

TEST(PrintDialog, StandardIsSelectAllLessSixBoxes) {
  DataSet ds = EverythingDone();
  PrintDialogModel m(ds);
  m.load();
  m.selectAll();
  std::vector<PrintBoxId> all = Checked(m);
  m.clearAll();
  // clearAll leaves the options frame as it was, so (6, 0), which was ticked before, is the only
  // box left.
  std::vector<PrintBoxId> none = Checked(m);
  EXPECT_EQ(none, (std::vector<PrintBoxId>{{6, 0}}));  // the options stay as they were
  m.standard();
  std::vector<PrintBoxId> expected;
  // Standard must equal select-all with six boxes removed and the order of the rest unchanged.
  for (PrintBoxId id : all)
    if (!(id == PrintBoxId{2, 3} || id == PrintBoxId{2, 4} || id == PrintBoxId{2, 10} ||
          id == PrintBoxId{2, 23} || id == PrintBoxId{3, 103} || id == PrintBoxId{3, 203}))
      expected.push_back(id);
  EXPECT_EQ(Checked(m), expected);
  // The size check shows that all six removed boxes were in select-all's set.
  EXPECT_EQ(all.size(), expected.size() + 6);
  // Select all leaves out only the stress detail and the options it does not touch.
  for (const PrintBox& box : m.boxes()) {
    // A box is in select-all's set exactly when it is neither a stress detail box nor an option
    // other than (6, 0).
    bool inAll = std::find(all.begin(), all.end(), box.id) != all.end();
    bool detail = box.id.frame == 3 && (box.id.index == 3 || box.id.index == 31 ||
                                        box.id.index == 32 || box.id.index >= 301);
    bool option = box.id.frame == 6 && box.id.index != 0;
    EXPECT_EQ(inAll, !detail && !option) << box.caption << " " << box.id.index;
  }
}

TEST(PrintDialog, WritePrintMirrorsTheBoxesAndAFlagOfTwoShowsCleared) {
  DataSet ds = EverythingDone();
  // A flag of 2 loads as unticked, and writePrint then stores 0, so the 2 is not kept after a
  // write.
  ds.PrtItems[ItemCover].PrintFlag = 2;
  ds.PrtItems[ItemInData].PrintFlag = 1;
  // PrtChapNo 1 ticks (6, 1), PrtEnglish ticks (6, 3), and PrtChapHead 0 leaves (6, 0) unticked.
  ds.PrtChapNo = 1;
  ds.PrtEnglish = 1;
  ds.PrtChapHead = 0;
  PrintDialogModel m(ds);
  m.load();
  EXPECT_FALSE(m.box({1, 0}).checked);
  EXPECT_TRUE(m.box({1, 1}).checked);
  EXPECT_TRUE(m.box({6, 1}).checked);
  EXPECT_TRUE(m.box({6, 3}).checked);
  EXPECT_FALSE(m.box({6, 0}).checked);
  // From the expected values, (6, 2) is written to PrtFigNo and (6, 3) to PrtEnglish.
  m.setChecked({6, 2}, true);
  m.setChecked({6, 3}, false);
  m.writePrint();
  EXPECT_EQ(ds.PrtItems[ItemCover].PrintFlag, 0);
  EXPECT_EQ(ds.PrtItems[ItemInData].PrintFlag, 1);
  EXPECT_EQ(ds.PrtFigNo, 1);
  EXPECT_EQ(ds.PrtEnglish, 0);
  EXPECT_EQ(ds.PrtChapHead, 0);
  EXPECT_EQ(ds.PrtChapNo, 1);
}

// A calculation ends while the dialog stays open: the boxes follow the
// results it left, a box of results that are gone is cleared with its flags,
// and the user's choices stand wherever their item can still be printed.
// Brought back, a result is offered again but not ticked for the user: the
// dialog shows what a dialog opened now shows.
TEST(PrintDialog, StatusesChangedWhileOpen) {
  DataSet ds = EverythingDone();
  PrintDialogModel m(ds);
  m.load();
  m.selectAll();
  m.setChecked({2, 3}, false);  // the reaction figure left out
  m.setChecked({6, 3}, true);   // English

  // The section check failed: its results and the web check's are gone.
  ds.CalcDone = {1, 1, 0, 0, 0, 0, 0};
  ds.SectOutputStatus = {5, 5, 0};
  ds.WebOutputStatus = {5, 5, 0};
  // statusChanged rereads the statuses from ds while the dialog stays open.
  m.statusChanged();
  // The section and web result boxes, with their sub-boxes, are now disabled and unticked.
  for (PrintBoxId id : {PrintBoxId{3, 1}, {3, 11}, {3, 12}, {3, 2}, {4, 1}, {4, 12}, {4, 2}}) {
    EXPECT_FALSE(m.box(id).enabled) << m.box(id).caption;
    EXPECT_FALSE(m.box(id).checked) << m.box(id).caption;
  }
  // Their flags are already 0 in ds although writePrint has not been called.
  for (int item : {ItemResistM, ItemResistMBefore, ItemStress, ItemWebBuckle, ItemWebDetailAfter})
    EXPECT_EQ(ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag, 0) << item;
  EXPECT_FALSE(m.label(3, 1).enabled);
  // Boxes whose items can still be printed keep the user's ticks, including the English option.
  for (PrintBoxId id : {PrintBoxId{2, 1}, {2, 2}, {2, 7}, {2, 8}, {3, 0}, {4, 0}, {6, 3}}) {
    EXPECT_TRUE(m.box(id).enabled) << m.box(id).caption;
    EXPECT_TRUE(m.box(id).checked) << m.box(id).caption;
  }
  // The reaction figure stays available and stays unticked as the user left it, and its flag reads
  // 0 in ds.
  EXPECT_TRUE(m.box({2, 3}).enabled);
  EXPECT_FALSE(m.box({2, 3}).checked);
  EXPECT_EQ(ds.PrtItems[ItemFigReact].PrintFlag, 0);
  EXPECT_EQ(ds.PrtEnglish, 1);

  // Checked again.
  ds = EverythingDone();
  m.statusChanged();
  EXPECT_TRUE(m.box({3, 1}).enabled);
  // A restored result is offered again but is not ticked.
  EXPECT_FALSE(m.box({3, 1}).checked);
  EXPECT_TRUE(m.label(3, 1).enabled);
  EXPECT_TRUE(m.box({2, 2}).checked);
  // A copy opened from scratch must give exactly the same enabled and checked lists.
  DataSet copy = ds;
  PrintDialogModel opened(copy);
  opened.load();
  EXPECT_EQ(Enabled(m), Enabled(opened));
  EXPECT_EQ(Checked(m), Checked(opened));
}

TEST(PrintDialog, PaperLabelsShowThePaperOfTheirItems) {
  struct Case {
    Long paper;
    Byte orientation;
    const char* text;
  } cases[] = {{9, 0, "A4縦"}, {8, 1, "A3横"}, {66, 1, "A2横"},
               {7, 0, "縦"},   {9, 3, "A4"},   {0, 2, ""}};
  // The size and orientation texts are joined: code 7 gives only the orientation, orientation 3
  // gives only the size, and code 0 with orientation 2 gives an empty text.
  for (const Case& c : cases) EXPECT_EQ(GetPaperText(c.paper, c.orientation), c.text);

  DataSet ds = EverythingDone();
  // Label (2, 5) then shows "縦", which ties that label to ItemTabReact.
  ds.PrtItems[ItemTabReact].PaperSize = 7;
  ds.PrtItems[ItemTabReact].Orientation = 0;
  PrintDialogModel m(ds);
  m.load();
  EXPECT_EQ(m.label(2, 5).text, "縦");
  EXPECT_EQ(m.label(1, 1).text, "A4縦");
  EXPECT_EQ(m.label(2, 0).text, "A4横");
  EXPECT_EQ(m.label(5, 0).text, "A3横");
  EXPECT_TRUE(m.label(2, 5).enabled);
}

TEST(PrintDialog, PaperButtonsHandThePaperThroughTheDialog) {
  DataSet ds = EverythingDone();
  AppState app;
  PrintDialogModel m(ds);
  m.load();
  struct Case {
    const char* name;
    Long stored;
    bool a2;
    int choice;  // -1 none
    Long expected;
  } cases[] = {
      {"A2 without A2 on the printer", PaperA2, false, -1, PaperA4},
      {"A2 kept where the printer has it", PaperA2, true, -1, PaperA2},
      {"an unknown code comes back unchanged", 7, true, -1, 7},
      {"a code above a byte comes back unchanged", 300, false, -1, 300},
      {"A3 chosen", PaperA4, true, 1, PaperA3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Paper button 3 edits the reaction figure item, and label (2, 3) shows its paper.
    ds.PrtItems[ItemFigReact].PaperSize = c.stored;
    ds.PrtItems[ItemFigReact].Orientation = 0;
    PaperForm shown;
    // The callback plays the user: it reads the form, picks choice 1 if the case asks for it, sets
    // orientation 1 and writes the form back.
    m.paperButton(3, app, [&] {
      shown = ReadPrintPaper(app, c.a2);
      PaperForm chosen = shown;
      if (c.choice >= 0) chosen.paper = c.choice;
      chosen.orientation = 1;
      WritePrintPaper(chosen, app);
    });
    // a2Enabled mirrors the flag passed to ReadPrintPaper.
    EXPECT_EQ(shown.a2Enabled, c.a2);
    // A stored A2 falls back to A4 when A2 is not offered, unknown codes come back unchanged, and
    // choice 1 stores A3.
    EXPECT_EQ(ds.PrtItems[ItemFigReact].PaperSize, c.expected);
    EXPECT_EQ(ds.PrtItems[ItemFigReact].Orientation, 1);
    // The label is refreshed to the text for the paper now stored.
    EXPECT_EQ(m.label(2, 3).text, GetPaperText(c.expected, 1));
  }
}

struct RtfCase : ::testing::Test {
  DataSet ds = NewProject();
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  ScriptedHost host;
  testing::FakeProjectFiles files;
  // ctx is declared last, so every member it is built from is constructed before it.
  ShellContext ctx{ds, app, shell, ui, host, files};
};

TEST_F(RtfCase, TheQuestionAndTheSaveDialogDecideWhetherThePreviewOpens) {
  // With these paths set, choosing /p/a.gsv is refused as the open project's data file.
  app.DataFilePath = "/p/a.gsv";
  app.ResultFilePath = "/p/a.gso";
  app.NowDir = "/p";
  struct Case {
    const char* name;
    Answer answer;
    std::optional<std::string> file;
    double flag;
    std::string status;
  } cases[] = {
      {"no", Answer::No, std::nullopt, 0, ""},
      {"cancelled", Answer::Yes, std::nullopt, 0,
       "名前を付けて保存：エラー番号32755,キャンセルが選択されました。"},
      {"the project's data file", Answer::Yes, "/p/a.gsv", 0,
       "名前を付けて保存：エラー番号70,開いているプロジェクトのファイルには保存できません。"},
      {"a file", Answer::Yes, "/p/report.rtf", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Events and calls are cleared, and the cover flag is reset, so each case shows whether the
    // boxes were written.
    ui.events.clear();
    host.calls.clear();
    ds.PrtItems[ItemCover].PrintFlag = 0;
    PrintDialogModel m(ds);
    m.load();
    m.setChecked({1, 0}, true);
    // The answer goes to the question box and the file to the save dialog; when no file is queued,
    // the case expects the cancel status.
    ui.answers.push_back(c.answer);
    if (c.file) ui.files.push_back(c.file);
    PrintPreviewWithRtf(ctx, m);
    // The assertion stops the case before front() is read from an empty list.
    ASSERT_FALSE(ui.boxes().empty());
    const testing::UiEvent question = ui.boxes().front();
    EXPECT_EQ(question.text,
              "印刷内容をファイル(ﾘｯﾁﾃｷｽﾄ形式)で保存しますか？\r\n"
              "尚、図はファイルに含みません。また行列数・ページ数は同じではありません。");
    EXPECT_EQ(question.title, "問合せ");
    EXPECT_EQ(question.icon, Icon::Question);
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    // PrtRtfFlag becomes 1 only when a file other than the project's data file is chosen.
    EXPECT_EQ(app.PrtRtfFlag, c.flag);
    EXPECT_EQ(ui.lastStatus(), c.status);
    // Only then is the preview closed and shown again with the boxes written to the flags;
    // otherwise nothing is written.
    if (c.flag != 0) {
      EXPECT_EQ(app.PrtRtfFile, *c.file);
      EXPECT_EQ(host.calls,
                (std::vector<std::string>{"closeWindow:frmPrintPreview", "show:frmPrintPreview"}));
      EXPECT_EQ(ds.PrtItems[ItemCover].PrintFlag, 1);
    } else {
      EXPECT_TRUE(host.calls.empty());
      EXPECT_EQ(ds.PrtItems[ItemCover].PrintFlag, 0);  // nothing written
    }
  }
}

TEST_F(RtfCase, ThePlainPreviewClearsTheRtfChoiceAndOnlyShowsThePreview) {
  // A leftover RTF flag of 1 is reset; the flags are written, only show is called, and no message
  // appears.
  app.PrtRtfFlag = 1;
  PrintDialogModel m(ds);
  m.load();
  m.setChecked({1, 0}, true);
  PrintPreview(ctx, m);
  EXPECT_EQ(app.PrtRtfFlag, 0);
  EXPECT_EQ(ds.PrtItems[ItemCover].PrintFlag, 1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"show:frmPrintPreview"});
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace girvane
