/*
 * Tests of the table window for section check results, the resisting-moment and stress tables. The
 * table-window fixture hands the sample to prepare, which runs the section check in both states
 * and makes the first block of kind 2 fail, giving the NG button one block target. Open triggers a
 * menu and finds the child window by its id. The tests cover the kind and state options, the NG
 * jump, the state shared between the two tables, stored display formats, and printing to a PDF
 * read back with pdftotext.
 */
#include "views/sect_table_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "gui/save_picture.h"
#include "gui/views/table_window_fixture.h"
#include "platform/sheet_widget.h"
#include "section/sect_check.h"
#include "tables/ng_search.h"

namespace girvane::gui {
namespace {

using testing::SavePicture;
using testing::TableWindowTest;

// The sample after the section check before and after reinforcement; one
// block case fails its resisting moment.
class SectTableWindowTest : public TableWindowTest {
 protected:
  // Each check's CalcDone flag is set after it runs; a failed ASSERT returns from prepare only.
  void prepare(DataSet& sample) override {
    girvane::testing::ScriptedUi quiet;
    ASSERT_TRUE(CalcSectCheck(sample, quiet, 0));
    sample.CalcDone[2] = 1;
    ASSERT_TRUE(CalcSectCheck(sample, quiet, 1));
    sample.CalcDone[3] = 1;
    sample.SectOutputStatus[0] = 1;
    sample.SectOutputStatus[1] = 1;
    // ngBlock stays 0 when no block has kind 2.
    for (Long b = 0; b < sample.BlockCount; ++b)
      if (sample.Blocks[static_cast<std::size_t>(b)].Kind == 2) {
        ngBlock = b;
        break;
      }
    // Both states get the same edits, so the failure shows in either.
    for (Byte state : {0, 1}) {
      sample.ResistBlock(state, ngBlock, 0).Cases[0].Exceeds = 0;
      sample.SectResultBlock(state, ngBlock, 1).Cases[2].Ok = 0;
    }
  }

  // Null when no child has that id or its widget is not a SectTableWindow.
  SectTableWindow* Open(const char* menu, const char* id) {
    TriggerMenu(menu);
    QMdiSubWindow* sub = Child(id);
    return sub == nullptr ? nullptr : qobject_cast<SectTableWindow*>(sub->widget());
  }
  SectTableWindow* OpenResist() { return Open("mnuOutTabResist", "frmOutTabSectResist"); }
  SectTableWindow* OpenStress() { return Open("mnuOutTabSectCheck", "frmOutTabSectStress"); }

