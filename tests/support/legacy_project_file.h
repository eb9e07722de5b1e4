#pragma once
// Project data files of the older format versions 1 to 14, written line by
// line from their published layout, independently of the program's readers
// and writers. Two uses:
// - a sentinel: every value of the file distinct (Bytes numbered by place,
//   statuses from 6 up, texts with commas, blanks, half-width kana and "①",
//   numbers also written as ".5", "-.25", "1E-05"), 2 or 3 records in every
//   array; the data set passed in becomes the one a reader must produce from
//   the file;
// - an existing project written in an older layout (what the version does
//   not hold is simply not written).
#include <string>
#include <string_view>
#include <vector>

#include "model/dataset.h"

namespace girvane::testing {

struct LegacyFileOptions {
  int version = 1;
  // true: fill the data set with distinct values as the file is written;
  // false: write the data set's own values.
  bool sentinel = true;
  // Counts of a sentinel: MemberCount, and the count of every other array
  // (supports, stage, sections, blocks, carriages, counterweights, step rows,
  // rib runs and registrations, web panel rows). 0 or negative: no records.
  Long members = 3;
  Long records = 2;
  Byte stiffenerStatus = 1;  // InputStatus(6) of a sentinel
  char lastBlock = 'E';      // blocks A .. lastBlock are written
};

struct LegacyFile {
  std::string bytes;               // code page 932, lines ended by CR LF
  std::vector<std::string> rows;   // the layout row of each line: "version", "A5", "B9", ...
  std::vector<std::string> lines;  // the lines themselves, without CR LF

  std::size_t lineCount() const { return lines.size(); }
  // How many lines belong to a row, and the index of its first line.
  std::size_t linesOf(std::string_view row) const;
  std::size_t firstLineOf(std::string_view row) const;
  // The file with line n replaced by text (code page 932 bytes).
  std::string withLine(std::size_t n, const std::string& text) const;
};

// Writes ds in the layout of options.version. For a sentinel ds must hold the
// start-up values (InitGlobal); afterwards it holds what the version's reader
// must read from the file.
LegacyFile WriteLegacyFile(DataSet& ds, const LegacyFileOptions& options);

// What opening a sentinel file of the version gives besides the values
// written (a sentinel's statuses are never ones that opening changes): the
// stiffener layout figure status 5 where the version holds none (1 to 3),
// the print-item picture 20 (1 to 10). The values that opening derives for
// the versions that lack them (positions and totals up to version 3, the
// stage profile up to 8, the lengths around the main girder up to 10) are
// taken over from opened: a sentinel's numbers make no hand calculation.
// Those derivations are checked against values worked out by hand, with
// files written by hand, in legacy_hand_written_test.cpp.
void ApplyLegacyOpening(DataSet& expected, const DataSet& opened, int version);

}  // namespace girvane::testing
