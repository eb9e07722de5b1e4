#pragma once
// The check locations as the section-force and section-check tables list
// them, by kind: sections (L, C, R), blocks (L, R), nodes (a member's start
// node "-R" and its end node "-L") and the stiffener panels of the main
// girder (L, C, R), with the labels of their position groups and the force
// envelope of each.
#include <string>
#include <vector>

#include "model/dataset.h"

namespace girvane {

enum class LocationKind { Sections = 0, Blocks = 1, Nodes = 2, Panels = 3 };

// "断面", "ブロック", "格点", "パネル".
const char* LocationWord(LocationKind kind);

// Position groups of every location of the kind.
int GroupsPerLocation(LocationKind kind);

struct TableLocation {
  bool mainGirder = true;  // Kind 2; panels always
  Long location = 0;       // section, block, member, or main-girder member ordinal
  Long panel = 0;          // panels only
  struct Group {
    Long position = 0;  // index of the position in the result tables
    std::string label;  // "S2-L", "N5-R", "N5(2)-C"
  };
  std::vector<Group> groups;
};

// In model order; as far as the model's arrays reach.
std::vector<TableLocation> TableLocations(const DataSet& ds, LocationKind kind);

// The envelope of a position group, or null when the envelopes do not reach it.
const MaxForceRecord* TableEnvelope(const DataSet& ds, LocationKind kind, const TableLocation& at,
                                    Long position);

}  // namespace girvane