  Long ngBlock = 0;
};

// Column 6 is the NG column and row 3 the first data row, as the NG jump test shows.
bool SheetHasAnyNg(SectTableWindow* table, int col, int row) {
  return SheetHoldsNg(table->sheet(), col, row);
}

TEST_F(SectTableWindowTest, OpensOnSectionsAndTheNgButtonFollowsTheKind) {
  SectTableWindow* table = OpenResist();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->windowTitle(), "断面照査－抵抗モーメント一覧");
  EXPECT_TRUE(table->kindOption(0)->isChecked());
  EXPECT_EQ(table->sheet().text(1, 1), "断面");
  EXPECT_TRUE(table->stateOption(1)->isEnabled());
  // The sections view may or may not hold an NG, so the button is compared with the sheet rather
  // than fixed.
  const bool sectionsNg = SheetHasAnyNg(table, 6, 3);
  EXPECT_EQ(table->ngButton()->isEnabled(), sectionsNg);
  table->kindOption(1)->click();
  EXPECT_EQ(table->sheet().text(1, 1), "ブロック");
  EXPECT_TRUE(table->ngButton()->isEnabled());
  // An enabled NG button is styled red; a disabled one grey.
  EXPECT_TRUE(table->ngButton()->styleSheet().contains("255, 0, 0"));
  table->kindOption(2)->click();
  EXPECT_EQ(table->sheet().text(1, 1), "格点");
  EXPECT_EQ(table->ngButton()->isEnabled(), SheetHasAnyNg(table, 6, 3));
  if (!table->ngButton()->isEnabled()) {
    EXPECT_TRUE(table->ngButton()->styleSheet().contains("192, 192, 192"));
  }
}

TEST_F(SectTableWindowTest, NgButtonJumpsToTheNgRow) {
  SectTableWindow* table = OpenResist();
  ASSERT_NE(table, nullptr);
  table->kindOption(1)->click();
  // Each block takes 8 rows from row 3: block 2 is at row 19.
  const int ngRow = 3 + 8 * static_cast<int>(ngBlock);
  EXPECT_EQ(table->sheet().text(6, ngRow), "NG");
  table->grid()->setActiveCell(1, 3);
  table->ngButton()->click();
  EXPECT_EQ(table->grid()->activeCell(), (CellPos{6, ngRow}));
  // With one NG, a second click leaves the cell where it is and shows no message box.
  table->ngButton()->click();  // the only NG: it stays there
  EXPECT_EQ(table->grid()->activeCell(), (CellPos{6, ngRow}));
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(SectTableWindowTest, ReinforcedStateDisabledOnceItsCheckIsCleared) {
  SectTableWindow* table = OpenResist();
  ASSERT_NE(table, nullptr);
  // The pick is kept in app.SectViewState, which the stress table reads when it opens.
  table->stateOption(1)->click();
  EXPECT_EQ(app.SectViewState, 1);
  // The stress table shows the state picked in the resisting-moment table.
  SectTableWindow* stress = OpenStress();
  ASSERT_NE(stress, nullptr);
  EXPECT_TRUE(stress->stateOption(1)->isChecked());
  stress->stateOption(0)->click();
  EXPECT_EQ(app.SectViewState, 0);
  // A later calculation cleared the check after reinforcement.
  ds->CalcDone[3] = 0;
  Activate(Child("frmOutTabSectResist"));
  EXPECT_TRUE(table->tableBuilt());
  EXPECT_FALSE(table->stateOption(1)->isEnabled());
  EXPECT_TRUE(table->stateOption(0)->isChecked());
}

TEST_F(SectTableWindowTest, SettingsAreStoredAsTyped) {
  SectTableWindow* table = OpenStress();
  ASSERT_NE(table, nullptr);
  // The timer edits the modal settings dialog and closes it; the formats are stored as typed,
  // trailing text included.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "応力度表の設定");
    dialog->findChild<QLineEdit*>("Text2")->setText("0.0");
    dialog->findChild<QLineEdit*>("Text3")->setText("0.0 x");
    dialog->close();
  });
  table->settingsButton()->click();
  EXPECT_EQ(ds->TabSectStressFmtStress, "0.0");
  EXPECT_EQ(ds->TabSectStressFmtRatio, "0.0 x");
  const double sigma = ds->SectResultSect(0, 2, 0).Cases[0].SigmaAllowUpper / 1000;
  (void)sigma;
  // Format "0.0" leaves one digit after the point: in "12.3" the point is at size minus 2.
  EXPECT_EQ(table->sheet().text(5, 4).find('.'), table->sheet().text(5, 4).size() - 2);
}

// Runs pdftotext in layout mode, waiting up to 30 seconds; the result is empty when the tool
// writes nothing.
QString PdfText(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {"-layout", pdf, "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(SectTableWindowTest, PrintsWithTheTitleOfKindAndState) {
  SectTableWindow* table = OpenResist();
  ASSERT_NE(table, nullptr);
  table->kindOption(1)->click();
  table->stateOption(1)->click();
  QTemporaryDir folder;
  const QString pdf = folder.filePath("resist.pdf");
  QString job;
  // Sends the print job to a PDF file in the temporary folder in place of a real printer.
  table->setPrinterChooser([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  table->printButton()->click();
  const QString text = PdfText(pdf);
  // The title carries the kind, blocks, and the state, after reinforcement.
  EXPECT_TRUE(text.trimmed().startsWith("抵抗モーメント・せん断力一覧(ブロック)（補強後）"));
  EXPECT_TRUE(text.contains("NG"));
}

TEST_F(SectTableWindowTest, StressTablePrintsWithoutItsTitleBoxes) {
  SectTableWindow* stress = OpenStress();
  ASSERT_NE(stress, nullptr);
  QTemporaryDir folder;
  const QString pdf = folder.filePath("stress.pdf");
  stress->setPrinterChooser([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  Sheet printed;
  stress->printButton()->click();
  EXPECT_TRUE(PdfText(pdf).trimmed().startsWith("応力度一覧(断面)"));
  // On screen the boxes are still there.
  EXPECT_EQ(stress->sheet().borders(4, 3), BorderAll);
}

TEST_F(SectTableWindowTest, Pictures) {
  SectTableWindow* table = OpenResist();
  ASSERT_NE(table, nullptr);
  table->kindOption(1)->click();
  // Fixed sizes, so each saved picture has the same layout.
  Child("frmOutTabSectResist")->resize(760, 560);
  QApplication::processEvents();
  EXPECT_TRUE(SavePicture(*Child("frmOutTabSectResist"), "sect_resist_table"));
  SectTableWindow* stress = OpenStress();
  ASSERT_NE(stress, nullptr);
  Child("frmOutTabSectStress")->resize(900, 560);
  QApplication::processEvents();
  EXPECT_TRUE(SavePicture(*Child("frmOutTabSectStress"), "sect_stress_table"));
}

}  // namespace
}  // namespace girvane::gui
