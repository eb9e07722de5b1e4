#pragma once
// Ordinary launched plate and box girders made from a seed, for the tests that must
// hold on every bridge an engineer may enter, not only on a few listed ones.
// Each is what the input windows leave once every launching input, the
// section conditions, the section dimensions and the web basic conditions have
// been entered and confirmed: one to four spans between the abutments, a
// yard behind the first abutment with temporary supports, a main girder of
// members from 0.5 m up (long girders of short members among them), a
// launching nose or none, block groups joined from the front backwards with
// a carriage under the rear of each, and names of 1 to 40 characters in every
// name field (as a file may hold them), names of one kind differing at their
// end. The launch is generated automatically and ends with the main girder
// over the abutments, so the spans agree with the support positions and the
// girder with its launch.
#include <cstdint>
#include <string>

#include "model/dataset.h"

namespace girvane::testing {

struct GeneratedBridge {
  DataSet ds;           // every input confirmed, nothing calculated
  std::string summary;  // what the seed made, for a failure message
};

GeneratedBridge GenerateBridge(std::uint64_t seed);

// A bridge of a second family, from its own seeds: drawn as above, with
// one shape or more that the first family seldom or never reaches: fixed
// supports 0.5 to 5 m from another (yard supports close behind A1 and to
// each other, a bent just ahead of A1, bents standing in the spans, some
// in pairs), box girders whose long sections have sections of 0.5 to 1 m
// between them, and girders of 60 to 80 nodes. The first family's bridges
// stay what their seeds made.
GeneratedBridge GenerateWidenedBridge(std::uint64_t seed);

// A bridge of a third family, from seeds of its own: drawn as the widened
// ones with short sections of 0.5 to 1 m between long ones, 20 to 40
// supports and carriages in all, and names of 30 to 40 characters for its
// sections, supports and carriages: the reaction figure's legend of two
// dozen long names wrapped, and long names over short sections in the
// section-force figure. The other families' bridges stay what their seeds
// made.
GeneratedBridge GenerateLongNamedBridge(std::uint64_t seed);

// A bridge of a fourth family, from seeds of its own, for a crowded step
// figure: drawn as the widened ones on girders of 24 to 40 nodes, with 12
// to 16 carriages under main-girder nodes, named with 30 to 40 characters,
// and 15 fixed supports or more (bents drawn along the girder's way, 2 m
// from another at least), some with short sections between long ones. The
// other families' bridges stay what their seeds made.
GeneratedBridge GenerateCrowdedStepBridge(std::uint64_t seed);

// A bridge of a fifth family, from seeds of its own: drawn as the widened
// ones on main girders of runs of long members (5 to 10 m) broken by
// clusters of one to three members of 0.5, 1 or 1.5 m, half of them box
// girders: short members between long ones, whose lengths the model
// figure and the rib arrangement find their rows taken by the
// neighbours' lengths. The other families' bridges stay what their seeds
// made.
GeneratedBridge GenerateShortMemberBridge(std::uint64_t seed);

// Runs the six commands of the Calculation menu on the project as a user
// does, every question answered with its default, the web check after
// reinforcement through its dialog with the reinforcement mode given (0 by
// hand, 1 automatic). "" when every command finished; otherwise what stopped
// them: the first error box shown, or the command that did not finish. An
// overturning ratio below the safety factor but above 1 is a warning, not a
// failure; a girder that would overturn is one.
std::string CalculateGeneratedBridge(DataSet& ds, int reinforceMode);

// A name of at least `characters` characters (fewer only where the number
// needs more) made of the characters of pool and ending in number, so that
// the names of one kind differ at their end. Full-width names take
// full-width digits.
std::string NumberedName(std::string_view pool, std::size_t characters, std::size_t number,
                         bool fullWidth);

}  // namespace girvane::testing
