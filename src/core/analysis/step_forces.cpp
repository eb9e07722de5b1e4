#include "analysis/step_forces.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/beam_solver.h"
#include "analysis/parallel_runs.h"
#include "analysis/step_model.h"
#include "model/axis_scale.h"

namespace girvane {
namespace {

std::size_t Size(Long n) {
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool SameModelCounts(const ModelCounts& a, const ModelCounts& b) {
  return a.MemberCount == b.MemberCount && a.BlockCount == b.BlockCount &&
         a.SupportCount == b.SupportCount && a.CarriageCount == b.CarriageCount &&
         a.WeightCount == b.WeightCount && a.StepCount == b.StepCount;
}

// The step arrays hold every step and every used entry (a results file of
// another project state could leave them short).
bool StepModelArraysFit(const DataSet& ds) {
  const std::size_t steps = Size(ds.StepCount);
  if (ds.StepData.size() < steps || ds.StepElemCounts.size() < steps ||
      ds.StepPointLoadCounts.size() < steps || ds.StepSupportCounts.size() < steps) {
    return false;
  }
  if (steps == 0) return true;
  if (ds.StepElems.rows() < steps || ds.StepElemShapes.rows() < steps ||
      ds.StepPointLoads.rows() < steps) {
    return false;
  }
  const Long supportNumbers = ds.SupportCount + ds.CarriageCount;
  for (std::size_t s = 0; s < steps; ++s) {
    const Long n = ds.StepElemCounts[s], m = ds.StepSupportCounts[s], p = ds.StepPointLoadCounts[s];
    if (n < 0 || m < 0 || p < 0) return false;
    if (Size(n) > ds.StepElems.cols() || Size(n) > ds.StepElemShapes.cols()) return false;
    if (Size(p) > ds.StepPointLoads.cols()) return false;
    if (m > 0 && (ds.StepSupports.rows() < steps || Size(m) > ds.StepSupports.cols())) return false;
    for (Long k = 0; k < m; ++k) {
      const Long j = ds.StepSupports(s, Size(k)).SupportNo;
      if (j < 0 || j >= supportNumbers) return false;
    }
  }
  return true;
}

void StoreScale(AxisScaleRecord& scale, bool found, double max, double min, double step) {
  if (found) {
    scale.Auto = 1;
    scale.AutoMax = scale.Max = max;
    scale.AutoMin = scale.Min = min;
    scale.AutoStep = scale.Step = step;
  } else {
    scale.Auto = 0;
    scale.Max = max;
    scale.Min = min;
    scale.Step = max - min;
  }
}

void AllocateForceArrays(DataSet& ds) {
  const std::size_t steps = Size(ds.StepCount) + 1;
  const std::size_t elements = Size(ds.MemberCount) + Size(ds.BlockCount) + Size(ds.SupportCount) +
                               Size(ds.CarriageCount) + Size(ds.WeightCount) + 1;
  const std::size_t supports = Size(ds.SupportCount) + Size(ds.CarriageCount) + 1;
  ds.StepNodeDisps.resize(steps, elements + 1);
  ds.StepNodeBaseHeights.resize(steps, elements + 1);
  ds.StepNodeHeights.resize(steps, elements + 1);
  ds.StepElemForces.resize(steps, elements);
  ds.StepReacts.resize(steps, supports);
  ds.StepReactData.resize(steps, supports);
  ds.ReactShowFlags.assign(supports, ReactShowEntry{});
}

void FillBeamModel(const DataSet& ds, std::size_t s, BeamModel& model) {
  const std::size_t n = Size(ds.StepElemCounts[s]);
  const std::size_t m = Size(ds.StepSupportCounts[s]);
  const std::size_t p = Size(ds.StepPointLoadCounts[s]);
  model.Elements.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const StepElemRecord& e = ds.StepElems(s, k);
    model.Elements[k] = {e.Length, e.Inertia, e.Elasticity, e.Load};
  }
  model.Supports.resize(m);
  for (std::size_t k = 0; k < m; ++k) {
    const StepSupportRecord& r = ds.StepSupports(s, k);
    model.Supports[k] = {r.Node, r.PresetDisp, r.RestraintCode, r.LiftOff};
  }
  model.PointLoads.resize(p);
  for (std::size_t k = 0; k < p; ++k) {
    const PointLoadRecord& r = ds.StepPointLoads(s, k);
    model.PointLoads[k] = {r.Node, r.Load};
  }
}

// The extreme end moments and shears of one step, each the first of equal
// extremes in element order (as std::max and std::min keep them), from
// -1e20 and 1e20: joined step after step they give what one pass over all
// steps gives, bit for bit.
struct ForceExtremes {
  double MMax = -1e20, MMin = 1e20, SMax = -1e20, SMin = 1e20;

