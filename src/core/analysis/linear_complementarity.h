#pragma once
// Linear complementarity problem: for a square matrix M and a vector q, find
// z ≥ 0 with w = M·z + q ≥ 0 and wᵢ·zᵢ = 0 for every i.
//
// Solved by complementary pivoting (Lemke) with a lexicographic ratio test, so
// it cannot cycle. For a positive semidefinite M (the stiffness of an elastic
// structure is one) it finds a solution whenever one exists, and ends with
// NoSolution only when there is none.
#include <vector>

#include "model/array2.h"
#include "model/types.h"

namespace girvane {

enum class ComplementarityStatus {
  Solved,
  NoSolution,
  // Stopped after a pivot count no well-posed problem of this size needs.
  Unfinished,
};

struct ComplementaritySolution {
  std::vector<Double> Z;
  // zᵢ is a basic variable of the final basis; it is then free to be positive,
  // otherwise it is 0 and wᵢ may be positive.
  std::vector<Byte> ZBasic;
};

// `matrix` is m × m, `offsets` (q) has m entries. Fills `solution` only when Solved.
ComplementarityStatus SolveLinearComplementarity(const Array2<Double>& matrix,
                                                 const std::vector<Double>& offsets,
                                                 ComplementaritySolution& solution);

}  // namespace girvane
