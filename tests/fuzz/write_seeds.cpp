// Writes the seed files of a fuzz target into a folder:
//   fuzz_seeds TARGET FOLDER   (TARGET data_file or calculation)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_seeds.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds data_file|calculation FOLDER\n");
    return 2;
  }
  const std::string target = argv[1];
  std::vector<girvane::testing::SeedFile> seeds;
  if (target == "data_file")
    seeds = girvane::testing::DataFileSeeds();
  else if (target == "calculation")
    seeds = girvane::testing::CalculationSeeds();
  else
    return 0;  // a target without seeds of its own
  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  for (const auto& seed : seeds) {
    std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
    out << seed.bytes;
    if (!out) {
      std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", seed.name.c_str());
      return 1;
    }
  }
  return 0;
}
