// The print dialog on the main window with the calculated sample project:
// opening it, the presets and the preview, the paper, chapter and cover-page
// dialogs, and the report written as a rich-text file.
#include "print/print_menu_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValidator>
#include <fstream>
#include <sstream>

#include "app/navigation_tree.h"
#include "core/app/fake_project_files.h"
#include "gui/save_picture.h"
#include "platform/number_keys.h"
#include "print/print_chapter_dialog.h"
#include "print/print_paper_dialog.h"
#include "print/print_preview_window.h"
#include "print/print_title_dialog.h"
#include "print/storable_line_edit.h"
#include "rtf_lines.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// The sample project with its steps and section forces, calculated once.
const DataSet& CalculatedSample() {
  static const DataSet sample = [] {
    DataSet ds = girvane::testing::MakeSampleProject();
    ScriptedUi ui;
    EXPECT_TRUE(girvane::testing::CalculateSampleProject(ds, ui));
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    return ds;
  }();
  return sample;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Types text as key presses carrying it (any characters, not only ASCII).
void TypeText(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
  }
}

// Runs action once the modal dialog it waits for is open.
void WhenModal(std::function<void(QWidget*)> action) {
  QTimer::singleShot(0, [action = std::move(action)] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    action(dialog);
  });
}

class PrintMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AppPath = programFolder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->resize(1100, 800);
    window->show();
    QApplication::setActiveWindow(window.get());
    files.dataFiles["/p/sample.gsv"] = CalculatedSample();
    ui.files.push_back("/p/sample.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ui.events.clear();
  }

  PrintMenuDialog* OpenFromMenu() {
    window->menuAction("mnuFilePrint")->trigger();
    return qobject_cast<PrintMenuDialog*>(window->ownWindow("frmPrint"));
  }

  PrintPreviewWindow* Preview() const {
    return qobject_cast<PrintPreviewWindow*>(window->ownWindow("frmPrintPreview"));
  }

  static void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir programFolder;
  QTemporaryDir folder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  FakeProjectFiles files;
  ScriptedUi ui;
  std::unique_ptr<MainWindow> window;
};

TEST_F(PrintMenuTest, MenuToolbarAndTreeOpenOneDialogAboveTheMainWindow) {
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "印刷メニュー");
  EXPECT_EQ(dialog->parentWidget(), window.get());
  EXPECT_TRUE(dialog->isWindow());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(window->childWindow("frmPrint"), nullptr);  // no child of the document area
  EXPECT_NEAR(dialog->frameGeometry().center().x(), window->frameGeometry().center().x(), 2);
  window->toolAction("PRINT")->trigger();
  window->tree()->onNodeClicked(PrintNode);
  EXPECT_EQ(window->findChildren<PrintMenuDialog*>().size(), 1);
  EXPECT_TRUE(ui.events.empty());  // no "not available" message any more

  // The sample's results as the boxes show them.
  EXPECT_TRUE(dialog->box({2, 1})->isEnabled());
  EXPECT_TRUE(dialog->box({2, 10})->isEnabled());  // section forces done
  EXPECT_FALSE(dialog->box({3, 1})->isEnabled());  // no section check yet
  EXPECT_TRUE(dialog->box({3, 0})->isEnabled());
  EXPECT_EQ(dialog->paperLabel(2, 0)->text(), "A4横");
  EXPECT_EQ(dialog->command(0)->text(), "印　　刷　プレビュー");
  EXPECT_EQ(dialog->command(5)->text(), "印刷内容 をファイルに保存");
  dialog->command(2)->click();
  testing::SavePicture(*dialog, "print_menu_dialog");

  // Closing writes the boxes into the print flags.
  dialog->command(1)->click();
  DeleteClosed();
  EXPECT_EQ(window->ownWindow("frmPrint"), nullptr);
  EXPECT_EQ(ds->PrtItems[ItemCover].PrintFlag, 1);
  EXPECT_EQ(ds->PrtItems[ItemFigStep].PrintFlag, 1);
}

