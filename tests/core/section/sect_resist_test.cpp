/*
 * Checks CalcSectResistIG, CalcSectResistOG and CalcSectResistBG. Each reads the resisting moment
 * and shear stored at section points, divides them by the uneven factors, and writes one
 * ResistCase per envelope slot beside the design value taken from MaxForceSect. Slots 0 to 3 hold
 * Mmax, Mmin, Smax and Smin, and all tests use state 0, section 0, position 1. An empty returned
 * string means success. In these cases Exceeds is 1 only when the resist magnitude is strictly
 * above the design magnitude or the entry was cleared.
 */
#include "section/sect_resist.h"

#include <gtest/gtest.h>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::SectionModel;

DataSet OneSpan() {
  DataSet ds = SectionModel({{2, 10}}, {{2, 10}}, {{2, 10}});
  // Unit factors make the resist equal the stored point values until a test changes them.
  ds.UnevenFactorM = 1.0;
  ds.UnevenFactorS = 1.0;
  return ds;
}

// Present plate-girder cases 0 to 4 at section 0, position C: resisting
// moments at the flange fibres and a resisting shear at the upper web edge.
void SetPlatePoints(DataSet& ds, Double upper, Double lower, Double shear) {
  // All five slots are marked present, so each one gets an entry.
  for (int c = 0; c < 5; ++c) {
    SectCaseResult& r = ds.SectResultSect(0, 0, 1).Cases[static_cast<std::size_t>(c)];
    r.Present = 1;
    r.Points[0].ResistMoment = upper;
    r.Points[3].ResistMoment = lower;
    r.Points[1].ResistShear = shear;
  }
}

// This is the design envelope for the same section and position that SetPlatePoints fills.
MaxForceCase& Envelope(DataSet& ds, int c) {
  return ds.MaxForceSect(0, 1).Cases[static_cast<std::size_t>(c)];
}

const ResistCase& Entry(const DataSet& ds, int c) {
  return ds.ResistSect(0, 0, 1).Cases[static_cast<std::size_t>(c)];
}

TEST(SectResistTest, WorkedExample) {
  DataSet ds = OneSpan();
  // The resist is the smaller flange fibre, min(5000, 4200) = 4200, and the design of 4500 is
  // above it.
  SetPlatePoints(ds, 5000, 4200, 0);
  Envelope(ds, 0).M = 4500;
  EXPECT_EQ(CalcSectResistIG(ds, 0), "");
  EXPECT_EQ(Entry(ds, 0).Present, 1);
  EXPECT_EQ(Entry(ds, 0).Design, 4500);
  EXPECT_EQ(Entry(ds, 0).Resist, 4200);
  EXPECT_EQ(Entry(ds, 0).Exceeds, 0);  // "NG"

  // The factor divides the resistance: 4200 / 1.2 = 3500, while the design stays as it was.
  ds.UnevenFactorM = 1.2;
  EXPECT_EQ(CalcSectResistIG(ds, 0), "");
  EXPECT_DOUBLE_EQ(Entry(ds, 0).Resist, 3500);
  EXPECT_EQ(Entry(ds, 0).Design, 4500);
}

TEST(SectResistTest, ShearEntriesAreSignedByTheirSlot) {
  DataSet ds = OneSpan();
  ds.UnevenFactorS = 2.0;
  // Shear resist is 800 / 2.0 = 400. The Smin slot takes it as −400, and |−500| > 400 gives 0.
  SetPlatePoints(ds, 0, 0, 800);
  Envelope(ds, 2).S = 300;
  Envelope(ds, 3).S = -500;
  EXPECT_EQ(CalcSectResistOG(ds, 0), "");
  EXPECT_EQ(Entry(ds, 2).Design, 300);
  EXPECT_EQ(Entry(ds, 2).Resist, 400);
  EXPECT_EQ(Entry(ds, 2).Exceeds, 1);
  EXPECT_EQ(Entry(ds, 3).Design, -500);
  EXPECT_EQ(Entry(ds, 3).Resist, -400);
  EXPECT_EQ(Entry(ds, 3).Exceeds, 0);
}

TEST(SectResistTest, DesignValuesOfTheWrongSignClearTheEntry) {
  struct Case {
    const char* what;
    int c;
    Double m, s;
  };
  // Each row puts the design value on the wrong side of zero for its slot, with zero counted as
  // wrong. The entry stays present, but Design and Resist become 0 and Exceeds becomes 1.
  const Case cases[] = {
      {"Mmax of 0", 0, 0, 100},      {"Mmin positive", 1, 50, 100}, {"Smax of 0", 2, 100, 0},
      {"Smax negative", 2, 100, -3}, {"Smin positive", 3, 100, 3},
  };
  for (const Case& k : cases) {
    // A fresh data set per row keeps one row's envelope out of the next row.
    DataSet ds = OneSpan();
    SetPlatePoints(ds, 3000, 3000, 800);
    Envelope(ds, k.c).M = k.m;
    Envelope(ds, k.c).S = k.s;
    EXPECT_EQ(CalcSectResistIG(ds, 0), "");
    const ResistCase& e = Entry(ds, k.c);
    EXPECT_EQ(e.Present, 1) << k.what;
    EXPECT_EQ(e.Design, 0) << k.what;
    EXPECT_EQ(e.Resist, 0) << k.what;
    EXPECT_EQ(e.Exceeds, 1) << k.what;
  }
}

