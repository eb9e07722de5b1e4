#include "analysis/step_beam_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/stage_height.h"
#include "analysis/tip_gaps.h"

namespace girvane {

namespace {

constexpr Double t = 1e-6;
constexpr Double kElementCheck = 1e-9;
constexpr Byte kHeldFreeRotation = 10;

bool At(Double x, Double p) {
  return p - t <= x && x <= p + t;
}

// Rounds to the nearest whole number, halves to the even neighbour, within
// the range of a 16-bit integer.
Double RoundWhole(Double v) {
  const Double r = std::nearbyint(v);
  return std::clamp(r, static_cast<Double>(std::numeric_limits<Integer>::min()),
                    static_cast<Double>(std::numeric_limits<Integer>::max()));
}

class StepBuilder {
 public:
  StepBuilder(DataSet& ds, Long s) : ds_(ds), s_(s) {}

  StepModelOutcome Build(const std::vector<DivSegmentRecord>& segments, StepFigureRange& range) {
    const Double origin = ds_.StepStart - ds_.MemberTotalLength + ds_.StepData[s_].Feed;
    ds_.StepData[s_].Origin = origin;

    for (const DivSegmentRecord& g : segments) {
      if (ds_.StepBlockOn(s_, g.BlockNo - 1) != 1) continue;
      StepElemRecord& e = Elem(n_);
      e = {g.Length, g.XStart, g.XEnd, g.Stiffness, g.E, g.Load};
      Shape(n_) = {g.StartCamber, g.EndCamber, static_cast<Double>(g.StartCrossbeam),
                   static_cast<Double>(g.EndCrossbeam)};
      ++n_;
    }
    ds_.StepElemCounts[s_] = n_;
    const std::string name = ds_.StepData[s_].Name;
    if (n_ == 0) return {false, "桁のないステップがあります！（" + name + "）"};
    for (Long k = 1; k < n_; ++k) {
      // Blocks apart from each other would be joined into one beam that does
      // not exist.
      if (!At(Elem(k).XStart, Elem(k - 1).XEnd))
        return {false, "桁が途中で途切れているステップがあります！（" + name + "）"};
    }

    range.XMin = std::min(range.XMin, origin + Elem(0).XStart);
    range.XMax = std::max(range.XMax, origin + Elem(n_ - 1).XEnd);
    const Double tipX =
        ds_.LaunchDirection == 0 ? origin + Elem(n_ - 1).XEnd : origin + Elem(0).XStart;
    SetStepTipGaps(ds_, tipX, s_);

    ds_.StepSupportCounts[s_] = 0;
    for (Long p = 0; p < ds_.SupportCount; ++p) PlaceFixedSupport(p, origin);
    for (Long k = 0; k < n_; ++k) {
      if (std::abs(Elem(k).Length - (Elem(k).XEnd - Elem(k).XStart)) >= kElementCheck)
        return {false, ""};
    }
    for (Long c = 0; c < ds_.CarriageCount; ++c) PlaceCarriage(c, origin);
    ds_.StepPointLoadCounts[s_] = 0;
    for (Long w = 0; w < ds_.WeightCount; ++w) PlaceCounterWeight(w);
    return {};
  }

 private:
  struct NodeHit {
    Long Node = -1;  // -1: no node at that place
    Double Camber = 0;
  };

  StepElemRecord& Elem(Long k) { return ds_.StepElems(s_, k); }
  ElemShapeRecord& Shape(Long k) { return ds_.StepElemShapes(s_, k); }

  void AddSupport(Double x, Long supportNo, Long node, Double presetDisp) {
    Long& count = ds_.StepSupportCounts[s_];
    ds_.StepSupports(s_, count) = {x, supportNo, node, presetDisp, kHeldFreeRotation, 1};
    ++count;
  }

  // The node at x for a carriage or a counterweight: they never split an
  // element, so a place inside one carries nothing.
  NodeHit NodeAt(Double x) {
    for (Long k = 0; k < n_; ++k) {
      if (At(x, Elem(k).XStart)) return {k, Shape(k).StartCamber};
      if (At(x, Elem(k).XEnd)) return {k + 1, Shape(k).EndCamber};
      if (Elem(k).XStart + t < x && x < Elem(k).XEnd - t) return {};
    }
    return {};
  }

