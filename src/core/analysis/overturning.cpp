/*
 * Runs an overturning check for each launching step about a pivot support. FindPivot picks the
 * front-most support that a filter admits. TurnMomentsAbout sums the load moments on either side
 * of that support. TurnAbout turns those sums into resisting and overturning moments and a capped
 * ratio. CalcTurnStep admits every support and reports the first failing step, or else the step
 * with the smallest ratio below the safety factor; CalcTurnForce admits only supports with
 * positive reaction and just records results.
 */
#include "analysis/overturning.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "analysis/step_forces.h"
#include "model/number_format.h"

namespace girvane {
namespace {

// Places this close count as the same point when element ends are matched to the pivot.
constexpr double kAtTolerance = 1e-6;
constexpr double kFailureRatio = 1.0;

// Counts are stored as Long; a negative count reads as 0, so a loop over it does nothing.
std::size_t Size(Long n) {
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool At(double x, double p) {
  return p - kAtTolerance <= x && x <= p + kAtTolerance;
}

std::string Format(double value, std::string_view format) {
  return formatNumber(value, format).value_or(formatPlain(value));
}

// Picks the front-most support of a step among those `takesPart` admits;
// of two at one position the first in model order.
template <typename TakesPart>
std::optional<std::size_t> FindPivot(const DataSet& ds, std::size_t step, TakesPart takesPart) {
  // With LaunchDirection 1 the front lies at small coordinates, so the smallest X wins; otherwise
  // the largest wins. The strict comparison keeps the first of equal positions, and nullopt comes
  // back when the filter admits no support.
  const bool rightToLeft = ds.LaunchDirection == 1;
  double best = rightToLeft ? 1e10 : -1e10;
  std::optional<std::size_t> pivot;
  for (std::size_t k = 0; k < Size(ds.StepSupportCounts[step]); ++k) {
    if (!takesPart(k)) continue;
    const double x = ds.StepSupports(step, k).X;
    if (rightToLeft ? x < best : x > best) {
      best = x;
      pivot = k;
    }
  }
  return pivot;
}

TurnRecord TurnAbout(const DataSet& ds, std::size_t step, std::size_t pivotIndex) {
  const StepSupportRecord& pivot = ds.StepSupports(step, pivotIndex);
  const TurnMoments moments = TurnMomentsAbout(ds, step, pivot.X);
  TurnRecord r;
  r.PivotSupport = pivot.SupportNo;
  const bool rightToLeft = ds.LaunchDirection == 1;
  // The side behind the pivot holds the girder down and the side ahead tips it. For example, with
  // LaunchDirection 1, larger 500 and smaller 200 give Resisting 500, Overturning 200 and Ratio
  // 2.5.
  r.Resisting = rightToLeft ? moments.larger : moments.smaller;
  r.Overturning = rightToLeft ? moments.smaller : moments.larger;
  r.Ratio = kTurnRatioCap;
  // With no positive overturning moment the ratio stays at the cap, as any larger ratio also does.
  if (r.Overturning > 0) r.Ratio = std::min(r.Resisting / r.Overturning, kTurnRatioCap);
  return r;
}

std::string StepName(std::size_t step) {
  return "STEP=" + std::to_string(step + 1);
}

std::string TooFewSupportsText(std::size_t step) {
  // The leading "1" or "0" classifies the text for TurnStepMessageTitle; the message proper starts
  // after it.
  return "1" + StepName(step) + "は支点が２個以上ありません！\r\n支点条件を見直して下さい。";
}

const char* const kReviewText = "支点条件を見直すか、またはカウンターウェイトを設定して下さい。";

std::string OverturnsText(std::size_t step, double ratio) {
  return "1" + StepName(step) + "は転倒安定において、計算値=" + Format(ratio, "0.000") +
         "は１.０より小さく転倒します！\r\n" + kReviewText;
}

std::string BelowSafetyText(std::size_t step, const TurnRecord& r, double factor) {
  return "0" + StepName(step) + "は転倒安定において、計算値=" + Format(r.Ratio, "0.000") +
         "（=" + Format(r.Resisting, "0.00") + "/" + Format(r.Overturning, "0.00") +
         "）は許容値=" + Format(factor, "0.00") + "を越えています！\r\n" + kReviewText;
}

}  // namespace

TurnMoments TurnMomentsAbout(const DataSet& ds, std::size_t step, double pivot) {
  TurnMoments m;
  const std::size_t n = Size(ds.StepElemCounts[step]);
  std::size_t k = 0;
  // Elements up to the pivot hold the girder down on the smaller side.
  for (; k < n; ++k) {
    const StepElemRecord& e = ds.StepElems(step, k);
    // A distributed load acts as its resultant at the element centre. For example, with pivot 10,
    // an element 0–10 carrying 2 kN/m gives 20 kN at 5 and adds 100 to smaller.
    const double resultant = e.Load * e.Length;
    const double centre = (e.XStart + e.XEnd) / 2;
    // An element that starts at the pivot is the first one beyond it, so it goes to the larger
    // side and the scan moves past it.
    if (At(e.XStart, pivot)) {
      m.larger += resultant * (centre - pivot);
      ++k;
      break;
    }
    m.smaller += resultant * (pivot - centre);
    if (At(e.XEnd, pivot)) {
      ++k;
      break;
    }
  }
  for (; k < n; ++k) {
    const StepElemRecord& e = ds.StepElems(step, k);
    // For an element wholly on one side, the half-sum of its end distances is its centre's
    // distance. For example, an element 10–14 carrying 2 kN/m about pivot 10 adds 2·4·(4+0)/2 =
    // 16.
    m.larger += e.Load * e.Length * (std::abs(e.XEnd - pivot) + std::abs(e.XStart - pivot)) / 2;
  }
  for (std::size_t i = 0; i < Size(ds.StepPointLoadCounts[step]); ++i) {
    const PointLoadRecord& load = ds.StepPointLoads(step, i);
    // Point loads sit on nodes 0 … n, where node n is the far end of the last element. A negative
    // node counts as node 0, and a node beyond n is skipped.
    const auto node = static_cast<std::size_t>(std::max<Long>(load.Node, 0));
    if (n == 0 || node > n) continue;
    const double x = node == n ? ds.StepElems(step, n - 1).XEnd : ds.StepElems(step, node).XStart;
    // A load exactly over the pivot lands on the larger side with a zero lever.
    if (x - pivot >= 0) {
      m.larger += (x - pivot) * load.Load;
    } else {
      m.smaller += (pivot - x) * load.Load;
    }
  }
  return m;
}

std::string CalcTurnStep(DataSet& ds) {
  if (!StepModelsCurrent(ds)) return "1" + std::string(kStaleResultsText);
  const std::size_t steps = Size(ds.StepCount);
  // One record more than there are steps; with no steps the previous data stays.
  if (steps >= 1) ds.TurnStepData.assign(steps + 1, TurnRecord{});
  const double factor = ds.TurnSafetyFactor;
  // Starting at the factor keeps only ratios below it. Among those the smallest is reported, and
  // of equal ones the earliest step.
  double smallest = factor;
  std::optional<std::size_t> noted;
  for (std::size_t s = 0; s < steps; ++s) {
    // Returning here leaves this step and every later step with the empty record from the reset.
    if (ds.StepSupportCounts[s] < 2) {
      ds.TurnStepData[s] = TurnRecord{};
      return TooFewSupportsText(s);
    }
    const auto pivot = FindPivot(ds, s, [](std::size_t) { return true; });
    const TurnRecord r = TurnAbout(ds, s, *pivot);
    ds.TurnStepData[s] = r;
    if (r.Ratio < kFailureRatio) return OverturnsText(s, r.Ratio);
    if (r.Ratio < factor && r.Ratio < smallest) {
      noted = s;
      smallest = r.Ratio;
    }
  }
  if (!noted) return "";
  return BelowSafetyText(*noted, ds.TurnStepData[*noted], factor);
}

std::string_view TurnStepMessageTitle(std::string_view text) {
  if (text.empty()) return kTurnDangerTitle;
  // The stale-results text also starts with "1", so it must be recognised before the '1' test.
  if (text.substr(1) == kStaleResultsText) return kStaleResultsTitle;
  return text.front() == '1' ? kTurnImpossibleTitle : kTurnDangerTitle;
}

std::string CalcTurnForce(DataSet& ds, Ui& ui) {
  if (!StepForcesCurrent(ds)) {
    ui.message(kStaleResultsText, kStaleResultsTitle, Icon::Error);
    return "";
  }
  const std::size_t steps = Size(ds.StepCount);
  if (steps >= 1) ds.TurnForceData.assign(steps + 1, TurnRecord{});
  for (std::size_t s = 0; s < steps; ++s) {
    if (ds.StepSupportCounts[s] < 2) {
      ds.TurnForceData[s] = TurnRecord{};
      return "";
    }
    // Only a support with a positive reaction can serve as pivot here.
    const auto pivot =
        FindPivot(ds, s, [&](std::size_t k) { return ds.StepReacts(s, k).Reaction > 0; });
    // No support carries anything (a girder without loads): nothing can tip,
    // and there is no pivot to name; the step keeps its zero entry.
    if (!pivot) continue;
    const TurnRecord r = TurnAbout(ds, s, *pivot);
    ds.TurnForceData[s] = r;
    // A failure ends the loop without a message, and later steps keep their empty records.
    if (r.Ratio < kFailureRatio) return "";
  }
  return "";
}

}  // namespace girvane
