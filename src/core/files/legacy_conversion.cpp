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
  // Versions 1 to 4 hold no section dimensions: the table stays as the
  // start-up values leave it and is sized by the dimension windows when they
  // first store. Sized here by the count, a file of a few bytes per section
  // would claim some 2 kB of memory per section.
  if (version == 10 || version == 11) {
    const Byte stiffeners = ds.InputStatus[6];
    ResetInStatus(ds);
    if (stiffeners == 1) ds.InputStatus[6] = 1;
  }
}

}  // namespace girvane
