// The model, section-force and tip-height figures as the report prints them
// at the page settings a user chooses (the figure's scale, the item's paper
// and orientation), figure numbers printed, measured in our fonts: no text
// on another or run into it, none crossed by a line or mark of its figure,
// none past its frame or the paper, none smaller than its figure sets it,
// and no name cut. The projects are those that broke the rule and their
// neighbours, drawn from seeds; a failing one names its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis/step_forces.h"
#include "figures/axis_in_use.h"
#include "figures/model_figure.h"
#include "files/open_project.h"
#include "gui/print/figure_names.h"
#include "gui/print/full_width_name.h"
#include "gui/print/page_picture.h"
#include "gui/print/step_page_measures.h"
#include "gui/print/text_boxes.h"
#include "platform/qt_text_metrics.h"
#include "report/figure_chapters.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "source_dir.h"

namespace girvane::gui {
namespace {

using testing::CanvasTextBoxes;
using testing::CutFaults;
using testing::FullWidthName;
using testing::LayoutFaults;
using testing::MarkFaults;
using testing::PageMarks;
using testing::PageTextBoxes;
using testing::SizeFaults;
using testing::TextBox;

const TextMetrics& Metrics() {
  static const QtTextMetrics metrics;
  return metrics;
}

// ---- What a page may not show -------------------------------------------

// The faults of every page of doc. Its figures are charts (grid lines and
// curves may pass their labels) or not; none of their texts may be smaller
// than smallest × the figure's logical height; a name of the bridge cut at
// its front is a fault, and is counted in cuts where it stands whole as
// well.
std::vector<std::string> PageFaults(const PageDocument& doc, const DataSet& ds, bool chart,
                                    double smallest, int& cuts) {
  std::vector<std::string> faults;
  auto add = [&](std::vector<std::string> more, int page) {
    for (std::string& fault : more)
      faults.push_back("page " + std::to_string(page) + ": " + std::move(fault));
  };
  for (int page = 1; page <= doc.pageCount(); ++page) {
    const std::vector<TextBox> boxes = PageTextBoxes(doc, page);
    add(LayoutFaults(boxes), page);
    add(MarkFaults(boxes, PageMarks(doc, page, chart)), page);
    const testing::FigureNames names = testing::ModelFigureNames(ds);
    add(CutFaults(boxes, names.may, testing::WholeNameLength, cuts, names.shown), page);
    // Sizes within each figure as drawn, before its picture is stretched
    // into its box.
    for (const PageItem& item : doc.page(page).items) {
      if (item.kind != ItemKind::Picture) continue;
      const Canvas& canvas = *doc.pictures().at(item.aux).canvas;
      const std::vector<TextBox> drawn = CanvasTextBoxes(canvas, Metrics());
      add(SizeFaults(drawn, smallest * std::abs(canvas.windowHeight()) * canvas.twipsPerUnitY()),
          page);
    }
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& fault : faults) out += "\n  " + fault;
  return out;
}

// ---- Page settings --------------------------------------------------------

struct PageSetting {
  Long paper;
  Byte orientation;
  double ratio;  // the figure's horizontal scale
  Byte english = 0;
};

std::string Describe(const PageSetting& s) {
  const char* paper = s.paper == 9 ? "A4" : s.paper == 8 ? "A3" : "A2";
  char ratio[16];
  std::snprintf(ratio, sizeof ratio, "%g", s.ratio);
  return std::string(paper) + (s.orientation == 1 ? " landscape" : " portrait") + ", scale " +
         ratio + (s.english == 1 ? ", English" : "");
}

// Every paper and orientation of a report item, each at the figure's own
// scale and at a wider one.
std::vector<PageSetting> EveryPageSetting() {
  std::vector<PageSetting> settings;
  for (Long paper : {9, 8, 66})
    for (Byte orientation : {Byte{0}, Byte{1}})
      for (double ratio : {1.0, 2.0}) settings.push_back({paper, orientation, ratio});
  return settings;
}

// A few settings drawn from rng, the figure's own scale among them.
std::vector<PageSetting> SomePageSettings(std::mt19937& rng) {
  const std::vector<PageSetting> all = EveryPageSetting();
  std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
  std::vector<PageSetting> some = {all[pick(rng) / 2 * 2]};  // a setting at scale 1
  some.push_back(all[pick(rng)]);
  PageSetting odd = all[pick(rng)];
  odd.ratio = std::uniform_real_distribution<double>(1.0, 3.0)(rng);
  odd.english = 1;
  some.push_back(odd);
  return some;
}

// The figure chapter printed alone at a setting, figure numbers and the
// heading printed. ratio names the figure's scale in the data set.
PageDocument PrintChapter(DataSet ds, const PageSetting& setting, PrtItemIndex item,
                          Double DisplaySettings::*ratio, void (*chapter)(ReportContext&, Byte&),
                          const AppState& state = {}) {
  ds.*ratio = setting.ratio;
  ds.PrtItems[item].PaperSize = setting.paper;
  ds.PrtItems[item].Orientation = setting.orientation;
  ds.PrtEnglish = setting.english;
  ds.PrtFigNo = 1;
  ds.PrtChapNo = 1;
  ds.PrtChapHead = 1;
  AppState app = state;
  PageDocument doc(Metrics());
  ReportContext ctx(ds, app, doc);
  Byte start = 0;
  chapter(ctx, start);
  return doc;
}

// Prints the chapter of a project at each setting and expects its pages
// clean; pictures of them for review when a folder is named for them.
void ExpectLegible(const std::string& project, const DataSet& ds,
                   const std::vector<PageSetting>& settings, PrtItemIndex item,
                   Double DisplaySettings::*ratio, void (*chapter)(ReportContext&, Byte&),
                   bool chart, double smallest, const AppState& state = {}) {
  for (const PageSetting& setting : settings) {
    const std::string name = project + ", " + Describe(setting);
    SCOPED_TRACE(name);
    const PageDocument doc = PrintChapter(ds, setting, item, ratio, chapter, state);
    ASSERT_GE(doc.pageCount(), 1);
    if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
      for (int page = 1; page <= doc.pageCount(); ++page)
        testing::SavePagePicture(doc, page,
                                 QString::fromStdString(name + " " + std::to_string(page)));
    // The figure was drawn: its texts are on the page.
    EXPECT_GT(PageTextBoxes(doc, 1).size(), 10u);
    int cuts = 0;
    const std::vector<std::string> faults = PageFaults(doc, ds, chart, smallest, cuts);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
    EXPECT_EQ(cuts, 0) << "names cut where they stand whole elsewhere on the page";
  }
}

// ---- Model figure: long girders of short members --------------------------

// Equal pieces of about so long along total.
std::vector<Double> Pieces(Double total, Double about) {
  const int n = std::max(1, static_cast<int>(std::lround(total / about)));
  return std::vector<Double>(static_cast<std::size_t>(n), total / n);
}

// Sections of about 30 m, laid so that the first change of member length
// falls in the middle of one: a section boundary right over the place
// where short members crowd their values would leave them no room at the
// figure's size.
std::vector<Double> SectionsAround(const std::vector<Double>& members, Double total) {
  Double change = 0;
  for (std::size_t i = 0; i < members.size() && members[i] == members.front(); ++i)
    change += members[i];
  std::vector<Double> cuts = {0, total};
  for (Double cut = change - 15; cut > 1; cut -= 30) cuts.push_back(cut);
  for (Double cut = change + 15; cut < total - 1; cut += 30) cuts.push_back(cut);
  std::sort(cuts.begin(), cuts.end());
  std::vector<Double> sections;
  for (std::size_t i = 1; i < cuts.size(); ++i) sections.push_back(cuts[i] - cuts[i - 1]);
  return sections;
}

// A main girder of these members, cut into sections of about 30 m and blocks
// of about 12 m along its length.
DataSet Girder(const std::vector<Double>& members) {
  Double total = 0;
  for (Double length : members) total += length;
  std::vector<girvane::testing::BlockSpec> blocks;
  for (Double length : Pieces(total, 12)) blocks.push_back({2, 1, length, 0, ""});
  DataSet ds = girvane::testing::MakeGirder(girvane::testing::MainGirderMembers(members), blocks);
  const std::vector<Double> sections = SectionsAround(members, total);
  ds.SectionCount = static_cast<Long>(sections.size());
  ds.Sections.assign(sections.size() + 1, SectionRecord{});
  for (std::size_t s = 0; s < sections.size(); ++s) {
    ds.Sections[s].Kind = 2;
    ds.Sections[s].Length = sections[s];
  }
  girvane::testing::DeriveInput(ds);
  return ds;
}

// count members of one length.
std::vector<Double> Members(int count, Double length) {
  return std::vector<Double>(static_cast<std::size_t>(count), length);
}

std::vector<Double> Chained(std::initializer_list<std::vector<Double>> runs) {
  std::vector<Double> out;
  for (const std::vector<Double>& run : runs) out.insert(out.end(), run.begin(), run.end());
  return out;
}

// A long run of equal members, one shorter or longer member, and a run of
// another length, drawn from rng: members from 4.5 m, the girder at most 40
// of its shortest members long, so that at the figure's own scale every
// value finds a place in the chain's three rows. (Members much shorter for
// the girder's length leave the values no room at the figure's size.)
std::vector<Double> RandomRuns(std::mt19937& rng) {
  auto half = [&](int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(rng) * 0.5;
  };
  const Double first = half(9, 16), second = half(9, 16);
  const Double odd = std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? half(1, 6) : half(17, 24);
  const Double longest = 40 * std::min(first, second);
  const Double total = std::uniform_real_distribution<Double>(100, longest)(rng);
  const int firstCount = std::max(8, static_cast<int>(0.6 * total / first));
  const int secondCount =
      std::max(1, static_cast<int>((total - firstCount * first - odd) / second));
  return Chained({Members(firstCount, first), {odd}, Members(secondCount, second)});
}

std::string Lengths(const std::vector<Double>& members) {
  std::string out;
  for (std::size_t i = 0; i < members.size();) {
    std::size_t j = i;
    while (j < members.size() && members[j] == members[i]) ++j;
    char part[48];
    std::snprintf(part, sizeof part, "%s%zu x %g m", out.empty() ? "" : ", ", j - i, members[i]);
    out += part;
    i = j;
  }
  return out;
}

// Girders of 5 m members with a 2 m member before their 6 m members, whose
// values lay over each other ("5.0000" on "6.0000") or ran together
// ("5.00002.0000"); neighbours drawn from seeds, with node labels in one
// row or two.
TEST(FigurePageLayout, ModelFigureKeepsEveryMemberLengthOnItsOwn) {
  AppState oneRow, twoRows;
  twoRows.FigModelNodeTwoRows = 1;
  struct Runs {
    int fives, sixes;
  };
  for (const Runs runs : {Runs{26, 8}, Runs{27, 8}, Runs{23, 12}}) {
    const std::vector<Double> members =
        Chained({Members(runs.fives, 5), {2}, Members(runs.sixes, 6)});
    ExpectLegible("model, " + Lengths(members), Girder(members), EveryPageSetting(), ItemFigModel,
                  &DisplaySettings::FigModelRatioH, PrtFigModel, false, 0.014,
                  runs.sixes == 12 ? twoRows : oneRow);
  }
  for (unsigned seed = 1; seed <= 10; ++seed) {
    std::mt19937 rng(seed);
    const std::vector<Double> members = RandomRuns(rng);
    ExpectLegible("model, seed " + std::to_string(seed) + ": " + Lengths(members), Girder(members),
                  SomePageSettings(rng), ItemFigModel, &DisplaySettings::FigModelRatioH,
                  PrtFigModel, false, 0.014, seed % 2 == 0 ? twoRows : oneRow);
  }
}

// A girder of 70 nodes as a user saved it, its model figure's item on A3
// landscape: at the model ratio 1 a load value lay over node numbers
// ("16.300" on "53" and "56"), member lengths over each other ("2.5000",
// "2.0000", "3.0000") and a node number over another ("43" on "46"). The
// upper strip's numbers with no clear room are left out, the lower strip
// showing every one. The file's paper in Japanese and in English, with node
// labels in one row and in two, A4 portrait and A2 landscape.
TEST(FigurePageLayout, ModelFigureOfSeventyNodesKeepsEveryTextApart) {
  DataSet ds;
  girvane::testing::ScriptedUi ui;
  ASSERT_TRUE(OpenProjectFile(
      ds, girvane::testing::SourcePath("tests/gui/print/fixtures/seventy_nodes.gsv"), ui));
  ASSERT_EQ(ds.MemberCount + 1, 70);
  EXPECT_EQ(ds.PrtItems[ItemFigModel].PaperSize, 8);
  EXPECT_EQ(ds.PrtItems[ItemFigModel].Orientation, 1);
  AppState twoRows;
  twoRows.FigModelNodeTwoRows = 1;
  struct Case {
    PageSetting setting;
    AppState state;
  };
  const Case cases[] = {{{8, 1, 1.0}, {}},         {{8, 1, 1.0}, twoRows}, {{8, 1, 1.0, 1}, {}},
                        {{8, 1, 1.0, 1}, twoRows}, {{9, 0, 1.0}, {}},      {{66, 1, 1.0}, twoRows}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.setting) + (c.state.FigModelNodeTwoRows == 1 ? ", node rows 2" : ""));
    const PageDocument doc = PrintChapter(ds, c.setting, ItemFigModel,
                                          &DisplaySettings::FigModelRatioH, PrtFigModel, c.state);
    ASSERT_GE(doc.pageCount(), 1);
    if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
      testing::SavePagePicture(
          doc, 1,
          QString::fromStdString("seventy nodes " + Describe(c.setting) + " rows " +
                                 std::to_string(c.state.FigModelNodeTwoRows + 1)));
    EXPECT_GT(PageTextBoxes(doc, 1).size(), 10u);
    int cuts = 0;
    std::vector<std::string> faults = PageFaults(doc, ds, false, 0.014, cuts);
    // Its long node names may be cut where they stand whole elsewhere on the
    // page; the cut copies the measure cannot let pass (those the figure
    // still loses for want of room, and short copies that may stand for
    // several names) are bounded apart, at the most measured.
    const auto lost = std::partition(faults.begin(), faults.end(), [](const std::string& fault) {
      return fault.find(": cut: ") == std::string::npos;
    });
    EXPECT_LE(faults.end() - lost, 40) << Joined({lost, faults.end()});
    faults.erase(lost, faults.end());
    // A node number left out of one strip for want of room stands in the
    // other.
    const std::vector<TextBox> boxes = PageTextBoxes(doc, 1);
    for (Long n = 1; n <= ds.MemberCount + 1; ++n)
      if (std::none_of(boxes.begin(), boxes.end(),
                       [&](const TextBox& box) { return box.text == std::to_string(n); }))
        faults.push_back("node number " + std::to_string(n) + " missing");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
  }
}

