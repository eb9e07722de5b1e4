// Lower sub-panels in tension at one edge, at both edges or at neither, under
// every lower-side method and tension check: every result, log value and
// detail-page text is a number, and the DASt check with the tensile stresses
// falls back to the check for shear and the reaction where those stresses
// give it no real value.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "core/report/web_detail_fixture.h"
#include "core/web/web_fixture.h"
#include "model/result_record_fields.h"
#include "report/web_detail_pages.h"
#include "report/web_detail_rows.h"
#include "web/panel_buckle_dast012.h"
#include "web/web_auto_reinforce.h"
#include "web/web_panel_checks.h"

namespace girvane {
namespace {

template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Counts the values of a record, nested records and arrays included, that
// are not finite numbers.
struct NonFinite {
  int count = 0;
  template <typename T>
  void operator()(const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(v)) ++count;
    } else if constexpr (IsArray<T>::value) {
      for (const auto& e : v) (*this)(e);
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, String>) {
      forEachField(v, *this);
    }
  }
};

template <typename Record>
int NonFiniteIn(const Record& r) {
  NonFinite n;
  forEachField(r, n);
  return n.count;
}

bool ShowsNoNumber(const std::string& text) {
  for (const char* bad : {"nan", "NaN", "inf", "Inf", "NAN", "INF"})
    if (text.find(bad) != std::string::npos) return true;
  return false;
}

struct Edges {
  const char* name;
  Double loaded;  // bottom edge, kN/m², compression positive
  Double far;     // top edge
};

// A web without lower stiffeners: its one lower sub-panel runs from the
// loaded edge to the top flange, so the edge stresses are the web's.
const Edges kEdges[] = {
    {"neither", 120000, 60000}, {"one", -80000, 120000},          {"one at zero", 0, 90000},
    {"both", -120000, -40000},  {"both, one at zero", -90000, 0}, {"both alike", -60000, -60000},
};

DataSet Lower(Byte method, Byte tension, const Edges& e, Double tau, Double reaction) {
  WebPanelPartRecord h = testing::PlainHalf();
  h.SigmaL = e.loaded;
  h.SigmaU = e.far;
  h.Tau = tau;
  h.Reaction = reaction;
  DataSet ds = testing::HandTable(h, 1, method);
  ds.LowerTensionCheck = tension;
  ds.WebCheckMethod[0] = method;
  testing::MarkRunsCurrent(ds, 4);
  return ds;
}

