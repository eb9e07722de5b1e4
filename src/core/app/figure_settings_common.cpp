/*
 * Converts shared figure-settings blocks between records and form values. The paper block maps
 * PrtItemRecord sizes and orientation to option indices and back. Each axis scale row reads its
 * three texts in the fixed order max, min, step. ScaleRowTexts gives that order to both the
 * number-entry list and the readers, so names, cells and texts line up.
 */
#include "app/figure_settings_common.h"

#include "app/input/number_entry_refusal.h"
#include "files/value_writer.h"
#include "model/number_parse.h"

namespace girvane {

PaperForm ReadPaperBlock(PrtItemRecord& item, bool printerOffersA2) {
  PaperForm form;
  form.a2Enabled = printerOffersA2;
  // This writes back into the record, so a saved A2 becomes A4 once the printer cannot offer A2.
  if (!printerOffersA2 && item.PaperSize == PaperA2) item.PaperSize = PaperA4;
  // A size or orientation outside the known values leaves the form's default index.
  if (item.PaperSize == PaperA4) form.paper = 0;
  if (item.PaperSize == PaperA3) form.paper = 1;
  if (item.PaperSize == PaperA2) form.paper = 2;
  if (item.Orientation == 0) form.orientation = 0;
  if (item.Orientation == 1) form.orientation = 1;
  return form;
}

void WritePaperBlock(const PaperForm& form, PrtItemRecord& item) {
  // An index outside 0 to 2, or an orientation other than 0 or 1, leaves the record's value as it
  // was.
  if (form.paper == 0) item.PaperSize = PaperA4;
  if (form.paper == 1) item.PaperSize = PaperA3;
  if (form.paper == 2) item.PaperSize = PaperA2;
  if (form.orientation == 0 || form.orientation == 1)
    item.Orientation = static_cast<Byte>(form.orientation);
}

std::array<const std::string*, 3> ScaleRowTexts(const ScaleRowForm& row) {
  return {&row.max, &row.min, &row.step};
}

// This overload matches the const one so that writers fill fields in the same order the entries
// were named.
std::array<std::string*, 3> ScaleRowTexts(ScaleRowForm& row) {
  return {&row.max, &row.min, &row.step};
}

std::vector<SettingsNumberEntry> ScaleNumberEntries(const char* control,
                                                    const std::array<std::string, 2>& rowNames,
                                                    const std::array<ScaleRowForm, 2>& rows) {
  std::vector<SettingsNumberEntry> entries;
  // Two rows of three fields give six entries. Each name joins the row name and the field heading,
  // and each entry carries its cell, text and pasted flag.
  for (int row = 0; row < 2; ++row) {
    const ScaleRowForm& form = rows[static_cast<std::size_t>(row)];
    const std::array<const std::string*, 3> texts = ScaleRowTexts(form);
    for (int field = 0; field < 3; ++field) {
      const std::string name = rowNames[static_cast<std::size_t>(row)] + "の" +
                               BoxEntryName(ScaleHeadings[static_cast<std::size_t>(field)]);
      entries.push_back({name, control, ScaleCell(row, field),
                         *texts[static_cast<std::size_t>(field)],
                         form.pasted[static_cast<std::size_t>(field)]});
    }
  }
  return entries;
}

ScaleRowForm ReadScaleRow(const AxisScaleRecord& scale) {
  // Only an Auto value of exactly 1 counts as automatic.
  return {NumberText(scale.Max), NumberText(scale.Min), NumberText(scale.Step), scale.Auto == 1};
}

AxisScaleRecord ApplyScaleRow(AxisScaleRecord scale, const ScaleRowForm& row) {
  // A text that is not a number keeps that field's old value. The record is taken by value, and
  // the updated copy is returned.
  if (std::optional<double> v = BoxNumber(row.max)) scale.Max = *v;
  if (std::optional<double> v = BoxNumber(row.min)) scale.Min = *v;
  if (std::optional<double> v = BoxNumber(row.step)) scale.Step = *v;
  scale.Auto = row.automatic ? 1 : 0;
  return scale;
}

bool ScaleRowValid(const AxisScaleRecord& scale) {
  // For example, Max 10, Min 10 and Step 1 without Auto fail; with Auto set, any values pass.
  return scale.Auto != 0 || (scale.Max > scale.Min && scale.Step != 0);
}

std::optional<double> BoxNumber(const std::string& text) {
  return parseEnteredNumber(text);
}

std::string NumberText(double value) {
  return fileNumberText(value);
}

double RatioFromBox(const std::string& text, double current) {
  std::optional<double> value = BoxNumber(text);
  // An unreadable box keeps the current ratio. Values below 1 are raised to 1, so "0.5" gives 1.0.
  if (!value) return current;
  return *value < 1 ? 1.0 : *value;
}

}  // namespace girvane
