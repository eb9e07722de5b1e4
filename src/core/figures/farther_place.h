#pragma once
// Where none of the places a figure offers a text is clear, the same places
// shifted along their rows, the nearer shift first: the text keeps its size
// and stays in its rows beside what it belongs to, rather than lie on
// another text or be crossed by a line.
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "figures/text_place.h"

namespace girvane {

// How far the places may shift: count times shift either way, the first
// spot's x staying within least .. most first, so that a text moves
// nearer to a neighbour's mark than to its own only where it finds no
// other clear place.
struct Shifts {
  double shift = 0;
  int count = 0;
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();
};

// Shifts of shift each, up to half of width either way; none where shift is
// not positive.
Shifts ShiftsAcross(double width, double shift);

// The marks in ascending order, any that is no number left out: as
// NearestTo looks through them.
std::vector<double> MarksInOrder(std::vector<double> marks);

// The shifts kept on the side of the midpoints between x and the nearest of
// the other marks either side of it, the marks in ascending order (found
// by halving, so that a figure of many marks asks each in a few steps).
Shifts NearestTo(Shifts shifts, std::span<const double> marks, double x);

// The place FindPlace finds among the spots, else among them shifted by one
// shift left and right, then two, and so on, those within least .. most
// first; nullopt when none is clear.
std::optional<PlacedText> FindFartherPlace(const Canvas& draw, const FreeRoom& room,
                                           std::string_view text, std::span<const TextSpot> spots,
                                           double step, int maxLines, double gap,
                                           const Shifts& shifts, std::string_view below = {});

// The place for a name cut at its front as FindNamePlace cuts it, at the
// spots, else at them shifted: at the first shift where its shortest end
// fits, as much of its end as fits there; nullopt where none holds even
// that.
std::optional<PlacedText> FindCutClear(const Canvas& draw, const FreeRoom& room,
                                       std::string_view name, std::span<const TextSpot> spots,
                                       double step, double gap, const Shifts& shifts,
                                       std::string_view below = {});

// The spots of the last row repeated in the rows past it, step apart the
// way the rows run (downwards where there is one row), as long as a row
// lies inside the room: the room a text its own rows leave none has
// further on.
std::vector<TextSpot> FurtherRows(const FreeRoom& room, std::span<const TextSpot> spots,
                                  double step);

// The place for a name: whole at one of the spots, else whole at them
// shifted, else cut at its front as FindNamePlace cuts it, there or
// shifted; nullopt when none of them holds even its shortest end.
std::optional<PlacedText> FindNameClear(const Canvas& draw, const FreeRoom& room,
                                        std::string_view name, std::span<const TextSpot> spots,
                                        double step, int maxLines, double gap, const Shifts& shifts,
                                        std::string_view below = {});

}  // namespace girvane
