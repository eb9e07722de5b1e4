#pragma once
// The support triangle that the step and tip-height figures share.
#include "draw/canvas.h"
#include "model/types.h"

namespace girvane {

// A closed triangle with its apex at (x, y) and its base height below it,
// baseWidth wide; outlined with the thinnest solid black pen, filled with
// fillColor when filled is not 0, hollow otherwise. The corners go to the
// polygon as a point list: apex, left base corner, right base corner.
void DrawTriangle(Canvas& draw, double x, double y, double height, double baseWidth, Byte filled,
                  Rgb fillColor);

}  // namespace girvane
