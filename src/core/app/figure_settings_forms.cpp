/*
 * Moves the six figure dialogs' forms between the data set and the app state. Each Read turns
 * stored bytes into check flags and stored numbers into text, and each NumberEntries lists the
 * boxes a Write must first find readable. Each Write first refuses an unreadable entry; the scale
 * dialogs then apply their rows to copies and validate them. Only after that is any field stored.
 * The reaction dialog's support columns share one flag array: fixed supports come first, and
 * moving ones start at index SupportCount.
 */
#include "app/figure_settings_forms.h"

#include <algorithm>
#include <cmath>

#include "files/result_availability.h"
#include "model/check_format.h"

namespace girvane {

namespace {

// The Read functions treat any stored switch other than 1 as off, so a round trip through a form
// turns such a value into 0.
Byte AsByte(bool on) {
  return on ? 1 : 0;
}

// The first manual row that is invalid shows its message; rows are given in
// grid order with their messages.
bool ValidateScales(std::initializer_list<std::pair<const AxisScaleRecord*, const char*>> rows,
                    Ui& ui) {
  // Rows are checked in the order the caller lists them. When both rows are invalid, only the
  // first row's message shows and the second is never tested.
  for (const auto& [scale, message] : rows) {
    if (!ScaleRowValid(*scale)) {
      ui.message(message, FigSettingsErrorTitle, Icon::Error);
      return false;
    }
  }
  return true;
}

constexpr const char* VerticalAxisMessage = "縦軸の設定が間違っています";
constexpr const char* HorizontalAxisMessage = "横軸の目盛の設定が間違っています";

}  // namespace

// ds is not const because ReadPaperBlock may change the report item on the spot, turning an A2
// item into A4 when the printer offers no A2. The two-row node switch is read from the app state,
// not the data set.
FigModelSetForm ReadFigModelSet(DataSet& ds, const AppState& app, bool printerOffersA2) {
  FigModelSetForm form;
  form.fmtDim = ds.FigModelFmtDim;
  form.fmtWeight = ds.FigModelFmtWeight;
  form.showCarriage = ds.FigModelShowCarriage == 1;
  form.showWeight = ds.FigModelShowWeight == 1;
  form.showName = ds.FigModelShowName == 1;
  form.nodeTwoRows = app.FigModelNodeTwoRows == 1;
  form.ratioH = NumberText(ds.FigModelRatioH);
  form.paper = ReadPaperBlock(ds.PrtItems[ItemFigModel], printerOffersA2);
  return form;
}

std::vector<SettingsNumberEntry> FigModelNumberEntries(const FigModelSetForm& form) {
  return {BoxNumberEntry(RatioHLabel, "Text3", form.ratioH)};
}

bool WriteFigModelSet(DataSet& ds, AppState& app, const FigModelSetForm& form, Ui& ui) {
  // The refusal comes before any store, so a box holding no number leaves the data set and the app
  // state untouched. A format that CheckFormat rejects is dropped without a message, and the old
  // format stays.
  if (RefuseUnreadNumber(FigModelNumberEntries(form), ui, FigSettingsErrorTitle)) return false;
  if (CheckFormat(form.fmtDim)) ds.FigModelFmtDim = form.fmtDim;
  if (CheckFormat(form.fmtWeight)) ds.FigModelFmtWeight = form.fmtWeight;
  ds.FigModelShowCarriage = AsByte(form.showCarriage);
  ds.FigModelShowWeight = AsByte(form.showWeight);
  ds.FigModelShowName = AsByte(form.showName);
  app.FigModelNodeTwoRows = AsByte(form.nodeTwoRows);
  // Keeps the stored ratio when the box holds no number; by RatioFromBox's rule of at least 1, a
  // typed 0.5 stores 1.
  ds.FigModelRatioH = RatioFromBox(form.ratioH, ds.FigModelRatioH);
  WritePaperBlock(form.paper, ds.PrtItems[ItemFigModel]);
  return true;
}

namespace {

// Index i pairs with form.show[i] in both Read and Write, so this order must follow the boxes
// Check1 to Check12. The hidden switches go through the form like the others and so keep their
// loaded value.
std::array<Byte*, 12> StepSwitches(DataSet& ds) {
  return {&ds.FigStepShowName,   &ds.FigStepShowAmount, &ds.FigStepShowState,
          &ds.FigStepShowGirder, &ds.FigStepShowDim,    &ds.FigStepShowHeightAdjust,
          &ds.FigStepShowReact,  &ds.FigStepShowMoment, &ds.FigStepShowMomentValue,
          &ds.FigStepShowTurn,   &ds.FigStepShowShear,  &ds.FigStepShowShearValue};
}

}  // namespace

FigStepSetForm ReadFigStepSet(DataSet& ds, bool printerOffersA2) {
  FigStepSetForm form;
  form.perPage = std::to_string(ds.FigStepPerPage);
  std::array<Byte*, 12> switches = StepSwitches(ds);
  for (std::size_t i = 0; i < switches.size(); ++i) form.show[i] = *switches[i] == 1;
  form.paper = ReadPaperBlock(ds.PrtItems[ItemFigStep], printerOffersA2);
  return form;
}

std::vector<SettingsNumberEntry> FigStepNumberEntries(const FigStepSetForm& form) {
  return {BoxNumberEntry(StepsPerScreenLabel, "Text1", form.perPage)};
}

bool WriteFigStepSet(DataSet& ds, const FigStepSetForm& form, Ui& ui) {
  if (RefuseUnreadNumber(FigStepNumberEntries(form), ui, FigSettingsErrorTitle)) return false;
  // nearbyint rounds under the current rounding mode, which by default is to nearest with ties to
  // even. With StepCount 10: "2.5" stores 2, "7.6" stores 8, "10" stores 10, and "-1" or "11"
  // store 0.
  if (std::optional<double> value = BoxNumber(form.perPage)) {
    double whole = std::nearbyint(*value);
    ds.FigStepPerPage =
        whole < 0 || whole > static_cast<double>(ds.StepCount) ? 0 : static_cast<Long>(whole);
  }
  std::array<Byte*, 12> switches = StepSwitches(ds);
  for (std::size_t i = 0; i < switches.size(); ++i) *switches[i] = AsByte(form.show[i]);
  WritePaperBlock(form.paper, ds.PrtItems[ItemFigStep]);
  return true;
}

FigForceSetForm ReadFigForceSet(DataSet& ds, bool printerOffersA2) {
  FigForceSetForm form;
  const ResultAvailability available = ResultsAvailable(ds);
  // Each resistance box is enabled only when its section-check results exist. A disabled box reads
  // as unchecked whatever is stored.
  form.resistEnabled = available[ResultRun::SectBefore];
  form.resistReinfEnabled = available[ResultRun::SectAfter];
  form.showResist = form.resistEnabled && ds.FigForceShowResist == 1;
  form.showResistReinf = form.resistReinfEnabled && ds.FigForceShowResistReinf == 1;
  form.scales = {ReadScaleRow(ds.FigForceScaleM), ReadScaleRow(ds.FigForceScaleS)};
  form.showGirder = ds.FigForceShowGirder == 1;
  form.showSectDim = ds.FigForceShowSectDim == 1;
  form.showNode = ds.FigForceShowNode == 1;
  form.ratioH = NumberText(ds.FigForceRatioH);
  form.paper = ReadPaperBlock(ds.PrtItems[ItemFigForce], printerOffersA2);
  return form;
}

std::vector<SettingsNumberEntry> FigForceNumberEntries(const FigForceSetForm& form) {
  std::vector<SettingsNumberEntry> entries =
      ScaleNumberEntries(ForceScaleGrid, ForceScaleRowNames, form.scales);
  entries.push_back(BoxNumberEntry(RatioHLabel, "Text1", form.ratioH));
  return entries;
}

bool WriteFigForceSet(DataSet& ds, const FigForceSetForm& form, Ui& ui) {
  if (RefuseUnreadNumber(FigForceNumberEntries(form), ui, FigSettingsErrorTitle)) return false;
  // The rows are applied to copies and validated before anything is stored, so an invalid manual
  // scale leaves every field of the data set as it was.
  AxisScaleRecord moment = ApplyScaleRow(ds.FigForceScaleM, form.scales[0]);
  AxisScaleRecord shear = ApplyScaleRow(ds.FigForceScaleS, form.scales[1]);
  if (!ValidateScales({{&moment, "モーメントの目盛の設定が間違っています"},
                       {&shear, "せん断力の目盛の設定が間違っています"}},
                      ui))
    return false;
  ds.FigForceScaleM = moment;
  ds.FigForceScaleS = shear;
  ds.FigForceShowGirder = AsByte(form.showGirder);
  ds.FigForceShowSectDim = AsByte(form.showSectDim);
  ds.FigForceShowNode = AsByte(form.showNode);
  // A disabled box shows unchecked and so stores 0.
  ds.FigForceShowResist = AsByte(form.resistEnabled && form.showResist);
  ds.FigForceShowResistReinf = AsByte(form.resistReinfEnabled && form.showResistReinf);
  ds.FigForceRatioH = RatioFromBox(form.ratioH, ds.FigForceRatioH);
  WritePaperBlock(form.paper, ds.PrtItems[ItemFigForce]);
  return true;
}

namespace {

// Support columns the dialog may show: the input's count, as far as the
// results hold a name and a switch for each.
std::size_t FixedColumns(const DataSet& ds) {
  // A negative SupportCount counts as 0, and the count is cut to what both the name list and the
  // flag array hold. For example, SupportCount 5 with four names and six flag rows gives 4
  // columns.
  std::size_t count = static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0));
  count = std::min(count, ds.FixSupportNames.size());
  return std::min(count, ds.ReactShowFlags.size());
}

