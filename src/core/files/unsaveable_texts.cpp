#include "files/unsaveable_texts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/data_file_statements.h"
#include "model/array2.h"

namespace girvane {
namespace {

// Walks the data file's statements over the data set as the writer does,
// handing every text to visit and passing every other value by.
class TextVisit {
 public:
  static constexpr bool reading = false;
  explicit TextVisit(const std::function<void(String&, const FieldName&)>& visit) : visit_(visit) {}

  template <typename T>
  void item(T&) {}
  template <typename T>
  void item(T&, const FieldName&) {}
  void item(String& v, const FieldName& where) { visit_(v, where); }
  void endLine() {}

  // An element a count runs ahead of is written as a fresh one: nothing of
  // the data set to mend there.
  template <typename T>
  T& at(std::vector<T>& array, long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= array.size()) return spare<T>();
    return array[static_cast<std::size_t>(i)];
  }
  template <typename T>
  T& at(Array2<T>& array, long i, long j) {
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= array.rows() ||
        static_cast<std::size_t>(j) >= array.cols()) {
      return spare<T>();
    }
    return array(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
  }
  void fresh(std::int64_t, std::int64_t) {}

 private:
  template <typename T>
  T& spare() {
    auto element = std::make_shared<T>();
    spares_.push_back(element);
    return *element;
  }
  const std::function<void(String&, const FieldName&)>& visit_;
  std::vector<std::shared_ptr<void>> spares_;
};

// How a field's indices appear to the engineer.
enum class Row {
  None,       // a single field
  No,         // "No=" and the first index counted from 1
  Member,     // "格点間番号=" and the first index counted from 1, as the grid names its rows
  Step,       // "STEP=" and the first index counted from 1
  WebPanel,   // the web (first index) and the panel row (second), from 1
  TitleLine,  // the line (first index) of the cover page's group (second)
  Author,     // the author line (first index)
  Chapter,    // "No=" and the first index as it stands
};

struct ShownField {
  std::string_view array;
  std::string_view field;  // "" for a field named by its array alone
  const char* window;
  Row row;
  const char* label;
};

constexpr const char* kMembers = "入力－２）格点および格点間";
constexpr const char* kCarriages = "入力－８）移動支点";
constexpr const char* kWeights = "入力－９）カウンターウェイト";
constexpr const char* kStepTable = "入力－１０）ステップ（手動設定）";
constexpr const char* kWebPanels = "腹板座屈照査－条件（詳細）";
constexpr const char* kCover = "表紙設定";
constexpr const char* kChapters = "印刷－章の設定";

// Every text field of the data file by the window, dialog or figure in
// which the engineer meets it; fields no window shows are named by where
// they belong, as reserved ("予備").
constexpr std::array kShownFields = {
    ShownField{"ProjectTitle", "", "入力－１）基本条件", Row::None, "①表題"},
    ShownField{"Members", "NodeName", kMembers, Row::Member, "格点名"},
    ShownField{"FixedSupports", "Name", "入力－３）固定支点", Row::No, "支点名"},
    ShownField{"Sections", "Name", "入力－５）断面長", Row::No, "名称"},
    ShownField{"Blocks", "Name", "入力－６）ブロック（ジョイント間）", Row::No, "名称"},
    ShownField{"Carriages", "Name", kCarriages, Row::No, "名称"},
    ShownField{"Carriages", "SpareText", kCarriages, Row::No, "予備の文字列"},
    ShownField{"CounterWeights", "Name", kWeights, Row::No, "名称"},
    ShownField{"CounterWeights", "SpareText", kWeights, Row::No, "予備の文字列"},
    ShownField{"StepInData", "BlockList", kStepTable, Row::Step, "ブロック 追加・削除"},
    ShownField{"StepInData", "FixList", kStepTable, Row::Step, "固定支点 追加・削除"},
    ShownField{"StepInData", "MoveList", kStepTable, Row::Step, "移動支点 追加・削除"},
    ShownField{"StepInData", "WeightList", kStepTable, Row::Step, "ｶｳﾝﾀｰｳｪｲﾄ 追加・削除"},
    ShownField{"StepInData", "FixHeightAdjust", kStepTable, Row::Step, "高さ調整 固定"},
    ShownField{"StepInData", "MoveHeightAdjust", kStepTable, Row::Step, "高さ調整 移動"},
    ShownField{"StepInData", "Remark", kStepTable, Row::Step, "説明"},
    ShownField{"WebPanels.Upper", "Label", kWebPanels, Row::WebPanel, "①上側－寸法，配置 名称"},
    ShownField{"WebPanels.Lower", "Label", kWebPanels, Row::WebPanel, "④下側－寸法、配置 名称"},
    ShownField{"FigModelFmtDim", "", "モデル図の設定", Row::None, "寸法："},
    ShownField{"FigModelFmtWeight", "", "モデル図の設定", Row::None, "重量："},
    ShownField{"FigStepFmtLength", "", "ステップ図", Row::None, "長さの表示書式"},
    ShownField{"FigStepFmtReact", "", "ステップ図", Row::None, "反力の表示書式"},
    ShownField{"FigStepFmtSpare1", "", "ステップ図", Row::None, "予備の表示書式１"},
    ShownField{"FigStepFmtSpare2", "", "ステップ図", Row::None, "予備の表示書式２"},
    ShownField{"TabReactFmtAmount", "", "反力表の設定", Row::None, "送り量："},
    ShownField{"TabReactFmtReact", "", "反力表の設定", Row::None, "反力値："},
    ShownField{"TabDispFmtAmount", "", "先端高さ表の設定", Row::None, "送出し量："},
    ShownField{"TabDispFmtHeight", "", "先端高さ表の設定", Row::None, "高さ値："},
    ShownField{"TabMaxForceFmtPos", "", "最大断面力表の設定", Row::None, "発生位置："},
    ShownField{"TabMaxForceFmtForce", "", "最大断面力表の設定", Row::None, "断面力："},
    ShownField{"TabMaxForceFmtSpare", "", "最大断面力表の設定", Row::None, "予備の表示書式"},
    ShownField{"TabTurnFmtAmount", "", "転倒安全率表の設定", Row::None, "送出し量："},
    ShownField{"TabTurnFmtMoment", "", "転倒安全率表の設定", Row::None, "モーメント値："},
    ShownField{"TabTurnFmtFactor", "", "転倒安全率表の設定", Row::None, "安全率："},
    ShownField{"TabSectResistFmtPos", "", "抵抗モーメント表の設定", Row::None, "発生位置："},
    ShownField{"TabSectResistFmtForce", "", "抵抗モーメント表の設定", Row::None, "断面力："},
    ShownField{"TabSectResistFmtSpare", "", "抵抗モーメント表の設定", Row::None, "予備の表示書式"},
    ShownField{"TabSectStressFmtPos", "", "応力度表の設定", Row::None, "発生位置："},
    ShownField{"TabSectStressFmtStress", "", "応力度表の設定", Row::None, "応力度："},
    ShownField{"TabSectStressFmtRatio", "", "応力度表の設定", Row::None, "合成応力度："},
    ShownField{"TabSectStressFmtSpare", "", "応力度表の設定", Row::None, "予備の表示書式"},
    ShownField{"TabWebLookFmtFigStress", "", "腹板座屈照査－結果（一覧）の設定", Row::None,
               "図の応力度の表示書式"},
    ShownField{"TabWebLookFmtStress", "", "腹板座屈照査－結果（一覧）の設定", Row::None,
               "応力度の表示書式"},
    ShownField{"TabWebLookFmtFactor", "", "腹板座屈照査－結果（一覧）の設定", Row::None,
               "安全率の表示書式"},
    ShownField{"FigSectStructSpareText", "", "断面構成図の設定", Row::None, "予備の文字列"},
    ShownField{"TitleLines", "Text", kCover, Row::TitleLine, ""},
    ShownField{"TitleLines", "FontName", kCover, Row::TitleLine, "のフォント"},
    ShownField{"TitleLines", "FontStyle", kCover, Row::TitleLine, "のスタイル"},
    ShownField{"TitleDate", "Text", kCover, Row::None, "日　付："},
    ShownField{"TitleDate", "FontName", kCover, Row::None, "日　付：のフォント"},
    ShownField{"TitleDate", "FontStyle", kCover, Row::None, "日　付：のスタイル"},
    ShownField{"TitleDateFormat", "", kCover, Row::None, "日付の書式"},
    ShownField{"TitleAuthors", "Text", kCover, Row::Author, ""},
    ShownField{"TitleAuthors", "FontName", kCover, Row::Author, "のフォント"},
    ShownField{"TitleAuthors", "FontStyle", kCover, Row::Author, "のスタイル"},
    ShownField{"PrtFont", "Text", "印刷メニュー", Row::None, "本文のフォントの見本"},
    ShownField{"PrtFont", "FontName", "印刷メニュー", Row::None, "本文のフォント"},
    ShownField{"PrtFont", "FontStyle", "印刷メニュー", Row::None, "本文のフォントのスタイル"},
    ShownField{"PrtItems", "ChapNo", kChapters, Row::Chapter, "章番号"},
    ShownField{"PrtItems", "ChapTitle", kChapters, Row::Chapter, "章の表題"},
    ShownField{"PrtItems", "Caption", kChapters, Row::Chapter, "項目名"},
};

constexpr std::array<const char*, 6> kTitleLineNames = {
    "宛先名１行目：", "宛先名２行目：", "宛先名３行目：",
    "件名１行目：",   "件名２行目：",   "件名３行目：",
};
constexpr std::array<const char*, 2> kAuthorNames = {"作成名１行目：", "作成名２行目："};

std::string Numbered(const char* name, long index) {
  return std::string(name) + std::to_string(index);
}

// The label of a cover-page line: its caption in the dialog, then what of
// it the field is.
std::string LineLabel(long index, std::size_t count, const char* const* names,
                      std::string_view part) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) return {};
  return std::string(names[index]) + std::string(part);
}

}  // namespace