TEST_F(PrintMenuTest, StandardThenPreviewStoresTheStandardSelection) {
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  dialog->box({6, 1})->click();  // chapter numbers
  dialog->command(4)->click();
  app.PrtRtfFlag = 1;
  dialog->command(0)->click();
  EXPECT_EQ(app.PrtRtfFlag, 0);
  std::vector<int> selected;
  for (int item = 0; item < PrtItemCount; ++item)
    if (ds->PrtItems[static_cast<std::size_t>(item)].PrintFlag == 1) selected.push_back(item);
  // The sample has no model figure yet (its status is not 1), its web
  // conditions are confirmed and no section check has run.
  ASSERT_NE(ds->OutputStatus[0], 1);
  std::vector<int> expected = {
      ItemCover,   ItemInData,      ItemFigStep,      ItemFigForce,      ItemTabReact,
      ItemTabDisp, ItemTabForceMax, ItemForceMaxSect, ItemForceMaxBlock, ItemForceMaxPanel,
      ItemTabTurn, ItemTurnStep,    ItemTurnForce,    ItemInSect,        ItemInWeb};
  EXPECT_EQ(selected, expected);
  EXPECT_EQ(ds->PrtChapNo, 1);
  PrintPreviewWindow* preview = Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_GT(preview->document().pageCount(), 1);
  EXPECT_TRUE(dialog->isVisible());  // the dialog stays open beside the preview
}

// Counts how often a window is put to the front of the window order.
class RaiseCounter : public QObject {
 public:
  explicit RaiseCounter(QWidget& watched) { watched.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) ++count;
    return false;
  }
};

TEST_F(PrintMenuTest, ThePrintDialogNeverComesInFrontOfThePreview) {
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  RaiseCounter dialogRaised(*dialog);
  // Without a preview the dialog comes to the front when it loses the focus.
  QApplication::setActiveWindow(dialog);
  QApplication::setActiveWindow(window.get());
  QApplication::processEvents();
  EXPECT_GE(dialogRaised.count, 1);

  dialog->command(4)->click();
  dialog->command(0)->click();
  PrintPreviewWindow* preview = Preview();
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->isVisible());
  RaiseCounter previewRaised(*preview);
  dialogRaised.count = 0;
  // The preview and the dialog take the focus in turn: the preview comes
  // back to the front, the dialog stays behind it.
  for (int round = 0; round < 2; ++round) {
    QApplication::setActiveWindow(dialog);
    QApplication::setActiveWindow(preview);
    QApplication::setActiveWindow(dialog);
    QApplication::processEvents();
  }
  EXPECT_EQ(dialogRaised.count, 0);
  EXPECT_GE(previewRaised.count, 1);

  // Once the preview is closed, the dialog keeps itself in front again.
  preview->close();
  DeleteClosed();
  QApplication::setActiveWindow(dialog);
  QApplication::setActiveWindow(window.get());
  QApplication::processEvents();
  EXPECT_GE(dialogRaised.count, 1);
}

TEST_F(PrintMenuTest, ChapterNumbersTakeWhatAProjectFileCanHold) {
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  dialog->box({2, 5})->click();  // the reaction table, its row then editable
  WhenModal([&](QWidget* modal) {
    auto* chapter = qobject_cast<PrintChapterDialog*>(modal);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->windowTitle(), "印刷－章の設定");
    StorableLineEdit* react = chapter->numberBox(5);
    EXPECT_TRUE(react->isEnabled());
    EXPECT_FALSE(chapter->numberBox(4)->isEnabled());
    EXPECT_EQ(chapter->numberBox(4)->text(), "１．５");
    react->setFocus();
    react->selectAll();
    QTest::keyClicks(react, "2.1");
    QTest::keyClicks(react, "\"");
    EXPECT_EQ(react->text(), "2.1");
    QApplication::clipboard()->setText("−a");
    react->paste();
    EXPECT_EQ(react->text(), "2.1－a");
    QApplication::clipboard()->setText("😀");
    react->paste();
    EXPECT_EQ(react->text(), "2.1－a");
    testing::SavePicture(*chapter, "print_chapter_dialog");
    chapter->close();
  });
  dialog->chapterButton()->click();
  EXPECT_EQ(ds->PrtItems[ItemTabReact].ChapNo, "2.1－a");
  EXPECT_EQ(ds->PrtItems[ItemTabReact].PrintFlag, 1);  // stored before the dialog opened
  EXPECT_EQ(ds->PrtItems[ItemFigReact].ChapNo, "１．５");
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[0].text, "入力できない文字（\"）が含まれています。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[1].text, "入力できない文字（😀）が含まれています。");
}

