/*
 * Builds the large bench bridge in five cached stages: the input from an even-bridge spec, then
 * its launching steps, then the step forces and tip heights, then the envelopes and overturning,
 * then made-up section-check results. Each accessor keeps a function-local static that is built on
 * its first call by copying the previous stage's dataset and running one more calculation. Calling
 * any stage therefore first builds every earlier one. A refused calculation throws
 * std::runtime_error carrying the UI's last message where there is one. Callers get a const
 * reference and must copy the dataset to change it.
 */
#include "large_bridge.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "analysis/envelopes.h"
#include "analysis/overturning.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "even_bridge.h"
#include "model/dataset.h"
#include "model/model_counts.h"

namespace girvane::bench {

namespace {

// 3000 members over 1000 m gives members a third of a metre long, which is also the single panel
// width set below.
constexpr int kMembers = 3000;
constexpr int kBlocks = 100;
constexpr double kLength = 1000;
constexpr double kPierSpacing = 50;

DataSet LargeBridgeInput() {
  testing::EvenBridgeSpec spec;
  spec.Members = kMembers;
  spec.Length = kLength;
  spec.Stiffness = [](int) { return 0.5; };
  spec.Weight = [](int) { return 20.0; };
  spec.CrossbeamEvery = 15;
  // 3000 / 30 gives 100 sections.
  spec.Sections = kMembers / 30;
  spec.Blocks = kBlocks;
  spec.PierSpacing = kPierSpacing;
  spec.CounterWeight = 500;
  spec.Pitch = 1.7;
  spec.PierDistance = 1.0;
  // One stiffener panel a member.
  spec.PanelWidths = {kLength / kMembers};
  return testing::EvenBridge(spec);
}

}  // namespace

const DataSet& Input() {
  static const DataSet ds = LargeBridgeInput();
  return ds;
}

const DataSet& WithSteps() {
  static const DataSet ds = [] {
    DataSet d = Input();
    QuietUi ui;
    if (!CalcStepMain(d, ui)) throw std::runtime_error("step generation failed: " + ui.lastMessage);
    return d;
  }();
  return ds;
}

const DataSet& WithForces() {
  static const DataSet ds = [] {
    DataSet d = WithSteps();
    QuietUi ui;
    const StepForceResult r = CalcStepForce(d, ui);
    // The failure text names the steps whose forces failed.
    if (!r.Ok) throw std::runtime_error(StepForceFailureText(r.FailedSteps) + ui.lastMessage);
    if (!CalcTipHeight(d, ui)) throw std::runtime_error("tip heights refused");
    return d;
  }();
  return ds;
}

const DataSet& WithEnvelopes() {
  static const DataSet ds = [] {
    DataSet d = WithForces();
    QuietUi ui;
    if (!SumMaxForce(d, ui)) throw std::runtime_error("envelopes failed: " + ui.lastMessage);
    const std::string turn = CalcTurnForce(d, ui);
    // A result beginning with '1' is taken as a refusal; an empty string or any other first
    // character lets the stage go on.
    if (!turn.empty() && turn[0] == '1') throw std::runtime_error("overturning: " + turn);
    return d;
  }();
  return ds;
}

const DataSet& WithSectionResults() {
  static const DataSet ds = [] {
    DataSet d = WithEnvelopes();
    // The check's results of the state before reinforcement, as tables of
    // the current counts hold them; every 97th case fails.
    const auto sections = static_cast<std::size_t>(d.SectionCount);
    const auto blocks = static_cast<std::size_t>(d.BlockCount);
    const auto members = static_cast<std::size_t>(d.MemberCount);
    const auto mains = static_cast<std::size_t>(d.MainGirderLast - d.MainGirderFirst + 1);
    // Each results table and its matching resistance table are sized alike from the current
    // section, block and member counts and the main-girder range.
    d.SectResultSect.resize(1, sections, 3);
    d.SectResultBlock.resize(1, blocks, 2);
    d.SectResultNode.resize(1, members, 3);
    d.SectResultPanel.resize(1, mains, 1, 3);
    d.ResistSect.resize(1, sections, 3);
    d.ResistBlock.resize(1, blocks, 2);
    d.ResistNode.resize(1, members, 3);
    d.ResistPanel.resize(1, mains, 1, 3);
    // The counter n is not reset between tables, so the 97-case pattern runs on across all eight
    // tables; cases 97, 194 and so on get 0 wherever they fall.
    std::size_t n = 0;
    for (const std::span<SectResultRecord> table :
         {d.SectResultSect.storage(), d.SectResultBlock.storage(), d.SectResultNode.storage(),
          d.SectResultPanel.storage()})
      for (SectResultRecord& r : table)
        for (SectCaseResult& c : r.Cases) c.Ok = ++n % 97 == 0 ? 0 : 1;
    for (const std::span<ResistRecord> table : {d.ResistSect.storage(), d.ResistBlock.storage(),
                                                d.ResistNode.storage(), d.ResistPanel.storage()})
      for (ResistRecord& r : table)
        for (ResistCase& c : r.Cases) c.Exceeds = ++n % 97 == 0 ? 0 : 1;
    // The counts are stored in slot 0 beside the tables, so they match the counts the tables were
    // sized from.
    d.SectCheckCounts[0] = ModelCountsOf(d);
    return d;
  }();
  return ds;
}

}  // namespace girvane::bench
