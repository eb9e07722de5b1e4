#include "analysis/beam_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>

#include "analysis/linear_complementarity.h"

namespace girvane {
namespace {

// An element couples four consecutive dofs: half-bandwidth 4 with the diagonal.
constexpr int kBand = 4;

// A gap this small after the complementarity solve is rounding of a node
// that rests on its support.
constexpr Double kNegligibleGap = 1e-12;

// Entries of the stiffness at the releasable nodes this small against the
// largest are rounding.
constexpr Double kStiffnessRounding = 1e-12;

// A pivot this small against its row's assembled diagonal means the free dofs
// form a mechanism that rounding hid from an exact zero.
constexpr Double kRelativePivotGuard = 1e-12;

bool holdsVertical(Byte code) {
  return code / 10 == 1;
}
bool holdsRotation(Byte code) {
  return code % 10 == 1;
}

using ElementBand = std::array<std::array<Double, kBand>, kBand>;  // (row, offset)
using ElementLoads = std::array<Double, kBand>;

ElementBand elementStiffness(const BeamElement& e) {
  const Double a = 1.0 / e.Length;
  const Double c = e.Elasticity * e.Inertia * a;
  ElementBand k{};
  k[0] = {12 * c * a * a, 6 * c * a, -12 * c * a * a, 6 * c * a};
  k[1] = {4 * c, -6 * c * a, 2 * c, 0};
  k[2] = {12 * c * a * a, -6 * c * a, 0, 0};
  k[3] = {4 * c, 0, 0, 0};
  return k;
}

using ElementMatrix = std::array<std::array<Double, kBand>, kBand>;  // (row, col)

// The full symmetric 4×4 matrix held in band form.
ElementMatrix fullMatrix(const ElementBand& k) {
  ElementMatrix full;
#pragma GCC unroll 4
  for (int row = 0; row < kBand; ++row) {
#pragma GCC unroll 4
    for (int col = 0; col < kBand; ++col)
      full[row][col] = row <= col ? k[row][col - row] : k[col][row - col];
  }
  return full;
}

ElementLoads fixedEndLoads(const BeamElement& e) {
  const Double w = e.Load;
  const Double l = e.Length;
  return {w * l / 2, w * l * l / 12, w * l / 2, -w * l * l / 12};
}

// The girder is a connected chain, so its rigid-body motions (translation and
// rotation) are stopped by vertical holds at two distinct nodes, or by one
// vertical hold together with any rotation hold.
bool restraintsHoldGirder(const std::vector<Byte>& fixed, std::size_t nodeCount) {
  std::size_t verticalNodes = 0;
  bool rotationHeld = false;
  for (std::size_t k = 0; k < nodeCount; ++k) {
    if (fixed[2 * k]) ++verticalNodes;
    if (fixed[2 * k + 1]) rotationHeld = true;
  }
  return verticalNodes >= 2 || (verticalNodes >= 1 && rotationHeld);
}

bool modelIsValid(const BeamModel& model) {
  const auto n = static_cast<Long>(model.Elements.size());
  if (n < 1) return false;
  for (const auto& e : model.Elements) {
    if (!(e.Length > 0) || !std::isfinite(e.Length)) return false;
  }
  for (const auto& p : model.PointLoads) {
    if (p.Node < 0 || p.Node > n) return false;
  }
  for (const auto& s : model.Supports) {
    if (s.Node < 0 || s.Node > n) return false;
  }
  return true;
}

class BandSolver {
 public:
  explicit BandSolver(const BeamModel& model)
      : model_(model),
        n_(model.Elements.size()),
        dofs_(2 * (n_ + 1)),
        band_(dofs_ * kBand),
        diagonal_(dofs_),
        loads_(dofs_),
        fixed_(dofs_),
        prescribed_(dofs_),
        reactions_(dofs_),
        assembledBand_(dofs_ * kBand),
        assembledLoads_(dofs_),
        elementMatrices_(n_),
        elementLoads_(n_),
        m1_(n_),
        m2_(n_),
        s1_(n_),
        s2_(n_),
        nodeLoads_(n_ + 1) {
    for (const auto& p : model.PointLoads) nodeLoads_[static_cast<std::size_t>(p.Node)] += p.Load;
    assemble();
  }

