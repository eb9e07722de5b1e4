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

// A link is followed to the file it names, from the link's own folder when
// its text is relative, and link after link, also where that file or its
// folder is not there; any other path is itself.
TEST(ResolvedTarget, FollowsLinksToFilesThatAreNotThere) {
  TempFolder folder;
  namespace fs = std::filesystem;
  fs::create_directory(folder.file("別"));
  writeAll(folder.file("別/ある.gso"), "x");
  const std::string real = fs::canonical(folder.path()).string();
  struct Case {
    const char* path;      // in the folder
    const char* linkText;  // nullptr: no link made
    const char* target;    // in the folder's real path
  };
  const Case cases[] = {
      {"plain.gso", nullptr, nullptr},
      {"absent.gso", nullptr, nullptr},
      {"to-file.gso", "別/ある.gso", "別/ある.gso"},
      {"to-missing.gso", "別/ない.gso", "別/ない.gso"},
      {"別/up.gso", "../ない.gso", "ない.gso"},
      {"chain.gso", "to-missing.gso", "別/ない.gso"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = folder.file(c.path);
    if (c.linkText != nullptr)
      fs::create_symlink(c.linkText, path);
    else if (std::string(c.path) == "plain.gso")
      writeAll(path, "x");
    EXPECT_EQ(resolvedTarget(path), c.target == nullptr ? path : real + "/" + c.target);
  }
  // A folder that is not there cannot be named from its real path.
  fs::create_symlink("無い/a.gso", folder.file("into-nothing.gso"));
  EXPECT_EQ(resolvedTarget(folder.file("into-nothing.gso")), folder.file("無い/a.gso"));
  EXPECT_TRUE(linksIntoMissingFolder(folder.file("into-nothing.gso")));
  EXPECT_FALSE(linksIntoMissingFolder(folder.file("to-missing.gso")));
  EXPECT_FALSE(linksIntoMissingFolder(folder.file("無い/plain.gso")));
}

// A link whose file is not there: the file is written where the link points,
// and the link stays.
TEST(WriteFileAtomically, WritesThroughALinkToAFileThatIsNotThere) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("別"));
  const std::string link = folder.file("link.gsv");
  std::filesystem::create_symlink("別/real.gsv", link);
  ASSERT_EQ(writeFileAtomically(link, "new"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readAll(folder.file("別/real.gsv")), "new");
  EXPECT_EQ(entriesIn(folder.path()), 2u);
  EXPECT_EQ(entriesIn(folder.file("別")), 1u);
}

// The file is in place once its rename is made; a folder flush that fails
// after it fails the write with its error, as a failed flush of the file
// does, except where the file system cannot flush a folder at all.
TEST(WriteFileAtomically, AFailedFlushFailsTheWrite) {
  struct Case {
    FileCall call;
    int error;
    std::optional<ErrorCode> code;
  };
  const Case cases[] = {
      {FileCall::FlushFolder, EIO, ErrorCode::DeviceIo},
      {FileCall::FlushFolder, EACCES, ErrorCode::PermissionDenied},
      {FileCall::FlushFolder, EINVAL, std::nullopt},
      {FileCall::FlushTemporary, EIO, ErrorCode::DeviceIo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    TempFolder folder;
    const std::string target = folder.file("a.gsv");
    const std::optional<FileError> error = writeFileAtomically(
        target, "new",
        [&c](FileCall call, const std::string&) { return call == c.call ? c.error : 0; });
    EXPECT_EQ(error ? std::optional(error->code) : std::nullopt, c.code);
    EXPECT_EQ(entriesIn(folder.path()), c.call == FileCall::FlushFolder ? 1u : 0u);
  }
}

}  // namespace
}  // namespace girvane
