#include "views/web_detail_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>
#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include "app/web_detail_list.h"
#include "files/open_project.h"
#include "gui/save_picture.h"
#include "gui/views/table_window_fixture.h"
#include "page_lines.h"
#include "platform/page_preview_widget.h"
#include "platform/twips.h"
#include "report/web_detail_pages.h"
#include "report/web_order_log.h"
#include "source_dir.h"
#include "views/web_look_window.h"
#include "views/web_order_dialog.h"
#include "web/web_check.h"

namespace girvane {

// Entries named in failures by their texts.
void PrintTo(const WebDetailListEntry& e, std::ostream* os) {
  *os << e.text << " " << e.part << " " << e.key << (e.red ? " red" : "");
}

namespace gui {
namespace {

using testing::SavePicture;
using testing::TableWindowTest;

constexpr const char* StaleStyle = "background-color: rgb(255, 128, 128);";

// The sample after the section check and the web check; `box` makes it a box
// girder whose right web is lower than the left and checked apart, `after`
// adds the check after reinforcement, with the stiffeners raised
// automatically. Every third upper part carries a stress that fails it
// before reinforcement.
class WebDetailWindowTest : public TableWindowTest {
 protected:
  void prepare(DataSet& sample) override {
    girvane::testing::ScriptedUi quiet;
    girvane::testing::RunSampleCommands(sample, quiet,
                                        {CalcCommand::SectCheck, CalcCommand::WebCheck});
    if (box) {
      sample.BridgeType = 2;
      sample.WebHeightMode = 1;
      for (std::size_t i = 0; i < static_cast<std::size_t>(sample.WebPanelCount); ++i) {
        WebPanelRecord right = sample.WebPanels(0, i);
        for (WebPanelPartRecord* h : {&right.Upper, &right.Lower}) {
          h->WebHeight *= 0.8;
          h->Label = "R" + h->Label;
        }
        sample.WebPanels(1, i) = right;
      }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(sample.WebPanelCount); i += 3)
      for (std::size_t web = 0; web < (box ? 2u : 1u); ++web)
        sample.WebPanels(web, i).Upper.SigmaU *= 6;
    sample.WebReinforceMode = 1.0;
    ASSERT_TRUE(CalcWebCheck(sample, quiet, 0))
        << (quiet.events.empty() ? "" : quiet.events[0].text);
    sample.CalcDone[4] = 1;
    if (after) {
      ASSERT_TRUE(CalcWebCheck(sample, quiet, 1));
      sample.CalcDone[5] = 1;
    }
    sample.WebOutputStatus[0] = sample.WebOutputStatus[1] = 1;
  }

  WebDetailWindow* Open() {
    TriggerMenu("mnuOutTabWebDetail");
    QMdiSubWindow* sub = Child(kWebDetailWindowId);
    return sub == nullptr ? nullptr : qobject_cast<WebDetailWindow*>(sub->widget());
  }

  static bool Stale(const WebDetailWindow& w) {
    return w.refreshButton()->text() == "要更新" && w.refreshButton()->styleSheet() == StaleStyle;
  }
  static bool Shown(const WebDetailWindow& w) {
    return w.refreshButton()->text() == "表示済" && w.refreshButton()->styleSheet().isEmpty();
  }

  // Clicks the list's row and returns the page shown.
  static int ClickRow(WebDetailWindow& w, int row) {
    QTreeView* list = w.list();
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return w.preview()->shownPage();
  }

  WebDetailSelection Selection(const WebDetailWindow& w) const {
    return WebDetailSelectionOf(w.state().options);
  }