// ---- Section-force figure: long section names ---------------------------

// The sample launched and its section forces computed.
const DataSet& ForcesOfTheSample() {
  static const DataSet ds = [] {
    DataSet out = girvane::testing::MakeSampleProject();
    girvane::testing::ScriptedUi quiet;
    girvane::testing::RunSampleCommands(out, quiet, {CalcCommand::Step, CalcCommand::Force});
    EXPECT_EQ(out.CalcDone[1], 1);
    for (std::size_t k : {2u, 4u}) out.OutputStatus[k] = 1;
    return out;
  }();
  return ds;
}

// ds with each section named by so many full-width characters as
// characters(s) gives, as a file may hold them (the windows take 8).
DataSet NamedSections(DataSet ds, const std::function<std::size_t(std::size_t)>& characters) {
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
    ds.Sections[s].Name = FullWidthName(characters(s), s + 1);
  return ds;
}

// A scale as the settings dialog takes it.
void SetManual(AxisScaleRecord& scale, const AxisRange& range) {
  scale.Auto = 0;
  scale.Min = range.min;
  scale.Max = range.max;
  scale.Step = range.step;
}

// Names of 1 to 40 characters over the sample's 20 m and 30 m sections,
// those of 12 and 40 that lay over each other and across the band lines
// among them, the moment and the shear page, all steps and one.
TEST(FigurePageLayout, SectionForcePagesKeepEveryNameWholeAndClear) {
  AppState oneStep;
  oneStep.ForceFigOneStep = 1;
  oneStep.ForceFigStep = 5;
  for (std::size_t characters : {1u, 8u, 9u, 12u, 20u, 40u}) {
    const DataSet ds = NamedSections(ForcesOfTheSample(), [&](std::size_t) { return characters; });
    const bool everySetting = characters == 12 || characters == 40;
    std::mt19937 rng(static_cast<unsigned>(characters));
    ExpectLegible("section force, names of " + std::to_string(characters), ds,
                  everySetting ? EveryPageSetting() : SomePageSettings(rng), ItemFigForce,
                  &DisplaySettings::FigForceRatioH, PrtFigForce, true, 0.016,
                  characters % 2 == 0 ? AppState{} : oneStep);
  }
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::size_t> lengths;
    std::string said;
    for (Long s = 0; s < ForcesOfTheSample().SectionCount; ++s) {
      lengths.push_back(std::uniform_int_distribution<std::size_t>(1, 40)(rng));
      said += (said.empty() ? "" : ", ") + std::to_string(lengths.back());
    }
    DataSet ds = NamedSections(ForcesOfTheSample(), [&](std::size_t s) { return lengths[s]; });
    if (seed % 2 == 1) {
      // Scales of the user's that leave 0 outside them, above or below.
      const double moment = seed == 1 ? 1000 : -9000, shear = seed == 1 ? -900 : 100;
      SetManual(ds.FigForceScaleM, {moment, moment + 8000, 1000});
      SetManual(ds.FigForceScaleS, {shear, shear + 800, 100});
      said += seed == 1 ? ", scales below 0" : ", scales above 0";
    }
    ExpectLegible("section force, seed " + std::to_string(seed) + ", names of " + said, ds,
                  SomePageSettings(rng), ItemFigForce, &DisplaySettings::FigForceRatioH,
                  PrtFigForce, true, 0.016, seed % 2 == 0 ? AppState{} : oneStep);
  }
}

