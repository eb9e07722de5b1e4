#include "draw/text_wrap.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/text_bytes.h"

namespace girvane {
namespace {

// Widths in half-width columns: a full-width character takes two, as the
// report's fixed-pitch font sets it.
double Columns(std::string_view text) {
  return static_cast<double>(LenByte(text));
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line;
  return out;
}

TEST(WrapToWidth, BreaksWhereAReaderExpects) {
  struct Case {
    const char* name;
    const char* text;
    double width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fits", "座屈係数 ｋσ", 13, {"座屈係数 ｋσ"}},
      {"fits exactly", "ABCDEF", 6, {"ABCDEF"}},
      {"empty", "", 4, {""}},
      // The R label breaks after its comma, not inside a rule.
      {"after a comma",
       "座屈パラメータ Ｒ(=0.90-0.10ψ,ψ<-1:1.0)",
       35,
       {"座屈パラメータ Ｒ(=0.90-0.10ψ,", "ψ<-1:1.0)"}},
      {"every comma as needed",
       "座屈パラメータ Ｒ(=0.90-0.10ψ,ψ<-1:1.0,せん断のみ:1.0)",
       35,
       {"座屈パラメータ Ｒ(=0.90-0.10ψ,", "ψ<-1:1.0,せん断のみ:1.0)"}},
      // The blank at a break stays at its line's end and is not measured.
      {"after a blank", "AB CD EF", 4, {"AB ", "CD ", "EF"}},
      {"a trailing blank is not measured", "AB CD EF", 5, {"AB CD ", "EF"}},
      {"blanks at the break", "AB   CD", 3, {"AB   ", "CD"}},
      {"full-width blank", "応力度　σ1", 7, {"応力度　", "σ1"}},
      {"full-width comma", "パネル①、パネル②", 10, {"パネル①、", "パネル②"}},
      // Leading blanks are no break: the first line takes ink.
      {"leading blanks", "  ABCDEFGH", 6, {"  ABCD", "EFGH"}},
      // Without a blank or a comma: between full-width characters before
      // anywhere else.
      {"between full-width characters",
       "鋼構造架設設計施工指針",
       8,
       {"鋼構造架", "設設計施", "工指針"}},
      {"full-width before half-width", "AB鋼構造CD", 6, {"AB鋼構", "造CD"}},
      {"anywhere", "0.90-0.10", 4, {"0.90", "-0.1", "0"}},
      // A character wider than the line stands alone, whole.
      {"a character wider than the line", "鋼A", 1, {"鋼", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = WrapToWidth(c.text, c.width, Columns);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(Joined(lines), c.text);
    for (std::size_t n = 0; n + 1 < lines.size(); ++n) EXPECT_FALSE(lines[n].empty());
  }
}

// Texts of blanks, commas, half- and full-width characters from a seed: the
// lines joined are the text, and every line but one of a single character
// fits its width less its trailing blanks.
TEST(WrapToWidth, LosesNothingAndFitsEveryLine) {
  const char* const pieces[] = {" ", "　", ",", "、", "A", "9", ".", "-", "ψ", "鋼", "パ", "①"};
  std::mt19937 random(8501);
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    const double width = 1 + random() % 20;
    SCOPED_TRACE(text + " in " + std::to_string(width));
    const std::vector<std::string> lines = WrapToWidth(text, width, Columns);
    EXPECT_EQ(Joined(lines), text);
    for (const std::string& line : lines) {
      std::string inked = line;
      for (bool trimmed = true; trimmed;) {
        trimmed = inked.ends_with(' ') || inked.ends_with("　");
        if (trimmed) inked.resize(inked.size() - (inked.ends_with(' ') ? 1 : 3));
      }
      if (Columns(inked) > width) {
        EXPECT_LE(inked.size(), 3u) << line;
      }
    }
  }
}

}  // namespace
}  // namespace girvane
