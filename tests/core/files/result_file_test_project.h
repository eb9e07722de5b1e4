#pragma once
// A project with every result block in use: the arrays have exactly the
// index ranges the calculations give them, every field holds its own value,
// and the texts mix half- and full-width characters.
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "model/dataset.h"
#include "model/init.h"
#include "model/result_record_fields.h"

namespace girvane::testing {

class ResultFiller {
 public:
  template <typename T>
  void fill(T& value) {
    ++k_;
    if constexpr (std::is_same_v<T, Byte>) {
      value = static_cast<Byte>(k_ % 251);
    } else if constexpr (std::is_same_v<T, Long>) {
      value = static_cast<Long>(k_ * 7919 - 1000003);
    } else if constexpr (std::is_same_v<T, Double>) {
      value = k_ % 2 ? k_ / 3.0 : -1.5e-7 * k_;
    } else if constexpr (std::is_same_v<T, String>) {
      static const char* const texts[] = {"", "STEP-", "送出し①", "ﾌﾞﾛｯｸ", "H2V"};
      value = k_ % 5 ? texts[k_ % 5] + std::to_string(k_) : "";
    } else if constexpr (requires {
                           value.size();
                           value[0];
                         }) {
      for (auto& element : value) fill(element);
    } else {
      forEachField(value, [this](auto& field) { fill(field); });
    }
  }
  template <typename Range>
  void fillAll(Range&& values) {
    for (auto& v : values) fill(v);
  }

