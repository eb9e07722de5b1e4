#pragma once
// Block A of a project: the status of every input and result item, the
// expanded state of the navigation tree's groups and the finished stages.
// Each status byte holds a code 0 to 5, which is also the picture of the
// matching tree item.
#include <array>

#include "model/types.h"

namespace girvane {

struct StatusTable {
  // Expanded (1) or collapsed (0): 0 launching input, 1 launching results,
  // 2 section-check input, 3 its results, 4 web-check input, 5 its results.
  std::array<Byte, 6> TreeGroupFlag{};
  Byte SectStructStatus = 0;  // web stiffener layout figure
  Byte PrintNodeImage = 0;    // picture of the tree's print item

  // 0 basic conditions, 1 members and nodes, 2 fixed supports, 3 stage,
  // 4 section lengths, 5 blocks, 6 stiffeners, 7 moving supports,
  // 8 counterweights, 9 steps; 10 unused.
  std::array<Byte, 11> InputStatus{};
  // 0 model figure, 1 step figure, 2 force figure, 3 reaction figure,
  // 4 tip-height figure, 5 reaction table, 6 tip-height table,
  // 7 maximum and minimum forces, 8 overturning, 9 overturning with
  // deformation; 10 unused.
  std::array<Byte, 11> OutputStatus{};
  // 0 section conditions; dimensions 1 general, 2 plate girder, 3 box girder,
  // 4 deck-plate plate girder, 5 deck-plate box girder, 6 open box,
  // 7 simplified (not saved); 8 unused.
  std::array<Byte, 9> SectInputStatus{};
  std::array<Byte, 3> SectOutputStatus{};  // 0 resisting moments, 1 stresses
  std::array<Byte, 3> WebInputStatus{};    // 0 web conditions, 1 web panel table
  std::array<Byte, 3> WebOutputStatus{};   // 0 web check list, 1 web check detail
  // 1 when done: 0 steps, 1 section forces, 2 section check, 3 section check
  // after reinforcement, 4 web check, 5 web check after reinforcement.
  std::array<Byte, 7> CalcDone{};
  // Element 0: 1 while the web panel table fits the current conditions.
  // 1 to 9 reserved (saved and read back).
  std::array<Byte, 11> WebDataReady{};

  bool operator==(const StatusTable&) const = default;
};

}  // namespace girvane
