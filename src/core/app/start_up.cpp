#include "app/start_up.h"

#include <filesystem>
#include <system_error>

#include "app/project_commands.h"
#include "files/atomic_write.h"
#include "model/init.h"
#include "model/number_parse.h"

namespace girvane {

std::string ParseStartFileArg(const std::vector<std::string>& args) {
  if (args.empty()) return "";
  const std::string& arg = args.front();
  if (arg.empty() || isNumber(arg)) return "";
  if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"')
    return arg.substr(1, arg.size() - 2);
  return arg;
}

void StartUp(ShellContext& ctx) {
  InitGlobal(ctx.ds);
  ctx.files.restoreNowDir(ctx.app, ctx.ui);
  SetMenuOut(ctx.ds, ctx.shell.commands);
  SetMenuFileInit(ctx.shell.commands);
  ctx.host.refreshTreeAndMenus();
}

bool OpenStartFile(ShellContext& ctx) {
  const std::string& path = ctx.app.StartFileArg;
  if (path.empty()) return false;
  std::error_code error;
  // A file whose links cannot be followed is there all the same: Open says
  // why it is not read.
  if (!std::filesystem::is_regular_file(path, error) && !linksInACycle(path)) return false;
  return LoadProject(ctx, path);
}

}  // namespace girvane