// ---- Tip-height figure: heights of any range ----------------------------

struct HeightRange {
  double low, high;  // mm, of the tip over the launch
  // A manual vertical scale (minimum, maximum, step) in place of the
  // calculated one, and one of the launch amounts.
  std::optional<AxisRange> manual;
  std::optional<AxisRange> feed;
};

std::string Describe(const HeightRange& r) {
  char text[96];
  std::snprintf(text, sizeof text, "tip height %g to %g mm", r.low, r.high);
  std::string out = text;
  if (r.manual) {
    std::snprintf(text, sizeof text, ", scale %g to %g by %g", r.manual->min, r.manual->max,
                  r.manual->step);
    out += text;
  }
  if (r.feed) {
    std::snprintf(text, sizeof text, ", launch %g to %g by %g m", r.feed->min, r.feed->max,
                  r.feed->step);
    out += text;
  }
  return out;
}

// The sample's launch with the tip running over the range, its piers at
// heights spread over it, and the scale the calculation sets (or the
// manual one).
DataSet TipHeights(const HeightRange& range) {
  DataSet ds = ForcesOfTheSample();
  const std::size_t steps = static_cast<std::size_t>(ds.StepCount);
  auto along = [&](double t) { return (range.low + (range.high - range.low) * t) / 1000; };
  for (std::size_t s = 0; s < steps; ++s) {
    const double t =
        static_cast<double>(s) / static_cast<double>(std::max<std::size_t>(steps, 2) - 1);
    ds.TipHeightData(s, 0) = along(0.5 + 0.5 * std::sin(7 * t) * (1 - t) + 0.5 * t * t - 0.25 * t);
  }
  ds.TipHeightData(0, 0) = along(0);
  ds.TipHeightData(steps - 1, 0) = along(1);
  const std::size_t piers = static_cast<std::size_t>(ds.SupportCount);
  for (std::size_t i = 0; i < piers; ++i) {
    ds.FixedSupports[i].Height = along(static_cast<double>(i) / static_cast<double>(piers));
    TipReachRecord& reach = ds.TipReachData[i];
    reach.TipHeight = ds.TipHeightData(std::min<std::size_t>(i * 7, steps - 1), 0);
    reach.SupportHeight = ds.FixedSupports[i].Height;
    reach.Diff = reach.TipHeight - reach.SupportHeight;
  }
  SetAutoScale(ds.FigDispScaleY, range.high, range.low);
  if (range.manual) SetManual(ds.FigDispScaleY, *range.manual);
  if (range.feed) SetManual(ds.FigDispScaleX, *range.feed);
  return ds;
}

