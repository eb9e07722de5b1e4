// Every number box of the input windows, as each window's store lists them:
// a text that is not a number, or nothing where nothing means nothing, is
// refused by name before anything of the close is stored; an empty box
// whose emptiness has a meaning of its own stores that meaning; a number
// retyped over the refused text is stored and shown again.
#include "app/input/number_boxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/input/basic_conditions_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/section_conditions_input.h"
#include "app/input/step_control_input.h"
#include "app/input/web_conditions_input.h"
#include "box_refusal_texts.h"
#include "core/app/fake_project_files.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "model/count_text.h"
#include "model/init.h"
#include "model/number_parse.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::BoxNoNumberText;
using testing::BoxNotANumberText;
using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;

// A new project in which every window lists all its boxes.
DataSet EveryBoxProject() {
  DataSet ds;
  InitNewFile(ds);
  testing::ShowEveryNumberBox(ds);
  ds.NoseElevNode = 4;
  ds.BearingWidth = 0.5;
  ds.HStiffPos1 = 0.2;
  ds.HStiffPos21 = 0.14;
  ds.HStiffPos22 = 0.36;
  return ds;
}

// A window with number boxes over the test's own controls: opened on the
// data set, its boxes typed into, closed, opened again.
struct BoxWindow {
  virtual ~BoxWindow() = default;
  virtual std::vector<NumberBoxField> boxes() = 0;
  virtual bool close() = 0;
  virtual void reopen() = 0;

  // The text typed into the box named `control`, over what it showed.
  void type(const std::string& control, const std::string& text) {
    for (const NumberBoxField& f : boxes())
      // The entry is one of this window's own controls.
      if (control == f.control) return const_cast<NumberEntry*>(f.entry)->take(text);
    ADD_FAILURE() << "no box " << control;
  }
  const NumberEntry& entry(const std::string& control) {
    for (const NumberBoxField& f : boxes())
      if (control == f.control) return *f.entry;
    throw std::logic_error("no box " + control);
  }

  DataSet ds = EveryBoxProject();
  ScriptedUi ui;
  ScriptedHost host;
};

struct StepWindow : BoxWindow {
  StepWindow() { reopen(); }
  std::vector<NumberBoxField> boxes() override { return StepControlBoxes(c); }
  bool close() override { return WriteInStep(ds, c, ui); }
  void reopen() override {
    c = StepControls{};
    ReadInStep(ds, c);
  }
  StepControls c;
};

struct FixWindow : BoxWindow {
  FixWindow() { reopen(); }
  std::vector<NumberBoxField> boxes() override { return FixedSupportBoxes(first); }
  bool close() override { return WriteInFix(ds, sheet, first, ui); }
  void reopen() override {
    sheet = Sheet{};
    SetSpreadInFix(ds, sheet);
    ReadInFix(ds, sheet, first);
  }
  Sheet sheet;
  NumberEntry first;
};

struct CondWindow : BoxWindow {
  CondWindow() { reopen(); }
  std::vector<NumberBoxField> boxes() override { return CondBoxes(c); }
  bool close() override { return WriteInCond(ds, c, ui); }
  void reopen() override {
    c = CondControls{};
    ReadInCond(ds, c, ui, host);
  }
  CondControls c;
};

struct SectCondWindow : BoxWindow {
  SectCondWindow() { reopen(); }
  std::vector<NumberBoxField> boxes() override { return SectCondBoxes(c); }
  bool close() override { return WriteInSectCond(ds, c, ui); }
  void reopen() override {
    c = SectCondControls{};
    ReadInSectCond(ctx, c);
  }
  AppState app;
  ShellState shell;
  FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  SectCondControls c;
};

struct WebCondWindow : BoxWindow {
  WebCondWindow() { reopen(); }
  std::vector<NumberBoxField> boxes() override { return WebCondBoxes(c); }
  bool close() override { return WriteInWebCond(ds, c, ui); }
  void reopen() override {
    c = WebCondControls{};
    ReadInWebCond(ds, c);
  }
  WebCondControls c;
};

struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<BoxWindow>()> open;
};

template <typename W>
WindowCase Case(const char* name) {
  return {name, [] { return std::make_unique<W>(); }};
}

