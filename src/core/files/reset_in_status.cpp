/*
 * Confirmed input statuses go back to "to be confirmed" by swapping one code for another in each
 * slot. Any other code is left as it is.
 */
#include "files/reset_in_status.h"

namespace girvane {
namespace {

void change(Byte& status, Byte from, Byte to) {
  if (status == from) status = to;
}

}  // namespace

void ResetInStatus(StatusTable& status) {
  for (int i : {0, 1, 2, 3, 4, 5, 6, 9}) change(status.InputStatus[i], 1, 2);
  // Slots 7 and 8 change 3 to 4 instead of 1 to 2.
  change(status.InputStatus[7], 3, 4);  // moving supports
  change(status.InputStatus[8], 3, 4);  // counterweights
  for (int i = 0; i <= 3; ++i) change(status.SectInputStatus[i], 1, 2);
  change(status.WebInputStatus[0], 1, 2);
  Byte& panels = status.WebInputStatus[1];
  if (panels == 1 || panels == 3 || panels == 4) panels = 2;
}

}  // namespace girvane
