// Saving and opening a large project: 3000 members with their stiffener
// tables, 600 step rows, 300 sections and blocks, 600 web panel rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "legacy_project_file.h"
#include "model/init.h"
#include "quiet_ui.h"

namespace {

using namespace girvane;

// Sizes of each table; every table is given one record more than its count.
constexpr int kMembers = 3000;
constexpr int kStepRows = 600;
constexpr int kSections = 300;
constexpr int kBlocks = 300;
constexpr int kWebPanels = 600;

using testing::QuietUi;

DataSet largeProject() {
  DataSet ds;
  InitNewFile(ds);
  ds.ProjectTitle = "大規模試験橋";
  ds.MemberCount = kMembers;
  // Two records more than the count; the loop below fills indices 0 to kMembers.
  ds.Members.assign(kMembers + 2, {});
  double x = 0;
  for (int i = 0; i <= kMembers; ++i) {
    MemberRecord& m = ds.Members[i];
    m.Kind = 2;
    // Lengths of 1/3 plus 0 to 6 have no short binary form, so each written value needs its full
    // digits.
    m.Length = 1.0 / 3.0 + i % 7;
    // Each member starts where the previous one ended, so the positions accumulate along the
    // chain.
    m.XStart = x;
    x += m.Length;
    m.XEnd = x;
    m.Stiffness = 0.0123456789 * (1 + i % 11);
    m.Weight = 12.345678 + i * 1e-3;
    // Non-ASCII node names make the file carry multi-byte text.
    m.NodeName = "格点" + std::to_string(i);
  }
  ds.InputStatus[6] = 1;
  ds.StiffPanels.assign(kMembers + 1, {});
  // Ten rows are sized; rows 0 to 8 are filled.
  ds.HorizStiffs.resize(10, kMembers + 1);
  ds.StiffReserved.resize(9, kMembers + 1);
  for (int m = 0; m < kMembers; ++m) {
    ds.StiffPanels[m].PanelCount = 3;
    for (int w = 0; w < 3; ++w) ds.StiffPanels[m].Widths[w] = 1.25 + w * 0.1;
    for (int p = 0; p <= 8; ++p) ds.HorizStiffs(p, m).UpperRows = p % 3;
  }
  ds.SectionCount = kSections;
  ds.Sections.assign(kSections + 1, {});
  // Rows 0 and 1 are filled, each with two columns per section.
  ds.SectCheckData.resize(3, 2 * kSections + 1);
  for (int s = 0; s <= 1; ++s) {
    for (int j = 0; j < 2 * kSections; ++j) {
      SectCheckRecord& c = ds.SectCheckData(s, j);
      c.Bfu = 0.45 + j * 1e-4;
      c.Tfu = 0.022;
      c.Hwl = 2.1;
      c.Tw = 0.011;
    }
  }
  ds.BlockCount = kBlocks;
  ds.Blocks.assign(kBlocks + 1, {});
  for (int b = 0; b < kBlocks; ++b)
    ds.Blocks[b] = {"B" + std::to_string(b), 2, b / 3 + 1, 10.0 / 3};
  ds.StepInCount = kStepRows;
  ds.StepInData.assign(kStepRows + 1, {});
  for (int r = 0; r < kStepRows; ++r) {
    // r / 2 + 1 gives each name to two consecutive rows: rows 0 and 1 get A1, rows 2 and 3 get A2.
    ds.StepInData[r] = {0, 2.5, "A" + std::to_string(r / 2 + 1), "", "D1", "", "", "", "ステップ"};
  }
  ds.WebPanelCount = kWebPanels;
  ds.WebPanels.resize(3, kWebPanels + 1);
  for (int w = 0; w <= 1; ++w) {
    for (int n = 0; n < kWebPanels; ++n) {
      ds.WebPanels(w, n).Upper.Label = "P" + std::to_string(n);
      ds.WebPanels(w, n).Upper.WebHeight = 2.1;
      // A negative value with a fraction tests the sign and decimal digits in the written form.
      ds.WebPanels(w, n).Lower.SigmaU = -123456.789;
    }
  }
  return ds;
}

std::string benchPath() {
  // The process id keeps concurrent bench runs from writing the same file.
  return "/tmp/girvane-bench-" + std::to_string(getpid()) + ".gsv";
}

void BM_WriteLargeProject(benchmark::State& state) {
  const DataSet project = largeProject();
  const std::string path = benchPath();
  for (auto _ : state) {
    // A true result is treated as a failed write here.
    if (WriteDataFile(project, path)) state.SkipWithError("write failed");
  }
  // The size is taken from the file the last iteration wrote, after timing ends.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::fseek(file, 0, SEEK_END);
  state.counters["file_bytes"] = static_cast<double>(std::ftell(file));
  std::fclose(file);
  std::remove(path.c_str());
}
BENCHMARK(BM_WriteLargeProject)->Unit(benchmark::kMillisecond);

void BM_ReadLargeProject(benchmark::State& state) {
  const std::string path = benchPath();
  // The file is written once before timing, so only opening it is measured.
  if (WriteDataFile(largeProject(), path)) state.SkipWithError("write failed");
  QuietUi ui;
  for (auto _ : state) {
    DataSet ds;
    // Unlike the writer, a false result here means failure.
    if (!OpenProjectFile(ds, path, ui)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(ds.MemberCount);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadLargeProject)->Unit(benchmark::kMillisecond);

// The same project in the layout of version 4, 14 or 15 (what a version lacks
// is not written), opened as a user would open it; 15 for comparison.
void BM_ReadLargeProjectInVersion(benchmark::State& state) {
  const int version = static_cast<int>(state.range(0));
  DataSet project = largeProject();
  // The current version comes from the normal writer; older layouts come from the legacy writer
  // without a sentinel.
  const std::string bytes =
      version == CurrentDataFileVersion
          ? DataFileBytes(project)
          : testing::WriteLegacyFile(project, {.version = version, .sentinel = false}).bytes;
  const std::string path = benchPath();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  QuietUi ui;
  for (auto _ : state) {
    DataSet ds;
    if (!OpenProjectFile(ds, path, ui)) state.SkipWithError("open failed");
    benchmark::DoNotOptimize(ds.MemberCount);
  }
  // The byte count lets the sizes of the versions be compared next to their open times.
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadLargeProjectInVersion)->Arg(4)->Arg(14)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_FileBytesOnly(benchmark::State& state) {
  const DataSet project = largeProject();
  // Builds the bytes without touching the disk, separating serialisation cost from file I/O.
  for (auto _ : state) benchmark::DoNotOptimize(DataFileBytes(project));
}
BENCHMARK(BM_FileBytesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
