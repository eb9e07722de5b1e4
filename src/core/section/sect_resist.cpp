/*
 * Derives resisting forces from the stress-point values JudgePoint stored. For each check case it
 * picks the matching envelope force and, when its sign suits the entry, stores it beside a
 * resisting value read from the selected points and divided by the non-uniformity factor. The
 * girder kinds differ only in which points are read.
 */
#include "section/sect_resist.h"

#include <cmath>
#include <cstddef>

#include "model/maths.h"
#include "section/sect_check_walk.h"

namespace girvane {
namespace {

struct ResistPoints {
  std::size_t MomentA = 0;
  std::size_t MomentB = 0;
  std::size_t Shear = 0;
};

constexpr ResistPoints kFourPoints{0, 3, 1};
constexpr ResistPoints kBoxPoints{1, 5, 9};

void Clear(ResistCase& t) {
  t.Present = 0;
  t.Design = 0.0;
  t.Resist = 0.0;
  t.Exceeds = 1;
}

String CalcSectResist(DataSet& ds, Byte state, const ResistPoints& points) {
  const Double factorM = ds.UnevenFactorM;
  const Double factorS = ds.UnevenFactorS;
  // Checked before the walk, so a bad factor leaves every entry as it was.
  if (!(factorM > 0.0) || !(factorS > 0.0)) return "ErrUnevenFactor";
  ForEachCheckCase(ds, state, [&](CheckCase& one) {
    ResistCase& t = ResistAt(ds, state, one.At).Cases[static_cast<std::size_t>(one.Case)];
    const SectCaseResult& r = one.Result;
    if (r.Present != 1 || one.Case == 4) {
      Clear(t);
      return;
    }
    t.Present = 1;
    const bool moment = one.Case <= 1;
    const Double design = moment ? one.Envelope.M : one.Envelope.S;
    const bool positiveEntry = one.Case == 0 || one.Case == 2;
    // An entry whose force has the other sign stays Present = 1 but gets zero values and Exceeds =
    // 1.
    const bool applies = positiveEntry ? design > 0.0 : design < 0.0;
    if (!applies) {
      t.Design = 0.0;
      t.Resist = 0.0;
      t.Exceeds = 1;
      return;
    }
    t.Design = design;
    if (moment) {
      // E.g. resisting moments -5000 and 4000 with factor 1.1 give 4000 / 1.1 = 3636.4.
      t.Resist =
          AbsMin(r.Points[points.MomentA].ResistMoment, r.Points[points.MomentB].ResistMoment) /
          factorM;
    } else {
      const Double shear = std::abs(r.Points[points.Shear].ResistShear) / factorS;
      t.Resist = positiveEntry ? shear : -shear;
    }
    t.Exceeds = std::abs(t.Resist) > std::abs(t.Design) ? 1 : 0;
  });
  return {};
}

}  // namespace

String CalcSectResistOG(DataSet& ds, Byte state) {
  return CalcSectResist(ds, state, kFourPoints);
}

String CalcSectResistIG(DataSet& ds, Byte state) {
  return CalcSectResist(ds, state, kFourPoints);
}

String CalcSectResistBG(DataSet& ds, Byte state) {
  return CalcSectResist(ds, state, kBoxPoints);
}

}  // namespace girvane
