// The number boxes of every input window, found by clicking every item of
// the navigation tree and taken from each window's own list of boxes: a text
// that is not a number, typed or pasted, or nothing where nothing means
// nothing, keeps the window open on a close with the box current and names
// it; the data set is left as it was; the number retyped is stored and shown
// again. A count box showing a text that gives no count is named the same
// way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/input/number_boxes.h"
#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "box_refusal_texts.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "model/number_parse.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::BoxNoNumberText;
using girvane::testing::BoxNotANumberText;

// The sample with every box of every window listed: heights considered,
// a constant weight, girder heights and rib counts given.
DataSet EveryBoxSample() {
  DataSet ds = girvane::testing::WebCheckedSample();
  girvane::testing::ShowEveryNumberBox(ds);
  ds.InputStatus[3] = 4;  // with heights, the stage is offered
  return ds;
}

// Boxes that are no number boxes of their window's store: the project
// title, and the web panel table's count, which its own check refuses.
bool NotANumberBox(const std::string& window, const QString& box) {
  return (window == "frmInCond" || window == "frmInWebCond2") && box == "Text1";
}

class NumberBoxesWindowTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override {
    StartWindow(QSize(1200, 980), true);
    OpenProject(EveryBoxSample());
  }

  // The window of a tree node, opened by a click; nullptr when none opens.
  InputWindow* OpenNode(const TreeNodeDef& node) {
    QApplication::setActiveWindow(window.get());
    TreeNodeClicked(window->context(), node.index);
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(WindowOf(node));
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }
  static std::string WindowOf(const TreeNodeDef& node) { return ItemWindowOf(*node.item).windowId; }
  bool Close(const TreeNodeDef& node) { return CloseChild(WindowOf(node).c_str()); }

  // The item nodes whose windows are input windows, each opened and closed.
  std::vector<TreeNodeDef> InputWindowNodes() {
    std::vector<TreeNodeDef> nodes;
    for (const TreeNodeDef& node : TreeNodes()) {
      if (node.kind != TreeNodeKind::Item) continue;
      InputWindow* w = OpenNode(node);
      if (w != nullptr) nodes.push_back(node);
      if (QMdiSubWindow* child = window->childWindow(WindowOf(node))) {
        if (!child->close()) delete child;
      } else if (QWidget* own = window->ownWindow(WindowOf(node))) {
        own->close();
      }
      QApplication::processEvents();
    }
    ui.events.clear();
    return nodes;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.boxes()) texts.push_back(box.text);
    return texts;
  }

  // The text put into the box as a user does: typed key by key, or pasted
  // over the selected text.
  static void Enter(QLineEdit* box, const std::string& text, bool pasted) {
    if (pasted) {
      box->setFocus();
      box->selectAll();
      QApplication::clipboard()->setText(QString::fromStdString(text));
      box->paste();
      if (text.empty()) box->del();  // an empty paste does nothing
    } else {
      TypeInto(box, text.c_str());
    }
  }
};

