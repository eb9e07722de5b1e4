/*
 * Reads results files of versions 1 and 2 through the current item shapes, but in each version's
 * own item order, with settings records of figures and tables between the items. Items these
 * versions lack are marked Blank, so the visitor allocates them zero-filled and the next save can
 * write a complete current block. After a block is read whole, addCommit queues a copy of its
 * settings from the staging ResultStage into the DataSet, and commitTo runs it only for blocks the
 * session counts as read.
 */
#include "files/result_file_legacy.h"

#include <initializer_list>

namespace girvane {
namespace {

// How an item of an older block is handled.
enum class Take {
  Read,   // read when its group exists, as in the current format
  Blank,  // not in this version: allocated zero-filled, so that the next save
          // writes a complete block of the current format
};

struct OldItem {
  int number;
  // Items default to Read, so {24} in a list means read item 24.
  Take take = Take::Read;
};

template <typename V>
void VisitItem(V& v, const ResultCounts& c, int item, bool read) {
  WithResultItem(item, c, [&](auto member, const ResultShape& shape) {
    if (read)
      v.array(member, shape);
    else
      v.blank(member, shape);
  });
}

// Items with the conditions of the current format; Blank items only shaped.
template <typename V>
void VisitItems(V& v, const ResultCounts& c, std::initializer_list<OldItem> items) {
  // Presence follows the current format, so a Blank item that is absent for these counts is not
  // allocated either.
  for (const OldItem& item : items) {
    if (!ResultItemPresent(item.number, c)) continue;
    VisitItem(v, c, item.number, item.take == Take::Read);
  }
}

// Vertical axes keep the maximum before the minimum in the six values, horizontal ones the minimum
// first: vertical values 10, -5, 1 give AutoMax 10, AutoMin -5 and AutoStep 1.
void ApplyAxis(AxisScaleRecord& axis, const OldAxisBlock& from, bool vertical) {
  axis.Auto = from.Auto;
  const auto& d = from.Values;
  if (vertical) {
    axis.AutoMax = d[0], axis.AutoMin = d[1], axis.AutoStep = d[2];
    axis.Max = d[3], axis.Min = d[4], axis.Step = d[5];
  } else {
    axis.AutoMin = d[0], axis.AutoMax = d[1], axis.AutoStep = d[2];
    axis.Min = d[3], axis.Max = d[4], axis.Step = d[5];
  }
}

void ApplyFigureSettings(DataSet& ds, const ResultStage& st) {
  const OldFigSetRecord& model = st.ModelFig;
  ds.FigModelFmtDim = model.Text1;
  ds.FigModelFmtWeight = model.Text2;
  ds.FigModelRatioSpare = model.Double1;
  ds.FigModelRatioH = model.Double2;

  const OldStepFigSetRecord& step = st.StepFig;
  ds.FigStepPerPage = step.PerPage;
  ds.FigStepXMin = step.Double1;
  ds.FigStepXMax = step.Double2;
  Byte* const shows[] = {
      &ds.FigStepShowName,   &ds.FigStepShowAmount,     &ds.FigStepShowState,
      &ds.FigStepShowGirder, &ds.FigStepShowDim,        &ds.FigStepShowHeightAdjust,
      &ds.FigStepShowReact,  &ds.FigStepShowMoment,     &ds.FigStepShowMomentValue,
      &ds.FigStepShowShear,  &ds.FigStepShowShearValue, &ds.FigStepShowTurn};
  // Flags are copied onto the show switches in the order of the array above.
  for (std::size_t i = 0; i < step.Flags.size(); ++i) *shows[i] = step.Flags[i];
  ds.FigStepReserved = step.Doubles3To6;
  ds.FigStepFmtLength = step.Texts[0];
  ds.FigStepFmtReact = step.Texts[1];
  ds.FigStepFmtSpare1 = step.Texts[2];
  ds.FigStepFmtSpare2 = step.Texts[3];
  ds.FigStepRatioSpare1 = step.Double7;
  ds.FigStepRatioSpare2 = step.Double8;
}

void ApplyForceSettings(DataSet& ds, const ResultStage& st) {
  const OldForceFigSetRecord& force = st.ForceFig;
  // The first axis is horizontal, the other three vertical.
  ApplyAxis(ds.FigForceScaleX, force.Axes[0], false);
  ApplyAxis(ds.FigForceScaleM, force.Axes[1], true);
  ApplyAxis(ds.FigForceScaleS, force.Axes[2], true);
  ApplyAxis(ds.FigForceScaleSpare, force.Axes[3], true);
  ds.FigForceShowGirder = force.Flags[0];
  ds.FigForceShowSectDim = force.Flags[1];
  ds.FigForceShowResist = force.Flags[2];
  ds.FigForceRatioSpare = force.Double1;
  ds.FigForceRatioH = force.Double2;

  const OldFigSetRecord& react = st.ReactFig;
  ApplyAxis(ds.FigReactScaleX, react.Axis1, false);
  ApplyAxis(ds.FigReactScaleY, react.Axis2, true);
  ds.TabReactFmtAmount = react.Text1;
  ds.TabReactFmtReact = react.Text2;
  ds.TabReactSpare = react.Flag;
  ds.FigReactRatioSpare = react.Double1;
  ds.FigReactRatioH = react.Double2;

  const OldFigSetRecord& disp = st.DispFig;
  ApplyAxis(ds.FigDispScaleX, disp.Axis1, false);
  ApplyAxis(ds.FigDispScaleY, disp.Axis2, true);
  ds.TabDispFmtAmount = disp.Text1;
  ds.TabDispFmtHeight = disp.Text2;
  ds.FigDispShowNote = disp.Flag;
  ds.FigDispRatioSpare = disp.Double1;
  ds.FigDispRatioH = disp.Double2;

  const OldTabSetRecord& maxForce = st.MaxForceTab;
  ds.TabMaxForceFmtPos = maxForce.Texts[0];
  ds.TabMaxForceFmtForce = maxForce.Texts[1];
  // Text 2 of the table record is not copied.
  ds.TabMaxForceFmtSpare = maxForce.Texts[3];
  ds.TabMaxForceSpare = maxForce.Flag;

  const OldTabSetRecord& turn = st.TurnTab;
  ds.TabTurnFmtAmount = turn.Texts[0];
  ds.TabTurnFmtMoment = turn.Texts[1];
  ds.TabTurnFmtFactor = turn.Texts[3];
  ds.TabTurnSpare = turn.Flag;
}

// Block 2 of both versions; version 1 reads item 31 even without fixed
// supports (one spare entry).
template <typename V>
void VisitOldForceBlock(V& v, const ResultCounts& c, bool tipReachAlways) {
  // Items 25, 26 and 37 are not in the old block 2 and are only shaped.
  VisitItems(v, c, {{24}, {25, Take::Blank}, {26, Take::Blank}, {27}, {28}});
  // The settings records sit between the items in the file, so these calls must keep this order.
  v.settings(&ResultStage::ForceFig);
  v.settings(&ResultStage::ReactFig);
  VisitItems(v, c, {{29}, {30}});
  v.settings(&ResultStage::DispFig);
  // Version 1 reads item 31 without the presence check; with no fixed supports its shape is {1}.
  if (tipReachAlways)
    VisitItem(v, c, 31, true);
  else
    VisitItems(v, c, {{31}});
  VisitItems(v, c, {{32}});
  v.settings(&ResultStage::MaxForceTab);
  VisitItems(v, c, {{33}, {34}, {35}, {36}});
  v.settings(&ResultStage::TurnTab);
  // Item 23, part of block 1 in the current format, comes last in the old block 2.
  VisitItems(v, c, {{23}, {37, Take::Blank}});
}

void ReadOldForceBlock(ResultReadSession& s, const ResultCounts& c, bool tipReachAlways) {
  // A block that fails to read queues no commit, and commitTo runs the commits of a block only
  // when it is among the blocks read.
  if (!s.readBlock(1, [&](auto& v) { VisitOldForceBlock(v, c, tipReachAlways); })) return;
  s.addCommit(1, [](DataSet& ds, ResultStage& st) { ApplyForceSettings(ds, st); });
}

// The model and step figure settings go with block 0.
void CommitFigureSettings(ResultReadSession& s) {
  s.addCommit(0, [](DataSet& ds, ResultStage& st) { ApplyFigureSettings(ds, st); });
}

}  // namespace

void ReadResultVer2(ResultReadSession& s) {
  if (!s.readStepCount()) return;
  const DataSet& ds = s.data();
  // A zero step count, an end right after it, or a model with no members, sections or blocks stops
  // reading after the step count.
  if (s.stage().StepCount == 0 || s.atEnd()) return;
  if (ds.MemberCount == 0 && ds.SectionCount == 0 && ds.BlockCount == 0) return;
  const ResultCounts c = s.counts();

  const bool stepsRead = s.readBlock(0, [&c](auto& v) {
    v.settings(&ResultStage::ModelFig);
    v.settings(&ResultStage::StepFig);
    // Version 2 keeps the current order of items 2 to 22; item 20 is not in the file.
    VisitItems(v, c,
               {{2},
                {3},
                {4},
                {5},
                {6},
                {7},
                {8},
                {9},
                {10},
                {11},
                {12},
                {13},
                {14},
                {15},
                {16},
                {17},
                {18},
                {19},
                {20, Take::Blank},
                {21},
                {22}});
  });
  if (!stepsRead) return;
  // The per-step counts just read are checked against their ranges before the next block.
  s.checkStepModel();
  CommitFigureSettings(s);
  if (s.atEnd()) return;
  ReadOldForceBlock(s, c, false);
}

void ReadResultVer1(ResultReadSession& s) {
  if (!s.readStepCount()) return;
  // Version 1 needs at least one step; readStepCount has already turned away negative counts.
  if (s.stage().StepCount < 1 || s.atEnd()) return;
  const ResultCounts c = s.counts();

  const bool stepsRead = s.readBlock(0, [&c](auto& v) {
    v.settings(&ResultStage::ModelFig);
    v.settings(&ResultStage::StepFig);
    // Version 1 allocates the block arrays only when there are blocks.
    const Take blocks = c.B > 0 ? Take::Read : Take::Blank;
    // Items in version 1 file order; with no blocks, items 2 and 3 are still allocated zero-filled
    // with shapes {n, 1} and {1}.
    VisitItems(v, c,
               {{14}, {10}, {11}, {2, blocks}, {7},  {4},  {12}, {3, blocks},       {8},  {5}, {13},
                {6},  {15}, {9},  {16},        {17}, {18}, {19}, {20, Take::Blank}, {21}, {22}});
  });
  if (!stepsRead) return;
  s.checkStepModel();
  CommitFigureSettings(s);
  const DataSet& ds = s.data();
  // The force block needs at least one section, one block and one member.
  if (ds.SectionCount < 1 || ds.BlockCount < 1 || ds.MemberCount < 1 || s.atEnd()) return;
  ReadOldForceBlock(s, c, true);
}

}  // namespace girvane
