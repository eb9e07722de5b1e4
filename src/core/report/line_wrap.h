#pragma once
// Lines of fixed columns that end in a run of fields of one width (the
// spacings of a rib, the values of a row) and may hold more of them than the
// page is wide: the fields that do not fit continue on the next lines, each
// under the first field's column, so that no value runs off the paper and is
// lost. A line that fits is printed as it stands.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/page_document.h"

namespace girvane {

// The width between the margins of the current page, in twips.
double PrintableWidth(const PageDocument& doc);

// The lines of head followed by fields, measured in the document's current
// font: as many fields on each line as fit the printable width, every line
// after the first led by blanks as wide in columns as head. Every line takes
// at least one field, so a field wider than the page still prints whole.
std::vector<std::string> WrapTrailingFields(const PageDocument& doc, std::string_view head,
                                            std::span<const std::string> fields);
// The same with the lines after the first led by indent blanks: the column
// the fields start in when the head fills no more than its own field. A head
// wider than that (a long name printed whole) may stand alone on its line, so
// that the fields continue under their columns.
std::vector<std::string> WrapTrailingFields(const PageDocument& doc, std::string_view head,
                                            std::span<const std::string> fields, Long indent);

// A free text cut into the pieces WrapTrailingFields may put on different
// lines: single characters, but a run of letters, digits, signs and points
// stays whole, so that no number or list item ("A12", "-3.5") is split.
std::vector<std::string> TextPieces(std::string_view text);

// A label and a free text of any length, the text cut into TextPieces and
// wrapped under its first column; a run wider than the room beside the label
// is cut between its characters, and a continuation line starts with the
// text, not with the blanks of the break.
std::vector<std::string> WrapFreeText(const PageDocument& doc, std::string_view label,
                                      std::string_view text);

// A text cut into lines of at most columns bytes (code page 932, as fixed
// columns count them): as many pieces of TextPieces on a line as fit, a piece
// wider than the line cut between its characters; the blanks at a break are
// left out, nothing else of the text. An empty text gives no line.
std::vector<std::string> CutToColumns(std::string_view text, Long columns);

// The same printed, line by line.
void PrintWrapped(PageDocument& doc, std::string_view head, std::span<const std::string> fields);
void PrintWrapped(PageDocument& doc, std::string_view head, std::span<const std::string> fields,
                  Long indent);

}  // namespace girvane
