/*
 * Converts one half of a web panel row into a PanelInMm for the buckling checks: lengths are
 * multiplied by 1000 into mm, and stresses are divided by 1000 and scaled by the given factors.
 */
#include "web/panel_in_mm.h"

namespace girvane {

PanelInMm PanelInMmOf(const WebPanelPartRecord& h, Byte state, Double factorM, Double factorS) {
  PanelInMm in;
  in.L = h.PanelWidth * 1000;
  in.Hw = h.WebHeight * 1000;
  in.C = h.BearingWidth * 1000;
  in.T = h.WebThick * 1000;
  in.TU = h.UpperFlangeThick * 1000;
  in.TL = h.LowerFlangeThick * 1000;
  // Stiffener counts and positions are read from the per-state arrays at index state.
  in.NU = h.HRowsUpper[state];
  in.NL = h.HRowsLower[state];
  in.NV = h.VStiffCount[state];
  in.PU1 = h.PosUpper1[state] * 1000;
  in.PU21 = h.PosUpper21[state] * 1000;
  in.PU22 = h.PosUpper22[state] * 1000;
  in.PL1 = h.PosLower1[state] * 1000;
  in.PL21 = h.PosLower21[state] * 1000;
  in.PL22 = h.PosLower22[state] * 1000;
  in.SigmaU = h.SigmaU / 1000 * factorM;
  in.SigmaL = h.SigmaL / 1000 * factorM;
  in.Tau = h.Tau / 1000 * factorS;
  // A flange's thickness counts as inward escape only when its escape flag is nonzero.
  in.EU = h.UpperEscape != 0 ? in.TU : 0;
  in.EL = h.LowerEscape != 0 ? in.TL : 0;
  return in;
}

}  // namespace girvane
