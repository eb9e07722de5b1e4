/*
 * Chooses the report's chapters, runs them in a fixed order into one document, and then may write
 * that document as RTF. StandardChapters fills a table of chapter procedures. MakePrintDoc
 * combines each item's print flag with PrintableItems and walks Slots; for each slot whose
 * condition holds, it looks up the procedure through a member pointer into that table. BuildReport
 * resets the context's shared Flag, builds the document under a busy pointer, and then writes RTF
 * when the program state asks for it.
 */
#include "report/report_driver.h"

#include "report/beam_model_chapter.h"
#include "report/figure_chapters.h"
#include "report/force_max_chapter.h"
#include "report/input_listing.h"
#include "report/react_chapter.h"
#include "report/rtf_writer.h"
#include "report/sect_input_chapter.h"
#include "report/sect_result_chapters.h"
#include "report/tip_height_chapter.h"
#include "report/title_page.h"
#include "report/turn_chapter.h"
#include "report/web_buckle_chapter.h"
#include "report/web_detail_chapter.h"
#include "report/web_input_chapter.h"
#include "ui/busy_pointer.h"
#include "ui/error_table.h"

namespace girvane {

namespace {

// True when any item from first to last inclusive is selected; both bounds must index into the
// array.
bool AnyOf(const std::array<bool, PrtItemCount>& selected, int first, int last) {
  for (int item = first; item <= last; ++item)
    if (selected[static_cast<std::size_t>(item)]) return true;
  return false;
}

// One chapter in print order: when it prints, and which table members hold its procedures.
struct Slot {
  // Whether the chapter prints, from the items selected and printable.
  bool (*condition)(const std::array<bool, PrtItemCount>&);
  // Member pointers, resolved against the table given to MakePrintDoc, so the procedures run are
  // the ones that table holds.
  ChapterProc ReportChapters::*japanese;
  ChapterProc ReportChapters::*english;  // null: the chapter has no English twin
};

// The condition of a chapter that depends on a single item.
template <int Item>
bool One(const std::array<bool, PrtItemCount>& s) {
  return s[Item];
}

// The chapters in the order they print. The reaction table (item 8) comes
// before the tip-height figure (item 7).
const Slot Slots[] = {
    {One<ItemCover>, &ReportChapters::PrtTitle, nullptr},
    {One<ItemInData>, &ReportChapters::PrtInData, &ReportChapters::PrtInDataE},
    {One<ItemFigModel>, &ReportChapters::PrtFigModel, nullptr},
    {One<ItemFigStep>, &ReportChapters::PrtFigStep, nullptr},
    {One<ItemFigForce>, &ReportChapters::PrtFigForce, nullptr},
    {One<ItemFigReact>, &ReportChapters::PrtFigReact, nullptr},
    {One<ItemTabReact>, &ReportChapters::PrtTabReact, nullptr},
    {One<ItemFigDisp>, &ReportChapters::PrtFigDisp, nullptr},
    {One<ItemTabDisp>, &ReportChapters::PrtTabDisp, &ReportChapters::PrtTabDispE},
    {[](const auto& s) {
       // Needs the main item plus at least one item of its range; with the main item alone the
       // chapter is skipped.
       return s[ItemTabForceMax] && AnyOf(s, ItemForceMaxSect, ItemForceMaxPanel);
     },
     &ReportChapters::PrtTabForceMax, &ReportChapters::PrtTabForceMaxE},
    {[](const auto& s) { return s[ItemTabTurn] && AnyOf(s, ItemTurnStep, ItemTurnForce); },
     &ReportChapters::PrtTabTurn, &ReportChapters::PrtTabTurnE},
    {One<ItemTabFrame>, &ReportChapters::PrtTabFrame, nullptr},
    {One<ItemInSect>, &ReportChapters::PrtInSect, &ReportChapters::PrtInSectE},
    {[](const auto& s) {
       // Three tests: the main item, at least one of the before/after items, and at least one of
       // the section/panel items.
       return s[ItemResistM] && AnyOf(s, ItemResistMBefore, ItemResistMAfter) &&
              AnyOf(s, ItemResistMSect, ItemResistMPanel);
     },
     &ReportChapters::PrtTabResistM, nullptr},
    {[](const auto& s) {
       return s[ItemStress] && AnyOf(s, ItemStressBefore, ItemStressAfter) &&
              AnyOf(s, ItemStressSect, ItemStressPanel);
     },
     &ReportChapters::PrtTabStress, nullptr},
    {[](const auto& s) {
       return s[ItemStressDetail] && AnyOf(s, ItemStressDetailBefore, ItemStressDetailAfter) &&
              AnyOf(s, ItemStressDetailSect, ItemStressDetailPanel);
     },
     &ReportChapters::PrtTabStressDetail, nullptr},
    {One<ItemInWeb>, &ReportChapters::PrtInWeb, &ReportChapters::PrtInWebE},
    {[](const auto& s) {
       return s[ItemWebBuckle] && AnyOf(s, ItemWebBuckleBefore, ItemWebBuckleAfter);
     },
     &ReportChapters::PrtTabWebBuckle, nullptr},
    {[](const auto& s) {
       return s[ItemWebDetail] && AnyOf(s, ItemWebDetailBefore, ItemWebDetailAfter);
     },
     &ReportChapters::PrtWebDetail, nullptr},
};

}  // namespace

// Sets each member that Slots refers to; MakePrintDoc skips any member left empty.
ReportChapters StandardChapters() {
  ReportChapters chapters;
  chapters.PrtTitle = PrtTitle;
  chapters.PrtFigModel = PrtFigModel;
  chapters.PrtFigStep = PrtFigStep;
  chapters.PrtFigForce = PrtFigForce;
  chapters.PrtFigReact = PrtFigReact;
  chapters.PrtFigDisp = PrtFigDisp;
  chapters.PrtInData = PrtInData;
  chapters.PrtInDataE = PrtInDataE;
  chapters.PrtInSect = PrtInSect;
  chapters.PrtInSectE = PrtInSectE;
  chapters.PrtTabResistM = PrtTabResistM;
  chapters.PrtTabStress = PrtTabStress;
  chapters.PrtTabReact = PrtTabReact;
  chapters.PrtTabDisp = PrtTabDisp;
  chapters.PrtTabDispE = PrtTabDispE;
  chapters.PrtTabTurn = PrtTabTurn;
  chapters.PrtTabTurnE = PrtTabTurnE;
  chapters.PrtTabForceMax = PrtTabForceMax;
  chapters.PrtTabForceMaxE = PrtTabForceMaxE;
  chapters.PrtTabFrame = PrtTabFrame;
  chapters.PrtInWeb = PrtInWeb;
  chapters.PrtInWebE = PrtInWebE;
  chapters.PrtTabStressDetail = PrtTabStressDetail;
  chapters.PrtTabWebBuckle = PrtTabWebBuckle;
  chapters.PrtWebDetail = PrtWebDetail;
  return chapters;
}

void MakePrintDoc(ReportContext& ctx, const ReportChapters& chapters) {
  std::array<bool, PrtItemCount> printable = PrintableItems(ctx.ds);
  std::array<bool, PrtItemCount> selected{};
  for (std::size_t item = 0; item < selected.size(); ++item)
    selected[item] = ctx.ds.PrtItems[item].PrintFlag == 1 && printable[item];

  // Passed as 0 to the first chapter that runs and as 1 to every later one; skipped slots leave it
  // unchanged.
  Byte start = 0;
  for (const Slot& slot : Slots) {
    if (!slot.condition(selected)) continue;
    // The English twin is used only when the report is English and the slot has one. Otherwise the
    // Japanese procedure runs, even for an English report.
    ChapterProc ReportChapters::*member =
        slot.english != nullptr && ctx.ds.PrtEnglish != 0 ? slot.english : slot.japanese;
    const ChapterProc& chapter = chapters.*member;
    // An empty procedure prints nothing and does not advance start.
    if (!chapter) continue;
    chapter(ctx, start);
    start = 1;
  }
  // Ends the document once, after the last chapter, even when no chapter ran.
  ctx.doc.endDoc();
}

void BuildReport(ReportContext& ctx, const ReportChapters& chapters, Ui& ui) {
  // Reset before every build, so a page break still pending from an earlier build is not carried
  // over.
  ctx.Flag = 0;
  {
    // Scoped to the build alone; the RTF writing below runs after the pointer is restored.
    BusyPointer busy(ui);
    MakePrintDoc(ctx, chapters);
  }
  if (ctx.app.PrtRtfFlag != 0) {
    // Only a failed write is shown, on the status line; the built document stays as it is.
    if (auto failure = WriteRtf(ctx.doc, ctx.app.PrtRtfFile))
      ui.status(errorText(SaveAsErrorText, *failure));
  }
}

}  // namespace girvane
