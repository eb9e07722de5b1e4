# Writes the version and release date of this build into OUTPUT, touching the
# file only when its text changes. The release date is the day of the last
# commit; outside a repository it is FALLBACK_DATE (the day of configuring).
execute_process(
  COMMAND git -C "${SOURCE_DIR}" log -1 --format=%cd --date=short
  OUTPUT_VARIABLE date
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status
  ERROR_QUIET)
if(NOT status EQUAL 0 OR date STREQUAL "")
  set(date "${FALLBACK_DATE}")
endif()
set(text "// Written by the build: the version and release date of this build.
namespace girvane::gui {
extern const char* const BuildVersion;
extern const char* const BuildReleaseDate;
const char* const BuildVersion = \"${VERSION}\";
const char* const BuildReleaseDate = \"${date}\";
}  // namespace girvane::gui
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