  bool box = true;
  bool after = true;
};

class WebDetailBeforeOnlyTest : public WebDetailWindowTest {
 protected:
  void SetUp() override {
    after = false;
    WebDetailWindowTest::SetUp();
  }
};

class WebDetailPlateTest : public WebDetailWindowTest {
 protected:
  void SetUp() override {
    box = false;
    WebDetailWindowTest::SetUp();
  }
};

TEST_F(WebDetailWindowTest, OpensEmptyThenRefreshBuildsListAndPages) {
  app.WebViewState = 1;
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "腹板座屈照査－結果（詳細）");
  EXPECT_EQ(app.WebOutputFormOpen[1], 1);
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(w->list()->model()->rowCount(), 0);
  EXPECT_EQ(w->preview()->pageCount(), 0);
  EXPECT_TRUE(Stale(*w));
  // Both checks done: the state the web-result views show, both webs open.
  EXPECT_TRUE(w->stateOption(1)->isChecked());
  EXPECT_TRUE(w->stateOption(0)->isEnabled());
  EXPECT_TRUE(w->stateOption(1)->isEnabled());
  EXPECT_TRUE(w->webFrame()->isEnabled());
  EXPECT_TRUE(w->webOption(1)->isEnabled());
  EXPECT_TRUE(w->partBox(0)->isChecked());
  EXPECT_TRUE(w->partBox(1)->isChecked());
  EXPECT_TRUE(w->filterOption(0)->isChecked());

  ui.events.clear();
  w->refreshButton()->click();
  EXPECT_TRUE(Shown(*w));
  const std::vector<WebDetailListEntry> expected =
      ReadListWebDetail(*ds, {true, true, 1, 0, false});
  EXPECT_EQ(w->entries(), expected);
  EXPECT_EQ(expected.size(), 2u * static_cast<std::size_t>(ds->WebPanelCount));
  EXPECT_EQ(w->preview()->pageCount(), static_cast<int>(expected.size()));
  EXPECT_EQ(w->preview()->shownPage(), 1);
  // The hourglass while it builds.
  ASSERT_EQ(ui.events.size(), 2u);
  EXPECT_EQ(ui.events[0].kind, girvane::testing::UiEvent::Kind::Busy);
  EXPECT_TRUE(ui.events[0].on);
  EXPECT_FALSE(ui.events[1].on);
  // The list's two columns, also after more refreshes.
  for (int i = 0; i < 3; ++i) {
    QAbstractItemModel* model = w->list()->model();
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(w->list()->header()->count(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "パネル");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "照査対象");
    EXPECT_EQ(model->rowCount(), static_cast<int>(expected.size()));
    w->refreshButton()->click();
  }
  // The designed widths at least; wider where an entry needs it, so that
  // every entry shows whole, and its tooltip holds it too.
  EXPECT_GE(w->list()->header()->sectionSize(0), TwipsToPixelsX(1800, w));
  EXPECT_GE(w->list()->header()->sectionSize(1), TwipsToPixelsX(900, w));
  for (int r = 0; r < w->list()->model()->rowCount(); ++r) {
    const QModelIndex entry = w->list()->model()->index(r, 0);
    EXPECT_GT(w->list()->header()->sectionSize(0),
              w->list()->fontMetrics().horizontalAdvance(entry.data().toString()));
    EXPECT_EQ(entry.data(Qt::ToolTipRole), entry.data());
  }
  EXPECT_GE(w->list()->width(), w->list()->header()->length());
  EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(WebDetailWindowTest, EveryOptionTurnsTheButtonAndBackAgain) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->refreshButton()->click();
  ASSERT_TRUE(Shown(*w));
  const std::function<void(bool)> changes[] = {
      [w](bool there) {
        w->partBox(0)->click();
        (void)there;
      },
      [w](bool there) {
        w->partBox(1)->click();
        (void)there;
      },
      [w](bool there) { w->stateOption(there ? 1 : 0)->click(); },
      [w](bool there) { w->webOption(there ? 1 : 0)->click(); },
      [w](bool there) { w->filterOption(there ? 1 : 0)->click(); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    const bool shownState = w->stateOption(1)->isChecked();
    // Away from what is shown, then back.
    changes[i](i == 2 ? !shownState : true);
    EXPECT_TRUE(Stale(*w)) << i;
    changes[i](i == 2 ? shownState : false);
    EXPECT_TRUE(Shown(*w)) << i;
  }
}

TEST_F(WebDetailWindowTest, AnotherWindowActivatedResetsTheRecordOfTheOptionsShown) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  QMdiSubWindow* own = Child(kWebDetailWindowId);
  w->webOption(1)->click();
  w->refreshButton()->click();
  ASSERT_TRUE(Shown(*w));
  const int pages = w->preview()->pageCount();

