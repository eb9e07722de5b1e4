// The figure windows keep the drawing they show while nothing it is drawn
// from has changed: coming back to the front, a window whose data set,
// display settings, paper, language, page, force choices and size are as
// they were shows the drawing it had, which is the drawing a fresh run of
// its figure makes; after any of them has changed it draws afresh.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/figure_windows.h"
#include "figures/disp_figure.h"
#include "figures/force_figure.h"
#include "figures/model_figure.h"
#include "figures/react_figure.h"
#include "figures/step_figure.h"
#include "gui/views/same_drawing.h"
#include "gui/views/table_window_fixture.h"
#include "model/used_rows.h"
#include "platform/canvas_view.h"
#include "views/figure_window.h"

// The project file's list of statements names a local "slots", which Qt
// takes for its keyword.
#pragma push_macro("slots")
#undef slots
#include "files/data_file_statements.h"
#pragma pop_macro("slots")

namespace girvane::gui {
namespace {

using testing::CanvasLike;
using testing::ExpectSameDrawing;
using testing::TableWindowTest;

// The display settings of the launching figures in the order the project
// file lists them, one entry a value: a pass over the list that changes its
// entry `k` and says which it was.
class ChangeEntry {
 public:
  static constexpr bool reading = false;
  explicit ChangeEntry(std::size_t k) : k_(k) {}

  void item(Byte& v) { visit(v, ""); }
  void item(Integer& v) { visit(v, ""); }
  void item(Long& v) { visit(v, ""); }
  void item(Double& v, const FieldName& where) { visit(v, where.text()); }
  void item(String& v, const FieldName& where) { visit(v, where.text()); }
  void endLine() {}

  std::size_t count() const { return n_; }
  const std::string& what() const { return what_; }
  const void* changed() const { return changed_; }

 private:
  static void Change(Byte& v) { v = v == 0 ? 1 : 0; }
  static void Change(Integer& v) { ++v; }
  static void Change(Long& v) { ++v; }
  static void Change(Double& v) { v = v * 1.25 + 0.5; }
  // A format one place longer (or a first one with a place).
  static void Change(String& v) { v += v.find('.') != std::string::npos ? "0" : ".0"; }

  template <typename T>
  void visit(T& v, const std::string& name) {
    if (!name.empty()) last_ = name;
    if (n_++ != k_) return;
    Change(v);
    changed_ = &v;
    what_ = "setting " + std::to_string(k_) + " (" + (name.empty() ? "after " + last_ : name) + ")";
  }

  std::size_t k_;
  std::size_t n_ = 0;
  std::string last_ = "the first";
  std::string what_;
  const void* changed_ = nullptr;
};

std::size_t DisplaySettingCount() {
  DataSet ds;
  ChangeEntry none(static_cast<std::size_t>(-1));
  data_file::launchFigures(none, ds);
  return none.count();
}

// One figure window, its menu command and its figure drawn afresh from the
// data set and the program's state as they stand.
struct Figure {
  const char* id;
  const char* menu;
  std::function<void(Canvas&, DataSet&, const AppState&)> draw;
};

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = {
      {"frmOutFigModel", "mnuOutFigModel",
       [](Canvas& c, DataSet& ds, const AppState& app) {
         DrawModelFigure(c, ds, app.FigModelNodeTwoRows);
       }},
      {"frmOutFigStep", "mnuOutFigStep",
       [](Canvas& c, DataSet& ds, const AppState& app) {
         DrawStepFigure(c, ds, app.StepFigFirst, app.StepFigLast);
       }},
      {"frmOutFigForce", "mnuOutFigSectForce",
       [](Canvas& c, DataSet& ds, const AppState& app) {
         DrawGraphForce(c, ds, app.ForceFigKind, app.ForceFigOneStep, app.ForceFigStep);
       }},
      {"frmOutFigReact", "mnuOutFigReact",
       [](Canvas& c, DataSet& ds, const AppState&) { DrawGraphReact(c, ds); }},
      {"frmOutFigDisp", "mnuOutFigTip",
       [](Canvas& c, DataSet& ds, const AppState&) { DrawGraphDisp(c, ds); }},
  };
  return figures;
}

class KeptDrawingTest : public TableWindowTest {
 protected:
  // Three steps a page, so that the step window has pages to turn; the
  // model figure seen, so that its command is offered.
  void prepare(DataSet& sample) override {
    sample.FigStepPerPage = 3;
    sample.OutputStatus[0] = 1;
  }

  void SetUp() override {
    TableWindowTest::SetUp();
    for (const Figure& figure : Figures()) {
      TriggerMenu(figure.menu);
      ASSERT_NE(Shown(figure), nullptr) << figure.id;
    }
    QApplication::processEvents();
    other = OpenOtherChild();
  }

  FigureWindow* Shown(const Figure& figure) const {
    QMdiSubWindow* sub = Child(figure.id);
    return sub == nullptr ? nullptr : qobject_cast<FigureWindow*>(sub->widget());
  }

  // Every figure window brought to the front in turn, after another window
  // was: by figure, whether it drew afresh. Each shows what its figure
  // draws afresh from the data set as it stands.
  std::vector<bool> ComeBackToEach(const std::string& what) {
    std::vector<bool> drawn;
    for (const Figure& figure : Figures()) {
      SCOPED_TRACE(what + ", " + figure.id);
      Activate(other);
      FigureWindow* window = Shown(figure);
      EXPECT_EQ(window->drawnFlag().drawn, 0);
      // Held here, the kept record cannot be freed and its place taken by a
      // new one: another record means another drawing.
      const std::shared_ptr<const KeptDrawing> before = window->drawnFlag().kept;
      EXPECT_NE(before, nullptr);
      Activate(Child(figure.id));
      EXPECT_EQ(window->drawnFlag().drawn, 1);
      drawn.push_back(window->drawnFlag().kept != before);
      const Canvas& shown = window->view()->canvas();
      Canvas fresh = CanvasLike(shown, shown.metrics());
      DataSet copy = *ds;
      figure.draw(fresh, copy, app);
      ExpectSameDrawing(shown, fresh);
    }
    return drawn;
  }

