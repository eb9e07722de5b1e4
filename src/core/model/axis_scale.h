#pragma once
// Automatic axis scales of the figures: a round step and the range widened
// outwards to multiples of it.

namespace girvane {

// Chooses a step of 2, 5 or 10 times a power of ten for the range max - min
// (above 1 and up to 1e11) and moves min and max outwards to multiples of it.
// Returns false for a degenerate range (nothing changed) or a range outside
// those limits (max = 10000, min = -10000, step unchanged).
bool GetScaleStep(double& max, double& min, double& step);

// Scales in multiples of 5: min down and max up to a multiple of 5, and a step
// of 5, 10, 50, 100 or 200 by the size of the range. A degenerate range gives
// min = 0, max = 10000, step unchanged and false.
bool GetScaleStep5(double& max, double& min, double& step);

}  // namespace girvane
