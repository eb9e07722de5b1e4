/*
 * Answers text widths and heights for one thread, keeping each answer so the same question is not
 * asked twice. kept packs the font, the size's bits and the text into the reused key_ buffer and
 * looks the key up in that measure's own table. On a miss it asks the shared metrics under the
 * shared lock and stores the answer. Each table probes a flat slot array, and the slots point by
 * offset and length into one string holding every key.
 */
#include "draw/thread_text_metrics.h"

#include <cstring>
#include <functional>

namespace girvane {

namespace {

// The font, the size to the bit and the text, apart.
void KeyOf(std::string& key, std::string_view text, std::string_view fontName, double size) {
  // The zero byte after the font name marks where the name ends.
  key.assign(fontName);
  key.push_back('\0');
  char bits[sizeof size];
  // The size is copied bit for bit, so only an identical double finds a kept answer; 0.0 and -0.0
  // are kept apart.
  std::memcpy(bits, &size, sizeof size);
  key.append(bits, sizeof bits);
  key.append(text);
}

// The key's hash, never 0 (which marks an empty slot).
std::uint64_t HashOf(std::string_view key) {
  // Setting the low bit makes every hash odd, so no key's hash equals the 0 of an empty slot.
  return static_cast<std::uint64_t>(std::hash<std::string_view>{}(key)) | 1u;
}

}  // namespace

const double* ThreadTextMetrics::Answers::find(std::string_view key, std::uint64_t hash) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  // Linear probing needs the table size to be a power of two (1024, then doubled). The loop always
  // ends because keep leaves at least half the slots empty.
  for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.hash == 0) return nullptr;
    if (slot.hash == hash && slot.keyLength == key.size() &&
        std::memcmp(keys_.data() + slot.keyAt, key.data(), key.size()) == 0)
      return &slot.answer;
  }
}

void ThreadTextMetrics::Answers::keep(std::string_view key, std::uint64_t hash, double answer) {
  // With 1024 slots the 512th key still fits, and the 513th doubles the table first.
  if (2 * (used_ + 1) > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].hash != 0) at = (at + 1) & mask;
  slots_[at] = {hash, keys_.size(), key.size(), answer};
  keys_.append(key);
  ++used_;
}

void ThreadTextMetrics::Answers::grow() {
  // Slots are placed again by their stored hash alone. keys_ stays as it is, since each slot keeps
  // its offset into it.
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 1024 : 2 * old.size(), Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.hash == 0) continue;
    std::size_t at = static_cast<std::size_t>(slot.hash) & mask;
    while (slots_[at].hash != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

double ThreadTextMetrics::kept(Answers& answers, Measure measure, std::string_view text,
                               std::string_view fontName, double size) const {
  KeyOf(key_, text, fontName, size);
  const std::uint64_t hash = HashOf(key_);
  if (const double* found = answers.find(key_, hash)) return *found;
  double answer = 0;
  {
    // Only the call into the shared metrics is made under the lock; the lookup and the keep use
    // this thread's own tables.
    const std::lock_guard<std::mutex> hold(lock_);
    answer = (shared_.*measure)(text, fontName, size);
  }
  answers.keep(key_, hash, answer);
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
