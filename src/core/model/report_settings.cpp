/*
 * Builds the start-up report settings. DefaultPrtItems sets every one of the fifty report items
 * once: Chapter gives an item paper, orientation, chapter number, title and caption, and Part
 * gives the sub-items after a chapter a title alone. DefaultTitleLines and DefaultTitleAuthors
 * give the cover lines a size, font and style. No builder sets PrintFlag, so each item keeps its
 * default of 0.
 */
#include "model/report_settings.h"

namespace girvane {

namespace {

// One font name and style for every cover line built here; the header spells the same texts for
// TitleDate and PrtFont.
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kRegular = "標準";

// A chapter item with its paper; the part items have no paper of their own.
PrtItemRecord Chapter(Long paper, Byte orientation, String chapNo, String title, String caption) {
  // Fields left out of the designated initializers, PrintFlag and Reserved among them, keep their
  // defaults of 0.
  return PrtItemRecord{.PaperSize = paper,
                       .Orientation = orientation,
                       .ChapNo = std::move(chapNo),
                       .ChapTitle = std::move(title),
                       .Caption = std::move(caption)};
}

// PaperSize stays 0, since a part prints on its chapter's paper.
PrtItemRecord Part(String title) {
  return PrtItemRecord{.ChapTitle = std::move(title)};
}

// The four parts of a chapter listed by check family, from the item of its
// sections on.
void FamilyParts(std::array<PrtItemRecord, PrtItemCount>& items, int sections) {
  // The four titles follow the enum order Sect, Block, Node, Panel, so sections must be the Sect
  // item of a chapter; at() throws if sections+3 passes the last item.
  constexpr std::array<const char*, 4> families = {"（断面）", "（ブロック）", "（格点）",
                                                   "（パネル）"};
  for (std::size_t k = 0; k < families.size(); ++k)
    items.at(static_cast<std::size_t>(sections) + k) = Part(families[k]);
}

}  // namespace

std::array<PrtItemRecord, PrtItemCount> DefaultPrtItems() {
  constexpr Byte kPortrait = 0;
  constexpr Byte kLandscape = 1;
  std::array<PrtItemRecord, PrtItemCount> items;
  // The text page and the cover get paper and orientation only, with no chapter number or title.
  items[ItemTextPage] = PrtItemRecord{.PaperSize = PaperA4, .Orientation = kPortrait};
  items[ItemCover] = PrtItemRecord{.PaperSize = PaperA4, .Orientation = kPortrait};
  items[ItemInData] = Chapter(PaperA4, kPortrait, "１．１", "ステップ、断面力計算入力データ", "");
  items[ItemFigModel] = Chapter(PaperA4, kLandscape, "１．２", "モデル", "図１　モデル");
  items[ItemFigStep] = Chapter(PaperA4, kLandscape, "１．３", "ステップ", "図２　ステップ");
  items[ItemFigForce] = Chapter(PaperA4, kLandscape, "１．４", "断面力", "図３　断面力図");
  items[ItemFigReact] = Chapter(PaperA4, kLandscape, "１．５", "反力", "図４　反力図");
  items[ItemFigDisp] = Chapter(PaperA4, kLandscape, "１．７", "先端高さ", "図５　先端高さ");
  // Chapter numbers do not follow index order: ItemFigDisp holds 1.7 while ItemTabReact holds 1.6.
  items[ItemTabReact] = Chapter(PaperA4, kPortrait, "１．６", "反力", "反力");
  items[ItemTabDisp] = Chapter(PaperA4, kPortrait, "１．８", "先端高さ", "先端高さ");
  items[ItemTabForceMax] = Chapter(PaperA4, kPortrait, "１．９", "最大・最小断面力", "");
  // Fills items 11 to 14, the parts after ItemTabForceMax.
  FamilyParts(items, ItemForceMaxSect);
  items[ItemTabTurn] = Chapter(PaperA4, kPortrait, "１．１０", "転倒安定照査", "");
  // The two parts after ItemTabTurn carry a title only.
  items[ItemTurnStep] = Part("　（桁先端(手延機)が到達した支点で転倒安定照査を行う）");
  items[ItemTurnForce] =
      Part("　（桁先端(手延機)の変形を考慮し、受けている支点で転倒安定照査を行う）");
  items[ItemTabFrame] = Chapter(PaperA4, kPortrait, "１．１１", "", "");
  items[ItemInSect] = Chapter(PaperA4, kPortrait, "２．１", "断面照査入力データ", "");
  items[ItemResistM] =
      Chapter(PaperA4, kPortrait, "２．２", "抵抗モーメント", "表　　抵抗モーメント");
  items[ItemResistMBefore] =
      Chapter(PaperA4, kPortrait, "２．２．１", "補強無し", "表　　抵抗モーメント");
  items[ItemResistMAfter] = Chapter(PaperA4, kPortrait, "２．２．２", "抵抗モーメント－補強後",
                                    "表　　抵抗モーメント－補強後");
  FamilyParts(items, ItemResistMSect);
  items[ItemStress] =
      Chapter(PaperA4, kPortrait, "２．３", "応力度（一覧）", "表　　応力度（一覧）");
  items[ItemStressBefore] = Chapter(PaperA4, kPortrait, "２．３．１", "補強無し", "");
  items[ItemStressAfter] = Chapter(PaperA4, kPortrait, "２．３．２", "応力度（一覧）－補強後", "");
  FamilyParts(items, ItemStressSect);
  items[ItemStressDetail] = Chapter(PaperA4, kPortrait, "２．４", "応力度（詳細）", "");
  items[ItemStressDetailBefore] =
      Chapter(PaperA4, kPortrait, "２．４．１", "補強無し", "表　　応力度（詳細）");
  items[ItemStressDetailAfter] = Chapter(PaperA4, kPortrait, "２．４．２", "応力度（詳細）－補強後",
                                         "表　　応力度（詳細）－補強後");
  FamilyParts(items, ItemStressDetailSect);
  items[ItemInWeb] = Chapter(PaperA4, kPortrait, "３．１", "腹板照査入力データ", "");
  items[ItemWebBuckle] =
      Chapter(PaperA4, kPortrait, "３．２", "腹板座屈照査（一覧）", "表　　腹板座屈照査（一覧）");
  items[ItemWebBuckleBefore] =
      Chapter(PaperA4, kPortrait, "３．２．１", "補強無し", "表　　腹板座屈照査（一覧）");
  items[ItemWebBuckleAfter] = Chapter(PaperA4, kPortrait, "３．２．２",
                                      "腹板座屈照査（一覧）－補強後", "表　　腹板座屈照査（一覧）");
  items[ItemWebDetail] = Chapter(PaperA4, kPortrait, "３．３", "腹板座屈照査（詳細）", "");
  items[ItemWebDetailBefore] = Chapter(PaperA4, kPortrait, "３．３．１", "補強無し", "");
  items[ItemWebDetailAfter] =
      Chapter(PaperA4, kPortrait, "３．３．２", "腹板座屈照査（詳細）－補強後", "");
  items[ItemWebOrder] =
      Chapter(PaperA4, kLandscape, "３．４", "腹板自動決定手順", "表　　腹板自動決定手順");
  // The only item on A3 paper.
  items[ItemFigSectStruct] = Chapter(PaperA3, kLandscape, "４．", "断面構成図", "図　　断面構成図");
  return items;
}

Array2<TitleLineRecord> DefaultTitleLines() {
  Array2<TitleLineRecord> lines(4, 2);
  for (std::size_t group = 0; group < 2; ++group) {
    for (std::size_t line = 0; line < 3; ++line) {  // line 3 is not used
      lines(line, group) = TitleLineRecord{.Size = 14, .FontName = kMincho, .FontStyle = kRegular};
    }
  }
  return lines;
}

std::array<TitleLineRecord, 3> DefaultTitleAuthors() {
  const TitleLineRecord author{.Size = 12, .FontName = kMincho, .FontStyle = kRegular};
  return {author, author, TitleLineRecord{}};  // element 2 is not used
}

}  // namespace girvane
