/*
 * Prints the launching input listing chapter in Japanese or English. Listing carries the context
 * and the language, and pick chooses between paired texts. PrintListing starts the chapter, adds
 * its tree entry and heading, and prints the conditions as section 1. It then walks a fixed table
 * of later sections in order. Each one prints on a new page only when its input holds data, and
 * the step control always prints. WeightText and ElevationText build the values of condition lines
 * ⑦ and ⑯.
 */
#include "report/input_listing.h"

#include <cstdint>

#include "model/derive_girder.h"
#include "model/number_format.h"
#include "report/chapter_frame.h"
#include "report/input_listing_parts.h"
#include "report/listing_fields.h"

namespace girvane {

namespace input_listing {

namespace {

// The value of line ⑦: the constant weight, then the per-member and the
// per-block weights, as far as they are chosen.
std::string WeightText(const Listing& listing) {
  const GirderInput& in = listing.input();
  std::string text;
  // The constant weight appears only when it is chosen and positive; a chosen weight of zero adds
  // neither text nor comma.
  if (in.WeightConstant == 1 && in.ConstantWeight > 0) {
    text += "全長一定荷重＝" + formatNumberOrPlain(in.ConstantWeight, "0.0000") + "[kN/m]";
    // A full-width comma is added only when a later weight text follows, so the value never ends
    // in one. For example, constant and per-block chosen gives the constant text, a comma, then
    // the block text.
    if (in.WeightPerMember == 1 || in.WeightPerBlock == 1) text += "，";
  }
  if (in.WeightPerMember == 1) {
    text += listing.pick("格点間荷重", "Node to Node unit");
    if (in.WeightPerBlock == 1) text += "，";
  }
  if (in.WeightPerBlock == 1) text += listing.pick("ブロック荷重", "Block unit");
  return text;
}

// The value of line ⑯: the nose's added elevation and where it applies.
std::string ElevationText(const Listing& listing) {
  const GirderInput& in = listing.input();
  std::string text;
  // Mode 0 shows the slope as NoseElevation × 100 in percent, so 0.02 becomes 2.0000%. Any other
  // mode shows the height × 1000 in mm, so 0.15 becomes 150.00mm, and this height label stays
  // Japanese in both languages. The parenthesis opened here is closed by the text that follows.
  if (in.NoseElevMode == 0)
    text = listing.pick(" 勾配で入力(", " Input Slope(") +
           formatNumberOrPlain(in.NoseElevation * 100, "0.0000") + "%";
  else
    text = " 高さで入力(" + formatNumberOrPlain(in.NoseElevation * 1000, "0.00") + "mm";
  // Node 0 means the nose's root, in Japanese text for both languages; any other value prints the
  // node number.
  if (in.NoseElevNode == 0)
    text += "，高さは手延機根本とする)";
  else
    text += listing.pick("，高さを変える起点格点番号=", "，Knuckle Node Number=") +
            std::to_string(in.NoseElevNode) + ")";
  return text;
}

}  // namespace

std::string KindText(const Listing& listing, Byte kind, bool blockTable) {
  // Blocks pad with four spaces and the other tables with two. Kinds 0 and 1 stay Japanese in both
  // languages, and any other kind returns empty text with no padding.
  std::string pad = blockTable ? "    " : "  ";
  switch (kind) {
    case 0: return pad + "手延機";
    case 1: return pad + "連結構";
    case 2: return pad + listing.pick("主桁　", "Girder");
    default: return {};
  }
}

void PrintConditions(Listing& listing) {
  const GirderInput& in = listing.input();
  // Prints the label for the report's language followed by the value; without a value, only the
  // label prints.
  auto line = [&](const char* japanese, const char* english, std::string_view value = {}) {
    listing.line(std::string(listing.pick(japanese, english)) + std::string(value));
  };
  listing.wrapped(listing.pick("　①表題 　　　　　 　： ", "　①Title　　　　　 　 ： "),
                  in.ProjectTitle);
  // Only bridge types 0 to 2 print a line. Type 0's value stays Japanese in English reports.
  switch (in.BridgeType) {
    case 0:
      line("　②橋梁形式 　　 　  ： ", "　②Bridge Type　 　   ： ", "断面力計算または腹板照査のみ");
      break;
    case 1:
      line("　②橋梁形式 　　 　  ： ", "　②BridgeType 　 　   ： ",
           listing.pick("鈑桁橋", "I girder"));
      break;
    case 2:
      line("　②橋梁形式 　　　 　： ", "　②Bridge Type  　 　 ： ",
           listing.pick("箱桁橋", "Box girder"));
      break;
    default: break;
  }
  // Each condition prints only for its values 0 and 1; any other stored value drops its line.
  // Several English branches keep Japanese label or value text as written.
  if (in.LaunchDirection == 0)
    line("　③送出し方向 　　 　： ", "　③Launching Direction： ",
         listing.pick("左から右方向（→）", "To the right"));
  else if (in.LaunchDirection == 1)
    line("　③送出し方向 　　 　： ", "　③Launching  　　 　： ", "右から左方向（←）");
  if (in.ConsiderHeight == 0)
    line("　④高さ考慮 　　　 　： ", "　④Use Height　　     ： ", listing.pick("しない", "No"));
  else if (in.ConsiderHeight == 1)
    line("　④高さ考慮 　　　　 ： ", "　④Use Height 　　　  ： ", listing.pick("する", "Yes"));
  if (in.StiffnessInput == 0)
    line("　⑤剛度の入力 　　　 ： ", "　⑤Input Inertia 　   ： ",
         listing.pick("部材毎", "Node to node"));
  else if (in.StiffnessInput == 1)
    line("　⑤剛度の入力 　　　 ： ", "　⑤剛度の入力 　　　  ： ", "断面毎");
  if (in.JointPosition == 0)
    line("　⑥ジョイント位置 　 ： ", "　⑥Joint Position 　  ： ",
         listing.pick("断面とブロックの区切りは同じ", "Section"));
  else if (in.JointPosition == 1)
    line("　⑥ジョイント位置 　 ： ", "　⑥ジョイント位置 　 ： ", "断面とブロックの区切りは別々");
  // The same three flags decide which parts WeightText joins.
  if (in.WeightPerMember == 1 || in.WeightConstant == 1 || in.WeightPerBlock == 1)
    line("　⑦分布荷重の入力 　 ： ", "　⑦Input load unit    ： ", WeightText(listing));
  if (in.ConcLoadInput == 0)
    line("　⑧集中荷重の入力 　 ： ", "　⑧Concentrated Load  ： ", listing.pick("しない", "No"));
  else if (in.ConcLoadInput == 1)
    line("　⑧集中荷重の入力 　 ： ", "　⑧集中荷重の入力 　 ： ", "する");
  // Prints the label with an empty value, and only when concentrated loads are used with mode 0 or
  // 1.
  if (in.ConcLoadInput == 1 && (in.ConcLoadMode == 0 || in.ConcLoadMode == 1))
    line("　⑨集中荷重の取扱い  ： ", "　⑨集中荷重の取扱い  ： ");
  if (in.SteelSpec == 0)
    line("　⑩使用鋼材 　　　　 ： ", "　⑩Used Material　 　 : ", listing.pick("JIS規格材", "JIS"));
  else if (in.SteelSpec == 1)
    line("　⑩使用鋼材 　　　　 ： ", "　⑩Used Material　　　 ： ",
         listing.pick("-H仕様(板厚による降伏点の変化なし)", "-H"));
  // Line ⑪ exists in the Japanese listing only, and its value 1 prints the label alone.
  if (!listing.english) {
    if (in.SteelRegion == 0)
      line("　⑪鋼種の選定 　　　 ： ", "", "一般地域");
    else if (in.SteelRegion == 1)
      line("　⑪鋼種の選定 　　　 ： ", "");
  }
  if (in.SteelNameMode == 0)
    line("　⑫鋼種名 　　　　　 ： ", "　⑫Steel name　　　　 ： ", listing.pick("番号", "Number"));
  else if (in.SteelNameMode == 1)
    line("　⑫鋼種名 　　　　　 ： ", "　⑫Steel name　　　　 ： ", listing.pick("名称", "Name"));
  // Lines ⑭ and ⑮ print unconditionally.
  line("　⑭縦弾性係数(kN/m2) ： ", "　⑭Elastic(kN/m2) 　  ： ",
       formatNumberOrPlain(in.YoungModulus, "0.000E+00"));
  line("　⑮許容転倒安全率 　 ： ", "　⑮Turnover safety factor： ",
       formatNumberOrPlain(in.TurnSafetyFactor, "0.000"));
  // Line ⑯ and its note need heights to be considered; the note is Japanese only.
  if (in.ConsiderHeight == 1) {
    line("　⑯手延機の仰角の追加：", "　⑯Erection nose angle：", ElevationText(listing));
    if (!listing.english)
      listing.line("　　　注意）最終的な手延機の仰角は上記値と格点で設定した高さの和になります");
  }
}

void PrintMembers(Listing& listing) {
  const GirderInput& in = listing.input();
  const bool heights = in.ConsiderHeight == 1;
  listing.beginSection(listing.pick(")格点及び格点間", ")Node & Node to node"));
  // The node count is one more than the member count, widened to 64 bits before adding so the
  // largest count cannot overflow.
  listing.line(listing.pick("　格点間数 = ", "　Number of Node to Node = ") +
               std::to_string(in.MemberCount) + listing.pick("（格点数 = ", "（Number of Node = ") +
               std::to_string(std::int64_t{in.MemberCount} + 1) + "）");
  listing.line("");
  std::string header =
      listing.pick("   No  種別  格点間距離[m]     剛度[m4]  重量[kN/m]    格点名",
                   "  Num. Type      Length[m]  Inertia[m4]Weight[kN/m] Node name");
  // The header and each row get the height column on the same condition, so the columns stay
  // aligned.
  if (heights) header += listing.pick("    高さ[mm]", "  Height[mm]");
  listing.line(header);
  const std::size_t rows = UsedRows(in.MemberCount, in.Members.size());
  for (std::size_t m = 0; m < rows; ++m) {
    const MemberRecord& member = in.Members[m];
    JoinedLine row;
    // Rows are numbered from 1. Camber is stored in metres and printed in mm, ×1000.
    row.text(IntegerField(static_cast<Long>(m + 1), 5))
        .text(KindText(listing, member.Kind, false))
        .number(13, member.Length, "0.0000")
        .number(13, member.Stiffness, "0.00000000")
        .number(12, member.Weight, "0.0000")
        .text("     ")
        .name(8, member.NodeName);
    if (heights) row.number(9, member.Camber * 1000, "0.0");
    listing.line(row.str());
  }
  // The end node closes the table under the number of the last member.
  if (in.MemberCount >= 0 && static_cast<std::size_t>(in.MemberCount) < in.Members.size()) {
    const MemberRecord& end = in.Members[static_cast<std::size_t>(in.MemberCount)];
    JoinedLine row;
    row.text(IntegerField(in.MemberCount, 5)).text(std::string(51, ' ')).name(8, end.NodeName);
    if (heights) row.number(9, end.Camber * 1000, "0.0");
    listing.line(row.str());
  }
}

void PrintFixedSupports(Listing& listing) {
  const GirderInput& in = listing.input();
  listing.beginSection(listing.pick(")固定支点", ")Fix support"));
  listing.line(listing.pick("　支点数 = ", "　Number of Supoort = ") +
               std::to_string(in.SupportCount));
  listing.line(listing.pick("　基準点から１番目の支点の位置[m] = ",
                            "　Position of first support from Basic point[m] = ") +
               formatNumberOrPlain(in.FirstSupportPos, "0.0000"));
  listing.line("");
  listing.line(listing.pick("   No  支点名称     支間長[m]     高さ[mm]",
                            "  Num. Name         Length[m]   Height[mm]"));
  const std::size_t rows = UsedRows(in.SupportCount, in.FixedSupports.size());
  for (std::size_t k = 0; k < rows; ++k) {
    const FixedSupportRecord& support = in.FixedSupports[k];
    const std::string lead = IntegerField(static_cast<Long>(k + 1), 5) + "   ";
    JoinedLine name;
    JoinedLine rest;
    // The last support has no span: blanks stand in its place.
    if (k + 1 == rows) {
      name.text(NameLeftField(support.Name, 8));
      rest.text(std::string(13, ' '));
    } else {
      if (listing.english)
        name.text(NameLeftField(support.Name, 8));
      else
        name.name(8, support.Name);
      rest.text(" ").number(12, support.Span, "0.0000");
    }
    rest.text(" ").number(12, support.Height * 1000, "0.0");
    listing.nameRow(lead, name.str(), 8, rest.str());
  }
}

void PrintStages(Listing& listing) {
  const GirderInput& in = listing.input();
  // Positions are one column wider in English, matching its longer header. The gradient prints
  // ×100 as percent and the heights ×1000 as mm.
  const int positionWidth = listing.english ? 13 : 12;
  listing.beginSection(listing.pick(")ステージ勾配", ")Stage slope"));
  listing.line(listing.pick("　ステージ登録数 = ", "　Number of slope = ") +
               std::to_string(in.StageCount));
  listing.line("");
  listing.line(
      listing.pick("  No  間隔L[m]  勾配S[%]   位置Li[m]   位置Lj[m]  高さHi[mm]  高さHj[mm]",
                   "  No Length[m]  Slope[%] Position1[m] Position2[m] Height1[mm] Height2[mm]"));
  const std::size_t rows = UsedRows(in.StageCount, in.StageData.size());
  for (std::size_t s = 0; s < rows; ++s) {
    const StageRecord& stage = in.StageData[s];
    JoinedLine row;
    row.text(IntegerField(static_cast<Long>(s + 1), 4))
        .number(10, stage.Interval, "0.0000")
        .number(10, stage.Gradient * 100, "0.000000")
        .number(positionWidth, stage.XStart, "0.0000")
        .number(positionWidth, stage.XEnd, "0.0000")
        .number(12, stage.HeightStart * 1000, "0.00")
        .number(12, stage.HeightEnd * 1000, "0.00");
    listing.line(row.str());
  }
}

namespace {

void PrintListing(ReportContext& ctx, Byte& start, bool english) {
  const GirderInput& in = ctx.ds;
  SetUpChapterPage(ctx, ItemTextPage, 150);
  int page = StartChapter(ctx, start);
  // After StartChapter, start is set to 1, and the caller sees that value through the reference.
  start = 1;
  // The English title is fixed, and the Japanese one is the ChapTitle of the ItemInData print
  // item.
  const std::string title =
      english ? "STEP & SectionForce Calculation Input" : ctx.ds.PrtItems[ItemInData].ChapTitle;
  AddChapterEntry(ctx, page, ItemInData, title);
  SetChapterText(ctx);
  ctx.doc.printLine("");
  PrintChapterHeading(ctx, ItemInData, title);

  Listing listing{ctx, english};
  AddOutlineTag(ctx, 1, listing.pick("基本条件", "Condition"));
  listing.line(listing.pick("1)条件", "1)Condition"));
  listing.line("");
  PrintConditions(listing);
  // The conditions printed as "1)", so the later sections count on from 2.
  listing.section = 2;

  // Every later section starts a page of its own.
  struct Section {
    bool printed;
    void (*print)(Listing&);
  };
  // The order here is the print order. Stages also need heights considered, and stiffeners need
  // both main-girder members and members.
  const Section sections[] = {
      {in.MemberCount > 0, PrintMembers},
      {in.SupportCount > 0, PrintFixedSupports},
      {in.ConsiderHeight == 1 && in.StageCount > 0, PrintStages},
      {in.SectionCount > 0, PrintSectionLengths},
      {in.BlockCount > 0, PrintBlocks},
      {MainGirderMemberCount(in) > 0 && in.MemberCount > 0, PrintStiffeners},
      {in.CarriageCount > 0, PrintCarriages},
      {in.WeightCount > 0, PrintCounterWeights},
      {true, PrintStepControl},
  };
  for (const Section& section : sections) {
    if (!section.printed) continue;
    ctx.doc.newPage();
    section.print(listing);
  }
  // Line spacing is reset when the listing ends, so later chapters do not carry the listing's
  // setting.
  ctx.doc.setLineSpacing(100);
}

}  // namespace

}  // namespace input_listing

void PrtInData(ReportContext& ctx, Byte& start) {
  input_listing::PrintListing(ctx, start, false);
}

void PrtInDataE(ReportContext& ctx, Byte& start) {
  input_listing::PrintListing(ctx, start, true);
}

}  // namespace girvane