  QMdiSubWindow* other = OpenOtherChild();
  Activate(own);
  // The pages and the button stay until the next option click ...
  EXPECT_TRUE(Shown(*w));
  EXPECT_EQ(w->preview()->pageCount(), pages);
  EXPECT_TRUE(w->webOption(1)->isChecked());
  EXPECT_EQ(own->geometry().topLeft(), QPoint(0, 0));  // back at its place
  // ... which compares with upper, lower, before, left.
  w->partBox(0)->click();
  w->partBox(0)->click();
  EXPECT_TRUE(Stale(*w));
  w->webOption(0)->click();
  w->stateOption(0)->click();
  EXPECT_TRUE(Shown(*w));
  other->close();
}

TEST_F(WebDetailBeforeOnlyTest, OnlyTheCheckBeforeReinforcementLeavesTheStateAfterGreyedOut) {
  app.WebViewState = 1;
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->stateOption(0)->isEnabled());
  EXPECT_TRUE(w->stateOption(0)->isChecked());
  EXPECT_FALSE(w->stateOption(1)->isEnabled());
  EXPECT_EQ(app.WebViewState, 1);  // selected as designed: no click
  EXPECT_TRUE(Stale(*w));
}

TEST_F(WebDetailPlateTest, APlateGirderShowsTheLeftWebOnly) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->webOption(0)->isChecked());
  EXPECT_FALSE(w->webFrame()->isEnabled());
  EXPECT_FALSE(w->webOption(0)->isEnabled());
  EXPECT_FALSE(w->webOption(1)->isEnabled());
}

TEST_F(WebDetailWindowTest, FailingBeforeReinforcementListsOnlyThosePartsAndTellsTheReport) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->filterOption(1)->click();
  EXPECT_EQ(app.WebDetailFailingOnly, 1);
  w->stateOption(0)->click();
  w->refreshButton()->click();
  const std::vector<WebDetailListEntry> before = w->entries();
  ASSERT_FALSE(before.empty());
  for (const WebDetailListEntry& e : before) EXPECT_TRUE(e.red) << e.text;
  const std::size_t all = ReadListWebDetail(*ds, {true, true, 0, 0, false}).size();
  EXPECT_LT(before.size(), all);

  // After reinforcement: the same parts, those that pass now in black.
  w->stateOption(1)->click();
  w->refreshButton()->click();
  ASSERT_EQ(w->entries().size(), before.size());
  std::size_t black = 0;
  for (std::size_t n = 0; n < before.size(); ++n) {
    const WebDetailListEntry& e = w->entries()[n];
    EXPECT_EQ(e.text, before[n].text);
    EXPECT_EQ(e.key, before[n].key);
    const Long row = std::stol(e.key.substr(e.key.find('|') + 1));
    EXPECT_EQ(e.red, WebPartFails(*ds, 1, 0, row, e.part == "上側"));
    if (!e.red) ++black;
    // The list shows the entry's colour.
    const QModelIndex index = w->list()->model()->index(static_cast<int>(n), 0);
    EXPECT_EQ(index.data(Qt::ForegroundRole).value<QBrush>().color(),
              e.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  }
  EXPECT_GT(black, 0u);
  EXPECT_EQ(w->preview()->pageCount(), static_cast<int>(before.size()));

  w->filterOption(0)->click();
  EXPECT_EQ(app.WebDetailFailingOnly, 0);
  w->filterOption(1)->click();
  Child(kWebDetailWindowId)->close();
  EXPECT_EQ(app.WebDetailFailingOnly, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app.WebOutputFormOpen[1], 0);
  EXPECT_EQ(Child(kWebDetailWindowId), nullptr);
}

