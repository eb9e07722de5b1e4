/*
 * Moves data between the data set or the AppState exchange fields and the forms of three printing
 * sub-dialogs: paper, chapter numbering and cover page. The paper functions reuse the shared paper
 * block through a temporary PrtItemRecord loaded from PaperSizeEdit and PaperOrientEdit. The
 * chapter functions walk the ChapterRows table, whose row order is the form's row order; the read
 * functions resize the form to the table, and the write function stores only as many rows as both
 * hold. The cover-page functions map each dialog row to a title record through TitleRecord, and
 * they check the sizes and the date before storing them.
 */
#include "app/print_sub_dialogs.h"

#include <cmath>
#include <utility>

#include "model/number_parse.h"
#include "ui/ui.h"

namespace girvane {

// ---- Paper dialog

PaperForm ReadPrintPaper(AppState& app, bool printerOffersA2) {
  // The exchange pair read through the paper block of the settings dialogs,
  // so both follow one A2 rule.
  PrtItemRecord item;
  // The record starts from the exchange pair, so the block sees the values the print dialog handed
  // over.
  item.PaperSize = app.PaperSizeEdit;
  item.Orientation = app.PaperOrientEdit;
  PaperForm form = ReadPaperBlock(item, printerOffersA2);
  // Only the size is copied back; the orientation in the exchange pair stays as it came in.
  app.PaperSizeEdit = item.PaperSize;
  return form;
}

void WritePrintPaper(const PaperForm& form, AppState& app) {
  // Loading the record from the exchange pair first keeps whatever the block does not write.
  PrtItemRecord item;
  item.PaperSize = app.PaperSizeEdit;
  item.Orientation = app.PaperOrientEdit;
  WritePaperBlock(form, item);
  app.PaperSizeEdit = item.PaperSize;
  app.PaperOrientEdit = item.Orientation;
}

// ---- Chapter dialog

const std::vector<ChapterRow>& ChapterRows() {
  // Each row holds a chapter group (1 to 4), a number within the group, a caption and the report
  // item it edits. Only the figure rows and the section-structure figure have an editable caption.
  static const std::vector<ChapterRow> rows = {
      {1, 0, "入力データ", ItemInData, false},
      {1, 1, "モデル図", ItemFigModel, true},
      {1, 2, "ステップ図", ItemFigStep, true},
      {1, 3, "断面力図", ItemFigForce, true},
      {1, 4, "反力図", ItemFigReact, true},
      {1, 5, "反力", ItemTabReact, false},
      {1, 6, "先端高さ図", ItemFigDisp, true},
      {1, 7, "先端高さ", ItemTabDisp, false},
      {1, 8, "最大・最小断面力", ItemTabForceMax, false},
      {1, 9, "転倒安定照査", ItemTabTurn, false},
      {1, 10, "梁計算入力・結果", ItemTabFrame, false},
      {2, 0, "入力データ", ItemInSect, false},
      {2, 1, "抵抗モーメント", ItemResistM, false},
      {2, 11, "補強前", ItemResistMBefore, false},
      {2, 12, "補強後", ItemResistMAfter, false},
      {2, 2, "応力度（一覧）", ItemStress, false},
      {2, 21, "補強前", ItemStressBefore, false},
      {2, 22, "補強後", ItemStressAfter, false},
      {2, 3, "応力度（詳細）", ItemStressDetail, false},
      {2, 31, "補強前", ItemStressDetailBefore, false},
      {2, 32, "補強後", ItemStressDetailAfter, false},
      {3, 0, "入力データ", ItemInWeb, false},
      {3, 1, "腹板座屈照査（一覧）", ItemWebBuckle, false},
      {3, 11, "補強前", ItemWebBuckleBefore, false},
      {3, 12, "補強後", ItemWebBuckleAfter, false},
      {3, 2, "腹板座屈照査（詳細）", ItemWebDetail, false},
      {3, 21, "補強前", ItemWebDetailBefore, false},
      {3, 22, "補強後", ItemWebDetailAfter, false},
      {4, 0, "断面構成図", ItemFigSectStruct, true},
  };
  return rows;
}

void SetChapterEnabled(const DataSet& ds, ChapterForm& form) {
  const std::vector<ChapterRow>& rows = ChapterRows();
  // A row can be edited only when its item's print flag is exactly 1, so the flags must already
  // have been written back.
  form.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    form[i].enabled = ds.PrtItems[static_cast<std::size_t>(rows[i].item)].PrintFlag == 1;
}

void ReadPrintChapter(const DataSet& ds, ChapterForm& form) {
  const std::vector<ChapterRow>& rows = ChapterRows();
  form.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PrtItemRecord& item = ds.PrtItems[static_cast<std::size_t>(rows[i].item)];
    form[i].chapNo = item.ChapNo;
    // Rows without a caption show an empty string, not the stored caption.
    form[i].caption = rows[i].hasCaption ? item.Caption : std::string();
  }
}

