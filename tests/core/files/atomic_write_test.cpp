#include "files/atomic_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/temp_folder.h"

namespace girvane {
namespace {

using testing::readAll;
using testing::TempFolder;
using testing::writeAll;

std::size_t entriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(WriteFileAtomically, CreatesAndReplacesLeavingNoTemporaryFile) {
  TempFolder folder;
  const std::string target = folder.file("a.gsv");
  ASSERT_EQ(writeFileAtomically(target, "first"), std::nullopt);
  EXPECT_EQ(readAll(target), "first");
  ASSERT_EQ(writeFileAtomically(target, "second, longer"), std::nullopt);
  EXPECT_EQ(readAll(target), "second, longer");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheReplacedFile) {
  TempFolder folder;
  const std::string target = folder.file("a.gsv");
  writeAll(target, "old");
  chmod(target.c_str(), 0640);
  ASSERT_EQ(writeFileAtomically(target, "new"), std::nullopt);
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
  TempFolder folder;
  const std::string real = folder.file("real.gsv");
  const std::string link = folder.file("link.gsv");
  writeAll(real, "old");
  std::filesystem::create_symlink(real, link);
  ASSERT_EQ(writeFileAtomically(link, "new"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readAll(real), "new");
}

TEST(WriteFileAtomically, MissingFolderIsReported) {
  TempFolder folder;
  auto error = writeFileAtomically(folder.file("no/such/a.gsv"), "x");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ErrorCode::PathNotFound);
}

TEST(WriteFileAtomically, AFolderInTheWayStaysAsItWas) {
  TempFolder folder;
  const std::string target = folder.file("a.gsv");
  std::filesystem::create_directory(target);
  auto error = writeFileAtomically(target, "x");
  ASSERT_TRUE(error);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(WriteFileAtomically, WriteProtectedFileAndFolderAreNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "write protection does not bind the superuser";
  TempFolder folder;
  const std::string target = folder.file("a.gsv");
  writeAll(target, "old");
  chmod(target.c_str(), 0444);
  auto error = writeFileAtomically(target, "new");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ErrorCode::PermissionDenied);
  EXPECT_EQ(readAll(target), "old");

  chmod(target.c_str(), 0644);
  chmod(folder.path().c_str(), 0555);
  error = writeFileAtomically(target, "new");
  chmod(folder.path().c_str(), 0755);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ErrorCode::PermissionDenied);
  EXPECT_EQ(readAll(target), "old");
}

TEST(StageFileInPieces, PiecesGoInOrderAndARefusalLeavesNothing) {
  TempFolder folder;
  const std::string path = folder.file("bridge.gso");
  writeAll(path, "old");
  StagedFile staged;
  ASSERT_FALSE(stageFileInPieces(
      path,
      [](const PutPiece& put) -> std::optional<FileError> {
        for (std::string_view piece : {"ab", "", "cde"})
          if (!put(piece)) return FileError{ErrorCode::DeviceIo, {}};
        return std::nullopt;
      },
      staged));
  EXPECT_EQ(readAll(path), "old");  // nothing in place before the commit
  ASSERT_FALSE(commitStagedFile(staged));
  EXPECT_EQ(readAll(path), "abcde");

  const std::optional<FileError> refused = stageFileInPieces(
      path,
      [](const PutPiece& put) -> std::optional<FileError> {
        put("half a file");
        return FileError{ErrorCode::NotRepresentable, {}};
      },
      staged);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, ErrorCode::NotRepresentable);
  EXPECT_EQ(readAll(path), "abcde");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

}  // namespace
}  // namespace girvane
