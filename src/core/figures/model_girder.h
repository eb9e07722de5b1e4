#pragma once
// The girder strip of the model figure: members as outlines whose height
// tells their kind, section and block boundaries, joint waves between blocks
// of one kind, node numbers and names below, and the carriages as red discs.
#include <span>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/node_rows.h"
#include "figures/text_place.h"
#include "model/dataset.h"

namespace girvane {

// Height of a member, section or block of the given kind as a share of the
// strip: nose 0.5, connection 0.8, main girder 1.0.
double KindHeightFactor(Byte kind, double previous);

// Where node n (1-based; node 1 starts member 0) lies along the girder, in m;
// nullopt for a node the members do not have.
std::optional<double> NodePosition(const DataSet& ds, Long node);

// The strip in the box (x0, y0)-(x1, y1): y0 the bottom of every member, y1
// the top of a main-girder member. invRatio is 1 / the figure's horizontal
// ratio; nodeRows 1 puts the node labels in two rows. Draws nothing while
// the members have no length. A label that its neighbours or the marks
// leave no room in its row takes the next row below, or breaks into lines,
// and the rows after it move down. The labels keep clear of the boxes kept
// (texts still to come, such as the panel's title or the report's caption).
// A node name that stands whole
// elsewhere on the page (wholeElsewhere, by member, where given) is placed
// after the others, so that where two cannot both stand whole it is the
// one cut. With cutsLast, names that find no room to stand whole on their
// lines are placed after the others, so that their cut copies take only
// the room the names standing whole leave. Where a few names not whole
// elsewhere are still cut, the names are repacked (RepackNameRows), kept
// where fewer are lost. The node names placedFirst (by member, where
// given) are placed before all the others. With repackMany, the names are
// repacked wherever names are lost, however many: the search costs more
// where many are lost, and the figure asks for it only for the layout it
// has taken. A node name that finds no clear room even cut is left out
// where it stands whole elsewhere, and
// with shownElsewhere (the page's other strip, drawn after, places every
// name this one does not show whole, whole or cut) any such name is.
// With numbersShownElsewhere (the page's other strip shows every node's
// number), a node number that finds no clear place in its rows or beside
// them is left out rather than drawn over another text.
// With names, the strip may draw its node names empty (NoNodeNames) or no
// names at all (NoNames), as if the data set named nothing: the figure
// measures where the numbers alone reach.
// Returns, by member, whether its node name stands whole here.
enum class StripNames { All, NoNodeNames, NoNames };
std::vector<bool> DrawModelGirder(Canvas& draw, const DataSet& ds, double x0, double y0, double x1,
                                  double y1, double invRatio, int showCarriages, int nodeRows,
                                  std::span<const PageBox> kept = {},
                                  const std::vector<bool>& wholeElsewhere = {},
                                  bool cutsLast = false, const std::vector<bool>& placedFirst = {},
                                  PackingMemo* memo = nullptr, bool shownElsewhere = false,
                                  bool repackMany = false, bool numbersShownElsewhere = false,
                                  StripNames names = StripNames::All);

// How many node names the strips show: one for each node of the members
// counted, as far as the member records hold them.
std::size_t NodesNamed(const DataSet& ds);

// Takes back the cut copies of node names that lie on another text, on a
// box of overlaid or past the drawing's edge: such a copy cannot be read
// and spoils the text under it. Its name stands whole elsewhere, or it is
// lost as it was: the figure counts the names that stand whole nowhere by
// their records, whatever copies of them it shows.
void LeaveOutCopiesOnOthers(Canvas& draw, const DataSet& ds, std::span<const PageBox> overlaid);

}  // namespace girvane