void ForEachFileText(DataSet& ds, const std::function<void(String&, const FieldName&)>& visit) {
  TextVisit io(visit);
  data_file::transferVersion15(io, ds);
}

std::vector<FieldName> MendUnsaveableTexts(DataSet& ds) {
  std::vector<FieldName> mended;
  ForEachFileText(ds, [&mended](String& text, const FieldName& where) {
    if (text.find_first_of("\"\r\n") == String::npos) return;
    // A line end written as CR LF is one break: one blank.
    String blanked;
    blanked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      blanked += c == '"' || c == '\r' || c == '\n' ? ' ' : c;
    }
    text = std::move(blanked);
    mended.push_back(where);
  });
  return mended;
}

std::string ShownTextFieldName(const FieldName& f, const DataSet& ds) {
  for (const ShownField& s : kShownFields) {
    if (s.array != f.array || s.field != f.field) continue;
    const std::string window = s.window;
    const std::string label = s.label;
    switch (s.row) {
      case Row::None: return window + "の「" + label + "」";
      case Row::No: return window + "の" + Numbered("No=", f.first + 1) + "の「" + label + "」";
      case Row::Member:
        // The record after the last member holds the end node.
        if (f.first == ds.MemberCount) return window + "の終点格点の「" + label + "」";
        return window + "の" + Numbered("格点間番号=", f.first + 1) + "の「" + label + "」";
      case Row::Step: return window + "の" + Numbered("STEP=", f.first + 1) + "の「" + label + "」";
      case Row::WebPanel:
        return window + "の" + Numbered("腹板", f.first + 1) + Numbered("、No=", f.second + 1) +
               "の「" + label + "」";
      case Row::Chapter: return window + "の" + Numbered("No=", f.first) + "の「" + label + "」";
      case Row::TitleLine: {
        const long line = f.second * 3 + f.first;
        if (f.first > 2) return {};
        const std::string shown =
            LineLabel(line, kTitleLineNames.size(), kTitleLineNames.data(), label);
        return shown.empty() ? std::string() : window + "の「" + shown + "」";
      }
      case Row::Author: {
        const std::string shown =
            LineLabel(f.first, kAuthorNames.size(), kAuthorNames.data(), label);
        return shown.empty() ? std::string() : window + "の「" + shown + "」";
      }
    }
  }
  return {};
}

std::string MendedTextsMessage(const std::vector<FieldName>& fields, const DataSet& ds) {
  std::string text =
      "ダブルクォーテーション（\"）や改行はファイルに保存できないため、次の文字列のそれらの文字を"
      "空白に置き換えて読み込みました。";
  for (const FieldName& f : fields) {
    const std::string shown = ShownTextFieldName(f, ds);
    text += "\r\n" + (shown.empty() ? f.text() : shown);
  }
  return text;
}

}  // namespace girvane