void WritePrintChapter(DataSet& ds, const ChapterForm& form) {
  const std::vector<ChapterRow>& rows = ChapterRows();
  // A form shorter than the table updates only its leading rows, and text entered in a row without
  // a caption is never stored.
  for (std::size_t i = 0; i < rows.size() && i < form.size(); ++i) {
    PrtItemRecord& item = ds.PrtItems[static_cast<std::size_t>(rows[i].item)];
    item.ChapNo = form[i].chapNo;
    if (rows[i].hasCaption) item.Caption = form[i].caption;
  }
}

// ---- Cover-page dialog

const std::array<const char*, TitleRowCount> TitleRowCaptions = {
    "宛先名１行目：", "宛先名２行目：", "宛先名３行目：", "件名１行目：",   "件名２行目：",
    "件名３行目：",   "日　付：",       "作成名１行目：", "作成名２行目：",
};

const std::array<const char*, 2> TitleDateFormatEntries = {"和暦(例：平成?\?年?\?月?\?日)",
                                                           "西暦(例：20?\?/?\?/?\?)"};

namespace {

// The record behind row k of the dialog.
TitleLineRecord& TitleRecord(ReportSettings& s, int row) {
  // Rows 0 to 2 use column 0 of TitleLines and rows 3 to 5 use column 1; after the date row, row 7
  // maps to author 0 and row 8 to author 1.
  if (row < 3) return s.TitleLines(static_cast<std::size_t>(row), 0);
  if (row < 6) return s.TitleLines(static_cast<std::size_t>(row - 3), 1);
  if (row == TitleDateRow) return s.TitleDate;
  return s.TitleAuthors[static_cast<std::size_t>(row - 7)];
}

const TitleLineRecord& TitleRecord(const ReportSettings& s, int row) {
  return TitleRecord(const_cast<ReportSettings&>(s), row);
}

// The nearest whole number, a half going to the even one.
Long RoundHalfEven(double value) {
  // Example: 12.5 stays 12, 13.5 becomes 14, 12.7 becomes 13, and -2.5 becomes -2 because its
  // floor, -3, is odd.
  double whole = std::floor(value);
  double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<Long>(whole);
}

}  // namespace

TitleForm ReadPrintTitle(const DataSet& ds, const CivilDate& today) {
  TitleForm form;
  for (int row = 0; row < TitleRowCount; ++row) {
    const TitleLineRecord& line = TitleRecord(ds, row);
    TitleRowForm& r = form.rows[static_cast<std::size_t>(row)];
    r.text = line.Text;
    r.fontName = line.FontName;
    r.size = std::to_string(line.Size);
  }
  // A stored format that matches neither constant leaves the form's default choice.
  if (ds.TitleDateFormat == EraDateFormat) form.dateFormat = 0;
  if (ds.TitleDateFormat == WesternDateFormat) form.dateFormat = 1;
  TitleRowForm& date = form.rows[TitleDateRow];
  // An empty stored date is shown as today's date in the stored format; the data set itself is not
  // changed here.
  if (date.text.empty()) date.text = FormatTitleDate(today, ds.TitleDateFormat);
  return form;
}

bool WritePrintTitle(DataSet& ds, const TitleForm& form, Ui& ui) {
  for (int row = 0; row < TitleRowCount; ++row) {
    const TitleRowForm& r = form.rows[static_cast<std::size_t>(row)];
    TitleLineRecord& line = TitleRecord(ds, row);
    // The date row's text is handled after the loop, but its font and size are stored like those
    // of the other rows.
    if (row != TitleDateRow) line.Text = r.text;
    // For the size below, the 1e9 bound keeps the rounded value within range for the conversion to
    // Long.
    line.FontName = r.fontName;
    // A size that is no number (never shown by the dialog) keeps the stored one.
    if (std::optional<double> size = parseEnteredNumber(r.size);
        size && std::isfinite(*size) && std::fabs(*size) < 1e9)
      line.Size = RoundHalfEven(*size);
  }
  // The format is stored before the date is checked, so it changes even when the date is refused.
  if (form.dateFormat == 0) ds.TitleDateFormat = EraDateFormat;
  if (form.dateFormat == 1) ds.TitleDateFormat = WesternDateFormat;
  const std::string& date = form.rows[TitleDateRow].text;
  // An empty date clears the stored one, and an unreadable date leaves it unchanged after the
  // message; the function returns true in every case.
  if (date.empty()) {
    ds.TitleDate.Text.clear();
  } else if (ParseTitleDate(date)) {
    ds.TitleDate.Text = date;
  } else {
    // Dropping what was typed without a word would pass for success.
    ui.message("日付として読み取れないため、日付は変更しませんでした。", "入力エラー", Icon::Error);
  }
  return true;
}

std::string WindowsFontName(std::string_view family) {
  static const std::pair<std::string_view, const char*> names[] = {
      {"IPAMincho", "ＭＳ 明朝"},
      {"IPAGothic", "ＭＳ ゴシック"},
      {"IPAPMincho", "ＭＳ Ｐ明朝"},
      {"IPAPGothic", "ＭＳ Ｐゴシック"},
  };
  // Any family that is not in the list is returned unchanged.
  for (const auto& [ipa, windows] : names)
    if (family == ipa) return windows;
  return std::string(family);
}

std::string FontSizeText(double points) {
  return NumberText(points);
}

}  // namespace girvane
