// The number boxes that a choice of their own window greys, found by
// opening every input window of the navigation tree and clicking every
// option and check box it offers against every box its store reads: a box
// greyed while it holds what the store cannot take ("abc", a text with a
// comma, nothing, a number below what its rule in force takes) shows again
// what it held when the window opened, so the
// close is accepted and the window reopened shows what it showed; a number
// typed before the box was greyed is stored and shown again. On no close is
// a greyed box named, since no refusal could make it current.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/input/number_boxes.h"
#include "app/item_openers.h"
#include "app/item_windows.h"
#include "app/navigation_tree.h"
#include "box_refusal_texts.h"
#include "gui/main_window_fixture.h"
#include "input/input_window.h"
#include "model/number_parse.h"
#include "sample_project.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

DataSet EveryBoxSample() {
  DataSet ds = girvane::testing::WebCheckedSample();
  girvane::testing::ShowEveryNumberBox(ds);
  ds.InputStatus[3] = 4;
  ds.ReinforceMode = 1;  // the thickness and rib-count boxes enabled
  ds.StepAutoMode = 1;   // the step rules' boxes enabled
  ds.StepPierBefore = 1;
  ds.StepPierAfter = 1;
  return ds;
}

class GreyedBoxesTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override {
    StartWindow(QSize(1200, 980), true);
    OpenProject(EveryBoxSample());
  }

  InputWindow* OpenNode(const TreeNodeDef& node) {
    QApplication::setActiveWindow(window.get());
    TreeNodeClicked(window->context(), node.index);
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(WindowOf(node));
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }
  static std::string WindowOf(const TreeNodeDef& node) { return ItemWindowOf(*node.item).windowId; }
  bool Close(const TreeNodeDef& node) { return CloseChild(WindowOf(node).c_str()); }

  // The window of the node on the sample as it was.
  InputWindow* Fresh(const TreeNodeDef& node) {
    OpenProject(EveryBoxSample());
    return OpenNode(node);
  }

  // The options and check boxes of the window a user can click now.
  static std::vector<QString> Choices(InputWindow* w) {
    std::vector<QString> names;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isCheckable() && b->isEnabled() && !b->objectName().isEmpty())
        names.push_back(b->objectName());
    return names;
  }

  static void Click(InputWindow* w, const QString& name) {
    auto* b = w->findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    ShowTabsOf(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }

  // A choice that enables the box when it opens greyed; "" when it opens
  // enabled, nullopt when no single choice enables it.
  std::optional<QString> Enabling(const TreeNodeDef& node, const std::string& box) {
    InputWindow* w = Fresh(node);
    const QString name = QString::fromStdString(box);
    if (w->findChild<QLineEdit*>(name)->isEnabled()) {
      Close(node);
      return QString();
    }
    const std::vector<QString> choices = Choices(w);
    Close(node);
    for (const QString& choice : choices) {
      w = Fresh(node);
      Click(w, choice);
      const bool on = w->findChild<QLineEdit*>(name)->isEnabled();
      Close(node);
      if (on) return choice;
    }
    return std::nullopt;
  }
};

