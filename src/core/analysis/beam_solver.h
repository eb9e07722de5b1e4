#pragma once
// Plane continuous beam of one launching step: Euler-Bernoulli elements in a
// chain, uniform and nodal loads, supports that hold a node's deflection (to a
// prescribed value) and/or its rotation. Supports cannot pull: the result is
// the contact state, in which every held releasable support pushes and every
// released node is clear of its support. Supports are released one at a time,
// the most negative first, until none pulls; when that leaves the girder below
// a support released earlier, or without a hold, the contact state is sought
// further (restoring sunk nodes, and as a last resort by complementarity).
//
// Units: m, rad, kN, kN/m, kN·m, kN/m², m⁴. Loads act downward when positive.
#include <vector>

#include "model/types.h"

namespace girvane {

// Element e joins node e to node e + 1.
struct BeamElement {
  Double Length = 0;
  Double Inertia = 0;
  Double Elasticity = 0;
  Double Load = 0;  // uniform over the whole element, kN/m, downward positive
};

struct BeamPointLoad {
  Long Node = 0;
  Double Load = 0;  // kN, downward positive
};

struct BeamSupport {
  Long Node = 0;
  Double PresetDisp = 0;    // upward displacement the support imposes on its node
  Byte RestraintCode = 10;  // tens digit 1: vertical held; units digit 1: rotation held
  Byte LiftOff = 1;         // 1: released when it would have to pull
};

struct BeamModel {
  std::vector<BeamElement> Elements;
  std::vector<BeamPointLoad> PointLoads;
  std::vector<BeamSupport> Supports;
};

// Results: nodes 0..n, elements 0..n-1, supports in table order.
struct BeamSolution {
  std::vector<Double> NodeDeflection;    // upward displacement, m
  std::vector<Double> NodeRotation;      // dv/dx with v downward, rad
  std::vector<Double> M1, M2;            // end moments, sagging positive
  std::vector<Double> S1, S2;            // end shears, S = dM/dx
  std::vector<Double> VerticalReaction;  // pushes the girder up; 0 when not held or released
  std::vector<Double> RotationReaction;  // restraining moment; 0 when rotation is free
};

enum class BeamSolveStatus {
  Solved,
  // The supports do not hold the girder: not from the start, or in no state
  // with every held support pushing and every released node clear.
  Singular,
  // No element, a node number outside the model, or an element length that is not positive.
  InvalidModel,
};

// A support whose reaction is below this is released (kN).
inline constexpr Double kLiftOffTolerance = 1e-8;
// A released node lower than its support's position by more than this has
// passed through the support, and is held again (m).
inline constexpr Double kLiftOffClearance = 1e-6;

// Fills `solution` only when the result is Solved. Where two supports share a
// node, the later one in table order gives the node's position.
BeamSolveStatus SolveBeam(const BeamModel& model, BeamSolution& solution);

}  // namespace girvane
