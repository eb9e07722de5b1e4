#pragma once
// The figure chapters of the report: the model, step, section-force,
// reaction and tip-height figures, each drawn afresh for the report as its
// window would draw it (the windows are neither opened nor disturbed), with
// the item's caption written into the drawing when figure numbers are
// printed, and placed as one picture on a page of its own under the chapter
// heading.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "draw/canvas.h"
#include "draw/picture_placement.h"
#include "figures/figure_caption.h"
#include "report/report_context.h"

namespace girvane {

// The names a figure chapter writes, by the report's language: its
// chapter-tree entry (after the chapter number), its heading and the title of
// its level-1 outline tag. An English report keeps the reaction and
// tip-height charts' Japanese names. Empty for an item that is no figure
// chapter.
struct FigureChapterNames {
  std::string_view tree;
  std::string_view heading;
  std::string_view tag;
};
FigureChapterNames FigureChapterNamesOf(PrtItemIndex item, bool english);

void PrtFigModel(ReportContext& ctx, Byte& start);
void PrtFigStep(ReportContext& ctx, Byte& start);
void PrtFigForce(ReportContext& ctx, Byte& start);
void PrtFigReact(ReportContext& ctx, Byte& start);
void PrtFigDisp(ReportContext& ctx, Byte& start);

// The frame of a figure page, in the order a chapter calls it.

// Paper and orientation of item, the chapter start (document or new page)
// and the chapter's tree entry (prefix and treeName); returns the box of the
// picture on the page started.
PlacedRect BeginFigureChapter(ReportContext& ctx, PrtItemIndex item, Byte start,
                              std::string_view treeName);

// The texts printed so far on the current page (the chapter heading), as
// boxes in the logical units of the drawing draw of item placed into box:
// what the drawing's texts keep clear of where it takes the whole sheet.
std::vector<PageBox> PageTextsOver(const ReportContext& ctx, const Canvas& draw,
                                   const PlacedRect& box, PrtItemIndex item);

// The caption written into the figure of item when figure numbers are
// printed (see WriteFigureCaption); nothing when they are not.
std::optional<FigureCaption> FigureCaptionOf(const ReportContext& ctx, PrtItemIndex item,
                                             std::string_view addition, int captionHeights,
                                             bool setSize = true);

// When figure numbers are printed: the item's caption and addition written
// into draw in black from the drawing's horizontal middle, captionHeights
// heights of the caption above its bottom edge; setSize gives the caption a
// size of 2 % of the drawing's height, else it keeps the size the drawing
// left.
void WriteFigureCaption(const ReportContext& ctx, Canvas& draw, PrtItemIndex item,
                        std::string_view addition, int captionHeights, bool setSize = true);

// The heading of a figure page: at the top-left corner on A4 portrait and A3
// landscape, turned down the right margin from the top edge on A4 landscape
// and A3 portrait, where the position stands on other paper; printed when
// headings are printed, the text angle back to 0 in any case.
void PrintFigureHeading(ReportContext& ctx, PrtItemIndex item, std::string_view title);

// The finished drawing in the box, placed as the figure of item is placed
// wherever it is printed (FigurePlacementMode).
void PlaceFigure(ReportContext& ctx, std::shared_ptr<const Canvas> draw, const PlacedRect& box,
                 PrtItemIndex item);

}  // namespace girvane
