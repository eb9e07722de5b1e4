#include "web/web_auto_reinforce.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "web/stiffener_steps.h"
#include "web/web_panel_checks.h"
#include "web/web_result_records.h"

namespace girvane {
namespace {

constexpr std::size_t kLoggedSubPanels = 3;
constexpr std::size_t kLogChunk = 1000;

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// One half of one row: its web, its side (0 upper, 1 lower) and its row.
// Shared: the row's other half belongs to the same group.
struct GroupMember {
  Long Group = 0;
  Byte Web = 0;
  Byte Side = 0;
  Long Row = 0;
  bool Shared = true;
};

// A sub-panel of a log entry: computed flag, existing and required safety
// factor, their ratio and the verdict.
struct LoggedSub {
  Byte Computed = 0;
  Double Existing = 0;
  Double Required = 0;
  Double Ratio = 0;
  Byte OK = 0;
};

struct LoggedSide {
  String Label;
  std::array<LoggedSub, kLoggedSubPanels> Subs{};
};

// The sub-panels of a row's side as the check's own records hold them: the
// upper side and the lower side by the method that checked it.
LoggedSide SideResults(const DataSet& ds, Byte state, Byte web, Byte side, Long row) {
  LoggedSide out;
  const WebDetailRecord& detail = ds.WebResultDetail(state, web, At(row));
  if (side == 0) {
    out.Label = detail.UpperSub[0].Label;
    for (std::size_t l = 0; l < kLoggedSubPanels; ++l) {
      const WebUpperDetailRecord& d = detail.UpperSub[l];
      out.Subs[l] = {d.Computed, d.Nu, d.NuB, d.NuRatio, d.OK};
    }
    return out;
  }
  if (ds.LowerCheckMethod == 0) {
    const bool dast = ds.WebPanels(web, At(row)).Lower.Reaction > 0;
    out.Label = detail.LowerSub[0].Label;
    for (std::size_t l = 0; l < kLoggedSubPanels; ++l) {
      const WebLowerDetailRecord& d = detail.LowerSub[l];
      out.Subs[l] = dast ? LoggedSub{d.Computed, d.VorhNuB, d.ErfNuB, d.DastNuRatio, d.DastOK}
                         : LoggedSub{d.Computed, d.Nu, d.NuB, d.NuRatio, d.OK};
    }
    return out;
  }
  const WebGuideRecord& guide = ds.WebResultGuide(state, web, At(row));
  out.Label = guide.GuideSub[0].Label;
  for (std::size_t l = 0; l < kLoggedSubPanels; ++l) {
    const WebGuideSubRecord& g = guide.GuideSub[l];
    out.Subs[l] = {g.Computed, g.SF, g.Nu, g.NuRatio, g.OK};
  }
  return out;
}

bool RightWebChecked(const DataSet& ds) {
  return ds.WebHeightMode == 1 && ds.BridgeType == 2;
}

// Every half of every checked row in the order of the rows (web 0 upper, web
// 0 lower, web 1 upper, web 1 lower), then stably by group.
std::vector<GroupMember> MembersByGroup(const DataSet& ds) {
  std::vector<GroupMember> members;
  const Byte webs = RightWebChecked(ds) ? 2 : 1;
  members.reserve(At(ds.WebPanelCount) * 2 * webs);
  for (Long i = 0; i < ds.WebPanelCount; ++i) {
    for (Byte web = 0; web < webs; ++web) {
      const WebPanelRecord& row = ds.WebPanels(web, At(i));
      const bool shared = row.Upper.Group == row.Lower.Group;
      members.push_back({row.Upper.Group, web, 0, i, shared});
      members.push_back({row.Lower.Group, web, 1, i, shared});
    }
  }
  std::stable_sort(members.begin(), members.end(),
                   [](const GroupMember& a, const GroupMember& b) { return a.Group < b.Group; });
  return members;
}

void SetCounts(WebPanelPartRecord& half, Byte state, const StiffenerCounts& c) {
  half.HRowsUpper[state] = c.HUpper;
  half.HRowsLower[state] = c.HLower;
  half.VStiffCount[state] = c.V;
}

StiffenerCounts CountsOf(const WebPanelPartRecord& half, Byte state) {
  return {half.HRowsUpper[state], half.HRowsLower[state], half.VStiffCount[state]};
}

WebPanelRecord& RowOf(DataSet& ds, const GroupMember& m) {
  return ds.WebPanels(m.Web, At(m.Row));
}

// The half of its row that a member is, and that its check reads.
WebPanelPartRecord& HalfOf(DataSet& ds, const GroupMember& m) {
  WebPanelRecord& row = RowOf(ds, m);
  return m.Side == 0 ? row.Upper : row.Lower;
}

// A group's counts as a member takes them. A row whose halves share the
// group takes all three in both halves. A half whose row's other half
// belongs to another group takes only its own side's counts (the upper
// rows, or the lower rows and the vertical stiffeners): the other side's
// are that other group's, and the half's check reads them as the row has
// them.
void WriteGroupCounts(WebPanelPartRecord& half, const GroupMember& m, Byte state,
                      const StiffenerCounts& c) {
  if (m.Shared) {
    SetCounts(half, state, c);
  } else if (m.Side == 0) {
    half.HRowsUpper[state] = c.HUpper;
  } else {
    half.HRowsLower[state] = c.HLower;
    half.VStiffCount[state] = c.V;
  }
}

// Gives a half whose row's other half belongs to another group the other
// side's counts as that half holds them; true when they were other than
// the ones the half had.
bool TakeRowCounts(DataSet& ds, const GroupMember& m, Byte state) {
  WebPanelRecord& row = RowOf(ds, m);
  if (m.Side == 0) {
    WebPanelPartRecord& upper = row.Upper;
    if (upper.HRowsLower[state] == row.Lower.HRowsLower[state] &&
        upper.VStiffCount[state] == row.Lower.VStiffCount[state])
      return false;
    upper.HRowsLower[state] = row.Lower.HRowsLower[state];
    upper.VStiffCount[state] = row.Lower.VStiffCount[state];
    return true;
  }
  if (row.Lower.HRowsUpper[state] == row.Upper.HRowsUpper[state]) return false;
  row.Lower.HRowsUpper[state] = row.Upper.HRowsUpper[state];
  return true;
}

// One group's members and its current counts. The counts start from the
// entered ones of the upper half of the group's first row (its reference
// row). A group writes only the halves that are its members: where a row's
// two halves belong to different groups, a later group must not change a
// half that an earlier group has finished checking, nor undo its steps; the
// half is checked again with its row's counts once every group has run.
class Group {
 public:
  Group(DataSet& ds, const GroupMember* first, const GroupMember* last)
      : first_(first), last_(last), reference_(RowOf(ds, *first).Upper) {
    counts_ = CountsOf(reference_, 0);
    for (const GroupMember* m = first; m != last; ++m)
      if (m->Side == 0 && m->Web == first->Web && m->Row == first->Row) referenceMember_ = m;
  }

