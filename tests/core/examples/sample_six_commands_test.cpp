// The sample project through all six calculation commands, saved: the two
// files must stay exactly as the program wrote them when this digest was
// taken. A change of what is saved after a full calculation shows here.
//
// After a deliberate change of the sample, of a calculation or of a file
// format, print the new digests and put them below:
//   GIRVANE_WRITE_SAMPLE=1 build/<dir>/core_tests --gtest_filter='SampleSixCommands.*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/input/web_reinforce_dialog.h"
#include "files/data_file_writer.h"
#include "files/result_file_writer.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// FNV-1a, 64 bits.
std::uint64_t Digest(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

DataSet SampleAfterSixCommands() {
  ScriptedUi ui;
  // The sixth runs through its dialog: automatic reinforcement.
  DataSet ds = testing::SampleAfterSixCommands(ui, 1);
  for (const testing::UiEvent& box : ui.boxes())
    EXPECT_EQ(box.kind, testing::UiEvent::Kind::Ask) << box.text;
  return ds;
}

TEST(SampleSixCommands, SavedFilesAreUnchanged) {
  const DataSet ds = SampleAfterSixCommands();
  ASSERT_EQ(ds.CalcDone, (std::array<Byte, 7>{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(WritableResultBlocks(ds), 4);
  const std::string data = DataFileBytes(ds);
  const ResultFileContent results = ResultFileBytes(ds);
  ASSERT_FALSE(results.error.has_value());
  const char* write = std::getenv("GIRVANE_WRITE_SAMPLE");
  if (write != nullptr && std::string(write) == "1") {
    std::printf("data %zu %s\nresults %zu %s\n", data.size(), Hex(Digest(data)).c_str(),
                results.bytes.size(), Hex(Digest(results.bytes)).c_str());
  }
  EXPECT_EQ(data.size(), 191291u);
  EXPECT_EQ(Hex(Digest(data)), "6b4027bd51d04eb0");
  EXPECT_EQ(results.bytes.size(), 22119174u);
  EXPECT_EQ(Hex(Digest(results.bytes)), "e4d9e6732be6b66d");
}

}  // namespace
}  // namespace girvane
