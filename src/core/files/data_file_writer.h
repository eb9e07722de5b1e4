#pragma once
// Writes a project data file in the current format (version 15).
#include <optional>
#include <string>

#include "ui/error_table.h"
#include "files/value_writer.h"
#include "model/dataset.h"

namespace girvane {

// Appends statements 1 to 192 of ds. Throws FileFailure naming the field of a
// value the format cannot carry (a text with a double quote or a line end or
// a character outside code page 932, a Double that is no finite number).
// Nothing in ds changes.
void WriteDataVer15(ValueWriter& out, const DataSet& ds);

// The whole file: the version line and statements 1 to 192.
std::string DataFileBytes(const DataSet& ds);

// Writes the file atomically: an existing file at path is replaced only when
// the new one is complete on disk. nullopt on success; otherwise the failure,
// and the file at path is as it was.
std::optional<FileError> WriteDataFile(const DataSet& ds, const std::string& path);

}  // namespace girvane
