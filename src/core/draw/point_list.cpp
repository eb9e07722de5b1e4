/*
 * Writes and reads polygon point lists, which are blank-separated x and y pairs joined by commas.
 */
#include "draw/point_list.h"

#include "model/number_format.h"
#include "model/number_parse.h"

namespace girvane {

std::string FormatPointList(std::span<const CanvasPoint> points) {
  std::string text;
  // Commas join the points with no blank between; an empty span gives empty text.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) text += ',';
    text += formatPlain(points[i].x);
    text += ' ';
    text += formatPlain(points[i].y);
  }
  return text;
}

std::optional<std::vector<CanvasPoint>> ParsePointList(std::string_view text) {
  std::vector<CanvasPoint> points;
  // Empty text gives an empty list rather than nullopt. A trailing comma ends the loop and is
  // accepted, while two commas in a row, or a point without a blank, fail.
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    std::size_t begin = item.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return std::nullopt;
    item.remove_prefix(begin);
    std::size_t blank = item.find_first_of(" \t");
    if (blank == std::string_view::npos) return std::nullopt;
    std::optional<double> x = parseNumber(item.substr(0, blank));
    std::optional<double> y = parseNumber(item.substr(blank));
    if (!x || !y) return std::nullopt;
    points.push_back({*x, *y});
  }
  return points;
}

}  // namespace girvane
