#pragma once
// Texts of a figure set where they can be read: clear of the texts already
// drawn, of the figure's lines and marks, and inside the page. Each text
// has the places its figure offers it, the figure's own first; a text that
// would lie on another text or be crossed by a line takes the next place
// that is clear, or breaks into lines there, always at its own size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "draw/canvas.h"
#include "draw/page_box.h"
#include "figures/blocked_stretches.h"

namespace girvane {

// The box of the inked part of text drawn at (x, y) with an alignment in the
// canvas's current font, unturned: as high as a line of the font from its
// top at y, as wide as the text less its leading and trailing blanks.
PageBox TextBoxAt(const Canvas& draw, double x, double y, int align, std::string_view text);

// The lines of text as broken to be no wider than width (logical x units)
// in the current font: at the last blank of a line where it has one, else
// between characters. A line of one character stays whole however wide.
std::vector<std::string> WrapText(const Canvas& draw, std::string_view text, double width);

// text broken into at most so many lines of about equal width.
std::vector<std::string> WrapIntoLines(const Canvas& draw, std::string_view text, int lines);

// Whether a text in box lies on the text in other, or nearer to it than gap
// (logical x units) beside it in its row. Lines a little taller than their
// glyphs may meet by a few hundredths of their height.
bool TextOnText(const PageBox& box, const PageBox& other, double gap);

// What a text must keep clear of: every text on the canvas, the lines,
// outlines, circles and filled areas drawn from one of its items on, lines
// added here, and the edges of the page (or of narrower bounds). It reads
// the canvas as it grows, so texts drawn after it was made count too; once
// texts are erased from it or its window changes, a room made before reads
// it no more, and a new one is made. Texts are read by the boxes the canvas
// keeps of them (Canvas::textBoxes), so that the many rooms made over one
// page and its copies measure no text twice.
class FreeRoom {
 public:
  explicit FreeRoom(const Canvas& draw, std::size_t firstMark = 0);

  // The same room over a copy of its canvas, taken while the copy holds
  // what the canvas held: what is drawn on the copy from then on counts.
  FreeRoom over(const Canvas& copy) const {
    FreeRoom room = *this;
    room.draw_ = &copy;
    return room;
  }

  // A line that counts though it was drawn before the first mark.
  void addLine(double x1, double y1, double x2, double y2);
  // Texts stay inside these bounds as well as inside the page.
  void setBounds(const PageBox& bounds);
  void clearBounds() { area_ = page_; }
  // Boxes texts keep clear of as of other texts, though nothing is drawn
  // there yet: a text still to come, such as a caption written in later.
  // They replace those kept before.
  void keepClear(std::vector<PageBox> boxes) {
    kept_ = std::move(boxes);
    ++keptVersion_;
  }
  const std::vector<PageBox>& keptClear() const { return kept_; }
  // Texts of the canvas (by their numbers) read as though erased, in place
  // of those left out before: a text whose own copies give way to it is
  // placed among the rest without a room made anew over a copy of the
  // canvas with them erased, which a page of thousands of items would make
  // for each text.
  void leaveOut(std::vector<std::uint32_t> texts);

  // Whether texts in these boxes lie on no text, line or mark and inside
  // the bounds, each at least gap (logical x units) from the texts beside
  // it.
  bool clear(std::span<const PageBox> boxes, double gap) const;
  bool clear(const PageBox& box, double gap) const { return clear(std::span(&box, 1), gap); }
  // Whether these boxes lie inside the page and the bounds, whatever they
  // lie on.
  bool inside(std::span<const PageBox> boxes) const;
  // The page within the bounds: where texts may stand.
  PageBox area() const { return area_; }

  // The least shift dx' >= dx (openRight) or the greatest dx' <= dx
  // (openLeft) of a text in box along its row, at least gap from the texts
  // beside it, at which nothing drawn or kept clear surely keeps it from
  // being clear: the places in between need not be asked. Where it stands
  // then, clear() has the last word; the bounds are not looked at. Where
  // that shift lies past farthest, some shift past farthest, found without
  // going along the row any further.
  double openRight(const PageBox& box, double gap, double dx, double farthest = HUGE_VAL) const;
  double openLeft(const PageBox& box, double gap, double dx, double farthest = -HUGE_VAL) const;

