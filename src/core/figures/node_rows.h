#pragma once
// The rows of labels under the main girder's band in the web stiffener
// layout and the longitudinal-rib arrangement: the node numbers (on two
// alternating rows when asked), the node names below them and each
// member's division into stiffener panels ("n@") below those, each row
// with its caption at the left. Every label keeps its size: one its place
// has no room for takes a row further down, a name breaks into lines or,
// as a last resort, is cut at its front; the rows after a row that grew
// move down with it.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw/canvas.h"
#include "figures/text_place.h"
#include "model/dataset.h"

namespace girvane {

// A main-girder member of the band: its index among the members, where it
// starts and ends on the page, and its stiffener panel count.
struct BandMember {
  std::size_t index = 0;
  double xStart = 0, xEnd = 0;
  Long panels = 0;
};

// A name broken into so many lines: its lines, the widest of them and
// their measures, for every place tried.
struct BrokenName {
  std::vector<std::string> lines;
  double widest = 0;
  std::vector<TextMeasure> measures;
};

// The packings of names worked out for the trial layouts of one figure,
// each under all it was worked out from: a trial that comes to its names
// with the drawing and the names as an earlier one had them takes that
// one's packing rather than search again.
class PackingMemo {
 public:
  using Wholes = std::vector<std::optional<PlacedText>>;
  std::optional<Wholes> find(const std::string& key) const {
    auto found = packings_.find(key);
    return found == packings_.end() ? std::nullopt : std::optional<Wholes>(found->second);
  }
  void keep(std::string key, Wholes wholes) {
    packings_.insert_or_assign(std::move(key), std::move(wholes));
  }
  // The names broken into lines, by the font, its size on the page, the
  // lines and the name: every strip of every trial breaks the same names.
  std::shared_ptr<const BrokenName> broken(const std::string& key) const {
    auto found = broken_.find(key);
    return found == broken_.end() ? nullptr : found->second;
  }
  void keepBroken(std::string key, std::shared_ptr<const BrokenName> name) {
    broken_.emplace(std::move(key), std::move(name));
  }

 private:
  std::unordered_map<std::string, Wholes> packings_;
  std::unordered_map<std::string, std::shared_ptr<const BrokenName>> broken_;
};

// Draws names centred on their x in rows step apart below base (row r has
// its top at base − r step), inside bounds, each from its first row and no
// more than extraRows below it: every name whole at its first clear
// place, as PlaceRows places names, or each kept as narrow as the room
// between the names a few places along lets it be, breaking into more
// lines, moved along its rows a row's height at a time, moveSteps times
// at most, where it finds no room under its node, still spanning it; of
// these, the one that leaves the fewest names with no clear room
// even cut, then cuts the fewest and, among those, reaches least far down.
// Where that still cuts a few, the names are repacked: a search moves
// names placed whole to other places of theirs to make room for those cut,
// and its packing is kept where it cuts fewer, those whole nowhere else on
// the page first. With fartherAlong, the search lets the names move
// farther along their rows, still spanning their nodes, and runs longer:
// the room a crowded stretch of the row lacks may lie farther along, past
// the band's ends. A name that still finds no
// room is cut at its front. The names keep clear of the boxes kept as well
// (texts still to come). A memo, when given, keeps the packings for the
// figure's other trials. With reachOnly, a trial drawing that asks only how
// far down the rows reach: where the names still cut already take the last
// row the bounds hold, no repacking is searched, for it moves names within
// those rows and reaches as far.
RowsTaken PlaceNameRows(Canvas& draw, const PageBox& bounds, const std::vector<RowText>& labels,
                        double base, double step, int extraRows, std::span<const PageBox> kept = {},
                        int moveSteps = 0, bool fartherAlong = false, PackingMemo* memo = nullptr,
                        bool reachOnly = false);

// Draws names as PlaceNameRows repacks them, searching longer, from the
// places given whole (by name, nullopt for a name cut, as PlaceRows leaves
// them): names whole move to other places of theirs, in other rows, a
// little along theirs or beginning or ending at their node, to make room
// for those cut, a name whole nowhere else on the page first; those still
// left out are cut at their front; over counts those that find no clear room even cut,
// overElsewhere those of them that stand whole elsewhere on the page.
RowsTaken RepackNameRows(Canvas& draw, const PageBox& bounds, const std::vector<RowText>& labels,
                         double base, double step, int extraRows, std::span<const PageBox> kept,
                         int moveSteps, std::vector<std::optional<PlacedText>> wholes,
                         std::size_t& over, std::size_t& overElsewhere,
                         PackingMemo* memo = nullptr);

// Draws names one after another along their rows, each whole at its first
// clear place from its own row down (each line more counting as a row, at
// most maxLines), as far towards the row's start as it may stand and still
// span its node; those whole elsewhere on the page after all the others.
// With fromEnd, from the row's end backwards, each as far towards the end
// as it may stand. Those with no such place are cut at their front; over
// counts those that find no clear room even cut.
RowsTaken SweepNameRows(Canvas& draw, const PageBox& bounds, const std::vector<RowText>& labels,
                        double base, double step, int extraRows, std::span<const PageBox> kept,
                        int maxLines, std::size_t& over, bool fromEnd = false,
                        PackingMemo* memo = nullptr);

// By name, whether it stands whole among the texts drawn from the first
// on: on one line, or broken into lines drawn one under the other at one
// x. An empty name stands nowhere.
std::vector<bool> NamesStandingWhole(const Canvas& draw, const std::vector<std::string>& names,
                                     std::size_t first = 0);

// Sets the name numbered which of names whole in the first clear room
// between top and bottom where it spans x, on one line before broken into
// a few lines one under the other, nearest top first, then nearest
// centred on x: names packed in their rows leave gaps between and beside
// them that a name placed on its own may fill. Its copies cut short at
// their front, drawn from the text numbered first on, give way to it
// where their end is no other name's. The names keep clear of the boxes
// kept. Whether it found room.
bool PlaceNameWhereClear(Canvas& draw, std::span<const PageBox> kept,
                         const std::vector<std::string>& names, std::size_t which, double x,
                         double top, double bottom, std::size_t first = 0);

// A name to set as PlaceNameWhereClear sets it: its number among the names
// and the x it spans.
struct NameToPlace {
  std::size_t which = 0;
  double x = 0;
};

// Sets each of the names in turn as PlaceNameWhereClear sets it, among
// the names set before it. How many found room.
std::size_t PlaceNamesWhereClear(Canvas& draw, std::span<const PageBox> kept,
                                 const std::vector<std::string>& names,
                                 std::span<const NameToPlace> each, double top, double bottom,
                                 std::size_t first = 0);
// How many texts drawn from the one numbered from on are names cut at
// their front.
std::size_t NamesCutFrom(const Canvas& draw, std::size_t from);

// Draws the rows from top (the numbers' row) downwards, the captions ending
// at captionX; no label reaches below floor. Returns the lowest y its texts
// reach. On two rows a node's number
// takes the second one when the node's number is even, the band's first
// node too unless firstOnTop. Names only while they are shown
// (FigModelShowName); their rows stay, empty, while they are not. With
// reachOnly, a trial drawing that asks only how far down the rows reach
// (PlaceNameRows). A memo, when given, keeps the names broken into lines
// and their packings for the figure's other trials.
double DrawNodeRows(Canvas& draw, const DataSet& ds, std::span<const BandMember> members,
                    bool twoRows, bool firstOnTop, double top, double captionX, double floor,
                    bool reachOnly = false, PackingMemo* memo = nullptr);

}  // namespace girvane
