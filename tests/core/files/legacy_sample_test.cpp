// The sample project written in older layouts opens to a project that
// calculates exactly as the sample does.
#include <gtest/gtest.h>

#include "core/files/temp_folder.h"
#include "files/open_project.h"
#include "legacy_project_file.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "section/sect_check.h"

namespace girvane {
namespace {

using testing::CalculateSampleProject;
using testing::LegacyFileOptions;
using testing::MakeSampleProject;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::writeAll;
using testing::WriteLegacyFile;

// The sample with what the version does not hold at its start value.
DataSet SampleAsVersionHoldsIt(int version) {
  // The result is built from the full sample, with every field the given version's layout lacks
  // reset to a default DataSet's value, so it matches what opening that layout can give back. The
  // thresholds add up: version 3 passes every branch, 12 only the first two, and 14 only the
  // first.
  DataSet ds = MakeSampleProject();
  const DataSet fresh;
  // These two are reset for every version tried, 14 included.
  ds.DastAllowInc = fresh.DastAllowInc;
  ds.SectCondSpareLong = fresh.SectCondSpareLong;
  if (version <= 13) {
    ds.UsePrincipalAxes = fresh.UsePrincipalAxes;
    ds.SectCondSpare = fresh.SectCondSpare;
    ds.WebCondSpare = fresh.WebCondSpare;
    ds.WebCondSpareDouble = fresh.WebCondSpareDouble;
  }
  if (version <= 12) {
    ds.LowerCheckMethod = fresh.LowerCheckMethod;
    ds.GuideSafetyFactor = fresh.GuideSafetyFactor;
  }
  if (version <= 10) ds.NoseElevNode = fresh.NoseElevNode;
  if (version <= 8) {
    // For version 8 and older, the spare fields are cleared inside the sample's own records, so
    // their counts and all other fields stay as they are.
    for (MemberRecord& m : ds.Members) m.Crossbeam = 0;
    for (FixedSupportRecord& s : ds.FixedSupports) s.SpareDouble = 0;
    for (CarriageRecord& c : ds.Carriages) {
      c.SpareText.clear();
      c.SpareLong1 = c.SpareLong2 = 0;
    }
    for (CounterWeightRecord& w : ds.CounterWeights) {
      w.SpareText.clear();
      w.SpareLong = 0;
    }
    ds.StiffSpareLong = 0;
  }
  return ds;
}

DataSet OpenInLayout(DataSet ds, int version) {
  // The bytes go through a real file so that OpenProjectFile reads them as it reads a user's. If
  // the open fails, that is recorded and the DataSet is still returned, so the later comparisons
  // fail as well.
  const std::string bytes = WriteLegacyFile(ds, {.version = version, .sentinel = false}).bytes;
  TempFolder folder;
  const std::string path = folder.file("sample-old.gsv");
  writeAll(path, bytes);
  ScriptedUi ui;
  DataSet opened;
  EXPECT_TRUE(OpenProjectFile(opened, path, ui));
  return opened;
}

void Calculate(DataSet& ds, bool sectionCheck) {
  ScriptedUi ui;
  // ASSERT in a void helper returns from Calculate only, so the test goes on with the next
  // version.
  ASSERT_TRUE(CalculateSampleProject(ds, ui));
  if (sectionCheck) {
    ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  }
}

TEST(LegacySample, OpensToTheSamplesStepsForcesAndSectionCheck) {
  for (int version : {3, 12, 14}) {
    SCOPED_TRACE(version);
    DataSet sample = SampleAsVersionHoldsIt(version);
    DataSet opened = OpenInLayout(sample, version);
    // Inputs are compared only for versions 12 and 14. Version 3 is judged by its calculated
    // results alone.
    if (version >= 12) {
      EXPECT_TRUE(static_cast<const GirderInput&>(opened) == sample);
      EXPECT_TRUE(static_cast<const CheckInput&>(opened) == sample);
    }
    // The section check runs only for version 5 and later.
    const bool sectionCheck = version >= 5;
    // Both are calculated the same way, so equal results show that the opened file kept everything
    // the calculation reads.
    Calculate(sample, sectionCheck);
    Calculate(opened, sectionCheck);
    EXPECT_GT(sample.StepCount, 0);
    EXPECT_TRUE(static_cast<const LaunchResults&>(opened) == sample) << "steps and forces";
    if (sectionCheck) {
      EXPECT_TRUE(static_cast<const SectionResults&>(opened) == sample) << "section check";
    }
  }
}

}  // namespace
}  // namespace girvane
