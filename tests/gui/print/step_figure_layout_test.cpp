// The step figure as our fonts set it on the report's pages, at every page
// setting a user can choose: steps per page, the figure's x range, paper and
// orientation, language and figure numbers. Every text is measured against
// the other texts (the caption and the chapter heading among them), the
// figure's lines and marks, its frame and the paper; no text is smaller
// than the figure's own size, and no name is cut unless it is longer than
// the figures keep whole or stands whole elsewhere on its page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/members_input.h"
#include "app/input/sections_input.h"
#include "files/open_project.h"
#include "generated_bridge.h"
#include "gui/print/figure_names.h"
#include "gui/print/page_picture.h"
#include "gui/print/step_page_measures.h"
#include "gui/print/text_boxes.h"
#include "model/init.h"
#include "model/used_rows.h"
#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "source_dir.h"

namespace girvane::gui {
namespace {

using testing::CanvasTextBoxes;
using testing::CutFaults;
using testing::LayoutFaults;
using testing::MarkFaults;
using testing::PageMarks;
using testing::PageTextBoxes;
using testing::SizeFaults;
using testing::TextBox;

// The steps generated and their section forces calculated; nullopt, with
// what the commands said, where a calculation is refused or fails.
std::optional<DataSet> Calculated(DataSet ds, std::string* said = nullptr) {
  girvane::testing::ScriptedUi quiet;
  girvane::testing::RunSampleCommands(ds, quiet, {CalcCommand::Step, CalcCommand::Force});
  if (ds.CalcDone[1] != 1) {
    if (said != nullptr)
      for (const auto& box : quiet.boxes()) *said += box.text + "\n";
    return std::nullopt;
  }
  return ds;
}

DataSet MustCalculate(DataSet ds) {
  std::string said;
  std::optional<DataSet> done = Calculated(std::move(ds), &said);
  EXPECT_TRUE(done.has_value()) << said;
  return done ? *done : DataSet{};
}

// A new project holding a girder built from plain input.
DataSet AsProject(const DataSet& girder) {
  DataSet ds;
  InitNewFile(ds);
  static_cast<GirderInput&>(ds) = girder;
  ds.InputStatus = girder.InputStatus;
  return ds;
}

// A name of so many full-width characters whose last two tell it from the
// others of its kind: a digit and a character of the pool.
std::string TwoCharacterEnd(std::size_t characters, std::size_t number, std::size_t kind) {
  static const char* const pool[] = {"仮", "設", "支", "点", "ベ", "ン", "ト", "第",
                                     "二", "後", "方", "送", "出", "台", "車", "桁"};
  static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string name;
  for (std::size_t i = 0; i + 2 < characters; ++i) name += pool[(i + kind) % std::size(pool)];
  if (characters >= 2) name += digits[number % 10];
  name += pool[(number / 10 + kind + 2) % std::size(pool)];
  return name;
}

// Names of so many characters in every name field, or as many as the field
// holds.
DataSet Named(DataSet ds, std::size_t characters) {
  auto upTo = [&](int limit) { return std::min(characters, static_cast<std::size_t>(limit)); };
  for (std::size_t i = 0; i <= static_cast<std::size_t>(ds.MemberCount); ++i) {
    const bool end = i == static_cast<std::size_t>(ds.MemberCount);
    ds.Members[i].NodeName =
        TwoCharacterEnd(upTo(end ? FrameEndNameLength : FrameNameLength), i + 1, 0);
  }
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
    ds.Sections[s].Name = TwoCharacterEnd(upTo(SectNameLength), s + 1, 1);
  for (std::size_t b = 0; b < static_cast<std::size_t>(ds.BlockCount); ++b)
    ds.Blocks[b].Name = TwoCharacterEnd(upTo(BlockNameLength), b + 1, 2);
  for (std::size_t f = 0; f < static_cast<std::size_t>(ds.SupportCount); ++f)
    ds.FixedSupports[f].Name = TwoCharacterEnd(characters, f + 1, 3);
  for (std::size_t c = 0; c < static_cast<std::size_t>(ds.CarriageCount); ++c)
    ds.Carriages[c].Name = TwoCharacterEnd(characters, c + 1, 4);
  for (std::size_t w = 0; w < static_cast<std::size_t>(ds.WeightCount); ++w)
    ds.CounterWeights[w].Name = TwoCharacterEnd(characters, w + 1, 5);
  return ds;
}

// The sample with carriages at nodes 2 and 4 as well, and ベント2 moved to
// -40 m, one node (10 m) behind ベント1's -50 m, the spans following (10 m
// and 40 m).
DataSet CloseYardSupports() {
  DataSet ds = girvane::testing::MakeSampleProject();
  girvane::testing::AddCarriage(ds, 2, 0, "台車6");
  girvane::testing::AddCarriage(ds, 4, 0, "台車7");
  girvane::testing::SetFixedSupports(ds, {-50, -40, 0, 40, 90, 130});
  const char* names[] = {"ベント1", "ベント2", "A1", "P1", "P2", "A2"};
  for (std::size_t i = 0; i < std::size(names); ++i) ds.FixedSupports[i].Name = names[i];
  return ds;
}

// The sample with one counterweight at node 1.
DataSet OneCounterweight() {
  DataSet ds = girvane::testing::MakeSampleProject();
  girvane::testing::AddCounterWeight(ds, 1, 100, "CW1");
  return ds;
}

// Three spans of 4 m over four fixed supports, a girder of members of 1 to
// 6 m on a carriage at its rear end, launched 1 m a step until its tip is
// 8 m past the last support.
DataSet SmallThreeSpans() {
  std::vector<girvane::testing::MemberSpec> members;
  for (Double length : {2, 4, 6, 1, 5, 3, 6, 2}) members.push_back({2, length, 0.02, 8.0});
  DataSet ds = girvane::testing::MakeGirder(members);
  ds.WeightPerMember = 1;
  girvane::testing::DeriveInput(ds);
  girvane::testing::SetFixedSupports(ds, {0, 4, 8, 12});
  const char* names[] = {"A1", "P1", "P2", "A2"};
  for (std::size_t i = 0; i < std::size(names); ++i) ds.FixedSupports[i].Name = names[i];
  // The rear end on a carriage until the girder reaches the last support.
  girvane::testing::AddCarriage(ds, 1, 0, "台車1");
  girvane::testing::SetAutoSteps(ds, 5, 15, 1);
  return AsProject(ds);
}

// Steps per page: a number, or every step on one page by its count.
constexpr Long EveryStep = -1;

struct PageSetting {
  Long perPage = 0;
  Long paper = PaperA4;
  Byte orientation = 1;
  Byte english = 0;
  Byte figureNumbers = 1;
  // Metres added to both ends of the stored x range.
  double widen = 0;
  // The stored x range as a file holds it, where its end lies above its
  // start; else the range the steps were generated with.
  double xMin = 0, xMax = 0;
  // The figure's parts turned off in its settings, by their place in
  // StepShowFlags.
  unsigned hidden = 0;
};

// The parts of the step figure its settings dialog shows or hides, with
// the captions of their check boxes.
struct StepShowFlag {
  Byte DataSet::*flag;
  const char* caption;
};
constexpr StepShowFlag StepShowFlags[] = {
    {&DataSet::FigStepShowName, "ステップ名"},    {&DataSet::FigStepShowAmount, "ステップ量"},
    {&DataSet::FigStepShowState, "ステップ状況"}, {&DataSet::FigStepShowGirder, "桁"},
    {&DataSet::FigStepShowDim, "寸法"},           {&DataSet::FigStepShowReact, "反力"},
};

std::string Hidden(const PageSetting& s) {
  std::string out;
  for (std::size_t i = 0; i < std::size(StepShowFlags); ++i)
    if (s.hidden & (1u << i))
      out += std::string(out.empty() ? ", without " : " ") + StepShowFlags[i].caption;
  return out;
}

std::string Describe(const PageSetting& s) {
  const char* paper = s.paper == PaperA4 ? "A4" : s.paper == PaperA3 ? "A3" : "A2";
  return "steps a page " +
         (s.perPage == EveryStep ? std::string("all") : std::to_string(s.perPage)) + ", " + paper +
         (s.orientation == 1 ? " landscape" : " portrait") + (s.english ? ", English" : "") +
         (s.figureNumbers ? ", figure numbers" : "") +
         (s.widen != 0 ? ", x range " + std::to_string(std::lround(s.widen)) + " m wider" : "") +
         (s.xMax > s.xMin ? ", x " + std::to_string(std::lround(s.xMin)) + ".." +
                                std::to_string(std::lround(s.xMax))
                          : "") +
         Hidden(s);
}

struct Measured {
  std::vector<std::string> faults;
  int pages = 0;
  int cuts = 0;  // cut names let pass
  // The texts of each page's figure, from page 1 on.
  std::vector<std::set<std::string>> figureTexts;
};

// The step chapter of the report alone, printed at the setting, every page
// measured.
Measured MeasureStepChapter(DataSet ds, const PageSetting& setting, const std::string& name) {
  ds.FigStepPerPage = setting.perPage == EveryStep ? ds.StepCount : setting.perPage;
  ds.PrtEnglish = setting.english;
  ds.PrtFigNo = setting.figureNumbers;
  ds.PrtChapNo = 1;
  ds.PrtChapHead = 1;
  if (setting.xMax > setting.xMin) {
    ds.FigStepXMin = setting.xMin;
    ds.FigStepXMax = setting.xMax;
  }
  ds.FigStepXMin -= setting.widen;
  ds.FigStepXMax += setting.widen;
  for (std::size_t i = 0; i < std::size(StepShowFlags); ++i)
    ds.*StepShowFlags[i].flag = (setting.hidden & (1u << i)) ? 0 : 1;
  for (PrtItemRecord& item : ds.PrtItems) item.PrintFlag = 0;
  PrtItemRecord& item = ds.PrtItems[ItemFigStep];
  item.PrintFlag = 1;
  item.PaperSize = setting.paper;
  item.Orientation = setting.orientation;
  QtTextMetrics metrics;
  AppState app;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  Measured measured;
  measured.pages = doc.pageCount();
  const testing::FigureNames names = testing::StepFigureNames(ds);
  for (int page = 1; page <= doc.pageCount(); ++page) {
    const std::vector<TextBox> boxes = PageTextBoxes(doc, page);
    std::vector<std::string> faults = LayoutFaults(boxes);
    for (std::string& fault : MarkFaults(boxes, PageMarks(doc, page, false)))
      faults.push_back(std::move(fault));
    for (std::string& fault :
         CutFaults(boxes, names.may, testing::WholeNameLength, measured.cuts, names.shown))
      faults.push_back(std::move(fault));
    bool drawn = false;
    measured.figureTexts.emplace_back();
    for (const PageItem& item : doc.page(page).items) {
      if (item.kind != ItemKind::Picture) continue;
      drawn = true;
      const Canvas& canvas = *doc.pictures().at(item.aux).canvas;
      for (const CanvasText& text : canvas.texts()) measured.figureTexts.back().insert(text.text);
      const PlacedRect placed =
          PlacePicture(canvas.pageWidth(), canvas.pageHeight(), {item.x, item.y, item.w, item.h},
                       doc.pictures().at(item.aux).placement);
      const double smallest = testing::StepSmallest(canvas, ds) * canvas.twipsPerUnitY() *
                              placed.height / canvas.pageHeight();
      for (std::string& fault : SizeFaults(CanvasTextBoxes(canvas, metrics, placed), smallest))
        faults.push_back(std::move(fault));
    }
    // Every support within the x range stands named whole on each page
    // of steps.
    if (drawn)
      for (std::string& fault : testing::MissingNames(boxes, names.shown))
        faults.push_back(std::move(fault));
    if (!faults.empty() && std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
      testing::SavePagePicture(doc, page,
                               QString::fromStdString(name + " " + std::to_string(page)));
    for (std::string& fault : faults)
      measured.faults.push_back("page " + std::to_string(page) + ": " + fault);
  }
  return measured;
}

std::string Joined(const std::vector<std::string>& faults, std::size_t most = 40) {
  std::string out;
  for (std::size_t i = 0; i < faults.size() && i < most; ++i) out += "\n  " + faults[i];
  if (faults.size() > most) out += "\n  ...";
  return out;
}

struct Project {
  std::string name;
  DataSet ds;
  // Whether a name may be cut where it stands whole elsewhere on its page.
  bool cutsLetPass = false;
};

const std::vector<Project>& IssueProjects() {
  static const std::vector<Project> projects = {
      {"supports one node apart in the yard", MustCalculate(CloseYardSupports())},
      {"a counterweight, 12-character names", MustCalculate(Named(OneCounterweight(), 12))},
      {"a counterweight, 40-character names", MustCalculate(Named(OneCounterweight(), 40)), true},
      {"three spans of 4 m", MustCalculate(SmallThreeSpans())},
  };
  return projects;
}

// The settings the engineers reported: each project printed as it was seen,
// figure numbers printed. No name is cut where the figure has room to keep
// it whole; the 40-character names only below the support lines, whole
// above them.
TEST(StepFigureLayout, TheReportedPagesAreLegible) {
  struct Case {
    std::size_t project;
    PageSetting setting;
    int pages;
  };
  const Case cases[] = {
      {0, {5}, 12},
      {1, {5}, 11},
      {2, {5}, 11},
      {3, {0}, 1},
  };
  for (const Case& c : cases) {
    const Project& project = IssueProjects()[c.project];
    const std::string name = project.name + ", " + Describe(c.setting);
    SCOPED_TRACE(name);
    const Measured measured = MeasureStepChapter(project.ds, c.setting, name);
    EXPECT_EQ(measured.pages, c.pages);
    EXPECT_TRUE(measured.faults.empty())
        << measured.faults.size() << " faults:" << Joined(measured.faults);
    if (!project.cutsLetPass) {
      EXPECT_EQ(measured.cuts, 0);
    }
  }
}

// The same projects and the calculated sample at every steps-per-page count
// a user can choose, each on another paper and orientation, in both
// languages, with and without figure numbers, and with an x range a file
// holds wider than the steps need. Names may be cut only where they stand
// whole elsewhere on their page.
TEST(StepFigureLayout, EveryPageSettingKeepsTheTextsLegible) {
  std::vector<Project> projects = IssueProjects();
  projects.push_back({"sample", MustCalculate(girvane::testing::MakeSampleProject())});
  const Long papers[] = {PaperA4, PaperA3, PaperA2};
  const Long counts[] = {1, 2, 5, EveryStep, 0};
  int turn = 0;
  int cuts = 0;
  for (const Project& project : projects) {
    for (Long perPage : counts) {
      // Every page of a step a page only for the first projects: the others
      // show no band that two steps a page do not.
      if (perPage == 1 && &project - projects.data() > 1) continue;
      PageSetting setting{perPage,
                          papers[turn % 3],
                          static_cast<Byte>(turn / 3 % 2),
                          static_cast<Byte>(turn % 2),
                          static_cast<Byte>(turn % 5 != 4),
                          turn % 4 == 3 ? 10.0 : 0.0};
      ++turn;
      const std::string name = project.name + ", " + Describe(setting);
      SCOPED_TRACE(name);
      const Measured measured = MeasureStepChapter(project.ds, setting, name);
      EXPECT_GE(measured.pages, 1);
      EXPECT_TRUE(measured.faults.empty())
          << measured.faults.size() << " faults:" << Joined(measured.faults);
      cuts += measured.cuts;
    }
  }
  RecordProperty("NamesCutAndWholeElsewhere", cuts);
}

// Generated bridges at page settings that show their faults, every part of
// the figure shown: carriages and fixed supports on neighbouring nodes,
// whose reactions meet each other and the support lines, and carriage
// names of 40 characters, cut where no whole copy stands on the page.
void MeasureGeneratedBridges(const std::vector<std::pair<std::uint64_t, PageSetting>>& cases) {
  for (const auto& [seed, setting] : cases) {
    const girvane::testing::GeneratedBridge bridge = girvane::testing::GenerateBridge(seed);
    const std::string name = "seed " + std::to_string(seed) + ", " + Describe(setting);
    SCOPED_TRACE(name + "\n" + bridge.summary);
    const std::optional<DataSet> ds = Calculated(bridge.ds);
    ASSERT_TRUE(ds.has_value());
    const Measured measured = MeasureStepChapter(*ds, setting, name);
    EXPECT_GE(measured.pages, 1);
    EXPECT_TRUE(measured.faults.empty())
        << measured.faults.size() << " faults:" << Joined(measured.faults);
  }
}

PageSetting At(Long perPage, Long paper, Byte orientation, Byte english, double xMin, double xMax) {
  PageSetting setting{perPage, paper, orientation, english};
  setting.xMin = xMin;
  setting.xMax = xMax;
  return setting;
}

TEST(StepFigureLayout, GeneratedBridgesAtTheSettingsThatShowedFaults) {
  MeasureGeneratedBridges({
      {4, At(0, PaperA3, 1, 1, -110, 100)},
      {8, At(27, PaperA4, 0, 0, -170, 170)},
      {8, At(0, PaperA2, 0, 1, -130, 180)},
      {20, At(2, PaperA4, 1, 0, -160, 170)},
      {56, At(16, PaperA4, 1, 0, -100, 50)},
      {60, At(8, PaperA4, 1, 0, -50, 70)},
      {192, At(0, PaperA4, 1, 1, -60, 50)},
      {36, At(0, PaperA3, 0, 1, -150, 180)},
  });
}

// Carriage names of 40 characters in the narrow bands of many steps a
// page, two of them on wheels a metre or a few apart: the rows a band has
// below its wheels hold neither whole, so the names reach down past them
// to the next band's middle line, clear of all it holds, and where two
// still cannot both stand whole, the one whole elsewhere on the page is
// cut.
TEST(StepFigureLayout, LongCarriageNamesInNarrowBandsStandWhole) {
  MeasureGeneratedBridges({
      {20, At(0, PaperA4, 1, 1, -160, 180)},
      {124, At(5, PaperA4, 1, 0, -30, 50)},
      {154, At(9, PaperA4, 1, 0, -60, 40)},
      {3, At(25, PaperA4, 1, 0, -50, 50)},
      {98, At(11, PaperA4, 0, 0, -100, 100)},
      {61, At(10, PaperA4, 1, 1, -40, 50)},
      {80, At(0, PaperA4, 0, 0, -50, 50)},
  });
}

// Fifteen fixed supports named with 30 characters and fourteen carriages
// with 39, five steps a page on A2 landscape: on the last page the rows
// over the girder of both its bands are taken, and two carriages' names,
// cut under their wheels, stood whole nowhere on it. Their whole copies
// take the rows under the wheels further down.
TEST(StepFigureLayout, CarriageNamesCutUnderCrowdedWheelsStandWholeOnTheirPage) {
  girvane::testing::GeneratedBridge bridge = girvane::testing::GenerateCrowdedStepBridge(12);
  DataSet& ds = bridge.ds;
  ASSERT_EQ(ds.SupportCount, 15);
  ASSERT_EQ(ds.CarriageCount, 14);
  for (std::size_t j = 0; j < 15; ++j)
    ds.FixedSupports[j].Name = girvane::testing::NumberedName("仮設ベント橋脚", 30, j + 1, true);
  for (std::size_t j = 0; j < 14; ++j)
    ds.Carriages[j].Name = girvane::testing::NumberedName("送出し台車", 39, j + 1, true);
  const DataSet calculated = MustCalculate(ds);
  for (Byte english : {Byte{0}, Byte{1}}) {
    const PageSetting setting = At(5, PaperA2, 1, english, 0, 0);
    SCOPED_TRACE(Describe(setting));
    const Measured measured = MeasureStepChapter(calculated, setting, "crowded carriages");
    EXPECT_EQ(measured.pages, 10);
    EXPECT_TRUE(measured.faults.empty())
        << measured.faults.size() << " faults:" << Joined(measured.faults);
  }
}

// A stored x range narrower than the steps, as a file may hold it: the
// supports, carriages and dimensions beyond it are left out, the stage and
// girder cut at the strip's ends, nothing past the strip onto the texts
// beside it.
TEST(StepFigureLayout, ARangeNarrowerThanTheStepsLeavesOutWhatLiesBeyond) {
  MeasureGeneratedBridges({
      {192, At(13, PaperA4, 1, 0, -20, 10)},
      {192, At(0, PaperA3, 0, 1, -10, 30)},
      {60, At(5, PaperA4, 1, 0, 0, 20)},
  });
}

// A project file of the fixtures as a user opens it, its steps calculated
// and, where its supports hold every step, their section forces.
DataSet OpenedAndCalculated(const std::string& file) {
  DataSet ds;
  girvane::testing::ScriptedUi ui;
  EXPECT_TRUE(
      OpenProjectFile(ds, girvane::testing::SourcePath("tests/core/files/fixtures/" + file), ui))
      << file;
  girvane::testing::RunSampleCommands(ds, ui, {CalcCommand::Step, CalcCommand::Force});
  EXPECT_EQ(ds.CalcDone[0], 1) << file;
  return ds;
}

// Bridges whose fixed supports stand 2.5 to 5 m from each other (a yard
// support 2.5 m behind A1; bents 2.5 and 5 m apart), and a bridge whose
// chosen x range ends at a support, each at the settings it was reported
// at and in the other language, on the papers its file holds: no text
// over another or crossed by a line on any page, no name cut unless it
// stands whole on its page, and every support the range shows named whole
// on every page, for where two names have no room beside each other the
// copy of the one standing whole above its line is left out below it.
TEST(StepFigureLayout, CloseSupportsAndARangeEndingAtASupportKeepTheirTextsApart) {
  struct Case {
    const char* file;
    Long perPage;
    double xMin, xMax;
    Byte english;
  };
  const Case cases[] = {
      {"yard_support_near_a1.gsv", 1, -8, 178, 1},
      {"yard_support_near_a1.gsv", 2, -8, 178, 0},
      {"three_bents_close.gsv", 2, -80, 240, 0},
      {"three_bents_close.gsv", 2, -80, 240, 1},
      {"x_range_ends_at_support.gsv", 2, -38, 88, 1},
      {"x_range_ends_at_support.gsv", 2, -38, 88, 0},
  };
  for (const Case& c : cases) {
    const DataSet ds = OpenedAndCalculated(c.file);
    const PrtItemRecord& item = ds.PrtItems[ItemFigStep];
    PageSetting setting =
        At(c.perPage, item.PaperSize, item.Orientation, c.english, c.xMin, c.xMax);
    const std::string name = std::string(c.file) + ", " + Describe(setting);
    SCOPED_TRACE(name);
    const Measured measured = MeasureStepChapter(ds, setting, name);
    EXPECT_GE(measured.pages, 1);
    EXPECT_TRUE(measured.faults.empty())
        << measured.faults.size() << " faults:" << Joined(measured.faults);
    for (std::size_t j = 0; j < UsedRows(ds.SupportCount, ds.FixSupportNames.size()); ++j) {
      const NamedPosRecord& support = ds.FixSupportNames[j];
      if (support.Name.empty() || support.X < c.xMin || support.X > c.xMax) continue;
      for (std::size_t page = 0; page < measured.figureTexts.size(); ++page)
        EXPECT_EQ(measured.figureTexts[page].count(support.Name), 1u)
            << support.Name << " not whole on page " << page + 1;
    }
  }
}

// A name of 1 to 40 characters (or as many as its field holds), full-width
// and half-width mixed, from rng.
std::string SeededName(std::mt19937& rng, std::size_t limit) {
  static const char* const pool[] = {"仮", "設", "支", "点", "ベ", "ン", "ト", "第", "橋",
                                     "脚", "台", "車", "桁", "A",  "P",  "1",  "2",  "-"};
  const std::size_t most = std::min(limit, testing::WholeNameLength);
  const std::size_t length = std::uniform_int_distribution<std::size_t>(1, most)(rng);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
  std::string name;
  for (std::size_t i = 0; i < length; ++i) name += pool[pick(rng)];
  return name;
}

// One of the reported projects or the sample, from seed, with names of 1
// to 40 characters in every name field but the carriages', which have 1 to
// 12 under their wheels.
DataSet SeededProject(unsigned seed) {
  std::mt19937 rng(seed);
  DataSet (*const bases[])() = {girvane::testing::MakeSampleProject, CloseYardSupports,
                                OneCounterweight, SmallThreeSpans};
  DataSet ds = bases[std::uniform_int_distribution<std::size_t>(0, std::size(bases) - 1)(rng)]();
  const std::size_t any = testing::WholeNameLength;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(ds.MemberCount); ++i)
    ds.Members[i].NodeName = SeededName(
        rng, i == static_cast<std::size_t>(ds.MemberCount) ? FrameEndNameLength : FrameNameLength);
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
    ds.Sections[s].Name = SeededName(rng, SectNameLength);
  for (std::size_t b = 0; b < static_cast<std::size_t>(ds.BlockCount); ++b)
    ds.Blocks[b].Name = SeededName(rng, BlockNameLength);
  for (std::size_t f = 0; f < static_cast<std::size_t>(ds.SupportCount); ++f)
    ds.FixedSupports[f].Name = SeededName(rng, any);
  for (std::size_t c = 0; c < static_cast<std::size_t>(ds.CarriageCount); ++c)
    ds.Carriages[c].Name = SeededName(rng, 12);
  for (std::size_t w = 0; w < static_cast<std::size_t>(ds.WeightCount); ++w)
    ds.CounterWeights[w].Name = SeededName(rng, any);
  return ds;
}

// A page setting from seed: up to five steps a page, where every band
// keeps its full height, or every step on one page; any paper and
// orientation, either language, mostly with figure numbers, now and then
// an x range a file holds wider than the steps need, and now and then a
// part of the figure turned off in its settings.
PageSetting SeededSetting(unsigned seed, Long steps) {
  std::mt19937 rng(seed * 7919u + 1u);
  auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const Long papers[] = {PaperA4, PaperA3, PaperA2};
  PageSetting setting;
  const Long counts[] = {0, 1, 2, 3, 4, 5, steps};
  setting.perPage = counts[integer(0, static_cast<int>(std::size(counts)) - 1)];
  setting.paper = papers[integer(0, 2)];
  setting.orientation = static_cast<Byte>(integer(0, 1));
  setting.english = static_cast<Byte>(integer(0, 1));
  setting.figureNumbers = static_cast<Byte>(integer(0, 4) != 0);
  setting.widen = integer(0, 3) == 0 ? 10.0 : 0.0;
  for (std::size_t i = 0; i < std::size(StepShowFlags); ++i)
    if (integer(0, 4) == 0) setting.hidden |= 1u << i;
  return setting;
}

// Names and page settings generated from seeds 1 .. 24 on the reported
// projects and the sample (more on demand: GIRVANE_STEP_LAYOUT_SEEDS=n). A
// seed whose calculation is refused or fails is counted, not measured; a
// failing seed is named so that it can be kept as a fixed case.
TEST(StepFigureLayout, SeededNamesAtSeededPageSettings) {
  const char* more = std::getenv("GIRVANE_STEP_LAYOUT_SEEDS");
  const unsigned seeds = more != nullptr ? static_cast<unsigned>(std::atoi(more)) : 24u;
  int measured = 0, skipped = 0, pages = 0, cuts = 0;
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    const std::optional<DataSet> ds = Calculated(SeededProject(seed));
    if (!ds) {
      ++skipped;
      continue;
    }
    const PageSetting setting = SeededSetting(seed, ds->StepCount);
    const std::string name = "seed " + std::to_string(seed) + ", " + Describe(setting);
    const Measured result = MeasureStepChapter(*ds, setting, name);
    ++measured;
    pages += result.pages;
    cuts += result.cuts;
    EXPECT_TRUE(result.faults.empty())
        << name << ": " << result.faults.size() << " faults:" << Joined(result.faults);
  }
  RecordProperty("Measured", measured);
  RecordProperty("Skipped", skipped);
  RecordProperty("Pages", pages);
  RecordProperty("NamesCutAndWholeElsewhere", cuts);
  EXPECT_GE(measured, static_cast<int>(seeds) / 2) << skipped << " seeds skipped";
}

}  // namespace
}  // namespace girvane::gui