// Every page shows the sketch of its part in the box from 0.15 to 0.85 of the
// page's width and from 0.33 up to 0.15 of its height: the web outline in
// the heavy pen where the panel's proportions put it, red bands on the parts
// that fail, and the grey bearing plate on the pages of a roller reaction.
TEST_F(WebDetailWindowTest, EveryPageShowsTheSketchOfItsPartInItsBox) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->stateOption(0)->click();
  w->refreshButton()->click();
  const PageDocument* doc = w->preview()->document();
  ASSERT_NE(doc, nullptr);
  const std::vector<WebDetailListEntry>& entries = w->entries();
  ASSERT_EQ(doc->pageCount(), static_cast<int>(entries.size()));
  const double width = doc->pageWidth();
  const double height = doc->pageHeight();
  const double xi = 0.15 * width, yi = 0.33 * height;
  const double W = 0.7 * width, H = -0.18 * height;
  int red = 0, plates = 0;
  for (std::size_t n = 0; n < entries.size(); ++n) {
    const WebDetailListEntry& e = entries[n];
    SCOPED_TRACE(e.text + e.part);
    const Long row = std::stol(e.key.substr(e.key.find('|') + 1));
    const bool upper = e.part == "上側";
    const WebPanelPartRecord& half = upper ? ds->WebPanels(0, static_cast<std::size_t>(row)).Upper
                                           : ds->WebPanels(0, static_cast<std::size_t>(row)).Lower;
    const double ratio = half.PanelWidth / half.WebHeight;
    const double xL = xi + 0.15 * W, yB = yi + 0.2 * H;
    const double xR = ratio <= 1.5 ? xL + 0.7 * std::abs(H) * ratio : xL + 1.05 * std::abs(H);
    const double yT = ratio <= 1.5 ? yi + 0.9 * H : yB - (xR - xL) / ratio;
    const Page& page = doc->page(static_cast<int>(n) + 1);
    std::vector<std::array<double, 4>> outline;
    bool shaded = false, plate = false;
    for (const PageItem& item : page.items) {
      const ShapeStyle style = doc->shapeStyle(page.styleOf(item));
      if (item.kind == ItemKind::Segment && style.penWidth == 30)
        outline.push_back({item.x, item.y, item.w, item.h});
      if (item.kind == ItemKind::Rectangle && style.brushColour == RgbRed) shaded = true;
      if (item.kind == ItemKind::Polygon && style.brushColour == Rgb{128, 128, 128}) plate = true;
    }
    ASSERT_EQ(outline.size(), 4u);
    const double corners[4][4] = {
        {xL, yB, xL, yT}, {xL, yT, xR, yT}, {xR, yT, xR, yB}, {xR, yB, xL, yB}};
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(outline[i][j], corners[i][j], 0.05) << i;
    EXPECT_EQ(shaded, e.red);
    EXPECT_EQ(plate, !upper && half.Reaction > 0);
    red += shaded ? 1 : 0;
    plates += plate ? 1 : 0;
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(plates, 0);
}

// Each web's pages name their web in the title, so that a loose page of the
// right web is not taken for the left's; a plate girder's titles name none.
TEST_F(WebDetailWindowTest, EveryPageTitleNamesItsWeb) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  for (const int web : {0, 1}) {
    w->webOption(web)->click();
    w->refreshButton()->click();
    const PageDocument* doc = w->preview()->document();
    ASSERT_NE(doc, nullptr);
    ASSERT_GT(doc->pageCount(), 0);
    // The right web's labels begin with "R" in this set.
    const std::string name = web == 0 ? "（腹板左）－パネル：N" : "（腹板右）－パネル：R";
    for (int n = 1; n <= doc->pageCount(); ++n) {
      const std::string title = girvane::testing::PrintedLines(doc->page(n)).front();
      EXPECT_NE(title.find(name), std::string::npos) << web << " " << n << " " << title;
    }
  }
}

