#pragma once
// Block E of a project: the cover page, the text-chapter font, the report
// items and the report options.
#include <array>

#include "model/array2.h"
#include "model/types.h"

namespace girvane {

// The 50 report items. Items 11-14, 16-17, 23-26, 30-33 and 37-40 are parts
// of the chapter item before them.
enum PrtItemIndex : int {
  ItemTextPage = 0,  // paper of the text chapters; selects nothing
  ItemCover,
  ItemInData,
  ItemFigModel,
  ItemFigStep,
  ItemFigForce,
  ItemFigReact,
  ItemFigDisp,
  ItemTabReact,
  ItemTabDisp,
  ItemTabForceMax,
  ItemForceMaxSect,
  ItemForceMaxBlock,
  ItemForceMaxNode,
  ItemForceMaxPanel,
  ItemTabTurn,
  ItemTurnStep,
  ItemTurnForce,
  ItemTabFrame,
  ItemInSect,
  ItemResistM,
  ItemResistMBefore,
  ItemResistMAfter,
  ItemResistMSect,
  ItemResistMBlock,
  ItemResistMNode,
  ItemResistMPanel,
  ItemStress,
  ItemStressBefore,
  ItemStressAfter,
  ItemStressSect,
  ItemStressBlock,
  ItemStressNode,
  ItemStressPanel,
  ItemStressDetail,
  ItemStressDetailBefore,
  ItemStressDetailAfter,
  ItemStressDetailSect,
  ItemStressDetailBlock,
  ItemStressDetailNode,
  ItemStressDetailPanel,
  ItemInWeb,
  ItemWebBuckle,
  ItemWebBuckleBefore,
  ItemWebBuckleAfter,
  ItemWebDetail,
  ItemWebDetailBefore,
  ItemWebDetailAfter,
  ItemWebOrder,
  ItemFigSectStruct,
};
inline constexpr int PrtItemCount = 50;

// Paper codes of the printer interface.
inline constexpr Long PaperA4 = 9;
inline constexpr Long PaperA3 = 8;
inline constexpr Long PaperA2 = 66;

struct PrtItemRecord {
  Byte PrintFlag = 0;    // only 1 prints the item
  Long PaperSize = 0;    // PaperA4, PaperA3, PaperA2
  Byte Orientation = 0;  // 0 portrait, 1 landscape
  Long Reserved = 0;
  String ChapNo;
  String ChapTitle;
  String Caption;

  bool operator==(const PrtItemRecord&) const = default;
};

// A cover-page line; also the font of the text chapters.
struct TitleLineRecord {
  String Text;
  Long Size = 0;  // points
  String FontName;
  String FontStyle;

  bool operator==(const TitleLineRecord&) const = default;
};

// Start-up values of the report items and of the cover-page lines.
std::array<PrtItemRecord, PrtItemCount> DefaultPrtItems();
Array2<TitleLineRecord> DefaultTitleLines();
std::array<TitleLineRecord, 3> DefaultTitleAuthors();

struct ReportSettings {
  // (line 0 To 3, group 0 To 1): group 0 addressee, group 1 subject lines;
  // line 3 is not used.
  Array2<TitleLineRecord> TitleLines = DefaultTitleLines();
  TitleLineRecord TitleDate{.Size = 12, .FontName = "ＭＳ 明朝", .FontStyle = "標準"};
  String TitleDateFormat = "ggge年m月d日";
  std::array<TitleLineRecord, 3> TitleAuthors = DefaultTitleAuthors();  // 2 not used
  TitleLineRecord PrtFont{.Size = 10, .FontName = "ＭＳ 明朝", .FontStyle = "標準"};
  std::array<PrtItemRecord, PrtItemCount> PrtItems = DefaultPrtItems();
  Byte PrtChapNo = 0;
  Byte PrtChapHead = 1;
  Byte PrtSpareByte = 0;
  Long PrtSpareLong = 0;
  Byte PrtFigNo = 0;
  Byte PrtEnglish = 0;  // not saved

  bool operator==(const ReportSettings&) const = default;
};

}  // namespace girvane
