#pragma once
// The input faults that would keep the launching steps from being generated:
// values the walk over the girder cannot work with (a step pitch of 0, a
// member or block without length, a node number off the girder, counts
// that the tables do not hold). Each fault is named in a message, so the
// user knows what to correct.
#include <string>
#include <string_view>

#include "model/dataset.h"

namespace girvane {

// Title of the messages that name why the steps could not be generated.
inline constexpr std::string_view kStepCalcErrorTitle = "計算エラー";

// Highest block group number a launch can take: groups join the girder one
// after another, and the automatic step table lists every later group in its
// first row, so a group number is held to the number of steps a run makes.
inline constexpr Long kMaxGroupNumber = 32767;

// The message for the first fault found, or "" when the input can be used.
std::string FindStepInputFault(const DataSet& ds);

// The part of those checks that the automatic step table needs: the counts
// and the carriages' node numbers.
std::string FindStepTableFault(const DataSet& ds);

// Girder coordinate of node nodeNo (counted from 1 along the members): the sum
// of the lengths of members 0 to nodeNo - 2. Node 1 and any number below 1
// lie at 0. The caller keeps nodeNo at most MemberCount + 1.
Double NodeCoordinate(const DataSet& ds, Long nodeNo);

}  // namespace girvane
