#pragma once
// After converting a project file of an older format, the inputs that were
// confirmed must be confirmed again by the user.
#include "model/status_table.h"

namespace girvane {

// Turns confirmed input statuses back into "to be confirmed"; every other
// status stays as it is.
void ResetInStatus(StatusTable& status);

}  // namespace girvane
