/*
 * Builds the about-box caption and version line from AppTitle, and answers the system-information
 * button with a message.
 */
#include "app/about_box.h"

#include "app/shell_context.h"

namespace girvane {

std::string AboutCaption() {
  return std::string(AppTitle) + "のﾊﾞｰｼﾞｮﾝ情報";
}

std::string AboutVersionText(const std::string& version, const std::string& releaseDate) {
  return std::string(AppTitle) + " Ver" + version + "(" + releaseDate + ")";
}

void StartSysInfo(Ui& ui) {
  ui.message("現時点ではｼｽﾃﾑ情報を使用できません", AppTitle, Icon::None);
}

}  // namespace girvane
