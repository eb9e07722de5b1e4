// Every number box of every window that shows its boxes as stored, from the
// window's own list of boxes, with texts generated from a seed: once shown,
// each box shows exactly what the window opened again after the close
// shows, and the close stores what it stored had the boxes not been shown
// (or, where a box ends the boxes after it, what the window opened again
// and closed stores). A box the store refuses stays as typed, and the other
// boxes still show what they store.
#include "app/input/boxes_as_stored.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/input/basic_conditions_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/section_conditions_input.h"
#include "app/input/step_control_input.h"
#include "app/input/web_conditions_input.h"
#include "app/shell_context.h"
#include "box_refusal_texts.h"
#include "core/app/fake_project_files.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedHost;
using testing::ScriptedUi;

// The sample with every box read by its store and none greyed.
DataSet EveryBoxSample() {
  DataSet ds = testing::WebCheckedSample();
  testing::ShowEveryNumberBox(ds);
  ds.ReinforceMode = 1;
  ds.StepAutoMode = 1;
  ds.StepPierBefore = 1;
  ds.StepPierAfter = 1;
  ds.LowerCheckMethod = 1;
  ds.WebGuideOn = 1;
  return ds;
}

// One window: its opening, its close, its boxes shown as stored, its boxes.
template <typename Controls>
struct BoxWindow {
  std::function<void(DataSet&, Controls&)> read;
  std::function<bool(DataSet&, Controls&)> store;
  std::function<bool(const DataSet&, Controls&)> show;
  std::function<std::vector<NumberBoxField>(const Controls&)> boxes;
};

// A text as an engineer types it: a number of one to seven digits, none to
// five of them after the point, now and then negative, 0, or no number.
std::string GeneratedText(std::mt19937& random, bool numbersOnly) {
  const int kind = std::uniform_int_distribution<int>(0, 11)(random);
  if (kind == 0) return "0";
  if (!numbersOnly && kind == 1) return "abc";
  if (!numbersOnly && kind == 2) return "";
  const int digits = std::uniform_int_distribution<int>(1, 7)(random);
  const int decimals = std::uniform_int_distribution<int>(0, std::min(digits, 5))(random);
  std::string text;
  for (int i = 0; i < digits; ++i)
    text += static_cast<char>('0' + std::uniform_int_distribution<int>(i == 0 ? 1 : 0, 9)(random));
  if (decimals > 0) {
    text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
    if (text.front() == '.') text.insert(0, "0");
  }
  return kind == 3 ? "-" + text : text;
}

template <typename Controls>
Controls Opened(const BoxWindow<Controls>& w, const DataSet& project) {
  DataSet copy = project;
  Controls c{};
  w.read(copy, c);
  return c;
}

template <typename Controls>
std::vector<std::string> Texts(const BoxWindow<Controls>& w, const Controls& c) {
  return BoxTexts(w.boxes(c));
}

// Typed texts in the boxes named, in this order; then the boxes shown as
// stored and the close compared with the close of the boxes as typed.
template <typename Controls>
void CheckTyped(const BoxWindow<Controls>& w, const DataSet& project,
                const std::vector<std::pair<std::string, std::string>>& typed) {
  Controls c = Opened(w, project);
  for (const auto& [name, text] : typed) EntryNamed(w.boxes(c), name)->take(text);
  const Controls asTyped = c;
  w.show(project, c);

  DataSet plain = project;
  Controls plainControls = asTyped;
  const bool plainStored = w.store(plain, plainControls);
  DataSet shown = project;
  Controls shownControls = c;
  const bool shownStored = w.store(shown, shownControls);
  ASSERT_EQ(shownStored, plainStored) << "the boxes shown change what the close refuses";

  if (!plainStored) {
    // The refused box stands as typed; the boxes beside it, given what it
    // held when read, show what they store.
    const Controls asRead = Opened(w, project);
    std::vector<std::string> refused;
    for (const auto& [name, text] : typed) {
      // Refused alone, in the window as read.
      Controls alone = asRead;
      *EntryNamed(w.boxes(alone), name) = *EntryNamed(w.boxes(asTyped), name);
      DataSet d = project;
      if (w.store(d, alone)) continue;
      refused.push_back(name);
      EXPECT_EQ(EntryNamed(w.boxes(c), name)->text, text) << name << " refused, not as typed";
    }
    ASSERT_FALSE(refused.empty()) << "a refused close, and no box stands as typed";
    Controls beside = c;
    for (const std::string& name : refused)
      *EntryNamed(w.boxes(beside), name) = *EntryNamed(w.boxes(asRead), name);
    DataSet d = project;
    if (!w.store(d, beside)) return;  // refused for another box as well
    const Controls again = Opened(w, d);
    const std::vector<NumberBoxField> shownBoxes = w.boxes(beside);
    for (const NumberBoxField& box : w.boxes(again)) {
      if (std::find(refused.begin(), refused.end(), box.control) != refused.end()) continue;
      EXPECT_EQ(EntryNamed(shownBoxes, box.control)->text, box.entry->text)
          << box.control << " beside a refused box";
    }
    return;
  }

  // What the window opened again after the close shows, exactly.
  EXPECT_EQ(Texts(w, c), Texts(w, Opened(w, shown)));
  // What the close stores: as without the boxes shown, or as the window
  // opened again on that and closed.
  if (shown == plain) return;
  Controls reopened = Opened(w, plain);
  DataSet again = plain;
  ASSERT_TRUE(w.store(again, reopened));
  EXPECT_TRUE(shown == again) << "the boxes shown store other than typed";
}