TEST(SectResistTest, EqualMagnitudesAndTiesAndZeroFibres) {
  DataSet ds = OneSpan();
  // The upper fibre of −3000 and the lower fibre of 3000 have equal magnitude.
  SetPlatePoints(ds, -3000, 3000, 0);
  Envelope(ds, 1).M = -3000;
  EXPECT_EQ(CalcSectResistIG(ds, 0), "");
  EXPECT_EQ(Entry(ds, 1).Resist, -3000);  // the first of a tie
  EXPECT_EQ(Entry(ds, 1).Exceeds, 0);     // equal is not exceeding

  // The zero upper fibre now has the smaller magnitude, so Resist becomes 0 and a design of 10
  // gives 0.
  SetPlatePoints(ds, 0, 3000, 0);
  Envelope(ds, 0).M = 10;
  EXPECT_EQ(CalcSectResistIG(ds, 0), "");
  EXPECT_EQ(Entry(ds, 0).Resist, 0);
  EXPECT_EQ(Entry(ds, 0).Exceeds, 0);
}

TEST(SectResistTest, BoxReadsTheLeftWebPoints) {
  DataSet ds = OneSpan();
  for (int c = 0; c < 5; ++c) {
    SectCaseResult& r = ds.SectResultSect(0, 0, 1).Cases[static_cast<std::size_t>(c)];
    r.Present = 1;
    // Boxes take the moment from points 1 and 5, the smaller being 8000, and the shear from point
    // 9.
    r.Points[0].ResistMoment = 100;  // not read by boxes
    r.Points[1].ResistMoment = 9000;
    r.Points[5].ResistMoment = 8000;
    r.Points[9].ResistShear = 1e100;
  }
  Envelope(ds, 0).M = 1000;
  Envelope(ds, 2).S = 10;
  Envelope(ds, 3).S = -10;
  EXPECT_EQ(CalcSectResistBG(ds, 0), "");
  EXPECT_EQ(Entry(ds, 0).Resist, 8000);
  EXPECT_EQ(Entry(ds, 2).Resist, 1e100);
  EXPECT_EQ(Entry(ds, 2).Exceeds, 1);
  EXPECT_EQ(Entry(ds, 3).Resist, -1e100);
  EXPECT_EQ(Entry(ds, 3).Exceeds, 1);
}

TEST(SectResistTest, RmaxIsClearedSixthUntouchedOtherStateKept) {
  DataSet ds = OneSpan();
  SetPlatePoints(ds, 3000, 3000, 800);
  // These slots are preloaded with non-default values so that any change made by the call shows.
  ds.ResistSect(0, 0, 1).Cases[4] = {1, 5, 5, 0};
  ds.ResistSect(0, 0, 1).Cases[5] = {1, 6, 6, 0};
  ds.ResistSect(1, 0, 1).Cases[0] = {1, 7, 7, 0};
  ds.ResistBlock(0, 0, 0).Cases[0] = {1, 8, 8, 0};  // block case not present
  Envelope(ds, 4).M = 100;
  EXPECT_EQ(CalcSectResistIG(ds, 0), "");
  // Slot 4 comes back as {0, 0, 0, 1} even though its envelope holds a moment. Slot 5, the sixth
  // slot, keeps its values.
  EXPECT_EQ(Entry(ds, 4), (ResistCase{0, 0, 0, 1}));
  EXPECT_EQ(Entry(ds, 5), (ResistCase{1, 6, 6, 0}));
  EXPECT_EQ(ds.ResistSect(1, 0, 1).Cases[0], (ResistCase{1, 7, 7, 0}));
  // The state-0 block entry is reset as well, while the state-1 section entry above is kept.
  EXPECT_EQ(ds.ResistBlock(0, 0, 0).Cases[0], (ResistCase{0, 0, 0, 1}));
}

TEST(SectResistTest, FactorOfZeroIsRefused) {
  DataSet ds = OneSpan();
  SetPlatePoints(ds, 3000, 3000, 800);
  Envelope(ds, 0).M = 100;
  ds.UnevenFactorM = 0;
  // A zero moment factor gives a message and leaves the entry at its default.
  EXPECT_NE(CalcSectResistIG(ds, 0), "");
  EXPECT_EQ(Entry(ds, 0), ResistCase{});
}

}  // namespace
}  // namespace girvane
