/*
 * Lists the check locations of each kind straight from the model. Each loop stops at the smaller
 * of the stated count and the loaded array's size, and each location's position groups get their
 * labels. A group's force envelope is found by location, panel and position, with bounds tests
 * that return null rather than read outside a table.
 */
#include "tables/table_locations.h"

#include <algorithm>

#include "section/check_locations.h"

namespace girvane {

namespace {

using Index = std::size_t;

Index At(Long i) {
  return static_cast<Index>(i);
}

// A member index outside the array gives an empty name. A last member whose next record is past
// the array therefore gets the bare end label "-L".
const std::string& NodeName(const DataSet& ds, Long member) {
  static const std::string none;
  return member >= 0 && At(member) < ds.Members.size() ? ds.Members[At(member)].NodeName : none;
}

}  // namespace

const char* LocationWord(LocationKind kind) {
  switch (kind) {
    case LocationKind::Sections: return "断面";
    case LocationKind::Blocks: return "ブロック";
    case LocationKind::Nodes: return "格点";
    case LocationKind::Panels: return "パネル";
  }
  return "";
}

int GroupsPerLocation(LocationKind kind) {
  // Sections and panels have three groups (L, C, R), blocks and nodes two.
  return kind == LocationKind::Sections || kind == LocationKind::Panels ? 3 : 2;
}

std::vector<TableLocation> TableLocations(const DataSet& ds, LocationKind kind) {
  std::vector<TableLocation> list;
  switch (kind) {
    case LocationKind::Sections:
      for (Long i = 0; i < ds.SectionCount && At(i) < ds.Sections.size(); ++i) {
        const SectionRecord& s = ds.Sections[At(i)];
        list.push_back(
            {s.Kind == 2, i, 0, {{0, s.Name + "-L"}, {1, s.Name + "-C"}, {2, s.Name + "-R"}}});
      }
      break;
    case LocationKind::Blocks:
      for (Long i = 0; i < ds.BlockCount && At(i) < ds.Blocks.size(); ++i) {
        const BlockRecord& b = ds.Blocks[At(i)];
        list.push_back({b.Kind == 2, i, 0, {{0, b.Name + "-L"}, {1, b.Name + "-R"}}});
      }
      break;
    // Node groups take positions 0 and 2 of the result tables and skip position 1. Member 4, for
    // example, pairs its own node name + "-R" with member 5's node name + "-L".
    case LocationKind::Nodes:
      // A node location is a member's interval: just right of its start node
      // and just left of its end node, the next record's node.
      for (Long m = 0; m < ds.MemberCount && At(m) < ds.Members.size(); ++m)
        list.push_back({ds.Members[At(m)].Kind == 2,
                        m,
                        0,
                        {{0, NodeName(ds, m) + "-R"}, {2, NodeName(ds, m + 1) + "-L"}}});
      break;
    case LocationKind::Panels: {
      // k is the main-girder ordinal, and its node comes from member MainGirderFirst + k.
      // PanelCount is clamped to 0..kPanelSlots. A node "N5" with two panels gives N5(1)-L/C/R and
      // then N5(2)-L/C/R.
      const Long mains = MainGirderMemberCount(ds);
      for (Long k = 0; k < mains && At(k) < ds.StiffPanels.size(); ++k) {
        const Long count = std::clamp<Long>(ds.StiffPanels[At(k)].PanelCount, 0, kPanelSlots);
        const std::string& node = NodeName(ds, ds.MainGirderFirst + k);
        for (Long j = 0; j < count; ++j) {
          const std::string base = node + "(" + std::to_string(j + 1) + ")";
          list.push_back({true, k, j, {{0, base + "-L"}, {1, base + "-C"}, {2, base + "-R"}}});
        }
      }
      break;
    }
  }
  return list;
}

const MaxForceRecord* TableEnvelope(const DataSet& ds, LocationKind kind, const TableLocation& at,
                                    Long position) {
  // A negative location or position wraps to a huge unsigned index, fails the bounds tests and
  // gives null.
  const Index i = At(at.location), p = At(position);
  const auto in2 = [i, p](const Array2<MaxForceRecord>& t) {
    return i < t.rows() && p < t.cols() ? &t(i, p) : nullptr;
  };
  switch (kind) {
    case LocationKind::Sections: return in2(ds.MaxForceSect);
    case LocationKind::Blocks: return in2(ds.MaxForceBlock);
    case LocationKind::Nodes: return in2(ds.MaxForceNode);
    case LocationKind::Panels: {
      const auto& t = ds.MaxForcePanel;
      const Index j = At(at.panel);
      // Panel envelopes are three-dimensional: girder ordinal, panel, position.
      return i < t.extent(0) && j < t.extent(1) && p < t.extent(2) ? &t(i, j, p) : nullptr;
    }
  }
  return nullptr;
}

}  // namespace girvane