  void take(const BeamSolution& solution, std::size_t elements) {
    for (std::size_t k = 0; k < elements; ++k) {
      for (double m : {solution.M1[k], solution.M2[k]}) {
        MMax = std::max(MMax, m);
        MMin = std::min(MMin, m);
      }
      for (double v : {solution.S1[k], solution.S2[k]}) {
        SMax = std::max(SMax, v);
        SMin = std::min(SMin, v);
      }
    }
  }
  void join(const ForceExtremes& later) {
    MMax = std::max(MMax, later.MMax);
    MMin = std::min(MMin, later.MMin);
    SMax = std::max(SMax, later.SMax);
    SMin = std::min(SMin, later.SMin);
  }
};

// Stores the solutions of the steps first, first + 1, ... (those solved) in
// the result arrays, element by element across the steps: one element of
// neighbouring steps lies side by side there, so whole cache lines are
// written at once.
void StoreStepResults(DataSet& ds, std::size_t first, std::span<const BeamSolution> solutions,
                      std::span<const Byte> solved) {
  std::size_t most = 0;
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    if (solved[i] == 1) most = std::max(most, Size(ds.StepElemCounts[first + i]));
  }
  for (std::size_t k = 0; k <= most; ++k) {
    for (std::size_t i = 0; i < solutions.size(); ++i) {
      const std::size_t n = Size(ds.StepElemCounts[first + i]);
      if (solved[i] != 1 || k > n) continue;
      const std::size_t s = first + i;
      const BeamSolution& solution = solutions[i];
      Double& base = ds.StepNodeBaseHeights(s, k).Value1;
      base = k < n ? ds.StepElemShapes(s, k).StartCamber : ds.StepElemShapes(s, n - 1).EndCamber;
      ds.StepNodeDisps(s, k) = {static_cast<Long>(k + 1), solution.NodeDeflection[k],
                                solution.NodeRotation[k]};
      ds.StepNodeHeights(s, k).Value1 = base + solution.NodeDeflection[k];
      if (k == n) continue;
      const StepElemRecord& e = ds.StepElems(s, k);
      ds.StepElemForces(s, k) = {e.XStart,       e.XEnd,         solution.M1[k],
                                 solution.M2[k], solution.S1[k], solution.S2[k]};
    }
  }
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    if (solved[i] != 1) continue;
    const std::size_t s = first + i;
    const std::size_t m = Size(ds.StepSupportCounts[s]);
    for (std::size_t k = 0; k < m; ++k) {
      const StepSupportRecord& r = ds.StepSupports(s, k);
      const Double reaction = solutions[i].VerticalReaction[k];
      ds.StepReacts(s, k) = {r.Node + 1, r.X, reaction};
      ds.StepReactData(s, Size(r.SupportNo)) = {1, r.X, reaction};
    }
  }
}

// Solves the beam model of step s into solution; true when it was solved.
// StepReactData of a step not solved stays all zero from the allocation
// when there is nothing to solve: nothing acts.
bool SolveStep(const DataSet& ds, std::size_t s, BeamModel& model, BeamSolution& solution) {
  const bool hasModel = ds.StepElemCounts[s] >= 1 && ds.StepSupportCounts[s] >= 1;
  if (!hasModel) return false;
  FillBeamModel(ds, s, model);
  return SolveBeam(model, solution) == BeamSolveStatus::Solved;
}

// The steps are independent of each other: they are solved on several
// threads, each step wholly by one thread into its own entries of the
// result arrays, so the numbers are the same whatever the number of threads.
// The calling thread solves too and writes the progress, in step order.
// Returns 1 for each step solved, and the extremes of each step solved.
std::vector<Byte> SolveAllSteps(DataSet& ds, Ui& ui, std::vector<ForceExtremes>& extremes) {
  const std::size_t steps = Size(ds.StepCount);
  std::vector<Byte> solved(steps, 0);
  extremes.assign(steps, ForceExtremes{});
  // A thread takes a run of neighbouring steps at a time and stores their
  // results together: one element of neighbouring steps lies side by side in
  // the step arrays, so a run shares its cache lines with no other thread
  // but at its two ends.
  constexpr std::size_t kRun = 8;
  struct Scratch {
    BeamModel Model;
    std::array<BeamSolution, kRun> Solutions;
  };
  const std::size_t runs = (steps + kRun - 1) / kRun;
  std::vector<Scratch> scratch(ParallelThreadCount(runs));
  RunItemsInOrder(
      runs, 1,
      [&](std::size_t thread, std::size_t run) {
        Scratch& work = scratch[thread];
        const std::size_t first = run * kRun;
        const std::size_t count = std::min(kRun, steps - first);
        for (std::size_t i = 0; i < count; ++i) {
          const std::size_t s = first + i;
          solved[s] = SolveStep(ds, s, work.Model, work.Solutions[i]) ? 1 : 0;
          if (solved[s] == 1) extremes[s].take(work.Solutions[i], Size(ds.StepElemCounts[s]));
        }
        StoreStepResults(ds, first, std::span(work.Solutions).first(count),
                         std::span(solved).subspan(first, count));
      },
      [&](std::size_t run) {
        for (std::size_t s = run * kRun; s < std::min((run + 1) * kRun, steps); ++s)
          ui.progress(std::string(kStepForceProgressText) + std::to_string(s));
      });
  return solved;
}

