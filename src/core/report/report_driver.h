#pragma once
// The report driver: the chapters, in their fixed order, each printed when
// its items are selected and may be printed now.
#include <array>
#include <functional>
#include <optional>

#include "files/result_availability.h"
#include "report/report_context.h"
#include "ui/ui.h"

namespace girvane {

// A chapter procedure. start is 0 when the chapter starts the document and 1
// when it starts on a new page; a chapter that starts the document and then
// starts further parts on pages of their own sets it to 1 itself.
using ChapterProc = std::function<void(ReportContext&, Byte& start)>;

// One slot per chapter procedure. A slot left empty (a chapter not built) is
// skipped: the start argument stays as it was.
struct ReportChapters {
  ChapterProc PrtTitle;
  ChapterProc PrtInData, PrtInDataE;
  ChapterProc PrtFigModel, PrtFigStep, PrtFigForce, PrtFigReact;
  ChapterProc PrtTabReact;
  ChapterProc PrtFigDisp;
  ChapterProc PrtTabDisp, PrtTabDispE;
  ChapterProc PrtTabForceMax, PrtTabForceMaxE;
  ChapterProc PrtTabTurn, PrtTabTurnE;
  ChapterProc PrtTabFrame;
  ChapterProc PrtInSect, PrtInSectE;
  ChapterProc PrtTabResistM;
  ChapterProc PrtTabStress;
  ChapterProc PrtTabStressDetail;
  ChapterProc PrtInWeb, PrtInWebE;
  ChapterProc PrtTabWebBuckle;
  ChapterProc PrtWebDetail;
};

// The chapters of the core, each in its slot.
ReportChapters StandardChapters();

// Builds the report into ctx.doc: the chapters in their order, then the end
// of the document.
void MakePrintDoc(ReportContext& ctx, const ReportChapters& chapters);

// The build as the preview runs it: under the busy pointer, then the RTF file
// when the print dialog asked for one. A failure to write it is reported in
// the status bar ("名前を付けて保存：エラー番号", number, ",", description).
void BuildReport(ReportContext& ctx, const ReportChapters& chapters, Ui& ui);

}  // namespace girvane