  void PlaceFixedSupport(Long p, Double origin) {
    if (ds_.StepFixOn(s_, p) != 1) return;
    const Double x = ds_.FixSupportNames[p].X - origin;
    const Double height = ds_.ConsiderHeight == 1 ? ds_.FixedSupports[p].Height : 0.0;
    ds_.StepFixHeights(s_, p) = height;
    for (Long k = 0; k < n_; ++k) {
      const StepElemRecord& e = Elem(k);
      const ElemShapeRecord& shape = Shape(k);
      if (At(x, e.XStart)) return AddSupport(x, p, k, height - shape.StartCamber);
      if (At(x, e.XEnd)) return AddSupport(x, p, k + 1, height - shape.EndCamber);
      if (e.XStart + t < x && x < e.XEnd - t) {
        const Double camber = shape.StartCamber + (shape.EndCamber - shape.StartCamber) *
                                                      (x - e.XStart) / (e.XEnd - e.XStart);
        SplitElement(k, x);
        return AddSupport(x, p, k + 1, height - camber);
      }
    }
  }

  void SplitElement(Long k, Double x) {
    for (Long j = n_ - 1; j > k; --j) {
      Elem(j + 1) = Elem(j);
      Shape(j + 1) = Shape(j);
    }
    Elem(k + 1) = Elem(k);
    Shape(k + 1) = Shape(k);
    StepElemRecord& a = Elem(k);
    StepElemRecord& b = Elem(k + 1);
    ElemShapeRecord& sa = Shape(k);
    ElemShapeRecord& sb = Shape(k + 1);
    const Double end = a.XEnd;
    a.Length = x - a.XStart;
    b.Length = end - x;
    a.XEnd = x;
    b.XStart = x;
    sa.EndCamber = (sa.StartCamber * b.Length + sb.EndCamber * a.Length) / (a.Length + b.Length);
    sb.StartCamber = sa.EndCamber;
    sa.EndCrossbeam = 0;
    sb.StartCrossbeam = 0;
    ++n_;
    ds_.StepElemCounts[s_] = n_;
    // Supports placed earlier beyond the cut now stand one node further on
    // (only when the fixed supports do not ascend with their numbers).
    for (Long m = 0; m < ds_.StepSupportCounts[s_]; ++m) {
      Long& node = ds_.StepSupports(s_, m).Node;
      if (node > k) ++node;
    }
  }

  void PlaceCarriage(Long c, Double origin) {
    if (ds_.StepMoveOn(s_, c) != 1) return;
    const Double x = ds_.MoveSupportNames[c].X;
    const Double height =
        ds_.ConsiderHeight == 1 ? GetStageHeight(ds_, origin + x) + ds_.Carriages[c].Height : 0.0;
    ds_.StepMoveHeights(s_, c) = height;
    const NodeHit hit = NodeAt(x);
    if (hit.Node >= 0) AddSupport(x, ds_.SupportCount + c, hit.Node, height - hit.Camber);
  }

  void PlaceCounterWeight(Long w) {
    if (ds_.StepWeightOn(s_, w) != 1) return;
    const NodeHit hit = NodeAt(ds_.WeightNames[w].X);
    if (hit.Node < 0) return;
    Long& count = ds_.StepPointLoadCounts[s_];
    ds_.StepPointLoads(s_, count) = {hit.Node, ds_.CounterWeights[w].Weight};
    ++count;
  }

  DataSet& ds_;
  Long s_;
  Long n_ = 0;
};

}  // namespace

void StepFigureRange::RoundToTens() {
  XMin = (RoundWhole(XMin / 10) - 1) * 10;
  XMax = (RoundWhole(XMax / 10) + 1) * 10;
}

StepModelOutcome BuildStepBeamModel(DataSet& ds, const std::vector<DivSegmentRecord>& segments,
                                    Long s, StepFigureRange& range) {
  return StepBuilder(ds, s).Build(segments, range);
}

}  // namespace girvane
