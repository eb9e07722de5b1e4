#pragma once
// A page document on paper and in a PDF file. Every page keeps its own paper
// and orientation; the PDF file carries the IPA fonts and an outline made of
// the document's "%PDFHeader|level|title" tags.
#include <optional>
#include <string>

#include "model/types.h"
#include "ui/error_table.h"

class QPrinter;

namespace girvane {
class PageDocument;
}

namespace girvane::gui {

// The PDF file's bytes, outline included. Throws std::runtime_error when the
// PDF could not be made.
std::string PdfBytes(const PageDocument& document);

// Writes the PDF file atomically; nullopt on success, else the failure with
// the previous file left as it was.
std::optional<FileError> WritePdf(const PageDocument& document, const std::string& path);

// Prints every page on printer; false when the printer would not start or
// stopped.
bool PrintDocument(const PageDocument& document, QPrinter& printer);

// Whether the default printer offers the paper code (9 A4, 8 A3, 66 A2). With
// no printer installed every paper counts as offered: the PDF file needs none.
bool PrinterOffersPaper(Long paperCode);

}  // namespace girvane::gui
