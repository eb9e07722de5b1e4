// Every window on the sample at its default size, in the fonts the program
// gets here: no caption, button text, grid heading or cell, or list entry is
// wider than its control, no framed group is smaller than its controls need,
// no two controls of a group lie on each other, and a result grid takes the
// window's width before it scrolls sideways.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <string>
#include <vector>

#include "app/item_openers.h"
#include "app/item_windows.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "views/figure_window.h"
#include "views/table_window.h"
#include "views/web_detail_window.h"

namespace girvane::gui {
namespace {

using testing::MainWindowTest;
using testing::SavePicture;

// Builds a slash-separated path from the content widget down to the given widget. It stops before
// a top-level window or an MDI subwindow and uses the class name where a widget has no object
// name. For example, a button Command1 in group Frame1 of content frmX gives frmX/Frame1/Command1.
QString Name(const QWidget* w) {
  QString path;
  for (const QWidget* p = w; p != nullptr && !p->isWindow(); p = p->parentWidget()) {
    if (qobject_cast<const QMdiSubWindow*>(p) != nullptr) break;
    const QString part = p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName();
    path = path.isEmpty() ? part : part + "/" + path;
  }
  return path;
}

// isVisibleTo judges visibility relative to the checked window, so a widget hidden by itself or by
// an ancestor is skipped. A widget with a zero width or height is skipped too.
bool Shown(const QWidget* w, const QWidget* window) {
  return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0;
}

// The measured misfits of one window, one line each.
class FitCheck {
 public:
  // Keeps a reference, so the window must outlive the check.
  explicit FitCheck(QWidget& window) : window_(window) {}

  // Each shown descendant meets every check that its type matches, and the window's own layout is
  // checked last. Misfits accumulate in the member list, so a second run reports each one twice.
  std::vector<std::string> run() {
    for (QWidget* w : window_.findChildren<QWidget*>()) {
      if (!Shown(w, &window_)) continue;
      if (auto* label = qobject_cast<QLabel*>(w)) checkLabel(*label);
      if (auto* button = qobject_cast<QAbstractButton*>(w)) checkButton(*button);
      if (auto* group = qobject_cast<QGroupBox*>(w)) checkGroup(*group);
      if (auto* grid = qobject_cast<SheetWidget*>(w))
        checkGrid(*grid);
      else if (auto* list = qobject_cast<QTreeView*>(w))
        checkList(*list);
    }
    if (QLayout* layout = window_.layout()) checkRoom(window_, *layout);
    return misfits_;
  }

 private:
  void fail(const QWidget& w, const QString& what) {
    misfits_.push_back((Name(&w) + ": " + what).toStdString());
  }

  // Word-wrapped labels are skipped because their text can break across lines. A label's height
  // may fall up to 2 pixels short of the font's line height.
  void checkLabel(const QLabel& label) {
    if (label.text().isEmpty() || label.wordWrap()) return;
    const QSize need = label.minimumSizeHint();
    if (label.width() < need.width() || label.height() < label.fontMetrics().height() - 2)
      fail(label, QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
                      .arg(label.text())
                      .arg(need.width())
                      .arg(need.height())
                      .arg(label.width())
                      .arg(label.height()));
  }

  void checkButton(const QAbstractButton& button) {
    // The & marks a mnemonic and is not drawn, so "&Print" is measured as "Print".
    const QString text = QString(button.text()).remove('&');
    if (text.isEmpty()) return;
    int need = 0;
    // Radio buttons and check boxes use their size hint, which counts the indicator. Push buttons
    // need the text width plus a frame on each side plus 2 pixels: with a frame of 2, a 60-pixel
    // text needs 66. Other buttons are not measured.
    if (qobject_cast<const QRadioButton*>(&button) != nullptr ||
        qobject_cast<const QCheckBox*>(&button) != nullptr) {
      need = button.sizeHint().width();
    } else if (qobject_cast<const QPushButton*>(&button) != nullptr) {
      const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
      need = button.fontMetrics().horizontalAdvance(text) + 2 * frame + 2;
    } else {
      return;
    }
    if (button.width() < need || button.height() < button.fontMetrics().height())
      fail(button, QStringLiteral("\"%1\" needs %2 wide, has %3 x %4")
                       .arg(text)
                       .arg(need)
                       .arg(button.width())
                       .arg(button.height()));
  }