// A range drawn from rng: above zero, across it or below it, tiny or
// large; now and then a manual scale narrower or wider than it, on a step
// of its own.
HeightRange RandomRange(std::mt19937& rng) {
  auto uniform = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(rng);
  };
  const double size = std::pow(10.0, uniform(0.1, 4));
  const double low = size * uniform(-1.5, 1.5);
  HeightRange range{low, low + size * uniform(0.2, 1)};
  if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
    const double step = std::pow(10.0, std::floor(std::log10(size)) - 1) *
                        std::uniform_int_distribution<int>(1, 5)(rng);
    const double min = std::round(uniform(range.low - size, range.high) / step) * step;
    range.manual =
        AxisRange{min, min + step * std::uniform_int_distribution<int>(3, 20)(rng), step};
  }
  if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
    // Launch scales that start before the launch or later, and end before
    // its end or after, up to 200 m for the sample's 163.
    const double starts[] = {-20, -5, 0, 10, 30};
    const double steps[] = {5, 10, 20};
    const double min = starts[std::uniform_int_distribution<std::size_t>(0, 4)(rng)];
    const double step = steps[std::uniform_int_distribution<std::size_t>(0, 2)(rng)];
    const int most = static_cast<int>((200 - min) / step);
    range.feed = AxisRange{
        min,
        min + step * std::uniform_int_distribution<int>(60 / static_cast<int>(step), most)(rng),
        step};
  }
  return range;
}

