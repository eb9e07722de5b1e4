#include "report/figure_chapters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "figures/disp_figure.h"
#include "figures/figure_caption.h"
#include "figures/figure_page.h"
#include "figures/force_figure.h"
#include "figures/model_figure.h"
#include "figures/react_figure.h"
#include "figures/step_figure.h"
#include "figures/step_figure_pages.h"
#include "files/result_availability.h"
#include "report/chapter_frame.h"

namespace girvane {

namespace {

// The data set the figure routines draw from: the project's own when the
// report may change it (the routines repair empty formats as the windows
// do), else a copy.
class FigureData {
 public:
  explicit FigureData(ReportContext& ctx) {
    if (ctx.figureData != nullptr) {
      ds_ = ctx.figureData;
    } else {
      copy_.emplace(ctx.ds);
      ds_ = &*copy_;
    }
  }
  DataSet& operator*() const { return *ds_; }

 private:
  std::optional<DataSet> copy_;
  DataSet* ds_ = nullptr;
};

bool English(const ReportContext& ctx) {
  return ctx.ds.PrtEnglish == 1;
}

std::shared_ptr<Canvas> FreshCanvas(const ReportContext& ctx) {
  return std::make_shared<Canvas>(ctx.metrics);
}

// A chapter of one figure over the launch amount: the page, the drawing with
// its caption, the heading and the outline entry.
void PrintChartChapter(ReportContext& ctx, Byte start, PrtItemIndex item,
                       bool (*drawChart)(Canvas&, DataSet&)) {
  const FigureChapterNames names = FigureChapterNamesOf(item, English(ctx));
  const PlacedRect box = BeginFigureChapter(ctx, item, start, names.tree);
  FigureData ds(ctx);
  auto draw = FreshCanvas(ctx);
  drawChart(*draw, *ds);
  WriteFigureCaption(ctx, *draw, item, "", 2);
  PrintFigureHeading(ctx, item, names.heading);
  AddOutlineTag(ctx, 1, names.tag);
  PlaceFigure(ctx, std::move(draw), box, item);
}

}  // namespace

FigureChapterNames FigureChapterNamesOf(PrtItemIndex item, bool english) {
  switch (item) {
    case ItemFigModel:
      return english ? FigureChapterNames{"Model", "Model", "Model"}
                     : FigureChapterNames{"モデル図", "モデル", "モデル図"};
    case ItemFigStep:
      return english ? FigureChapterNames{"STEP", "STEP", "STEP"}
                     : FigureChapterNames{"ステップ図", "ステップ", "ステップ図"};
    case ItemFigForce:
      return english ? FigureChapterNames{"Fig Section force", "Section force", "Section force"}
                     : FigureChapterNames{"断面力図", "断面力", "断面力図"};
    case ItemFigReact: return {"反力図", "反力", "反力図"};
    case ItemFigDisp: return {"先端高さ図", "先端高さ", "先端高さ図"};
    default: return {};
  }
}

std::vector<PageBox> PageTextsOver(const ReportContext& ctx, const Canvas& draw,
                                   const PlacedRect& box, PrtItemIndex item) {
  std::vector<PageBox> out;
  const PageDocument& doc = ctx.doc;
  if (doc.pageCount() < 1 || draw.windowWidth() == 0 || draw.windowHeight() == 0) return out;
  const PlacedRect placed =
      PlacePicture(draw.pageWidth(), draw.pageHeight(), box, FigurePlacementMode(item));
  if (!(placed.width > 0) || !(placed.height > 0)) return out;
  auto logical = [&](double px, double py) {
    return CanvasPoint{draw.windowLeft() + (px - placed.left) / placed.width * draw.windowWidth(),
                       draw.windowTop() + (py - placed.top) / placed.height * draw.windowHeight()};
  };
  const Page& page = doc.page(doc.pageCount());
  for (const PageItem& text : page.items) {
    if (!HoldsText(text.kind)) continue;
    // Turned about its point counter-clockwise on the page, y downward.
    const double radians = text.angle / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    PageBox onDrawing{1e300, 1e300, -1e300, -1e300};
    for (double dx : {0.0, static_cast<double>(text.w)})
      for (double dy : {0.0, static_cast<double>(text.h)}) {
        const CanvasPoint p = logical(text.x + dx * c + dy * s, text.y - dx * s + dy * c);
        onDrawing.left = std::min(onDrawing.left, p.x);
        onDrawing.right = std::max(onDrawing.right, p.x);
        onDrawing.bottom = std::min(onDrawing.bottom, p.y);
        onDrawing.top = std::max(onDrawing.top, p.y);
      }
    out.push_back(onDrawing);
  }
  return out;
}

PlacedRect BeginFigureChapter(ReportContext& ctx, PrtItemIndex item, Byte start,
                              std::string_view treeName) {
  const PrtItemRecord& record = ctx.ds.PrtItems[item];
  ctx.doc.setOrientation(record.Orientation);
  ctx.doc.setPaperSize(record.PaperSize);
  const int page = StartChapter(ctx, start);
  AddChapterEntry(ctx, page, item, treeName);
  return FigurePageRect(record.PaperSize, record.Orientation, ctx.doc.pageWidth(),
                        ctx.doc.pageHeight());
}

std::optional<FigureCaption> FigureCaptionOf(const ReportContext& ctx, PrtItemIndex item,
                                             std::string_view addition, int captionHeights,
                                             bool setSize) {
  if (ctx.ds.PrtFigNo != 1) return std::nullopt;
  return FigureCaption{ctx.ds.PrtItems[item].Caption, std::string(addition), captionHeights,
                       setSize};
}

void WriteFigureCaption(const ReportContext& ctx, Canvas& draw, PrtItemIndex item,
                        std::string_view addition, int captionHeights, bool setSize) {
  if (auto caption = FigureCaptionOf(ctx, item, addition, captionHeights, setSize))
    DrawFigureCaption(draw, *caption);
}

void PrintFigureHeading(ReportContext& ctx, PrtItemIndex item, std::string_view title) {
  const PrtItemRecord& record = ctx.ds.PrtItems[item];
  const Long paper = record.PaperSize;
  const Byte orientation = record.Orientation;
  PageDocument& doc = ctx.doc;
  // The heading stands in the paper's corner, or at its top edge, but the
  // printer's border in from the edge, where a printer prints it.
  const double border = PrinterBorderMm * TwipsPerCm / 10;
  if ((paper == 9 && orientation == 0) || (paper == 8 && orientation == 1)) {
    doc.setCurrentX(border);
    doc.setCurrentY(border);
  } else if ((paper == 9 && orientation == 1) || (paper == 8 && orientation == 0)) {
    // The box leaves its wide strip at the right: the heading runs down it
    // from the top edge, turned a quarter clockwise.
    doc.setTextAngle(-900);
    doc.setCurrentX(doc.pageWidth() - doc.marginRight());
    doc.setCurrentY(border);
  }
  if (ctx.ds.PrtChapHead == 1)
    doc.printLineAtCurrent("　　　" + ChapterPrefix(ctx, item) + std::string(title));
  doc.setTextAngle(0);
}

void PlaceFigure(ReportContext& ctx, std::shared_ptr<const Canvas> draw, const PlacedRect& box,
                 PrtItemIndex item) {
  ctx.doc.drawPicture(std::move(draw), box.left, box.top, box.width, box.height,
                      FigurePlacementMode(item));
}

void PrtFigModel(ReportContext& ctx, Byte& start) {
  const FigureChapterNames names = FigureChapterNamesOf(ItemFigModel, English(ctx));
  const PlacedRect box = BeginFigureChapter(ctx, ItemFigModel, start, names.tree);
  FigureData ds(ctx);
  auto draw = FreshCanvas(ctx);
  // The figure's texts keep clear of the caption to come.
  // The figure's texts keep clear of the caption to come and of the
  // heading, printed first, where the figure takes the whole sheet.
  const std::optional<FigureCaption> caption = FigureCaptionOf(ctx, ItemFigModel, "", 2);
  PrintFigureHeading(ctx, ItemFigModel, names.heading);
  DrawModelFigure(*draw, *ds, ctx.app.FigModelNodeTwoRows, [&](Canvas& c) {
    std::vector<PageBox> boxes = PageTextsOver(ctx, c, box, ItemFigModel);
    if (caption) boxes.push_back(FigureCaptionBox(c, *caption));
    return boxes;
  });
  if (caption) DrawFigureCaption(*draw, *caption);
  AddOutlineTag(ctx, 1, names.tag);
  PlaceFigure(ctx, std::move(draw), box, ItemFigModel);
}

void PrtFigStep(ReportContext& ctx, Byte& start) {
  const FigureChapterNames names = FigureChapterNamesOf(ItemFigStep, English(ctx));
  const PlacedRect box = BeginFigureChapter(ctx, ItemFigStep, start, names.tree);
  FigureData data(ctx);
  DataSet& ds = *data;
  // The steps of a page as the step window draws them, their texts clear of
  // the caption to come and of what the page holds where the drawing goes;
  // before any steps exist the window keeps an empty drawing.
  auto drawSteps = [&](const StepPageRange& range, std::string_view addition) {
    auto draw = FreshCanvas(ctx);
    const std::optional<FigureCaption> caption =
        FigureCaptionOf(ctx, ItemFigStep, addition, 1, true);
    auto overlay = [&](Canvas& c) {
      std::vector<PageBox> boxes = PageTextsOver(ctx, c, box, ItemFigStep);
      if (caption) boxes.push_back(FigureCaptionBox(c, *caption));
      return boxes;
    };
    if (RunAvailable(ds, ResultRun::Steps))
      DrawStepFigure(*draw, ds, range.first, range.last, overlay);
    if (caption) DrawFigureCaption(*draw, *caption);
    return draw;
  };
  // The heading before the first drawing: where the figure takes the whole
  // sheet it stands over the drawing, whose texts keep clear of it.
  auto firstPageFrame = [&] {
    PrintFigureHeading(ctx, ItemFigStep, names.heading);
    AddOutlineTag(ctx, 1, names.tag);
  };
  const std::vector<StepPageRange> pages = StepFigBatchRanges(ds);
  if (pages.empty()) {
    firstPageFrame();
    PlaceFigure(ctx, drawSteps(StepFigPageRange(ds, 1), ""), box, ItemFigStep);
    return;
  }
  for (std::size_t q = 1; q <= pages.size(); ++q) {
    if (q > 1) ctx.doc.newPage();
    if (q == 1) firstPageFrame();
    PlaceFigure(ctx, drawSteps(pages[q - 1], "（" + std::to_string(q) + "）"), box, ItemFigStep);
  }
}

void PrtFigForce(ReportContext& ctx, Byte& start) {
  const bool english = English(ctx);
  const FigureChapterNames names = FigureChapterNamesOf(ItemFigForce, english);
  const PlacedRect box = BeginFigureChapter(ctx, ItemFigForce, start, names.tree);
  FigureData data(ctx);
  DataSet& ds = *data;
  // The window's other choices as its load rule leaves them: the step kept
  // within the steps there are, and no resisting curves of a check not made.
  // The settings themselves stay as the user left them.
  const Long step = std::clamp<Long>(ctx.app.ForceFigStep, 0, std::max<Long>(ds.StepCount, 0));
  const Byte resist = ds.FigForceShowResist;
  const Byte resistReinf = ds.FigForceShowResistReinf;
  const ResultAvailability available = ResultsAvailable(ds);
  if (!available[ResultRun::SectBefore]) ds.FigForceShowResist = 0;
  if (!available[ResultRun::SectAfter]) ds.FigForceShowResistReinf = 0;
  // The heading first: the moment figure's texts keep clear of it where the
  // figure takes the whole sheet; the shear figure has a page of its own.
  PrintFigureHeading(ctx, ItemFigForce, names.heading);
  auto drawKind = [&](Byte kind, bool underHeading) {
    auto draw = FreshCanvas(ctx);
    DrawGraphForce(*draw, ds, kind, ctx.app.ForceFigOneStep, step, [&](Canvas& c) {
      return underHeading ? PageTextsOver(ctx, c, box, ItemFigForce) : std::vector<PageBox>{};
    });
    return draw;
  };
  auto moment = drawKind(ForceMoment, true);
  auto shear = drawKind(ForceShear, false);
  ds.FigForceShowResist = resist;
  ds.FigForceShowResistReinf = resistReinf;

  WriteFigureCaption(ctx, *moment, ItemFigForce, english ? "（Bend moment）" : "（曲げモーメント）",
                     2, false);
  AddOutlineTag(ctx, 1, names.tag);
  AddOutlineTag(ctx, 2, english ? "Bend Moment" : "曲げモーメント");
  PlaceFigure(ctx, std::move(moment), box, ItemFigForce);

  ctx.doc.newPage();
  WriteFigureCaption(ctx, *shear, ItemFigForce, english ? "（Shear force）" : "（せん断力）", 2,
                     false);
  AddOutlineTag(ctx, 2, english ? "Shear force" : "せん断力");
  PlaceFigure(ctx, std::move(shear), box, ItemFigForce);
}

void PrtFigReact(ReportContext& ctx, Byte& start) {
  PrintChartChapter(ctx, start, ItemFigReact, DrawGraphReact);
}

void PrtFigDisp(ReportContext& ctx, Byte& start) {
  PrintChartChapter(ctx, start, ItemFigDisp, DrawGraphDisp);
}

}  // namespace girvane