  void checkGroup(QGroupBox& group) {
    if (QLayout* layout = group.layout()) checkRoom(group, *layout);
    if (!group.title().isEmpty()) {
      // A title needs its text width plus 16 pixels.
      const int need = group.fontMetrics().horizontalAdvance(group.title()) + 16;
      if (group.width() < need)
        fail(group, QStringLiteral("title \"%1\" needs %2, has %3")
                        .arg(group.title())
                        .arg(need)
                        .arg(group.width()));
    }
    // Only the direct child widgets shown in the window are compared. Each overlapping pair is
    // reported once, with the earlier child first.
    std::vector<QWidget*> parts;
    for (QObject* child : group.children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w != nullptr && !w->isWindow() && Shown(w, &window_)) parts.push_back(w);
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        if (parts[i]->geometry().intersects(parts[j]->geometry()))
          fail(group, QStringLiteral("%1 lies on %2").arg(Name(parts[i]), Name(parts[j])));
  }

  // A widget laid out by a layout is at least as large as the layout needs.
  void checkRoom(QWidget& w, QLayout& layout) {
    // totalMinimumSize includes the layout's margins as well as the minimum sizes of its items.
    const QSize need = layout.totalMinimumSize();
    if (w.width() < need.width() || w.height() < need.height())
      fail(w, QStringLiteral("squashed: needs %1 x %2, has %3 x %4")
                  .arg(need.width())
                  .arg(need.height())
                  .arg(w.width())
                  .arg(w.height()));
  }

  void checkGrid(SheetWidget& grid) {
    const Sheet& s = grid.sheet();
    // The margin is one more than twice the focus frame margin plus one: a focus margin of 2 gives
    // 2 × 3 + 1 = 7 pixels.
    const int margin =
        2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    // Sheet columns and rows count from 1 and the widget's from 0, hence c - 1 and r - 1.
    for (int c = 1; c <= s.columnCount(); ++c) {
      if (grid.isColumnHidden(c - 1)) continue;
      for (int r = 1; r <= s.rowCount(); ++r) {
        // Check cells are not measured by their text.
        if (grid.isRowHidden(r - 1) || s.type(c, r) == CellType::Check) continue;
        const QString text = QString::fromStdString(s.text(c, r));
        if (text.isEmpty()) continue;
        QFont font = grid.font();
        // Each cell is measured in the weight it is drawn in.
        font.setBold(s.bold(c, r));
        const int need = QFontMetrics(font).horizontalAdvance(text) + margin;
        if (grid.columnWidth(c - 1) < need) {
          fail(grid, QStringLiteral("cell (%1, %2) \"%3\" needs %4, column has %5")
                         .arg(c)
                         .arg(r)
                         .arg(text)
                         .arg(need)
                         .arg(grid.columnWidth(c - 1)));
          break;  // one cell a column tells enough
        }
      }
    }
    // Every column within reach: in the grid's width, or behind a scroll
    // bar the user sees.
    if (grid.horizontalScrollBar()->maximum() > 0 && !grid.horizontalScrollBar()->isVisible())
      fail(grid, QStringLiteral("columns past its width (%1) and no scroll bar to reach them")
                     .arg(grid.viewport()->width()));
    // A result grid scrolls sideways only when the window has no more room.
    if (auto* table = qobject_cast<TableWindow*>(&window_);
        table != nullptr && table->grid() == &grid && grid.horizontalScrollBar()->maximum() > 0) {
      const int right = grid.x() + grid.width();
      const int room = window_.width() - TwipsToPixelsX(300, &window_) - 4;
      if (right < room)
        fail(grid, QStringLiteral("scrolls sideways at %1 wide in a window %2 wide")
                       .arg(grid.width())
                       .arg(window_.width()));
    }
  }

  // Every entry whole, in its column or in its tooltip.
  void checkList(QTreeView& list) {
    QAbstractItemModel* model = list.model();
    if (model == nullptr) return;
    // The same margin as for grids but without the last pixel: 6 for a focus margin of 2.
    const int margin =
        2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    for (int c = 0; c < model->columnCount(); ++c) {
      if (list.isColumnHidden(c)) continue;
      // A shown heading must be at least as wide as its size hint.
      if (!list.isHeaderHidden() &&
          list.header()->sectionSize(c) < list.header()->sectionSizeHint(c))
        fail(list, QStringLiteral("heading %1 needs %2, has %3")
                       .arg(model->headerData(c, Qt::Horizontal).toString())
                       .arg(list.header()->sectionSizeHint(c))
                       .arg(list.header()->sectionSize(c)));
      // Only top-level rows are read, because the index has no parent. An entry passes if its
      // column holds it or if its tooltip repeats it whole. At most one failure per column is
      // reported.
      for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, c);
        const QString text = index.data().toString();
        const int need = list.fontMetrics().horizontalAdvance(text) + margin;
        if (list.columnWidth(c) >= need || index.data(Qt::ToolTipRole).toString() == text) continue;
        fail(list, QStringLiteral("entry \"%1\" needs %2, column has %3 and no tooltip")
                       .arg(text)
                       .arg(need)
                       .arg(list.columnWidth(c)));
        break;
      }
    }
  }

