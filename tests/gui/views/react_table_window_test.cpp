/*
 * Exercises the reaction table window of the sample project: opening it once from the menu or the
 * tree, rebuilding it when it comes back to the front with its unit and placement kept, the
 * right-click copy of a selected block, the grid's sizing, the settings dialog's formats and
 * paper, printing to PDF on the item's own paper, a printer that cannot start, and a saved
 * picture. Each test opens the window through its menu command and finds it again by the child id.
 * The printed pages are read back with the pdftotext and pdfinfo tools, one page at a time.
 */
#include "views/react_table_window.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include "app/window_bookkeeping.h"
#include "gui/save_picture.h"
#include "gui/views/table_window_fixture.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"
#include "tables/react_table.h"
#include "tables/table_cells.h"

namespace girvane::gui {
namespace {

using testing::SavePicture;
using testing::TableWindowTest;

// The reaction table's tree item: output group, index 5, the same index as its open flag.
constexpr ItemRef kReactItem{StatusGroup::Output, 5};

class ReactTableWindowTest : public TableWindowTest {
 protected:
  ReactTableWindow* Open() {
    TriggerMenu("mnuOutTabReact");
    QMdiSubWindow* sub = Child("frmOutTabReact");
    if (sub == nullptr) return nullptr;
    return qobject_cast<ReactTableWindow*>(sub->widget());
  }
  // The total column follows one column a support and one a carriage plus three more: with 3
  // supports and 2 carriages it is column 8.
  int Steps() const { return static_cast<int>(ds->StepCount); }
  int TotalCol() const { return static_cast<int>(ds->SupportCount + ds->CarriageCount) + 3; }
};

TEST_F(ReactTableWindowTest, OpensFromMenuAndTreeOnce) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(app.OutputFormOpen[5], 1);
  EXPECT_TRUE(table->tableBuilt());
  EXPECT_EQ(table->windowTitle(), "反力表");
  // Four rows beyond one a step.
  EXPECT_EQ(table->sheet().rowCount(), Steps() + 4);
  EXPECT_TRUE(table->unitOption(0)->isChecked());
  EXPECT_EQ(table->sheet().text(3, 1), "反力[kN]");

  // Another child takes the front; the tree item must bring the existing table back rather than
  // open a second one, as the count below shows.
  QMdiSubWindow* other = OpenOtherChild();
  ClickTreeItem(kReactItem);
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), Child("frmOutTabReact"));
  EXPECT_EQ(Child("frmOutTabReact")->widget(), table);
  int tables = 0;
  for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
    if (sub->widget()->objectName() == "frmOutTabReact") ++tables;
  EXPECT_EQ(tables, 1);
  EXPECT_TRUE(ui.boxes().empty());
  other->close();

  Child("frmOutTabReact")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app.OutputFormOpen[5], 0);
  EXPECT_EQ(Child("frmOutTabReact"), nullptr);
}

TEST_F(ReactTableWindowTest, RebuiltWhenActiveAgainStillInTheChosenUnit) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  QMdiSubWindow* sub = Child("frmOutTabReact");
  const QRect placed = sub->geometry();
  table->unitOption(1)->click();
  EXPECT_EQ(table->sheet().text(3, 1), "反力[tf]");
  // The total in tf with the first format, kept to show that the rebuilt cell differs once the
  // format changes.
  const std::string tfTotal = table->sheet().text(TotalCol(), 3);

  OpenOtherChild();
  // Losing the front drops the built table.
  EXPECT_FALSE(table->tableBuilt());
  ds->TabReactFmtReact = "0.000";
  // Moved and shrunk while behind: coming back restores the placement it had.
  sub->setGeometry(placed.translated(40, 30).adjusted(0, 0, -50, -50));
  Activate(sub);
  EXPECT_TRUE(table->tableBuilt());
  EXPECT_EQ(sub->geometry(), placed);
  EXPECT_TRUE(table->unitOption(1)->isChecked());
  EXPECT_EQ(table->sheet().text(3, 1), "反力[tf]");
  // The rebuilt total is written in the new three-place format.
  const double total = *table->sheet().number(TotalCol(), 3);
  EXPECT_EQ(table->sheet().text(TotalCol(), 3), FormatValue(total, "0.000"));
  EXPECT_NE(table->sheet().text(TotalCol(), 3), tfTotal);

  // The tree taking the focus counts as another window becoming active.
  window->tree()->setFocus();
  QApplication::processEvents();
  // Checked only when some widget holds the focus; with none, nothing is asserted.
  if (QApplication::focusWidget() != nullptr) {
    EXPECT_FALSE(table->tableBuilt());
  }
}