TEST_F(WebDetailPlateTest, APlateGirdersPageTitlesNameNoWeb) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->refreshButton()->click();
  const PageDocument* doc = w->preview()->document();
  ASSERT_NE(doc, nullptr);
  ASSERT_GT(doc->pageCount(), 0);
  for (int n = 1; n <= doc->pageCount(); ++n)
    EXPECT_EQ(girvane::testing::PrintedLines(doc->page(n)).front().find("（腹板"),
              std::string::npos)
        << n;
}

TEST_F(WebDetailWindowTest, AnEntryShowsItsPageAlsoAfterSorting) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->refreshButton()->click();
  const int count = w->list()->model()->rowCount();
  ASSERT_GT(count, 4);
  for (int n : {3, 1, count}) EXPECT_EQ(ClickRow(*w, n - 1), n);

  QHeaderView* header = w->list()->header();
  // The first click turns the order: the last page on top.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
  EXPECT_EQ(w->entries().front().key.substr(0, w->entries().front().key.find('|')),
            std::to_string(count));
  EXPECT_EQ(ClickRow(*w, 0), count);
  EXPECT_EQ(ClickRow(*w, 2), count - 2);
  // The part column, ascending now: the upper parts first.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
  EXPECT_EQ(w->entries().front().part, "上側");
  EXPECT_EQ(w->entries().back().part, "下側");
  // Each detail is one page here: the number before the bar is the page.
  for (int row : {0, count / 2, count - 1}) {
    const std::string& key = w->entries()[static_cast<std::size_t>(row)].key;
    EXPECT_EQ(ClickRow(*w, row), WebDetailNumberOfKey(key));
  }
  // A refresh keeps the order the last click chose.
  w->refreshButton()->click();
  EXPECT_EQ(w->entries().front().part, "上側");
}

TEST_F(WebDetailWindowTest, TheStateChosenHereIsTheOneTheListShowsNext) {
  app.WebViewState = 0;
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->stateOption(1)->click();
  EXPECT_EQ(app.WebViewState, 1);
  TriggerMenu("mnuOutTabWebList");
  QMdiSubWindow* sub = Child("frmOutTabWebLook");
  ASSERT_NE(sub, nullptr);
  auto* list = qobject_cast<WebLookWindow*>(sub->widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->state(), 1);
}

TEST_F(WebDetailWindowTest, AStateWhoseResultsAreNotCurrentShowsTheNoticeAndAnEmptyList) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ds->WebCheckCounts[1].WebPanelCount = ds->WebPanelCount + 1;
  w->stateOption(1)->click();
  w->refreshButton()->click();
  EXPECT_EQ(w->list()->model()->rowCount(), 0);
  ASSERT_EQ(w->preview()->pageCount(), 1);
  const Page& page = w->preview()->document()->page(1);
  ASSERT_FALSE(page.items.empty());
  EXPECT_EQ(page.textOf(page.items[0]), kWebDetailStaleText);
  EXPECT_TRUE(Shown(*w));
}

TEST_F(WebDetailWindowTest, SettingsRebuildWithTheRecordAndTheButtonKept) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->partBox(0)->click();  // not yet shown
  ASSERT_TRUE(Stale(*w));
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "腹板座屈照査－結果（一覧）の設定");
    dialog->findChild<QLineEdit*>("Text1")->setText("0.0");
    dialog->close();
  });
  ui.events.clear();
  w->settingsButton()->click();
  EXPECT_EQ(ds->TabWebLookFmtFactor, "0.0");
  // Built from the options as they stand, the button as it was.
  EXPECT_FALSE(Selection(*w).upper);
  EXPECT_EQ(w->entries(), ReadListWebDetail(*ds, Selection(*w)));
  EXPECT_EQ(w->preview()->pageCount(), static_cast<int>(w->entries().size()));
  EXPECT_TRUE(Stale(*w));
  EXPECT_EQ(ui.events.size(), 2u);  // the hourglass on and off
}

