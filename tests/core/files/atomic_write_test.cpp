#include "files/atomic_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

// A row of links as long as the system follows is written through, where its
// last link points; a longer one is written nowhere, counts as links that
// cannot be followed, and no link of it, nor the file at its end, changes.
TEST(WriteFileAtomically, ARowOfLinksLongerThanTheSystemFollowsIsNotWritten) {
  namespace fs = std::filesystem;
  for (const int links : {1, 40, 41, 45}) {
    SCOPED_TRACE(std::to_string(links) + " links");
    TempFolder folder;
    fs::create_directory(folder.file("別"));
    writeAll(folder.file("別/本体.gsv"), "old");
    // a.gsv, then 別/L1 ... 別/L<links-1>, the last naming 本体.gsv.
    std::vector<std::pair<std::string, std::string>> row = {{folder.file("a.gsv"), "別/L1"}};
    for (int k = 1; k < links; ++k)
      row.push_back({folder.file("別/L" + std::to_string(k)),
                     k + 1 < links ? "L" + std::to_string(k + 1) : "本体.gsv"});
    row.back().second = links == 1 ? "別/本体.gsv" : "本体.gsv";
    for (const auto& [link, text] : row) fs::create_symlink(text, link);

    const bool followed = links <= 40;
    EXPECT_EQ(linksInACycle(folder.file("a.gsv")), !followed);
    const std::optional<FileError> error = writeFileAtomically(folder.file("a.gsv"), "new");
    if (followed) {
      EXPECT_EQ(error, std::nullopt);
    } else {
      EXPECT_EQ(error ? error->number() : 0, 75);
    }
    EXPECT_EQ(readAll(folder.file("別/本体.gsv")), followed ? "new" : "old");
    for (const auto& [link, text] : row) {
      SCOPED_TRACE(link);
      EXPECT_TRUE(fs::is_symlink(link) && fs::read_symlink(link).string() == text);
    }
    EXPECT_EQ(entriesIn(folder.path()), 2u);
    EXPECT_EQ(entriesIn(folder.file("別")), static_cast<std::size_t>(links));
  }
}

// Two names lead to one file when links, another spelling of the folder or
// a hard link make them so, also when that file is not there yet.
TEST(LeadToOneFile, LinksSpellingsAndHardLinks) {
  namespace fs = std::filesystem;
  TempFolder folder;
  fs::create_directory(folder.file("別"));
  writeAll(folder.file("a.gsv"), "data");
  writeAll(folder.file("other.gso"), "results");
  fs::create_symlink("a.gsv", folder.file("link.gso"));
  fs::create_symlink("別/../a.gsv", folder.file("dotted.gso"));
  fs::create_symlink("link.gso", folder.file("twice.gso"));
  fs::create_hard_link(folder.file("a.gsv"), folder.file("hard.gso"));
  fs::create_symlink("別/無.gsv", folder.file("dangling.gsv"));
  fs::create_symlink("../別/無.gsv", folder.file("別/dangling.gso"));
  fs::create_symlink("別/無.gso", folder.file("elsewhere.gso"));
  fs::create_symlink(".", folder.file("here"));
  struct Case {
    const char* a;
    const char* b;
    bool one;
  };
  const Case cases[] = {
      {"a.gsv", "a.gsv", true},
      {"a.gsv", "別/../a.gsv", true},
      {"a.gsv", "here/a.gsv", true},
      {"a.gsv", "link.gso", true},
      {"a.gsv", "dotted.gso", true},
      {"a.gsv", "twice.gso", true},
      {"a.gsv", "hard.gso", true},
      {"link.gso", "hard.gso", true},
      {"dangling.gsv", "別/dangling.gso", true},
      {"a.gsv", "other.gso", false},
      {"a.gsv", "absent.gso", false},
      {"dangling.gsv", "elsewhere.gso", false},
      {"absent.gsv", "absent.gso", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " and " + c.b);
    EXPECT_EQ(leadToOneFile(folder.file(c.a), folder.file(c.b)), c.one);
    EXPECT_EQ(leadToOneFile(folder.file(c.b), folder.file(c.a)), c.one);
  }
}

}  // namespace
}  // namespace girvane
