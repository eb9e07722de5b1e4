#pragma once
// The texts of the about box and its system-information button.
#include <string>

#include "ui/ui.h"

namespace girvane {

// "Girvane" followed by "のﾊﾞｰｼﾞｮﾝ情報".
std::string AboutCaption();
// "Girvane Ver" followed by the version of the build and its release date.
std::string AboutVersionText(const std::string& version, const std::string& releaseDate);

// The system-information program has no counterpart here: the user is told so.
void StartSysInfo(Ui& ui);

}  // namespace girvane