TEST_F(PrintMenuTest, CoverLinesFontsAndAnUnreadableDate) {
  ds->TitleDate.Text = "2023/4/1";
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  WhenModal([&](QWidget* modal) {
    auto* cover = qobject_cast<PrintTitleDialog*>(modal);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->windowTitle(), "表紙設定");
    EXPECT_EQ(cover->textBox(TitleDateRow)->text(), "2023/4/1");
    EXPECT_EQ(cover->dateFormat()->currentText(), "和暦(例：平成?\?年?\?月?\?日)");
    TypeText(cover->textBox(0), QStringLiteral("○○県○○事務所"));
    TypeText(cover->textBox(3), QStringLiteral("送出し架設検討"));
    cover->textBox(TitleDateRow)->setFocus();
    cover->textBox(TitleDateRow)->selectAll();
    TypeText(cover->textBox(TitleDateRow), QStringLiteral("いつか"));
    WhenModal([](QWidget* fonts) {
      auto* font = qobject_cast<QFontDialog*>(fonts);
      ASSERT_NE(font, nullptr);
      EXPECT_EQ(font->currentFont().family(), "IPAMincho");
      font->setCurrentFont(QFont("IPAGothic", 12));
      // The size box takes every key of a number: a decimal comma is
      // refused naming the box and the dialog is shown again; a fraction
      // is taken.
      QLineEdit* size = nullptr;
      for (QLineEdit* edit : font->findChildren<QLineEdit*>())
        if (qobject_cast<const NumberKeys*>(edit->validator()) != nullptr) size = edit;
      ASSERT_NE(size, nullptr);
      EXPECT_EQ(size->text(), "12");
      size->selectAll();
      QTest::keyClicks(size, "10,5");
      EXPECT_EQ(size->text(), "10,5");
      // Shown again once the refusal is told: polled, as the first one
      // goes before the second comes.
      auto* poll = new QTimer;
      poll->setInterval(5);
      QObject::connect(poll, &QTimer::timeout, [poll, font, size] {
        if (QApplication::activeModalWidget() != font || !font->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        EXPECT_EQ(size->text(), "10,5");
        size->selectAll();
        QTest::keyClicks(size, "10.5");
        EXPECT_EQ(size->text(), "10.5");
        font->accept();
      });
      poll->start();
      font->accept();
    });
    cover->fontButton(3)->click();
    EXPECT_EQ(cover->fontLabel(3)->text(), "ＭＳ ゴシック");
    EXPECT_EQ(cover->sizeLabel(3)->text(), "10.5");
    WhenModal([](QWidget* fonts) { fonts->close(); });
    cover->fontButton(4)->click();  // cancelled: the row stays
    EXPECT_EQ(cover->sizeLabel(4)->text(), "14");
    testing::SavePicture(*cover, "print_title_dialog");
    cover->close();
  });
  dialog->coverButton()->click();
  EXPECT_EQ(ds->TitleLines(0, 0).Text, "○○県○○事務所");
  EXPECT_EQ(ds->TitleLines(0, 1).Text, "送出し架設検討");
  EXPECT_EQ(ds->TitleLines(0, 1).FontName, "ＭＳ ゴシック");
  EXPECT_EQ(ds->TitleLines(0, 1).Size, 10);
  EXPECT_EQ(ds->TitleLines(1, 1).Size, 14);
  EXPECT_EQ(ds->TitleDate.Text, "2023/4/1");
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(
      ui.boxes()[0].text,
      "「サイズ」に数値として読めない値（10,5）が入力されています。数値を入力し直して下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[1].text, "日付として読み取れないため、日付は変更しませんでした。");
  EXPECT_EQ(ui.boxes()[1].title, "入力エラー");
}

TEST_F(PrintMenuTest, PaperButtonsChangeTheItemsPaper) {
  ds->PrtItems[ItemFigReact].PaperSize = 7;
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->paperLabel(2, 3)->text(), "横");
  EXPECT_FALSE(dialog->paperButton(5, 0)->isEnabled());
  WhenModal([&](QWidget* modal) {
    auto* paper = qobject_cast<PrintPaperDialog*>(modal);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->windowTitle(), "用紙サイズと向きの設定");
    EXPECT_EQ(paper->sizes()->checkedId(), -1);  // code 7 is none of the three
    EXPECT_EQ(paper->orientations()->checkedId(), 1);
    testing::SavePicture(*paper, "print_paper_dialog");
    paper->close();
  });
  dialog->paperButton(3, 3)->click();
  EXPECT_EQ(ds->PrtItems[ItemFigReact].PaperSize, 7);  // unchanged without a choice
  WhenModal([&](QWidget* modal) {
    auto* paper = qobject_cast<PrintPaperDialog*>(modal);
    ASSERT_NE(paper, nullptr);
    paper->sizes()->button(1)->click();
    paper->orientations()->button(0)->click();
    paper->close();
  });
  dialog->paperButton(3, 3)->click();
  EXPECT_EQ(ds->PrtItems[ItemFigReact].PaperSize, PaperA3);
  EXPECT_EQ(ds->PrtItems[ItemFigReact].Orientation, 0);
  EXPECT_EQ(dialog->paperLabel(2, 3)->text(), "A3縦");
}

