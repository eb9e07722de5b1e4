#pragma once
// The sketch of a web panel on a web-check detail page: the panel to scale in
// a box of the page, its horizontal and vertical stiffeners, the sub-panels
// that fail shaded red and numbered, dimensions in mm, the plate thicknesses,
// the bending stress over the web height and the shear arrows. Three
// variants: the upper web part, the lower web part as the highway-bridge
// code checks it, and the lower web part under a roller bearing.
#include <optional>

#include "draw/page_document.h"
#include "model/dataset.h"

namespace girvane {

// The check the run made of a lower web part: a guideline method when the
// state's results were made with one (1 to 3); otherwise DASt-Richtlinie 012
// where the part's first sub-panel record says so, else the highway-bridge code.
// Results of the run, not the conditions as they stand now.
enum class LowerKind { Spec, Dast, Guide };
LowerKind LowerKindOfRun(const DataSet& ds, Byte state, Byte web, Long row);

// The horizontal stiffener rows of a side (upper or lower) as the run checked
// them, 0 to 2, from its summary record; none when the run did not reach the
// side or its record names no count the pages can show.
std::optional<int> StiffenerRowsOfRun(const DataSet& ds, Byte state, Byte web, Long row,
                                      bool upper);

enum class SketchVariant {
  Upper,         // from the top flange, upper sub-panel verdicts
  LowerSpec,     // from the bottom flange, the highway-bridge code's verdicts
  LowerBearing,  // from the bottom flange with the roller bearing
};

// Draws the sketch of a row's web part into the box (xi, yi)-(xj, yj) of the
// page (twips, y downward; yj above yi), in the page's font: the panel as the
// state's check saw it (its records' sub-panels, web height, panel width, web
// thickness and shear; the stresses and the reaction of the table with the
// factors that check applied), whatever the table holds since. A part the
// check never reached, or a web height of 0 or less, draws nothing. Leaves
// the pen black, width 0 and solid, the brush black and solid, and the
// current position after the shear text.
void DrawWebPanelSketch(PageDocument& doc, const DataSet& ds, SketchVariant variant, double xi,
                        double yi, double xj, double yj, Byte state, Byte web, Long row);

void PrtSubWebU_DetailFig(PageDocument& doc, const DataSet& ds, double xi, double yi, double xj,
                          double yj, Byte state, Byte web, Long row);
void PrtSubWebL1_DetailFig(PageDocument& doc, const DataSet& ds, double xi, double yi, double xj,
                           double yj, Byte state, Byte web, Long row);
void PrtSubWebL2_DetailFig(PageDocument& doc, const DataSet& ds, double xi, double yi, double xj,
                           double yj, Byte state, Byte web, Long row);

}  // namespace girvane
