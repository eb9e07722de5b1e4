// Files of the format versions 1 to 4 hold no section dimensions: opening one
// takes memory in proportion to the file, whatever section count it claims,
// and the dimension table is sized when the dimension input first needs it.
#include <gtest/gtest.h>

#include <string>

#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "hostile_files.h"
#include "legacy_project_file.h"
#include "model/derive_sections.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

constexpr Long kSections = 20000;

// A project of many sections and nothing else, in the layout of version.
testing::LegacyFile ManySections(int version) {
  DataSet ds;
  InitNewFile(ds);
  ds.SectionCount = kSections;
  ds.SectionTotalLength = kSections;
  ds.Sections.assign(kSections + 1, SectionRecord{});
  for (Long s = 0; s < kSections; ++s) {
    ds.Sections[static_cast<std::size_t>(s)].Kind = 2;
    ds.Sections[static_cast<std::size_t>(s)].Length = 1;
  }
  return testing::WriteLegacyFile(ds, {.version = version, .sentinel = false});
}

std::size_t TableBytes(const DataSet& ds) {
  return ds.SectCheckData.rows() * ds.SectCheckData.cols() * sizeof(SectCheckRecord);
}

TEST(LegacySectionTable, ManySectionsOpenWithinMemoryOfTheFilesSize) {
  for (int version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    const testing::LegacyFile file = ManySections(version);
    DataSet ds = testing::OpenProjectBefore();
    ScriptedUi ui;
    ASSERT_TRUE(OpenProjectBytes(ds, file.bytes, ui));
    EXPECT_EQ(ds.SectionCount, kSections);
    EXPECT_DOUBLE_EQ(ds.SectionTotalLength, kSections);
    // A table sized by the count would take some 2 kB a section, more than
    // a hundred times the file.
    EXPECT_LE(TableBytes(ds), file.bytes.size());

    // The dimension input sizes it when it first stores, every end empty;
    // saved and opened again the project holds the same empty dimensions.
    SizeSectCheckData(ds);
    ASSERT_EQ(ds.SectCheckData.rows(), 3u);
    ASSERT_EQ(ds.SectCheckData.cols(), 2 * static_cast<std::size_t>(kSections) + 1);
    DataSet saved;
    ASSERT_TRUE(OpenProjectBytes(saved, DataFileBytes(ds), ui));
    EXPECT_TRUE(saved.SectCheckData == ds.SectCheckData);
  }
}

// A count beyond what the file holds is refused before anything is made for
// it, and the project open before stays.
TEST(LegacySectionTable, ACountTheFileCannotHoldIsRefusedWithTheProjectKept) {
  for (const char* count : {"2147483647", "1000000000"}) {
    SCOPED_TRACE(count);
    const testing::LegacyFile file = ManySections(3);
    const std::string bytes = file.withLine(file.firstLineOf("A43"), count);
    DataSet ds = testing::OpenProjectBefore();
    ScriptedUi ui;
    EXPECT_FALSE(OpenProjectBytes(ds, bytes, ui));
    EXPECT_TRUE(ui.lastStatus().starts_with("開く：エラー番号")) << ui.lastStatus();
    EXPECT_TRUE(ds == testing::OpenProjectBefore());
  }
}

}  // namespace
}  // namespace girvane
