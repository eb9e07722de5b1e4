#pragma once
// What the sections of the launching input listing share while it is built:
// the language, the section number and the line output. Private to the
// listing's own files.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "model/text_bytes.h"
#include "model/used_rows.h"
#include "report/line_wrap.h"
#include "report/report_context.h"

namespace girvane::input_listing {

struct Listing {
  ReportContext& ctx;
  bool english = false;
  Long section = 1;

  const GirderInput& input() const { return ctx.ds; }
  // The text of the variant being printed.
  const char* pick(const char* japanese, const char* englishText) const {
    return english ? englishText : japanese;
  }
  void line(std::string_view text) const { ctx.doc.printLine(text); }
  // A label and a free text of any length: what does not fit the line
  // continues on the next ones under the text's first column.
  void wrapped(std::string_view label, std::string_view text) const {
    for (const std::string& row : WrapFreeText(ctx.doc, label, text)) line(row);
  }
  // A table row whose name prints whole however long it is: when the row is
  // wider than the line, what follows the name continues on the next line
  // in its own columns, where it stands after a name of nameColumns.
  void nameRow(std::string_view lead, std::string_view nameField, Long nameColumns,
               const std::string& rest) const {
    PrintWrapped(ctx.doc, std::string(lead) + std::string(nameField), std::span(&rest, 1),
                 LenByte(lead) + nameColumns);
  }
  // The section's number and title and the empty line under it; the next
  // section printed takes the next number.
  void beginSection(std::string_view title) {
    line(std::to_string(section) + std::string(title));
    line("");
    ++section;
  }
};

// Kind texts of the member, section and block tables (nothing for a code
// outside 0 to 2); the block table's are two bytes wider.
std::string KindText(const Listing& listing, Byte kind, bool blockTable);

void PrintConditions(Listing& listing);
void PrintMembers(Listing& listing);
void PrintFixedSupports(Listing& listing);
void PrintStages(Listing& listing);
void PrintSectionLengths(Listing& listing);
void PrintBlocks(Listing& listing);
void PrintStiffeners(Listing& listing);
void PrintCarriages(Listing& listing);
void PrintCounterWeights(Listing& listing);
void PrintStepControl(Listing& listing);

}  // namespace girvane::input_listing
