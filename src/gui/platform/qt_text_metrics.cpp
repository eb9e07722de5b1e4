/*
 * Maps Windows font names onto IPA families and measures text in those fonts. A width is the sum
 * of per-character advances, each measured once at ReferencePixels and cached per font, then
 * scaled linearly to the size asked for. When any character cannot be measured on its own
 * (malformed UTF-8, an unassigned or shaped character, or a glyph the font lacks), the whole
 * string is measured by Qt instead. fontOf remembers the font from the last call so that runs of
 * text in the same font skip the map lookup.
 */
#include "platform/qt_text_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace girvane::gui {

namespace {

// Fonts are measured at this pixel size and the answer scaled to the size
// asked for: large enough that rounding inside the font engine is negligible.
constexpr double ReferencePixels = 1000.0;

// 10 points in twips, the size a non-positive size stands for.
constexpr double FallbackPixels = 200.0;

}  // namespace

QString IpaFontFamily(std::string_view windowsName) {
  static const std::array<std::pair<std::string_view, const char*>, 8> map{{
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS Mincho", "IPAMincho"},
      {"MS Gothic", "IPAGothic"},
      {"MS PMincho", "IPAPMincho"},
      {"MS PGothic", "IPAPGothic"},
  }};
  // Names are matched as exact bytes, in both the full-width and the ASCII spellings.
  for (const auto& [windows, ipa] : map)
    if (windows == windowsName) return QString::fromLatin1(ipa);
  // Any unknown name falls back to IPAMincho.
  return QStringLiteral("IPAMincho");
}

QFont MappedFont(std::string_view windowsName, double pixelSize) {
  QFont font(IpaFontFamily(windowsName));
  // Hinting and kerning are off so that widths scale linearly and the sum of per-character
  // advances matches the string's width.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  // A non-positive size uses 200, the result is rounded, and it is at least 1; for example, 0.4
  // rounds to 0 and becomes 1.
  font.setPixelSize(
      std::max(1, static_cast<int>(std::lround(pixelSize > 0 ? pixelSize : FallbackPixels))));
  return font;
}

namespace {

// NaN marks a character as unmeasurable, which keeps it distinct from a real width of 0.
constexpr double Unmeasured = std::numeric_limits<double>::quiet_NaN();

// The next code point of UTF-8 text from at, moving at past it; nullopt for
// bytes that are no well-formed character.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  // A sequence cut short by the end of the text is rejected.
  if (at + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and surrogates; for example, C0 80 decodes to 0,
  // which is below 0x80, so nullopt is returned.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  at += static_cast<std::size_t>(length);
  return cp;
}

// Whether Qt lays the character out the same on its own as among others: a
// spacing character of a script without contextual shaping, in the basic
// plane.
bool LaidOutAlone(char32_t cp) {
  // Characters outside the basic plane return false because a single QChar cannot hold them.
  if (cp > 0xFFFF) return false;
  switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned: return false;
    default: break;
  }
  switch (QChar::script(cp)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana: return true;
    default: return false;
  }
}

}  // namespace

QtTextMetrics::MeasuredFont::MeasuredFont(const QFont& font)
    : metrics(font), lineHeight(metrics.ascent() + metrics.descent()) {}

QtTextMetrics::MeasuredFont& QtTextMetrics::fontOf(std::string_view fontName) const {
  // Fast path for the same name as the last call.
  if (lastFont_ != nullptr && lastName_ == fontName) return *lastFont_;
  std::string key(fontName);
  auto found = fonts_.find(key);
  if (found == fonts_.end())
    found = fonts_.try_emplace(key, MappedFont(fontName, ReferencePixels)).first;
  // Elements of an unordered map stay where they are when it grows.
  lastFont_ = &found->second;
  lastName_ = std::move(key);
  return found->second;
}

double QtTextMetrics::advanceOf(MeasuredFont& font, char32_t character) const {
  auto measure = [&] {
    // The inFontUcs4 check keeps glyphs from fallback fonts out of the cache.
    if (LaidOutAlone(character) && font.metrics.inFontUcs4(character))
      return font.metrics.horizontalAdvance(QString(QChar(static_cast<char16_t>(character))));
    return Unmeasured;
  };
  // Characters outside the basic plane go in a map; they are never laid out alone, so NaN is
  // cached for them.
  if (character > 0xFFFF) {
    auto found = font.advances.find(character);
    if (found == font.advances.end()) found = font.advances.emplace(character, measure()).first;
    return found->second;
  }
  // Basic-plane advances sit in 256-entry blocks allocated on first use; for example, U+3042 goes
  // to block 0x30, slot 0x42.
  std::unique_ptr<AdvanceBlock>& block = font.blocks[character >> 8];
  if (!block) block = std::make_unique<AdvanceBlock>();
  const std::size_t at = character & 0xFF;
  // A separate measured flag is needed because NaN is also a cached result.
  if (!block->measured[at]) {
    block->advance[at] = measure();
    block->measured[at] = true;
  }
  return block->advance[at];
}

double QtTextMetrics::textWidth(std::string_view text, std::string_view fontName,
                                double size) const {
  if (text.empty()) return 0.0;
  MeasuredFont& font = fontOf(fontName);
  double width = 0.0;
  for (std::size_t at = 0; at < text.size();) {
    std::optional<char32_t> character = NextCodePoint(text, at);
    double advance = character ? advanceOf(font, *character) : Unmeasured;
    // One unmeasurable character makes Qt measure the whole string, and the partial sum is
    // discarded.
    if (std::isnan(advance)) {
      QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      width = font.metrics.horizontalAdvance(qtext);
      break;
    }
    width += advance;
  }
  // For example, a width of 5000 at the reference size 1000, asked at size 200, gives 1000.
  return width * size / ReferencePixels;
}

double QtTextMetrics::textHeight(std::string_view, std::string_view fontName, double size) const {
  // The text is ignored; the height is ascent plus descent at the reference size, scaled to the
  // size asked for.
  return fontOf(fontName).lineHeight * size / ReferencePixels;
}

}  // namespace girvane::gui
