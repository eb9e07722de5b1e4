#pragma once
// The hourglass pointer from construction until release, also when the work
// in between throws.
#include "ui/ui.h"

namespace girvane {

class BusyPointer {
 public:
  explicit BusyPointer(Ui& ui) : ui_(ui) { ui_.busy(true); }
  ~BusyPointer() { release(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  // Ends the hourglass early, before a message box; the end does nothing
  // more.
  void release() {
    if (on_) ui_.busy(false);
    on_ = false;
  }

 private:
  Ui& ui_;
  bool on_ = true;
};

}  // namespace girvane
