#pragma once
// What of a project's two files stands on disk after a save: the version
// from before it, the one it wrote, or none.
#include <filesystem>
#include <string>

#include "core/files/temp_folder.h"

namespace girvane::testing {

struct PairBytes {
  std::string data, results;
};

// "old data, no results", "new data, new results", ...; "other" for bytes
// of neither version.
inline std::string Standing(const std::string& dataPath, const std::string& resultsPath,
                            const PairBytes& before, const PairBytes& after) {
  auto version = [](const std::string& bytes, const std::string& old, const std::string& now) {
    return bytes == old ? "old" : bytes == now ? "new" : "other";
  };
  std::string standing =
      version(readAll(dataPath), before.data, after.data) + std::string(" data, ");
  if (!std::filesystem::exists(resultsPath)) return standing + "no results";
  return standing + version(readAll(resultsPath), before.results, after.results) + " results";
}

}  // namespace girvane::testing
