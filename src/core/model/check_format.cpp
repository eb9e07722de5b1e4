/*
 * Accepts a format only when 1.0 formatted with it parses back as a number.
 */
#include "model/check_format.h"

#include "model/number_format.h"
#include "model/number_parse.h"

namespace girvane {

bool CheckFormat(std::string_view format) {
  const std::optional<std::string> text = formatNumber(1.0, format);
  return text && isNumber(*text);
}

}  // namespace girvane
