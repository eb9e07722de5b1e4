#pragma once
// The version of this build and the day it was released, written by the build
// from the project version and the date of the last commit.

namespace girvane::gui {

extern const char* const BuildVersion;
extern const char* const BuildReleaseDate;

}  // namespace girvane::gui
