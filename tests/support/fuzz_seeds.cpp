/*
 * Builds the fuzz seeds from a small plate girder made with the sample-bridge helpers: the girder
 * input is derived, then laid over a new file's defaults with its status and section-check data
 * set. The result is written in each old layout by the legacy writer, in the current one by
 * DataFileBytes, or with a choice byte appended for the calculation target.
 */
#include "fuzz_seeds.h"

#include "files/data_file_writer.h"
#include "hostile_files.h"
#include "legacy_project_file.h"
#include "model/init.h"
#include "sample_bridges.h"

namespace girvane::testing {

DataSet SmallPlateGirder(int mainMembers) {
  std::vector<MemberSpec> members;
  // The main members share 20 m, two giving 10 m each; two 5 m members of kinds 1 and 0 follow
  // them.
  for (int i = 0; i < mainMembers; ++i) members.push_back({2, 20.0 / mainMembers, 0.05, 17.0});
  members.push_back({1, 5, 0.05, 8.0});
  members.push_back({0, 5, 0.01, 3.0});
  DataSet girder = MakeGirder(members);
  girder.WeightPerMember = 1;
  DeriveInput(girder);
  SetFixedSupports(girder, {0, 15});
  girder.StepStart = 20;
  SetStepTable(girder, {Row(0), Row(10)});
  for (Long k = 0; k <= girder.MainGirderLast - girder.MainGirderFirst; ++k) {
    StiffPanelRecord& panels = girder.StiffPanels[static_cast<std::size_t>(k)];
    panels.PanelCount = 2;
    for (std::size_t p = 0; p < 2; ++p) {
      // Two panels of 10/mainMembers fill each member of 20/mainMembers exactly.
      panels.Widths[p] = 10.0 / mainMembers;
      girder.HorizStiffs(p, static_cast<std::size_t>(k)).UpperRows = 1;
    }
  }

  DataSet ds;
  InitNewFile(ds);
  // Only the GirderInput part is overwritten, so every other field keeps its new-file default.
  static_cast<GirderInput&>(ds) = girder;
  ds.ProjectTitle = "小さな鈑桁";
  ds.BridgeType = 1;
  ds.InputStatus = {1, 1, 1, 5, 1, 1, 1, 3, 3, 1, 0};
  ds.SectInputStatus = {1, 5, 1, 5, 5, 5, 5, 0, 0};
  ds.UnevenFactorM = 1.0;
  ds.UnevenFactorS = 1.0;
  ds.UnevenFactorR = 1.0;
  ds.WebInputStatus[0] = 1;
  ds.GirderHeightIG = 1.6;
  // Two columns per section, 2s and 2s+1; only main-girder sections (kind 2) get plate rows, for
  // states 0 and 1.
  ds.SectCheckData.resize(3, 2 * static_cast<std::size_t>(ds.SectionCount) + 1);
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s) {
    if (ds.Sections[s].Kind != 2) continue;
    for (std::size_t state = 0; state <= 1; ++state)
      ds.SectCheckData(state, 2 * s) = ds.SectCheckData(state, 2 * s + 1) = PlateGirderRow();
  }
  return ds;
}

std::vector<SeedFile> DataFileSeeds() {
  std::vector<SeedFile> seeds;
  for (int version = 1; version <= 14; ++version) {
    DataSet sentinel;
    InitGlobal(sentinel);
    seeds.push_back({"sentinel_v" + std::to_string(version) + ".gsv",
                     WriteLegacyFile(sentinel, {.version = version}).bytes});
    DataSet small = SmallPlateGirder();
    seeds.push_back({"small_v" + std::to_string(version) + ".gsv",
                     WriteLegacyFile(small, {.version = version, .sentinel = false}).bytes});
  }
  // Version 15 goes through the current writer, giving 29 seeds in all.
  seeds.push_back({"small_v15.gsv", DataFileBytes(SmallPlateGirder())});
  return seeds;
}

std::vector<SeedFile> CalculationSeeds() {
  std::vector<SeedFile> seeds;
  const struct {
    const char* name;
    int mainMembers;
    CalculationChoices choices;
  } variants[] = {
      {"small_auto.gsv", 1, {false, 1, 1, 3}},
      {"small_manual_en.gsv", 1, {true, 0, 0, 0}},
      {"small_auto_upper2_en.gsv", 1, {true, 1, 2, 7}},
      {"two_members_auto.gsv", 2, {false, 1, 0, 5}},
  };
  for (const auto& v : variants) {
    seeds.push_back({v.name, DataFileBytes(SmallPlateGirder(v.mainMembers)) +
                                 static_cast<char>(ChoiceByte(v.choices))});
  }
  return seeds;
}

}  // namespace girvane::testing