// From the extremes of every step, each solved.
void SetForceScales(DataSet& ds, const std::vector<ForceExtremes>& extremes) {
  const Double total = ds.MemberTotalLength;
  ds.FigForceScaleX = {1, 0, total, total, 0, total, total};

  ForceExtremes forces;
  double fMax = -1e20, fMin = 21.0, rMax = -1e20, rMin = 1e20;
  const std::size_t supports = Size(ds.SupportCount) + Size(ds.CarriageCount);
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    forces.join(extremes[s]);
    fMax = std::max(fMax, ds.StepData[s].Feed);
    fMin = std::min(fMin, ds.StepData[s].Feed);
    for (std::size_t j = 0; j < supports; ++j) {
      const SupportReactRecord& r = ds.StepReactData(s, j);
      if (r.Acting != 1) continue;
      rMax = std::max(rMax, r.Reaction);
      rMin = std::min(rMin, r.Reaction);
    }
  }
  SetAutoScale(ds.FigForceScaleM, forces.MMax, forces.MMin);
  SetAutoScale(ds.FigForceScaleS, forces.SMax, forces.SMin);
  SetAutoScale5(ds.FigReactScaleX, fMax, fMin);
  SetAutoScale(ds.FigReactScaleY, rMax, rMin);
  // Every support's curve is drawn after a force calculation; the spare
  // entry after the last support stays clear.
  const std::size_t shown = Size(ds.SupportCount) + Size(ds.CarriageCount);
  for (std::size_t j = 0; j < shown && j < ds.ReactShowFlags.size(); ++j)
    ds.ReactShowFlags[j] = {1, 1};
}

}  // namespace

void SetAutoScale(AxisScaleRecord& scale, double max, double min) {
  double step = 0;
  const bool found = GetScaleStep(max, min, step);
  StoreScale(scale, found, max, min, step);
}

void SetAutoScale5(AxisScaleRecord& scale, double max, double min) {
  double step = 0;
  const bool found = GetScaleStep5(max, min, step);
  StoreScale(scale, found, max, min, step);
}

bool StepModelsCurrent(const DataSet& ds) {
  return SameModelCounts(ds.StepModelCounts, ModelCountsOf(ds)) && StepModelArraysFit(ds);
}

bool StepForcesCurrent(const DataSet& ds) {
  return StepModelsCurrent(ds) && SameModelCounts(ds.ForceCounts, ds.StepModelCounts) &&
         ds.StepElemForces.rows() > Size(ds.StepCount) &&
         ds.StepNodeHeights.rows() > Size(ds.StepCount) &&
         ds.StepReacts.rows() > Size(ds.StepCount) &&
         ds.StepReactData.rows() > Size(ds.StepCount) &&
         ds.StepReactData.cols() > Size(ds.SupportCount) + Size(ds.CarriageCount);
}

StepForceResult CalcStepForce(DataSet& ds, Ui& ui) {
  StepForceResult result;
  if (!StepModelsCurrent(ds)) {
    ui.message(kStaleResultsText, kStaleResultsTitle, Icon::Error);
    result.Refused = true;
    return result;
  }
  for (std::size_t i = 1; i <= 5; ++i) ds.CalcDone[i] = 0;
  for (std::size_t i = 2; i <= 7; ++i) ds.OutputStatus[i] = 5;
  ds.ForceCounts = ModelCounts{};
  AllocateForceArrays(ds);

  std::vector<ForceExtremes> extremes;
  const std::vector<Byte> solved = SolveAllSteps(ds, ui, extremes);
  for (std::size_t s = 0; s < solved.size(); ++s) {
    if (solved[s] != 1) result.FailedSteps.push_back(static_cast<Long>(s));
  }
  if (!result.FailedSteps.empty()) return result;

  SetForceScales(ds, extremes);
  // Every count as it is now: the envelopes that follow are collected for
  // the sections, the main-girder run and its stiffener panels of this run.
  ds.ForceCounts = ModelCountsOf(ds);
  result.Ok = true;
  return result;
}

std::string StepForceFailureText(const std::vector<Long>& failedSteps) {
  constexpr std::size_t kNamesShown = 10;
  std::string names;
  for (std::size_t i = 0; i < failedSteps.size() && i < kNamesShown; ++i) {
    if (i > 0) names += ", ";
    names += "STEP-" + std::to_string(failedSteps[i] + 1);
  }
  if (failedSteps.size() > kNamesShown) names += ", …";
  return "断面力の計算が失敗しました！（" + names + "）";
}

}  // namespace girvane
