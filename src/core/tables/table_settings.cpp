/*
 * Each result table's settings dialog is static data, and values move between the data set and the
 * dialog's boxes. ReadTableSettings gives one text per non-heading line. WriteTableSettings takes
 * the texts back in that same order, tests each by its line's kind and stores it through the
 * line's member pointer. Character tests for project-file text and the reaction table's paper
 * choice live here as well.
 */
#include "tables/table_settings.h"

#include "model/check_format.h"
#include "model/cp932.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "model/utf8_characters.h"

namespace girvane {

namespace {

using K = SettingKind;

SettingLine Heading(const char* text) {
  return SettingLine{.kind = K::Heading, .label = text};
}
SettingLine Field(SettingKind kind, const char* label, String DataSet::*text) {
  return SettingLine{.kind = kind, .label = label, .text = text};
}

// A number shows with two decimals. WriteTableSettings compares against this same text to
// recognise a box left untouched.
std::string NumberText(double value) {
  return formatNumber(value, "0.00").value_or(formatPlain(value));
}

}  // namespace

const TableSettingsDialog& ReactSettingsDialog() {
  // Function-local static: built on first call and returned by reference from then on. Of these
  // dialogs, only this one sets paperChoice.
  static const TableSettingsDialog dialog{
      "frmOutTabReactSet",
      "反力表の設定",
      {Heading("①表示桁数"), Field(K::Format, "送り量：", &DataSet::TabReactFmtAmount),
       Field(K::Format, "反力値：", &DataSet::TabReactFmtReact)},
      true};
  return dialog;
}

const TableSettingsDialog& DispSettingsDialog() {
  static const TableSettingsDialog dialog{
      "frmOutTabDispSet",
      "先端高さ表の設定",
      {Heading("①表示桁数："), Field(K::Format, "送出し量：", &DataSet::TabDispFmtAmount),
       Field(K::Format, "高さ値：", &DataSet::TabDispFmtHeight)}};
  return dialog;
}

const TableSettingsDialog& TurnSettingsDialog() {
  static const TableSettingsDialog dialog{
      "frmOutTabTurnSet",
      "転倒安全率表の設定",
      {SettingLine{.kind = K::Number,
                   .label = "①許容安全率：",
                   .number = &DataSet::TurnSafetyFactor,
                   .fallback = 1.20},
       Heading("②表示桁数："), Field(K::Format, "送出し量：", &DataSet::TabTurnFmtAmount),
       Field(K::Format, "モーメント値：", &DataSet::TabTurnFmtMoment),
       Field(K::Format, "安全率：", &DataSet::TabTurnFmtFactor)}};
  return dialog;
}

const TableSettingsDialog& MaxForceSettingsDialog() {
  static const TableSettingsDialog dialog{
      "frmOutTabMaxForceSet",
      "最大断面力表の設定",
      {Heading("①表示桁数"), Field(K::Format, "発生位置：", &DataSet::TabMaxForceFmtPos),
       Field(K::Format, "断面力：", &DataSet::TabMaxForceFmtForce)}};
  return dialog;
}

// This dialog and the stress one use Text lines, so their formats skip the CheckFormat test and
// pass only the character test.
const TableSettingsDialog& SectResistSettingsDialog() {
  static const TableSettingsDialog dialog{
      "frmOutTabSectResistSet",
      "抵抗モーメント表の設定",
      {Heading("①表示桁数"), Field(K::Text, "発生位置：", &DataSet::TabSectResistFmtPos),
       Field(K::Text, "断面力：", &DataSet::TabSectResistFmtForce)}};
  return dialog;
}

const TableSettingsDialog& SectStressSettingsDialog() {
  static const TableSettingsDialog dialog{
      "frmOutTabSectStressSet",
      "応力度表の設定",
      {Heading("①表示桁数"), Field(K::Text, "発生位置：", &DataSet::TabSectStressFmtPos),
       Field(K::Text, "応力度：", &DataSet::TabSectStressFmtStress),
       Field(K::Text, "合成応力度：", &DataSet::TabSectStressFmtRatio)}};
  return dialog;
}

std::vector<std::string> ReadTableSettings(const TableSettingsDialog& dialog, const DataSet& ds) {
  std::vector<std::string> texts;
  for (const SettingLine& line : dialog.lines) {
    if (line.kind == K::Heading) continue;
    texts.push_back(line.kind == K::Number ? NumberText(ds.*line.number) : ds.*line.text);
  }
  return texts;
}

void WriteTableSettings(const TableSettingsDialog& dialog, DataSet& ds,
                        const std::vector<std::string>& texts, Ui& ui) {
  std::size_t box = 0;
  for (const SettingLine& line : dialog.lines) {
    if (line.kind == K::Heading) continue;
    // When there are fewer texts than boxes, storing stops at the first missing one. Extra texts
    // are ignored.
    if (box >= texts.size()) return;
    const std::string& typed = texts[box++];
    switch (line.kind) {
      case K::Heading: break;
      case K::Format:
        // The formatter refuses every character a file cannot hold, so a
        // format it accepts is always storable.
        if (CheckFormat(typed)) ds.*line.text = typed;
        break;
      case K::Text: {
        // An unstorable character shows a message and skips only this field; the remaining fields
        // are still stored.
        if (auto bad = UnstorableCharacter(typed)) {
          ui.message(UnstorableCharacterText(*bad), kSettingsInputErrorTitle, Icon::Error);
          break;
        }
        // The normalised text is stored when normalisation succeeds, otherwise the text as typed.
        ds.*line.text = normaliseForCp932(typed).value_or(typed);
        break;
      }
      case K::Number:
        // An unchanged box keeps the exact stored value, so the two-decimal display never rounds
        // it. A stored 1.234 shown as "1.23" stays 1.234.
        if (typed == NumberText(ds.*line.number)) break;
        if (auto value = parseEnteredNumber(typed))
          ds.*line.number = *value <= 0 && line.fallback > 0 ? line.fallback : *value;
        break;
    }
  }
}

std::optional<std::string> UnstorableCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // The lead byte's sequence length is capped at the bytes left. A sequence cut off at the end
    // is then tested as one short character instead of reading past the text.
    std::size_t length =
        std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    std::string_view character = text.substr(i, length);
    if (character == "\"" || character == "\r" || character == "\n" ||
        !representableInCp932(character))
      return std::string(character);
    i += length;
  }
  return std::nullopt;
}

std::string UnstorableCharacterText(std::string_view character) {
  return "入力できない文字（" + std::string(character) + "）が含まれています。";
}

PaperChoice ReadTabReactPaper(DataSet& ds, bool a2Offered) {
  PrtItemRecord& item = ds.PrtItems[ItemTabReact];
  // This writes into the data set, so the A2-to-A4 change persists even if the dialog stores
  // nothing.
  if (!a2Offered && item.PaperSize == PaperA2) item.PaperSize = PaperA4;
  PaperChoice choice;
  choice.a2Enabled = a2Offered;
  // Any other paper code, or an orientation other than 0 or 1, leaves that option unselected.
  if (item.PaperSize == PaperA4 || item.PaperSize == PaperA3 || item.PaperSize == PaperA2)
    choice.paper = item.PaperSize;
  if (item.Orientation == 0 || item.Orientation == 1) choice.orientation = item.Orientation;
  return choice;
}

void WriteTabReactPaper(DataSet& ds, const PaperChoice& choice) {
  PrtItemRecord& item = ds.PrtItems[ItemTabReact];
  if (choice.paper) item.PaperSize = *choice.paper;
  if (choice.orientation) item.Orientation = *choice.orientation;
}

}  // namespace girvane
