#pragma once
// Finding what a figure wrote on its canvas by the text itself.
#include <string>
#include <vector>

#include "draw/canvas.h"

namespace girvane::testing {

// Every text drawn as exactly `text`, in drawing order.
inline std::vector<const CanvasText*> Texts(const Canvas& c, const std::string& text) {
  std::vector<const CanvasText*> found;
  for (const CanvasText& t : c.texts())
    if (t.text == text) found.push_back(&t);
  return found;
}

// The first of them; null where there is none.
inline const CanvasText* Text(const Canvas& c, const std::string& text) {
  auto found = Texts(c, text);
  return found.empty() ? nullptr : found.front();
}

}  // namespace girvane::testing
