#pragma once
// Opens damaged or hostile files the way a user would, and says what went
// wrong: shared by the fuzz targets and by the test that runs every file that
// once failed. A crash, a sanitizer report or an exhausted memory is a fault
// in itself; the checks here catch the quieter ones (a project lost on a
// refused open, input changed by a results file).
#include <string>
#include <string_view>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane::testing {

// The project that stands open when a hostile file is opened: the sample
// project (made once, then copied).
const DataSet& OpenProjectBefore();

// Opens content as a project data file over the project before. "" when it
// behaved: either the file opened, or it was refused and the project before
// is exactly as it was; otherwise what went wrong.
std::string OpenHostileDataFile(std::string_view content);

// Reads content as the results file of the project before. "" when no input
// of the project changed and every result status stayed valid.
std::string ReadHostileResultFile(std::string_view content);

// The choices a calculation run takes from the last byte of its input (a
// data file ignores what follows its last statement, so a byte appended to a
// file chooses without changing it):
//   bit 0      the report in English;
//   bits 1-2   the reinforcement method of the web check after
//              reinforcement: 0 manual, 1 automatic, 2 and 3 as the file has it;
//   bits 3-4   the upper levels of the automatic reinforcement, 0 to 2 (3: as
//              the file has it);
//   bits 5-7   the lower sequence, 0 to 7.
struct CalculationChoices {
  bool english = false;
  int reinforceMode = -1;  // -1: as the file has it
  int upperLevels = -1;
  int lowerSequence = 0;
};
CalculationChoices ChoicesOf(unsigned char last);
// The byte that makes these choices.
unsigned char ChoiceByte(const CalculationChoices& choices);

// The six commands of the Calculation menu in their order, every question
// answered with its default: steps, forces, the section check before and
// after reinforcement, the web check before reinforcement and, through its
// dialog with the given choices, after reinforcement.
void RunCalculationMenu(DataSet& ds, Ui& ui, const CalculationChoices& choices);

// Every chapter the print dialog offers with the results as they stand, built
// in memory in the language chosen. "" when the document was built to its end.
std::string BuildWholeReport(DataSet& ds, bool english);

// Opens content as a project data file and, when it opens, runs the
// Calculation menu with the choices of its last byte, builds the whole report,
// draws the longitudinal-rib figure and writes and reads back its results
// file. "" when nothing but messages
// came of it.
std::string CalculateHostileProject(std::string_view content);

}  // namespace girvane::testing
