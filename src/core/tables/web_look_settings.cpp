/*
 * Copies the web-check list settings between the data set and the dialog. An option is stored as 1
 * or 0 and reads as true only when it is exactly 1. A format is written only when CheckFormat
 * accepts it, so a rejected entry keeps the stored one, while the mark text is copied as it is.
 */
#include "tables/web_look_settings.h"

#include "model/check_format.h"

namespace girvane {

WebLookSettings ReadTabWebLookSet(const DataSet& ds) {
  WebLookSettings s;
  s.fmtFactor = ds.TabWebLookFmtFactor;
  s.fmtStress = ds.TabWebLookFmtStress;
  s.fmtFigStress = ds.TabWebLookFmtFigStress;
  s.worstOnly = ds.TabWebLookWorstOnly == 1;
  s.markChanged = ds.TabWebLookMarkChanged == 1;
  s.changedText = ds.TabWebLookChangedText;
  s.showReaction = ds.TabWebLookShowReaction == 1;
  return s;
}

void WriteTabWebLookSet(DataSet& ds, const WebLookSettings& s) {
  if (CheckFormat(s.fmtFactor)) ds.TabWebLookFmtFactor = s.fmtFactor;
  if (CheckFormat(s.fmtStress)) ds.TabWebLookFmtStress = s.fmtStress;
  if (CheckFormat(s.fmtFigStress)) ds.TabWebLookFmtFigStress = s.fmtFigStress;
  ds.TabWebLookWorstOnly = s.worstOnly ? 1 : 0;
  ds.TabWebLookMarkChanged = s.markChanged ? 1 : 0;
  ds.TabWebLookChangedText = s.changedText;
  ds.TabWebLookShowReaction = s.showReaction ? 1 : 0;
}

}  // namespace girvane