 private:
  long k_ = 0;
};

// Counts: 3 members, 2 sections, 2 blocks, 2 fixed supports, 1 carriage,
// 1 counterweight, main girder members 1 to 2, 2 web panel rows, 3 steps.
inline void SetResultTestCounts(DataSet& ds) {
  ds.MemberCount = 3;
  ds.SectionCount = 2;
  ds.BlockCount = 2;
  ds.SupportCount = 2;
  ds.CarriageCount = 1;
  ds.WeightCount = 1;
  ds.MainGirderFirst = 1;
  ds.MainGirderLast = 2;
  ds.WebPanelCount = 2;
}

// Sizes and fills every result array of the four blocks for the counts of
// ds, and marks every calculation done for these counts.
inline void FillAllResults(DataSet& ds) {
  ResultFiller f;
  ds.StepCount = 3;
  const std::size_t n = ds.StepCount + 1, s = ds.SupportCount, c = ds.CarriageCount,
                    w = ds.WeightCount, b = ds.BlockCount, m = ds.MemberCount,
                    sections = ds.SectionCount, v = ds.WebPanelCount;
  const std::size_t e = m + b + s + c + w;
  const std::size_t mains = ds.MainGirderLast - ds.MainGirderFirst + 1;

  auto grid = [&f](auto& array, std::size_t rows, std::size_t cols) {
    array.resize(rows, cols);
    f.fillAll(array.storage());
  };
  auto list = [&f](auto& vector, std::size_t size) {
    vector.resize(size);
    f.fillAll(vector);
  };
  grid(ds.StepBlockOn, n, b + 1);
  list(ds.BlockMarks, b + 1);
  grid(ds.StepFixOn, n, s + 1);
  list(ds.FixSupportNames, s + 1);
  grid(ds.StepFixHeights, n, s + 1);
  grid(ds.StepMoveOn, n, c + 1);
  list(ds.MoveSupportNames, c + 1);
  grid(ds.StepMoveHeights, n, c + 1);
  grid(ds.StepSupportSpares1, n, 3 * (s + c) + 1);
  grid(ds.StepSupportSpares2, n, 3 * (s + c) + 1);
  grid(ds.StepWeightOn, n, w + 1);
  list(ds.WeightNames, w + 1);
  list(ds.StepData, n);
  list(ds.StepTipGaps, n);
  // Per-step counts as a step model has them: within their arrays.
  ds.StepElemCounts = {Long(e), Long(e - 1), 2, 0};
  ds.StepPointLoadCounts = {1, 2, Long(m + w + 1), 0};
  ds.StepSupportCounts = {Long(s + c), 2, 1, 0};
  grid(ds.StepElems, n, e + 1);
  grid(ds.StepElemShapes, n, e + 1);
  grid(ds.StepPointLoads, n, m + w + 2);
  grid(ds.StepSupports, n, s + c + 1);
  list(ds.TurnStepData, n);

  grid(ds.StepNodeDisps, n, e + 2);
  grid(ds.StepNodeBaseHeights, n, e + 2);
  grid(ds.StepNodeHeights, n, e + 2);
  grid(ds.StepElemForces, n, e + 1);
  grid(ds.StepReacts, n, s + c + 1);
  list(ds.ReactShowFlags, s + c + 1);
  grid(ds.StepReactData, n, s + c + 1);
  list(ds.TipReachData, s + 1);
  grid(ds.TipHeightData, n, 3);
  grid(ds.MaxForceSect, sections + 1, 4);
  grid(ds.MaxForceBlock, b + 1, 3);
  grid(ds.MaxForceNode, m + 1, 4);
  ds.MaxForcePanel.resize(mains + 1, 11, 4);
  f.fillAll(ds.MaxForcePanel.storage());
  list(ds.TurnForceData, n);

  ds.SpareResultCount = 2;
  list(ds.SpareStepValues, n);
  grid(ds.SpareResults, n, 3);
  auto table3 = [&f](auto& array, std::size_t i, std::size_t j, std::size_t k) {
    array.resize(i, j, k);
    f.fillAll(array.storage());
  };
  auto table4 = [&f](auto& array, std::size_t i, std::size_t j, std::size_t k, std::size_t l) {
    array.resize(i, j, k, l);
    f.fillAll(array.storage());
  };
  table3(ds.SectResultSect, 2, sections, 3);
  table3(ds.SectResultBlock, 2, b, 2);
  table3(ds.SectResultNode, 2, m, 3);
  table4(ds.SectResultPanel, 2, mains, 10, 3);
  table3(ds.ResistSect, 2, sections, 3);
  table3(ds.ResistBlock, 2, b, 2);
  table3(ds.ResistNode, 2, m, 3);
  table4(ds.ResistPanel, 2, mains, 10, 3);
  ds.ResistFigMmaxCount = 3;
  list(ds.ResistFigMmax, 3);
  ds.ResistFigSminCount = 1;
  list(ds.ResistFigSmin, 1);
  ds.ResistFigMmaxReinfCount = 2;
  list(ds.ResistFigMmaxReinf, 2);

  table3(ds.WebResultDetail, 2, 2, v);
  table3(ds.WebResultSum, 2, 2, v);
  table3(ds.WebResultGuide, 2, 2, v);
  ds.WebOrderCount = 2;
  list(ds.WebOrderLog, 2);
  ds.WebGuideOn = 1;

  ds.CalcDone = {1, 1, 1, 1, 1, 1, 0};
  // Every run made for the counts as they are, as the reader records them.
  ds.StepModelCounts = ModelCountsOf(ds);
  ds.ForceCounts = ModelCountsOf(ds);
  ds.SectCheckCounts = {ModelCountsOf(ds), ModelCountsOf(ds)};
  // What the reader takes for the conditions the check applied.
  const SectCheckApplied applied{ds.BridgeType, ds.UnevenFactorM, ds.UnevenFactorS};
  ds.SectCheckFactors = {applied, applied};
  ds.WebCheckCounts = {ModelCountsOf(ds), ModelCountsOf(ds)};
  // Both states hold checked sub-panels of both lower-side kinds, so the
  // reader takes the lower-side method of the data file for both.
  for (std::size_t state = 0; state < 2; ++state) {
    ds.WebResultDetail(state, 0, 0).LowerSub[0].Computed = 1;
    ds.WebResultGuide(state, 0, 0).GuideSub[0].Computed = 1;
  }
  ds.WebCheckMethod = {ds.LowerCheckMethod, ds.LowerCheckMethod};
  // Nor the conditions of the check: the data file's.
  const WebCheckApplied webApplied{ds.UnevenFactorM, ds.UnevenFactorS, ds.UnevenFactorR,
                                   ds.LowerFlangeInReaction};
  ds.WebCheckConditions = {webApplied, webApplied};
  // Every record filled, the right web's too: both states checked apart.
  ds.WebCheckApart = {1, 1};
}

// The project: counts, input left at a new project's values, all results.
inline DataSet ProjectWithAllResults() {
  DataSet ds;
  InitNewFile(ds);
  SetResultTestCounts(ds);
  FillAllResults(ds);
  return ds;
}

// The same project as it stands right after its data file was read: the
// input and settings, no results.
inline DataSet InputOnly(const DataSet& ds) {
  DataSet fresh = ds;
  static_cast<LaunchResults&>(fresh) = LaunchResults{};
  static_cast<SectionResults&>(fresh) = SectionResults{};
  static_cast<WebResults&>(fresh) = WebResults{};
  fresh.CalcDone = {};
  return fresh;
}

}  // namespace girvane::testing
