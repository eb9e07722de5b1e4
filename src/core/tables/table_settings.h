#pragma once
// The settings dialogs of the result tables, as data: their captions, the
// lines they show and where each field is stored. A dialog has no OK button;
// closing it stores every field that passes its test and drops a display
// format that fails silently; a number box without a number refuses the
// close (CloseTableSettings).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane {

enum class SettingKind {
  Heading,  // a line of text only
  Format,   // a display format, stored only when CheckFormat accepts it
  Text,     // a display format stored as typed
  Number,   // a number shown "0.00", stored only when the text is a number
};

struct SettingLine {
  SettingKind kind = SettingKind::Heading;
  const char* label = "";  // heading text, or the label before the box
  String DataSet::*text = nullptr;
  Double DataSet::*number = nullptr;
  // Number: a value of 0 or less becomes this one when it is above 0.
  Double fallback = 0;
};

struct TableSettingsDialog {
  const char* id;       // "frmOutTabReactSet"
  const char* caption;  // "反力表の設定"
  std::vector<SettingLine> lines;
  bool paperChoice = false;  // the reaction table's paper and orientation
};

const TableSettingsDialog& ReactSettingsDialog();
const TableSettingsDialog& SectResistSettingsDialog();
const TableSettingsDialog& SectStressSettingsDialog();
const TableSettingsDialog& DispSettingsDialog();
const TableSettingsDialog& TurnSettingsDialog();
const TableSettingsDialog& MaxForceSettingsDialog();

// The texts of the dialog's boxes, one per line that is not a heading.
std::vector<std::string> ReadTableSettings(const TableSettingsDialog& dialog, const DataSet& ds);

// Stores the boxes' texts (one per line that is not a heading). A number box
// whose text is still the one ReadTableSettings gave keeps the stored value
// exactly. Text the project file cannot hold is not stored; the user is told
// through ui and the rest is stored all the same.
void WriteTableSettings(const TableSettingsDialog& dialog, DataSet& ds,
                        const std::vector<std::string>& texts, Ui& ui);

// The first character of text that a project file cannot hold: a double
// quote, a line break or a character outside code page 932.
std::optional<std::string> UnstorableCharacter(std::string_view text);

inline constexpr std::string_view kSettingsInputErrorTitle = "入力エラー";
std::string UnstorableCharacterText(std::string_view character);

// ---- Paper and orientation of the reaction table ---------------------------

struct PaperChoice {
  std::optional<Long> paper;        // 9, 8 or 66; none selected otherwise
  std::optional<Byte> orientation;  // 0 portrait, 1 landscape
  bool a2Enabled = true;
};

// What the dialog shows; without A2 on the printer a stored A2 becomes A4 at once.
PaperChoice ReadTabReactPaper(DataSet& ds, bool a2Offered);
// Stores the selected options; with none selected the stored code stays.
void WriteTabReactPaper(DataSet& ds, const PaperChoice& choice);

}  // namespace girvane
