#include "model/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace girvane {

namespace {

// glibc's "CP932" is the Windows variant; "SHIFT_JIS" lacks the vendor
// characters such as the circled digits.
constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Back to the initial shift state, as a fresh converter starts.
  void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  enum class Stop { Done, Invalid, Truncated };

  // Converts as much of in as possible, appending to out; in is advanced past
  // what was consumed. Stops at the end or at a sequence it cannot convert.
  Stop convert(std::string_view& in, std::string& out) {
    char buffer[1024];
    for (;;) {
      char* src = const_cast<char*>(in.data());
      std::size_t srcLeft = in.size();
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t rc = iconv(cd_, in.empty() ? nullptr : &src, &srcLeft, &dst, &dstLeft);
      const int error = errno;
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (!in.empty()) in.remove_prefix(in.size() - srcLeft);
      if (rc != static_cast<std::size_t>(-1)) {
        if (in.empty()) return Stop::Done;
        continue;
      }
      if (error == E2BIG) continue;
      if (error == EILSEQ) return Stop::Invalid;
      return Stop::Truncated;  // EINVAL: incomplete sequence at the end
    }
  }

 private:
  iconv_t cd_;
};

// Opening a converter costs far more than converting a short text, and the
// report measures the width of every text it prints: each thread keeps one
// converter per direction, reset before every use.
Converter& ToCp932() {
  thread_local Converter converter(kCp932, kUtf8);
  converter.reset();
  return converter;
}

Converter& FromCp932() {
  thread_local Converter converter(kUtf8, kCp932);
  converter.reset();
  return converter;
}

// Length of the UTF-8 sequence that lead starts; 1 for a stray byte, so that
// skipping always makes progress.
std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> toCp932(std::string_view utf8) {
  Converter& converter = ToCp932();
  std::string out;
  out.reserve(utf8.size());
  if (converter.convert(utf8, out) != Converter::Stop::Done) return std::nullopt;
  return out;
}

std::string toCp932Lossy(std::string_view utf8) {
  Converter& converter = ToCp932();
  std::string out;
  out.reserve(utf8.size());
  for (;;) {
    const Converter::Stop stop = converter.convert(utf8, out);
    if (stop == Converter::Stop::Done) return out;
    out.push_back('?');
    if (stop == Converter::Stop::Truncated) return out;
    std::size_t skip = utf8SequenceLength(static_cast<unsigned char>(utf8.front()));
    // A malformed sequence is skipped only up to its first non-continuation byte.
    std::size_t k = 1;
    while (k < skip && k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80) ++k;
    utf8.remove_prefix(k);
  }
}

std::string fromCp932(std::string_view bytes) {
  Converter& converter = FromCp932();
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  for (;;) {
    const Converter::Stop stop = converter.convert(bytes, out);
    if (stop == Converter::Stop::Done) return out;
    out.append(kReplacement);
    if (stop == Converter::Stop::Truncated) return out;
    bytes.remove_prefix(1);
  }
}

std::optional<std::string> fromCp932Exact(std::string_view bytes) {
  Converter& converter = FromCp932();
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  if (converter.convert(bytes, out) != Converter::Stop::Done) return std::nullopt;
  return out;
}

bool representableInCp932(std::string_view utf8) {
  return toCp932(utf8).has_value();
}

std::optional<std::string> normaliseForCp932(std::string_view utf8) {
  std::optional<std::string> bytes = toCp932(utf8);
  if (!bytes) return std::nullopt;
  return fromCp932(*bytes);
}

}  // namespace girvane