template <typename Controls>
void CheckEveryBox(const char* name, const BoxWindow<Controls>& w, std::mt19937& random) {
  // The windows store and read no results: the input alone keeps the
  // many copies of the checks cheap.
  const DataSet project = *InputOf(EveryBoxSample());
  std::vector<std::string> names;
  for (const NumberBoxField& box : w.boxes(Opened(w, project))) names.push_back(box.control);
  ASSERT_FALSE(names.empty()) << name;
  for (const std::string& box : names) {
    for (int round = 0; round < 12; ++round) {
      const std::string text = GeneratedText(random, false);
      SCOPED_TRACE(std::string(name) + " " + box + " \"" + text + "\"");
      CheckTyped(w, project, {{box, text}});
    }
  }
  for (int round = 0; round < 30; ++round) {
    std::vector<std::string> order = names;
    std::shuffle(order.begin(), order.end(), random);
    std::vector<std::pair<std::string, std::string>> typed;
    std::string trace = name;
    for (const std::string& box : order) {
      typed.emplace_back(box, GeneratedText(random, round % 3 != 0));
      trace += " " + box + "=\"" + typed.back().second + "\"";
    }
    SCOPED_TRACE(trace);
    CheckTyped(w, project, typed);
  }
}

struct Quiet {
  ScriptedUi ui;
  ScriptedHost host;
  AppState app;
  ShellState shell;
  FakeProjectFiles files;
};

TEST(BoxesAsStored, EveryBoxOfEveryWindowShowsWhatTheWindowOpenedAgainShows) {
  std::mt19937 random(7151);
  Quiet q;

  CheckEveryBox<CondControls>(
      "基本条件",
      {[&](DataSet& ds, CondControls& c) { ReadInCond(ds, c, q.ui, q.host); },
       [&](DataSet& ds, CondControls& c) { return WriteInCond(ds, c, q.ui); },
       [](const DataSet& ds, CondControls& c) { return ShowCondAsStored(ds, c); },
       [](const CondControls& c) { return CondBoxes(c); }},
      random);

  CheckEveryBox<SectCondControls>(
      "断面条件",
      {[&](DataSet& ds, SectCondControls& c) {
         ShellContext ctx{ds, q.app, q.shell, q.ui, q.host, q.files};
         ReadInSectCond(ctx, c);
       },
       [&](DataSet& ds, SectCondControls& c) { return WriteInSectCond(ds, c, q.ui); },
       [&](const DataSet& ds, SectCondControls& c) {
         DataSet copy = ds;
         ShellContext ctx{copy, q.app, q.shell, q.ui, q.host, q.files};
         const bool changed = ShowSectCondAsStored(ctx, c);
         EXPECT_TRUE(copy == ds) << "showing changed the project";
         return changed;
       },
       [](const SectCondControls& c) { return SectCondBoxes(c); }},
      random);

  CheckEveryBox<WebCondControls>(
      "腹板基本条件",
      {[](DataSet& ds, WebCondControls& c) { ReadInWebCond(ds, c); },
       [&](DataSet& ds, WebCondControls& c) { return WriteInWebCond(ds, c, q.ui); },
       [](const DataSet& ds, WebCondControls& c) { return ShowWebCondAsStored(ds, c); },
       [](const WebCondControls& c) { return WebCondBoxes(c); }},
      random);

  CheckEveryBox<StepControls>(
      "ステップ",
      {[](DataSet& ds, StepControls& c) { ReadInStep(ds, c); },
       [&](DataSet& ds, StepControls& c) { return WriteInStep(ds, c, q.ui); },
       [](const DataSet& ds, StepControls& c) { return ShowStepAsStored(ds, c); },
       [](const StepControls& c) { return StepControlBoxes(c); }},
      random);

  // The supports' grid as the window lays it out and reads it.
  const DataSet project = EveryBoxSample();
  Sheet supports;
  SetSpreadInFix(project, supports);
  {
    NumberEntry first;
    ReadInFix(project, supports, first);
  }
  CheckEveryBox<NumberEntry>(
      "固定支点",
      {[&](DataSet& ds, NumberEntry& first) {
         Sheet grid = supports;
         ReadInFix(ds, grid, first);
       },
       [&](DataSet& ds, NumberEntry& first) { return WriteInFix(ds, supports, first, q.ui); },
       [&](const DataSet& ds, NumberEntry& first) {
         return ShowFixBoxAsStored(ds, supports, first);
       },
       [](const NumberEntry& first) { return FixedSupportBoxes(first); }},
      random);
}

