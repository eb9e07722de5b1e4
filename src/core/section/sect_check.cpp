/*
 * Runs the section check of one state (0 before reinforcement, 1 after). It first confirms that
 * the force envelopes and the result tables still match the current sections, blocks, members and
 * panels, and it allocates the tables on the first state-0 run. It then runs the five stages of
 * the chain chosen by BridgeType, followed by the resisting-value figure. Each stage returns text,
 * and a non-empty text stops the run with that stage's message. The model counts and factors of
 * the run are recorded per state before the stages start.
 */
#include "section/sect_check.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "analysis/step_forces.h"
#include "model/derive_girder.h"
#include "section/check_locations.h"
#include "section/lrib_runs.h"
#include "section/resist_fig.h"
#include "section/sect_allow_og.h"
#include "section/sect_allow_plate.h"
#include "section/sect_check_alloc.h"
#include "section/sect_const_bg.h"
#include "section/sect_const_ig.h"
#include "section/sect_const_og.h"
#include "section/sect_judge.h"
#include "section/sect_resist.h"
#include "section/sect_stress.h"

namespace girvane {
namespace {

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// Envelope end positions and location ends agree within this.
constexpr Double kSameEnd = 1e-6;

using Stage = String (*)(DataSet&, Byte);

// Stage i pairs with message i. The stages run in array order, and the plate and box allowable
// stages read the plate data that their constants stage wrote into each case.
struct Chain {
  std::array<Stage, 5> Stages;
  std::array<std::string_view, 5> Messages;
};

const Chain kGeneralChain{
    {SetSectConstOG, CalcSectStressOG, CalcSectAllowOG, CalcSectJudgeOG, CalcSectResistOG},
    {"断面照査(汎用)－断面定数の計算でエラーが発生しました！",
     "断面照査(汎用)－応力度の計算でエラーが発生しました！",
     "断面照査(汎用)－許容応力度の計算でエラーが発生しました！",
     "断面照査(汎用)－判定の計算でエラーが発生しました！",
     "断面照査(汎用)－抵抗モーメントの計算でエラーが発生しました！"}};

const Chain kPlateChain{
    {SetSectConstIG, CalcSectStressIG, CalcSectAllowIG, CalcSectJudgeIG, CalcSectResistIG},
    {"断面照査(鈑桁)－断面定数の計算でエラーが発生しました！",
     "断面照査(鈑桁)－応力度の計算でエラーが発生しました！",
     "断面照査(鈑桁)－許容応力度の計算でエラーが発生しました！",
     "断面照査(鈑桁)－判定の計算でエラーが発生しました！",
     "断面照査(鈑桁)－抵抗モーメントの計算でエラーが発生しました！"}};

const Chain kBoxChain{
    {SetSectConstBG, CalcSectStressBG, CalcSectAllowBG, CalcSectJudgeBG, CalcSectResistBG},
    {"断面照査(箱桁)の計算でエラーが発生しました！",
     "断面照査(箱桁)－応力度の計算でエラーが発生しました！",
     "断面照査(箱桁)－許容応力度の計算でエラーが発生しました！",
     "断面照査(箱桁)－判定の計算でエラーが発生しました！",
     "断面照査(箱桁)－抵抗モーメントの計算でエラーが発生しました！"}};

bool SameEnd(Double a, Double b) {
  return std::abs(a - b) <= kSameEnd;
}

// Every case of the L and R envelope records lies at the location's ends.
bool EndsMatch(const MaxForceRecord& left, const MaxForceRecord& right, Double start, Double end) {
  for (int c = 0; c < 5; ++c) {
    if (!SameEnd(left.Cases[At(c)].X, start) || !SameEnd(right.Cases[At(c)].X, end)) return false;
  }
  return true;
}

// A record whose cases all have X 0 and Step 0 counts as never written.
bool Unwritten(const MaxForceRecord& record) {
  for (const MaxForceCase& c : record.Cases) {
    if (c.X != 0.0 || c.Step != 0) return false;
  }
  return true;
}

// The tables of the last allocation belong to the sections, blocks, members
// and panels as they are now.
bool TablesCurrent(const DataSet& ds, Byte state) {
  // Row 0 holds the counts recorded by the state-0 run, the run that allocates the tables, so both
  // states are compared with the allocation.
  const ModelCounts made = ds.SectCheckCounts[0];
  const ModelCounts now = ModelCountsOf(ds);
  return made.MemberCount == now.MemberCount && made.SectionCount == now.SectionCount &&
         made.BlockCount == now.BlockCount && made.PanelCount == now.PanelCount &&
         SectCheckTablesFit(ds, state);
}

void ClearReinforcedLines(DataSet& ds) {
  // A fresh allocation makes earlier reinforced results stale. Each line is left with one default
  // point and a count of 0, and the reinforced resistance is hidden from the figure.
  ds.ResistFigMmaxReinfCount = 0;
  ds.ResistFigMminReinfCount = 0;
  ds.ResistFigSmaxReinfCount = 0;
  ds.ResistFigSminReinfCount = 0;
  ds.ResistFigRmaxReinfCount = 0;
  ds.ResistFigMmaxReinf.assign(1, {});
  ds.ResistFigMminReinf.assign(1, {});
  ds.ResistFigSmaxReinf.assign(1, {});
  ds.ResistFigSminReinf.assign(1, {});
  ds.ResistFigRmaxReinf.assign(1, {});
  ds.FigForceShowResistReinf = 0;
}

}  // namespace

bool SectCheckEnvelopesCurrent(const DataSet& ds) {
  if (!StepForcesCurrent(ds)) return false;
  // Negative counts are refused before they are cast to sizes.
  if (ds.SectionCount < 0 || ds.BlockCount < 0 || ds.MemberCount < 0) return false;
  const std::size_t sections = At(ds.SectionCount), blocks = At(ds.BlockCount),
                    members = At(ds.MemberCount);
  if (ds.Sections.size() < sections || ds.Blocks.size() < blocks || ds.Members.size() < members)
    return false;
  // Each envelope table must have exactly one row more than there are locations of its kind.
  if (ds.MaxForceSect.rows() != sections + 1 || ds.MaxForceSect.cols() < 3) return false;
  if (ds.MaxForceBlock.rows() != blocks + 1 || ds.MaxForceBlock.cols() < 2) return false;
  if (ds.MaxForceNode.rows() != members + 1 || ds.MaxForceNode.cols() < 3) return false;
  for (std::size_t i = 0; i < sections; ++i) {
    const SectionRecord& s = ds.Sections[i];
    if (!EndsMatch(ds.MaxForceSect(i, 0), ds.MaxForceSect(i, 2), s.XStart, s.XEnd)) return false;
  }
  for (std::size_t i = 0; i < blocks; ++i) {
    const BlockRecord& b = ds.Blocks[i];
    if (!EndsMatch(ds.MaxForceBlock(i, 0), ds.MaxForceBlock(i, 1), b.XStart, b.XEnd)) return false;
  }
  for (std::size_t i = 0; i < members; ++i) {
    const MemberRecord& m = ds.Members[i];
    if (!EndsMatch(ds.MaxForceNode(i, 0), ds.MaxForceNode(i, 2), m.XStart, m.XEnd)) return false;
  }
  return PanelEnvelopesCurrent(ds);
}

bool PanelEnvelopesCurrent(const DataSet& ds) {
  const Long mains = MainGirderMemberCount(ds);
  // A girder without main-girder members has no panels to check.
  if (mains == 0) return true;
  if (ds.MainGirderFirst < 0 || ds.MainGirderLast >= ds.MemberCount) return false;
  if (ds.StiffPanels.size() < At(mains)) return false;
  const auto& panels = ds.MaxForcePanel;
  if (panels.extent(0) != At(mains) + 1 || panels.extent(2) < 3) return false;
  for (Long k = 0; k < mains; ++k) {
    const Long count = ds.StiffPanels[At(k)].PanelCount;
    // A panel count must fit both kPanelSlots and the table's panel extent.
    if (count < 0 || count > kPanelSlots || At(count) > panels.extent(1)) return false;
    for (Long p = 0; p < count; ++p) {
      const Interval ends = PanelEnds(ds, k, p);
      if (!EndsMatch(panels(k, p, 0), panels(k, p, 2), ends.Start, ends.End)) return false;
    }
    // Envelopes of a panel the member no longer has: made for more panels.
    if (At(count) < panels.extent(1)) {
      for (Long q = 0; q < 3; ++q)
        if (!Unwritten(panels(k, count, q))) return false;
    }
  }
  return true;
}

std::string_view SectCheckFactorRefusal(const DataSet& ds) {
  // The negated comparison also refuses a NaN factor, not only zero or negative ones.
  if (!(ds.UnevenFactorM > 0.0)) return kUnevenFactorMText;
  if (!(ds.UnevenFactorS > 0.0)) return kUnevenFactorSText;
  return "";
}

bool CalcSectCheck(DataSet& ds, Ui& ui, Byte state) {
  if (state > 1) return false;
  // State 1 needs a completed state-0 check, which CalcDone[2] marks.
  if (state == 1 && ds.CalcDone[2] == 0) {
    ui.message(kSectNotCheckedText, kSectStressErrorTitle, Icon::Error);
    return false;
  }
  // Tables are allocated only by a state-0 run when no check has been completed yet; later runs
  // reuse them.
  const bool allocate = state == 0 && ds.CalcDone[2] == 0;
  if (allocate && (ds.SectionCount <= 0 || ds.BlockCount <= 0 || ds.MemberCount <= 0)) {
    ui.message(kSectAllocFailedText, kSectStressErrorTitle, Icon::Error);
    return false;
  }
  // The table check is skipped when allocating, since the tables are about to be rebuilt.
  if (!SectCheckEnvelopesCurrent(ds) || (!allocate && !TablesCurrent(ds, state))) {
    ui.message(kStaleResultsText, kStaleResultsTitle, Icon::Error);
    return false;
  }
  if (std::string_view text = SectCheckFactorRefusal(ds); !text.empty()) {
    ui.message(text, kSectCheckErrorTitle, Icon::Error);
    return false;
  }
  if (allocate) {
    if (!AllocSectCheck(ds)) {
      ui.message(kSectAllocFailedText, kSectStressErrorTitle, Icon::Error);
      return false;
    }
    ClearReinforcedLines(ds);
  }

  const Chain* chain = nullptr;
  switch (ds.BridgeType) {
    case 0: chain = &kGeneralChain; break;
    case 1: chain = &kPlateChain; break;
    case 2: chain = &kBoxChain; break;
    // An unknown BridgeType ends the run without a message.
    default: return false;
  }
  if (ds.BridgeType == 2) {
    (void)SumFrameLength(ds);
    // The rib runs follow the members and stiffener panels as they are now,
    // not as they were when the box-girder window last closed.
    const int states[] = {state};
    if (!DeriveLRibRuns(ds, ui, states)) return false;
  }
  // These are written before the stages, so they describe this run even when a stage fails.
  ds.SectCheckCounts[state] = ModelCountsOf(ds);
  ds.SectCheckFactors[state] = {ds.BridgeType, ds.UnevenFactorM, ds.UnevenFactorS};

  for (std::size_t i = 0; i < chain->Stages.size(); ++i) {
    // The first failing stage stops the run; later stages and the figure are not produced.
    if (!chain->Stages[i](ds, state).empty()) {
      ui.message(chain->Messages[i], kSectCheckErrorTitle, Icon::Error);
      return false;
    }
  }
  // The figure is built last because it reads the resisting values and envelopes that the stages
  // leave.
  if (!MakeResistMomentFig(ds, state).empty()) {
    ui.message(kResistFigFailedText, kSectCheckErrorTitle, Icon::Error);
    return false;
  }
  return true;
}

}  // namespace girvane
