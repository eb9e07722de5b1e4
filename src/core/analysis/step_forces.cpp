#include "analysis/step_forces.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analysis/beam_solver.h"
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

void StoreStepResults(DataSet& ds, std::size_t s, const BeamSolution& solution) {
  const std::size_t n = Size(ds.StepElemCounts[s]);
  for (std::size_t k = 0; k < n; ++k) {
    ds.StepNodeBaseHeights(s, k).Value1 = ds.StepElemShapes(s, k).StartCamber;
  }
  ds.StepNodeBaseHeights(s, n).Value1 = ds.StepElemShapes(s, n - 1).EndCamber;
  for (std::size_t k = 0; k <= n; ++k) {
    ds.StepNodeDisps(s, k) = {static_cast<Long>(k + 1), solution.NodeDeflection[k],
                              solution.NodeRotation[k]};
    ds.StepNodeHeights(s, k).Value1 =
        ds.StepNodeBaseHeights(s, k).Value1 + solution.NodeDeflection[k];
  }
  for (std::size_t k = 0; k < n; ++k) {
    const StepElemRecord& e = ds.StepElems(s, k);
    ds.StepElemForces(s, k) = {e.XStart,       e.XEnd,         solution.M1[k],
                               solution.M2[k], solution.S1[k], solution.S2[k]};
  }
  const std::size_t m = Size(ds.StepSupportCounts[s]);
  for (std::size_t k = 0; k < m; ++k) {
    const StepSupportRecord& r = ds.StepSupports(s, k);
    const Double reaction = solution.VerticalReaction[k];
    ds.StepReacts(s, k) = {r.Node + 1, r.X, reaction};
    ds.StepReactData(s, Size(r.SupportNo)) = {1, r.X, reaction};
  }
}

// Solves the beam model of step s into its rows of the result arrays; true
// when it was solved. StepReactData of the step stays all zero from the
// allocation when there is nothing to solve: nothing acts.
bool SolveStep(DataSet& ds, std::size_t s, BeamModel& model, BeamSolution& solution) {
  const bool hasModel = ds.StepElemCounts[s] >= 1 && ds.StepSupportCounts[s] >= 1;
  if (!hasModel) return false;
  FillBeamModel(ds, s, model);
  if (SolveBeam(model, solution) != BeamSolveStatus::Solved) return false;
  StoreStepResults(ds, s, solution);
  return true;
}

// The steps are independent of each other: they are solved on several
// threads, each step wholly by one thread into its own entries of the
// result arrays, so the numbers are the same whatever the number of threads.
// The calling thread solves too and writes the progress, in step order.
// Returns 1 for each step solved.
std::vector<Byte> SolveAllSteps(DataSet& ds, Ui& ui) {
  const std::size_t steps = Size(ds.StepCount);
  std::vector<Byte> solved(steps, 0);
  std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[steps]);
  for (std::size_t s = 0; s < steps; ++s) done[s].store(false, std::memory_order_relaxed);
  // A thread takes a run of neighbouring steps at a time: one element of
  // neighbouring steps lies side by side in the step arrays, so a run shares
  // its cache lines with no other thread but at its two ends.
  constexpr std::size_t kRun = 8;
  std::atomic<std::size_t> next{0};
  auto solveNext = [&](BeamModel& model, BeamSolution& solution) {
    const std::size_t first = next.fetch_add(kRun, std::memory_order_relaxed);
    if (first >= steps) return false;
    for (std::size_t s = first; s < std::min(first + kRun, steps); ++s) {
      solved[s] = SolveStep(ds, s, model, solution) ? 1 : 0;
      done[s].store(true, std::memory_order_release);
    }
    return true;
  };
  std::mutex failureLock;
  std::exception_ptr failure;
  std::size_t reported = 0;
  auto report = [&] {
    while (reported < steps && done[reported].load(std::memory_order_acquire))
      ui.progress(std::string(kStepForceProgressText) + std::to_string(reported++));
  };

  const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t helpers = std::min(threads, std::max<std::size_t>(steps, 1)) - 1;
  {
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
      threads.emplace_back([&] {
        try {
          BeamModel model;
          BeamSolution solution;
          while (solveNext(model, solution)) {
          }
        } catch (...) {
          // Handed to the calling thread, as if it had solved the step.
          const std::lock_guard<std::mutex> lock(failureLock);
          if (!failure) failure = std::current_exception();
          next.store(steps);
        }
      });
    }
    BeamModel model;
    BeamSolution solution;
    while (solveNext(model, solution)) report();
  }  // joins the helpers
  if (failure) std::rethrow_exception(failure);
  report();
  return solved;
}

void SetForceScales(DataSet& ds) {
  const Double total = ds.MemberTotalLength;
  ds.FigForceScaleX = {1, 0, total, total, 0, total, total};

  double mMax = -1e20, mMin = 1e20, sMax = -1e20, sMin = 1e20;
  double fMax = -1e20, fMin = 21.0, rMax = -1e20, rMin = 1e20;
  const std::size_t supports = Size(ds.SupportCount) + Size(ds.CarriageCount);
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    for (std::size_t k = 0; k < Size(ds.StepElemCounts[s]); ++k) {
      const ElemForceRecord& f = ds.StepElemForces(s, k);
      for (double m : {f.M1, f.M2}) {
        mMax = std::max(mMax, m);
        mMin = std::min(mMin, m);
      }
      for (double v : {f.S1, f.S2}) {
        sMax = std::max(sMax, v);
        sMin = std::min(sMin, v);
      }
    }
    fMax = std::max(fMax, ds.StepData[s].Feed);
    fMin = std::min(fMin, ds.StepData[s].Feed);
    for (std::size_t j = 0; j < supports; ++j) {
      const SupportReactRecord& r = ds.StepReactData(s, j);
      if (r.Acting != 1) continue;
      rMax = std::max(rMax, r.Reaction);
      rMin = std::min(rMin, r.Reaction);
    }
  }
  SetAutoScale(ds.FigForceScaleM, mMax, mMin);
  SetAutoScale(ds.FigForceScaleS, sMax, sMin);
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
  return SameModelCounts(ds.StepModelCounts, StepModelCountsOf(ds)) && StepModelArraysFit(ds);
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

  const std::vector<Byte> solved = SolveAllSteps(ds, ui);
  for (std::size_t s = 0; s < solved.size(); ++s) {
    if (solved[s] != 1) result.FailedSteps.push_back(static_cast<Long>(s));
  }
  if (!result.FailedSteps.empty()) return result;

  SetForceScales(ds);
  ds.ForceCounts = ds.StepModelCounts;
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