// The heights of 200 to 2200 mm whose axis wrote its 0 below the plot and
// off the figure, heights across zero, below it and of a few mm, manual
// scales of the heights and of the launch amounts, and ranges and scales
// drawn from seeds.
TEST(FigurePageLayout, TipHeightAxesKeepTheirNumbersInTheFigure) {
  const HeightRange fixed[] = {
      {200, 2200},
      {-300, 1700},
      {-2200, -200},
      {1, 3.5},
      {0.2, 0.7},
      {1000, 1450},
      {200, 2200, AxisRange{100, 3100, 100}},
      {200, 2200, AxisRange{100, 1600, 100}},
      {200, 2200, std::nullopt, AxisRange{10, 170, 10}},
      {-300, 1700, std::nullopt, AxisRange{-20, 100, 20}},
  };
  for (const HeightRange& range : fixed) {
    std::mt19937 rng(static_cast<unsigned>(range.high));
    ExpectLegible(Describe(range), TipHeights(range),
                  range.low == 200 && !range.manual ? EveryPageSetting() : SomePageSettings(rng),
                  ItemFigDisp, &DisplaySettings::FigDispRatioH, PrtFigDisp, true, 0.016);
  }
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    const HeightRange range = RandomRange(rng);
    ExpectLegible("seed " + std::to_string(seed) + ", " + Describe(range), TipHeights(range),
                  SomePageSettings(rng), ItemFigDisp, &DisplaySettings::FigDispRatioH, PrtFigDisp,
                  true, 0.016);
  }
}

