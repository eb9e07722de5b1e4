/*
 * Builds the automatic step table by simulating the launch. AutoWalk tracks the girder tip, the
 * rear of the joined blocks, the distance launched, which blocks are on the girder and which
 * carriages are active. In each round FindCandidates measures how far the tip may move to reach
 * each event, and Run advances by the smallest of these. Run then writes a feed row with remarks
 * and, when a block joint or carriage removal falls on that advance, a state row with the list
 * changes. Store moves the rows into the data set, so each walk runs once.
 */
#include "analysis/step_auto.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/step_input_check.h"
#include "analysis/step_lists.h"
#include "model/maths.h"

namespace girvane {

namespace {

// Advances shorter than this count as none, and advances that reach
// StepTotal within it reach it exactly: floating-point leftovers of adding
// spans must neither make steps of 1e-14 m nor lose the arrival at a pier.
constexpr Double kAdvanceTolerance = 1e-6;
// Marks "no event": every real distance is smaller, so a minimum equal to kNone means nothing is
// left to reach.
constexpr Double kNone = 1e100;

struct AutoBlock {
  Byte OnGirder = 0;
  Double Length = 0;
};

struct AutoCarriage {
  Byte Active = 0;
  Long Group = 0;  // group of the block holding its node, 0 when none
  // The girder coordinate of the carriage's node; Ground turns it into a ground position.
  Double Position = 0;
};

// Keeps the smallest advance above the tolerance; the first one on a tie.
bool Offer(Double value, Double& best) {
  // A true result lets the caller remember which candidate set the new minimum. Distances at or
  // below the tolerance, such as piers already passed, are ignored.
  if (value > kAdvanceTolerance && value < best) {
    best = value;
    return true;
  }
  return false;
}

bool Equal(Double a, Double b) {
  return std::abs(a - b) < kAdvanceTolerance;
}

class AutoWalk {
 public:
  explicit AutoWalk(DataSet& ds) : ds_(ds) {}

  void Run() {
    Prepare();
    while (true) {
      Candidates c = FindCandidates();
      const Double t = Min3(Min3(c.before, c.on, c.after), c.block, c.removal);
      // Stops when no event remains or the next one lies beyond StepTotal; the closing feed after
      // the loop covers the rest.
      if (t >= kNone || launched_ + t > ds_.StepTotal + kAdvanceTolerance) break;

      StepInRecord& feedRow = Append(t);
      // Several pier events can fall on one advance, and each adds its remark to the same row.
      if (Equal(t, c.before)) feedRow.Remark += "到達手前";
      if (Equal(t, c.on)) feedRow.Remark += "到達";
      if (Equal(t, c.after)) feedRow.Remark += "到達後";

      Advance(t);
      const bool joins = Equal(t, c.block);
      const bool removes = Equal(t, c.removal);
      // Joints and removals take effect after the advance, in a separate row appended after the
      // feed row, so the feed row keeps the state its distance was measured in.
      if (joins || removes) {
        rows_.push_back(StepInRecord{});
        if (joins) JoinNextGroup(rows_.back());
        if (removes) RemoveCarriage(rows_.back(), c.removalCarriage);
      }
      // Reaching the total within tolerance ends the table without a closing feed.
      if (launched_ >= ds_.StepTotal - kAdvanceTolerance) {
        Store();
        return;
      }
    }
    const Double closing = ds_.StepTotal - launched_;
    if (closing > kAdvanceTolerance) Append(closing);
    Store();
  }

 private:
  struct Candidates {
    Double before = kNone, on = kNone, after = kNone, block = kNone, removal = kNone;
    Long removalCarriage = -1;
  };

  // The girder's end at MemberTotalLength stands at the tip. For example, tip 50, length 40 and
  // girder x 10 give ground 20.
  Double Ground(Double girderX) const { return tip_ - ds_.MemberTotalLength + girderX; }

  Double CarriageNodePosition(Long node) const {
    if (node < 1 || ds_.MemberCount <= 0) return 0;
    if (node <= ds_.MemberCount) return ds_.Members[node - 1].XStart;
    return ds_.Members[ds_.MemberCount - 1].XEnd;
  }

  Long GroupHolding(Double x) const {
    for (Long j = 0; j < ds_.BlockCount; ++j) {
      const BlockRecord& b = ds_.Blocks[j];
      // The tolerance shift makes a node on a joint belong to the later block: with blocks 0–10
      // and 10–20, x = 10 falls in the second.
      if (b.XStart - 1e-6 <= x && x <= b.XEnd - 1e-6) return b.Group;
    }
    return 0;
  }

  // Rear end of the girder as joined so far: the first block on the girder.
  Double RearOfJoinedBlocks() const {
    for (Long j = 0; j < ds_.BlockCount; ++j)
      if (blocks_[j].OnGirder == 1) return Ground(ds_.Blocks[j].XStart);
    return 0;
  }