 private:
  struct Segment {
    double x1, y1, x2, y2;
  };
  // What lies in the cells of a grid over the page: the texts and the
  // marks (the canvas's items, and the lines added here after them) whose
  // boxes reach into each, by their numbers. A query looks only at the
  // cells its box reaches. Each cell's texts and marks are lists threaded
  // through one array of entries, newest first, rather than two lists of
  // their own: a room is made, copied and dropped many times over a page,
  // and so is made of a few flat arrays, which copy at once and free no
  // cell by cell.
  struct Entry {
    std::uint32_t number, next;  // next: 1 + the entry before it, 0 for none
  };
  void catchUp() const;
  void index(bool text, std::uint32_t number, const PageBox& box) const;
  // Whether hit holds for one of the numbers of the texts or marks in the
  // cells that box reaches: a number in several of those cells is asked
  // for in each, and the asking stops at the first that holds.
  template <typename Hit>
  bool anyNear(bool texts, const PageBox& box, const Hit& hit) const;
  bool crossed(const PageBox& box) const;
  // The part of a text's box its glyphs fill, which a line may not cross.
  PageBox inkOf(const PageBox& box) const;
  // What a box of one height in one row, at one gap, may not reach into:
  // the texts and marks that lay there when it was first asked for, and
  // those since, and apart the boxes kept clear.
  struct Row {
    BlockedStretches byTexts, byMarks, byKept;
    std::size_t textsSeen = 0, itemsSeen = 0, addedSeen = 0;
    std::uint64_t keptVersion = 0;
  };
  const Row& rowOf(const PageBox& box, double gap) const;
  // A new row blocked by what the grid holds in its band, the marks and
  // texts whose boxes the grid could not hold as well: on a page of
  // thousands of items a row is made from the few that reach into it.
  // False, blocking nothing, where the page has no cells to look in.
  bool blockFromGrid(Row& row, const PageBox& box, double gap) const;
  void blockText(Row& row, const PageBox& box, double gap, const PageBox& text, bool kept) const;
  // A mark or segment against a box of the row whose ink is ink.
  void blockMark(Row& row, const PageBox& box, const PageBox& ink, std::size_t item) const;
  void blockSegment(Row& row, const PageBox& box, const PageBox& ink, double x1, double y1,
                    double x2, double y2) const;

  // Whether an item of the canvas has the shape of one already held, else
  // holds it.
  bool shapeHeld(std::size_t item) const;

