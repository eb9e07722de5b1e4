/*
 * NumberEntry gives the put value until its text changes; FromGrid turns a grid cell back into the
 * stored unit.
 */
#include "app/input/edited_values.h"

#include "model/number_parse.h"

namespace girvane {

void NumberEntry::put(double value, std::string text_) {
  shown = value;
  text = std::move(text_);
}

void NumberEntry::take(std::string text_) {
  if (text_ != text) shown.reset();
  text = std::move(text_);
}

std::optional<double> NumberEntry::number() const {
  if (shown) return shown;
  return parseEnteredNumber(text);
}

double FromGrid(double cell, double stored, GridUnit u) {
  // An unchanged cell returns stored itself, because dividing back may differ in the last bits.
  if (cell == ToGrid(stored, u)) return stored;
  return cell * u.div / u.mul;
}

}  // namespace girvane