  QWidget& window_;
  // One line per failure, in the order the checks found them.
  std::vector<std::string> misfits_;
};

// The main window at the size the program starts with on this screen, and
// at 1600 x 1000.
class WindowFitTest : public MainWindowTest, public ::testing::WithParamInterface<QSize> {
 protected:
  // GetParam gives the start size; an empty QSize stands for the size the program picks on this
  // screen. The sample is served from the fake files, and its path is queued in ui.files for the
  // open command. The events of opening are cleared, so each test starts with none.
  void SetUp() override {
    StartWindow(GetParam(), true);
    files.dataFiles["/p/sample.gsv"] = girvane::testing::WebCheckedSample();
    ui.files.push_back("/p/sample.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ui.events.clear();
  }

  // Processing events lets the new window lay itself out before it is measured. The result is null
  // when the item opens no MDI child with that id.
  QWidget* Open(const ItemWindow& item) {
    OpenItem(window->context(), item.item);
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(item.windowId);
    return child != nullptr ? child->widget() : nullptr;
  }

  // Closes every child so the next item opens alone.
  void CloseAll() {
    for (QMdiSubWindow* child : window->mdiArea()->subWindowList()) child->close();
    QApplication::processEvents();
  }
};

TEST_P(WindowFitTest, TheTestsMeasureInTheJapaneseFontsOfThePlatform) {
  // Grids ask for the mapped font by name; the window texts take the
  // platform's font, whose Japanese glyphs come from the IPA fonts.
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("IPAPGothic"))).family(), "IPAPGothic");
  const QFontMetrics metrics(QApplication::font());
  EXPECT_TRUE(metrics.inFont(QChar(0x652F)));  // 支
}

TEST_P(WindowFitTest, EveryWindowShowsItsTextsWholeAtItsDefaultSize) {
  int opened = 0;
  for (const ItemWindow& item : ItemWindows()) {
    SCOPED_TRACE(item.windowId);
    QWidget* content = Open(item);
    // An item that opens no child window is skipped, and the events it left are cleared so they do
    // not carry into the next item.
    if (content == nullptr) {
      ui.events.clear();
      continue;
    }
    ++opened;
    // A detail window is refreshed and its events processed before it is measured, so its contents
    // are in place.
    if (auto* detail = qobject_cast<WebDetailWindow*>(content)) {
      detail->refresh();
      QApplication::processEvents();
    }
    EXPECT_EQ(FitCheck(*content).run(), std::vector<std::string>{});
    // The settings dialog of a result window, as it opens over it.
    std::function<void()> settings;
    if (auto* table = qobject_cast<TableWindow*>(content))
      settings = [table] { table->openSettings(); };
    else if (auto* detail = qobject_cast<WebDetailWindow*>(content))
      settings = [detail] { detail->openSettings(); };
    else if (auto* figure = qobject_cast<FigureWindow*>(content))
      settings = [figure] { figure->openSettings(); };
    if (settings) {
      // Starts as "no dialog", so a settings call that shows no modal dialog fails the check. The
      // timer is queued first, runs inside the dialog's modal loop and closes the dialog, so
      // settings() returns.
      std::vector<std::string> misfits{"no dialog"};
      QTimer::singleShot(0, [&misfits] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        misfits = FitCheck(*dialog).run();
        dialog->close();
      });
      settings();
      EXPECT_EQ(misfits, std::vector<std::string>{}) << "settings dialog";
    }
    CloseAll();
  }
  // Every window but the sections of the other girder types and the
  // stiffener layout of a box girder.
  EXPECT_GE(opened, 25);
}