  // Every member starts from the reference row's entered counts, the upper
  // halves from its upper half, the lower halves from its lower half.
  void setStartingCounts(DataSet& ds) const {
    const WebPanelRecord& reference = RowOf(ds, *first_);
    const StiffenerCounts upper = CountsOf(reference.Upper, 0);
    const StiffenerCounts lower = CountsOf(reference.Lower, 0);
    for (const GroupMember* m = first_; m != last_; ++m)
      SetCounts(HalfOf(ds, *m), 1, m->Side == 0 ? upper : lower);
  }

  // Passes over the members until one makes no step.
  void reinforce(DataSet& ds, Byte state) {
    if (state != 1) counts_ = CountsOf(reference_, state);
    for (;;) {
      bool changed = false;
      for (const GroupMember* m = first_; m != last_; ++m)
        if (checkMember(ds, state, *m)) changed = true;
      if (!changed) return;
      if (state == 1) {
        for (const GroupMember* m = first_; m != last_; ++m)
          WriteGroupCounts(HalfOf(ds, *m), *m, state, counts_);
      }
    }
  }

  // After every group has run, another group may have changed the counts of
  // the rows this group shares with it: each such half of this group is
  // checked again with its row's counts. Where one fails and its stiffening
  // has a next step, the group runs its passes again from its counts. True
  // when a half was checked again.
  bool checkAgainWithRowCounts(DataSet& ds, Byte state) {
    bool checked = false;
    bool canStep = false;
    for (const GroupMember* m = first_; m != last_; ++m) {
      if (m->Shared || !TakeRowCounts(ds, *m, state)) continue;
      checked = true;
      const LoggedSide results = checkAndLog(ds, state, *m);
      if (Fails(results) && nextFrom(ds, state, *m)) canStep = true;
    }
    if (canStep) reinforce(ds, state);
    return checked;
  }

 private:
  static bool Fails(const LoggedSide& results) {
    return std::any_of(results.Subs.begin(), results.Subs.end(),
                       [](const LoggedSub& sub) { return sub.Computed == 1 && sub.OK == 0; });
  }

  // The stiffening after the member's own current counts.
  static std::optional<StiffenerCounts> nextFrom(DataSet& ds, Byte state, const GroupMember& m) {
    return NextStiffenerStep(m.Side, CountsOf(HalfOf(ds, m), state), ds.UpperAutoLevels,
                             ds.LowerAutoSequence);
  }

