#pragma once
// Readers of the results-file versions 1 and 2, which hold fewer result
// arrays in another order and carry the display settings of five figures
// and two tables; those settings are copied into the data set with the
// block that holds them.
#include "files/result_file_reading.h"

namespace girvane {

// Read the rest of a file after its version byte.
void ReadResultVer1(ResultReadSession& session);
void ReadResultVer2(ResultReadSession& session);

}  // namespace girvane