TEST_F(NumberBoxesWindowTest, EveryNumberBoxRefusesWhatIsNoNumberAndStoresTheNumberRetyped) {
  const std::vector<TreeNodeDef> nodes = InputWindowNodes();
  std::vector<std::string> withBoxes;
  for (const TreeNodeDef& node : nodes) {
    const std::string id = WindowOf(node);
    OpenProject(EveryBoxSample());
    InputWindow* w = OpenNode(node);
    ASSERT_NE(w, nullptr) << id;
    const std::vector<NumberBoxField> listed = w->numberBoxes();

    // Every box of the window that takes a typed text is listed, or holds
    // text by design; read-only boxes, count boxes and a grid's editors are
    // no number boxes of the window.
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
      if (box->isReadOnly() || qobject_cast<CountBox*>(box) != nullptr) continue;
      bool inGrid = false;
      for (QWidget* p = box->parentWidget(); p != nullptr; p = p->parentWidget())
        inGrid = inGrid || qobject_cast<SheetWidget*>(p) != nullptr;
      if (inGrid || NotANumberBox(id, box->objectName())) continue;
      bool found = false;
      for (const NumberBoxField& f : listed) found = found || box->objectName() == f.control;
      EXPECT_TRUE(found) << id << " " << box->objectName().toStdString() << " is not listed";
    }
    ASSERT_TRUE(Close(node)) << id;
    if (listed.empty()) continue;
    withBoxes.push_back(id);

    for (const NumberBoxField& field : listed) {
      // Each box on the project as it was: an empty rib count before it
      // would end the counts there.
      OpenProject(EveryBoxSample());
      // A greyed box takes no text, and keeps none its store cannot take
      // from before it was greyed (GreyedBoxesTest).
      w = OpenNode(node);
      ASSERT_NE(w, nullptr);
      const bool greyed = !w->findChild<QLineEdit*>(field.control)->isEnabled();
      ASSERT_TRUE(Close(node));
      if (greyed) continue;
      for (const bool pasted : {false, true}) {
        for (const std::string text : {"2,500", "1,5", "abc", ""}) {
          SCOPED_TRACE(id + " " + field.control + " \"" + text + "\"" +
                       (pasted ? " pasted" : " typed"));
          w = OpenNode(node);
          ASSERT_NE(w, nullptr);
          auto* box = w->findChild<QLineEdit*>(field.control);
          ASSERT_NE(box, nullptr);
          Enter(box, text, pasted);
          ASSERT_EQ(box->text().toStdString(), text);
          ui.events.clear();
          const DataSet before = *ds;
          if (field.emptyMeans && text.empty()) {
            // What nothing means in this box: stored, shown empty again.
            ASSERT_TRUE(Close(node));
            EXPECT_TRUE(ui.boxes().empty());
            w = OpenNode(node);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->findChild<QLineEdit*>(field.control)->text(), "");
            box = w->findChild<QLineEdit*>(field.control);
          } else {
            EXPECT_FALSE(Close(node));
            ASSERT_NE(window->childWindow(id), nullptr) << "the window closed";
            ASSERT_EQ(ui.boxes().size(), 1u);
            EXPECT_EQ(ui.boxes()[0].text, text.empty() ? BoxNoNumberText(field.label)
                                                       : BoxNotANumberText(field.label, text));
            EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
            EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
            EXPECT_TRUE(*ds == before) << "the refused close stored something";
            EXPECT_EQ(box->text().toStdString(), text);
            EXPECT_EQ(QApplication::focusWidget(), box);
          }
          // The number meant, typed over it, is stored and shown again.
          ui.events.clear();
          Enter(box, "3", pasted);
          ASSERT_TRUE(Close(node));
          EXPECT_TRUE(ui.boxes().empty());
          w = OpenNode(node);
          ASSERT_NE(w, nullptr);
          const std::string shown = w->findChild<QLineEdit*>(field.control)->text().toStdString();
          const std::optional<double> number = parseEnteredNumber(shown);
          ASSERT_TRUE(number.has_value()) << shown;
          EXPECT_NEAR(*number, 3.0, 1e-9) << shown;
          ASSERT_TRUE(Close(node));
        }
      }
    }
  }
  // The windows the engineer meets with number boxes, among those found.
  for (const char* id : {"frmInCond", "frmInFix", "frmInStep", "frmInSectCond", "frmInWebCond"})
    EXPECT_NE(std::find(withBoxes.begin(), withBoxes.end(), id), withBoxes.end()) << id;
}

TEST_F(NumberBoxesWindowTest, StepIntervalAndGirderHeightTypedWithSeparatorsKeepTheWindowOpen) {
  struct Case {
    const char* menu;
    const char* id;
    const char* box;
    const char* typed;
    const char* next;  // a box typed into after it
    const char* nextTyped;
    const char* message;
  };
  const Case cases[] = {
      {"mnuInStep", "frmInStep", "Text3", "2,5", "Text1", "0",
       "「③ステップ間隔」に数値として読めない値（2,5）が入力されています。"
       "数値を入力し直して下さい。"},
      {"mnuInSectCond", "frmInSectCond", "Text4_0", "2,500", "Text2", "1.25",
       "「④桁高（鈑桁）」に数値として読めない値（2,500）が入力されています。"
       "数値を入力し直して下さい。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    auto* w = OpenChild<InputWindow>(k.menu, k.id);
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QLineEdit*>(k.box);
    TypeInto(box, k.typed);
    // The engineer went on to another box before closing.
    TypeInto(w->findChild<QLineEdit*>(k.next), k.nextTyped);
    ui.events.clear();
    const DataSet before = *ds;
    EXPECT_FALSE(CloseChild(k.id));
    ASSERT_NE(window->childWindow(k.id), nullptr);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, k.message);
    EXPECT_TRUE(*ds == before);
    EXPECT_EQ(QApplication::focusWidget(), box);
    TypeInto(box, "2500");
    EXPECT_TRUE(CloseChild(k.id));
  }
  EXPECT_EQ(ds->StepPitch, 2500.0);
  EXPECT_EQ(ds->GirderHeightIG, 2.5);
}