TEST_F(WebDetailWindowTest, ARightClickOnThePagePopsUpCopyAlone) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->refreshButton()->click();
  QStringList visible;
  window->setEditPopupChooser([&visible](QMenu& menu) -> QAction* {
    QAction* copy = nullptr;
    for (QAction* action : menu.actions()) {
      if (action->isVisible()) visible << action->objectName();
      if (action->objectName() == "mnuEditCopy") copy = action;
    }
    return copy;
  });
  QApplication::clipboard()->clear();
  QWidget* page = w->preview()->pageView();
  QTest::mouseClick(page, Qt::RightButton, {}, page->rect().center());
  EXPECT_EQ(visible, QStringList{"mnuEditCopy"});
  EXPECT_EQ(window->focusWidget(), page);
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
  // A left button gives the focus too.
  w->list()->setFocus();
  ASSERT_NE(window->focusWidget(), page);
  QTest::mouseClick(page, Qt::LeftButton, {}, page->rect().center());
  EXPECT_EQ(window->focusWidget(), page);
}

TEST_F(WebDetailWindowTest, TheSplitterCarriesTheOptionsWithThePageView) {
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  auto* heading = w->findChild<QWidget*>("Label1_1");
  ASSERT_NE(heading, nullptr);
  const int pagesLeft = w->preview()->mapTo(w, QPoint(0, 0)).x();
  EXPECT_EQ(heading->x(), pagesLeft);
  QSplitter* splitter = w->splitter();
  splitter->setSizes({splitter->sizes()[0] + 60, splitter->sizes()[1] - 60});
  emit splitter->splitterMoved(0, 1);
  EXPECT_EQ(heading->x(), w->preview()->mapTo(w, QPoint(0, 0)).x());
  EXPECT_EQ(heading->x(), pagesLeft + 60);
  const char* frames[] = {"Frame3", "Frame1", "Frame2", "Frame4"};
  QWidget* before = heading;
  for (const char* name : frames) {
    auto* frame = w->findChild<QWidget*>(name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->x(), before->x() + before->width()) << name;
    before = frame;
  }
}

TEST_F(WebDetailWindowTest, TheLogOpensModallyFromTheListWithItsPages) {
  // Pictures of both windows for review: the parts failing before
  // reinforcement, shown after it.
  window->resize(1500, 950);
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  w->stateOption(1)->click();
  w->filterOption(1)->click();
  w->refreshButton()->click();
  ClickRow(*w, 1);
  QApplication::processEvents();
  EXPECT_TRUE(SavePicture(*Child(kWebDetailWindowId), "web_detail_window"));

  ASSERT_EQ(ds->WebReinforceMode, 1.0);
  ASSERT_GT(ds->WebOrderCount, 0);
  TriggerMenu("mnuOutTabWebList");
  auto* list = qobject_cast<WebLookWindow*>(Child("frmOutTabWebLook")->widget());
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->orderButton()->isEnabled());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* log = qobject_cast<WebOrderDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(log, nullptr);
    seen = true;
    EXPECT_EQ(log->windowTitle(), "腹板座屈照査－結果（自動照査手順）");
    EXPECT_EQ(log->size(), QSize(window->width() * 4 / 5, window->height() * 4 / 5));
    QtTextMetrics metrics;
    PageDocument expected(metrics);
    PrtWebOrderLog(*ds, expected);
    EXPECT_EQ(log->document().pageCount(), expected.pageCount());
    EXPECT_EQ(log->preview()->shownPage(), 1);
    const Page& first = log->document().page(1);
    EXPECT_EQ(first.textOf(first.items.at(0)), "自動照査手順");
    EXPECT_EQ(first.textOf(first.items.at(2)), kWebOrderLogHeader);
    std::size_t j = 0;
    while (!WebOrderLogLine(ds->WebOrderLog.at(j), true)) ++j;
    EXPECT_EQ(first.textOf(first.items.at(3)), *WebOrderLogLine(ds->WebOrderLog[j], true));
    // The page view fills the window less the caption's and borders' allowance.
    EXPECT_EQ(log->preview()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(log->preview()->height(), log->frameGeometry().height() - TwipsToPixelsY(400, log));
    EXPECT_EQ(log->preview()->width(), log->frameGeometry().width() - TwipsToPixelsX(150, log));
    EXPECT_TRUE(SavePicture(*log, "web_order_window"));
    log->reject();
  });
  list->orderButton()->click();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(ui.boxes().empty());
}

