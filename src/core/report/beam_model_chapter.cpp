/*
 * Prints the beam model and results of each launching step as fixed-width text lines. PrtTabFrame
 * sets up the chapter through the chapter frame calls and prints the heading. If ForcesShown is
 * false, it prints the stale-results notice and stops. Otherwise it works out how many steps every
 * step table can hold. For each step it clamps the element count to the columns of StepElems, and
 * PrintModel and then PrintResults print that step. One Formats object, built once, serves every
 * line.
 */
#include "report/beam_model_chapter.h"

#include <algorithm>
#include <string>

#include "analysis/step_forces.h"
#include "files/result_availability.h"
#include "model/number_format.h"
#include "model/used_rows.h"
#include "report/chapter_frame.h"
#include "report/listing_fields.h"

namespace girvane {

namespace {

constexpr const char* Title = "梁計算入力・結果";

// The chapter prints tens of thousands of pages: its formats are read once.
struct Formats {
  // The length format also prints element loads, point loads and support reactions, each with four
  // decimals.
  NumberFormat length = *parseNumberFormat("0.0000");
  NumberFormat inertia = *parseNumberFormat("0.0000000");
  NumberFormat modulus = *parseNumberFormat("0.000E+0");
  NumberFormat whole = *parseNumberFormat("0");
  NumberFormat force = *parseNumberFormat("0.000");
  NumberFormat millimetres = *parseNumberFormat("0.00");
  NumberFormat milliradians = *parseNumberFormat("0.00000");
};

// A number right-aligned in width characters; a longer one is printed whole.
void Put(std::string& line, const NumberFormat& format, double value, int width) {
  std::string text = applyNumberFormat(format, value);
  if (static_cast<int>(text.size()) < width)
    line.append(static_cast<std::size_t>(width) - text.size(), ' ');
  line += text;
}

// The line filled with blanks up to its width.
std::string& Padded(std::string& line, std::size_t width) {
  if (line.size() < width) line.append(width - line.size(), ' ');
  return line;
}

void PrintModel(PageDocument& doc, const DataSet& ds, const Formats& f, std::size_t i,
                std::size_t elements) {
  const std::string n = std::to_string(i + 1);
  doc.printLine("--- STEP = " + n + "（入力） ---");
  doc.printLine("");
  doc.printLine("格点および格点間");
  // Prints the stored count, while the loop below prints only the rows that StepElems can hold.
  doc.printLine("　格点間数 = " + std::to_string(ds.StepElemCounts[i]));
  doc.printLine("   No   格点間長[m]    剛度[m4]    E[kN/m2]  荷重[kN/m]");
  std::string line;
  for (std::size_t e = 0; e < elements; ++e) {
    const StepElemRecord& elem = ds.StepElems(i, e);
    line = IntegerField(static_cast<Long>(e + 1), 5) + "  ";
    Put(line, f.length, elem.Length, 12);
    Put(line, f.inertia, elem.Inertia, 12);
    Put(line, f.modulus, elem.Elasticity, 12);
    Put(line, f.length, elem.Load, 12);
    doc.printLine(Padded(line, 56));
  }

  // StepSupportCounts does not limit the number of steps, so a step beyond its end is read as
  // having no supports.
  const Long supportCount = i < ds.StepSupportCounts.size() ? ds.StepSupportCounts[i] : 0;
  doc.printLine("");
  doc.printLine("拘束条件");
  doc.printLine("　支点数 = " + std::to_string(supportCount));
  doc.printLine("   No    格点No      拘束      強制変位    負反力処理");
  doc.printLine("                 (鉛直,回転)        [m]   (1=自動除去)");
  for (std::size_t s = 0; s < UsedRows(supportCount, ds.StepSupports.cols()); ++s) {
    const StepSupportRecord& support = ds.StepSupports(i, s);
    line = IntegerField(static_cast<Long>(s + 1), 5);
    // Nodes are stored from 0 and printed from 1. Adding 1.0 also turns the node into the double
    // that Put takes.
    Put(line, f.whole, support.Node + 1.0, 9);
    // The tens digit is the vertical restraint and the units digit the rotational one. Code 10
    // prints "    Fix ,Free", and any digit other than 1 prints Free.
    line += support.RestraintCode / 10 == 1 ? "    Fix " : "   Free ";
    line += support.RestraintCode % 10 == 1 ? ",Fix " : ",Free";
    Put(line, f.length, support.PresetDisp, 12);
    Put(line, f.whole, support.LiftOff, 10);
    doc.printLine(Padded(line, 54));
  }

  const Long loadCount = i < ds.StepPointLoadCounts.size() ? ds.StepPointLoadCounts[i] : 0;
  // Unlike supports, the point-load section is left out entirely when a step has no loads.
  if (loadCount > 0) {
    doc.printLine("");
    doc.printLine("集中荷重");
    doc.printLine("　荷重数 = " + std::to_string(loadCount));
    doc.printLine("   No    格点No    荷重[kN]");
    for (std::size_t l = 0; l < UsedRows(loadCount, ds.StepPointLoads.cols()); ++l) {
      const PointLoadRecord& load = ds.StepPointLoads(i, l);
      line = IntegerField(static_cast<Long>(l + 1), 5);
      Put(line, f.whole, load.Node + 1.0, 10);
      Put(line, f.length, load.Load, 12);
      doc.printLine(Padded(line, 28));
    }
  }
  doc.printLine("");
  doc.printLine("");
}

void PrintResults(PageDocument& doc, const DataSet& ds, const Formats& f, std::size_t i,
                  std::size_t elements) {
  const Long elementCount = ds.StepElemCounts[i];
  doc.printLine("--- STEP = " + std::to_string(i + 1) + "（結果） ---");
  doc.printLine("");
  doc.printLine("変位");
  doc.printLine("　格点数 = " + std::to_string(elementCount + 1));
  doc.printLine("   No  変位Z1[mm]    θ[mrad]      ｷｬﾝﾊﾞｰZ2[mm]   Z1+Z2[mm]");
  // The node count is elements plus one, or zero for a negative count, and no more than any of the
  // three node tables holds. For example, 12 elements with 10-column tables gives 10 rows.
  const std::size_t nodes =
      std::min({elementCount < 0 ? 0 : static_cast<std::size_t>(elementCount) + 1,
                ds.StepNodeDisps.cols(), ds.StepNodeBaseHeights.cols(), ds.StepNodeHeights.cols()});
  std::string line;
  for (std::size_t n = 0; n < nodes; ++n) {
    const NodeValueRecord& disp = ds.StepNodeDisps(i, n);
    // Node numbers in the result tables print as stored, without the +1 used for input nodes.
    line = IntegerField(disp.Node, 5);
    // Stored in metres and radians; multiplying by 1000 prints millimetres and milliradians.
    Put(line, f.millimetres, disp.Value1 * 1000, 12);
    Put(line, f.milliradians, disp.Value2 * 1000, 12);
    // Six blanks move the camber column under its wider header.
    line += "      ";
    Put(line, f.millimetres, ds.StepNodeBaseHeights(i, n).Value1 * 1000, 12);
    Put(line, f.millimetres, ds.StepNodeHeights(i, n).Value1 * 1000, 12);
    doc.printLine(Padded(line, 60));
  }

  doc.printLine("");
  doc.printLine("断面力");
  doc.printLine("　部材数 = " + std::to_string(elementCount));
  doc.printLine("   No     Li[m]     Lj[m]    Mi[kN･m]    Mj[kN･m]      Si[kN]      Sj[kN]");
  // Limited both by the element count already clamped for this step and by the columns of
  // StepElemForces.
  for (std::size_t e = 0; e < std::min(elements, ds.StepElemForces.cols()); ++e) {
    const ElemForceRecord& force = ds.StepElemForces(i, e);
    line = IntegerField(static_cast<Long>(e + 1), 5);
    Put(line, f.length, force.X1, 10);
    Put(line, f.length, force.X2, 10);
    Put(line, f.force, force.M1, 12);
    Put(line, f.force, force.M2, 12);
    Put(line, f.force, force.S1, 12);
    Put(line, f.force, force.S2, 12);
    doc.printLine(Padded(line, 74));
  }

  const Long supportCount = i < ds.StepSupportCounts.size() ? ds.StepSupportCounts[i] : 0;
  doc.printLine("");
  doc.printLine("反力");
  doc.printLine("　支点数 = " + std::to_string(supportCount));
  doc.printLine("   No        L[m]      Rz[kN]");
  for (std::size_t s = 0; s < UsedRows(supportCount, ds.StepReacts.cols()); ++s) {
    const StepReactRecord& react = ds.StepReacts(i, s);
    line = IntegerField(react.Node, 5);
    Put(line, f.length, react.X, 12);
    Put(line, f.length, react.Reaction, 12);
    doc.printLine(Padded(line, 30));
  }
  doc.printLine("");
  doc.printLine("");
}

}  // namespace

void PrtTabFrame(ReportContext& ctx, Byte& start) {
  const DataSet& ds = ctx.ds;
  // Line spacing of 100 percent for this chapter.
  SetUpChapterPage(ctx, ItemTextPage, 100);
  int page = StartChapter(ctx, start);
  AddChapterEntry(ctx, page, ItemTabFrame, Title);
  SetChapterText(ctx);
  AddOutlineTag(ctx, 1, Title);
  // The heading prints whatever the heading setting says.
  ctx.doc.printLine(ChapterPrefix(ctx, ItemTabFrame) + Title);
  ctx.doc.printLine("");
  if (!ForcesShown(ds)) {
    PrintResultsOutdated(ctx);
    return;
  }
  const Formats formats;
  // Row i must exist in every step table that is indexed by step, so the smallest row count caps
  // StepCount. The support and load count arrays are left out here and are checked per step
  // instead.
  const std::size_t steps = UsedRows(
      ds.StepCount,
      std::min({ds.StepElemCounts.size(), ds.StepElems.rows(), ds.StepSupports.rows(),
                ds.StepPointLoads.rows(), ds.StepNodeDisps.rows(), ds.StepNodeBaseHeights.rows(),
                ds.StepNodeHeights.rows(), ds.StepElemForces.rows(), ds.StepReacts.rows()}));
  for (std::size_t i = 0; i < steps; ++i) {
    // Model and results share this count, so both print the same members.
    const std::size_t elements = UsedRows(ds.StepElemCounts[i], ds.StepElems.cols());
    PrintModel(ctx.doc, ds, formats, i, elements);
    PrintResults(ctx.doc, ds, formats, i, elements);
  }
}

}  // namespace girvane
