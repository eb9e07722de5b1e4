// Every number entry of every settings dialog, as the dialogs list them:
// a text that gives no number, typed or pasted, or an emptied entry, keeps
// the dialog open on that entry with the message naming it, and stores
// nothing of the close; retyped with a number, the close stores it and the
// next Open of the saved project shows it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "app/input/number_entry_refusal.h"
#include "app/table_settings_close.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "model/init.h"
#include "model/number_parse.h"
#include "platform/sheet_widget.h"
#include "scripted_ui.h"
#include "views/model_settings_dialog.h"
#include "views/scale_settings_dialogs.h"
#include "views/sect_struct_settings_dialog.h"
#include "views/step_settings_dialog.h"
#include "views/table_settings_dialog.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedUi;
using Entries = std::vector<SettingsNumberEntry>;

// A project whose settings hold values other than the defaults, every scale
// manual and valid, so that a close with all entries as shown is accepted.
DataSet Project() {
  DataSet ds;
  InitNewFile(ds);
  ds.StepCount = 10;
  ds.FigStepPerPage = 4;
  ds.FigModelRatioH = 1.75;
  ds.FigForceRatioH = 1.5;
  ds.FigSectStructRatioH = 1.25;
  ds.FigSectStructRatioHeight = 3;
  ds.TurnSafetyFactor = 1.25;
  for (AxisScaleRecord* scale : {&ds.FigForceScaleM, &ds.FigForceScaleS, &ds.FigReactScaleY,
                                 &ds.FigReactScaleX, &ds.FigDispScaleY, &ds.FigDispScaleX})
    *scale = {.Auto = 0, .Min = -100, .Max = 300, .Step = 50};
  return ds;
}

struct Dialog {
  std::string title;
  std::function<std::unique_ptr<QDialog>(DataSet&, AppState&, Ui&)> open;
  // The dialog's own list of its number entries, as it opens on the data.
  std::function<Entries(DataSet&, AppState&)> entries;
  // The boxes that hold no number: display formats, and the box that only
  // ever shows "0".
  std::set<std::string> otherBoxes;
  // Number boxes whose setting no project file holds: a project opened
  // shows the setting's default.
  std::set<std::string> notSaved;
};

template <typename D>
std::function<std::unique_ptr<QDialog>(DataSet&, AppState&, Ui&)> Opens() {
  return [](DataSet& ds, AppState& app, Ui& ui) -> std::unique_ptr<QDialog> {
    if constexpr (std::is_constructible_v<D, DataSet&, AppState&, Ui&, bool>)
      return std::make_unique<D>(ds, app, ui, true);
    else
      return std::make_unique<D>(ds, ui, true);
  };
}

std::vector<Dialog> Dialogs() {
  std::vector<Dialog> dialogs = {
      {"モデル図の設定",
       Opens<ModelSettingsDialog>(),
       [](DataSet& ds, AppState& app) {
         return FigModelNumberEntries(ReadFigModelSet(ds, app, true));
       },
       {"Text1", "Text2"}},
      {"ステップ図の設定", Opens<StepSettingsDialog>(),
       [](DataSet& ds, AppState&) { return FigStepNumberEntries(ReadFigStepSet(ds, true)); }},
      {"断面力図の設定", Opens<ForceSettingsDialog>(),
       [](DataSet& ds, AppState&) { return FigForceNumberEntries(ReadFigForceSet(ds, true)); }},
      {"反力図の設定", Opens<ReactSettingsDialog>(),
       [](DataSet& ds, AppState&) { return FigReactNumberEntries(ReadFigReactSet(ds, true)); }},
      {"先端高さ図の設定", Opens<DispSettingsDialog>(),
       [](DataSet& ds, AppState&) { return FigDispNumberEntries(ReadFigDispSet(ds, true)); }},
      {"断面構成図の設定",
       Opens<SectStructSettingsDialog>(),
       [](DataSet& ds, AppState& app) {
         return FigSectStructNumberEntries(ReadFigSectStructSet(ds, app, true));
       },
       {"Text3"},
       {"Text2"}},
  };
  for (const girvane::TableSettingsDialog* def :
       {&girvane::ReactSettingsDialog(), &girvane::DispSettingsDialog(), &TurnSettingsDialog(),
        &MaxForceSettingsDialog(), &SectResistSettingsDialog(), &SectStressSettingsDialog()}) {
    std::set<std::string> formats;
    int box = 0;
    for (const SettingLine& line : def->lines) {
      if (line.kind == SettingKind::Heading) continue;
      ++box;
      if (line.kind != SettingKind::Number) formats.insert("Text" + std::to_string(box));
    }
    dialogs.push_back({def->caption,
                       [def](DataSet& ds, AppState&, Ui& ui) -> std::unique_ptr<QDialog> {
                         return std::make_unique<TableSettingsDialogWidget>(*def, ds, ui, true,
                                                                            nullptr);
                       },
                       [def](DataSet& ds, AppState&) {
                         return TableSettingsNumberEntries(*def, ReadTableSettings(*def, ds));
                       },
                       formats,
                       {}});
  }
  return dialogs;
}