// A bridge whose lower parts the web check takes by the guideline, the
// item's paper A4 landscape as the file holds it: the guideline's tables are
// longer than the room under the sketch and run on to a second page.
class WebDetailLongTableTest : public WebDetailWindowTest {
 protected:
  void prepare(DataSet& sample) override {
    girvane::testing::ScriptedUi quiet;
    ASSERT_TRUE(OpenProjectFile(
        sample,
        girvane::testing::SourcePath("tests/gui/print/fixtures/web_detail_a4_landscape.gsv"),
        quiet));
    girvane::testing::RunSampleCommands(
        sample, quiet,
        {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
    ASSERT_EQ(sample.CalcDone[4], 1);
    sample.WebOutputStatus[0] = sample.WebOutputStatus[1] = 1;
  }

  // The heading the page shown begins with, its lines joined.
  static std::string ShownHeading(const WebDetailWindow& w) {
    std::string heading;
    for (const std::string& line :
         girvane::testing::PrintedLines(w.preview()->document()->page(w.preview()->shownPage())))
      heading += line;
    return heading;
  }
};

// On every paper and orientation, in list order and sorted: a click on entry
// n shows the page that begins detail n, its heading naming the entry's part
// and panel, also for the entries after a detail whose table ran on to a
// second page (A4 landscape, the file's own paper, has such pages).
TEST_F(WebDetailLongTableTest, EveryEntryShowsItsOwnDetailOnEveryPaper) {
  ASSERT_EQ(ds->PrtItems[ItemWebDetail].PaperSize, PaperA4);
  ASSERT_EQ(ds->PrtItems[ItemWebDetail].Orientation, 1);
  WebDetailWindow* w = Open();
  ASSERT_NE(w, nullptr);
  bool spilled = false;
  auto clickEveryEntry = [&] {
    const int count = w->list()->model()->rowCount();
    ASSERT_GT(count, 2);
    spilled = spilled || w->preview()->pageCount() > count;
    for (int row = 0; row < count; ++row) {
      const WebDetailListEntry entry = w->entries()[static_cast<std::size_t>(row)];
      const std::string label =
          entry.text.substr(entry.text.find("パネル：") + std::string_view("パネル：").size());
      ClickRow(*w, row);
      const std::string heading = ShownHeading(*w);
      EXPECT_TRUE(heading.starts_with("腹板パネル座屈（" + entry.part) &&
                  heading.ends_with("－パネル：" + label + "）"))
          << entry.text << " " << entry.part << ": page " << w->preview()->shownPage() << " \""
          << heading << "\"";
    }
  };
  for (Long paper : {PaperA4, PaperA3, PaperA2})
    for (Byte orientation : {Byte{1}, Byte{0}}) {
      SCOPED_TRACE("paper " + std::to_string(paper) +
                   (orientation == 1 ? " landscape" : " portrait"));
      ds->PrtItems[ItemWebDetail].PaperSize = paper;
      ds->PrtItems[ItemWebDetail].Orientation = orientation;
      w->refreshButton()->click();
      clickEveryEntry();
      // Sorted by the part column (the order turning with every click, and
      // kept by the next refresh): each entry still finds its own detail.
      QHeaderView* header = w->list()->header();
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                        QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
      clickEveryEntry();
    }
  EXPECT_TRUE(spilled) << "no detail ran on to a second page";
}

}  // namespace
}  // namespace gui
}  // namespace girvane