TEST_F(NumberBoxesWindowTest, TheTreeTakingTheFocusIsRefusedAndTheBoxTakesItBack) {
  const double pitch = ds->StepPitch;
  auto* w = OpenChild<InputWindow>("mnuInStep", "frmInStep");
  ASSERT_NE(w, nullptr);
  auto* box = w->findChild<QLineEdit*>("Text3");
  TypeInto(box, "2,5");
  TypeInto(w->findChild<QLineEdit*>("Text1"), "0");
  ui.events.clear();
  window->tree()->setFocus();
  QApplication::processEvents();
  ASSERT_NE(window->childWindow("frmInStep"), nullptr);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            "「③ステップ間隔」に数値として読めない値（2,5）が入力されています。"
            "数値を入力し直して下さい。");
  EXPECT_EQ(ds->StepPitch, pitch);

  // Another item clicked: not told again, the window takes the front back
  // with the box current.
  for (const TreeNodeDef& node : TreeNodes())
    if (node.kind == TreeNodeKind::Item &&
        std::string(ItemWindowOf(*node.item).windowId) == "frmInFix")
      TreeNodeClicked(window->context(), node.index);
  QApplication::processEvents();
  EXPECT_EQ(ui.boxes().size(), 1u);
  EXPECT_NE(window->childWindow("frmInStep"), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), box);
  TypeInto(box, "2.5");
  EXPECT_TRUE(CloseChild("frmInStep"));
  EXPECT_EQ(ds->StepPitch, 2.5);
}

// Every count box of every input window, typed key by key: a text that
// gives no count stays as typed when the box is left, and the close is
// refused naming the box with the box current, whatever count its first keys
// gave at once; the count retyped closes the window and is shown again.
TEST_F(NumberBoxesWindowTest, CountBoxesNameWhatGivesNoCountAtTheClose) {
  const std::vector<TreeNodeDef> nodes = InputWindowNodes();
  int counted = 0;
  for (const TreeNodeDef& node : nodes) {
    const std::string id = WindowOf(node);
    InputWindow* w = OpenNode(node);
    ASSERT_NE(w, nullptr) << id;
    std::vector<QString> names;
    for (CountBox* count : w->findChildren<CountBox*>())
      if (count->isEnabled()) names.push_back(count->objectName());
    ASSERT_TRUE(Close(node)) << id;
    for (const QString& name : names) {
      for (const char* text : {"2,500", "1,5", "abc", "2,", ""}) {
        SCOPED_TRACE(id + " " + name.toStdString() + " \"" + text + "\"");
        w = OpenNode(node);
        ASSERT_NE(w, nullptr);
        auto* count = w->findChild<CountBox*>(name);
        ASSERT_NE(count, nullptr);
        ++counted;
        const QString shown = count->text();
        ShowTabsOf(count);
        Enter(count, text, false);
        QTest::keyClick(count, Qt::Key_Tab);  // the box is left
        EXPECT_EQ(count->text().toStdString(), text);
        ui.events.clear();
        EXPECT_FALSE(Close(node));
        ASSERT_NE(window->childWindow(id), nullptr) << "the window closed";
        const std::string label = count->label();
        EXPECT_FALSE(label.empty());
        const std::string told =
            *text == '\0' ? BoxNoNumberText(label) : BoxNotANumberText(label, text);
        EXPECT_EQ(Messages(), std::vector<std::string>{told});
        EXPECT_EQ(QApplication::focusWidget(), count);
        // The count it had, retyped: the window closes and shows it again.
        Enter(count, shown.toStdString(), false);
        ASSERT_TRUE(Close(node));
        w = OpenNode(node);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->findChild<CountBox*>(name)->text(), shown);
        ASSERT_TRUE(Close(node));
      }
    }
  }
  EXPECT_GT(counted, 0);
}

}  // namespace
}  // namespace girvane::gui
