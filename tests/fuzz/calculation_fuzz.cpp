// libFuzzer entry: the bytes are handed to CalculateHostileProject.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hostile_files.h"

// A non-empty fault text makes the run abort, so libFuzzer keeps that input as a crash; an empty
// one lets the input pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = girvane::testing::CalculateHostileProject(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
