#pragma once
// The two tables of the section check, by kind of check location and state
// (0 before, 1 after reinforcement): the resisting-moment table (design and
// resisting moments and shears of four cases, hidden rows for locations off
// the main girder) and the stress table (stresses of five cases beside their
// allowables, main-girder locations only), each with its "NG" rows in red.
#include <string>

#include "draw/sheet.h"
#include "model/dataset.h"
#include "tables/table_locations.h"

namespace girvane {

// False when the results of the state are not available (see
// result_availability.h), or its tables do not fit the counts: the tables
// then show the stale sheet.
bool SectTablesCurrent(const DataSet& ds, Byte state);

// The records of a location's position group, or null when the tables do
// not reach it.
const ResistRecord* SectResistAt(const DataSet& ds, Byte state, LocationKind kind,
                                 const TableLocation& at, Long position);
const SectResultRecord* SectResultAt(const DataSet& ds, Byte state, LocationKind kind,
                                     const TableLocation& at, Long position);

// The verdict column and first data row of each table.
inline constexpr int kResistVerdictCol = 6;
inline constexpr int kResistFirstRow = 3;
inline constexpr int kStressVerdictCol = 11;
inline constexpr int kStressFirstRow = 4;

void BuildSectResistTable(Sheet& sheet, const DataSet& ds, Byte state, LocationKind kind);
void BuildSectStressTable(Sheet& sheet, const DataSet& ds, Byte state, LocationKind kind);

// The boxes around the stress table's title cells; the printout leaves them out.
void ClearSpreadHeadBorder(Sheet& sheet);
void SetSpreadHeadBorder(Sheet& sheet);

// Header line and job name of a print: "/l抵抗モーメント・せん断力一覧(断面)/n" and
// "抵抗モーメント・せん断力一覧（断面）"; after reinforcement the header adds "（補強後）".
struct SectPrintTitle {
  std::string header;
  std::string jobName;
};
SectPrintTitle SectResistPrintTitle(LocationKind kind, Byte state);
SectPrintTitle SectStressPrintTitle(LocationKind kind, Byte state);

}  // namespace girvane