TEST(LowerTensionEdges, NoValueAnywhereIsNotANumber) {
  int dastFallbacks = 0;
  for (Byte method = 0; method <= 3; ++method) {
    for (Byte tension = 0; tension <= 2; ++tension) {
      for (const Edges& e : kEdges) {
        for (const Double tau : {0.0, 30000.0}) {
          for (const Double reaction : {0.0, 400.0}) {
            DataSet ds = Lower(method, tension, e, tau, reaction);
            CalcWebUpper(ds, 0, 0, 0);
            CalcWebLower(ds, 0, 0, 0);
            const std::string where = std::to_string(method) + "/" + std::to_string(tension) + " " +
                                      e.name + " τ " + std::to_string(tau) + " R " +
                                      std::to_string(reaction);
            EXPECT_EQ(NonFiniteIn(ds.WebResultSum(0, 0, 0)), 0) << where;
            EXPECT_EQ(NonFiniteIn(ds.WebResultDetail(0, 0, 0)), 0) << where;
            EXPECT_EQ(NonFiniteIn(ds.WebResultGuide(0, 0, 0)), 0) << where;
            EXPECT_EQ(NonFiniteIn(WebOrderEntryOf(ds, 0, 0, 1, 0, 1)), 0) << where;

            const WebLowerDetailRecord& sub = ds.WebResultDetail(0, 0, 0).LowerSub[0];
            if (DastCheckedWithoutTension(sub)) ++dastFallbacks;
            // Only the DASt check with the tensile stresses falls back.
            if (method != 0 || tension != 2 || reaction == 0) {
              EXPECT_FALSE(DastCheckedWithoutTension(sub)) << where;
            }

            testing::Doc d;
            ReadPrintWebDetail(ds, {true, true, 0, 0, false}, d.doc, 0, 0);
            for (int page = 1; page <= d.doc.pageCount(); ++page) {
              for (const std::string& line : d.lines(page))
                EXPECT_FALSE(ShowsNoNumber(line)) << where;
              for (const TableCell& c : d.cells(page)) EXPECT_FALSE(ShowsNoNumber(c.text)) << where;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(dastFallbacks, 0);
}

// Tension at both edges under DASt with the tensile stresses: unequal edge
// stresses give the stress ratio no meaning (ψ above 1, or one edge at 0), and
// even tension without shear leaves the comparison buckling stress without a
// finite value. The sub-panel is checked exactly as with the check for shear
// and the reaction, and marked; its page says so in one line under the title,
// in Japanese in either report language.
TEST(LowerTensionEdges, DastWithTensileStressesFallsBackWhereTheyGiveNoRealValue) {
  struct Case {
    Edges edges;
    Double tau;
  };
  const Case cases[] = {{kEdges[3], 30000}, {kEdges[3], 0}, {kEdges[4], 30000},
                        {kEdges[4], 0},     {kEdges[5], 0}, {{"both near", -60000, -60001}, 30000}};
  for (const Case& c : cases) {
    const Edges& e = c.edges;
    const std::string name = std::string(e.name) + " τ " + std::to_string(c.tau);
    DataSet withTension = Lower(0, 2, e, c.tau, 400);
    DataSet shearOnly = Lower(0, 1, e, c.tau, 400);
    CalcWebLower(withTension, 0, 0, 0);
    CalcWebLower(shearOnly, 0, 0, 0);
    WebLowerDetailRecord fallback = withTension.WebResultDetail(0, 0, 0).LowerSub[0];
    const WebLowerDetailRecord& plain = shearOnly.WebResultDetail(0, 0, 0).LowerSub[0];
    ASSERT_EQ(fallback.Computed, 1) << name;
    EXPECT_TRUE(DastCheckedWithoutTension(fallback)) << name;
    EXPECT_FALSE(DastCheckedWithoutTension(plain)) << name;
    EXPECT_EQ(fallback.SigmaX1, 1.0) << name;  // 0.001 N/mm²
    fallback.DastReserved1 = plain.DastReserved1;
    EXPECT_TRUE(fallback == plain) << name;
    EXPECT_TRUE(withTension.WebResultSum(0, 0, 0) == shearOnly.WebResultSum(0, 0, 0)) << name;

    for (const bool english : {false, true}) {
      withTension.PrtEnglish = english ? 1 : 0;
      testing::Doc d;
      ReadPrintWebDetail(withTension, {false, true, 0, 0, false}, d.doc, 0, 0);
      const std::vector<std::string> lines = d.lines(1);
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[0], "腹板パネル座屈（下側－パネル：4(1)-L）");
      // In Japanese in an English report too, as the rest of the page.
      EXPECT_EQ(lines[1],
                "　※パネル①：引張応力度では照査式が実数値とならないため、せん断と支点反力で照査")
          << name << " english " << english;
      EXPECT_EQ(lines.size(), 2u) << name;
    }
    // The page of the check for shear and the reaction as asked carries no
    // such line.
    testing::Doc d;
    ReadPrintWebDetail(shearOnly, {false, true, 0, 0, false}, d.doc, 0, 0);
    EXPECT_EQ(d.lines(1), std::vector<std::string>{"腹板パネル座屈（下側－パネル：4(1)-L）"});
  }
}

// Where the tensile stresses do give real values the check keeps them: a
// sub-panel in even tension with shear.
TEST(LowerTensionEdges, DastWithTensileStressesKeepsARealResult) {
  DastCheckRecord rec;
  rec.TensionMode = 2;
  rec.A = 1500;
  rec.B = 2000;
  rec.WebHeight = 2000;
  rec.T = 12;
  rec.Y1 = 0;
  rec.Y2 = 2000;
  rec.C = 500;
  rec.SigmaF = 235;
  rec.SigmaLoaded = -60;
  rec.SigmaFar = -60;
  rec.Tau = 30;
  rec.Reaction = 400000;
  CalcPanelBuckleDast012(rec, 0, 1.25);
  ASSERT_EQ(rec.Computed, 1);
  EXPECT_EQ(rec.SpareA, 0.0);
  EXPECT_EQ(rec.SigmaX1, -60);
  EXPECT_EQ(rec.SigmaX2, -60);
  EXPECT_TRUE(std::isfinite(rec.NuRatio));
}

// The log and the reinforcement see the fallback's result, not a failure
// that no stiffening can mend.
TEST(LowerTensionEdges, TheReinforcementStepsNoFurtherThanTheFallbackNeeds) {
  DataSet ds = Lower(0, 2, kEdges[3], 0, 100);
  ds.UpperAutoLevels = 0;
  ds.LowerAutoSequence = 3;
  ASSERT_EQ(CalcWebAutoReinforce(ds, 1), "");
  ASSERT_GE(ds.WebOrderCount, 2);
  for (const WebOrderRecord& e : ds.WebOrderLog) EXPECT_EQ(NonFiniteIn(e), 0);
  const WebOrderRecord& lower = ds.WebOrderLog[1];
  EXPECT_EQ(lower.Side, 1);
  EXPECT_EQ(lower.SubComputed[0], 1);
  EXPECT_EQ(lower.SubOK[0], 1);
  EXPECT_EQ(ds.WebOrderCount, 2);
}

}  // namespace
}  // namespace girvane
