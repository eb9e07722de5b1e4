#pragma once
// Replaces a file only once its new content is safely on disk: the content
// goes to a temporary file beside the target, is flushed, and is then renamed
// over the target. A failure leaves the previous file as it was.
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
std::optional<FileError> commitStagedFile(StagedFile& staged);
void discardStagedFile(StagedFile& staged);

// Removes the temporary files that a write of path left behind when the
// program was ended in the middle of it (those of processes no longer
// running).
void removeStaleTemporaries(const std::string& path);

}  // namespace girvane