const std::vector<WindowCase>& Windows() {
  static const std::vector<WindowCase> windows = {
      Case<CondWindow>("基本条件"),        Case<FixWindow>("固定支点"),
      Case<StepWindow>("ステップ"),        Case<SectCondWindow>("断面条件"),
      Case<WebCondWindow>("腹板基本条件"),
  };
  return windows;
}

// A thousands separator, a decimal comma, letters, nothing, and a
// full-width blank (nothing as the input method types it).
const char* const kTexts[] = {"2,500", "1,5", "abc", "", "\u3000"};

bool Blank(const std::string& text) {
  return text.empty() || text == "\u3000";
}

TEST(NumberBoxes, EveryBoxRefusesWhatIsNoNumberByNameAndStoresTheNumberRetyped) {
  for (const WindowCase& window : Windows()) {
    const std::vector<NumberBoxField> listed = window.open()->boxes();
    ASSERT_FALSE(listed.empty()) << window.name;
    for (const NumberBoxField& box : listed) {
      for (const std::string text : kTexts) {
        SCOPED_TRACE(std::string(window.name) + " " + box.control + " \"" + text + "\"");
        std::unique_ptr<BoxWindow> w = window.open();
        const DataSet before = w->ds;
        w->type(box.control, text);
        if (box.emptyMeans && Blank(text)) {
          // The box's meaning for nothing: stored, and shown empty again.
          ASSERT_TRUE(w->close());
          EXPECT_TRUE(w->ui.boxes().empty());
          w->reopen();
          EXPECT_EQ(w->entry(box.control).text, "");
        } else {
          EXPECT_FALSE(w->close());
          ASSERT_EQ(w->ui.boxes().size(), 1u);
          const auto told = w->ui.boxes()[0];
          EXPECT_EQ(told.text,
                    Blank(text) ? BoxNoNumberText(box.label) : BoxNotANumberText(box.label, text));
          EXPECT_EQ(told.title, "入力エラー");
          EXPECT_EQ(told.icon, Icon::Error);
          EXPECT_TRUE(w->ds == before) << "something of the refused close was stored";
          EXPECT_EQ(w->entry(box.control).text, text) << "the box keeps the text for retyping";
        }
        // The number the engineer meant, typed over it.
        w->ui.events.clear();
        w->type(box.control, "3");
        ASSERT_TRUE(w->close());
        EXPECT_TRUE(w->ui.boxes().empty());
        w->reopen();
        const std::optional<double> shown = w->entry(box.control).number();
        ASSERT_TRUE(shown.has_value());
        EXPECT_NEAR(*shown, 3.0, 1e-9);
      }
    }
  }
}

TEST(NumberBoxes, TheFirstBoxInTheWindowsOrderIsNamed) {
  for (const WindowCase& window : Windows()) {
    SCOPED_TRACE(window.name);
    std::unique_ptr<BoxWindow> w = window.open();
    const std::vector<NumberBoxField> listed = w->boxes();
    // The last and the first box hold letters: the first is named.
    w->type(listed.back().control, "x");
    w->type(listed.front().control, "y");
    EXPECT_FALSE(w->close());
    ASSERT_EQ(w->ui.boxes().size(), 1u);
    EXPECT_EQ(w->ui.boxes()[0].text, BoxNotANumberText(listed.front().label, "y"));
  }
}

TEST(NumberBoxes, StepIntervalAndGirderHeightWithSeparatorsAreRefusedByName) {
  {
    StepWindow w;
    w.ds.StepPitch = 5;
    w.reopen();
    w.type("Text3", "2,5");
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.ds.StepPitch, 5.0);
    ASSERT_EQ(w.ui.boxes().size(), 1u);
    EXPECT_EQ(w.ui.boxes()[0].text,
              "「③ステップ間隔」に数値として読めない値（2,5）が入力されています。"
              "数値を入力し直して下さい。");
  }
  {
    SectCondWindow w;
    w.type("Text4_0", "2,500");
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.ds.GirderHeightIG, 1.2);
    ASSERT_EQ(w.ui.boxes().size(), 1u);
    EXPECT_EQ(w.ui.boxes()[0].text,
              "「④桁高（鈑桁）」に数値として読めない値（2,500）が入力されています。"
              "数値を入力し直して下さい。");
  }
}

