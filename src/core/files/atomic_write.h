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

}  // namespace girvane
