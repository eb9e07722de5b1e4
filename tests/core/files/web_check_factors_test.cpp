// The factors a web check applied, read back from its records against the
// table they were made from: by the upper or the lower edge stress, whichever
// is the more compressed, by the shear and by the bearing stress under the
// roller, for every lower-side method.
#include "files/web_check_factors.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/web/web_fixture.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::HandTable;
using testing::PlainHalf;

constexpr WebCheckApplied kChecked{1.1, 1.2, 1.3, 0};
constexpr WebCheckApplied kEdited{1.65, 2.4, 1.69, 0};

// Two rows checked with the factors above, then the factors edited.
DataSet Checked(Double sigmaU, Double sigmaL, Double reaction, Byte method, Byte flange = 0) {
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = sigmaU;
  h.SigmaL = sigmaL;
  h.Tau = 40000;
  h.Reaction = reaction;
  DataSet ds = HandTable(h, 2, method);
  ds.LowerFlangeInReaction = flange;
  ds.UnevenFactorM = kChecked.UnevenFactorM;
  ds.UnevenFactorS = kChecked.UnevenFactorS;
  ds.UnevenFactorR = kChecked.UnevenFactorR;
  testing::ScriptedUi ui;
  EXPECT_TRUE(CalcWebCheck(ds, ui, 0));
  ds.UnevenFactorM = kEdited.UnevenFactorM;
  ds.UnevenFactorS = kEdited.UnevenFactorS;
  ds.UnevenFactorR = kEdited.UnevenFactorR;
  return ds;
}

TEST(WebFactorsOfRecords, TheFactorsOfTheCheckByEveryRecordThatShowsThem) {
  struct Case {
    const char* what;
    Double sigmaU, sigmaL, reaction;
    Byte method, flange;
    bool reactionShown;
  };
  const Case cases[] = {
      {"upper edge compressed, code", 100000, -80000, 0, 0, 0, false},
      {"lower edge compressed, code", -60000, 90000, 0, 0, 0, false},
      {"lower edge compressed, DASt", -60000, 90000, 500, 0, 0, true},
      {"upper edge compressed, DASt", 100000, -80000, 500, 0, 0, true},
      {"lower edge compressed, guideline 2001", -60000, 90000, 500, 1, 0, true},
      {"guideline 2012 with the flange", -60000, 90000, 500, 2, 1, true},
      {"handbook", 100000, 90000, 500, 3, 0, true},
      // DASt spreads the reaction from the flange's far side: the records
      // keep no stress that carries it whole.
      {"DASt with the flange", -60000, 90000, 500, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DataSet ds = Checked(c.sigmaU, c.sigmaL, c.reaction, c.method, c.flange);
    const WebCheckApplied read = WebFactorsOfRecords(ds, 0);
    EXPECT_NEAR(read.UnevenFactorM, kChecked.UnevenFactorM, 1e-12);
    EXPECT_NEAR(read.UnevenFactorS, kChecked.UnevenFactorS, 1e-12);
    EXPECT_NEAR(read.UnevenFactorR,
                c.reactionShown ? kChecked.UnevenFactorR : kEdited.UnevenFactorR, 1e-12);
    EXPECT_EQ(read.LowerFlangeInReaction, c.flange);
  }
}

// What no record shows stays as the data set holds it; a factor that some
// record shows as it stands stays exactly, even when a row of the table was
// edited since; a state without records gives the data set's.
TEST(WebFactorsOfRecords, WhatNoRecordShowsStays) {
  struct Case {
    const char* what;
    std::function<void(DataSet&)> edit;
    WebCheckApplied read;
    Byte state = 0;
  };
  const Case cases[] = {
      {"unchanged factors",
       [](DataSet& d) {
         d.UnevenFactorM = kChecked.UnevenFactorM;
         d.UnevenFactorS = kChecked.UnevenFactorS;
         d.UnevenFactorR = kChecked.UnevenFactorR;
       },
       kChecked},
      {"a row's stresses edited since",
       [](DataSet& d) {
         d.UnevenFactorM = kChecked.UnevenFactorM;
         d.UnevenFactorS = kChecked.UnevenFactorS;
         d.UnevenFactorR = kChecked.UnevenFactorR;
         d.WebPanels(0, 0).Upper.SigmaU *= 3;
         d.WebPanels(0, 0).Upper.Tau *= 3;
         d.WebPanels(0, 0).Lower.Reaction *= 3;
       },
       kChecked},
      {"no stress, no shear, no reaction",
       [](DataSet& d) {
         for (std::size_t row = 0; row < 2; ++row)
           for (std::size_t web = 0; web < 2; ++web)
             for (WebPanelPartRecord* h :
                  {&d.WebPanels(web, row).Upper, &d.WebPanels(web, row).Lower}) {
               h->SigmaU = h->SigmaL = h->Tau = h->Reaction = 0;
             }
       },
       kEdited},
      {"no state after reinforcement",
       [](DataSet& d) { d.WebResultSum = Array3<WebSumRecord>(1, 2, 2); }, kEdited, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataSet ds = Checked(100000, -80000, 500, 2);
    c.edit(ds);
    EXPECT_EQ(WebFactorsOfRecords(ds, c.state), c.read);
  }
}

}  // namespace
}  // namespace girvane
