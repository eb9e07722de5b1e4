#pragma once
// The procedure log of the automatic stiffener reinforcement as fixed-column
// text pages: a title, the header line, and one line per examined web part
// with its governing sub-panel's safety factors and verdict; a new page with
// the header again after every 68 entries.
#include <optional>
#include <string>

#include "draw/page_document.h"
#include "model/dataset.h"

namespace girvane {

inline constexpr const char* kWebOrderLogTitle = "自動照査手順";
// Laid out in display columns of a fixed-pitch font; the entry lines count
// characters, so after a full-width character their fields stand one column
// further right than the header's.
inline constexpr const char* kWebOrderLogHeader =
    "  No ｸﾞﾙｰﾌﾟ  名称     上下  左右  形式  ﾊﾟﾈﾙ  存在安全率   所要安全率  判定";
// Entries on a page before the next one begins.
inline constexpr int kWebOrderLogEntriesPerPage = 68;

// The line of an entry: 74 characters with the fields at their character
// positions; nullopt when the entry has no governing sub-panel (an index
// below 0 or above 4), which prints no line. separateWebs fills the column
// "左右" (a box girder whose webs are checked one by one).
std::optional<std::string> WebOrderLogLine(const WebOrderRecord& entry, bool separateWebs);

// The pages of the log in a document of their own: the paper of the text
// pages, the report's margins and font.
void PrtWebOrderLog(const DataSet& ds, PageDocument& doc);

}  // namespace girvane
