#pragma once
// What a canvas has worked out about texts in one font at one scale, kept
// for it and its copies: a figure drawn in many trial layouts, each on a
// copy of its page, breaks the same texts into the same lines in every
// trial, and each break measures the text many times over. Kept by the
// font's name and size and the page's scale, as Canvas::textWidth reads
// them, an answer is the one measuring afresh would give, to the bit.
//
// It holds at most MostTexts texts: past that it forgets them all and
// begins again, so that a report of thousands of pages drawn on one canvas
// holds no more than a page's worth. Like the canvas, it is used on one
// thread.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace girvane {

class TextMemo {
 public:
  // What a text's measure depends on besides the text: the font's name,
  // its size (logical y units) and twips per logical unit along x and y.
  struct Font {
    std::string_view name;
    double size = 0, perUnitX = 0, perUnitY = 0;
  };

  static constexpr std::size_t MostTexts = 4096;

  // The lines text was broken into as so many lines in font, nullptr where
  // none are kept. Valid until the next keepWrapped.
  const std::vector<std::string>* wrapped(const Font& font, std::string_view text, int lines);
  void keepWrapped(const Font& font, std::string_view text, int lines,
                   std::vector<std::string> wrapped);

  // How many texts it holds, in all its fonts.
  std::size_t size() const { return texts_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  struct Kept {
    // By the count of lines, from 1; an empty list where not kept (a
    // break has one line at least).
    std::vector<std::vector<std::string>> wrapped;
  };
  struct FontTexts {
    std::string name;
    double size, perUnitX, perUnitY;
    std::unordered_map<std::string, Kept, Hash, std::equal_to<>> texts;
  };
  FontTexts* find(const Font& font);
  FontTexts& findOrAdd(const Font& font);

  std::vector<FontTexts> fonts_;
  std::size_t last_ = 0;  // the font asked for last
  std::size_t texts_ = 0;
};

}  // namespace girvane