std::size_t MovingColumns(const DataSet& ds) {
  std::size_t count = static_cast<std::size_t>(std::max<Long>(ds.CarriageCount, 0));
  count = std::min(count, ds.MoveSupportNames.size());
  // Moving supports' flags start at index SupportCount, after the fixed ones. For example,
  // SupportCount 3 with CarriageCount 4, four names and six flag rows gives 3. The check before
  // the subtraction keeps the unsigned size from wrapping when the array holds no more than
  // SupportCount rows.
  std::size_t first = static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0));
  std::size_t flags = ds.ReactShowFlags.size() > first ? ds.ReactShowFlags.size() - first : 0;
  return std::min(count, flags);
}

}  // namespace

FigReactSetForm ReadFigReactSet(DataSet& ds, bool printerOffersA2) {
  FigReactSetForm form;
  form.scales = {ReadScaleRow(ds.FigReactScaleY), ReadScaleRow(ds.FigReactScaleX)};
  // Only element 0 of each flag row is used. Moving supports are read from the offset
  // SupportCount, not from the possibly smaller FixedColumns.
  std::size_t first = static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0));
  for (std::size_t j = 0; j < FixedColumns(ds); ++j)
    form.fixed.push_back({ds.FixSupportNames[j].Name, ds.ReactShowFlags[j][0] == 1});
  for (std::size_t j = 0; j < MovingColumns(ds); ++j)
    form.moving.push_back({ds.MoveSupportNames[j].Name, ds.ReactShowFlags[first + j][0] == 1});
  form.paper = ReadPaperBlock(ds.PrtItems[ItemFigReact], printerOffersA2);
  return form;
}

