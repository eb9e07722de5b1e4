#pragma once
// Text measured in one of several threads that lay out copies of one
// drawing side by side: the metrics the drawing was made with are asked
// only under a lock the threads share (they need not be safe to share),
// and each answer is kept by the thread and given again without asking, so
// that the threads seldom wait for each other. The answers are the shared
// metrics' own, to the bit.
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "draw/text_metrics.h"

namespace girvane {

class ThreadTextMetrics final : public TextMetrics {
 public:
  ThreadTextMetrics(const TextMetrics& shared, std::mutex& lock) : shared_(shared), lock_(lock) {}
  double textWidth(std::string_view text, std::string_view fontName, double size) const override;
  double textHeight(std::string_view text, std::string_view fontName, double size) const override;

 private:
  using Answers = std::unordered_map<std::string, double>;
  using Measure = double (TextMetrics::*)(std::string_view, std::string_view, double) const;
  // The answer kept in answers, or else measure's answer of the shared
  // metrics, kept.
  double kept(Answers& answers, Measure measure, std::string_view text, std::string_view fontName,
              double size) const;

  const TextMetrics& shared_;
  std::mutex& lock_;
  mutable Answers widths_, heights_;
  mutable std::string key_;
};

}  // namespace girvane
