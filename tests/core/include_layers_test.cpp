// The core's files include only what lies below them: the layers from the
// data set and the user interfaces up to the shell's commands, and nothing
// of the windows. Read from the source tree itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "source_dir.h"

namespace girvane {
namespace {

namespace fs = std::filesystem;

// Bottom first: a file may include its own layer's files and those of lower
// layers.
const std::map<std::string, int>& LayerRanks() {
  static const std::map<std::string, int> ranks = {
      {"model", 0}, {"ui", 0},      {"analysis", 1}, {"draw", 1},   {"section", 2}, {"files", 3},
      {"web", 4},   {"figures", 5}, {"tables", 6},   {"report", 7}, {"app", 8}};
  return ranks;
}

struct CoreFile {
  std::string path;  // relative to src/core
  std::vector<std::string> quoted;
  std::vector<std::string> angled;
};

// The target of an #include line, with its opening bracket or quote; none
// for any other line.
std::optional<std::pair<char, std::string>> IncludeOf(std::string_view line) {
  auto skipBlanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipBlanks();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skipBlanks();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(7);
  skipBlanks();
  if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
  const char open = line.front();
  const std::size_t close = line.find(open == '"' ? '"' : '>', 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::make_pair(open, std::string(line.substr(1, close - 1)));
}

std::vector<CoreFile> CoreFiles() {
  const fs::path root = testing::SourcePath("src/core");
  std::vector<CoreFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    CoreFile file{fs::relative(entry.path(), root).generic_string(), {}, {}};
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line))
      if (const auto include = IncludeOf(line))
        (include->first == '"' ? file.quoted : file.angled).push_back(include->second);
    files.push_back(std::move(file));
  }
  return files;
}

std::string LayerOf(const std::string& path) {
  return path.substr(0, path.find('/'));
}

TEST(CoreIncludes, EveryIncludePointsDown) {
  const std::vector<CoreFile> files = CoreFiles();
  ASSERT_GT(files.size(), 100u);
  std::set<std::string> known;
  for (const CoreFile& f : files) known.insert(f.path);
  for (const CoreFile& f : files) {
    const auto own = LayerRanks().find(LayerOf(f.path));
    ASSERT_NE(own, LayerRanks().end()) << f.path << ": a folder without a layer";
    for (const std::string& target : f.quoted) {
      EXPECT_TRUE(known.count(target))
          << f.path << " includes " << target << ", which is not a file of the core";
      const std::string layer = LayerOf(target);
      if (layer == own->first) continue;
      const auto rank = LayerRanks().find(layer);
      if (rank == LayerRanks().end()) continue;  // reported above
      EXPECT_LT(rank->second, own->second) << f.path << " includes " << target;
    }
  }
}

TEST(CoreIncludes, NothingOfTheWindows) {
  for (const CoreFile& f : CoreFiles())
    for (const std::string& target : f.angled)
      EXPECT_FALSE(target.starts_with("Q") || target.starts_with("qt") || target.starts_with("Qt"))
          << f.path << " includes <" << target << ">";
}

// The shell's commands, enabling rules and windows' logic: a unit is a
// header with its source. The windows ask them and they answer through the
// user and window interfaces, so no unit reaches back to one that reaches it.
TEST(CoreIncludes, NoCircleAmongTheShellUnits) {
  std::map<std::string, std::set<std::string>> uses;
  auto unit = [](const std::string& path) { return path.substr(0, path.rfind('.')); };
  for (const CoreFile& f : CoreFiles()) {
    if (LayerOf(f.path) != "app") continue;
    std::set<std::string>& out = uses[unit(f.path)];
    for (const std::string& target : f.quoted)
      if (LayerOf(target) == "app" && unit(target) != unit(f.path)) out.insert(unit(target));
  }
  // Depth-first search; a unit met again while on the path closes a circle.
  std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& u) {
    state[u] = 1;
    path.push_back(u);
    for (const std::string& next : uses[u]) {
      if (state[next] == 1) {
        std::string circle;
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
          circle += *it + " -> ";
        ADD_FAILURE() << "circle: " << circle << next;
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[u] = 2;
  };
  for (const auto& [u, targets] : uses)
    if (state[u] == 0) visit(u);
}

}  // namespace
}  // namespace girvane