// The box-girder windows: the section dimensions and the stiffener layout
// figure, a dialog over the main window.
TEST_P(WindowFitTest, TheBoxGirderWindowsShowTheirTextsWhole) {
  // The web-checked sample is turned into a box girder, and every record's Hwr takes its Hwl.
  DataSet box = girvane::testing::WebCheckedSample();
  box.BridgeType = 2;
  box.WebHeightMode = 1;
  box.SectInputStatus[3] = 2;
  box.SectStructStatus = 1;
  for (SectCheckRecord& r : box.SectCheckData.storage()) r.Hwr = r.Hwl;
  files.dataFiles["/p/box.gsv"] = box;
  ui.files.push_back("/p/box.gsv");
  window->menuAction("mnuFileOpen")->trigger();
  ui.events.clear();
  for (const char* id : {"frmInSectBG", "frmInWebCond", "frmOutFigSectStruct"}) {
    SCOPED_TRACE(id);
    const ItemWindow* item = FindItemWindow(id);
    ASSERT_NE(item, nullptr);
    std::vector<std::string> dialogMisfits;
    bool dialog = false;
    // A window may open as an MDI child, as the main window's own window or as a modal dialog.
    // This timer catches the dialog. When none opens, it finds no modal widget and does nothing.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      dialog = true;
      dialogMisfits = FitCheck(*modal).run();
      modal->close();
    });
    QWidget* content = Open(*item);
    if (content == nullptr) content = window->ownWindow(id);
    if (content != nullptr) {
      EXPECT_EQ(FitCheck(*content).run(), std::vector<std::string>{});
    } else {
      // With no window of either kind, the item must have shown a dialog.
      EXPECT_TRUE(dialog);
      EXPECT_EQ(dialogMisfits, std::vector<std::string>{});
    }
    // Own windows are not MDI children, so CloseAll does not reach them.
    if (QWidget* own = window->ownWindow(id)) own->close();
    CloseAll();
  }
}

TEST_P(WindowFitTest, ThePrintDialogAndThePreviewShowTheirTextsWhole) {
  window->menuAction("mnuFilePrint")->trigger();
  QWidget* dialog = window->ownWindow("frmPrint");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(FitCheck(*dialog).run(), std::vector<std::string>{});
  auto* standard = dialog->findChild<QPushButton*>("Command1_4");
  auto* preview = dialog->findChild<QPushButton*>("Command1_0");
  ASSERT_NE(standard, nullptr);
  ASSERT_NE(preview, nullptr);
  standard->click();
  preview->click();
  QWidget* pages = window->ownWindow("frmPrintPreview");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(FitCheck(*pages).run(), std::vector<std::string>{});
  pages->close();
  dialog->close();
}

// The misfits of the modal dialog that trigger opens; "no dialog" when none
// opened.
std::vector<std::string> DialogMisfits(const std::function<void()>& trigger) {
  // Preset so that a trigger that opens no modal dialog shows up as a misfit. The timer is queued
  // before trigger() because a modal dialog blocks trigger() until the dialog closes.
  std::vector<std::string> misfits{"no dialog"};
  QTimer::singleShot(0, [&misfits] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    misfits = FitCheck(*dialog).run();
    dialog->close();
  });
  trigger();
  return misfits;
}

TEST_P(WindowFitTest, TheDialogsShowTheirTextsWhole) {
  const std::vector<std::string> none;
  EXPECT_EQ(DialogMisfits([this] { window->showAbout(); }), none) << "about";
  EXPECT_EQ(DialogMisfits([this] { window->menuAction("mnuFilePrintSet")->trigger(); }), none)
      << "printer setup";
  EXPECT_EQ(DialogMisfits([this] { window->menuAction("mnuCalcWebReinForce")->trigger(); }), none)
      << "before the reinforcement";
  window->menuAction("mnuFilePrint")->trigger();
  QWidget* print = window->ownWindow("frmPrint");
  ASSERT_NE(print, nullptr);
  for (const char* name : {"Command2", "Command4", "Command3_0"}) {
    auto* button = print->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    // A disabled button is skipped, because clicking it opens nothing and would report "no
    // dialog".
    if (!button->isEnabled()) continue;
    EXPECT_EQ(DialogMisfits([button] { button->click(); }), none) << name;
  }
  print->close();
}

TEST_P(WindowFitTest, PicturesOfTheSequenceGroupAndTheMaximumForceTable) {
  const ItemWindow* conditions = FindItemWindow("frmInWebCond");
  ASSERT_NE(conditions, nullptr);
  QWidget* content = Open(*conditions);
  ASSERT_NE(content, nullptr);
  auto* group = content->findChild<QGroupBox*>("Frame7_0");
  ASSERT_NE(group, nullptr);
  // The group Frame7_0 is pictured alone and then with its whole window.
  EXPECT_TRUE(SavePicture(*group, "web_conditions_sequence_group"));
  EXPECT_TRUE(SavePicture(*content, "web_conditions_window"));
  CloseAll();

  const ItemWindow* forces = FindItemWindow("frmOutTabMaxForce");
  ASSERT_NE(forces, nullptr);
  content = Open(*forces);
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(SavePicture(*content, "max_force_table"));
}

// Each test runs twice: once at the start size, given by an empty QSize, and once at 1600 x 1000.
INSTANTIATE_TEST_SUITE_P(MainWindowSizes, WindowFitTest,
                         ::testing::Values(QSize(), QSize(1600, 1000)));

}  // namespace
}  // namespace girvane::gui
