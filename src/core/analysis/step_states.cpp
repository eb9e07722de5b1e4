/*
 * Turns the rows of the step table into launching steps and fills each step's on/off states of
 * blocks, fixed supports, carriages and counterweights, then builds block marks and item labels.
 * CountSteps and CutStepRows cut rows by the same FullPitchFits rule, so the count a caller
 * allocates from CountSteps matches what CutStepRows writes; any mismatch ends in the calculation
 * error. Each step starts as a copy of the previous step's states before its row's lists switch
 * items.
 */
#include "analysis/step_states.h"

#include <functional>
#include <map>

#include "analysis/step_input_check.h"
#include "analysis/step_lists.h"

namespace girvane {

namespace {

// A feed shorter than a full pitch by less than this is the row's last step,
// so floating-point leftovers never make a step of 1e-14 m.
constexpr Double kFeedTolerance = 1e-6;

// True while one more whole pitch still leaves over kFeedTolerance of the feed; pitch 2, feed 5:
// done 0 gives 2<5, done 2 gives 4<5, done 4 gives 6<5 false, so two full pitches and a last step
// of 1.
bool FullPitchFits(Double done, Double pitch, Double feed) {
  return done + pitch < feed - kFeedTolerance;
}

String StepName(Long step) {
  // Steps are shown counted from 1: index 0 becomes "STEP-1".
  return "STEP-" + std::to_string(step + 1);
}

// One list column of the step table: its valid numbers, its message and how
// it switches the items a number names.
struct ListKind {
  const String StepInRecord::*List;
  Long Limit;  // highest valid number
  StepListKind Kind;
  // Called with 1 for each added and 0 for each deleted number; the lambdas in CutStepRows treat
  // numbers as 1-based, except blocks, which are switched by group number.
  std::function<void(Long number, Long step, Byte value)> Switch;
};

// Returns the refusal text with the row counted from 1; otherwise switches the listed items in
// step `step` only.
std::optional<StepTableError> ApplyList(const ListKind& kind, const StepInRecord& row,
                                        Long rowIndex, Long step) {
  const StepListCell cell = ReadStepListCell(row.*kind.List, kind.Limit);
  if (const std::optional<std::string> entry = RefusedListEntry(cell))
    return StepTableError{WrongListEntryText(kind.Kind, rowIndex + 1, *entry), "エラー"};
  for (const Long k : cell.Add.Items) kind.Switch(k, step, 1);
  // Deletes run after adds, so a number in both lists of one row ends switched off.
  for (const Long k : cell.Del.Items) kind.Switch(k, step, 0);
  return std::nullopt;
}

// Copies only the first count entries of each state row, one item kind per array.
void CopyStates(DataSet& ds, Long from, Long to) {
  auto copy = [&](Array2<Byte>& states, Long count) {
    for (Long i = 0; i < count; ++i) states(to, i) = states(from, i);
  };
  copy(ds.StepBlockOn, ds.BlockCount);
  copy(ds.StepFixOn, ds.SupportCount);
  copy(ds.StepMoveOn, ds.CarriageCount);
  copy(ds.StepWeightOn, ds.WeightCount);
}

// Blocks and fixed supports start on, carriages and counterweights off.
void SetStartState(DataSet& ds) {
  for (Long i = 0; i < ds.BlockCount; ++i) ds.StepBlockOn(0, i) = 1;
  for (Long i = 0; i < ds.SupportCount; ++i) ds.StepFixOn(0, i) = 1;
  for (Long i = 0; i < ds.CarriageCount; ++i) ds.StepMoveOn(0, i) = 0;
  for (Long i = 0; i < ds.WeightCount; ++i) ds.StepWeightOn(0, i) = 0;
}

}  // namespace

// Row 0 gives only the starting step; each later row adds its full pitches plus one last step:
// pitch 2 with later feeds 5 and 4 gives 1 + 3 + 2 = 6.
std::optional<Long> CountSteps(const DataSet& ds) {
  Long count = 1;
  for (Long r = 1; r < ds.StepInCount; ++r) {
    const Double feed = ds.StepInData[r].Feed;
    for (Double done = 0; FullPitchFits(done, ds.StepPitch, feed); done += ds.StepPitch) {
      // Checked at every increment, so a tiny pitch fails before the loop runs long.
      if (++count > kMaxStepCount) return std::nullopt;
    }
    if (++count > kMaxStepCount) return std::nullopt;
  }
  return count;
}

std::optional<StepTableError> CutStepRows(DataSet& ds) {
  // The blocks of each group, so that a long list of groups costs no more
  // than the blocks it switches.
  std::multimap<Long, Long> blocksOfGroup;
  for (Long i = 0; i < ds.BlockCount; ++i) blocksOfGroup.emplace(ds.Blocks[i].Group, i);
  const std::vector<ListKind> kinds = {
      {&StepInRecord::BlockList, ds.GroupCount, StepListKind::Blocks,
       [&ds, &blocksOfGroup](Long group, Long step, Byte value) {
         const auto [first, last] = blocksOfGroup.equal_range(group);
         for (auto it = first; it != last; ++it) ds.StepBlockOn(step, it->second) = value;
       }},
      {&StepInRecord::FixList, ds.SupportCount, StepListKind::FixedSupports,
       [&ds](Long k, Long step, Byte value) { ds.StepFixOn(step, k - 1) = value; }},
      {&StepInRecord::MoveList, ds.CarriageCount, StepListKind::Carriages,
       [&ds](Long k, Long step, Byte value) { ds.StepMoveOn(step, k - 1) = value; }},
      {&StepInRecord::WeightList, ds.WeightCount, StepListKind::Weights,
       [&ds](Long k, Long step, Byte value) { ds.StepWeightOn(step, k - 1) = value; }},
  };

  // Index of the last step written; -1 until row 0 sets the starting state.
  Long s = -1;
  auto addStep = [&](Double advance, const String& remark) {
    ++s;
    // Refuses to write past the allocated steps; the caller breaks and the final check reports the
    // mismatch.
    if (s >= ds.StepCount) return false;
    StepRecord& step = ds.StepData[s];
    step.Name = StepName(s);
    step.Advance = advance;
    // Feeds accumulate over steps; s is at least 1 here, since row 0 filled step 0.
    step.Feed = ds.StepData[s - 1].Feed + advance;
    step.Remark = remark;
    CopyStates(ds, s - 1, s);
    return true;
  };

  for (Long r = 0; r < ds.StepInCount; ++r) {
    const StepInRecord& row = ds.StepInData[r];
    if (s < 0) {
      // The starting state; a feed of the first row moves nothing.
      s = 0;
      ds.StepData[0] = StepRecord{StepName(0), 0, 0, row.Remark};
      SetStartState(ds);
    } else {
      Double done = 0;
      bool fits = true;
      // Full-pitch steps carry no remark; only the row's last step keeps it.
      for (; fits && FullPitchFits(done, ds.StepPitch, row.Feed); done += ds.StepPitch)
        fits = addStep(ds.StepPitch, "");
      // The last step takes the rest of the feed: feed 5, pitch 2 gives an advance of 1.
      if (!fits || !addStep(row.Feed - done, row.Remark)) break;
    }
    // Lists act on the row's last step, so its full-pitch steps keep the earlier states.
    for (const ListKind& kind : kinds) {
      if (auto error = ApplyList(kind, row, r, s)) return error;
    }
  }
  // With StepCount 0, s stays -1 and the check below still passes.
  if (s < 0 && ds.StepCount >= 1) {
    // A table without rows still has its starting state.
    s = 0;
    ds.StepData[0] = StepRecord{StepName(0)};
    SetStartState(ds);
  }
  if (s + 1 != ds.StepCount) return StepTableError{"計算エラー", "エラー"};
  return std::nullopt;
}

void MakeBlockMarks(DataSet& ds) {
  // One entry more than there are blocks; the extra entry stays default.
  ds.BlockMarks.assign(static_cast<std::size_t>(ds.BlockCount) + 1, BlockMarkRecord{});
  // Automatic labels B1, B2, … count only unnamed blocks of kind 2.
  Long labelNo = 1;
  Double x = 0;
  const Long last = ds.BlockCount - 1;
  for (Long b = 0; b <= last; ++b) {
    const BlockRecord& block = ds.Blocks[b];
    BlockMarkRecord& mark = ds.BlockMarks[b];
    mark.Type = block.Kind;
    if (!block.Name.empty()) {
      mark.Label = block.Name;
    } else if (mark.Type == 2) {
      mark.Label = "B" + std::to_string(labelNo++);
    }
    // Blocks lie end to end from 0: lengths 10 and 20 give spans 0–10 and 10–30.
    mark.XStart = x;
    x += block.Length;
    mark.XEnd = x;
    // Half factors mark the ends of a connection structure that meet a
    // launching nose, and both ends of a nose.
    Double start = 1.0;
    Double end = 1.0;
    // Kind 0 halves both ends; kind 1 halves at most one end, tested in order: first block's
    // start, last block's end, then a kind 0 block before, then after.
    if (mark.Type == 0) {
      start = end = 0.5;
    } else if (mark.Type == 1) {
      if (b == 0) {
        start = 0.5;
      } else if (b == last) {
        end = 0.5;
      } else if (ds.Blocks[b - 1].Kind == 0) {
        start = 0.5;
      } else if (ds.Blocks[b + 1].Kind == 0) {
        end = 0.5;
      }
    }
    mark.StartFactor = start;
    mark.EndFactor = end;
  }
}

void MakeSupportLabels(DataSet& ds) {
  auto label = [](const String& name, char letter, Long index) {
    // Unnamed items get their letter and 1-based index, e.g. the third fixed support "P3".
    return name.empty() ? std::string(1, letter) + std::to_string(index + 1) : name;
  };
  ds.FixSupportNames.assign(static_cast<std::size_t>(ds.SupportCount) + 1, NamedPosRecord{});
  for (Long p = 0; p < ds.SupportCount; ++p)
    ds.FixSupportNames[p] = {label(ds.FixedSupports[p].Name, 'P', p), ds.FixedSupports[p].Position};
  ds.MoveSupportNames.assign(static_cast<std::size_t>(ds.CarriageCount) + 1, NamedPosRecord{});
  for (Long c = 0; c < ds.CarriageCount; ++c)
    ds.MoveSupportNames[c] = {label(ds.Carriages[c].Name, 'M', c),
                              NodeCoordinate(ds, ds.Carriages[c].NodeNo)};
  ds.WeightNames.assign(static_cast<std::size_t>(ds.WeightCount) + 1, NamedPosRecord{});
  for (Long w = 0; w < ds.WeightCount; ++w)
    ds.WeightNames[w] = {label(ds.CounterWeights[w].Name, 'W', w),
                         NodeCoordinate(ds, ds.CounterWeights[w].NodeNo)};
}

}  // namespace girvane