  BeamSolveStatus run(BeamSolution& out) {
    setRestraintsFromSupports();
    // Every support held is the stiffest the girder can be: when that does not
    // hold it, no choice of released supports does.
    if (!solveWithHeldDofs()) return BeamSolveStatus::Singular;
    allSupportsHeld_ = fixed_;
    findReleasableNodes();

    // Release the support that pulls hardest, pass after pass. This almost
    // always ends in a state the girder can take, and then it is the answer.
    while (const auto node = mostPullingNode()) {
      fixed_[2 * *node] = 0;
      if (!solveWithHeldDofs()) return solveAsComplementarity(out);
    }
    if (!mostPenetratedNode()) {
      writeOutputs(out);
      return BeamSolveStatus::Solved;
    }
    // A later release let the girder sink through a support released before.
    if (iterateToContact()) {
      writeOutputs(out);
      return BeamSolveStatus::Solved;
    }
    return solveAsComplementarity(out);
  }

 private:
  Double& K(std::size_t row, std::size_t offset) { return band_[row * kBand + offset]; }

  // Full-matrix entry (r, c) for |r - c| < kBand.
  Double fullK(std::size_t r, std::size_t c) { return r <= c ? K(r, c - r) : K(c, r - c); }

  void setRestraintsFromSupports() {
    std::fill(fixed_.begin(), fixed_.end(), Byte{0});
    std::fill(prescribed_.begin(), prescribed_.end(), 0.0);
    for (const auto& s : model_.Supports) {
      const auto node = static_cast<std::size_t>(s.Node);
      if (holdsVertical(s.RestraintCode)) {
        fixed_[2 * node] = 1;
        prescribed_[2 * node] = -s.PresetDisp;  // held as a downward deflection
      }
      if (holdsRotation(s.RestraintCode)) {
        fixed_[2 * node + 1] = 1;
        prescribed_[2 * node + 1] = 0;
      }
    }
  }

  // The stiffness and loads of the whole girder, the same in every pass:
  // assembled once, element after element as a pass would.
  void assemble() {
    for (std::size_t e = 0; e < n_; ++e) {
      const ElementBand band = elementStiffness(model_.Elements[e]);
      elementMatrices_[e] = fullMatrix(band);
      elementLoads_[e] = fixedEndLoads(model_.Elements[e]);
#pragma GCC unroll 4
      for (int j = 0; j < kBand; ++j) {
#pragma GCC unroll 4
        for (int d = 0; j + d < kBand; ++d) assembledBand_[(2 * e + j) * kBand + d] += band[j][d];
        assembledLoads_[2 * e + j] += elementLoads_[e][j];
      }
    }
    for (std::size_t k = 0; k <= n_; ++k) assembledLoads_[2 * k] += nodeLoads_[k];
  }

  // One analysis with the current held dofs; false when a pivot vanishes.
  bool solvePass() {
    std::copy(assembledBand_.begin(), assembledBand_.end(), band_.begin());
    std::copy(assembledLoads_.begin(), assembledLoads_.end(), loads_.begin());
    std::fill(reactions_.begin(), reactions_.end(), 0.0);

    for (std::size_t h = 0; h < dofs_; ++h) {
      if (!fixed_[h]) continue;
      const std::size_t first = h >= kBand - 1 ? h - (kBand - 1) : 0;
      const std::size_t last = std::min(dofs_ - 1, h + kBand - 1);
      for (std::size_t r = first; r <= last; ++r) {
        if (r != h) loads_[r] -= fullK(r, h) * prescribed_[h];
      }
    }

    for (std::size_t i = 0; i < dofs_; ++i) diagonal_[i] = std::abs(K(i, 0));
    if (!eliminate()) return false;
    forwardReduce();
    backSubstitute();
    computeElementForces();
    computeReactions();
    return true;
  }

