#include "analysis/linear_complementarity.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace girvane {
namespace {

// A tableau entry at or below this (after the symmetric scaling to a unit
// diagonal) is rounding noise and never a pivot.
constexpr Double kPivotFloor = 1e-11;
// Ratios that differ by less than this (relative) count as ties, which the
// lexicographic rule then separates.
constexpr Double kTieTolerance = 1e-12;

bool nearlyEqual(Double a, Double b) {
  return std::abs(a - b) <= kTieTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

// Tableau of w − M·z − e·z₀ = q with columns w (0..m−1), z (m..2m−1), z₀ (2m).
// The w columns start as the identity, so they always hold the inverse of the
// current basis: the rows (rhs, B⁻¹) drive the lexicographic ratio test.
class LemkeTableau {
 public:
  LemkeTableau(const Array2<Double>& matrix, const std::vector<Double>& offsets)
      : m_(offsets.size()),
        rows_(m_, std::vector<Double>(2 * m_ + 1, 0.0)),
        rhs_(offsets),
        basis_(m_) {
    for (std::size_t i = 0; i < m_; ++i) {
      rows_[i][i] = 1;
      for (std::size_t j = 0; j < m_; ++j) rows_[i][m_ + j] = -matrix(i, j);
      rows_[i][2 * m_] = -1;
      basis_[i] = i;
    }
  }

  ComplementarityStatus solve(std::vector<Double>& z, std::vector<Byte>& zBasic) {
    if (std::all_of(rhs_.begin(), rhs_.end(), [](Double v) { return v >= 0; })) {
      z.assign(m_, 0.0);
      zBasic.assign(m_, 0);
      return ComplementarityStatus::Solved;
    }
    // z₀ enters in place of the most negative w. Of equal ones the last leaves,
    // which keeps every row lexicographically positive after the pivot.
    std::size_t row = 0;
    for (std::size_t i = 1; i < m_; ++i) {
      if (rhs_[i] <= rhs_[row]) row = i;
    }
    std::size_t entering = artificial();
    const std::size_t pivotLimit = 50 * (m_ + 1) * (m_ + 1);
    for (std::size_t pivots = 0; pivots < pivotLimit; ++pivots) {
      const std::size_t leaving = basis_[row];
      pivot(row, entering);
      if (leaving == artificial()) {
        readSolution(z, zBasic);
        return ComplementarityStatus::Solved;
      }
      entering = leaving < m_ ? leaving + m_ : leaving - m_;
      const auto next = leavingRow(entering);
      if (!next) return ComplementarityStatus::NoSolution;  // a ray: nothing blocks the path
      row = *next;
    }
    return ComplementarityStatus::Unfinished;
  }

 private:
  std::size_t artificial() const { return 2 * m_; }

  // The lexicographic minimum ratio; z₀ leaves whenever it ties.
  std::optional<std::size_t> leavingRow(std::size_t column) const {
    std::vector<std::size_t> ties;
    Double best = 0;
    for (std::size_t i = 0; i < m_; ++i) {
      const Double a = rows_[i][column];
      if (a <= kPivotFloor) continue;
      const Double ratio = std::max(rhs_[i], 0.0) / a;
      if (ties.empty() || (ratio < best && !nearlyEqual(ratio, best))) {
        ties.assign(1, i);
        best = ratio;
      } else if (nearlyEqual(ratio, best)) {
        ties.push_back(i);
        best = std::min(best, ratio);
      }
    }
    if (ties.empty()) return std::nullopt;
    for (std::size_t i : ties) {
      if (basis_[i] == artificial()) return i;
    }
    for (std::size_t k = 0; k < m_ && ties.size() > 1; ++k) {
      Double least = 0;
      bool first = true;
      for (std::size_t i : ties) {
        const Double v = rows_[i][k] / rows_[i][column];
        if (first || v < least) least = v;
        first = false;
      }
      std::erase_if(
          ties, [&](std::size_t i) { return !nearlyEqual(rows_[i][k] / rows_[i][column], least); });
    }
    return ties.front();
  }

  void pivot(std::size_t row, std::size_t column) {
    const Double p = rows_[row][column];
    for (Double& v : rows_[row]) v /= p;
    rhs_[row] /= p;
    for (std::size_t i = 0; i < m_; ++i) {
      if (i == row) continue;
      const Double f = rows_[i][column];
      if (f == 0) continue;
      for (std::size_t c = 0; c < rows_[i].size(); ++c) rows_[i][c] -= f * rows_[row][c];
      rhs_[i] -= f * rhs_[row];
      rows_[i][column] = 0;
    }
    rows_[row][column] = 1;
    basis_[row] = column;
  }

  void readSolution(std::vector<Double>& z, std::vector<Byte>& zBasic) const {
    z.assign(m_, 0.0);
    zBasic.assign(m_, 0);
    for (std::size_t i = 0; i < m_; ++i) {
      if (basis_[i] >= m_ && basis_[i] < artificial()) {
        z[basis_[i] - m_] = std::max(rhs_[i], 0.0);
        zBasic[basis_[i] - m_] = 1;
      }
    }
  }

  std::size_t m_;
  std::vector<std::vector<Double>> rows_;
  std::vector<Double> rhs_;
  std::vector<std::size_t> basis_;
};

}  // namespace

ComplementarityStatus SolveLinearComplementarity(const Array2<Double>& matrix,
                                                 const std::vector<Double>& offsets,
                                                 ComplementaritySolution& solution) {
  const std::size_t m = offsets.size();
  // Symmetric scaling to a unit diagonal, z = D·z', w' = D·w: it keeps the
  // problem (and a semidefinite matrix) as it is, and makes the pivot floor and
  // the tie tolerance independent of the units of the entries.
  Double largestDiagonal = 0;
  for (std::size_t i = 0; i < m; ++i) {
    largestDiagonal = std::max(largestDiagonal, std::abs(matrix(i, i)));
  }
  std::vector<Double> scale(m, 1.0);
  if (largestDiagonal > 0) {
    for (std::size_t i = 0; i < m; ++i) {
      const Double d = std::abs(matrix(i, i));
      scale[i] = 1.0 / std::sqrt(d > 1e-13 * largestDiagonal ? d : largestDiagonal);
    }
  }
  Array2<Double> scaled(m, m);
  std::vector<Double> scaledOffsets(m);
  for (std::size_t i = 0; i < m; ++i) {
    scaledOffsets[i] = scale[i] * offsets[i];
    for (std::size_t j = 0; j < m; ++j) scaled(i, j) = scale[i] * matrix(i, j) * scale[j];
  }

  ComplementaritySolution result;
  LemkeTableau tableau(scaled, scaledOffsets);
  const auto status = tableau.solve(result.Z, result.ZBasic);
  if (status != ComplementarityStatus::Solved) return status;
  for (std::size_t i = 0; i < m; ++i) result.Z[i] *= scale[i];
  solution = std::move(result);
  return status;
}

}  // namespace girvane
