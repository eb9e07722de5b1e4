/*
 * Both build commands take one path: a Yes/No question with Yes as the default, then
 * BuildAfterYes. That step refuses the build unless the stress calculation of the chosen state is
 * done, runs the builder, and only on its success sets WebDataReady[0] to 1.
 * MarkWebPanelTableStale clears that flag, and OfferWebPanelTable asks only while it is 0.
 */
#include "app/input/web_panels_commands.h"

#include <string>

#include "ui/ui.h"

namespace girvane {

namespace {

constexpr const char* ChoiceTitle = "選択";

bool Yes(Ui& ui, const std::string& question) {
  return ui.ask(question, ChoiceTitle, Icon::Question, Buttons::YesNo, Answer::Yes) == Answer::Yes;
}

bool BuildAfterYes(DataSet& ds, Ui& ui, const WebTableBuilder& build) {
  // State 0 needs CalcDone[2] and state 1 needs CalcDone[3] at 1; a builder that fails leaves
  // WebDataReady[0] as it was.
  if (ds.WebStressState == 0 && ds.CalcDone[2] != 1) {
    ui.message("応力度計算が完了していません！", "注意", Icon::Error);
    return false;
  }
  if (ds.WebStressState == 1 && ds.CalcDone[3] != 1) {
    ui.message("応力度計算（補強後）が完了していません！", "注意", Icon::Error);
    return false;
  }
  if (!build(ds, ui)) return false;
  ds.WebDataReady[0] = 1;
  return true;
}

}  // namespace

bool OfferWebPanelTable(DataSet& ds, Ui& ui, const WebTableBuilder& build) {
  if (ds.WebDataReady[0] != 0) return false;
  const std::string question =
      std::string("一度もデータ作成していないか、断面照査計算を行ったので更新が必要かです。") +
      "\r\n" + "腹板基本条件で自動で作成しますか？";
  if (!Yes(ui, question)) return false;
  return BuildAfterYes(ds, ui, build);
}

bool BuildWebPanelTable(DataSet& ds, Ui& ui, const WebTableBuilder& build) {
  const std::string question = std::string("詳細データを腹板基本条件により自動で作成しますか？") +
                               "\r\n" + "すでにデータがある場合は全て消去され、新規で作成します。";
  if (!Yes(ui, question)) return false;
  return BuildAfterYes(ds, ui, build);
}

void MarkWebPanelTableStale(DataSet& ds) {
  ds.WebInputStatus[1] = 2;
  ds.WebDataReady[0] = 0;
}

}  // namespace girvane
