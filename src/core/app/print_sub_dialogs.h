#pragma once
// The three small dialogs of the print dialog without their widgets: the
// paper of one report item, the chapter numbers and figure captions, and the
// cover page. None has an OK or Cancel button: each stores what it shows
// when it closes, however it is closed.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/figure_settings_common.h"
#include "model/app_state.h"
#include "model/dataset.h"
#include "report/title_date.h"

namespace girvane {

struct Ui;

// ---- Paper dialog "用紙サイズと向きの設定" ------------------------------------

// The options for the code in PaperSizeEdit and PaperOrientEdit. Without A2
// on the printer, A2 is disabled and an A2 in PaperSizeEdit becomes A4 at once.
PaperForm ReadPrintPaper(AppState& app, bool printerOffersA2);
// The chosen options into the exchange pair; without a choice a value stays.
void WritePrintPaper(const PaperForm& form, AppState& app);

// ---- Chapter dialog "印刷－章の設定" -----------------------------------------

// A row: the chapter-number box Text<frame>(index), the label naming the
// item, and for the figures a caption box.
struct ChapterRow {
  int frame = 0;
  int index = 0;
  const char* label = "";
  int item = 0;
  bool hasCaption = false;
};
const std::vector<ChapterRow>& ChapterRows();

struct ChapterRowForm {
  bool enabled = false;
  std::string chapNo;
  std::string caption;  // rows with a caption box only
  bool operator==(const ChapterRowForm&) const = default;
};
using ChapterForm = std::vector<ChapterRowForm>;  // one per ChapterRows() row

// Each row enabled exactly when its item is selected for printing.
void SetChapterEnabled(const DataSet& ds, ChapterForm& form);
// Every row shows its item's chapter number and caption, enabled or not.
void ReadPrintChapter(const DataSet& ds, ChapterForm& form);
// Every box back as typed, enabled or not; an empty box stores an empty text.
void WritePrintChapter(DataSet& ds, const ChapterForm& form);

// ---- Cover-page dialog "表紙設定" --------------------------------------------

inline constexpr int TitleRowCount = 9;
inline constexpr int TitleDateRow = 6;
inline constexpr const char* EraDateFormat = "ggge年m月d日";
inline constexpr const char* WesternDateFormat = "yyyy/mm/dd";
extern const std::array<const char*, TitleRowCount> TitleRowCaptions;
// The entries of the date-format list, era form first.
extern const std::array<const char*, 2> TitleDateFormatEntries;

struct TitleRowForm {
  std::string text;
  std::string fontName;
  std::string size;  // as shown: a whole number, or a font dialog's 10.5
  bool operator==(const TitleRowForm&) const = default;
};

struct TitleForm {
  std::array<TitleRowForm, TitleRowCount> rows;
  int dateFormat = -1;  // 0 era, 1 Western, -1 no selection
  bool operator==(const TitleForm&) const = default;
};

// The nine lines; an empty date proposes today in the stored format.
TitleForm ReadPrintTitle(const DataSet& ds, const CivilDate& today);
// Stores the rows, sizes made whole (a half to the even number). A date text
// that is no date keeps the stored date and the user is told through ui.
// Always true: closing is never refused.
bool WritePrintTitle(DataSet& ds, const TitleForm& form, Ui& ui);

// The name a chosen font is stored under: the IPA faces that stand in for the
// Windows fonts under those fonts' names, any other family as it is named.
std::string WindowsFontName(std::string_view family);
// A font size as the dialog shows it: "12", "10.5".
std::string FontSizeText(double points);

}  // namespace girvane
