#include "hostile_files.h"

#include "analysis/check_length.h"
#include "analysis/envelopes.h"
#include "analysis/overturning.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "section/sect_check.h"

namespace girvane::testing {

namespace {

bool SameInput(const DataSet& a, const DataSet& b) {
  return static_cast<const StatusTable&>(a).InputStatus ==
             static_cast<const StatusTable&>(b).InputStatus &&
         static_cast<const GirderInput&>(a) == static_cast<const GirderInput&>(b) &&
         static_cast<const CheckInput&>(a) == static_cast<const CheckInput&>(b);
}

}  // namespace

const DataSet& OpenProjectBefore() {
  static const DataSet before = MakeSampleProject();
  return before;
}

std::string OpenHostileDataFile(std::string_view content) {
  DataSet ds = OpenProjectBefore();
  QuietUi ui;
  if (OpenProjectBytes(ds, content, ui)) return {};
  if (!(ds == OpenProjectBefore())) return "a refused file changed the project open before";
  return {};
}

std::string ReadHostileResultFile(std::string_view content) {
  DataSet ds = OpenProjectBefore();
  ResetResultStatus(ds);
  ReadResultBytes(ds, content);
  if (!SameInput(ds, OpenProjectBefore())) return "a results file changed the input";
  return {};
}

std::string CalculateHostileProject(std::string_view content) {
  DataSet ds;
  QuietUi ui;
  if (!OpenProjectBytes(ds, content, ui)) return {};

  Byte sectCode = 0;
  Byte blockCode = 0;
  CheckLength(ds, sectCode, blockCode);
  if (CalcStepMain(ds, ui)) {
    ds.CalcDone[0] = 1;
    CalcTurnStep(ds);
    if (CalcStepForce(ds, ui).Ok && CalcTipHeight(ds, ui) && SumMaxForce(ds, ui)) {
      CalcTurnForce(ds, ui);
      ds.CalcDone[1] = 1;
      if (CalcSectCheck(ds, ui, 0)) {
        ds.CalcDone[2] = 1;
        if (CalcSectCheck(ds, ui, 1)) ds.CalcDone[3] = 1;
      }
    }
  }

  const ResultFileContent results = ResultFileBytes(ds);
  if (results.error) return {};
  DataSet reread = ds;
  ResetResultStatus(reread);
  const int blocks = ReadResultBytes(reread, results.bytes);
  if (blocks != WritableResultBlocks(ds))
    return "the results file written took " + std::to_string(blocks) + " blocks on reading, not " +
           std::to_string(WritableResultBlocks(ds));
  return {};
}

}  // namespace girvane::testing
