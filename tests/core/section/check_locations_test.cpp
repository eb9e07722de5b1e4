/*
 * Tests the section-location helpers: which section a girder position falls in under each boundary
 * rule, how check positions are coded and walked, which side a case's extreme lies on, where
 * stiffener panels start and end, and whether the check tables fit the current counts. Most tests
 * build their model through the fixture's SectionModel, so the positions follow its lengths.
 */
#include "section/check_locations.h"

#include <gtest/gtest.h>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::LengthSpec;
using testing::SectionModel;

// Sections 0-10 (nose), 10-20, 20-30 (main girder).
DataSet ThreeSections() {
  return SectionModel({{0, 10}, {2, 10}, {2, 10}}, {{0, 10}, {2, 10}, {2, 10}}, {{0, 10}, {2, 20}});
}

TEST(CheckLocationsTest, BoundaryBelongsToTheSectionOnTheRightAsLeftEnd) {
  const DataSet ds = ThreeSections();
  // At the boundary 20, only LeftEnd picks section 2, which begins there; RightEnd, Span and
  // Closed all pick section 1, which ends there.
  EXPECT_EQ(FindSection(ds, 20, SectionRule::LeftEnd, true), 2);
  EXPECT_EQ(FindSection(ds, 20, SectionRule::RightEnd, true), 1);
  EXPECT_EQ(FindSection(ds, 20, SectionRule::Span, true), 1);
  EXPECT_EQ(FindSection(ds, 20, SectionRule::Closed, true), 1);
  // The nose is skipped when only main-girder sections count.
  EXPECT_EQ(FindSection(ds, 10, SectionRule::LeftEnd, false), 1);
  // With the last argument true the nose is excluded, so position 5 inside it finds no section
  // (-1); with false it finds nose section 0.
  EXPECT_EQ(FindSection(ds, 5, SectionRule::Span, true), -1);
  EXPECT_EQ(FindSection(ds, 5, SectionRule::Span, false), 0);
}

TEST(CheckLocationsTest, ToleranceAtTheLastSectionsEnd) {
  const DataSet ds = ThreeSections();
  // Only RightEnd accepts a position 5e-6 past the girder's end. LeftEnd finds nothing at the last
  // end from either side, since no section begins there. Closed takes 30 exactly but nothing
  // beyond it.
  EXPECT_EQ(FindSection(ds, 30 + 5e-6, SectionRule::RightEnd, true), 2);
  EXPECT_EQ(FindSection(ds, 30 + 5e-6, SectionRule::LeftEnd, true), -1);
  EXPECT_EQ(FindSection(ds, 30 - 5e-6, SectionRule::LeftEnd, true), -1);
  EXPECT_EQ(FindSection(ds, 30 + 5e-6, SectionRule::Closed, true), -1);
  EXPECT_EQ(FindSection(ds, 30, SectionRule::Closed, true), 2);
}

TEST(CheckLocationsTest, CodesNameFamilyLocationPanelAndPosition) {
  // A code is the family letter (F for nodes), then the 1-based location, then for panels the
  // panel index as stored, and last the position as stored; location 11 gives S12_0.
  EXPECT_EQ(CheckPositionCode({CheckFamily::Section, 1, 0, 1}), "S2_1");
  EXPECT_EQ(CheckPositionCode({CheckFamily::Block, 0, 0, 1}), "B1_1");
  EXPECT_EQ(CheckPositionCode({CheckFamily::Node, 3, 0, 1}), "F4_1");
  EXPECT_EQ(CheckPositionCode({CheckFamily::Panel, 0, 2, 2}), "P1_2_2");
  EXPECT_EQ(CheckPositionCode({CheckFamily::Section, 11, 0, 0}), "S12_0");
}

TEST(CheckLocationsTest, SideOfACaseFollowsWhereItsExtremeLies) {
  // A section from 30 to 40.
  const DataSet ds = SectionModel({{2, 30}, {2, 10}}, {{2, 30}, {2, 10}}, {{2, 40}});
  const CheckPosition centre{CheckFamily::Section, 1, 0, 1};
  // Within 0.5e-5 of the section's start or end the side is L or R; at 1e-5 from the end it is
  // already C.
  EXPECT_EQ(CaseSide(ds, centre, 30.000005), "L");
  EXPECT_EQ(CaseSide(ds, centre, 35), "C");
  EXPECT_EQ(CaseSide(ds, centre, 39.999995), "R");
  EXPECT_EQ(CaseSide(ds, centre, 39.99999), "C");
  // Blocks by their position, wherever the extreme lies.
  EXPECT_EQ(CaseSide(ds, {CheckFamily::Block, 0, 0, 0}, 20), "L");
  EXPECT_EQ(CaseSide(ds, {CheckFamily::Block, 0, 0, 1}, 0), "R");
}

TEST(CheckLocationsTest, PanelEndsAccumulateAlongTheMember) {
  DataSet ds = SectionModel({{0, 5}, {2, 12}}, {{0, 5}, {2, 12}}, {{2, 17}});
  testing::SetPanels(ds, 0, {3, 4, 5});
  // Widths accumulate from the member's start at 5: 5+3=8, 8+4=12, 12+5=17.
  const Interval second = PanelEnds(ds, 0, 1);
  EXPECT_DOUBLE_EQ(second.Start, 8);
  EXPECT_DOUBLE_EQ(second.End, 12);
  EXPECT_DOUBLE_EQ(PanelEnds(ds, 0, 2).End, 17);
}

TEST(CheckLocationsTest, WalkVisitsFamiliesInCheckOrder) {
  DataSet ds = ThreeSections();
  testing::SetPanels(ds, 1, {4, 6});
  std::string codes;
  // All sections come first, then blocks, nodes and panels. The member given two panels yields
  // P2_0 and P2_1, each with positions 0 to 2.
  ForEachCheckPosition(ds, [&](const CheckPosition& at) { codes += CheckPositionCode(at) + " "; });
  EXPECT_EQ(codes,
            "S1_0 S1_1 S1_2 S2_0 S2_1 S2_2 S3_0 S3_1 S3_2 B1_0 B1_1 B2_0 B2_1 "
            "F1_0 F1_1 F1_2 F2_0 F2_1 F2_2 F3_0 F3_1 F3_2 "
            "P1_0_0 P1_0_1 P1_0_2 P2_0_0 P2_0_1 P2_0_2 P2_1_0 P2_1_1 P2_1_2 ");
}

TEST(CheckLocationsTest, TablesMadeForOtherCountsDoNotFit) {
  DataSet ds = ThreeSections();
  EXPECT_TRUE(SectCheckTablesFit(ds, 0));
  EXPECT_TRUE(SectCheckTablesFit(ds, 1));
  EXPECT_FALSE(SectCheckTablesFit(ds, 2));

  DataSet more = ds;
  more.MemberCount = 4;  // edited after the tables were allocated
  more.Members.resize(6);
  EXPECT_FALSE(SectCheckTablesFit(more, 0));

  DataSet panels = ds;
  testing::SetPanels(panels, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_TRUE(SectCheckTablesFit(panels, 0));
  panels.StiffPanels[0].PanelCount = 11;
  EXPECT_FALSE(SectCheckTablesFit(panels, 0));
}

}  // namespace
}  // namespace girvane