  void Prepare() {
    blocks_.assign(static_cast<std::size_t>(ds_.BlockCount), {});
    for (Long i = 0; i < ds_.BlockCount; ++i) {
      blocks_[i].Length = ds_.Blocks[i].Length;
      // Only group 1 starts on the girder; later groups join one at a time in number order.
      blocks_[i].OnGirder = ds_.Blocks[i].Group == 1 ? 1 : 0;
    }
    tip_ = ds_.StepStart;
    rear_ = RearOfJoinedBlocks();
    launched_ = 0;
    group_ = 1;

    carriages_.assign(static_cast<std::size_t>(ds_.CarriageCount), {});
    std::vector<Long> active;
    for (Long i = 0; i < ds_.CarriageCount; ++i) {
      AutoCarriage& c = carriages_[i];
      c.Position = CarriageNodePosition(ds_.Carriages[i].NodeNo);
      c.Group = GroupHolding(c.Position);
      // A carriage works from the start only if its block is on the girder and it stands behind
      // -MoveRemoveDist.
      c.Active = c.Group == 1 && Ground(c.Position) < -ds_.MoveRemoveDist ? 1 : 0;
      if (c.Active == 1) active.push_back(i + 1);
    }

    rows_.assign(1, StepInRecord{});
    std::vector<Long> laterGroups;
    for (Long g = 2; g <= ds_.GroupCount; ++g) laterGroups.push_back(g);
    // The first row is a state row: groups 2 … GroupCount are listed under 'D', and active
    // carriages, numbered from 1, under 'A'.
    rows_[0].BlockList = MakeListPart('D', laterGroups);
    rows_[0].MoveList = MakeListPart('A', active);
  }

  Candidates FindCandidates() const {
    Candidates c;
    for (Long i = 0; i < ds_.SupportCount; ++i) {
      const Double pier = ds_.FixedSupports[i].Position;
      if (ds_.StepPierBefore == 1) Offer(pier - ds_.StepPierBeforeDist - tip_, c.before);
      if (ds_.StepPierOn == 1) Offer(pier - tip_, c.on);
      if (ds_.StepPierAfter == 1) Offer(pier + ds_.StepPierAfterDist - tip_, c.after);
    }
    if (ds_.GroupCount > 1) {
      if (ds_.BlockAddMode == 0) {
        // Mode 0 joins when the rear reaches -BlockAddDistA, and mode 1 when the tip passes
        // BlockAddDistB beyond a pier; other modes offer no joint.
        Offer(-ds_.BlockAddDistA - rear_, c.block);
      } else if (ds_.BlockAddMode == 1) {
        for (Long i = 0; i < ds_.SupportCount; ++i)
          Offer(ds_.FixedSupports[i].Position + ds_.BlockAddDistB - tip_, c.block);
      }
    }
    // Removal is considered only with two or more carriages. The first active carriage with the
    // smallest distance to FirstSupportPos - MoveRemoveDist is chosen.
    if (ds_.CarriageCount >= 2) {
      for (Long k = 0; k < ds_.CarriageCount; ++k) {
        if (carriages_[k].Active != 1) continue;
        const Double distance =
            (ds_.FirstSupportPos - ds_.MoveRemoveDist) - Ground(carriages_[k].Position);
        if (Offer(distance, c.removal)) c.removalCarriage = k;
      }
    }
    return c;
  }

  // The returned reference stays valid only until the next push_back on rows_.
  StepInRecord& Append(Double feed) {
    rows_.push_back(StepInRecord{});
    rows_.back().Feed = feed;
    return rows_.back();
  }

  void Advance(Double t) {
    tip_ += t;
    // Tip, rear and launched distance move together, so every candidate distance shrinks by t.
    rear_ += t;
    launched_ += t;
  }

  void JoinNextGroup(StepInRecord& row) {
    ++group_;
    if (group_ > ds_.GroupCount) return;  // every group is on: an empty state row
    row.Remark += "ブロック追加";
    for (Long i = 0; i < ds_.BlockCount; ++i)
      if (ds_.Blocks[i].Group == group_) blocks_[i].OnGirder = 1;
    row.BlockList = MakeListPart('A', {group_});
    std::vector<Long> active;
    for (Long i = 0; i < ds_.CarriageCount; ++i) {
      AutoCarriage& c = carriages_[i];
      if (c.Group != group_) continue;
      // As in Prepare, a carriage of the joining group is switched on only when it stands behind
      // -MoveRemoveDist.
      c.Active = Ground(c.Position) < -ds_.MoveRemoveDist ? 1 : 0;
      if (c.Active == 1) active.push_back(i + 1);
    }
    row.MoveList = MakeListPart('A', active);
    // The new group may lie behind the old rear, so the rear is found again.
    rear_ = RearOfJoinedBlocks();
  }

  void RemoveCarriage(StepInRecord& row, Long carriage) {
    row.Remark += "台車撤去";
    // A joint at the same advance may have put carriages in: both parts stay
    // in the list, so every carriage the walk treats as active is in a row.
    const std::string removal = MakeListPart('D', {carriage + 1});
    row.MoveList = row.MoveList.empty() ? removal : row.MoveList + "," + removal;
    carriages_[carriage].Active = 0;
  }

  void Store() {
    // StepInCount leaves out the spare record. rows_ is moved out, so the walk cannot store again.
    ds_.StepInCount = static_cast<Long>(rows_.size());
    rows_.push_back(StepInRecord{});  // the spare record of the allocation
    ds_.StepInData = std::move(rows_);
  }

  DataSet& ds_;
  std::vector<AutoBlock> blocks_;
  std::vector<AutoCarriage> carriages_;
  std::vector<StepInRecord> rows_;
  Double tip_ = 0;
  Double rear_ = 0;
  Double launched_ = 0;
  Long group_ = 1;
};

}  // namespace

bool MakeStepAuto(DataSet& ds, Ui& ui) {
  // An input fault stops the run before the walk, so the table is unchanged when false comes back.
  if (const std::string fault = FindStepTableFault(ds); !fault.empty()) {
    ui.message(fault, kStepCalcErrorTitle, Icon::Error);
    return false;
  }
  AutoWalk(ds).Run();
  return true;
}

}  // namespace girvane
