#include "files/legacy_readers.h"

namespace girvane {

LegacyReader legacyReaderFor(Byte) {
  return nullptr;
}

}  // namespace girvane