std::vector<SettingsNumberEntry> FigReactNumberEntries(const FigReactSetForm& form) {
  return ScaleNumberEntries(ReactScaleGrid, AxisScaleRowNames, form.scales);
}

bool WriteFigReactSet(DataSet& ds, const FigReactSetForm& form, Ui& ui) {
  if (RefuseUnreadNumber(FigReactNumberEntries(form), ui, FigSettingsErrorTitle)) return false;
  AxisScaleRecord vertical = ApplyScaleRow(ds.FigReactScaleY, form.scales[0]);
  AxisScaleRecord horizontal = ApplyScaleRow(ds.FigReactScaleX, form.scales[1]);
  if (!ValidateScales({{&vertical, VerticalAxisMessage}, {&horizontal, HorizontalAxisMessage}}, ui))
    return false;
  ds.FigReactScaleY = vertical;
  ds.FigReactScaleX = horizontal;
  std::size_t first = static_cast<std::size_t>(std::max<Long>(ds.SupportCount, 0));
  // Both counts are cut to what the data set holds now, so a form with more columns than the
  // arrays never writes past them. Flags beyond the form's columns stay as they are.
  std::size_t fixed = std::min(form.fixed.size(), FixedColumns(ds));
  for (std::size_t j = 0; j < fixed; ++j) ds.ReactShowFlags[j][0] = AsByte(form.fixed[j].shown);
  std::size_t moving = std::min(form.moving.size(), MovingColumns(ds));
  for (std::size_t j = 0; j < moving; ++j)
    ds.ReactShowFlags[first + j][0] = AsByte(form.moving[j].shown);
  WritePaperBlock(form.paper, ds.PrtItems[ItemFigReact]);
  return true;
}

