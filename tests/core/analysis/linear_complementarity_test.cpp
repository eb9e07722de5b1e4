/*
 * Tests SolveLinearComplementarity, which looks for z ≥ 0 with w = M·z + q ≥ 0 and w·z = 0, or
 * reports NoSolution. Small hand cases pin exact solutions and the basis marking. Random positive
 * semidefinite problems, often singular, are checked two ways: a solved result must satisfy the
 * conditions, and a refusal is confirmed by trying every complementary basis.
 */
#include "analysis/linear_complementarity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace girvane;

namespace {

// Builds a square matrix whose size is the number of rows; each row must have at least that many
// entries.
Array2<Double> matrixOf(const std::vector<std::vector<Double>>& rows) {
  Array2<Double> m(rows.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows.size(); ++j) m(i, j) = rows[i][j];
  return m;
}

// w = M·z + q
std::vector<Double> slacks(const Array2<Double>& m, const std::vector<Double>& q,
                           const std::vector<Double>& z) {
  std::vector<Double> w = q;
  for (std::size_t i = 0; i < q.size(); ++i)
    for (std::size_t j = 0; j < q.size(); ++j) w[i] += m(i, j) * z[j];
  return w;
}

// Allows w slightly negative by the tolerance. The product w·z is held to a bound that grows with
// |z|, so large solutions are not judged by an absolute bound.
void expectComplementary(const Array2<Double>& m, const std::vector<Double>& q,
                         const ComplementaritySolution& s, Double tolerance) {
  const auto w = slacks(m, q, s.Z);
  for (std::size_t i = 0; i < q.size(); ++i) {
    EXPECT_GE(s.Z[i], 0) << i;
    EXPECT_GE(w[i], -tolerance) << i;
    EXPECT_LE(std::abs(w[i] * s.Z[i]), tolerance * (1 + std::abs(s.Z[i]))) << i;
  }
}

TEST(SolveLinearComplementarity, SmallProblemsWithKnownSolutions) {
  struct Case {
    const char* name;
    std::vector<std::vector<Double>> m;
    std::vector<Double> q;
    std::vector<Double> z;  // the solution; empty when there is none
  };
  const std::vector<Case> cases = {
      {"q already non-negative", {{2, 1}, {1, 2}}, {1, 0}, {0, 0}},
      // Both active: z = M⁻¹·(−q) = [2 −1; −1 2]/3 · (5, 6).
      {"both positive", {{2, 1}, {1, 2}}, {-5, -6}, {4.0 / 3, 7.0 / 3}},
      {"one positive", {{2, 1}, {1, 2}}, {-1, 3}, {0.5, 0}},
      {"equal offsets", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {-1, -1, -1}, {1, 1, 1}},
      // Semidefinite: z₁ − z₂ = 1 makes both slacks 0.
      {"semidefinite solvable", {{1, -1}, {-1, 1}}, {-1, 1}, {1, 0}},
      // w₁ + w₂ = −2 whatever z is.
      {"semidefinite unsolvable", {{1, -1}, {-1, 1}}, {-1, -1}, {}},
      {"zero matrix", {{0, 0}, {0, 0}}, {2, -1}, {}},
      // Units that differ by many orders of magnitude (kN/m against kN):
      // 3·z₁ − z₂ = 2e-3 and −z₁ + 3·z₂ = −4e-4.
      {"large entries", {{3e9, -1e9}, {-1e9, 3e9}}, {-2e6, 4e5}, {7e-4, 1e-4}},
  };
  // The tolerance is relative to each expected z. In "one positive", z = (0.5, 0) gives w = (2·0.5
  // − 1, 0.5 + 3) = (0, 3.5).
  for (const auto& c : cases) {
    const auto m = matrixOf(c.m);
    ComplementaritySolution s;
    const auto status = SolveLinearComplementarity(m, c.q, s);
    if (c.z.empty()) {
      EXPECT_EQ(status, ComplementarityStatus::NoSolution) << c.name;
      continue;
    }
    ASSERT_EQ(status, ComplementarityStatus::Solved) << c.name;
    for (std::size_t i = 0; i < c.z.size(); ++i) {
      EXPECT_NEAR(s.Z[i], c.z[i], 1e-12 * (1 + std::abs(c.z[i]))) << c.name << " z" << i;
      // A nonzero z must be one the solver marks as basic.
      EXPECT_TRUE(s.ZBasic[i] != 0 || s.Z[i] == 0) << c.name;
    }
  }
}

TEST(SolveLinearComplementarity, EmptyProblemIsSolved) {
  ComplementaritySolution s;
  EXPECT_EQ(SolveLinearComplementarity(Array2<Double>(0, 0), {}, s), ComplementarityStatus::Solved);
  EXPECT_TRUE(s.Z.empty());
}

// Every complementary basis with a regular block, tried one by one.
bool someBasisSolves(const Array2<Double>& m, const std::vector<Double>& q) {
  const std::size_t n = q.size();
  for (unsigned mask = 0; mask < (1u << n); ++mask) {
    std::vector<std::size_t> active;
    for (std::size_t i = 0; i < n; ++i)
      if (mask & (1u << i)) active.push_back(i);
    // Gauss-Jordan on M_BB·z_B = −q_B.
    const std::size_t k = active.size();
    std::vector<std::vector<Double>> a(k, std::vector<Double>(k + 1));
    for (std::size_t r = 0; r < k; ++r) {
      for (std::size_t c = 0; c < k; ++c) a[r][c] = m(active[r], active[c]);
      a[r][k] = -q[active[r]];
    }
    bool regular = true;
    for (std::size_t c = 0; c < k && regular; ++c) {
      std::size_t p = c;
      for (std::size_t r = c + 1; r < k; ++r)
        if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
      if (std::abs(a[p][c]) < 1e-9) {
        regular = false;
        break;
      }
      std::swap(a[p], a[c]);
      for (std::size_t r = 0; r < k; ++r) {
        if (r == c) continue;
        const Double f = a[r][c] / a[c][c];
        for (std::size_t j = c; j <= k; ++j) a[r][j] -= f * a[c][j];
      }
    }
    if (!regular) continue;
    std::vector<Double> z(n, 0.0);
    bool feasible = true;
    for (std::size_t r = 0; r < k; ++r) {
      // After elimination the block is diagonal, so each unknown is its right-hand side divided by
      // its pivot.
      z[active[r]] = a[r][k] / a[r][r];
      if (z[active[r]] < -1e-9) feasible = false;
    }
    const auto w = slacks(m, q, z);
    for (std::size_t i = 0; i < n; ++i)
      if (!(mask & (1u << i)) && w[i] < -1e-9) feasible = false;
    if (feasible) return true;
  }
  return false;
}

// M = AᵀA is positive semidefinite with rank at most `rank`, so low ranks make it singular. The
// fixed seed makes every trial reproducible, and n cycles from 1 to 6.
TEST(SolveLinearComplementarity, AgreesWithBasisEnumerationOnSemidefiniteProblems) {
  std::mt19937 rng(4242);
  std::uniform_real_distribution<Double> entry(-1, 1);
  int solved = 0, unsolvable = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const std::size_t n = 1 + trial % 6;
    const std::size_t rank = 1 + static_cast<std::size_t>(rng() % n);  // often singular
    std::vector<std::vector<Double>> a(rank, std::vector<Double>(n));
    for (auto& row : a)
      for (Double& v : row) v = entry(rng);
    Array2<Double> m(n, n);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        for (std::size_t r = 0; r < rank; ++r) m(i, j) += a[r][i] * a[r][j];
    std::vector<Double> q(n);
    for (Double& v : q) v = entry(rng);

    ComplementaritySolution s;
    const auto status = SolveLinearComplementarity(m, q, s);
    ASSERT_NE(status, ComplementarityStatus::Unfinished) << trial;
    if (status == ComplementarityStatus::Solved) {
      ++solved;
      expectComplementary(m, q, s, 1e-9);
    } else {
      ++unsolvable;
      EXPECT_FALSE(someBasisSolves(m, q)) << trial;
    }
  }
  // Both counts must be reached, so that the solved branch and the NoSolution branch are each
  // exercised many times.
  EXPECT_GT(solved, 100);
  EXPECT_GT(unsolvable, 20);
}

}  // namespace