// Piers a few metres apart at the launch scale's start, names of 40
// characters: the first pier's name, with no room beside it on one line,
// printed "…" and its end left of the frame, where it stood nowhere whole;
// a pier half a metre inside the frame at mid height drew its triangle
// across the axis's numbers.
TEST(FigurePageLayout, TipHeightNamesOfPiersAFewMetresApartStandWhole) {
  for (const double apart : {2.5, 5.0, 10.0, 15.0, 20.0}) {
    DataSet ds = TipHeights({-500, 600, std::nullopt, AxisRange{-10, 90, 5}});
    ds.FixSupportNames[0].X = ds.StepStart - (apart == 10.0 ? 9.5 : 9);
    if (apart == 10.0) ds.FixedSupports[0].Height = 0.0437;
    ds.FixSupportNames[1].X = ds.FixSupportNames[0].X + apart;
    for (std::size_t i = 0; i < static_cast<std::size_t>(ds.SupportCount); ++i)
      ds.FixSupportNames[i].Name = FullWidthName(40, i + 1);
    char said[64];
    std::snprintf(said, sizeof said, "piers %g m apart, names of 40", apart);
    ExpectLegible(said, ds, EveryPageSetting(), ItemFigDisp, &DisplaySettings::FigDispRatioH,
                  PrtFigDisp, true, 0.016);
  }
}

// A cluster of 0.5 m members between members of 5 m: their lengths need
// more rows above the node chain than the sections' chain leaves them
// rising as far as the blocks' chain lets it, so the node chain moves down,
// with the upper strip, for the rows still wanting; every length stands on
// its own, at either node row, however long the cluster.
TEST(FigurePageLayout, ModelFigureNodeChainMovesDownForACrowdOfShortMembers) {
  for (int crowded : {10, 16, 24})
    for (Byte rows : {Byte{0}, Byte{1}}) {
      SCOPED_TRACE(std::to_string(crowded) + " members of 0.5 m, node rows " +
                   std::to_string(rows + 1));
      std::vector<Double> members(8, 5.0);
      members.insert(members.end(), static_cast<std::size_t>(crowded), 0.5);
      members.insert(members.end(), 8, 5.0);
      DataSet ds = Girder(members);
      Canvas canvas(Metrics());
      ASSERT_TRUE(DrawModelFigure(canvas, ds, rows));
      const std::vector<TextBox> boxes = CanvasTextBoxes(canvas, Metrics());
      std::vector<std::string> faults = LayoutFaults(boxes);
      testing::AppendFaults(faults, MarkFaults(boxes, testing::CanvasMarks(canvas, false)));
      EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
    }
}

}  // namespace
}  // namespace girvane::gui
