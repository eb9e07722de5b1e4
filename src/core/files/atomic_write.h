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

// nullopt on success.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view content);

// The two halves of that, for files that must change together: the content
// staged in a temporary file beside its target, flushed to disk, then put in
// place by a rename (or thrown away).
struct StagedFile {
  std::string target;     // the file the link named, when path was a symbolic link
  std::string temporary;  // "" once committed or discarded
};
std::optional<FileError> stageFile(const std::string& path, std::string_view content,
                                   StagedFile& staged);
// The same with the content handed over in pieces, so that a large file
// need not be held whole in memory: produce calls put with each piece in
// turn (a piece need only live during the call); put returns false once the
// file cannot be written, and produce should then stop. An error produce
// returns abandons the file.
using PutPiece = std::function<bool(std::string_view)>;
std::optional<FileError> stageFileInPieces(
    const std::string& path,
    const std::function<std::optional<FileError>(const PutPiece&)>& produce, StagedFile& staged);
std::optional<FileError> commitStagedFile(StagedFile& staged);
void discardStagedFile(StagedFile& staged);

// The commit in two steps, for files whose renames should follow one another
// closely: putStagedFile renames the staged file over its target (a failure
// removes the temporary and leaves the target as it was), syncStagedFolder
// then makes the renames in the target's folder durable. The rename follows
// std::rename's contract (0, or nonzero with errno set); tests hand in one
// that fails.
using RenameFile = std::function<int(const char* from, const char* to)>;
std::optional<FileError> putStagedFile(StagedFile& staged, const RenameFile& rename);
void syncStagedFolder(const StagedFile& staged);

// Removes the temporary files that a write of path left behind when the
// program was ended in the middle of it (those of processes no longer
// running).
void removeStaleTemporaries(const std::string& path);

}  // namespace girvane