  // Checks one member and writes its log entry.
  static LoggedSide checkAndLog(DataSet& ds, Byte state, const GroupMember& m) {
    if (m.Side == 0) {
      CalcWebUpper(ds, state, m.Web, m.Row);
    } else {
      CalcWebLower(ds, state, m.Web, m.Row);
    }
    ds.WebOrderLog.push_back(WebOrderEntryOf(ds, state, m.Web, m.Side, m.Row, m.Group));
    ++ds.WebOrderCount;
    return SideResults(ds, state, m.Web, m.Side, m.Row);
  }

  // Checks one member and steps the group when one of its sub-panels fails;
  // true when it made a step.
  bool checkMember(DataSet& ds, Byte state, const GroupMember& m) {
    const LoggedSide results = checkAndLog(ds, state, m);
    bool stepped = false;
    for (const LoggedSub& sub : results.Subs) {
      if (sub.Computed != 1 || sub.OK != 0) continue;
      // The current counts come from the member itself (so the reference
      // row's upper half, which a step writes at once, may step again for
      // its next failing sub-panel); the next ones are the group's.
      const auto next = nextFrom(ds, state, m);
      if (!next) continue;
      if (m.Side == 0) {
        counts_.HUpper = next->HUpper;
      } else {
        counts_.HLower = next->HLower;
        counts_.V = next->V;
      }
      // The reference half holds the group's counts whenever it is the
      // group's own.
      if (state != 1) {
        SetCounts(reference_, state, counts_);
      } else if (referenceMember_ != nullptr) {
        WriteGroupCounts(reference_, *referenceMember_, state, counts_);
      }
      stepped = true;
    }
    return stepped;
  }

  const GroupMember* first_;
  const GroupMember* last_;
  WebPanelPartRecord& reference_;
  const GroupMember* referenceMember_ = nullptr;
  StiffenerCounts counts_;
};

String StiffenerText(const WebPanelRecord& row, Byte side, Byte state) {
  if (side == 0) return std::to_string(row.Upper.HRowsUpper[state]) + "H";
  return std::to_string(row.Lower.HRowsLower[state]) + "H" +
         std::to_string(row.Lower.VStiffCount[state]) + "V";
}

}  // namespace

WebOrderRecord WebOrderEntryOf(const DataSet& ds, Byte state, Byte web, Byte side, Long row,
                               Long group) {
  const LoggedSide results = SideResults(ds, state, web, side, row);
  WebOrderRecord entry;
  entry.Label = results.Label;
  entry.RowNo = row + 1;
  entry.GroupNo = group;
  entry.Side = side;
  entry.Web = web;
  entry.Stiffener = StiffenerText(ds.WebPanels(web, At(row)), side, state);
  entry.Governing = -1;
  Double smallest = 1e100;
  for (std::size_t l = 0; l < kLoggedSubPanels; ++l) {
    const LoggedSub& sub = results.Subs[l];
    entry.SubComputed[l] = sub.Computed;
    entry.SubExisting[l] = sub.Existing;
    entry.SubRequired[l] = sub.Required;
    entry.SubRatio[l] = sub.Ratio;
    entry.SubOK[l] = sub.OK;
    if (sub.Computed == 1 && sub.Ratio < smallest) {
      smallest = sub.Ratio;
      entry.Governing = static_cast<Long>(l);
    }
  }
  return entry;
}

String CalcWebAutoReinforce(DataSet& ds, Byte state) {
  ResetWebResultsOfState(ds, state);
  ds.WebOrderCount = 0;
  ds.WebOrderLog.clear();
  ds.WebOrderLog.reserve(kLogChunk);

  const std::vector<GroupMember> members = MembersByGroup(ds);
  if (!members.empty()) ds.WebGroupMax = members.back().Group;

  std::vector<Group> groups;
  groups.reserve(members.size());
  for (std::size_t begin = 0; begin < members.size();) {
    std::size_t end = begin;
    while (end < members.size() && members[end].Group == members[begin].Group) ++end;
    groups.emplace_back(ds, members.data() + begin, members.data() + end);
    begin = end;
  }
  // Every group's starting counts before any pass, so that no group's start
  // resets what an earlier group has stepped.
  if (state == 1) {
    for (const Group& g : groups) g.setStartingCounts(ds);
  }
  for (Group& g : groups) g.reinforce(ds, state);
  // Until no half is checked again: each step changes the counts of one
  // side along a sequence that ends, so this ends.
  if (state == 1) {
    for (bool again = true; again;) {
      again = false;
      for (Group& g : groups)
        if (g.checkAgainWithRowCounts(ds, state)) again = true;
    }
  }
  if (ds.WebOrderLog.empty()) ds.WebOrderLog.assign(1, WebOrderRecord{});
  return "";
}

}  // namespace girvane