  bool pivotUsable(std::size_t i) {
    return std::abs(K(i, 0)) > kRelativePivotGuard * diagonal_[i];
  }

  // Rows with all kBand - 1 rows below them (the interior of the girder) take
  // the same steps without the checks for the last rows.
  std::size_t interiorRows() const {
    return dofs_ >= kBand ? dofs_ - (kBand - 1) : 0;
  }

  bool eliminate() {
    const std::size_t interior = interiorRows();
    for (std::size_t i = 0; i < dofs_; ++i) {
      if (fixed_[i]) continue;
      if (!pivotUsable(i)) return false;
      if (i < interior) {
        const Double* row = &band_[i * kBand];
        const Byte* held = &fixed_[i];
#pragma GCC unroll 4
        for (std::size_t j = 1; j < kBand; ++j) {
          if (held[j]) continue;
          const Double m = row[j] / row[0];
          Double* below = &band_[(i + j) * kBand];
#pragma GCC unroll 4
          for (std::size_t d = 0; d + j < kBand; ++d) {
            if (!held[j + d]) below[d] -= m * row[j + d];
          }
        }
        continue;
      }
      for (std::size_t j = 1; j < kBand && i + j < dofs_; ++j) {
        if (fixed_[i + j]) continue;
        const Double m = K(i, j) / K(i, 0);
        for (std::size_t d = 0; d + j < kBand && i + j + d < dofs_; ++d) {
          if (fixed_[i + j + d]) continue;
          K(i + j, d) -= m * K(i, j + d);
        }
      }
    }
    return true;
  }

  void forwardReduce() {
    for (std::size_t i = 0; i < dofs_; ++i) {
      if (fixed_[i]) continue;
      Double value = loads_[i];
      if (i >= kBand - 1) {
#pragma GCC unroll 4
        for (std::size_t j = 1; j < kBand; ++j) {
          if (!fixed_[i - j]) value -= loads_[i - j] * K(i - j, j) / K(i - j, 0);
        }
      } else {
        for (std::size_t j = 1; j <= i; ++j) {
          if (!fixed_[i - j]) value -= loads_[i - j] * K(i - j, j) / K(i - j, 0);
        }
      }
      loads_[i] = value;
    }
  }

  void backSubstitute() {
    const std::size_t interior = interiorRows();
    for (std::size_t i = dofs_; i-- > 0;) {
      if (fixed_[i]) continue;
      Double value = loads_[i];
      if (i < interior) {
        const Double* row = &band_[i * kBand];
#pragma GCC unroll 4
        for (std::size_t j = kBand - 1; j >= 1; --j) {
          if (!fixed_[i + j]) value -= row[j] * loads_[i + j];
        }
      } else {
        for (std::size_t j = kBand - 1; j >= 1; --j) {
          if (i + j >= dofs_ || fixed_[i + j]) continue;
          value -= K(i, j) * loads_[i + j];
        }
      }
      loads_[i] = value / K(i, 0);
    }
    for (std::size_t i = 0; i < dofs_; ++i) {
      if (fixed_[i]) loads_[i] = prescribed_[i];
    }
  }

  void computeElementForces() {
    for (std::size_t e = 0; e < n_; ++e) {
      const ElementMatrix& k = elementMatrices_[e];
      const Double* u = &loads_[2 * e];
      ElementLoads f;
#pragma GCC unroll 4
      for (int j = 0; j < kBand; ++j) {
        Double sum = 0;
#pragma GCC unroll 4
        for (int i = 0; i < kBand; ++i) sum += k[j][i] * u[i];
        f[j] = sum - elementLoads_[e][j];
      }
      m1_[e] = f[1];
      m2_[e] = -f[3];
      s1_[e] = -f[0];
      s2_[e] = f[2];
    }
  }

