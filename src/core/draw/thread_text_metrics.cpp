#include "draw/thread_text_metrics.h"

#include <cstring>

namespace girvane {

namespace {

// The font, the size to the bit and the text, apart.
void KeyOf(std::string& key, std::string_view text, std::string_view fontName, double size) {
  key.assign(fontName);
  key.push_back('\0');
  char bits[sizeof size];
  std::memcpy(bits, &size, sizeof size);
  key.append(bits, sizeof bits);
  key.append(text);
}

}  // namespace

double ThreadTextMetrics::textWidth(std::string_view text, std::string_view fontName,
                                    double size) const {
  KeyOf(key_, text, fontName, size);
  if (auto found = widths_.find(key_); found != widths_.end()) return found->second;
  double width = 0;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    width = shared_.textWidth(text, fontName, size);
  }
  widths_.emplace(key_, width);
  return width;
}

double ThreadTextMetrics::textHeight(std::string_view text, std::string_view fontName,
                                     double size) const {
  KeyOf(key_, text, fontName, size);
  if (auto found = heights_.find(key_); found != heights_.end()) return found->second;
  double height = 0;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    height = shared_.textHeight(text, fontName, size);
  }
  heights_.emplace(key_, height);
  return height;
}

}  // namespace girvane