// Hand-worked boxes: what each shows once left, and what the close keeps.
TEST(BoxesAsStored, RoundedBoxesShowTheNumberKept) {
  Quiet q;
  {
    DataSet ds = EveryBoxSample();
    ShellContext ctx{ds, q.app, q.shell, q.ui, q.host, q.files};
    SectCondControls c;
    ReadInSectCond(ctx, c);
    c.girderHeights[0].take("27.59");
    c.maxThickBG.take("12.6");
    c.unevenFactors[1].take("-0.5");  // refused at the close
    ShowSectCondAsStored(ctx, c);
    EXPECT_EQ(c.girderHeights[0].text, "27.6");
    EXPECT_EQ(c.maxThickBG.text, "13");
    EXPECT_EQ(c.unevenFactors[1].text, "-0.5");
    // Typed 0 ends the rib counts: the counts after it are never shown.
    c.unevenFactors[1].take("1.5");
    c.ribCountSteps[0].take("0");
    ShowSectCondAsStored(ctx, c);
    EXPECT_EQ(c.unevenFactors[1].text, "1.500");
    for (const NumberEntry& e : c.ribCountSteps) EXPECT_EQ(e.text, "");
    ASSERT_TRUE(WriteInSectCond(ds, c, q.ui));
    EXPECT_EQ(ds.GirderHeightIG, 27.6 / 1000);
    EXPECT_EQ(ds.MaxThickBG, 13.0 / 1000);
    EXPECT_EQ(ds.UnevenFactorS, 1.5);
    EXPECT_EQ(ds.RibCountSteps[0], 0);
  }
  {
    DataSet ds = EveryBoxSample();
    CondControls c;
    ReadInCond(ds, c, q.ui, q.host);
    c.turnSafetyFactor.take("1.234");
    c.noseElevation.take("2.55555");
    c.noseElevNode.take("abc");  // held for the close to refuse
    ShowCondAsStored(ds, c);
    EXPECT_EQ(c.turnSafetyFactor.text, "1.23");
    EXPECT_EQ(c.noseElevation.text, "2.5556");
    EXPECT_EQ(c.noseElevNode.text, "abc");
    c.noseElevNode.take("3");
    ASSERT_TRUE(WriteInCond(ds, c, q.ui));
    EXPECT_EQ(ds.TurnSafetyFactor, 1.23);
    EXPECT_EQ(ds.NoseElevation, 2.5556 / 100);
  }
  {
    DataSet ds = EveryBoxSample();
    WebCondControls c;
    ReadInWebCond(ds, c);
    c.bearingWidth.take("9.58");
    c.allowIncFactor.take("1.23456");
    c.guideSafetyFactor.take("1.23456");
    for (NumberEntry& e : c.stiffenerHeights) e.take("0.1234");
    ShowWebCondAsStored(ds, c);
    EXPECT_EQ(c.bearingWidth.text, "9.6");
    EXPECT_EQ(c.allowIncFactor.text, "1.235");
    EXPECT_EQ(c.guideSafetyFactor.text, "1.235");
    for (const NumberEntry& e : c.stiffenerHeights) EXPECT_EQ(e.text, "0.123");
    ASSERT_TRUE(WriteInWebCond(ds, c, q.ui));
    EXPECT_EQ(ds.BearingWidth, 9.6 / 1000);
    EXPECT_EQ(ds.AllowIncFactor, 1.235);
    EXPECT_EQ(ds.GuideSafetyFactor, 1.235);
    EXPECT_EQ(ds.HStiffPos22, 0.123);
  }
  {
    // Kept as typed, and shown so.
    DataSet ds = EveryBoxSample();
    StepControls c;
    ReadInStep(ds, c);
    c.start.take("1.23456");
    c.pitch.take("-1");
    ShowStepAsStored(ds, c);
    EXPECT_EQ(c.start.text, "1.23456");
    EXPECT_EQ(c.pitch.text, "1.0000");
    ASSERT_TRUE(WriteInStep(ds, c, q.ui));
    EXPECT_EQ(ds.StepStart, 1.23456);
    EXPECT_EQ(ds.StepPitch, 1.0);
  }
}

}  // namespace
}  // namespace girvane
