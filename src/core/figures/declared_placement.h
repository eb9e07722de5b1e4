#pragma once
// One search sets a figure's texts: the figure declares each text, the
// places it may take in order, what of it may be cut and whether it may be
// left out, and the search sets the texts in turn, each at its first clear
// place. There is no last resort outside what the figure declared: nothing
// is drawn over another text or across a line. A text none of whose own
// places is clear is left out where the figure allows it (a copy of what
// the page shows whole elsewhere), else takes the first clear one of the
// further places the figure has room for, else is lost; the outcome says
// which, so that a figure can make room and draw again.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/farther_place.h"
#include "figures/text_place.h"

namespace girvane {

enum class Placement {
  Own,      // at one of its own places, whole or cut
  Further,  // at one of the further places, whole or cut
  LeftOut,  // left out, as the figure allows
  Lost,     // no clear place, and not drawn
};

// One run of places a text may take, where a figure orders its places
// otherwise than own, further, cut: the places of one run are tried
// together, as FindPlace takes them, and the runs in turn.
struct PlaceTry {
  std::vector<TextSpot> spots;
  // The rows past the last row of these, as far as the room goes, as
  // FurtherRows gives them, after the spots (asked for only when reached).
  std::vector<TextSpot> rowsPastOf = {};
  // Places many and seldom reached, made only when the run is reached,
  // after the spots and before the rows past.
  std::function<std::vector<TextSpot>()> madeWhenReached = {};
  int maxLines = 1;
  Shifts shifts = {};
  // The name cut at its front, keeping its end, rather than whole.
  bool cut = false;
  // Which outcome a place of this run is.
  Placement as = Placement::Own;
  // This form of the text here, where not empty, with the line that
  // follows it as its last line where that is not empty, rather than the
  // text and its line below.
  std::string form = {};
  std::string formBelow = {};
  // With orBroken, a second form at the same places, head over tail, the
  // second line counting as a rank: taken where it stands nearer than the
  // text whole on one line.
  bool orBroken = false;
  std::string head = {}, tail = {};
  // Judged among what this room keeps texts from rather than the search's
  // (a narrower room, such as the text's own column).
  const FreeRoom* room = nullptr;
  // Judged at this gap beside the texts in its row rather than the
  // search's: a figure may take a place nearer its neighbours only once
  // none stands the gap apart.
  std::optional<double> gap = {};
  // Tried only once every text of the search has had the runs before it:
  // the room the others take at their own places first is theirs.
  bool afterAll = false;
  // Where not empty, the text broken into these lines, step apart
  // downwards, at the first clear one of the spots (and those made when
  // reached) in their order, ranks aside: where a figure packs a text
  // along its rows rather than nearest its own place.
  std::vector<std::string> broken = {};
};

struct DeclaredText {
  std::string text;
  // Its own places in order: the one of least rank first, those of one
  // rank in their order, as FindPlace takes them; then, with shifts, the
  // same places shifted along their rows, the nearer shift first.
  std::vector<TextSpot> places;
  // Whether it may be left out where none of its own places is clear.
  bool mayLeaveOut = false;
  // Where a text that may not be left out goes when none of its own places
  // is clear: the further rows of the room the figure has, in order (and
  // shifted as its own); with rowsPast, the rows past its own last row as
  // far as the room goes, as FurtherRows gives them (asked for only when
  // its own places are taken).
  std::vector<TextSpot> further;
  bool rowsPast = false;
  // Into how many lines it may break at one of its places, each line more
  // counting as a rank.
  int maxLines = 1;
  Shifts shifts = {};
  // A name, which where it stands whole nowhere may stand cut at its
  // front, keeping its end: at its own places before it is left out, and
  // where it may not be left out, whole in the further rows before cut in
  // its own, and cut in those last.
  bool mayCut = false;
  // A line that follows it wherever it stands, as its last line.
  std::string below = {};
  // A name that is cut at its own places before it takes a further one:
  // where the figure holds its own rows nearer to what it names than a
  // whole copy further off.
  bool cutBeforeFurther = false;
  // A note of several lines that stand together, step apart downwards, as
  // given: placed whole at the first clear one of its places, own or
  // further, each in the order given, or not at all. With lines, text,
  // maxLines, shifts, mayCut and below are not read.
  std::vector<std::string> lines = {};
  // Where the figure orders its places otherwise: the runs in turn, each
  // at its first clear place. With tries, places, further, rowsPast,
  // maxLines, shifts, mayCut and cutBeforeFurther are not read; a
  // text that finds no place in any run is left out where it may be,
  // else lost.
  std::vector<PlaceTry> tries = {};
  // A text the figure draws turned (the canvas's angle set as it wants
  // it): the boxes it takes at a place, judged in place of its unturned
  // line's, none where nothing of it lies where texts are kept clear.
  // Placed on one line at the first clear one of its places, then of its
  // further ones, in the order given; with it only text, places, further
  // and mayLeaveOut are read.
  std::function<std::vector<PageBox>(const TextSpot&)> turnedBoxes = {};
};

// The runs of places a declared text takes in turn: those it gives, or
// those its own places, further rows and cuts make in the order told
// above. A text that may be left out ends at the last run of its own
// places.
std::vector<PlaceTry> TriesOf(const DeclaredText& text);

struct DeclaredOutcome {
  Placement placement = Placement::Lost;
  // Where it stands, for Own and Further.
  std::optional<PlacedText> at;
};

// Where a text goes among what the room keeps it from, in the canvas's
// current font, lines step apart downwards, at least gap (logical x units)
// beside the texts in its row. Nothing is drawn.
DeclaredOutcome FindDeclared(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                             double step, double gap);

// Draws the texts in turn where FindDeclared finds room for each, among
// the texts drawn before it, those of the search included; a text whose
// runs up to one that waits for the others find no place goes on from it
// once every text has had its turn, those waiting in their order. The
// outcome of each text, in the order given.
std::vector<DeclaredOutcome> PlaceDeclared(Canvas& draw, const FreeRoom& room,
                                           std::span<const DeclaredText> texts, double step,
                                           double gap);

// Texts each of which stands at one of its own places, in their order,
// whole on one line, clear of what is drawn and apart from the others
// (at least gap beside each other in a row): each at its first such place,
// an earlier text taking its next where a later one finds none. Texts that
// cannot meet (a text a gap or more past every place of the texts before
// it, in their order) choose apart, so that a crowded stretch leaves the
// others their places. A stretch with no such choice, or none found within
// the tries the search allows a stretch (the same on every drawing), has
// its texts placed in turn as PlaceDeclared places them. A text with no
// clear place of its own is not drawn: Lost, or LeftOut where it may be.
// The outcome of each text, in the order given.
std::vector<DeclaredOutcome> PlaceDeclaredApart(Canvas& draw, const FreeRoom& room,
                                                std::span<const DeclaredText> texts, double step,
                                                double gap);

// The texts placed as PlaceDeclared places them, in each of these orders
// (the numbers of the texts) in turn, from what is drawn before: the
// first order's placing is kept, a later one's where it leaves fewer texts
// off their own places and cuts no more names at their front, or as many
// and cuts fewer; once one cuts none, the orders after it are not tried.
// The outcome of each text, in the order given.
std::vector<DeclaredOutcome> PlaceDeclaredInOrders(Canvas& draw, const FreeRoom& room,
                                                   std::span<const DeclaredText> texts,
                                                   std::span<const std::vector<std::size_t>> orders,
                                                   double step, double gap);

// How many of the outcomes are names cut at their front: placed, their
// first line beginning with "…" where the text does not.
std::size_t CountCut(std::span<const DeclaredText> texts,
                     std::span<const DeclaredOutcome> outcomes);

// How many of the outcomes are of one placement.
std::size_t CountPlaced(std::span<const DeclaredOutcome> outcomes, Placement placement);

}  // namespace girvane
