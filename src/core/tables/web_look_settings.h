#pragma once
// The settings dialog of the web-check list, "腹板座屈照査－結果（一覧）の設定",
// as data: the three display formats (factors, stresses of the detail tables,
// stresses of the sketches) and the list's four options. Closing the dialog
// applies it; a format the formatter cannot use keeps the previous one.
#include <string>

#include "model/dataset.h"

namespace girvane {

inline constexpr const char* kWebLookSetCaption = "腹板座屈照査－結果（一覧）の設定";

struct WebLookSettings {
  std::string fmtFactor;     // "存在・所要安全率："
  std::string fmtStress;     // "応力度（表）："
  std::string fmtFigStress;  // "応力度（図）："
  bool worstOnly = false;    // "同じパネル内で一番厳しい箇所のみを表示する"
  bool markChanged = true;  // "補強後に変更があったパネルは右の文字を表示する"
  std::string changedText;    // the mark, right of the box above
  bool showReaction = false;  // "設計反力を表示する"
  bool operator==(const WebLookSettings&) const = default;
};

WebLookSettings ReadTabWebLookSet(const DataSet& ds);
// Formats only when CheckFormat accepts them; the mark text as typed (it is
// not kept in the project file).
void WriteTabWebLookSet(DataSet& ds, const WebLookSettings& settings);

}  // namespace girvane
