// The bridges the layout tests generate from seeds: each is input an engineer
// could have entered (the three length tables agree, the spans put the
// supports where they stand, the launch ends with the main girder over the
// abutments, names are whole and of the file's code page), and over a run of
// seeds they hold every shape the layout must survive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "analysis/check_length.h"
#include "analysis/step_input_check.h"
#include "generated_bridge.h"
#include "model/cp932.h"
#include "model/utf8_characters.h"

namespace girvane::testing {
namespace {

constexpr std::uint64_t kSeeds = 300;
// The widened seeds the generated layout test measures in its fixed run.
constexpr std::uint64_t kWidenedSeeds = 32;

// A family of generated bridges: how it is made, how many of its seeds
// are checked, and how many spans it may have between the abutments (the
// widened family's bents split them).
struct Family {
  const char* name;
  GeneratedBridge (*generate)(std::uint64_t);
  std::uint64_t seeds;
  int mostSpans;
};

// The crowded-step family's bents stand anywhere along the girder's way:
// with 15 fixed supports or more they split the spans into as many.
const Family kFamilies[] = {{"ordinary", GenerateBridge, kSeeds, 4},
                            {"widened", GenerateWidenedBridge, 3 * kWidenedSeeds, 4 + 9},
                            {"crowded-step", GenerateCrowdedStepBridge, 48, 40}};

std::size_t Characters(const std::string& text) {
  return Utf8Characters(text).size();
}

// The names of one kind, with what to call them in a failure.
struct NameKind {
  const char* what;
  std::vector<std::string> names;
};

std::vector<NameKind> NamesOf(const DataSet& ds) {
  std::vector<NameKind> kinds = {{"node", {}},    {"section", {}},  {"block", {}},
                                 {"support", {}}, {"carriage", {}}, {"counterweight", {}}};
  for (Long i = 0; i <= ds.MemberCount; ++i) kinds[0].names.push_back(ds.Members[i].NodeName);
  for (Long i = 0; i < ds.SectionCount; ++i) kinds[1].names.push_back(ds.Sections[i].Name);
  for (Long i = 0; i < ds.BlockCount; ++i) kinds[2].names.push_back(ds.Blocks[i].Name);
  for (Long i = 0; i < ds.SupportCount; ++i) kinds[3].names.push_back(ds.FixedSupports[i].Name);
  for (Long i = 0; i < ds.CarriageCount; ++i) kinds[4].names.push_back(ds.Carriages[i].Name);
  for (Long i = 0; i < ds.WeightCount; ++i) kinds[5].names.push_back(ds.CounterWeights[i].Name);
  return kinds;
}

TEST(GeneratedBridges, AreInputAnEngineerCouldEnter) {
  for (const Family& family : kFamilies)
    for (std::uint64_t seed = 1; seed <= family.seeds; ++seed) {
      const GeneratedBridge bridge = family.generate(seed);
      const DataSet& ds = bridge.ds;
      SCOPED_TRACE(bridge.summary);

      Byte sectCode = 0, blockCode = 0;
      CheckLength(ds, sectCode, blockCode);
      EXPECT_EQ(sectCode, 0);
      EXPECT_EQ(blockCode, 0);
      EXPECT_EQ(FindStepInputFault(ds), "");
      for (Long j = 0; j < ds.MemberCount; ++j) EXPECT_GE(ds.Members[j].Length, 0.5 - 1e-9);

      // Supports from the first position and the spans, A1 at the datum and
      // A2 where the main girder ends once its rear end stands over A1.
      ASSERT_GE(ds.SupportCount, 3);
      double at = ds.FirstSupportPos;
      int abutment = -1;
      for (Long i = 0; i < ds.SupportCount; ++i) {
        EXPECT_NEAR(ds.FixedSupports[i].Position, at, 1e-9) << "support " << i + 1;
        if (std::abs(ds.FixedSupports[i].Position) < 1e-9) abutment = static_cast<int>(i);
        if (i + 1 < ds.SupportCount) {
          EXPECT_GT(ds.FixedSupports[i].Span, 0.4);
          at += ds.FixedSupports[i].Span;
        }
      }
      ASSERT_GE(abutment, 1) << "A1 at the datum behind a yard support";
      const int spans = static_cast<int>(ds.SupportCount) - 1 - abutment;
      EXPECT_GE(spans, 1);
      EXPECT_LE(spans, family.mostSpans);
      EXPECT_NEAR(ds.FixedSupports[ds.SupportCount - 1].Position, ds.MainGirderLength, 1e-9);
      EXPECT_NEAR(ds.StepStart + ds.StepTotal - ds.MemberTotalLength, 0, 1e-9)
          << "the launch ends with the rear end over A1";
      EXPECT_EQ(ds.StepAutoMode, 1);

      // Carriages under main-girder nodes behind the yard's rear support while
      // the tip stands at its start.
      for (Long c = 0; c < ds.CarriageCount; ++c) {
        const Long node = ds.Carriages[c].NodeNo;
        ASSERT_GE(node, 1);
        ASSERT_LE(node, ds.MainGirderLast + 1);
      }

      // Stiffener panels as the stiffener window stores them.
      for (Long k = 0; k <= ds.MainGirderLast - ds.MainGirderFirst; ++k) {
        const StiffPanelRecord& panels = ds.StiffPanels[k];
        ASSERT_GE(panels.PanelCount, 1);
        ASSERT_LE(panels.PanelCount, 9);
        double sum = 0;
        for (Long p = 0; p < panels.PanelCount; ++p) sum += panels.Widths[p];
        EXPECT_NEAR(sum, ds.Members[ds.MainGirderFirst + k].Length, 1e-5);
      }

      for (const NameKind& kind : NamesOf(ds)) {
        std::set<std::string> distinct;
        for (const std::string& name : kind.names) {
          EXPECT_GE(Characters(name), 1u) << kind.what;
          EXPECT_LE(Characters(name), 40u) << kind.what << " " << name;
          EXPECT_TRUE(representableInCp932(name)) << kind.what << " " << name;
          distinct.insert(name);
        }
        EXPECT_EQ(distinct.size(), kind.names.size()) << kind.what << " names differ";
      }
    }
}

// What the layout tests rely on the seeds to bring: plate and box girders,
// every span count, a nose and none, members from 0.5 m, a long girder of short members, a
// short member between longer ones, temporary supports one node apart,
// carriages on neighbouring nodes, names of 1 and of 40 characters, and
// every method of the lower web check.
TEST(GeneratedBridges, TheSeedsHoldEveryShape) {
  std::set<int> spanCounts, methods;
  std::set<std::size_t> nameLengths;
  std::set<int> bridgeTypes;
  bool nose = false, noNose = false, halfMetre = false, longOfShort = false, shortBetween = false,
       supportsOneNodeApart = false, carriagesSideBySide = false;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const DataSet ds = GenerateBridge(seed).ds;
    int abutment = 0;
    for (Long i = 0; i < ds.SupportCount; ++i)
      if (std::abs(ds.FixedSupports[i].Position) < 1e-9) abutment = static_cast<int>(i);
    spanCounts.insert(static_cast<int>(ds.SupportCount) - 1 - abutment);
    (ds.LengthAfterMain > 0 ? nose : noNose) = true;
    double longest = 0;
    for (Long j = ds.MainGirderFirst; j <= ds.MainGirderLast; ++j) {
      const double length = ds.Members[j].Length;
      longest = std::max(longest, length);
      halfMetre |= std::abs(length - 0.5) < 1e-9;
      if (j > ds.MainGirderFirst && j < ds.MainGirderLast)
        shortBetween |= length < ds.Members[j - 1].Length && length < ds.Members[j + 1].Length;
    }
    longOfShort |= ds.MainGirderLength > 100 && longest <= 5;
    for (Long i = 0; i + 1 < abutment; ++i)
      for (Long j = ds.MainGirderFirst; j <= ds.MainGirderLast; ++j)
        supportsOneNodeApart |= std::abs(ds.FixedSupports[i].Span - ds.Members[j].Length) < 1e-9;
    for (Long a = 0; a < ds.CarriageCount; ++a)
      for (Long b = 0; b < ds.CarriageCount; ++b)
        carriagesSideBySide |= ds.Carriages[a].NodeNo + 1 == ds.Carriages[b].NodeNo;
    for (const NameKind& kind : NamesOf(ds))
      for (const std::string& name : kind.names) nameLengths.insert(Characters(name));
    methods.insert(ds.LowerCheckMethod);
    bridgeTypes.insert(ds.BridgeType);
  }
  EXPECT_EQ(bridgeTypes, (std::set<int>{1, 2}));
  EXPECT_EQ(spanCounts, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(methods, (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(nameLengths.contains(1));
  EXPECT_TRUE(nameLengths.contains(40));
  EXPECT_TRUE(nose);
  EXPECT_TRUE(noNose);
  EXPECT_TRUE(halfMetre);
  EXPECT_TRUE(longOfShort);
  EXPECT_TRUE(shortBetween);
  EXPECT_TRUE(supportsOneNodeApart);
  EXPECT_TRUE(carriagesSideBySide);
}

// What the widened seeds of the layout test's fixed run bring, each shape
// in several of them: fixed supports 0.5 to 5 m from another behind A1 (a
// yard support close behind A1, two yard supports close to each other),
// just ahead of A1, and in the spans (more supports between the abutments
// than four spans have, two of them close); box girders with a section of
// 0.5 to 1 m between longer ones; girders of 60 to 80 nodes.
TEST(GeneratedBridges, TheWidenedSeedsHoldTheirShapes) {
  std::map<std::string, int> bridges;  // with each shape
  for (std::uint64_t seed = 1; seed <= kWidenedSeeds; ++seed) {
    const DataSet ds = GenerateWidenedBridge(seed).ds;
    std::vector<double> at;
    for (Long i = 0; i < ds.SupportCount; ++i) at.push_back(ds.FixedSupports[i].Position);
    const auto a1 = static_cast<std::size_t>(
        std::find_if(at.begin(), at.end(), [](double p) { return std::abs(p) < 1e-9; }) -
        at.begin());
    ASSERT_LT(a1, at.size());
    auto close = [](double a, double b) { return b - a >= 0.5 - 1e-9 && b - a <= 5 + 1e-9; };
    std::set<std::string> shapes;
    if (a1 >= 1 && close(at[a1 - 1], at[a1])) shapes.insert("yard support close behind A1");
    for (std::size_t i = 0; i + 1 < a1; ++i)
      if (close(at[i], at[i + 1])) shapes.insert("yard supports close to each other");
    if (a1 + 1 < at.size() && close(at[a1], at[a1 + 1])) shapes.insert("bent close ahead of A1");
    if (at.size() - a1 - 1 > 4) shapes.insert("bents in the spans");
    for (std::size_t i = a1 + 1; i + 2 < at.size(); ++i)
      if (close(at[i], at[i + 1])) shapes.insert("two supports close within the spans");
    for (Long s = 1; s + 1 < ds.SectionCount; ++s) {
      const double before = ds.Sections[s - 1].Length, here = ds.Sections[s].Length,
                   after = ds.Sections[s + 1].Length;
      if (ds.BridgeType == 2 && ds.Sections[s].Kind == 2 && ds.Sections[s + 1].Kind == 2 &&
          here >= 0.5 - 1e-9 && here <= 1 + 1e-9 && before > 1.5 && after > 1.5)
        shapes.insert("box girder with a short section between long ones");
    }
    const Long nodes = ds.MemberCount + 1;
    if (nodes >= 60 && nodes <= 80) shapes.insert("60 to 80 nodes");
    EXPECT_FALSE(shapes.empty()) << "widened seed " << seed << " brings no widened shape";
    for (const std::string& shape : shapes) ++bridges[shape];
  }
  for (const char* shape :
       {"yard support close behind A1", "yard supports close to each other",
        "bent close ahead of A1", "bents in the spans", "two supports close within the spans",
        "box girder with a short section between long ones", "60 to 80 nodes"})
    EXPECT_GE(bridges[shape], 5) << shape;
}

// Seeds whose calculation is refused or fails are skipped by the layout
// tests; most must calculate, or the tests would measure little.
TEST(GeneratedBridges, MostCalculateThroughTheWebCheck) {
  for (const Family& family : kFamilies) {
    int failed = 0;
    std::string why;
    constexpr int kCount = 20;
    for (std::uint64_t seed = 1; seed <= kCount; ++seed) {
      GeneratedBridge bridge = family.generate(seed);
      const std::string failure = CalculateGeneratedBridge(bridge.ds, static_cast<int>(seed % 2));
      if (!failure.empty()) {
        ++failed;
        why += "\n" + bridge.summary + "\n  " + failure;
      }
    }
    EXPECT_LE(failed, kCount / 5) << family.name << why;
  }
}

}  // namespace
}  // namespace girvane::testing
