// The later sections of the launching input listing: section lengths, blocks,
// stiffeners, moving supports, counterweights and the step control.
#include <algorithm>
#include <cstdint>

#include "model/derive_girder.h"
#include "model/number_format.h"
#include "report/chapter_frame.h"
#include "report/input_listing_parts.h"
#include "report/listing_fields.h"

namespace girvane::input_listing {

namespace {

// A row of number, name and rest. The name field of the English tables is
// left-aligned in characters and prints whole, the Japanese one is fitted to
// bytes.
void NameRow(const Listing& listing, std::size_t index, int japaneseBytes, int englishWidth,
             std::string_view name, const JoinedLine& rest) {
  // The row number starts at 1 and takes five columns, followed by two spaces.
  const std::string lead = IntegerField(static_cast<Long>(index + 1), 5) + "  ";
  JoinedLine field;
  if (listing.english)
    field.text(NameLeftField(name, englishWidth));
  else
    field.name(japaneseBytes, name);
  // The width given with the field matches the one it was built with: characters in English, bytes
  // in Japanese.
  listing.nameRow(lead, field.str(), listing.english ? englishWidth : japaneseBytes, rest.str());
}

// A panel count a file may hold beyond the nine panels a member's records
// keep prints as stored, but only the panels that exist print their values.
std::size_t PanelsHeld(const GirderInput& in, Long panelCount) {
  // The result is at most 9 and at most the rows of HorizStiffs, and zero for a count of zero or
  // less. With 10 rows, count 12 gives 9, count 4 gives 4 and count −1 gives 0.
  std::size_t held = std::min<std::size_t>(9, in.HorizStiffs.rows());
  return panelCount <= 0 ? 0 : std::min(static_cast<std::size_t>(panelCount), held);
}

}  // namespace

void PrintSectionLengths(Listing& listing) {
  const GirderInput& in = listing.input();
  listing.beginSection(listing.pick(")断面長", ")Section length"));
  listing.line(listing.pick("　断面数 = ", "　Number of Section = ") +
               std::to_string(in.SectionCount));
  listing.line("");
  listing.line(
      listing.pick("   No  断面名    種別     部材長[m]", "  Num. Name      Type     Length[m]"));
  const std::size_t rows = UsedRows(in.SectionCount, in.Sections.size());
  for (std::size_t k = 0; k < rows; ++k) {
    const SectionRecord& section = in.Sections[k];
    JoinedLine rest;
    // The kind takes two-space padding, then the length in 12 columns; the name field is 8 wide in
    // both languages.
    rest.text(KindText(listing, section.Kind, false)).number(12, section.Length, "0.0000");
    NameRow(listing, k, 8, 8, section.Name, rest);
  }
}

void PrintBlocks(Listing& listing) {
  const GirderInput& in = listing.input();
  // The weight column shows the block weight followed by its per-length weight in parentheses, and
  // appears only when per-block weights are chosen.
  const bool weights = in.WeightPerBlock == 1;
  listing.beginSection(listing.pick(")ブロック長", ")Block length"));
  listing.line(listing.pick("　ブロック数 = ", "　Number of Block = ") +
               std::to_string(in.BlockCount));
  listing.line("");
  std::string header = listing.pick("   No  ブロック名    種別     部材長[m]  ｸﾞﾙｰﾌﾟNo",
                                    "  Num. Name          Type     Length[m]   GroupNo");
  if (weights) header += listing.pick("       重量[kN(kN/m)]", "     Weight[kN(kN/m)]");
  listing.line(header);
  const std::size_t rows = UsedRows(in.BlockCount, in.Blocks.size());
  for (std::size_t b = 0; b < rows; ++b) {
    const BlockRecord& block = in.Blocks[b];
    JoinedLine rest;
    // Block kinds take four-space padding, unlike the other tables.
    rest.text(KindText(listing, block.Kind, true))
        .number(12, block.Length, "0.0000")
        .number(10, block.Group, "0");
    if (weights)
      rest.number(12, block.Weight, "0.0000")
          .text("(")
          .number(8, block.WeightPerLength, "0.0000")
          .text(")");
    NameRow(listing, b, 10, 10, block.Name, rest);
  }
}

void PrintStiffeners(Listing& listing) {
  const GirderInput& in = listing.input();
  const bool english = listing.english;
  listing.beginSection(listing.pick(")補剛材", ")Stiffener"));

  // The main-girder run, as far as its members and their records exist.
  struct RunMember {
    // This indexes StiffPanels and the columns of HorizStiffs.
    std::size_t i;  // place in the run: the index of the stiffener records
    Long m;         // member index
    // Holds "first-next", the member's node name and that of the record after it.
    std::string nodes;
  };
  std::vector<RunMember> run;
  const std::size_t members = UsedRows(in.MemberCount, in.Members.size());
  // In 64 bits: a file may put the run's ends anywhere in the integer range.
  // The places of members before the first one are skipped, not visited.
  const std::int64_t first = in.MainGirderFirst;
  const std::int64_t count = MainGirderMemberCount(in);
  // When first is negative, the loop starts at −first so member indexes begin at 0. For example,
  // first −3 and count 5 visit places 3 and 4, which are members 0 and 1.
  for (std::int64_t i = std::max<std::int64_t>(0, -first); i < count; ++i) {
    const auto m = static_cast<Long>(first + i);
    auto index = static_cast<std::size_t>(i);
    auto member = static_cast<std::size_t>(m);
    // The run stops at the first member past the used rows or without a following record for its
    // end node name.
    if (member >= members || member + 1 >= in.Members.size()) break;
    // The run stops, and does not skip ahead, where the stiffener records end, so it stays one
    // contiguous stretch.
    if (index >= in.StiffPanels.size() || index >= in.HorizStiffs.cols()) break;
    run.push_back({index, m, in.Members[member].NodeName + "-" + in.Members[member + 1].NodeName});
  }

  listing.line(listing.pick("　①補剛材間隔", "　①Vertical stiffener length"));
  listing.line("");
  listing.line(listing.pick("部材 格点名称    ﾊﾟﾈﾙ数 補剛材間隔[m]", "     Panels     Length[m]"));
  listing.line(listing.pick(
      "                          ﾊﾟﾈﾙ1   ﾊﾟﾈﾙ2   ﾊﾟﾈﾙ3   ﾊﾟﾈﾙ4   ﾊﾟﾈﾙ5   ﾊﾟﾈﾙ6   ﾊﾟﾈﾙ7   ﾊﾟﾈﾙ8   "
      "ﾊﾟﾈﾙ9",
      "             Panel1       2       3       4       5       6       7       8       9      "
      "10"));
  for (const RunMember& member : run) {
    const StiffPanelRecord& panels = in.StiffPanels[member.i];
    JoinedLine row;
    // Member numbers print from 1, and the panel count prints as stored even where fewer widths
    // follow.
    row.text(IntegerField(member.m + 1, 4));
    // The node-name column exists only in the Japanese table.
    if (!english) row.text(" ").name(11, member.nodes);
    row.text(IntegerField(panels.PanelCount, 7));
    for (std::size_t p = 0; p < PanelsHeld(in, panels.PanelCount); ++p)
      row.number(8, panels.Widths[p], "0.0000");
    listing.line(row.str());
  }
  listing.line("");
  listing.line("");

  listing.line(listing.pick("　②水平補剛材段数", "　②Number of ｈorizontal stiffener"));
  listing.line("");
  listing.line(listing.pick("部材 格点名称    ﾊﾟﾈﾙ数 　   段数", "      Panels 　 Number"));
  listing.line(listing.pick(
      "                             ﾊﾟﾈﾙ1 ﾊﾟﾈﾙ2 ﾊﾟﾈﾙ3 ﾊﾟﾈﾙ4 ﾊﾟﾈﾙ5 ﾊﾟﾈﾙ6 ﾊﾟﾈﾙ7 ﾊﾟﾈﾙ8 ﾊﾟﾈﾙ9",
      "                Panel1     2     3     4     5     6     7     8     9     10"));
  // Each member prints two lines, upper and lower, with one count per held panel read at (panel,
  // place).
  for (const RunMember& member : run) {
    const Long panelCount = in.StiffPanels[member.i].PanelCount;
    JoinedLine upper;
    JoinedLine lower;
    upper.text(IntegerField(member.m + 1, 4));
    if (english) {
      upper.text(IntegerField(panelCount, 6)).text(" ").text("Upper");
      // 4 + 6 + 1 columns give 11 blanks, which puts "Lower" under "Upper".
      lower.text(std::string(11, ' ')).text("Lower");
    } else {
      upper.text(" ").name(11, member.nodes).text(IntegerField(panelCount, 7)).text(" 上側");
      // 4 + 1 + 11 + 7 columns give 23 blanks, which puts " 下側" under " 上側".
      lower.text(std::string(23, ' ')).text(" 下側");
    }
    for (std::size_t p = 0; p < PanelsHeld(in, panelCount); ++p) {
      const HorizStiffRecord& rows = in.HorizStiffs(p, member.i);
      upper.text(IntegerField(rows.UpperRows, 6));
      lower.text(IntegerField(rows.LowerRows, 6));
    }
    listing.line(upper.str());
    listing.line(lower.str());
  }
}

void PrintCarriages(Listing& listing) {
  const GirderInput& in = listing.input();
  listing.beginSection(listing.pick(")移動支点", ")Carriage"));
  listing.line(listing.pick("　移動支点設定数 = ", "　Number of carriage = ") +
               std::to_string(in.CarriageCount));
  listing.line("");
  listing.line(listing.pick("   No  名称              格点No  ステージからの高さ[mm]",
                            "  Num. Name      Node Num.  Height form stage[mm]"));
  const std::size_t rows = UsedRows(in.CarriageCount, in.Carriages.size());
  for (std::size_t c = 0; c < rows; ++c) {
    const CarriageRecord& carriage = in.Carriages[c];
    JoinedLine rest;
    // The height is in mm, ×1000, and its width is 19 in English and 23 in Japanese. Names take 14
    // bytes in Japanese and 8 characters in English.
    rest.text(IntegerField(carriage.NodeNo, 10))
        .number(listing.english ? 19 : 23, carriage.Height * 1000, "0.0");
    NameRow(listing, c, 14, 8, carriage.Name, rest);
  }
}

void PrintCounterWeights(Listing& listing) {
  const GirderInput& in = listing.input();
  listing.beginSection(listing.pick(")カウンターウェイト", ")Counter weight"));
  listing.line(listing.pick("　ウェイト設定数 = ", "　Number of weight = ") +
               std::to_string(in.WeightCount));
  listing.line("");
  listing.line(listing.pick("   No  名称          重量[kN]      格点No",
                            "  Num. Name      Weight[kN]    Node Num."));
  const std::size_t rows = UsedRows(in.WeightCount, in.CounterWeights.size());
  for (std::size_t w = 0; w < rows; ++w) {
    const CounterWeightRecord& weight = in.CounterWeights[w];
    JoinedLine rest;
    // The weight takes 12 columns with four decimals, then the node number 12 wide; names take 10
    // bytes in Japanese and 8 characters in English.
    rest.number(12, weight.Weight, "0.0000").text(IntegerField(weight.NodeNo, 12));
    NameRow(listing, w, 10, 8, weight.Name, rest);
  }
}

namespace {

void PrintManualSteps(Listing& listing) {
  const GirderInput& in = listing.input();
  listing.line(listing.pick("　④ステップ　　 ： 手動", "　④STEP Make Method ： Manual"));
  const std::size_t rows = UsedRows(in.StepInCount, in.StepInData.size());
  for (std::size_t r = 0; r < rows; ++r) {
    const StepInRecord& step = in.StepInData[r];
    // Rows are numbered from 0, as the steps they make.
    listing.line("　　STEP=" + IntegerField(static_cast<Long>(r), 5) +
                 listing.pick("，送り量： ", "， Length： ") +
                 formatNumberOrPlain(step.Feed, "0.0000") + "[ｍ]");
    // Only non-empty lists and the remark print, each wrapped under its label.
    const std::pair<const char*, const String*> lists[] = {
        {listing.pick("　　・ブロック：", "　　・Block："), &step.BlockList},
        {listing.pick("　　・固定支点：", "　　・FixSupport："), &step.FixList},
        {listing.pick("　　・移動支点：", "　　・Carrige："), &step.MoveList},
        {listing.pick("　　・ウェイト：", "　　・Counterweight："), &step.WeightList},
        {listing.pick("　　・説明：", "　　・Note："), &step.Remark},
    };
    for (const auto& [label, text] : lists)
      if (!text->empty()) listing.wrapped(label, *text);
  }
  // The explanatory notes follow all step rows: two in English, three in Japanese.
  listing.line("");
  if (listing.english) {
    listing.line("　　Supplementary explanation)");
    listing.line(
        "　　①Ａ:Addition、Ｄ:Delete,A Number is Block Number,Support Number,Carrige Number");
    listing.line("　　②Block Number is Input Group Number");
  } else {
    listing.line("　　補足説明）");
    listing.line(
        "　　①Ａは追加、Ｄは削除を示し、その後の数値は変更するﾌﾞﾛｯｸ番号、支点番号等を示す");
    listing.line("　　②ブロックの場合は単ブロックのNoを示すのではなく、グループ化した番号を示す");
    listing.line("　　③支点およびカウンターウェイトは設定したNoを示す");
  }
}

// The automatic step rules print in Japanese in both variants.
void PrintAutomaticSteps(Listing& listing) {
  const GirderInput& in = listing.input();
  listing.line("　④ステップ　　　　： 自動");
  listing.line("　　（１）桁先端と橋脚位置の取扱い");
  // Each pier rule prints only when its flag is 1. With none chosen, heading (1) stands alone.
  if (in.StepPierBefore == 1)
    listing.line("　　　　・橋脚手前 " + formatNumberOrPlain(in.StepPierBeforeDist, "0.0000") +
                 "[ｍ] でステップを作成");
  if (in.StepPierOn == 1) listing.line("　　　　・橋脚直上でステップを作成");
  if (in.StepPierAfter == 1)
    listing.line("　　　　・橋脚直後 " + formatNumberOrPlain(in.StepPierAfterDist, "0.0000") +
                 "[ｍ] でステップを作成");
  listing.line("　　（２）ブロック継ぎ足し位置の設定");
  // Mode 0 uses distance A; any other value uses distance B.
  if (in.BlockAddMode == 0)
    listing.line("　　　　　最後尾から機転までの距離が " +
                 formatNumberOrPlain(in.BlockAddDistA, "0.0000") +
                 "[ｍ] 以下で次ブロック（グループ単位）を継ぎ足す");
  else
    listing.line("　　　　　桁先端が最前固定支点を " +
                 formatNumberOrPlain(in.BlockAddDistB, "0.0000") +
                 "[ｍ] 以上で次ブロック（グループ単位）を継ぎ足す");
  listing.line("　　（３）移動支点の撤去位置の設定");
  // The removal rule prints in every case.
  listing.line("　　　　　固定支点までの距離が " +
               formatNumberOrPlain(in.MoveRemoveDist, "0.0000") + "[ｍ] 以下で移動支点を撤去する");
}

}  // namespace

void PrintStepControl(Listing& listing) {
  const GirderInput& in = listing.input();
  // The section label stays Japanese in both languages.
  listing.beginSection(")ステップ");
  // The start, total and pitch lines always print, in metres with four decimals.
  const std::pair<const char*, double> lines[] = {
      {listing.pick("　①開始位置     ： ", "　①Start postion    ： "), in.StepStart},
      {listing.pick("　②全送出し量   ： ", "　②Launching length ： "), in.StepTotal},
      {listing.pick("　③ステップ間隔 ： ", "　③Step length      ： "), in.StepPitch},
  };
  for (const auto& [label, value] : lines)
    listing.line(label + formatNumberOrPlain(value, "0.0000") + "[ｍ]");
  // Mode 0 is manual and 1 is automatic; any other value prints neither.
  if (in.StepAutoMode == 0)
    PrintManualSteps(listing);
  else if (in.StepAutoMode == 1)
    PrintAutomaticSteps(listing);
}

}  // namespace girvane::input_listing
