#pragma once
// Small data sets of launched bridges built from plain input, with every
// value derived as the input windows derive it when they store. Used by the
// step-generation tests and by the tests of everything that reads the step
// models (solver, forces, envelopes, overturning).
#include <random>
#include <string>
#include <vector>

#include "model/dataset.h"

namespace girvane::testing {

struct MemberSpec {
  Byte Kind = 2;  // 0 launching nose, 1 connection structure, 2 main girder
  Double Length = 10;
  Double Stiffness = 0.05;  // m4
  Double Weight = 0;        // kN/m, counted when WeightPerMember = 1
  Double Camber = 0;        // m, at the start node
  Byte Crossbeam = 1;       // at the start node
};

struct BlockSpec {
  Byte Kind = 2;
  Long Group = 1;
  Double Length = 10;
  Double Weight = 0;  // kN, counted when WeightPerBlock = 1
  String Name;
};

// Members from their specs; the end node gets endCamber and a crossbeam.
// Sections follow the members one to one. Without blocks, one block per
// member in group 1 with the member's kind. Every input item is confirmed.
DataSet MakeGirder(const std::vector<MemberSpec>& members,
                   const std::vector<BlockSpec>& blocks = {}, Double endCamber = 0);

// Members of the main-girder kind with these lengths.
std::vector<MemberSpec> MainGirderMembers(const std::vector<Double>& lengths);

// Fixed supports at these ground positions (ascending), with their heights.
void SetFixedSupports(DataSet& ds, const std::vector<Double>& positions,
                      const std::vector<Double>& heights = {});

void AddCarriage(DataSet& ds, Long nodeNo, Double height = 0, const String& name = "");
void AddCounterWeight(DataSet& ds, Long nodeNo, Double weight, const String& name = "");

// Stage segments from their lengths (m) and gradients (ratios).
void SetStage(DataSet& ds, const std::vector<Double>& intervals,
              const std::vector<Double>& gradients);

// A step-table row.
StepInRecord Row(Double feed, const String& blockList = "", const String& fixList = "",
                 const String& moveList = "", const String& weightList = "",
                 const String& remark = "");

// Manual step table (StepAutoMode 0) from these rows; StepTotal becomes the
// sum of the feeds, as the step-control window sets it.
void SetStepTable(DataSet& ds, const std::vector<StepInRecord>& rows, Double pitch = 1000);

// Automatic step table with only the "over the pier" rule.
void SetAutoSteps(DataSet& ds, Double start, Double total, Double pitch = 1000);

// Runs every derivation of the stored input again (positions, totals, main
// girder range, support positions from the spans, stage profile, group
// count, weights per length), after a test has changed the plain input.
void DeriveInput(DataSet& ds);

// ---- Ready-made bridges -----------------------------------------------------

// A 30 m girder of three 10 m main-girder members, one block group, piers at
// 0 and 20; steps launched manually from a tip at 20 by 10 and 10.
DataSet ThreeMemberBridge();

// A launching nose of 2 x 5 m, a 5 m connection structure and 4 x 10 m of main
// girder in three block groups, three piers 30 m apart, two carriages and a
// counterweight, weights per member and per block and a constant weight,
// launched automatically.
DataSet NoseAndGroupsBridge();

// Members 20, 20, 20 m; blocks 20 m in groups 2, 1, 1; piers at 0 and 40;
// carriage 1 at node 2, carriage 2 at node 1; automatic steps from 10 over
// 60 m with the pier rule, rule (a) at 20 m and carriage removal at 5 m.
DataSet CarriageExampleBridge();

// A bridge of varied shape drawn from rng: 2 to 7 members (nose, connection,
// main girder), blocks cut at nodes and between them in 1 to 3 groups joined
// from the front backwards, 1 to 4 piers, up to 3 carriages and 2
// counterweights, any weight options, heights and cambers on or off, launched
// automatically or from a manual table with A/D lists.
DataSet RandomBridge(std::mt19937& rng);

// Plate-girder dimensions of one section side: upper flange 400 x 25, web
// 1500 x 12, lower flange 500 x 30, all SM400, the compression flanges
// braced every 5 m.
SectCheckRecord PlateGirderRow();

// Every section end of ds made a box of two 1.2 m high webs in the steel
// grade given (upper flange 1000 x 20 with 100 mm outstands, lower flange
// 1000 x 20 with 50 mm, webs 12 mm), its dimensions confirmed; no ribs.
void MakeBoxPlates(DataSet& ds, Byte grade);

}  // namespace girvane::testing
