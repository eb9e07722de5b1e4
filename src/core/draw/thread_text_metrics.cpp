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

double ThreadTextMetrics::kept(Answers& answers, Measure measure, std::string_view text,
                               std::string_view fontName, double size) const {
  KeyOf(key_, text, fontName, size);
  if (auto found = answers.find(key_); found != answers.end()) return found->second;
  double answer = 0;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    answer = (shared_.*measure)(text, fontName, size);
  }
  answers.emplace(key_, answer);
  return answer;
}

double ThreadTextMetrics::textWidth(std::string_view text, std::string_view fontName,
                                    double size) const {
  return kept(widths_, &TextMetrics::textWidth, text, fontName, size);
}

double ThreadTextMetrics::textHeight(std::string_view text, std::string_view fontName,
                                     double size) const {
  return kept(heights_, &TextMetrics::textHeight, text, fontName, size);
}

}  // namespace girvane
