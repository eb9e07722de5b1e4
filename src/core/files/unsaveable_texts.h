#pragma once
// Texts a data file can bring that the program cannot write again. The
// file's layout has no escape: a double quote would end a text early and a
// line end would split it, so the writer refuses both. A file written by
// hand or by another program may still hold them (a line end inside a
// quoted text, a quote in an unquoted one). Open mends them, so that what
// opens can be saved, and names each text as the windows show it.
#include <functional>
#include <string>
#include <vector>

#include "files/value_writer.h"
#include "model/dataset.h"

namespace girvane {

// Visits every text of the data set that the data file holds, in file
// order, with the field it is written as.
void ForEachFileText(DataSet& ds, const std::function<void(String&, const FieldName&)>& visit);

// Replaces every double quote, carriage return and line feed of those texts
// by a blank, each character by one and a CR LF pair (one line end) by one;
// gives the fields it changed, in file order.
std::vector<FieldName> MendUnsaveableTexts(DataSet& ds);

// A text field of the project as the engineer finds it: the window or
// dialog, the row when it has one, and the label:
// "入力－２）格点および格点間の格点間番号=6の「格点名」"; the end node's
// record, which the members grid shows in a row of its own without a
// member number, as "…の終点格点の「格点名」". Empty for a field the program
// does not name.
std::string ShownTextFieldName(const FieldName& field, const DataSet& ds);

// What Open says of the texts of the project it mended, one field to a line.
std::string MendedTextsMessage(const std::vector<FieldName>& fields, const DataSet& ds);

}  // namespace girvane