  // Every window drawn afresh, or, with only given, that window alone, the
  // others keeping theirs.
  void ExpectEachDrawnAfresh(const std::string& what, const char* only = nullptr) {
    const std::vector<bool> drawn = ComeBackToEach(what);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const bool reads = only == nullptr || std::string(only) == Figures()[i].id;
      EXPECT_EQ(drawn[i], reads) << what << ": " << Figures()[i].id
                                 << (reads ? " kept its drawing" : " drew again");
    }
  }

  QMdiSubWindow* other = nullptr;
};

// With nothing changed, every window keeps its drawing, and that drawing is
// the one its figure makes afresh; again and again.
TEST_F(KeptDrawingTest, NothingChangedKeepsTheDrawingAFreshOneWouldMake) {
  for (int round = 0; round < 2; ++round) {
    const std::vector<bool> drawn = ComeBackToEach("round " + std::to_string(round));
    for (std::size_t i = 0; i < drawn.size(); ++i)
      EXPECT_FALSE(drawn[i]) << Figures()[i].id << " drew again with nothing changed";
  }
}

// Every display setting of the launching figures, as the project file lists
// them, changed between two activations: each window draws afresh, the
// drawing that of the changed settings.
TEST_F(KeptDrawingTest, EachDisplaySettingChangedDrawsAfresh) {
  const std::size_t settings = DisplaySettingCount();
  ASSERT_GT(settings, 60u);
  for (std::size_t k = 0; k < settings; ++k) {
    ChangeEntry change(k);
    data_file::launchFigures(change, *ds);
    // The force window sets the resisting-curve switches back to 0 while
    // no section check is done: the windows after it find the data set
    // their drawings were made from.
    if (change.changed() == &ds->FigForceShowResist ||
        change.changed() == &ds->FigForceShowResistReinf)
      ComeBackToEach(change.what());
    else
      ExpectEachDrawnAfresh(change.what());
  }
}

// The other inputs of the figures changed between two activations, one at
// a time: each window draws afresh and shows what its figure draws from
// them.
TEST_F(KeptDrawingTest, EachOtherInputChangedDrawsAfresh) {
  ASSERT_GT(ds->StepCount, 6);
  struct Input {
    const char* what;
    std::function<void()> change;
    const char* only = nullptr;  // the one window that reads it, else all
  };
  const std::vector<Input> inputs = {
      {"a node name", [&] { ds->Members[1].NodeName += "X"; }},
      {"a step name", [&] { ds->StepData[0].Name += "X"; }},
      {"a force at an element end", [&] { ds->StepElemForces(1, 1).M1 += 100; }},
      {"a reaction", [&] { ds->StepReactData(1, 1).Reaction += 100; }},
      {"a tip height", [&] { ds->TipHeightData(1, 0) += 0.05; }},
      {"a support's reaction curve hidden", [&] { ds->ReactShowFlags[0][0] = 0; }},
      {"the node labels in two rows", [&] { app.FigModelNodeTwoRows = 1; }, "frmOutFigModel"},
      {"the report's language", [&] { ds->PrtEnglish = 1; }},
      {"the step page", [&] { app.StepFigPage = 2; }, "frmOutFigStep"},
      {"the force kind", [&] { app.ForceFigKind = 1; }, "frmOutFigForce"},
      {"one step shown", [&] { app.ForceFigOneStep = 1; }, "frmOutFigForce"},
      {"the step shown", [&] { app.ForceFigStep = 3; }, "frmOutFigForce"},
      // Each window takes its place in the main window as it loads: a main
      // window resized resizes it.
      {"the window's size", [&] { window->resize(window->width() + 120, window->height() + 80); }},
  };
  for (const Input& input : inputs) {
    input.change();
    ExpectEachDrawnAfresh(input.what, input.only);
  }
  // Paper and orientation of every figure's report item, each on its own.
  for (const PrtItemIndex item :
       {ItemFigModel, ItemFigStep, ItemFigForce, ItemFigReact, ItemFigDisp}) {
    PrtItemRecord& record = ds->PrtItems[item];
    record.PaperSize = record.PaperSize == PaperA3 ? PaperA4 : PaperA3;
    ExpectEachDrawnAfresh("paper of item " + std::to_string(item));
    record.Orientation = record.Orientation == 0 ? 1 : 0;
    ExpectEachDrawnAfresh("orientation of item " + std::to_string(item));
  }
  // And then nothing: each keeps what it drew last.
  for (const bool drawn : ComeBackToEach("nothing changed")) EXPECT_FALSE(drawn);
}

// The settings dialog's redraw and the force window's options draw afresh
// whether or not anything changed.
TEST_F(KeptDrawingTest, ARedrawAskedForDrawsAfresh) {
  for (const Figure& figure : Figures()) {
    FigureWindow* window = Shown(figure);
    const std::shared_ptr<const KeptDrawing> before = window->drawnFlag().kept;
    window->redraw();
    EXPECT_NE(window->drawnFlag().kept, before) << figure.id;
    EXPECT_EQ(window->drawnFlag().drawn, 1) << figure.id;
  }
}

}  // namespace
}  // namespace girvane::gui
