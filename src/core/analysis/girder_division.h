#pragma once
// The whole girder divided once into segments, at every member node and every
// block boundary, each with what the elements of the step models need.
#include <span>
#include <string>
#include <vector>

#include "model/dataset.h"

namespace girvane {

struct DivSegmentRecord {
  Double Length = 0;
  Double XStart = 0;  // girder coordinates, m
  Double XEnd = 0;
  Double StartCamber = 0;  // m
  Double EndCamber = 0;
  Byte StartCrossbeam = 0;  // 0 at a node made by a block boundary
  Byte EndCrossbeam = 0;
  Double Stiffness = 0;  // of the member it lies in, m4
  Double E = 0;          // kN/m2
  Double Load = 0;       // distributed weight, kN/m
  Long BlockNo = 0;      // counted from 1
  Long Group = 0;        // that block's group

  bool operator==(const DivSegmentRecord&) const = default;
};

struct GirderDivision {
  std::vector<DivSegmentRecord> Segments;
  std::string Fault;  // why the girder could not be divided; "" on success
  bool ok() const { return Fault.empty(); }
};

// Divides the girder: member segments, the launching nose lifted (heights
// considered), block boundaries, positions, the length check and the
// distributed weights. Resets a NoseElevNode beyond the last node to 0.
// Members and blocks must have positive lengths (FindStepInputFault).
GirderDivision DivideGirder(DataSet& ds);

// Maps values per unit length given on division A (pieces of lengthsA) onto
// division B (pieces of lengthsB): valuesB(k) is the value of A averaged over
// piece k of B. False, with valuesB untouched, when the two divisions differ
// in total length by more than 1e-5.
bool MergeDivision(std::span<const Double> valuesA, std::span<Double> valuesB,
                   std::span<const Double> lengthsA, std::span<const Double> lengthsB);

}  // namespace girvane