  const Canvas* draw_;
  std::size_t firstMark_;
  PageBox page_;
  // The page within the bounds, worked out as they are set: every box
  // asked is held against it.
  PageBox area_;
  std::vector<Segment> added_;
  std::vector<PageBox> kept_;
  std::uint64_t keptVersion_ = 0;
  // The texts left out, in order. A row's stretches count them still: a
  // row one of them lies in skips no place.
  std::vector<std::uint32_t> leftOut_;
  bool isLeftOut(std::uint32_t text) const;
  bool rowHoldsLeftOut(const PageBox& box) const;
  mutable std::map<std::tuple<double, double, double>, Row> rows_;
  mutable std::size_t itemsSeen_ = 0;
  // The canvas's texts indexed; their boxes are the canvas's own
  // (Canvas::textBoxes), measured once for it and its copies.
  mutable std::size_t textsSeen_ = 0;
  // For each cell, its texts' list and its marks' list: 1 + the entry put
  // there last, 0 for none. Made with the first entry.
  mutable std::vector<std::uint32_t> heads_;
  mutable std::vector<Entry> entries_;
  // The items of the marks indexed by their shapes, each as 1 + its
  // number in a table open at its shape's hash (0 for a free slot), and
  // which items were indexed: a mark drawn again where it stands already
  // is not.
  mutable std::vector<std::uint32_t> shapes_;
  mutable std::size_t shapesHeld_ = 0;
  mutable std::vector<bool> marksIndexed_;
  // The texts and marks (by the numbers index takes) whose boxes are no
  // numbers: in no cell, they are looked at for every row.
  mutable std::vector<std::pair<bool, std::uint32_t>> unplaced_;
};

// One place a text may take: its point, its alignment, and how many rows
// it lies from the figure's own place.
struct TextSpot {
  double x = 0, y = 0;
  int align = AlignCentre;
  int rank = 0;
};

// A text as placed: its lines, step apart downwards from the spot.
struct PlacedText {
  std::vector<std::string> lines;
  TextSpot spot;
  double step = 0;
};

// The boxes of a placed text's lines in the current font.
std::vector<PageBox> PlacedBoxes(const Canvas& draw, const PlacedText& placed);

// What the box of a text takes from the current font wherever it stands:
// its whole width, the width of its leading blanks, its inked width and
// the line's height. A text that tries many places is measured once.
struct TextMeasure {
  double width = 0, lead = 0, inked = 0, height = 0;
  bool blank = true;  // nothing but blanks
};

TextMeasure MeasureText(const Canvas& draw, std::string_view text);

// The box of a measured text at (x, y), as TextBoxAt gives it.
PageBox MeasuredBoxAt(const TextMeasure& text, double x, double y, int align);

// The boxes of measured lines placed at spot, step apart downwards, as
// PlacedBoxes gives them, into boxes.
void MeasuredBoxes(std::span<const TextMeasure> lines, const TextSpot& spot, double step,
                   std::vector<PageBox>& boxes);

// The place for text in the current font among the spots: the one of least
// rank, a text whole on one line before one broken into lines (never more
// than maxLines) at the same rank, and each extra line counting as a rank.
// A text that another must follow (below, not empty) is placed with it as
// its last line. nullopt when no spot is clear.
std::optional<PlacedText> FindPlace(const Canvas& draw, const FreeRoom& room, std::string_view text,
                                    std::span<const TextSpot> spots, double step, int maxLines,
                                    double gap, std::string_view below = {});

// Each place FindPlace tries, in its order, until visit returns true: the
// lines the text is broken into there, their measures (the text below
// last) and the spot.
using PlaceVisit = std::function<bool(const std::vector<std::string>& lines,
                                      std::span<const TextMeasure> measures, const TextSpot& spot)>;
void ForEachPlace(const Canvas& draw, std::string_view text, std::span<const TextSpot> spots,
                  int maxLines, std::string_view below, const PlaceVisit& visit);

// Draws the lines of a placed text in the current font.
void DrawPlaced(Canvas& draw, const PlacedText& placed);

// name cut at its front: "…" and its last keep characters.
std::string CutAtFront(std::string_view name, std::size_t keep);

// The place for a name as FindPlace finds it; where no spot holds it whole,
// the name cut at its front, keeping its end, which tells it from the
// others, after "…": as much of it as one of the spots holds on one line.
// nullopt when not even "…" and its last character fit.
std::optional<PlacedText> FindNamePlace(const Canvas& draw, const FreeRoom& room,
                                        std::string_view name, std::span<const TextSpot> spots,
                                        double step, int maxLines, double gap,
                                        std::string_view below = {});

// The place for a name cut at its front as FindNamePlace cuts it, where no
// spot holds it whole.
std::optional<PlacedText> FindCutPlace(const Canvas& draw, const FreeRoom& room,
                                       std::string_view name, std::span<const TextSpot> spots,
                                       double step, double gap, std::string_view below = {});

// The place for a name of a row of labels, where a neighbour may stand a
// little aside: as FindNamePlace finds it; where no spot holds even "…"
// and the name's last character, those at the nearest clear place beside
// a spot (a few of their widths at most) or a few rows past the last.
// nullopt where none of these is clear.
std::optional<PlacedText> FindNameNearby(const Canvas& draw, const FreeRoom& room,
                                         std::string_view name, std::span<const TextSpot> spots,
                                         double step, int maxLines, double gap);

// Spots from (x, y) by rows step apart: count of them, downwards when step
// is positive and upwards when it is negative, ranked 0, 1, ...
std::vector<TextSpot> RowSpots(double x, double y, int align, double step, int count);

// A label of a stack of rows: centred on x, in its first row or below.
struct RowText {
  double x = 0;
  std::string text;
  int firstRow = 0;
  // A name that stands whole elsewhere on the page already: placed after
  // the others, into the room they leave, so that where two cannot both
  // stand whole it is the one cut.
  bool wholeElsewhere = false;
  // A name that stood whole nowhere on an earlier drawing of the page:
  // placed before all the others, so that it takes its room first.
  bool placedFirst = false;
  // A name the page shows elsewhere too, whole or cut (another strip
  // that places every name this one does not show whole): like a name
  // whole elsewhere, it is left out where not even cut it finds clear
  // room, rather than drawn over another text; so is a text that may not
  // be cut (a node's number, which another strip shows too) where it
  // finds no clear room in its rows or beside them.
  bool shownElsewhere = false;
};

// The numbers of the labels in order of x, labels of one x in their own
// order.
std::vector<std::size_t> OrderOfX(const std::vector<RowText>& labels);

// The order labels are placed in: in order of x, those placed first
// (whole elsewhere or not) before all the others, those standing whole
// elsewhere after them all.
std::vector<std::size_t> OrderOfPlacing(const std::vector<RowText>& labels);

// What a stack of labels took: rows from its base, the lowest y its lines
// reach (the base without labels), and the row each label's first line
// took, in the order the labels were given.
struct RowsTaken {
  int rows = 0;
  double bottom = 0;
  std::vector<int> rowOf;
  // Where each name PlaceRows placed stands whole, nullopt for one cut.
  std::vector<std::optional<PlacedText>> whole = {};
};

// Whether a label of a row that finds no clear room is left out at no
// loss: a name the page shows elsewhere, whose copy adds nothing to it, or
// a text that may not be cut (a node's number) the page shows elsewhere
// too. A name with no clear room even cut is left out all the same (a copy
// over another text or across a line spoils both), but is lost unless so.
bool LeftOutWithoutRoom(const RowText& label);

// Draws the labels in order of x centred on their x, in rows step apart
// below base (row r has its top at base − r step): each in the first row
// from its own where it is clear, no more than extraRows below it, whole or
// broken into at most maxLines lines; where none is clear, a name (names
// true) cut as FindNameNearby cuts and places it, or left out where not
// even cut it finds clear room, another text (names false) beside its rows
// a few of its half widths at most, else left out as LeftOutWithoutRoom
// leaves it, else in the rows past its own as far as the room goes, else
// left out: never drawn over another text or across a line. With aside, a
// label whose row has no room for it centred may begin or end at its x in
// that row instead. With cutsLast, names that find no clear place whole are
// cut after all the others are placed, so that a cut copy, as long as the
// room it finds holds, takes no room a name further along needs to stand
// whole.
RowsTaken PlaceRows(Canvas& draw, const FreeRoom& room, const std::vector<RowText>& labels,
                    double base, double step, int extraRows, int maxLines, bool names,
                    bool aside = false, bool cutsLast = false);

// The gap the figures keep between two texts in a row: a quarter of the
// current font's size, along x.
double TextGap(const Canvas& draw);

}  // namespace girvane
