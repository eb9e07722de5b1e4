#pragma once
// The model figure: the girder and launching set-up as entered, on one
// landscape page. The upper panel ("寸法") shows a girder strip under the
// three dimension chains of nodes, sections and blocks; the lower panel
// ("荷重") a second strip with the counterweights and the distributed-load
// rows above it.
#include <functional>
#include <vector>

#include "draw/canvas.h"
#include "figures/text_place.h"
#include "model/dataset.h"

namespace girvane {

// Draws the figure onto draw and tells whether members, sections and blocks
// are all present and of one total length. Drawn only while the members,
// the section lengths or the blocks are confirmed (status 1); otherwise
// nothing is done and the result is false. Empty formats and ratios that are
// not positive are repaired in the data set first. nodeTwoRows puts the node
// labels in two rows. Where the names need more rows than the default
// places leave them, the load rows move down, the lower strip up or down
// and the section and block chains up, within the page, to the places that
// lose the fewest texts: first texts on another or past the drawing, then
// names cut that stand whole nowhere else. Where node names are still lost, the upper strip's names
// are packed narrower between their neighbours in more lines, where that loses fewer texts and no
// more of either kind. The figure's texts keep clear of the overlay's boxes: what the printed page
// holds over the drawing (the caption the report writes in), in the drawing's logical units, asked
// for once its window and page size are set. The places are tried side by side in threads, each
// drawn as it would be alone, so the figure is the same however many run at once; the canvas's
// metrics are asked from those threads one at a time, under a lock, and need not be safe to share.
using ModelFigureOverlay = std::function<std::vector<PageBox>(Canvas&)>;
bool DrawModelFigure(Canvas& draw, DataSet& ds, Byte nodeTwoRows,
                     const ModelFigureOverlay& overlay = {});

// The page the model figure and the figures drawn in its settings share:
// nothing done and false unless the members, the section lengths or the
// blocks are confirmed; otherwise empty formats and ratios that are not
// positive repaired in the data set, a window 20000 wide and 20000 ÷ the
// height ratio high on a page 11520 × the ratio by 8640 twips, drawing begun.
bool BeginModelFigurePage(Canvas& draw, DataSet& ds);

// The largest distributed weight shown, to which every load row is scaled:
// member weights while they are entered per member, block weights while per
// block, and the constant weight; 1 when none is positive.
double WeightScaleMax(const DataSet& ds);

}  // namespace girvane
