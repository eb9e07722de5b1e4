#pragma once
// Conversion between UTF-8 (the text held in memory) and code page 932 (the
// project files and every byte-width rule). Each call opens its own converter,
// so the functions may be used from any thread.
#include <optional>
#include <string>
#include <string_view>

namespace girvane {

// The code page 932 bytes of utf8; nullopt when it holds a character the code
// page cannot represent, or is not valid UTF-8.
std::optional<std::string> toCp932(std::string_view utf8);

// As toCp932, but every character that cannot be represented (and every
// invalid UTF-8 sequence) becomes one "?", the byte such text takes in a file
// written by the code page's own conversion.
std::string toCp932Lossy(std::string_view utf8);

// The UTF-8 text of code page 932 bytes. A byte that starts no valid character
// (or a lead byte cut off at the end) becomes U+FFFD; decoding then goes on
// with the next byte, so nothing else is lost.
std::string fromCp932(std::string_view bytes);

// As fromCp932, but nullopt when any byte starts no valid character: for
// files whose text our own writer made, where such a byte means damage.
std::optional<std::string> fromCp932Exact(std::string_view bytes);

// True when every character of utf8 has a code page 932 form.
bool representableInCp932(std::string_view utf8);

// The text as it reads back after a round trip through code page 932: several
// characters share one code (U+2212 MINUS SIGN reads back as U+FF0D, U+301C as
// U+FF5E, U+2014 as U+2015, U+00A5 as "\" ...), so storing text in this form
// makes a save and reopen give the identical text. nullopt when a character
// cannot be represented at all.
std::optional<std::string> normaliseForCp932(std::string_view utf8);

}  // namespace girvane