  void computeReactions() {
    for (std::size_t k = 0; k <= n_; ++k) {
      if (fixed_[2 * k]) {
        Double r = 0;
        if (k < n_) r += s1_[k];
        if (k >= 1) r -= s2_[k - 1];
        reactions_[2 * k] = r + nodeLoads_[k];
      }
      if (fixed_[2 * k + 1]) {
        Double r = 0;
        if (k < n_) r += m1_[k];
        if (k >= 1) r -= m2_[k - 1];
        reactions_[2 * k + 1] = r;
      }
    }
  }

  // One analysis with the current held dofs; false when they leave a mechanism.
  bool solveWithHeldDofs() {
    return restraintsHoldGirder(fixed_, n_ + 1) && solvePass();
  }

  // Nodes whose vertical hold may be released: held at the start by some
  // support, with a releasable support among those on the node.
  void findReleasableNodes() {
    for (const auto& s : model_.Supports) {
      const auto node = static_cast<std::size_t>(s.Node);
      if (s.LiftOff != 1 || !allSupportsHeld_[2 * node]) continue;
      if (std::find(releasable_.begin(), releasable_.end(), node) == releasable_.end()) {
        releasable_.push_back(node);
      }
    }
  }

  // The node of the releasable support that pulls hardest, by more than the
  // tolerance; of equal pulls the first support in table order.
  std::optional<std::size_t> mostPullingNode() const {
    Double limit = 0;
    std::optional<std::size_t> selected;
    for (const auto& s : model_.Supports) {
      if (s.LiftOff != 1) continue;
      const auto node = static_cast<std::size_t>(s.Node);
      const Double r = reactions_[2 * node];
      if (r < limit - kLiftOffTolerance) {
        selected = node;
        limit = r;
      }
    }
    return selected;
  }

  // The released node that lies furthest below its support, by more than the
  // tolerance. Its support's position is the one the node was held to.
  std::optional<std::size_t> mostPenetratedNode() const {
    Double limit = kLiftOffClearance;
    std::optional<std::size_t> selected;
    for (std::size_t node : releasable_) {
      if (fixed_[2 * node]) continue;
      const Double belowSupport = loads_[2 * node] - prescribed_[2 * node];
      if (belowSupport > limit) {
        selected = node;
        limit = belowSupport;
      }
    }
    return selected;
  }

  bool inContact() const {
    return !mostPullingNode() && !mostPenetratedNode();
  }

  // From a solved pass: restore the node furthest through its support, else
  // release the support that pulls hardest, one change per pass, until the
  // state is one the girder can take (true). False when a held set comes back
  // or a pass leaves a mechanism.
  bool iterateToContact() {
    std::set<std::vector<Byte>> visited{fixed_};
    for (;;) {
      if (const auto sunk = mostPenetratedNode()) {
        fixed_[2 * *sunk] = 1;
      } else if (const auto pulling = mostPullingNode()) {
        fixed_[2 * *pulling] = 0;
      } else {
        return true;
      }
      if (!visited.insert(fixed_).second) return false;
      if (!solveWithHeldDofs()) return false;
    }
  }

  // The contact problem over the releasable nodes. With u the upward gap of
  // each node above its support and r its reaction, r = q + S·u, where q are
  // the reactions with every node held and S is the stiffness the held nodes
  // see; u ≥ 0, r ≥ 0 and u·r = 0. S is positive semidefinite, so the pivoting
  // finds this state whenever it exists, and proves it missing otherwise.
  BeamSolveStatus solveAsComplementarity(BeamSolution& out) {
    const std::size_t m = releasable_.size();
    fixed_ = allSupportsHeld_;
    if (!solveWithHeldDofs()) return BeamSolveStatus::Singular;
    std::vector<Double> offsets(m);
    for (std::size_t i = 0; i < m; ++i) offsets[i] = reactions_[2 * releasable_[i]];
    const Array2<Double> stiffness = stiffnessAtReleasableNodes();

    ComplementaritySolution contact;
    if (SolveLinearComplementarity(stiffness, offsets, contact) != ComplementarityStatus::Solved) {
      return BeamSolveStatus::Singular;
    }
    fixed_ = allSupportsHeld_;
    for (std::size_t i = 0; i < m; ++i) {
      if (contact.ZBasic[i] && contact.Z[i] > kNegligibleGap) fixed_[2 * releasable_[i]] = 0;
    }
    if (!solveWithHeldDofs()) return BeamSolveStatus::Singular;
    // The pivoting works on rounded numbers: let the passes settle a support
    // that it left on the wrong side of a tolerance.
    if (!inContact() && !iterateToContact()) return BeamSolveStatus::Singular;
    writeOutputs(out);
    return BeamSolveStatus::Solved;
  }