TEST_F(GreyedBoxesTest, ABoxGreyedByAChoiceKeepsNoTextItsStoreCannotTake) {
  std::vector<TreeNodeDef> nodes;
  for (const TreeNodeDef& node : TreeNodes()) {
    if (node.kind != TreeNodeKind::Item) continue;
    if (OpenNode(node) != nullptr) nodes.push_back(node);
    if (QMdiSubWindow* child = window->childWindow(WindowOf(node))) {
      if (!child->close()) delete child;
    } else if (QWidget* own = window->ownWindow(WindowOf(node))) {
      own->close();
    }
    QApplication::processEvents();
  }
  std::set<std::pair<std::string, std::string>> greyed;
  for (const TreeNodeDef& node : nodes) {
    const std::string id = WindowOf(node);
    InputWindow* w = Fresh(node);
    ASSERT_NE(w, nullptr) << id;
    struct Box {
      std::string control;
      bool emptyMeans;  // an empty box means something
      double least;     // the least its rule in force takes
    };
    std::vector<Box> boxes;
    for (const NumberBoxField& f : w->numberBoxes())
      boxes.push_back({f.control, f.emptyMeans, f.least});
    Close(node);
    for (const auto& [box, emptyMeans, least] : boxes) {
      const std::optional<QString> first = Enabling(node, box);
      if (!first) continue;
      const QString name = QString::fromStdString(box);
      w = Fresh(node);
      if (!first->isEmpty()) Click(w, *first);
      const std::vector<QString> choices = Choices(w);
      Close(node);
      for (const QString& choice : choices) {
        // A choice that does not grey the box with "abc" in it is not tried further.
        for (const char* typed : {"abc", "2,5", "", "0", "3"}) {
          SCOPED_TRACE(id + " " + box + " \"" + typed + "\" then " + choice.toStdString());
          w = Fresh(node);
          if (!first->isEmpty()) Click(w, *first);
          auto* shown = w->findChild<QLineEdit*>(name);
          const QString opened = shown->text();
          TypeInto(shown, typed);
          Click(w, choice);
          if (shown->isEnabled()) {
            shown->setText(opened);
            Close(node);
            break;
          }
          greyed.insert({id, box});
          const std::string entered = shown->text().toStdString();
          const std::optional<double> typedNumber = parseEnteredNumber(entered);
          const bool kept =
              (typedNumber && *typedNumber >= least) || (emptyMeans && entered.empty());
          const QString atClose = shown->text();
          // A box its store no longer reads once greyed (the nose boxes
          // while heights are not considered) shows what the close stores
          // in its place.
          bool read = false;
          for (const NumberBoxField& f : w->numberBoxes()) read = read || f.control == box;
          if (!read) {
            // nothing to compare before the reopening
          } else if (kept) {
            EXPECT_EQ(atClose.toStdString(), entered) << "what the store takes was replaced";
          } else {
            EXPECT_EQ(atClose, opened) << "greyed, it shows another text than when it opened";
          }
          ui.events.clear();
          const bool closed = Close(node);
          if (!closed) {
            // Refused for an entry still open to the user, never the grey box.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_NE(focus, shown) << "the refusal named the greyed box";
            EXPECT_TRUE(focus->isEnabled());
            ADD_FAILURE() << "refused: " << (ui.boxes().empty() ? "" : ui.boxes()[0].text);
            delete window->childWindow(id);  // the next case opens the project afresh
            continue;
          }
          EXPECT_TRUE(ui.boxes().empty());
          w = OpenNode(node);
          ASSERT_NE(w, nullptr);
          const QString reopened = w->findChild<QLineEdit*>(name)->text();
          EXPECT_EQ(parseEnteredNumber(reopened.toStdString()),
                    parseEnteredNumber(atClose.toStdString()))
              << "shown at the close " << atClose.toStdString() << ", reopened "
              << reopened.toStdString();
          if (typedNumber && kept && read) {
            EXPECT_EQ(parseEnteredNumber(reopened.toStdString()), typedNumber)
                << "the number typed was lost";
          }
          Close(node);
        }
      }
    }
  }
  // Every box the windows grey by a choice was reached.
  const std::set<std::pair<std::string, std::string>> expected = {
      {"frmInCond", "Text2"},        {"frmInCond", "Text3"},        {"frmInCond", "Text7"},
      {"frmInStep", "Text2"},        {"frmInStep", "Text4_0"},      {"frmInStep", "Text4_2"},
      {"frmInStep", "Text51_0"},     {"frmInStep", "Text51_1"},     {"frmInStep", "Text52"},
      {"frmInSectCond", "Text61"},   {"frmInSectCond", "Text62_0"}, {"frmInSectCond", "Text62_1"},
      {"frmInSectCond", "Text62_2"}, {"frmInSectCond", "Text63"},   {"frmInSectCond", "Text4_0"},
      {"frmInWebCond", "Text4"},     {"frmInSectCond", "Text4_1"},  {"frmInSectCond", "Text4_2"},
  };
  for (const auto& pair : expected)
    EXPECT_TRUE(greyed.contains(pair)) << pair.first << " " << pair.second << " never greyed";
  for (const auto& pair : greyed)
    EXPECT_TRUE(expected.contains(pair)) << pair.first << " " << pair.second << " greyed too";
}

}  // namespace
}  // namespace girvane::gui
