#pragma once
// Text measured in one of several threads that lay out copies of one
// drawing side by side: the metrics the drawing was made with are asked
// only under a lock the threads share (they need not be safe to share),
// and each answer is kept by the thread and given again without asking, so
// that the threads seldom wait for each other. The answers are the shared
// metrics' own, to the bit.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "draw/text_metrics.h"

namespace girvane {

class ThreadTextMetrics final : public TextMetrics {
 public:
  ThreadTextMetrics(const TextMetrics& shared, std::mutex& lock) : shared_(shared), lock_(lock) {}
  double textWidth(std::string_view text, std::string_view fontName, double size) const override;
  double textHeight(std::string_view text, std::string_view fontName, double size) const override;

 private:
  // The answers kept, by the font, the size to the bit and the text: a
  // layout asks for the same few texts again and again, hundreds of
  // thousands of times, so each is found by its hash in one flat table and
  // its key read from one string of them all.
  class Answers {
   public:
    // The answer kept under key, or nullptr.
    const double* find(std::string_view key, std::uint64_t hash) const;
    void keep(std::string_view key, std::uint64_t hash, double answer);

   private:
    struct Slot {
      std::uint64_t hash = 0;  // 0 where empty
      std::size_t keyAt = 0, keyLength = 0;
      double answer = 0;
    };
    void grow();
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::string keys_;
  };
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