  // Column j: minus the reactions at the releasable nodes when node j alone is
  // pushed down by 1 m, every other held dof kept in place and no load acting.
  Array2<Double> stiffnessAtReleasableNodes() const {
    BeamModel unloaded = model_;
    for (auto& e : unloaded.Elements) e.Load = 0;
    unloaded.PointLoads.clear();
    const std::size_t m = releasable_.size();
    Array2<Double> stiffness(m, m);
    BandSolver unit(unloaded);
    for (std::size_t j = 0; j < m; ++j) {
      unit.fixed_ = allSupportsHeld_;
      std::fill(unit.prescribed_.begin(), unit.prescribed_.end(), 0.0);
      unit.prescribed_[2 * releasable_[j]] = 1;
      unit.solvePass();  // the same held dofs as the loaded pass that succeeded
      for (std::size_t i = 0; i < m; ++i) stiffness(i, j) = -unit.reactions_[2 * releasable_[i]];
    }
    // Symmetric in exact arithmetic; keep it so for the pivoting.
    for (std::size_t i = 0; i < m; ++i) {
      for (std::size_t j = i + 1; j < m; ++j) {
        const Double mean = (stiffness(i, j) + stiffness(j, i)) / 2;
        stiffness(i, j) = mean;
        stiffness(j, i) = mean;
      }
    }
    removeRigidMotions(stiffness);
    return stiffness;
  }

  // The rigid motions v = a + b·x that the holds other than the releasable
  // nodes allow, as orthonormal vectors over the releasable nodes.
  std::vector<std::vector<Double>> rigidMotionsAtReleasableNodes() const {
    std::vector<Double> x(n_ + 1, 0.0);
    for (std::size_t k = 0; k < n_; ++k) x[k + 1] = x[k] + model_.Elements[k].Length;
    bool rotationHeld = false;
    std::vector<std::size_t> otherHeldNodes;
    for (std::size_t k = 0; k <= n_; ++k) {
      if (allSupportsHeld_[2 * k + 1]) rotationHeld = true;
      const bool releasable =
          std::find(releasable_.begin(), releasable_.end(), k) != releasable_.end();
      if (allSupportsHeld_[2 * k] && !releasable) otherHeldNodes.push_back(k);
    }
    std::vector<std::vector<Double>> motions;
    const auto alongReleasable = [&](auto&& motion) {
      std::vector<Double> v;
      for (std::size_t node : releasable_) v.push_back(motion(x[node]));
      motions.push_back(std::move(v));
    };
    if (rotationHeld) {
      if (otherHeldNodes.empty()) alongReleasable([](Double) { return 1.0; });
    } else if (otherHeldNodes.size() == 1) {
      const Double pivotX = x[otherHeldNodes.front()];
      alongReleasable([&](Double xi) { return xi - pivotX; });
    } else if (otherHeldNodes.empty()) {
      alongReleasable([](Double) { return 1.0; });
      alongReleasable([](Double xi) { return xi; });
    }
    // Gram-Schmidt; a motion that vanishes at every releasable node drops out.
    std::vector<std::vector<Double>> basis;
    for (auto v : motions) {
      Double original = 0;
      for (Double c : v) original += c * c;
      for (const auto& u : basis) {
        Double dot = 0;
        for (std::size_t i = 0; i < v.size(); ++i) dot += u[i] * v[i];
        for (std::size_t i = 0; i < v.size(); ++i) v[i] -= dot * u[i];
      }
      Double norm = 0;
      for (Double c : v) norm += c * c;
      if (!(norm > 1e-20 * original)) continue;
      for (Double& c : v) c /= std::sqrt(norm);
      basis.push_back(std::move(v));
    }
    return basis;
  }

