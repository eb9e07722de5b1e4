#include "app/calc_routines.h"

#include <string_view>

#include "web/web_check.h"
#include "web/web_panel_table.h"

namespace girvane {

WebCheckRoutines ProgramWebCheckRoutines() {
  WebCheckRoutines web;
  web.makeWebPanelData = MakeWebPanelData;
  web.calcWebCheck = CalcWebCheck;
  web.refusal = [](const DataSet& ds, bool generate) {
    // Before the table is built only the conditions of the check can be
    // judged; the table the generation makes fits them.
    if (generate) {
      if (std::string_view text = WebPanelDataRefusal(ds); !text.empty()) return std::string(text);
      return std::string(WebCheckConditionRefusal(ds, 0));
    }
    return std::string(WebCheckRefusal(ds, 0));
  };
  return web;
}

bool CalcCommandBuilt(CalcCommand command) {
  switch (command) {
    case CalcCommand::Step:
    case CalcCommand::Force:
    case CalcCommand::SectCheck:
    case CalcCommand::SectReinforce: return true;
    case CalcCommand::WebCheck: return ProgramWebCheckRoutines().built();
    // The check after reinforcement runs from its own dialog.
    case CalcCommand::WebReinforce: return true;
  }
  return false;
}

}  // namespace girvane