TEST_F(ReactTableWindowTest, RightClickShowsCopyOnlyAndCopiesTheSelectedBlock) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  QStringList shown;
  // Records each visible entry's text, a dash for a separator, and answers with the copy command.
  window->setEditPopupChooser([&shown](QMenu& menu) -> QAction* {
    QAction* copy = nullptr;
    for (QAction* action : menu.actions())
      if (action->isVisible()) {
        shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->objectName() == "mnuEditCopy") copy = action;
      }
    return copy;
  });
  SheetWidget* grid = table->grid();
  grid->setSelectedBlock(Block(1, 3, 3, 4));
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, QPoint(80, 60));
  EXPECT_EQ(shown, QStringList{"コピー(&C)"});
  // The block is copied as the sheet copies it, cells separated by tabs.
  const std::string expected = table->sheet().copy(Block(1, 3, 3, 4));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
  EXPECT_NE(expected.find('\t'), std::string::npos);
  // The menu bar's Edit menu keeps its entries.
  for (const char* name : {"mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditClear"})
    EXPECT_TRUE(window->menuAction(name)->isVisible()) << name;

  // One clicked cell is the block Copy takes.
  QApplication::clipboard()->clear();
  // A single cell copies as its text and a newline.
  grid->setSelectedBlock(Block(2, 5));
  grid->copyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), table->sheet().text(2, 5) + "\n");
}

TEST_F(ReactTableWindowTest, GridFollowsTheWindowButALowWindowKeepsItsHeight) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  QMdiSubWindow* sub = Child("frmOutTabReact");
  sub->resize(700, 500);
  SheetWidget* grid = table->grid();
  // The grid leaves 550 twips below it and 300 twips at the side.
  EXPECT_EQ(grid->height(), 500 - grid->y() - TwipsToPixelsY(550, table));
  EXPECT_EQ(grid->width(), 700 - TwipsToPixelsX(300, table));
  const QSize before = grid->size();
  // Five pixels short of the space the grid needs below its top: the grid keeps its earlier height
  // rather than shrinking.
  sub->resize(700, grid->y() + TwipsToPixelsY(550, table) - 5);
  EXPECT_EQ(grid->height(), before.height());
}

TEST_F(ReactTableWindowTest, SettingsDialogStoresAndTheTableIsRefilled) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  std::vector<QString> shownTexts;
  bool a3Enabled = false;
  // Reads the two formats shown, types a refused amount format and a new reaction format, picks A3
  // and landscape, then closes.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "反力表の設定");
    auto* amount = dialog->findChild<QLineEdit*>("Text1");
    auto* react = dialog->findChild<QLineEdit*>("Text2");
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(react, nullptr);
    shownTexts = {amount->text(), react->text()};
    amount->setText("0.0 m");  // refused: kept
    react->setText("0.00");
    auto* a3 = dialog->findChild<QRadioButton*>("Option1_1");
    auto* landscape = dialog->findChild<QRadioButton*>("Option2_1");
    ASSERT_NE(a3, nullptr);
    ASSERT_NE(landscape, nullptr);
    a3Enabled = a3->isEnabled();
    a3->click();
    landscape->click();
    dialog->close();
  });
  table->settingsButton()->click();
  // The refused amount format leaves 0.0000 in place with no message box, while the reaction
  // format is stored and the total is refilled in it.
  EXPECT_EQ(shownTexts, (std::vector<QString>{"0.0000", "0.0"}));
  EXPECT_TRUE(a3Enabled);
  EXPECT_EQ(ds->TabReactFmtAmount, "0.0000");
  EXPECT_EQ(ds->TabReactFmtReact, "0.00");
  EXPECT_EQ(ds->PrtItems[ItemTabReact].PaperSize, PaperA3);
  EXPECT_EQ(ds->PrtItems[ItemTabReact].Orientation, 1);
  const double total = *table->sheet().number(TotalCol(), 3);
  EXPECT_EQ(table->sheet().text(TotalCol(), 3), FormatValue(total, "0.00"));
  EXPECT_TRUE(ui.boxes().empty());
}