  // A rigid motion of the released girder needs no force, so the stiffness is
  // exactly 0 along it; what the passes leave there is rounding, and the
  // pivoting would take it for stiffness. Project it out, S = P·S·P, and
  // clear what is left of rounding size.
  void removeRigidMotions(Array2<Double>& stiffness) const {
    const std::size_t m = releasable_.size();
    Double largest = 0;
    for (Double v : stiffness.storage()) largest = std::max(largest, std::abs(v));
    for (const auto& u : rigidMotionsAtReleasableNodes()) {
      std::vector<Double> su(m, 0.0);  // S·u
      Double usu = 0;                  // uᵀ·S·u
      for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < m; ++j) su[i] += stiffness(i, j) * u[j];
      }
      for (std::size_t i = 0; i < m; ++i) usu += u[i] * su[i];
      // (I − u·uᵀ)·S·(I − u·uᵀ) for a symmetric S
      for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
          stiffness(i, j) += -su[i] * u[j] - u[i] * su[j] + u[i] * usu * u[j];
        }
      }
    }
    for (Double& v : stiffness.storage()) {
      if (std::abs(v) <= kStiffnessRounding * largest) v = 0;
    }
  }

  void writeOutputs(BeamSolution& out) {
    out.NodeDeflection.assign(n_ + 1, 0.0);
    out.NodeRotation.assign(n_ + 1, 0.0);
    for (std::size_t k = 0; k <= n_; ++k) {
      out.NodeDeflection[k] = -loads_[2 * k];
      out.NodeRotation[k] = loads_[2 * k + 1];
    }
    out.M1 = m1_;
    out.M2 = m2_;
    out.S1 = s1_;
    out.S2 = s2_;
    const std::size_t m = model_.Supports.size();
    out.VerticalReaction.assign(m, 0.0);
    out.RotationReaction.assign(m, 0.0);
    for (std::size_t k = 0; k < m; ++k) {
      const auto& s = model_.Supports[k];
      const auto node = static_cast<std::size_t>(s.Node);
      if (holdsVertical(s.RestraintCode)) out.VerticalReaction[k] = reactions_[2 * node];
      if (holdsRotation(s.RestraintCode)) out.RotationReaction[k] = reactions_[2 * node + 1];
    }
  }

  const BeamModel& model_;
  std::size_t n_;
  std::size_t dofs_;
  std::vector<Double> band_;
  std::vector<Double> diagonal_;
  std::vector<Double> loads_;  // becomes the displacement vector D
  std::vector<Byte> fixed_;
  std::vector<Byte> allSupportsHeld_;  // the held dofs of the first pass
  std::vector<std::size_t> releasable_;
  std::vector<Double> prescribed_;
  std::vector<Double> reactions_;
  std::vector<Double> assembledBand_;   // the band before any dof is held
  std::vector<Double> assembledLoads_;  // the loads before any dof is held
  std::vector<ElementMatrix> elementMatrices_;
  std::vector<ElementLoads> elementLoads_;
  std::vector<Double> m1_, m2_, s1_, s2_;
  std::vector<Double> nodeLoads_;  // sum of the point loads at each node
};

}  // namespace

BeamSolveStatus SolveBeam(const BeamModel& model, BeamSolution& solution) {
  if (!modelIsValid(model)) return BeamSolveStatus::InvalidModel;
  BandSolver solver(model);
  return solver.run(solution);
}

}  // namespace girvane
