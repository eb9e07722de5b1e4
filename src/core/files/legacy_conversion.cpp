#include "files/legacy_conversion.h"

#include "files/data_file_statements.h"
#include "files/reset_in_status.h"
#include "model/derive_blocks.h"
#include "model/derive_girder.h"
#include "model/derive_sections.h"
#include "model/derive_stage.h"

namespace girvane {

void ConvertLegacyProject(DataSet& ds, int version) {
  data_file::correctFigureAndPrintStatus(ds);
  if (version <= 3) {
    SetMemberPositions(ds);
    SetSectionPositions(ds);
    SetBlockPositions(ds);
  }
  if (version <= 8) MakeStageProfile(ds);
  if (version <= 10) (void)SumFrameLength(ds);
  if (version <= 4 && ds.SectionCount > 0) {
    ds.SectCheckData.resize(3, 2 * static_cast<std::size_t>(ds.SectionCount) + 1);
  }
  if (version == 10 || version == 11) {
    const Byte stiffeners = ds.InputStatus[6];
    ResetInStatus(ds);
    if (stiffeners == 1) ds.InputStatus[6] = 1;
  }
}

}  // namespace girvane