bool InGrid(const QWidget* widget) {
  for (const QObject* p = widget->parent(); p != nullptr; p = p->parent())
    if (qobject_cast<const SheetWidget*>(p) != nullptr) return true;
  return false;
}

// Every box and every grid cell that takes typing is an entry of the
// dialog's list or one of the boxes it names as holding no number.
void ExpectEveryEntryListed(QDialog& dialog, const Entries& entries, const Dialog& d) {
  std::set<std::string> boxes;
  std::set<std::pair<std::string, std::pair<int, int>>> cells;
  for (const SettingsNumberEntry& e : entries) {
    if (e.cell.col == 0)
      boxes.insert(e.control);
    else
      cells.insert({e.control, {e.cell.col, e.cell.row}});
  }
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    if (InGrid(edit)) continue;
    const std::string name = edit->objectName().toStdString();
    EXPECT_TRUE(boxes.contains(name) || d.otherBoxes.contains(name)) << d.title << " " << name;
  }
  for (SheetWidget* grid : dialog.findChildren<SheetWidget*>()) {
    const Sheet& sheet = grid->sheet();
    for (int row = 1; row <= sheet.rowCount(); ++row) {
      for (int col = 1; col <= sheet.columnCount(); ++col) {
        if (sheet.format(col, row).type != CellType::Edit) continue;
        EXPECT_TRUE(cells.contains({grid->objectName().toStdString(), {col, row}}))
            << d.title << " " << col << "," << row;
      }
    }
  }
}

enum class How { Typed, Pasted };

// Puts text into the entry as the user does: typed over the box or into
// the cell (Delete for an empty one), or pasted with Ctrl+V.
void Enter(QDialog& dialog, const SettingsNumberEntry& entry, const QString& text, How how) {
  QApplication::setActiveWindow(&dialog);
  QApplication::clipboard()->setText(text);
  if (auto* grid = dialog.findChild<SheetWidget*>(QString::fromStdString(entry.control))) {
    grid->setFocus();
    grid->setActiveCell(entry.cell.col, entry.cell.row);
    grid->setSelectedBlock(Block(entry.cell.col, entry.cell.row));
    if (text.isEmpty()) {
      QTest::keyClick(grid, Qt::Key_Delete);
    } else if (how == How::Pasted) {
      QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(grid, text.left(1));
      QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();  // the editor's text is committed after the key
    }
    ASSERT_EQ(grid->sheet().text(entry.cell.col, entry.cell.row), text.toStdString());
    // The cursor leaves the cell for the "自動" box beside the rows.
    grid->setActiveCell(ScaleCell(1, 3).col, ScaleCell(1, 3).row);
    return;
  }
  auto* edit = dialog.findChild<QLineEdit*>(QString::fromStdString(entry.control));
  ASSERT_NE(edit, nullptr) << entry.control;
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else if (how == How::Pasted)
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  else
    QTest::keyClicks(edit, text);
  ASSERT_EQ(edit->text(), text);
}

// Every tick box and every format box is changed, so that a store would
// show; then the focus leaves the entry for another control, as when the
// user clicks elsewhere before the close box.
void ChangeEverythingElse(QDialog& dialog, const Dialog& d) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (box->isVisible() && box->isEnabled()) box->click();
  for (const std::string& name : d.otherBoxes)
    if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromStdString(name)))
      edit->setText(QStringLiteral("0.0"));
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    if (button->isVisible() && button->isEnabled() && !InGrid(button)) {
      button->setFocus();
      break;
    }
}

// The entry the dialog shows when opened on ds.
double Shown(const Dialog& d, DataSet& ds, std::size_t index) {
  AppState app;
  const Entries entries = d.entries(ds, app);
  EXPECT_LT(index, entries.size());
  if (index >= entries.size()) return 0;
  const std::optional<double> value = parseEnteredNumber(entries[index].text);
  EXPECT_TRUE(value) << entries[index].text;
  return value.value_or(0);
}

DataSet SavedAndOpened(const DataSet& ds) {
  DataSet reopened;
  ScriptedUi ui;
  EXPECT_TRUE(OpenProjectBytes(reopened, DataFileBytes(ds), ui));
  return reopened;
}

