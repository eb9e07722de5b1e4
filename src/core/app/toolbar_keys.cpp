#include "app/toolbar_keys.h"

#include "app/calc_commands.h"
#include "app/project_commands.h"

namespace girvane {

void ToolbarButtonClick(ShellContext& ctx, std::string_view key,
                        const ToolbarWindowCommands& window) {
  auto edit = [&window](EditAction action) {
    if (window.edit) window.edit(action);
  };
  if (key == "NEW") {
    FileNew(ctx);
  } else if (key == "OPEN") {
    FileOpen(ctx);
  } else if (key == "SAVE") {
    FileSave(ctx);
  } else if (key == "PRINT") {
    FilePrint(ctx);
  } else if (key == "CUT") {
    edit(EditAction::Cut);
  } else if (key == "COPY") {
    edit(EditAction::Copy);
  } else if (key == "PASTE") {
    edit(EditAction::Paste);
  } else if (key == "STEP") {
    RunCalcCommand(ctx, CalcCommand::Step);
  } else if (key == "FORCE") {
    RunCalcCommand(ctx, CalcCommand::Force);
  } else if (key == "SECT0") {
    RunCalcCommand(ctx, CalcCommand::SectCheck);
  } else if (key == "SECT1") {
    RunCalcCommand(ctx, CalcCommand::SectReinforce);
  } else if (key == "WEB0") {
    RunCalcCommand(ctx, CalcCommand::WebCheck);
  } else if (key == "WEB1") {
    RunCalcCommand(ctx, CalcCommand::WebReinforce);
  } else if (key == "HELP") {
    if (window.help) window.help();
  }
}

}  // namespace girvane