TEST_F(PrintMenuTest, TheReportAsARichTextFile) {
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  dialog->command(3)->click();
  dialog->box({1, 0})->click();
  dialog->box({2, 5})->click();

  // "いいえ": nothing further.
  ui.answers.push_back(Answer::No);
  dialog->command(5)->click();
  EXPECT_EQ(app.PrtRtfFlag, 0);
  EXPECT_EQ(Preview(), nullptr);
  EXPECT_EQ(ds->PrtItems[ItemTabReact].PrintFlag, 0);

  // The save dialog cancelled.
  ui.answers.push_back(Answer::Yes);
  dialog->command(5)->click();
  EXPECT_EQ(ui.lastStatus(), "名前を付けて保存：エラー番号32755,キャンセルが選択されました。");
  EXPECT_EQ(Preview(), nullptr);

  // A file: the preview and a file holding its lines.
  const std::string first = folder.filePath("report.rtf").toStdString();
  ui.answers.push_back(Answer::Yes);
  ui.files.push_back(first);
  dialog->command(5)->click();
  PrintPreviewWindow* preview = Preview();
  ASSERT_NE(preview, nullptr);
  std::vector<std::string> lines = girvane::testing::DocumentLines(preview->document());
  EXPECT_GT(lines.size(), 20u);
  EXPECT_EQ(girvane::testing::RtfLines(ReadFile(first)), lines);
  EXPECT_EQ(preview->document().chapterEntries().size(), 2u);

  // Again with the preview open: it is built anew, with the new selection.
  dialog->box({2, 6})->click();
  const std::string second = folder.filePath("again.rtf").toStdString();
  ui.answers.push_back(Answer::Yes);
  ui.files.push_back(second);
  dialog->command(5)->click();
  DeleteClosed();
  PrintPreviewWindow* rebuilt = Preview();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(window->findChildren<PrintPreviewWindow*>().size(), 1);
  EXPECT_EQ(rebuilt->document().chapterEntries().size(), 3u);
  EXPECT_EQ(girvane::testing::RtfLines(ReadFile(second)),
            girvane::testing::DocumentLines(rebuilt->document()));

  // The plain preview button only brings it forward.
  dialog->box({2, 6})->click();
  dialog->command(0)->click();
  EXPECT_EQ(Preview(), rebuilt);
  EXPECT_EQ(rebuilt->document().chapterEntries().size(), 3u);
}

TEST_F(PrintMenuTest, NewClosesTheDialogBeforeTheProjectChanges) {
  PrintMenuDialog* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  dialog->box({1, 0})->click();
  ui.answers.push_back(Answer::Ok);
  ui.answers.push_back(Answer::Cancel);  // not saved
  window->menuAction("mnuFileNew")->trigger();
  DeleteClosed();
  EXPECT_EQ(window->ownWindow("frmPrint"), nullptr);
  EXPECT_EQ(ds->PrtItems[ItemCover].PrintFlag, 0);  // the new project starts clean
}

}  // namespace
}  // namespace girvane::gui
