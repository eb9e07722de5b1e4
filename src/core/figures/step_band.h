#pragma once
// What one band of the step figure shows of step s (counted from 1), drawn
// in this order so that later items lie on top: the stage, the fixed
// supports, the girder blocks, the carriages, the dimensions, the reactions
// and the column of texts. The band spans x1 .. x2 by yB .. yT; the text
// column is called with the column's own x range.
#include <span>
#include <vector>

#include "draw/canvas.h"
#include "figures/step_figure.h"
#include "figures/text_place.h"

namespace girvane {

void DrawStepStage(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                   double yT);
void DrawStepFixSupports(Canvas& draw, const StepFigureScope& scope, double x1, double yB,
                         double x2, double yT, Long s);
void DrawStepGirder(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                    double yT, Long s);
void DrawStepCarriages(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                       double yT, Long s);
// A carriage's name cut below its wheel, standing whole nowhere else on
// the page yet, stands whole over the girder above its wheel where the band
// leaves room there, else in the rows under its wheel down to the band
// below, else nowhere (lost, its cut copy the band's only one): drawn once
// the band's dimensions are.
void DrawStepCarriageNamesAbove(Canvas& draw, const StepFigureScope& scope, double x1, double yB,
                                double x2, double yT, Long s);
void DrawStepDimensions(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                        double yT, Long s);
void DrawStepReactions(Canvas& draw, const StepFigureScope& scope, double x1, double yB, double x2,
                       double yT, Long s);
// Rows of a step's label column that what its band draws at the strip's
// right end reaches into: a row meeting low .. high begins at x, clear of it.
struct StepLabelReach {
  double low = 0, high = 0, x = 0;
};
// The column begins at x1; a line whose row meets one of the reaches
// begins past it (StepLabelColumn).
void DrawStepLabels(Canvas& draw, const StepFigureScope& scope, double x1, double yB,
                    std::span<const StepLabelReach> reaches, double yT, Long s);
// Where the rows of step s's label column, right of the strip x1 .. x2 of
// its band yB .. yT, must begin past x2: past the marks the band draws at
// the strip's right end (a support's triangle, a wheel) and the
// dimensions' arrow heads and the tip's line ending there, clear of them by
// a gap of the labels' font.
std::vector<StepLabelReach> StepLabelColumn(Canvas& draw, const StepFigureScope& scope, double x1,
                                            double yB, double x2, double yT, Long s);
// The boxes the labels DrawStepLabels writes take, for the texts drawn
// before them to keep clear of.
std::vector<PageBox> StepLabelBoxes(Canvas& draw, const StepFigureScope& scope, double x1,
                                    std::span<const StepLabelReach> reaches, double yB, double yT,
                                    Long s);

}  // namespace girvane
