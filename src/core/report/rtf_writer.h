#pragma once
// The report as a rich-text file: its text only, without figures or ruling.
// A paragraph per printed or written line in the order printed, tables as
// rich-text rows, a section per change of paper or orientation and a page
// break per page; Japanese text in code page 932.
#include <optional>
#include <string>

#include "draw/page_document.h"
#include "ui/error_table.h"

namespace girvane {

std::string RtfText(const PageDocument& document);

// Writes RtfText to path atomically; nullopt on success, else the failure,
// the previous file left as it was.
std::optional<FileError> WriteRtf(const PageDocument& document, const std::string& path);

}  // namespace girvane