FigDispSetForm ReadFigDispSet(DataSet& ds, bool printerOffersA2) {
  FigDispSetForm form;
  form.scales = {ReadScaleRow(ds.FigDispScaleY), ReadScaleRow(ds.FigDispScaleX)};
  form.showNote = ds.FigDispShowNote == 1;
  form.paper = ReadPaperBlock(ds.PrtItems[ItemFigDisp], printerOffersA2);
  return form;
}

std::vector<SettingsNumberEntry> FigDispNumberEntries(const FigDispSetForm& form) {
  return ScaleNumberEntries(DispScaleGrid, AxisScaleRowNames, form.scales);
}

bool WriteFigDispSet(DataSet& ds, const FigDispSetForm& form, Ui& ui) {
  if (RefuseUnreadNumber(FigDispNumberEntries(form), ui, FigSettingsErrorTitle)) return false;
  AxisScaleRecord vertical = ApplyScaleRow(ds.FigDispScaleY, form.scales[0]);
  AxisScaleRecord horizontal = ApplyScaleRow(ds.FigDispScaleX, form.scales[1]);
  if (!ValidateScales({{&vertical, VerticalAxisMessage}, {&horizontal, HorizontalAxisMessage}}, ui))
    return false;
  ds.FigDispScaleY = vertical;
  ds.FigDispScaleX = horizontal;
  ds.FigDispShowNote = AsByte(form.showNote);
  WritePaperBlock(form.paper, ds.PrtItems[ItemFigDisp]);
  return true;
}

FigSectStructSetForm ReadFigSectStructSet(DataSet& ds, const AppState& app, bool printerOffersA2) {
  FigSectStructSetForm form;
  form.perPage = std::to_string(ds.FigSectStructPerPage);
  form.ratioH = NumberText(ds.FigSectStructRatioH);
  form.ratioHeight = NumberText(ds.FigSectStructRatioHeight);
  // These two switches are the model figure's own fields, so this dialog and the model dialog show
  // and change the same settings.
  form.showName = ds.FigModelShowName == 1;
  form.nodeTwoRows = app.FigModelNodeTwoRows == 1;
  form.paper = ReadPaperBlock(ds.PrtItems[ItemFigSectStruct], printerOffersA2);
  return form;
}

std::vector<SettingsNumberEntry> FigSectStructNumberEntries(const FigSectStructSetForm& form) {
  return {BoxNumberEntry(RatioHLabel, "Text1", form.ratioH),
          BoxNumberEntry(GirderHeightRatioLabel, "Text2", form.ratioHeight)};
}

bool WriteFigSectStructSet(DataSet& ds, AppState& app, const FigSectStructSetForm& form, Ui& ui) {
  if (RefuseUnreadNumber(FigSectStructNumberEntries(form), ui, FigSettingsErrorTitle)) return false;
  ds.FigSectStructRatioH = RatioFromBox(form.ratioH, ds.FigSectStructRatioH);
  if (std::optional<double> height = BoxNumber(form.ratioHeight))
    ds.FigSectStructRatioHeight = *height > 0 ? *height : 1.0;
  // Whenever the box reads as a number, the count stored is 0, whatever the number is.
  if (BoxNumber(form.perPage)) ds.FigSectStructPerPage = 0;
  ds.FigModelShowName = AsByte(form.showName);
  app.FigModelNodeTwoRows = AsByte(form.nodeTwoRows);
  WritePaperBlock(form.paper, ds.PrtItems[ItemFigSectStruct]);
  return true;
}

}  // namespace girvane
