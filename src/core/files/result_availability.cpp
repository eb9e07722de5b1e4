#include "files/result_availability.h"

#include "analysis/step_forces.h"
#include "files/result_file_layout.h"

namespace girvane {

namespace {

// Finds whether every array of a block has exactly the shape the reader will
// give it from the current counts.
class ShapeCheck {
 public:
  explicit ShapeCheck(const DataSet& ds) : ds_(ds) {}

  template <typename Owner, typename A>
  void array(A Owner::*member, const ResultShape& shape) {
    if (!ResultContainer<A>::hasShape(ds_.*member, shape)) fits_ = false;
  }
  template <typename Owner>
  Long count(Long Owner::*member) {
    return ds_.*member;
  }
  template <typename Owner, typename T>
  void list(std::vector<T> Owner::*member, std::size_t count) {
    if ((ds_.*member).size() < count) fits_ = false;
  }
  Byte flag(Byte value) { return value; }
  template <typename Owner, typename A>
  void blank(A Owner::*, const ResultShape&) {}

  bool fits() const { return fits_; }

 private:
  const DataSet& ds_;
  bool fits_ = true;
};

template <typename Visit>
bool ShapesFit(const DataSet& ds, Visit&& visit) {
  ShapeCheck check(ds);
  visit(check);
  return check.fits();
}

bool Done(const DataSet& ds, int index) {
  return ds.CalcDone[static_cast<std::size_t>(index)] == 1;
}

// The blocks of the results file: 0 step model, 1 section forces, 2 section
// check, 3 web check.
constexpr int StepBlock = 0, ForceBlock = 1, SectBlock = 2, WebBlock = 3;

// Whether a part of the force command has marked its results available.
bool AnyForceResultMarked(const DataSet& ds) {
  for (std::size_t k = 2; k <= 7; ++k)
    if (ds.OutputStatus[k] == 1) return true;
  return ds.OutputStatus[9] == 1;
}

}  // namespace

ResultAvailability ResultsAvailable(const DataSet& ds) {
  ResultAvailability a;
  auto& shown = a.shown;
  auto at = [](ResultRun run) { return static_cast<std::size_t>(run); };

  // Shown: by the done flags, and by the counts the results were made for
  // against the counts now, as far as they shape the run's block of the
  // results file and the blocks before it.
  const ModelCounts now = ModelCountsOf(ds);
  auto fits = [&now](const ModelCounts& made, int block) {
    return SameResultLayout(made, now, block);
  };
  shown[at(ResultRun::Steps)] = Done(ds, 0) && fits(ds.StepModelCounts, StepBlock);
  // Each part of the force command makes its results available as it
  // finishes (their statuses tell which), so a run that stopped part way
  // still shows what it finished; once a later step run has marked them all
  // not available, results of the same counts are not shown again.
  shown[at(ResultRun::Forces)] = shown[at(ResultRun::Steps)] && fits(ds.ForceCounts, ForceBlock) &&
                                 (Done(ds, 1) || AnyForceResultMarked(ds));
  for (Byte state = 0; state < 2; ++state)
    shown[at(SectRun(state))] = Done(ds, 2 + state) && shown[at(ResultRun::Forces)] &&
                                fits(ds.SectCheckCounts[state], SectBlock);
  const bool sections = shown[at(ResultRun::SectBefore)] || shown[at(ResultRun::SectAfter)];
  for (Byte state = 0; state < 2; ++state)
    shown[at(WebRun(state))] =
        Done(ds, 4 + state) && sections && fits(ds.WebCheckCounts[state], WebBlock);

  // The blocks the next save writes: each while the one before is written,
  // its runs are shown and done, and its arrays have the shapes the reader
  // will give them.
  const ResultCounts c = ResultCountsOf(ds, ds.StepCount);
  const bool modelCounts = ds.MemberCount != 0 || ds.SectionCount != 0 || ds.BlockCount != 0;
  if (!shown[at(ResultRun::Steps)] || ds.StepCount <= 0 || !modelCounts ||
      !ShapesFit(ds, [&c](auto& v) { VisitStepModelBlock(v, c); }))
    return a;
  a.blocks = 1;

  if (!shown[at(ResultRun::Forces)] || !Done(ds, 1) ||
      !ShapesFit(ds, [&c](auto& v) { VisitForceBlock(v, c); }))
    return a;
  a.blocks = 2;

  auto blockShown = [&](ResultRun before, ResultRun after, int firstDone) {
    if (!Done(ds, firstDone) && !Done(ds, firstDone + 1)) return false;
    if (Done(ds, firstDone) && !shown[at(before)]) return false;
    return !Done(ds, firstDone + 1) || shown[at(after)];
  };
  if (!blockShown(ResultRun::SectBefore, ResultRun::SectAfter, 2) ||
      !ShapesFit(ds, [&c](auto& v) { VisitSectionBlock(v, c, true); }))
    return a;
  a.blocks = 3;

  if (!blockShown(ResultRun::WebBefore, ResultRun::WebAfter, 4) || !ShapesFit(ds, [&](auto& v) {
        VisitWebBlock(v, c, ds.CalcDone[5]);
        if (ds.WebGuideOn == 1) VisitWebGuide(v, c);
      }))
    return a;
  a.blocks = 4;
  return a;
}

bool RunAvailable(const DataSet& ds, ResultRun run) {
  return ResultsAvailable(ds)[run];
}

bool ForcesShown(const DataSet& ds) {
  return RunAvailable(ds, ResultRun::Forces) && StepForcesCurrent(ds);
}

namespace {

Byte Shown(Byte status, bool available) {
  return status == 1 && !available ? Byte{5} : status;
}

bool OutputAvailable(const ResultAvailability& a, int index) {
  switch (index) {
    case 0: return true;  // the model figure draws the input
    case 1:
    case 8: return a[ResultRun::Steps];  // the overturning table 1 comes with the steps
    default: return a[ResultRun::Forces];
  }
}

bool SectAvailable(const ResultAvailability& a) {
  return a[ResultRun::SectBefore] || a[ResultRun::SectAfter];
}

bool WebAvailable(const ResultAvailability& a) {
  return a[ResultRun::WebBefore] || a[ResultRun::WebAfter];
}

}  // namespace

Byte ShownOutputStatus(const DataSet& ds, int index) {
  const Byte status = ds.OutputStatus.at(static_cast<std::size_t>(index));
  if (status != 1) return status;
  return Shown(status, OutputAvailable(ResultsAvailable(ds), index));
}

Byte ShownSectOutputStatus(const DataSet& ds, int index) {
  const Byte status = ds.SectOutputStatus.at(static_cast<std::size_t>(index));
  if (status != 1) return status;
  return Shown(status, SectAvailable(ResultsAvailable(ds)));
}

Byte ShownWebOutputStatus(const DataSet& ds, int index) {
  const Byte status = ds.WebOutputStatus.at(static_cast<std::size_t>(index));
  if (status != 1) return status;
  return Shown(status, WebAvailable(ResultsAvailable(ds)));
}

std::array<bool, PrtItemCount> PrintableItems(const DataSet& ds) {
  const ResultAvailability a = ResultsAvailable(ds);
  auto out = [&](int k) {
    return ds.OutputStatus[static_cast<std::size_t>(k)] == 1 && OutputAvailable(a, k);
  };
  auto sect = [&](int k) {
    return ds.SectOutputStatus[static_cast<std::size_t>(k)] == 1 && SectAvailable(a);
  };
  auto web = [&](int k) {
    return ds.WebOutputStatus[static_cast<std::size_t>(k)] == 1 && WebAvailable(a);
  };
  std::array<bool, PrtItemCount> can{};
  can.fill(true);  // the cover, the input listing and the part items left alone
  can[ItemTextPage] = false;
  for (int k = 0; k <= 6; ++k) can[static_cast<std::size_t>(ItemFigModel + k)] = out(k);
  can[ItemTabForceMax] = out(7);
  can[ItemTabTurn] = out(8) || out(9);
  can[ItemTurnStep] = out(8);
  can[ItemTurnForce] = out(9);
  can[ItemTabFrame] = Done(ds, 1) && a[ResultRun::Forces];
  can[ItemInSect] = ds.SectInputStatus[0] == 1;
  can[ItemResistM] = sect(0);
  can[ItemResistMBefore] = can[ItemResistM] && a[ResultRun::SectBefore];
  can[ItemResistMAfter] = can[ItemResistM] && a[ResultRun::SectAfter];
  can[ItemStress] = sect(1);
  can[ItemStressBefore] = can[ItemStress] && a[ResultRun::SectBefore];
  can[ItemStressAfter] = can[ItemStress] && a[ResultRun::SectAfter];
  can[ItemStressDetail] = SectAvailable(a);
  can[ItemStressDetailBefore] = a[ResultRun::SectBefore];
  can[ItemStressDetailAfter] = a[ResultRun::SectAfter];
  can[ItemInWeb] = ds.WebInputStatus[0] == 1;
  can[ItemWebBuckle] = web(0);
  can[ItemWebBuckleBefore] = can[ItemWebBuckle] && a[ResultRun::WebBefore];
  can[ItemWebBuckleAfter] = can[ItemWebBuckle] && a[ResultRun::WebAfter];
  can[ItemWebDetail] = web(1);
  can[ItemWebDetailBefore] = can[ItemWebDetail] && a[ResultRun::WebBefore];
  can[ItemWebDetailAfter] = can[ItemWebDetail] && a[ResultRun::WebAfter];
  can[ItemFigSectStruct] = ds.SectStructStatus == 1;
  return can;
}

bool ItemPrints(const DataSet& ds, int item) {
  const auto index = static_cast<std::size_t>(item);
  return ds.PrtItems.at(index).PrintFlag == 1 && PrintableItems(ds)[index];
}

}  // namespace girvane
