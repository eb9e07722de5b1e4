/*
 * Opens project files once per process into function-local statics, so each benchmark gets a const
 * reference to a project built on its first call. A failure to open, to read results or to
 * calculate throws runtime_error. Each project marks every report item for printing so the whole
 * report is built.
 */
#include "report_projects.h"

#include <stdexcept>

#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "source_dir.h"

namespace girvane::bench {

namespace {

DataSet Opened(const char* file, testing::QuietUi& ui) {
  DataSet ds;
  // On failure, the quiet UI's last message becomes part of the exception text.
  if (!OpenProjectFile(ds, testing::SourcePath(file), ui))
    throw std::runtime_error("not opened: " + ui.lastMessage);
  return ds;
}

void PrintEveryItem(DataSet& ds) {
  for (PrtItemRecord& item : ds.PrtItems) item.PrintFlag = 1;
}

}  // namespace

const DataSet& SampleWithResults() {
  static const DataSet ds = [] {
    testing::QuietUi ui;
    DataSet d = Opened(testing::kSampleDataFile, ui);
    const ResultsRead read = ReadResultFile(d, testing::SourcePath(testing::kSampleResultFile));
    // A results file that reads with an error or does not match the project is rejected.
    if (read.error || read.mismatched) throw std::runtime_error("results not read");
    PrintEveryItem(d);
    return d;
  }();
  return ds;
}

const DataSet& ThreeThousandSupports() {
  static const DataSet ds = [] {
    testing::QuietUi ui;
    DataSet d = Opened("tests/core/files/fixtures/three_thousand_supports.gsv", ui);
    testing::RunSampleCommands(d, ui,
                               {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck});
    // After the step, force and section check commands, CalcDone[1] must be 1 or the build stops.
    if (d.CalcDone[1] != 1) throw std::runtime_error("not calculated: " + ui.lastMessage);
    PrintEveryItem(d);
    return d;
  }();
  return ds;
}

}  // namespace girvane::bench