// One entry, one text, one way of entering it: refused and current, then
// retyped and stored.
void TryEntry(const Dialog& d, std::size_t k, const SettingsNumberEntry& entry, const char* text,
              How how) {
  DataSet ds = Project();
  AppState app;
  ScriptedUi ui;
  const double original = Shown(d, ds, k);
  std::unique_ptr<QDialog> dialog = d.open(ds, app, ui);
  dialog->show();
  const DataSet before = ds;
  const Byte twoRows = app.FigModelNodeTwoRows;
  Enter(*dialog, entry, QString::fromUtf8(text), how);
  ChangeEverythingElse(*dialog, d);
  EXPECT_FALSE(dialog->close());
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(ui.boxes().size(), 1u);
  // A grid cell of a dialog tells a paste from typing; a box cannot, and
  // words both as typed.
  if (*text == '\0')
    EXPECT_EQ(ui.boxes()[0].text, NoNumberMessage(entry.name));
  else if (how == How::Pasted)
    EXPECT_THAT(ui.boxes()[0].text, ::testing::AnyOf(PastedNotANumberMessage(entry.name, text),
                                                     NotANumberMessage(entry.name, text)));
  else
    EXPECT_EQ(ui.boxes()[0].text, NotANumberMessage(entry.name, text));
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  EXPECT_TRUE(ds == before);
  EXPECT_EQ(app.FigModelNodeTwoRows, twoRows);
  // The entry is current again.
  QWidget* control = dialog->findChild<QWidget*>(QString::fromStdString(entry.control));
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), control);
  if (auto* grid = qobject_cast<SheetWidget*>(control)) {
    EXPECT_EQ(grid->activeCell(), entry.cell);
  }

  // Retyped with a number: twice the value shown, which passes every
  // entry's own rule unchanged.
  const QString twice = QString::number(2 * original, 'g', 15);
  Enter(*dialog, entry, twice, How::Typed);
  EXPECT_TRUE(dialog->close());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(Shown(d, ds, k), 2 * original);
  DataSet reopened = SavedAndOpened(ds);
  DataSet fresh;
  InitNewFile(fresh);
  EXPECT_EQ(Shown(d, reopened, k),
            d.notSaved.contains(entry.control) ? Shown(d, fresh, k) : 2 * original);
}

TEST(SettingsDialogNumberEntries, EveryEntryRefusesTextsWithoutANumberThenStoresTheRetyped) {
  for (const Dialog& d : Dialogs()) {
    SCOPED_TRACE(d.title);
    DataSet listed = Project();
    AppState listedApp;
    const Entries entries = d.entries(listed, listedApp);
    {
      ScriptedUi ui;
      std::unique_ptr<QDialog> dialog = d.open(listed, listedApp, ui);
      EXPECT_EQ(dialog->windowTitle().toStdString(), d.title);
      ExpectEveryEntryListed(*dialog, entries, d);
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const SettingsNumberEntry& entry = entries[k];
      for (const char* text : {"2,500", "1,5", "abc", ""}) {
        for (How how : {How::Typed, How::Pasted}) {
          if (*text == '\0' && how == How::Pasted) continue;
          SCOPED_TRACE(entry.name + " " + text + (how == How::Typed ? " typed" : " pasted"));
          TryEntry(d, k, entry, text, how);
        }
      }
    }
  }
}

// The section-force dialog, "自動" off, "4,000" pasted as "最大".
TEST(SettingsDialogNumberEntries, ForceMaximumPastedWithAThousandsSeparator) {
  DataSet ds = Project();
  ds.FigForceScaleM = {.Auto = 0, .Min = -5000, .Max = 3000, .Step = 1000};
  const DataSet before = ds;
  ScriptedUi ui;
  ForceSettingsDialog dialog(ds, ui, true);
  dialog.show();
  SheetWidget* grid = dialog.scaleGrid();
  EXPECT_FALSE(grid->sheet().checked(5, 2));
  grid->setSelectedBlock(Block(2, 2));
  QApplication::clipboard()->setText("4,000");
  grid->pasteBlock();
  EXPECT_EQ(grid->sheet().text(2, 2), "4,000");
  EXPECT_FALSE(dialog.close());
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "曲げモーメントの「最大」に数値として読めない値（4,000）が貼り付けられています。"
            "数値を入力し直して下さい。");
  EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
  EXPECT_TRUE(ds == before);
  EXPECT_EQ(grid->activeCell(), (CellPos{2, 2}));
  grid->setSelectedBlock(Block(2, 2));
  QApplication::clipboard()->setText("4000");
  grid->pasteBlock();
  EXPECT_TRUE(dialog.close());
  EXPECT_EQ(SavedAndOpened(ds).FigForceScaleM,
            (AxisScaleRecord{.Auto = 0, .Min = -5000, .Max = 4000, .Step = 1000}));
}

}  // namespace
}  // namespace girvane::gui
