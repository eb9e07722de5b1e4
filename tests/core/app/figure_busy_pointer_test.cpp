// The load routines of the figure windows lay their figure out under the
// busy pointer: on from before the first text is measured until after the
// last, off once the routine returns, and off again when the layout throws.
// The pointer is watched from inside the layout, through the metrics every
// text of a figure is measured with.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/chart_windows.h"
#include "app/figure_windows.h"
#include "app/step_figure_paging.h"
#include "core/app/fake_project_files.h"
#include "draw/canvas.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Fixed metrics that note, for every text measured, whether the pointer was
// busy; armed, the measurement throws as a failing layout would.
class WatchingMetrics final : public TextMetrics {
 public:
  explicit WatchingMetrics(const ScriptedUi& ui) : ui_(ui) {}

  double textWidth(std::string_view text, std::string_view font, double size) const override {
    see();
    return fixed_.textWidth(text, font, size);
  }
  double textHeight(std::string_view text, std::string_view font, double size) const override {
    see();
    return fixed_.textHeight(text, font, size);
  }

  mutable int busy = 0;
  mutable int idle = 0;
  bool failing = false;

 private:
  void see() const {
    ++(ui_.busyNow() ? busy : idle);
    if (failing) throw std::runtime_error("layout failed");
  }

  const ScriptedUi& ui_;
  FixedTextMetrics fixed_;
};

// What each figure window's load routine needs, over the calculated sample.
struct Bench {
  DataSet ds = testing::WebCheckedSample();
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  testing::ScriptedHost host;
  testing::FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  WatchingMetrics metrics{ui};
  Canvas canvas{metrics};
  FigureDrawnFlag flag;
  ForceWindowControls controls;
};

// One way a figure window lays its figure out afresh.
struct Layout {
  const char* name;
  std::function<void(Bench&)> run;
  bool load = false;  // a window's load routine, which keeps an unchanged drawing
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"model", [](Bench& b) { LoadModelFigure(b.ctx, b.canvas, b.flag); }, true},
      {"step, its page", [](Bench& b) { LoadStepFigure(b.ds, b.app, b.canvas, b.flag, b.ui); },
       true},
      {"step, 次へ", [](Bench& b) { TurnStepFigPage(b.ds, b.app, b.canvas, b.flag, +1, b.ui); }},
      {"step, back to page 1 after the batch print",
       [](Bench& b) { ReturnToFirstStepPage(b.ds, b.app, b.canvas, b.flag, b.ui); }},
      {"section force",
       [](Bench& b) { LoadForceFigure(b.ds, b.app, b.canvas, b.flag, b.controls, b.ui); }, true},
      {"reaction", [](Bench& b) { LoadReactFigure(b.ds, b.canvas, b.flag, b.ui); }, true},
      {"tip height", [](Bench& b) { LoadDispFigure(b.ds, b.canvas, b.flag, b.ui); }, true},
  };
  return layouts;
}

// The pointer's changes, as on and off in order.
std::vector<bool> PointerChanges(const ScriptedUi& ui) {
  std::vector<bool> changes;
  for (const testing::UiEvent& e : ui.events)
    if (e.kind == testing::UiEvent::Kind::Busy) changes.push_back(e.on);
  return changes;
}

void Prepare(Bench& b) {
  // Pages of three steps, page 1 shown, so that there is a next page.
  b.ds.FigStepPerPage = 3;
  b.app.StepFigPage = 1;
}

TEST(FigureBusyPointer, EveryLayoutRunsUnderTheBusyPointerAndEndsWithTheNormalOne) {
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    Bench b;
    Prepare(b);
    layout.run(b);
    EXPECT_TRUE(b.canvas.finished());
    EXPECT_GT(b.metrics.busy, 0) << "no text measured: the layout was not watched";
    EXPECT_EQ(b.metrics.idle, 0) << "texts measured with the normal pointer";
    EXPECT_EQ(PointerChanges(b.ui), (std::vector<bool>{true, false}));
    EXPECT_FALSE(b.ui.busyNow());
  }
}

// Back in front with nothing changed, a load routine keeps the drawing it
// shows: nothing is laid out, so the pointer stays as it is. Once the data
// set has changed, the new layout shows the busy pointer again.
TEST(FigureBusyPointer, AKeptDrawingLeavesThePointerAloneAndAChangedOneShowsIt) {
  for (const Layout& layout : Layouts()) {
    if (!layout.load) continue;
    SCOPED_TRACE(layout.name);
    Bench b;
    Prepare(b);
    layout.run(b);
    b.ui.events.clear();
    b.metrics.busy = b.metrics.idle = 0;
    b.flag.otherWindowActivated();
    ASSERT_TRUE(b.flag.activated());
    layout.run(b);
    EXPECT_TRUE(PointerChanges(b.ui).empty());
    EXPECT_EQ(b.metrics.busy + b.metrics.idle, 0) << "laid out again with nothing changed";
    EXPECT_EQ(b.flag.drawn, 1);

    b.flag.otherWindowActivated();
    b.ds.PrtEnglish = b.ds.PrtEnglish == 0 ? 1 : 0;
    layout.run(b);
    EXPECT_GT(b.metrics.busy, 0);
    EXPECT_EQ(b.metrics.idle, 0);
    EXPECT_EQ(PointerChanges(b.ui), (std::vector<bool>{true, false}));
  }
}

TEST(FigureBusyPointer, ALayoutThatThrowsLeavesTheNormalPointer) {
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    Bench b;
    Prepare(b);
    b.metrics.failing = true;
    EXPECT_THROW(layout.run(b), std::runtime_error);
    EXPECT_EQ(b.metrics.busy, 1);
    EXPECT_EQ(b.metrics.idle, 0);
    EXPECT_EQ(PointerChanges(b.ui), (std::vector<bool>{true, false}));
    EXPECT_FALSE(b.ui.busyNow());
  }
}

}  // namespace
}  // namespace girvane
