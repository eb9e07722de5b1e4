#pragma once
// The fixed supports' names in the rows above their lines, packed: where
// the names stand centred over their lines one after the other, each takes
// the middle of a row and leaves its ends too short for another, so that
// long names among close supports run out of rows. Packed, the names in
// the order of their lines each take the lowest row and, in it, the place
// furthest left that still holds its line within the name, on one line
// before two or three; the rows then hold as many whole as they can.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/declared_placement.h"
#include "figures/text_place.h"

namespace girvane {

struct NameOverLine {
  std::string name;
  double x = 0;  // its line
};

// One name packed, as the declared search takes it (declared_placement.h):
// for one line, then two, ..., maxLines, its places in the rows from the
// lowest up, in each from the furthest left that still holds its line
// within the name, in the current font. Rows as PackNamesAbove has them.
DeclaredText PackedNameAbove(const Canvas& draw, const FreeRoom& room, const NameOverLine& name,
                             double base, double step, int maxLines);

// The rows: the lowest text's top at base, further ones step above it, as
// many as the room holds; a name broken into lines takes a row for each,
// none below the lowest. The places of the names, in their given order, in
// the current font, each packed name placed in order of their lines by the
// declared search, clear of the room and of each other by gap; nullopt for
// a name the rows hold nowhere whole. Nothing is drawn.
std::vector<std::optional<PlacedText>> PackNamesAbove(const Canvas& draw, const FreeRoom& room,
                                                      std::span<const NameOverLine> names,
                                                      double base, double step, int maxLines,
                                                      double gap);

}  // namespace girvane
