#pragma once
// A drawing written out whole, bit for bit: its window, page, current
// state and every item in drawing order. Two drawings with one fingerprint
// place every later text alike, so work that depends only on what is drawn
// may be kept by it and taken again.
#include <string>

#include "draw/canvas.h"

namespace girvane {

// Appends numbers and texts to a fingerprint, each exactly as it is.
class Fingerprint {
 public:
  Fingerprint& add(double value);
  Fingerprint& add(long long value);
  Fingerprint& add(int value) { return add(static_cast<long long>(value)); }
  Fingerprint& add(std::size_t value) { return add(static_cast<long long>(value)); }
  Fingerprint& add(bool value) { return add(static_cast<long long>(value)); }
  // Its length first, so that texts side by side stay apart.
  Fingerprint& add(const std::string& text);
  Fingerprint& add(const Canvas& draw);
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace girvane
