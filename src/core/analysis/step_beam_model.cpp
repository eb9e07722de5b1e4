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
  StepBuilder(DataSet& ds, Long s, StepElemBuffer& buffer)
      : ds_(ds), s_(s), elems_(buffer.Elems), shapes_(buffer.Shapes), n_(buffer.Count) {
    elems_.resize(ds.StepElems.cols());
    shapes_.resize(ds.StepElemShapes.cols());
    n_ = 0;
  }

  StepModelOutcome Build(const std::vector<DivSegmentRecord>& segments, StepFigureRange& range) {
    return BuildInBuffer(segments, range);
  }

 private:
  struct NodeHit {
    Long Node = -1;  // -1: no node at that place
    Double Camber = 0;
  };

  StepModelOutcome BuildInBuffer(const std::vector<DivSegmentRecord>& segments,
                                 StepFigureRange& range) {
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
    const std::string name = ds_.StepData[s_].Name;
    if (n_ == 0) return {false, "桁のないステップがあります！（" + name + "）"};
    for (Long k = 1; k < n_; ++k) {
      // Blocks apart from each other would be joined into one beam that does
      // not exist.
      if (!At(Elem(k).XStart, Elem(k - 1).XEnd))
        return {false, "桁が途中で途切れているステップがあります！（" + name + "）"};
    }
    ascending_ = EndsAscend();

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

  StepElemRecord& Elem(Long k) { return elems_[static_cast<std::size_t>(k)]; }
  ElemShapeRecord& Shape(Long k) { return shapes_[static_cast<std::size_t>(k)]; }

  // Whether both ends of the elements ascend with their numbers, as they do
  // for every girder the input allows; a split keeps them ascending.
  bool EndsAscend() {
    // Written so that a place that is not a number counts as not ascending.
    for (Long k = 0; k < n_; ++k) {
      if (!(Elem(k).XStart <= Elem(k).XEnd)) return false;
      if (k > 0 && !(Elem(k - 1).XStart <= Elem(k).XStart && Elem(k - 1).XEnd <= Elem(k).XEnd))
        return false;
    }
    return true;
  }

  // The first element that has x at one of its ends or inside, or -1: the
  // element a scan from the girder's start stops at. With ascending ends
  // that is the first element whose reach [XStart - t, XEnd + t] holds x.
  Long FirstElementReaching(Double x) {
    if (!ascending_) {
      for (Long k = 0; k < n_; ++k) {
        const StepElemRecord& e = Elem(k);
        if (At(x, e.XStart) || At(x, e.XEnd) || (e.XStart + t < x && x < e.XEnd - t)) return k;
      }
      return -1;
    }
    if (std::isnan(x)) return -1;
    const auto begin = elems_.begin();
    const auto first = std::partition_point(
        begin, begin + n_, [x](const StepElemRecord& e) { return e.XEnd + t < x; });
    const Long k = first - begin;
    if (k == n_ || x < Elem(k).XStart - t) return -1;
    return k;
  }

  void AddSupport(Double x, Long supportNo, Long node, Double presetDisp) {
    Long& count = ds_.StepSupportCounts[s_];
    ds_.StepSupports(s_, count) = {x, supportNo, node, presetDisp, kHeldFreeRotation, 1};
    ++count;
  }

  // The node at x for a carriage or a counterweight: they never split an
  // element, so a place inside one carries nothing.
  NodeHit NodeAt(Double x) {
    const Long k = FirstElementReaching(x);
    if (k < 0) return {};
    if (At(x, Elem(k).XStart)) return {k, Shape(k).StartCamber};
    if (At(x, Elem(k).XEnd)) return {k + 1, Shape(k).EndCamber};
    return {};
  }

  void PlaceFixedSupport(Long p, Double origin) {
    if (ds_.StepFixOn(s_, p) != 1) return;
    const Double x = ds_.FixSupportNames[p].X - origin;
    const Double height = ds_.ConsiderHeight == 1 ? ds_.FixedSupports[p].Height : 0.0;
    ds_.StepFixHeights(s_, p) = height;
    const Long k = FirstElementReaching(x);
    if (k < 0) return;
    const StepElemRecord& e = Elem(k);
    const ElemShapeRecord& shape = Shape(k);
    if (At(x, e.XStart)) return AddSupport(x, p, k, height - shape.StartCamber);
    if (At(x, e.XEnd)) return AddSupport(x, p, k + 1, height - shape.EndCamber);
    const Double camber = shape.StartCamber + (shape.EndCamber - shape.StartCamber) *
                                                  (x - e.XStart) / (e.XEnd - e.XStart);
    SplitElement(k, x);
    AddSupport(x, p, k + 1, height - camber);
  }

  void SplitElement(Long k, Double x) {
    const auto from = static_cast<std::ptrdiff_t>(k) + 1;
    const auto to = static_cast<std::ptrdiff_t>(n_);
    std::copy_backward(elems_.begin() + from, elems_.begin() + to, elems_.begin() + to + 1);
    std::copy_backward(shapes_.begin() + from, shapes_.begin() + to, shapes_.begin() + to + 1);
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
  std::vector<StepElemRecord>& elems_;
  std::vector<ElemShapeRecord>& shapes_;
  Long& n_;
  bool ascending_ = true;
};

}  // namespace

void StepFigureRange::RoundToTens() {
  XMin = (RoundWhole(XMin / 10) - 1) * 10;
  XMax = (RoundWhole(XMax / 10) + 1) * 10;
}

StepModelOutcome BuildStepBeamModel(DataSet& ds, const std::vector<DivSegmentRecord>& segments,
                                    Long s, StepFigureRange& range, StepElemBuffer& buffer) {
  return StepBuilder(ds, s, buffer).Build(segments, range);
}

void StoreStepElems(DataSet& ds, Long firstStep, std::span<const StepElemBuffer> buffers) {
  Long most = 0;
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    ds.StepElemCounts[firstStep + static_cast<Long>(i)] = buffers[i].Count;
    most = std::max(most, buffers[i].Count);
  }
  // Element by element across the steps: one element of neighbouring steps
  // lies side by side in the step arrays.
  for (Long k = 0; k < most; ++k) {
    const auto e = static_cast<std::size_t>(k);
    for (std::size_t i = 0; i < buffers.size(); ++i) {
      if (k >= buffers[i].Count) continue;
      const auto step = static_cast<std::size_t>(firstStep) + i;
      ds.StepElems(step, e) = buffers[i].Elems[e];
      ds.StepElemShapes(step, e) = buffers[i].Shapes[e];
    }
  }
}

StepModelOutcome BuildStepBeamModel(DataSet& ds, const std::vector<DivSegmentRecord>& segments,
                                    Long s, StepFigureRange& range) {
  StepElemBuffer buffer;
  StepModelOutcome outcome = BuildStepBeamModel(ds, segments, s, range, buffer);
  StoreStepElems(ds, s, std::span<const StepElemBuffer>(&buffer, 1));
  return outcome;
}

}  // namespace girvane