TEST(NumberBoxes, BoxesTheStoreDoesNotReadAreNotChecked) {
  // An unticked constant weight stores 0 whatever its box shows; without
  // heights the nose boxes are not read.
  CondWindow w;
  w.c.weights[3] = false;
  w.c.considerHeight = 0;
  w.c.constantWeight.take("abc");
  w.c.noseElevation.take("abc");
  w.c.noseElevNode.take("");
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(w.ui.boxes().empty());
  EXPECT_EQ(w.ds.ConstantWeight, 0.0);
  EXPECT_EQ(w.ds.NoseElevation, 0.0);
}

// A number beyond what the program carries, in every box: the close is
// refused naming the box, or what it stores saves, opens again and shows
// the number typed (a rib count held to its bound, as its box shows at
// once). The node box stored the old node under "3000000000" and said
// nothing.
TEST(NumberBoxes, EveryBoxRefusesANumberItsFieldCannotHoldAndSavesWhatItTakes) {
  const char* const huge[] = {"3000000000", "1e10", "1e308"};
  for (const WindowCase& window : Windows()) {
    for (const NumberBoxField& box : window.open()->boxes()) {
      for (const std::string text : huge) {
        SCOPED_TRACE(std::string(window.name) + " " + box.control + " \"" + text + "\"");
        std::unique_ptr<BoxWindow> w = window.open();
        const DataSet before = w->ds;
        w->type(box.control, text);
        if (!w->close()) {
          ASSERT_EQ(w->ui.boxes().size(), 1u);
          EXPECT_EQ(w->ui.boxes()[0].text, "「" + box.label + "」の値（" + text +
                                               "）が大きすぎます。数値を入力し直して下さい。");
          EXPECT_EQ(w->ui.boxes()[0].title, "入力エラー");
          EXPECT_TRUE(w->ds == before) << "something of the refused close was stored";
          continue;
        }
        EXPECT_TRUE(w->ui.boxes().empty());
        std::string bytes;
        ASSERT_NO_THROW(bytes = DataFileBytes(w->ds)) << "a Save would fail";
        ScriptedUi openUi;
        DataSet reopened;
        ASSERT_TRUE(OpenProjectBytes(reopened, bytes, openUi));
        w->ds = reopened;
        w->reopen();
        const std::optional<double> shown = w->entry(box.control).number();
        ASSERT_TRUE(shown.has_value());
        const double typed = *parseNumber(text);
        const std::string control = box.control;
        if (control.starts_with("Text62"))
          EXPECT_EQ(*shown, MaxBoxCount);
        else
          EXPECT_NEAR(*shown / typed, 1.0, 1e-9);
      }
    }
  }
}

TEST(NumberBoxes, TheNoseNodeBeyondItsFieldIsRefusedAndTheOldNodeStays) {
  for (const char* text : {"3000000000", "1e10"}) {
    CondWindow w;
    w.type("Text3", text);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.ds.NoseElevNode, 4);
    ASSERT_EQ(w.ui.boxes().size(), 1u);
    EXPECT_EQ(w.ui.boxes()[0].text, std::string("「高さを変える起点の格点番号」の値（") + text +
                                        "）が大きすぎます。数値を入力し直して下さい。");
  }
  // The largest node the field holds is taken; a negative one is node 0.
  CondWindow w;
  w.type("Text3", "2147483647");
  EXPECT_TRUE(w.close());
  EXPECT_EQ(w.ds.NoseElevNode, 2147483647);
  w.reopen();
  w.type("Text3", "-3000000000");
  EXPECT_TRUE(w.close());
  EXPECT_EQ(w.ds.NoseElevNode, 0);
}

TEST(NumberBoxes, BlankEntries) {
  for (const char* blank : {"", " ", "\t", "\u3000", " \u3000 "}) EXPECT_TRUE(IsBlankEntry(blank));
  for (const char* text : {"0", " 1", "\u30001", "a", "\u3001"}) EXPECT_FALSE(IsBlankEntry(text));
}

}  // namespace
}  // namespace girvane
