/*
 * Runs hostile bytes through the paths a user's open, results read, calculation and print take,
 * each time on a fresh copy of one sample project or on an empty data set, and turns quiet
 * misbehaviour into a message. Opening is judged against the project before: a refused file must
 * leave it whole, and a results file must leave its input whole. The calculation path opens the
 * bytes, runs the Calculation menu with choices drawn from the last byte, builds the whole report,
 * draws the rib figure and checks that a written results file reads back block for block.
 */
#include "hostile_files.h"

#include "app/calc_commands.h"
#include "app/input/web_reinforce_dialog.h"
#include "app/shell_context.h"
#include "app/window_bookkeeping.h"
#include "draw/canvas.h"
#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "figures/lrib_figure.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "model/app_state.h"
#include "quiet_ui.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane::testing {

namespace {

// The shell's commands need files only to offer saving, which is declined.
class NoProjectFiles : public ProjectFiles {
 public:
  // Opening a project through this object fails and reading results reports success without
  // touching the data set, while writing and the directory calls do nothing.
  bool openProjectFile(const std::string&, DataSet&, Ui&) override { return false; }
  bool readResultFile(const std::string&, DataSet&) override { return true; }
  void writeProjectFiles(const std::string&, const std::string&, const DataSet&) override {}
  void restoreNowDir(AppState&, Ui&) override {}
  void saveNowDir(const AppState&) override {}
};

// Compares only the entered input: the input statuses and the girder and check inputs, reached
// through the data set's base classes. Results and their statuses may differ while the input still
// counts as the same.
bool SameInput(const DataSet& a, const DataSet& b) {
  return static_cast<const StatusTable&>(a).InputStatus ==
             static_cast<const StatusTable&>(b).InputStatus &&
         static_cast<const GirderInput&>(a) == static_cast<const GirderInput&>(b) &&
         static_cast<const CheckInput&>(a) == static_cast<const CheckInput&>(b);
}

}  // namespace

// Built on the first call only, and every caller copies it, so no hostile file can alter the
// reference the checks compare against.
const DataSet& OpenProjectBefore() {
  static const DataSet before = MakeSampleProject();
  return before;
}

std::string OpenHostileDataFile(std::string_view content) {
  DataSet ds = OpenProjectBefore();
  QuietUi ui;
  // A file that opens may replace anything, so only a refused open is checked against the project
  // before.
  if (OpenProjectBytes(ds, content, ui)) return {};
  if (!(ds == OpenProjectBefore())) return "a refused file changed the project open before";
  return {};
}

std::string ReadHostileResultFile(std::string_view content) {
  DataSet ds = OpenProjectBefore();
  // Only the input is compared after the read, so results and statuses the bytes bring in are
  // allowed.
  ResetResultStatus(ds);
  ReadResultBytes(ds, content);
  if (!SameInput(ds, OpenProjectBefore())) return "a results file changed the input";
  return {};
}

// Example: 43 (bits 0, 1, 3 and 5) gives English, automatic reinforcement, upper levels 1 and
// lower sequence 1. A mode of 2 or 3, or upper levels of 3, become -1 and keep the file's own
// value.
CalculationChoices ChoicesOf(unsigned char last) {
  CalculationChoices c;
  c.english = (last & 1) != 0;
  const int mode = (last >> 1) & 3;
  c.reinforceMode = mode <= 1 ? mode : -1;
  const int upper = (last >> 3) & 3;
  c.upperLevels = upper <= 2 ? upper : -1;
  c.lowerSequence = (last >> 5) & 7;
  return c;
}

// The inverse of ChoicesOf for choices in its ranges: -1 is written as 2 for the mode and as 3 for
// the upper levels, so ChoicesOf(ChoiceByte(c)) gives c back. The lower sequence is masked to its
// three bits.
unsigned char ChoiceByte(const CalculationChoices& c) {
  const int mode = c.reinforceMode < 0 ? 2 : c.reinforceMode;
  const int upper = c.upperLevels < 0 ? 3 : c.upperLevels;
  return static_cast<unsigned char>((c.english ? 1 : 0) | mode << 1 | upper << 3 |
                                    (c.lowerSequence & 7) << 5);
}

// Each run gets its own application, shell and host state, so nothing carries over from one
// hostile project to the next.
void RunCalculationMenu(DataSet& ds, Ui& ui, const CalculationChoices& choices) {
  AppState app;
  ShellState shell;
  ScriptedHost host;
  NoProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  for (CalcCommand command : {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck,
                              CalcCommand::SectReinforce, CalcCommand::WebCheck})
    RunCalcCommand(ctx, command);

  // The dialog of the check after reinforcement: opened on the project's
  // choices, changed as the input says, then "計算".
  if (!UnloadAllInForms(ctx.app, ctx.host)) return;
  // The controls start from the project's stored choices, so a choice of -1 leaves that value as
  // the file gave it; the lower sequence is always overwritten.
  WebMsgControls controls;
  ReadCalcWebMsg(ds, controls);
  if (choices.reinforceMode >= 0) controls.reinforceMode = choices.reinforceMode;
  if (choices.upperLevels >= 0) controls.upperAutoLevels = choices.upperLevels;
  controls.lowerAutoSequence = choices.lowerSequence;
  (void)CalcWebMsgCalculate(ds, app, controls, ui, CalcWebCheck);
}

std::string BuildWholeReport(DataSet& ds, bool english) {
  for (PrtItemRecord& item : ds.PrtItems) item.PrintFlag = 1;
  ds.PrtEnglish = english ? 1 : 0;
  AppState app;
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  if (!doc.ended()) return "the report was not built to its end";
  return {};
}

std::string CalculateHostileProject(std::string_view content) {
  DataSet ds;
  QuietUi ui;
  if (!OpenProjectBytes(ds, content, ui)) return {};
  // An empty input takes byte 0: a report not in English, manual reinforcement, upper levels 0 and
  // lower sequence 0.
  const CalculationChoices choices =
      ChoicesOf(content.empty() ? 0 : static_cast<unsigned char>(content.back()));
  RunCalculationMenu(ds, ui, choices);
  if (std::string fault = BuildWholeReport(ds, choices.english); !fault.empty()) return fault;
  // The longitudinal-rib figure of the box-girder input, which draws from the
  // main-girder range and the runs' end nodes as they stand, in every state.
  for (int state = 0; state <= 2; ++state) {
    FixedTextMetrics metrics;
    Canvas canvas(metrics);
    // The Byte argument is state & 1, so states 0 and 2 draw with 0 and state 1 draws with 1, each
    // on a fresh canvas.
    DrawSectBGLRib(canvas, ds, static_cast<Byte>(state & 1), state);
  }

  const ResultFileContent results = ResultFileBytes(ds);
  // When the results cannot be written there is no file to read back, and the run counts as
  // behaving.
  if (results.error) return {};
  // The read goes into a copy with reset result statuses, leaving ds to say how many blocks it
  // writes; a difference is reported with both counts.
  DataSet reread = ds;
  ResetResultStatus(reread);
  const int blocks = ReadResultBytes(reread, results.bytes);
  if (blocks != WritableResultBlocks(ds))
    return "the results file written took " + std::to_string(blocks) + " blocks on reading, not " +
           std::to_string(WritableResultBlocks(ds));
  return {};
}

}  // namespace girvane::testing