// pdftotext's text of one page of a PDF file.
QString PageText(const QString& pdf, int page) {
  // Runs pdftotext on that page alone, layout kept, to standard output; waits up to 30 seconds and
  // gives what was read, empty if nothing came.
  QProcess process;
  process.start("pdftotext",
                {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads pdfinfo's Pages line; 0 when there is none, which the caller's check for at least two
// pages catches.
int PageCount(const QString& pdf) {
  QProcess process;
  process.start("pdfinfo", {pdf});
  process.waitForFinished(30000);
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return 0;
}

TEST_F(ReactTableWindowTest, PrintsOnTheItemsPaperWithoutChangingTheMainPrinter) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  // A3 landscape on the item: the printer offered must carry it while the main window's printer
  // keeps its layout.
  ds->PrtItems[ItemTabReact].PaperSize = PaperA3;
  ds->PrtItems[ItemTabReact].Orientation = 1;
  const QPageLayout mainBefore = window->printer().pageLayout();
  QTemporaryDir folder;
  const QString pdf = folder.filePath("react.pdf");
  QPageSize::PageSizeId offered = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  // Records the page size and orientation the chooser is offered, then sends the output to the PDF
  // file.
  table->setPrinterChooser([&](QPrinter& printer) {
    offered = printer.pageLayout().pageSize().id();
    orientation = printer.pageLayout().orientation();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  table->printButton()->click();
  EXPECT_EQ(offered, QPageSize::A3);
  EXPECT_EQ(orientation, QPageLayout::Landscape);
  EXPECT_TRUE(window->printer().pageLayout().isEquivalentTo(mainBefore));
  EXPECT_EQ(window->printer().pageLayout().orientation(), mainBefore.orientation());

  const int pages = PageCount(pdf);
  ASSERT_GE(pages, 2);
  // Every page repeats the title and the column headings and lacks the remarks column; the last
  // page alone is also checked for 最大.
  for (int page = 1; page <= pages; ++page) {
    const QString text = PageText(pdf, page);
    EXPECT_TRUE(text.startsWith("反力")) << page;
    EXPECT_TRUE(text.contains("STEP")) << page;
    EXPECT_TRUE(text.contains("送出し量")) << page;
    EXPECT_TRUE(text.contains("合計")) << page;
    EXPECT_FALSE(text.contains("備考")) << page;
  }
  EXPECT_TRUE(PageText(pdf, pages).contains("最大"));
  EXPECT_TRUE(ui.lastStatus().empty() || ui.lastStatus() != "印刷を実行できませんでした。");
}

TEST_F(ReactTableWindowTest, APrinterThatCannotStartIsReported) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  table->setPrinterChooser([](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A file in a folder that does not exist makes printing fail to start, which must be reported
    // on the status line.
    printer.setOutputFileName("/nonexistent-folder/x/react.pdf");
    return true;
  });
  table->printButton()->click();
  EXPECT_EQ(ui.lastStatus(), "印刷を実行できませんでした。");
}

TEST_F(ReactTableWindowTest, Picture) {
  ReactTableWindow* table = Open();
  ASSERT_NE(table, nullptr);
  Child("frmOutTabReact")->resize(900, 560);
  QApplication::processEvents();
  EXPECT_TRUE(SavePicture(*Child("frmOutTabReact"), "react_table"));
}

}  // namespace
}  // namespace girvane::gui
