#pragma once
// Writes the values of a project data file: one statement per line, values
// separated by commas, lines ended by CR LF, text in code page 932.
// A value that the format cannot carry throws FileFailure naming its field.
#include <string>
#include <string_view>

#include "model/types.h"

namespace girvane {

// Where a value lives in the data set, for the message that refuses it:
// "Members(2).NodeName", "TitleLines(0, 1).Text", "ProjectTitle".
struct FieldName {
  std::string_view array;
  long first = -1;   // first index, or -1
  long second = -1;  // second index, or -1
  std::string_view field = {};
  std::string text() const;
};

class ValueWriter {
 public:
  void put(Byte value);
  void put(Integer value);
  void put(Long value);
  void put(Double value, const FieldName& where);
  void put(const String& value, const FieldName& where);
  void endLine();

  // The file's bytes so far.
  const std::string& bytes() const { return out_; }

 private:
  void separate();
  std::string out_;
  bool lineStarted_ = false;
};

// The text of a double as the file holds it: the shortest decimal form that
// reads back to the identical value, with a point, no thousands separators,
// and exponent notation ("1E-05", "1.5E+15") below 1E-04 and from 1E+15 on.
std::string fileNumberText(Double value);

}  // namespace girvane
