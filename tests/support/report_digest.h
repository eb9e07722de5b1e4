#pragma once
// A digest of everything a built report holds: every page item with its
// place and style, the drawings placed on the pages, the outline tags, the
// chapter tree and the rich-text file. Two reports with equal digests print
// alike.
#include <string>

#include "draw/text_metrics.h"
#include "model/dataset.h"

namespace girvane::testing {

struct ReportDigests {
  int pages = 0;
  std::string document;  // 16 hexadecimal digits
  std::string rtf;
};

// Builds the whole report of ds, every item selected, in the language given,
// measured with metrics, and digests it.
ReportDigests DigestWholeReport(DataSet ds, bool english, const TextMetrics& metrics);

}  // namespace girvane::testing
