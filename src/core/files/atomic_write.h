#pragma once
// Replaces a file only once its new content is safely on disk: the content
// goes to a temporary file beside the target, is flushed, and is then renamed
// over the target. A failure leaves the previous file as it was.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/error_table.h"

namespace girvane {

// The file-system calls of a save that change what stands on disk or make
// it durable. Before each one the save asks its gate, when it has one: 0
// lets the call be made; any other value is taken as the call's failure
// with that errno, and the call is not made. (Tests fail a call, or end the
// program, there; the program itself hands no gate.)
enum class FileCall {
  CreateTemporary,
  WriteTemporary,
  FlushTemporary,
  Rename,
  Remove,
  FlushFolder
};
using FileCallGate = std::function<int(FileCall call, const std::string& path)>;

// The file path names: a symbolic link followed (a relative one from the
// link's folder, and link after link) to the file it names, also when that
// file is not there, so that the file is replaced where the link points and
// the link stays. (A save stopped between moving the old file aside and
// putting the new one in place leaves such a link.) Any other path as it is.
std::string resolvedTarget(const std::string& path);

// nullopt on success. A file reached through a symbolic link is replaced
// where the link points, also when that file is not there, and the link
// stays.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view content,
                                             const FileCallGate& gate = {});

// The two halves of that, for files that must change together: the content
// staged in a temporary file beside its target, flushed to disk, then put in
// place by a rename (or thrown away).
struct StagedFile {
  std::string target;     // the file the link named, when path was a symbolic link
  std::string temporary;  // "" once committed or discarded
};
std::optional<FileError> stageFile(const std::string& path, std::string_view content,
                                   StagedFile& staged, const FileCallGate& gate = {});
// The same with the content handed over in pieces, so that a large file
// need not be held whole in memory: produce calls put with each piece in
// turn (a piece need only live during the call); put returns false once the
// file cannot be written, and produce should then stop. An error produce
// returns abandons the file.
using PutPiece = std::function<bool(std::string_view)>;
std::optional<FileError> stageFileInPieces(
    const std::string& path,
    const std::function<std::optional<FileError>(const PutPiece&)>& produce, StagedFile& staged,
    const FileCallGate& gate = {});
// The rename, then the folder flushed (see syncFolderOf).
std::optional<FileError> commitStagedFile(StagedFile& staged, const FileCallGate& gate = {});
void discardStagedFile(StagedFile& staged);

// The commit in two steps, for files that must change in a given order:
// putStagedFile renames the staged file over its target (a failure removes
// the temporary and leaves the target as it was), syncFolderOf then makes
// the renames in a file's folder durable. Until that flush succeeds a rename
// may be lost with the power; a file system that cannot flush a folder at
// all counts as flushed.
std::optional<FileError> putStagedFile(StagedFile& staged, const FileCallGate& gate = {});
[[nodiscard]] std::optional<FileError> syncFolderOf(const std::string& path,
                                                    const FileCallGate& gate = {});

// A file moved out of its place, under a temporary name beside it, so that
// it can be put back or thrown away. A file that was not there is parked as
// nothing: putting it back and throwing it away then do nothing.
struct ParkedFile {
  std::string target;  // the file the link named, when the path was a symbolic link
  std::string parked;  // "" when nothing was moved
};
std::optional<FileError> parkFile(const std::string& path, ParkedFile& parked,
                                  const FileCallGate& gate = {});
std::optional<FileError> unparkFile(ParkedFile& parked, const FileCallGate& gate = {});
// False when the parked file could not be removed; it then stays under its
// temporary name, which no reader takes, until removeStaleTemporaries.
bool removeParkedFile(ParkedFile& parked, const FileCallGate& gate = {});

// Removes the temporary files that a write of path left behind: those of
// processes no longer running, when the program was ended in the middle of
// it, and this process's own (its saves run one at a time). For a symbolic
// link, those beside the file it names and those beside the link.
void removeStaleTemporaries(const std::string& path, const FileCallGate& gate = {});

// Whether path is a symbolic link into a folder that is not there: no file
// can be written where it points.
bool linksIntoMissingFolder(const std::string& path);

// Whether path is a symbolic link that the system cannot follow to a file:
// its links run in a cycle, or in a longer row than the system follows
// (which the program does not follow to its end either). Nothing can be
// written where it points, and no link of it may be moved: a write or a
// move of such a path fails with the cycle's error.
bool linksInACycle(const std::string& path);

// Whether the two paths lead to one file: their links followed as
// resolvedTarget follows them (also to a file that is not there), their
// folders by their real names (".." and linked folders), or the same file
// on disk under two names (hard links). Never for a path whose links cannot
// be followed to their end.
bool leadToOneFile(const std::string& first, const std::string& second);

}  // namespace girvane
