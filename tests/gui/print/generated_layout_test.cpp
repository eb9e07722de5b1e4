// The report's figures and pages on bridges generated from seeds, each
// printed at page settings drawn from its seed, in Japanese and in English:
// every text measured in the fonts the program draws with against the other
// texts, the figure's lines and marks, its frame, its caption and the page.
// A seed with a fault is named with its page setting, so that it can be
// kept as a fixed case. Three families of bridges are measured: the
// ordinary ones by their seeds, the widened ones (close fixed supports,
// bents in the spans, short sections between long ones, 60 to 80 nodes,
// the step figure's x range ending at a support, every item at every
// paper) numbered here from kWidenedSeeds + 1, the long-named ones
// (short sections, 20 to 40 supports and carriages, names of 30 to 40
// characters, every item at every paper) from kLongNamedSeeds + 1, whose
// reaction and section-force figures are measured, and the crowded-step
// ones (15 fixed supports or more, 12 to 16 carriages, names of 30 to 40
// characters, several steps a page, every item at every paper) from
// kCrowdedStepSeeds + 1, whose step figures are measured, and the
// short-member ones (clusters of members of 0.5 to 1.5 m between runs of
// long ones, every item at every paper) from kShortMemberSeeds + 1, whose
// model figures and rib arrangements are measured, and the step figures
// of the first 30. Every figure's member, section and block lengths are
// counted: one that stands nowhere is lost.
// The fixed sets run with the other tests; GIRVANE_LAYOUT_SEEDS=first:count
// measures others on demand (from 1000001 the widened family's, from
// 2000001 the long-named, from 3000001 the crowded-step, from 4000001 the
// short-member).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/picture_placement.h"
#include "figures/lrib_figure.h"
#include "figures/model_figure.h"
#include "figures/model_girder.h"
#include "figures/sect_struct_figure.h"
#include "figures/step_figure.h"
#include "generated_bridge.h"
#include "gui/print/figure_names.h"
#include "gui/print/figure_text_sizes.h"
#include "gui/print/page_picture.h"
#include "gui/print/text_boxes.h"
#include "gui/save_picture.h"
#include "model/number_format.h"
#include "model/used_rows.h"
#include "model/utf8_characters.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"

namespace girvane::gui {
namespace {

using testing::AppendFaults;
using testing::Blankless;
using testing::CanvasMarks;
using testing::CanvasTextBoxes;
using testing::CaptionFaults;
using testing::CutFaults;
using testing::FigureCaptions;
using testing::FigureNames;
using testing::IsCaption;
using testing::LayoutFaults;
using testing::MarkFaults;
using testing::MissingNames;
using testing::ModelFigureNames;
using testing::PageMarks;
using testing::PageOwnFaults;
using testing::PagePictures;
using testing::PageTextBoxes;
using testing::PaperEdgeFaults;
using testing::PlacedPicture;
using testing::SizeFaults;
using testing::StandsWhole;
using testing::StepFigureNames;
using testing::TextBox;

// ---- Seeds --------------------------------------------------------------------

constexpr std::uint64_t kFixedFirstSeed = 1;
constexpr std::uint64_t kFixedSeedCount = 192;
constexpr int kShares = 4;  // the seeds are measured in this many tests, side by side

// The widened bridge of seed n is measured here as seed kWidenedSeeds + n,
// so that one number names a bridge of either family in a failure, a kept
// test and GIRVANE_LAYOUT_SEEDS.
constexpr std::uint64_t kWidenedSeeds = 1'000'000;
constexpr std::uint64_t kFixedWidenedFirst = kWidenedSeeds + 1;
constexpr std::uint64_t kFixedWidenedCount = 32;

// The long-named bridge of seed n (short sections, 20 to 40 supports and
// carriages, names of 30 to 40 characters) likewise as seed
// kLongNamedSeeds + n, printed as the widened ones are, every item on
// every paper in turn.
constexpr std::uint64_t kLongNamedSeeds = 2'000'000;
constexpr std::uint64_t kFixedLongNamedFirst = kLongNamedSeeds + 1;
constexpr std::uint64_t kFixedLongNamedCount = 12;

// The crowded-step bridge of seed n (12 to 16 carriages under its girder
// named with 30 to 40 characters, 15 fixed supports or more) likewise as
// seed kCrowdedStepSeeds + n, printed as the long-named ones are, several
// steps a page. The fixed set runs from its first seed; its second holds a
// carriage name in the last band of a Japanese page that would reach onto
// the caption (3 steps a page, A3 portrait).
constexpr std::uint64_t kCrowdedStepSeeds = 3'000'000;
constexpr std::uint64_t kFixedCrowdedStepFirst = kCrowdedStepSeeds + 1;
constexpr std::uint64_t kFixedCrowdedStepCount = 10;

// The short-member bridge of seed n (runs of long members broken by
// clusters of one to three of 0.5 to 1.5 m, half of them box girders)
// likewise as seed kShortMemberSeeds + n, printed as the long-named ones
// are, every item on every paper in turn: its model figure and rib
// arrangement are measured.
constexpr std::uint64_t kShortMemberSeeds = 4'000'000;
constexpr std::uint64_t kFixedShortMemberFirst = kShortMemberSeeds + 1;
constexpr std::uint64_t kFixedShortMemberCount = 24;
// Their step figures, from the same first seed (the 30th has six supports
// within 8 m about the abutment A1, among 14 support names of 40
// characters).
constexpr std::uint64_t kFixedShortMemberStepCount = 30;

bool IsShortMember(std::uint64_t seed) {
  return seed > kShortMemberSeeds;
}

bool IsCrowdedStep(std::uint64_t seed) {
  return seed > kCrowdedStepSeeds && !IsShortMember(seed);
}

bool IsLongNamed(std::uint64_t seed) {
  return seed > kLongNamedSeeds && !IsCrowdedStep(seed) && !IsShortMember(seed);
}

bool IsWidened(std::uint64_t seed) {
  return seed > kWidenedSeeds && !IsLongNamed(seed);
}

girvane::testing::GeneratedBridge BridgeOfSeed(std::uint64_t seed) {
  if (IsShortMember(seed))
    return girvane::testing::GenerateShortMemberBridge(seed - kShortMemberSeeds);
  if (IsCrowdedStep(seed))
    return girvane::testing::GenerateCrowdedStepBridge(seed - kCrowdedStepSeeds);
  if (IsLongNamed(seed)) return girvane::testing::GenerateLongNamedBridge(seed - kLongNamedSeeds);
  return IsWidened(seed) ? girvane::testing::GenerateWidenedBridge(seed - kWidenedSeeds)
                         : girvane::testing::GenerateBridge(seed);
}

struct SeedRange {
  std::uint64_t first = kFixedFirstSeed;
  std::uint64_t count = kFixedSeedCount;
};

// The share that measures each seed of the fixed set, from its first: the
// seeds dealt so that the shares take about as long each, their times
// measured once and the longest given first to the share with least so
// far. A few seeds take many times as long as most (long girders of short
// members with long names); dealt by turns, one share took half as long
// again as another.
constexpr std::string_view kShareOfFixedSeed =
    "2200303322002313100303012322310030300122301013103313231122131012"
    "1113111122033133321203020222032310231013003123123110201022330131"
    "0122300223022001103012333302133212310101212030221020023113022112";
static_assert(kShareOfFixedSeed.size() == kFixedSeedCount);

// The widened seeds of the fixed set, dealt the same way in shares of
// their own (seed 1000032, a box girder of 82 nodes and 41 sections, takes
// about as long as ten of the others).
constexpr std::string_view kShareOfFixedWidenedSeed = "13322210322113133311003122203200";
static_assert(kShareOfFixedWidenedSeed.size() == kFixedWidenedCount);

bool IsFixedSeed(std::uint64_t seed) {
  return (seed >= kFixedFirstSeed && seed - kFixedFirstSeed < kFixedSeedCount) ||
         (seed >= kFixedWidenedFirst && seed - kFixedWidenedFirst < kFixedWidenedCount);
}

// The share that measures a seed: the fixed seeds as dealt above, others by
// turns from the first asked for.
int ShareOf(std::uint64_t seed, const SeedRange& range) {
  if (IsFixedSeed(seed))
    return (IsWidened(seed) ? kShareOfFixedWidenedSeed[seed - kFixedWidenedFirst]
                            : kShareOfFixedSeed[seed - kFixedFirstSeed]) -
           '0';
  return static_cast<int>((seed - range.first) % kShares);
}

// The fixed set of one family (the widened one where widened), or
// GIRVANE_LAYOUT_SEEDS=first:count, measured by the ordinary family's
// shares; a value that is not of that form fails the test rather than
// measure other seeds than asked.
std::vector<SeedRange> SeedsToMeasure(bool widened) {
  std::vector<SeedRange> ranges = {widened ? SeedRange{kFixedWidenedFirst, kFixedWidenedCount}
                                           : SeedRange{kFixedFirstSeed, kFixedSeedCount}};
  if (const char* text = std::getenv("GIRVANE_LAYOUT_SEEDS")) {
    if (widened) return {};
    std::istringstream in(text);
    char colon = 0;
    SeedRange asked;
    if (in >> asked.first >> colon >> asked.count && colon == ':' && (in >> std::ws).eof())
      ranges = {asked};
    else
      ADD_FAILURE() << "GIRVANE_LAYOUT_SEEDS=" << text << " is not first:count";
  }
  return ranges;
}

// ---- Page settings ------------------------------------------------------------

using Rng = std::mt19937_64;

int Int(Rng& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool Chance(Rng& rng, double p) {
  return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

// A switch of a settings dialog, mostly on.
Byte Switch(Rng& rng) {
  return Chance(rng, 0.85) ? 1 : 0;
}

// A horizontal ratio as a user types it: 1 mostly, else up to 3 by halves.
double Ratio(Rng& rng) {
  return Chance(rng, 0.6) ? 1.0 : Int(rng, 2, 6) / 2.0;
}

// A scale the user set by hand in the dialog's grid: the computed range
// widened by up to two grid steps each way, with the grid step halved,
// kept or doubled. The computed scale otherwise.
void ChooseScale(Rng& rng, AxisScaleRecord& scale, std::ostringstream& said, const char* name) {
  if (scale.Auto != 1 || !(scale.AutoStep > 0) || Chance(rng, 0.6)) return;
  const double step = scale.AutoStep * (Int(rng, 0, 2) == 0 ? 0.5 : Int(rng, 1, 2));
  scale.Auto = 0;
  scale.Min = scale.AutoMin - Int(rng, 0, 2) * scale.AutoStep;
  scale.Max = scale.AutoMax + Int(rng, 0, 2) * scale.AutoStep;
  scale.Step = step;
  said << ", " << name << " " << scale.Min << ".." << scale.Max << " by " << scale.Step;
}

const char* PaperName(Long paper, Byte orientation) {
  static const char* const names[] = {"A4 portrait",  "A4 landscape", "A3 portrait",
                                      "A3 landscape", "A2 portrait",  "A2 landscape"};
  const int row = paper == PaperA4 ? 0 : paper == PaperA3 ? 1 : 2;
  return names[2 * row + (orientation == 1 ? 1 : 0)];
}

// Every setting a user chooses for the printed figures, drawn from rng: the
// steps per page (1 to the step count, or 0 for all), the step figure's x
// range (as computed, or wider as a data file may hold it), the ratios and
// scales of the figures, their switches, the paper and orientation of
// every item whose paper the user sets, and whether figure numbers,
// chapter numbers and headings are printed; from papers, the paper and
// orientation of every other report item, as a project file may hold them
// (drawn apart, so that rng draws for a seed what it drew before). Returns
// the settings in words.
std::string ChoosePageSettings(Rng& rng, Rng& papers, DataSet& ds, AppState& app) {
  std::ostringstream said;
  const Long steps = ds.StepCount;
  const std::vector<Long> perPage = {0, 1, steps, std::min<Long>(5, steps),
                                     Int(rng, 1, static_cast<int>(std::max<Long>(steps, 1)))};
  ds.FigStepPerPage = perPage[static_cast<std::size_t>(Int(rng, 0, 4))];
  said << "steps per page " << ds.FigStepPerPage;
  if (Chance(rng, 0.25)) ds.FigStepXMin -= 10.0 * Int(rng, 1, 5);
  if (Chance(rng, 0.25)) ds.FigStepXMax += 10.0 * Int(rng, 1, 5);
  said << ", step x " << ds.FigStepXMin << ".." << ds.FigStepXMax;

  ds.FigModelRatioH = Ratio(rng);
  ds.FigForceRatioH = Ratio(rng);
  ds.FigSectStructRatioH = Ratio(rng);
  ds.FigSectStructRatioHeight = Chance(rng, 0.6) ? 3.0 : Int(rng, 1, 10) / 2.0;
  said << ", ratios model " << ds.FigModelRatioH << " force " << ds.FigForceRatioH << " stiffeners "
       << ds.FigSectStructRatioH << "/" << ds.FigSectStructRatioHeight;
  ChooseScale(rng, ds.FigForceScaleM, said, "moment");
  ChooseScale(rng, ds.FigForceScaleS, said, "shear");
  ChooseScale(rng, ds.FigReactScaleX, said, "reaction x");
  ChooseScale(rng, ds.FigReactScaleY, said, "reaction y");
  ChooseScale(rng, ds.FigDispScaleX, said, "tip height x");
  ChooseScale(rng, ds.FigDispScaleY, said, "tip height y");

  for (Byte* flag :
       {&ds.FigModelShowCarriage, &ds.FigModelShowWeight, &ds.FigModelShowName, &ds.FigStepShowName,
        &ds.FigStepShowAmount, &ds.FigStepShowState, &ds.FigStepShowGirder, &ds.FigStepShowDim,
        &ds.FigStepShowReact, &ds.FigForceShowGirder, &ds.FigForceShowSectDim, &ds.FigForceShowNode,
        &ds.FigForceShowResist, &ds.FigForceShowResistReinf, &ds.FigDispShowNote})
    *flag = Switch(rng);
  app.FigModelNodeTwoRows = Chance(rng, 0.5) ? 1 : 0;
  app.ForceFigOneStep = Chance(rng, 0.3) ? 1 : 0;
  app.ForceFigStep = Int(rng, 1, static_cast<int>(std::max<Long>(steps, 1)));
  said << ", node rows " << app.FigModelNodeTwoRows + 1
       << (app.ForceFigOneStep == 1 ? ", forces of step " + std::to_string(app.ForceFigStep) : "");

  // The items whose paper a settings dialog sets, in the order drawn.
  const std::vector<std::size_t> withDialog = {ItemFigModel,     ItemFigStep, ItemFigForce,
                                               ItemFigReact,     ItemFigDisp, ItemTabReact,
                                               ItemFigSectStruct};
  for (std::size_t item : withDialog) {
    PrtItemRecord& record = ds.PrtItems[item];
    if (Chance(rng, 0.5)) {
      record.PaperSize = std::vector<Long>{PaperA4, PaperA3, PaperA2}[Int(rng, 0, 2)];
      record.Orientation = static_cast<Byte>(Int(rng, 0, 1));
    }
    said << ", item " << item << " " << PaperName(record.PaperSize, record.Orientation);
  }
  for (std::size_t item = 0; item < ds.PrtItems.size(); ++item) {
    if (std::ranges::find(withDialog, item) != withDialog.end()) continue;
    PrtItemRecord& record = ds.PrtItems[item];
    record.PaperSize = std::vector<Long>{PaperA4, PaperA3, PaperA2}[Int(papers, 0, 2)];
    record.Orientation = static_cast<Byte>(Int(papers, 0, 1));
    said << ", item " << item << " " << PaperName(record.PaperSize, record.Orientation);
  }
  ds.PrtFigNo = Chance(rng, 0.7) ? 1 : 0;
  ds.PrtChapNo = Chance(rng, 0.7) ? 1 : 0;
  ds.PrtChapHead = Chance(rng, 0.7) ? 1 : 0;
  said << ", figure numbers " << (ds.PrtFigNo == 1 ? "on" : "off") << ", chapter numbers "
       << (ds.PrtChapNo == 1 ? "on" : "off") << ", headings "
       << (ds.PrtChapHead == 1 ? "on" : "off");
  return said.str();
}

// The page settings only a widened bridge is printed at, drawn from rng:
// now and then the step figure's x range ending at one of the fixed
// supports (at its right end mostly, else at its left), as the settings
// dialog lets a user narrow it; and every report item on the paper and
// orientation given by turn, the item's number and the seed's counted
// together, so that each few seeds print every item on every paper and in
// both orientations, the web detail pages among them.
void WidenPageSettings(Rng& rng, std::uint64_t turn, DataSet& ds, std::string& said) {
  std::ostringstream more;
  std::vector<double> supports;
  for (std::size_t i = 0; i < UsedRows(ds.SupportCount, ds.FixedSupports.size()); ++i)
    supports.push_back(ds.FixedSupports[i].Position);
  if (supports.size() >= 2 && Chance(rng, 0.6)) {
    std::vector<double> ends;
    const bool right = Chance(rng, 0.7);
    for (double p : supports)
      if (right ? p >= ds.FigStepXMin + 10 && p < ds.FigStepXMax
                : p > ds.FigStepXMin && p <= ds.FigStepXMax - 10)
        ends.push_back(p);
    if (!ends.empty()) {
      const double end =
          ends[static_cast<std::size_t>(Int(rng, 0, static_cast<int>(ends.size()) - 1))];
      (right ? ds.FigStepXMax : ds.FigStepXMin) = end;
      more << ", step x ending at a support " << ds.FigStepXMin << ".." << ds.FigStepXMax;
    }
  }
  for (std::size_t item = 0; item < ds.PrtItems.size(); ++item) {
    const std::size_t paper = (turn + item) % 6;
    ds.PrtItems[item].PaperSize = std::vector<Long>{PaperA4, PaperA3, PaperA2}[paper / 2];
    ds.PrtItems[item].Orientation = static_cast<Byte>(paper % 2);
  }
  more << ", every item on the paper of turn " << turn % 6 << " ("
       << PaperName(ds.PrtItems[0].PaperSize, ds.PrtItems[0].Orientation) << " for item 0, "
       << PaperName(ds.PrtItems[ItemWebDetail].PaperSize, ds.PrtItems[ItemWebDetail].Orientation)
       << " for the web detail pages)";
  said += more.str();
}

// The streams a seed's page settings are drawn from: the reinforcement
// mode of its calculation first, then its settings in Japanese and in
// English, each from where the one before left them.
struct SettingStreams {
  explicit SettingStreams(std::uint64_t seed)
      : rng(seed * 7919 + 17), papers(seed * 104729 + 31), widened(seed * 2654435761 + 97) {}
  Rng rng, papers, widened;
};

// The page settings of a seed's report in one language; a widened
// bridge's widened as well; a crowded-step bridge's step figure at 3 to 8
// steps a page, so that its bands are narrow and each page holds several.
std::string ChoosePageSettings(SettingStreams& streams, std::uint64_t seed, bool english,
                               DataSet& ds, AppState& app) {
  std::string settings = ChoosePageSettings(streams.rng, streams.papers, ds, app);
  if (IsWidened(seed) || IsLongNamed(seed) || IsCrowdedStep(seed) || IsShortMember(seed))
    WidenPageSettings(streams.widened, 2 * seed + (english ? 1 : 0), ds, settings);
  if (IsCrowdedStep(seed)) {
    ds.FigStepPerPage = Int(streams.widened, 3, 8);
    settings += ", then steps per page " + std::to_string(ds.FigStepPerPage);
  }
  return settings;
}

// ---- What is measured ---------------------------------------------------------

using SmallestText = double (*)(const Canvas&, const DataSet&);

using NamesOfFigure = FigureNames (*)(const DataSet&);

// A part of the report printed on its own, and how the figures it places
// are measured: against their lines and marks (chart grid lines aside), at
// their smallest size, and the names a copy cut at its front may stand for
// (none: no name may be cut).
struct ReportPart {
  const char* name;
  ChapterProc ReportChapters::*chapter;
  ChapterProc ReportChapters::*english = nullptr;  // its English twin, where it has one
  bool marks = false;
  bool chart = false;
  SmallestText smallest = nullptr;
  NamesOfFigure names = nullptr;
};

using C = ReportChapters;

// Every chapter of the report, the figure chapters with their rules.
const ReportPart kReportParts[] = {
    {"input listing", &C::PrtInData, &C::PrtInDataE},
    {"model figure", &C::PrtFigModel, nullptr, true, false, testing::ModelSmallest,
     ModelFigureNames},
    {"step figure", &C::PrtFigStep, nullptr, true, false, testing::StepSmallest, StepFigureNames},
    {"section-force figure", &C::PrtFigForce, nullptr, true, true},
    {"reaction figure", &C::PrtFigReact, nullptr, true, true, testing::ChartSmallest},
    {"reaction table", &C::PrtTabReact},
    {"tip-height figure", &C::PrtFigDisp, nullptr, true, true, testing::ChartSmallest},
    {"tip-height table", &C::PrtTabDisp, &C::PrtTabDispE},
    {"force envelope tables", &C::PrtTabForceMax, &C::PrtTabForceMaxE},
    {"overturning tables", &C::PrtTabTurn, &C::PrtTabTurnE},
    {"beam model tables", &C::PrtTabFrame},
    {"section-check input", &C::PrtInSect, &C::PrtInSectE},
    {"resisting moment tables", &C::PrtTabResistM},
    {"stress tables", &C::PrtTabStress},
    {"stress detail tables", &C::PrtTabStressDetail},
    {"web-check input", &C::PrtInWeb, &C::PrtInWebE},
    {"web buckling tables", &C::PrtTabWebBuckle},
    {"web detail pages", &C::PrtWebDetail},
};

struct Fault {
  std::string part;
  int page = 0;
  std::string text;
  // A name lost on a rib arrangement whose node names are beyond what the
  // sheet holds.
  bool beyondTheSheet = false;
};

// The kind of a fault, by the words the measures begin it with.
std::string FaultKind(const std::string& text) {
  for (const char* kind :
       {"past its frame", "over each other", "crossed by a line", "on a disc", "on a filled area",
        "cut", "past its cell", "past the right margin", "on the paper's edge", "on the caption",
        "caption", "missing", "length missing"})
    if (text.rfind(kind, 0) == 0) return kind;
  if (text.find(" below ") != std::string::npos) return "smaller than its figure";
  return "other";
}

// The names of the main girder's nodes and of its sections, each where asked,
// which the sheets of the section input show, without blanks.
std::vector<std::string> MainGirderNames(const DataSet& ds, bool sections = true,
                                         bool nodes = true) {
  constexpr Byte MainGirderKind = 2;
  std::vector<std::string> names;
  std::set<std::size_t> named;  // by the record that holds each node's name
  const std::size_t members = UsedRows(ds.MemberCount, ds.Members.size());
  for (std::size_t m = 0; m < members; ++m) {
    if (ds.Members[m].Kind != MainGirderKind) continue;
    named.insert(m);
    if (m + 1 < ds.Members.size()) named.insert(m + 1);
  }
  for (std::size_t n : named)
    if (nodes) names.push_back(Blankless(ds.Members[n].NodeName));
  for (std::size_t n = 0; sections && n < UsedRows(ds.SectionCount, ds.Sections.size()); ++n)
    if (ds.Sections[n].Kind == MainGirderKind) names.push_back(Blankless(ds.Sections[n].Name));
  std::erase(names, std::string());
  return names;
}

// No name is too long to stand whole: a cut copy passes only beside its
// name whole.
constexpr std::size_t kNoNameTooLong = std::numeric_limits<std::size_t>::max();

bool StrictRun() {
  const char* strict = std::getenv("GIRVANE_LAYOUT_STRICT");
  return strict != nullptr && std::string(strict) == "1";
}

// A figure of one seed in one language.
struct SeedFigure {
  std::uint64_t seed;
  bool english;
  std::string part;
  auto operator<=>(const SeedFigure&) const = default;
};

// The figures known to lose names, cut at their front or whole nowhere:
// model figures at the model ratio 1, whose names, of up to 40 characters
// in most name fields, need more rows than the page leaves between its
// chains, strips and load rows; and rib arrangements whose node names are
// beyond what the sheet holds; and the section-force figure of seed
// 1000017 in English, whose last short section's name finds no row whole
// that the curves leave clear. The kept seeds' tests let these figures
// alone lose names (with GIRVANE_LAYOUT_STRICT=1 none), and the test below
// holds each to keep every rule at the model ratio 2; the generated run
// holds every figure's names lost to its seed's bound in kMostNamesLost
// instead.
const std::set<SeedFigure> kSeedsLosingNames = {
    {1000017, true, "section-force figure"},
    {102, true, "model figure"},
    {109, false, "model figure"},
    {109, true, "model figure"},
    {111, true, "model figure"},
    {134, false, "model figure"},
    {134, true, "model figure"},
    {1449, false, "model figure"},
    {1449, true, "model figure"},
    {15900, false, "rib arrangement"},
    {15900, true, "rib arrangement"},
    {20676, false, "rib arrangement"},
};

// The most names one figure (a part of one seed's report in one language,
// or both states of a sheet) of the fixed run may lose for want of room,
// cut at their front where no copy stands whole or whole nowhere, each copy
// counted: by seed, part and language, what each lost when measured, so
// that one name more lost on any of them fails. Every other figure of the
// fixed run (the other language of a seed listed in one among them), and
// every figure measured on demand, may lose none here. The ordinary seeds
// losing names all have node names of 40 characters in their model figures
// at the model ratio 1; the widened ones, girders of 60 to 80 nodes naming
// every node with up to 40 characters, where every row the figure has is
// full. Texts over texts or crossed by lines are never counted here: they
// fail at once. With GIRVANE_LAYOUT_STRICT=1 every name lost fails.
// Section-force figures lose a name only where a short section's name is
// cut where the curves cross every row it would take whole (1000017 in
// English, and the long-named family's 2000006). The crowded-step seeds'
// step figures lose the names of supports and carriages, of 30 to 40
// characters, that find no row whole among a dozen wheels or more and
// supports a few metres apart; those of 3000001 and 3000002 lose none in
// either language (3000002's carriage name kept off the caption takes a
// further row). Their model figures, measured on demand, lose carriage and
// node names of 30 to 40 characters where a dozen carriages stand under
// the girder; 3000001's loses none. The short-member seeds' model
// figures, at the model ratio 1, lose node and block names of up to 40
// characters as the ordinary ones do.
struct LossBound {
  std::uint64_t seed;
  const char* part;
  bool english;
  int most;
};
constexpr LossBound kMostNamesLost[] = {
    {102, "model figure", true, 19},
    {109, "model figure", false, 23},
    {109, "model figure", true, 23},
    {111, "model figure", true, 37},
    {134, "model figure", false, 82},
    {134, "model figure", true, 82},
    {1000014, "model figure", true, 42},
    {1000014, "rib arrangement", true, 58},
    {1000017, "model figure", true, 51},
    {1000017, "rib arrangement", true, 168},
    {1000017, "section-force figure", true, 1},
    {1000019, "model figure", true, 2},
    {1000032, "model figure", false, 96},
    {1000032, "model figure", true, 120},
    {2000006, "section-force figure", false, 4},
    {2000006, "section-force figure", true, 3},
    {3000002, "model figure", false, 14},
    {3000006, "step figure", false, 260},
    {3000007, "step figure", false, 3},
    {3000008, "step figure", false, 13},
    {3000009, "model figure", true, 21},
    {3000009, "step figure", true, 89},
    {3000010, "model figure", true, 12},
    {3000010, "step figure", false, 8},
    {4000001, "model figure", false, 45},
    {4000001, "model figure", true, 45},
    {4000003, "model figure", false, 37},
    {4000003, "model figure", true, 22},
    {4000012, "model figure", false, 4},
    {4000016, "model figure", false, 13},
    {4000016, "model figure", true, 11},
    {4000017, "model figure", false, 7},
};

// Whether a seed belongs to a fixed set that is held to kMostNamesLost.
bool BoundedSeed(std::uint64_t seed) {
  const bool fixedLongNamed =
      seed >= kFixedLongNamedFirst && seed - kFixedLongNamedFirst < kFixedLongNamedCount;
  const bool fixedCrowdedStep =
      seed >= kFixedCrowdedStepFirst && seed - kFixedCrowdedStepFirst < kFixedCrowdedStepCount;
  const bool fixedShortMember =
      seed >= kFixedShortMemberFirst && seed - kFixedShortMemberFirst < kFixedShortMemberCount;
  return IsFixedSeed(seed) || fixedLongNamed || fixedCrowdedStep || fixedShortMember;
}

// The bound of one figure in `bounds`; 0 where none is listed.
int BoundOf(std::span<const LossBound> bounds, const std::string& part, std::uint64_t seed,
            bool english) {
  for (const LossBound& bound : bounds)
    if (bound.seed == seed && part == bound.part && bound.english == english) return bound.most;
  return 0;
}

int MostNamesLost(const std::string& part, std::uint64_t seed, bool english) {
  if (StrictRun() || !BoundedSeed(seed)) return 0;
  return BoundOf(kMostNamesLost, part, seed, english);
}

// Whether so many names lost by one figure of a seed's run in one
// language pass the generated run.
bool LostWithinBound(const std::string& part, std::uint64_t seed, bool english, int lost) {
  return lost <= MostNamesLost(part, seed, english);
}

// Seeds measured on demand whose model figure at the model ratio 1 loses
// names, each held by the test below to keep every rule at the ratio 2.
// Runs on demand are not held to a list of them: there such a figure
// passes where, drawn at the ratio 2, it keeps every rule.
constexpr std::uint64_t kLosingNamesOnDemand[] = {2059, 3037, 4008, 4034, 4037, 4074, 4088, 4114,
                                                  5019, 5051, 5103, 5111, 5115, 6009, 6038, 7218,
                                                  8003, 8006, 8044, 8099, 8109, 8117};

// How many full-width characters of node names, set end to end on one
// line, a rib arrangement holds: a measured bound. Of the sheets measured
// that show names, those that lose node names need 1,573 to 2,281 (at 40 to
// 62 nodes with names of up to 40 characters), and every one needing less
// keeps them (some 900 seeds measured from 1,000 up, besides the ranges
// run on demand). A wider model ratio gains the sheet little: that of seed
// 8109 loses a name at the ratio 2 as well. Runs on demand let a sheet
// beyond it lose names.
constexpr double kRibSheetNodeNameCapacity = 1550;

// The node names of a rib arrangement as full-width characters: their
// widths on one line, each counted in the width of "格".
double NodeNameCharacters(Canvas& canvas, const DataSet& ds) {
  canvas.setFontSize(100);
  const double em = canvas.textWidth("格");
  double characters = 0;
  for (const std::string& name : MainGirderNames(ds, false))
    characters += canvas.textWidth(name) / em;
  return characters;
}

// Whether the seeds measured are those asked for, not the fixed set.
bool MeasuredOnDemand() {
  return std::getenv("GIRVANE_LAYOUT_SEEDS") != nullptr;
}

bool NameLost(const Fault& fault) {
  const std::string kind = FaultKind(fault.text);
  return kind == "cut" || kind == "missing";
}

// The most member, section and block lengths one figure (a part of one
// seed's report in one language, or both states of a rib arrangement) may
// lose, by seed, part and language: what each lost when measured, so that
// one length more lost fails. A length is lost where its segment's rows
// and the room beside its neighbours' lengths hold no clear place for it,
// none drawn over another. Every other figure, measured on demand as
// well, may lose none; with GIRVANE_LAYOUT_STRICT=1 none may. Seed 1000032
// (80 nodes of 0.5 m and 3.5 m by turns under four load rows) has rows for
// few of its lengths: in Japanese those it loses would stand aside only by
// taking the room of names.
constexpr LossBound kMostLengthsLost[] = {
    {1000032, "model figure", false, 21},
    {1000032, "model figure", true, 6},
};

int MostLengthsLost(const std::string& part, std::uint64_t seed, bool english) {
  if (StrictRun()) return 0;
  return BoundOf(kMostLengthsLost, part, seed, english);
}

bool LengthLost(const Fault& fault) {
  return FaultKind(fault.text) == "length missing";
}

// The lengths a figure writes that stand nowhere on it: each text drawn
// takes one copy of the length it writes, and a copy no text takes is
// lost.
std::vector<std::string> LengthsMissing(const std::vector<TextBox>& drawn,
                                        std::multiset<std::string> lengths) {
  for (const TextBox& box : drawn)
    if (auto at = lengths.find(box.text); at != lengths.end()) lengths.erase(at);
  std::vector<std::string> faults;
  for (const std::string& length : lengths) faults.push_back("length missing \"" + length + "\"");
  return faults;
}

// The lengths the model figure writes over its chains: every member's,
// section's and block's, in its dimension format.
std::multiset<std::string> ModelFigureLengths(const DataSet& ds) {
  std::multiset<std::string> lengths;
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
    lengths.insert(formatNumberOrPlain(ds.Members[i].Length, ds.FigModelFmtDim));
  for (std::size_t i = 0; i < UsedRows(ds.SectionCount, ds.Sections.size()); ++i)
    lengths.insert(formatNumberOrPlain(ds.Sections[i].Length, ds.FigModelFmtDim));
  for (std::size_t i = 0; i < UsedRows(ds.BlockCount, ds.Blocks.size()); ++i)
    lengths.insert(formatNumberOrPlain(ds.Blocks[i].Length, ds.FigModelFmtDim));
  return lengths;
}

// The lengths a rib arrangement writes: the main girder's members' and
// sections'.
std::multiset<std::string> RibSheetLengths(const DataSet& ds) {
  constexpr Byte MainGirderKind = 2;
  std::multiset<std::string> lengths;
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
    if (ds.Members[i].Kind == MainGirderKind)
      lengths.insert(formatNumberOrPlain(ds.Members[i].Length, ds.FigModelFmtDim));
  for (std::size_t i = 0; i < UsedRows(ds.SectionCount, ds.Sections.size()); ++i)
    if (ds.Sections[i].Kind == MainGirderKind)
      lengths.insert(formatNumberOrPlain(ds.Sections[i].Length, ds.FigModelFmtDim));
  return lengths;
}

struct Tally {
  int projects = 0;
  int skipped = 0;
  // The seeds whose calculation failed, in the order measured.
  std::vector<std::uint64_t> skippedSeeds;
  int pages = 0;
  int allowedCuts = 0;
  // The most names one figure lost, by part, and which figure.
  std::map<std::string, std::pair<int, std::string>> mostLost;
  // (part, kind) -> how many faults, the seeds that showed them, the first
  // of them and all their texts, to read the run's faults off by their kind
  struct Group {
    int count = 0;
    std::vector<std::uint64_t> seeds;
    std::string first;
    std::vector<std::string> texts;
  };
  std::map<std::pair<std::string, std::string>, Group> faults;
};

// The section-force figure's curves, drawn as connected lines, placed in
// their box. The chart's marks leave them out (the step's label stands on
// them), but a section's name may take no row they cross.
std::vector<testing::Mark> ForceCurveMarks(const Canvas& canvas, const PlacedRect& placed) {
  std::vector<testing::Mark> out;
  if (canvas.windowWidth() == 0 || canvas.windowHeight() == 0) return out;
  for (const CanvasPolyline& p : canvas.polylines()) {
    testing::Mark m{testing::Mark::Stroke, {}};
    for (const CanvasPoint& point : p.points)
      m.points.push_back(
          {placed.left + (point.x - canvas.windowLeft()) / canvas.windowWidth() * placed.width,
           placed.top + (point.y - canvas.windowTop()) / canvas.windowHeight() * placed.height});
    out.push_back(std::move(m));
  }
  return out;
}

// The texts of a figure that are a section's name, a line of one, or one
// cut at its front.
std::vector<TextBox> SectionNameTexts(const std::vector<TextBox>& drawn, const DataSet& ds) {
  static const std::string ellipsis = "\xE2\x80\xA6";
  std::vector<TextBox> out;
  for (const TextBox& box : drawn) {
    std::string text = box.text;
    if (text.starts_with(ellipsis)) text.erase(0, ellipsis.size());
    if (text.empty()) continue;
    for (std::size_t i = 0; i < UsedRows(ds.SectionCount, ds.Sections.size()); ++i)
      if (ds.Sections[i].Name.find(text) != std::string::npos) {
        out.push_back(box);
        break;
      }
  }
  return out;
}

// The faults of every page of doc, captions the figures' captions: texts
// over texts and past the paper or their figure's box; the page's own texts
// crossed by its rules and frames or lying on its figures' lines, past
// their table cells or the right margin, or on the printer's border; the
// captions measured against every text and line of the page; and in the
// figures placed on it, texts crossed by the figure's lines or marks, on
// the printer's border, smaller than the figure gives them, or cut.
std::vector<Fault> PageFaults(const PageDocument& doc, const ReportPart& part, const DataSet& ds,
                              const std::vector<std::string>& captions, Tally& tally) {
  std::vector<Fault> faults;
  for (int number = 1; number <= doc.pageCount(); ++number) {
    ++tally.pages;
    const std::vector<TextBox> boxes = PageTextBoxes(doc, number);
    // A caption is held to the stricter measure of captions alone.
    std::vector<TextBox> own, texts;
    for (const TextBox& box : boxes) {
      if (box.picture < 0) own.push_back(box);
      if (!IsCaption(box, captions)) texts.push_back(box);
    }
    std::vector<std::string> found = LayoutFaults(texts);
    AppendFaults(found, PageOwnFaults(doc, number, own, part.chart));
    AppendFaults(found, CaptionFaults(boxes, PageMarks(doc, number, part.chart), captions));
    for (const PlacedPicture& picture : PagePictures(doc, number)) {
      const Canvas& canvas = *picture.canvas;
      std::vector<TextBox> drawn;
      for (const TextBox& box : texts)
        if (box.picture == picture.number) drawn.push_back(box);
      if (part.marks)
        AppendFaults(found, MarkFaults(drawn, CanvasMarks(canvas, picture.placed, part.chart)));
      if (std::string_view(part.name) == "section-force figure")
        AppendFaults(found, MarkFaults(SectionNameTexts(drawn, ds),
                                       ForceCurveMarks(canvas, picture.placed)));
      AppendFaults(found, PaperEdgeFaults(doc.page(number), drawn));
      if (part.smallest != nullptr && canvas.pageHeight() > 0) {
        const double scale = canvas.twipsPerUnitY() * picture.placed.height / canvas.pageHeight();
        AppendFaults(found, SizeFaults(drawn, part.smallest(canvas, ds) * scale));
      }
      const FigureNames names = part.names != nullptr ? part.names(ds) : FigureNames();
      if (!drawn.empty()) AppendFaults(found, MissingNames(drawn, names.shown));
      if (!drawn.empty() && std::string_view(part.name) == "model figure")
        AppendFaults(found, LengthsMissing(drawn, ModelFigureLengths(ds)));
      AppendFaults(found,
                   CutFaults(drawn, names.may, kNoNameTooLong, tally.allowedCuts, names.shown));
    }
    for (std::string& text : found) faults.push_back({part.name, number, std::move(text)});
  }
  return faults;
}

// A figure drawn on a sheet of its own rather than into the report: the
// web stiffener layout, and the longitudinal-rib arrangement of a box
// girder's section input; each of both states, with the node labels in
// the rows chosen, as its window draws it.
struct SheetFigure {
  const char* name;
  bool (*draw)(Canvas&, DataSet&, Byte state, Byte rows);
  SmallestText smallest;
  bool boxesOnly = false;
  bool showsSectionNames = false;
};

const SheetFigure kSheetFigures[] = {
    {"stiffener layout",
     [](Canvas& c, DataSet& ds, Byte state, Byte rows) {
       return DrawSectStruct(c, ds, state, 0, rows);
     },
     testing::StiffenerLayoutSmallest},
    {"rib arrangement",
     [](Canvas& c, DataSet& ds, Byte state, Byte rows) {
       return DrawSectBGLRib(c, ds, rows, state);
     },
     testing::RibArrangementSmallest, true, true},
};

std::vector<Fault> SheetFigureFaults(const QtTextMetrics& metrics, DataSet ds, Byte rows,
                                     std::uint64_t seed, Tally& tally, const char* only) {
  std::vector<Fault> faults;
  const std::vector<std::string> names =
      ds.FigModelShowName == 1 ? MainGirderNames(ds) : std::vector<std::string>();
  // With names off, the rib arrangement's size rows name the sections all
  // the same: a copy cut there passes where its name stands whole.
  const std::vector<std::string> sectionNames = MainGirderNames(ds, true, false);
  Canvas measure(metrics);
  const bool beyondTheRibSheet = NodeNameCharacters(measure, ds) >= kRibSheetNodeNameCapacity;
  for (const SheetFigure& figure : kSheetFigures) {
    if (figure.boxesOnly && ds.BridgeType != 2) continue;
    if (only != nullptr && std::string(only) != figure.name) continue;
    for (Byte state : {Byte{0}, Byte{1}}) {
      Canvas canvas(metrics);
      if (!figure.draw(canvas, ds, state, rows)) continue;
      ++tally.pages;
      const std::vector<TextBox> boxes = CanvasTextBoxes(canvas, metrics);
      std::vector<std::string> found = LayoutFaults(boxes);
      // Every name the sheet shows stands whole on it, wherever its other
      // copies are cut.
      if (ds.FigModelShowName == 1)
        AppendFaults(found, MissingNames(boxes, MainGirderNames(ds, figure.showsSectionNames)));
      for (std::string& text : MarkFaults(boxes, CanvasMarks(canvas, false)))
        found.push_back(std::move(text));
      if (std::string_view(figure.name) == "rib arrangement")
        AppendFaults(found, LengthsMissing(boxes, RibSheetLengths(ds)));
      const double smallest = figure.smallest(canvas, ds) * canvas.twipsPerUnitY();
      for (std::string& text : SizeFaults(boxes, smallest)) found.push_back(std::move(text));
      const std::vector<std::string>& shown =
          ds.FigModelShowName != 1 && figure.showsSectionNames ? sectionNames : names;
      AppendFaults(found, CutFaults(boxes, shown, kNoNameTooLong, tally.allowedCuts, shown));
      if (!found.empty() && std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
        SaveCanvasPng(canvas, testing::PictureFolder() + "/seed" + QString::number(seed) + "-" +
                                  figure.name + "-" + QString::number(state + 1) + ".png");
      const bool beyondTheSheet =
          beyondTheRibSheet && std::string(figure.name) == "rib arrangement";
      for (std::string& text : found)
        faults.push_back({figure.name, state + 1, std::move(text), beyondTheSheet});
    }
  }
  return faults;
}

std::string Describe(const std::vector<Fault>& faults, std::size_t most) {
  std::ostringstream out;
  std::map<std::string, int> shown;
  for (const Fault& fault : faults) {
    if (static_cast<std::size_t>(++shown[fault.part]) > most) continue;
    out << "\n  " << fault.part << ", page " << fault.page << ": " << fault.text;
  }
  for (const auto& [part, count] : shown)
    if (static_cast<std::size_t>(count) > most)
      out << "\n  " << part << ": " << count - static_cast<int>(most) << " more";
  return out.str();
}

// Measures one seed: its bridge calculated, then printed at two page
// settings, one in Japanese, one in English; a seed whose calculation fails
// is counted as skipped. With only named, that report part or sheet figure
// alone. Names lost for want of room pass within kMostNamesLost where
// bounded (the generated run), else on the figures known to lose them
// alone (the kept seeds); with everyKind, they fail as every other fault
// does. With counted, only the faults it counts fail.
void MeasureSeed(std::uint64_t seed, const QtTextMetrics& metrics, Tally& tally,
                 const char* only = nullptr, bool everyKind = false,
                 std::optional<double> modelRatio = std::nullopt, bool bounded = false,
                 bool (*counted)(const Fault&) = nullptr) {
  girvane::testing::GeneratedBridge bridge = BridgeOfSeed(seed);
  SettingStreams streams(seed);
  const std::string failure =
      girvane::testing::CalculateGeneratedBridge(bridge.ds, Int(streams.rng, 0, 1));
  if (!failure.empty()) {
    ++tally.skipped;
    tally.skippedSeeds.push_back(seed);
    std::cout << "skipped " << bridge.summary << ": " << failure << "\n";
    return;
  }
  ++tally.projects;
  bridge.ds.OutputStatus[0] = 1;  // the model figure, as its window confirms it
  // On demand, a seed beyond the fixed set whose model figure at the model
  // ratio 1 loses names passes where, drawn at the ratio 2, the figure keeps
  // every rule: measured once, when first needed, failing where it does not;
  // and so does a rib arrangement whose node names are beyond what the sheet
  // holds.
  std::optional<bool> heldAtRatio2;
  auto namesHeldAtRatio2 = [&] {
    if (!heldAtRatio2) {
      Tally wider;
      MeasureSeed(seed, metrics, wider, "model figure", true, 2.0);
      heldAtRatio2 = wider.faults.empty();
    }
    return *heldAtRatio2;
  };
  for (Byte english : {Byte{0}, Byte{1}}) {
    // The bridge's data set is copied for Japanese and taken for English,
    // the last to use it.
    DataSet ds = english ? DataSet(std::move(bridge.ds)) : DataSet(bridge.ds);
    AppState app;
    ds.PrtEnglish = english;
    for (auto& item : ds.PrtItems) item.PrintFlag = 1;
    std::string settings = ChoosePageSettings(streams, seed, english == 1, ds, app);
    const bool onDemand =
        !everyKind && !StrictRun() && MeasuredOnDemand() && !IsFixedSeed(seed) && !modelRatio;
    const bool namesMayBeLost = onDemand && ds.FigModelRatioH == 1.0;
    if (modelRatio) {
      ds.FigModelRatioH = *modelRatio;
      settings += ", then model ratio " + std::to_string(*modelRatio);
    }
    std::vector<Fault> faults;
    const std::string language = english ? "English" : "Japanese";
    // One data set for every part, as one report build has: the figures
    // repair empty formats in it as their windows do.
    DataSet printed = ds;
    for (const ReportPart& part : kReportParts) {
      if (only != nullptr && std::string(only) != part.name) continue;
      ReportChapters chapters;
      chapters.*part.chapter = StandardChapters().*part.chapter;
      if (part.english != nullptr) chapters.*part.english = StandardChapters().*part.english;
      PageDocument doc(metrics);
      ReportContext ctx(printed, app, doc);
      MakePrintDoc(ctx, chapters);
      std::vector<Fault> found = PageFaults(doc, part, printed, FigureCaptions(printed), tally);
      // The first page of each figure and the pages with faults, for review,
      // when a folder is named for them.
      if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr && doc.pageCount() > 0) {
        std::set<int> pictured;
        if (part.marks) found.insert(found.begin(), Fault{part.name, 1, ""});
        for (const Fault& fault : found)
          if (pictured.size() < 4 && pictured.insert(fault.page).second)
            testing::SavePagePicture(
                doc, fault.page,
                QString::fromStdString("seed" + std::to_string(seed) + (english ? "-en-" : "-") +
                                       part.name + "-" + std::to_string(fault.page)));
      }
      for (Fault& fault : found)
        if (!fault.text.empty()) faults.push_back(std::move(fault));
    }
    if (only == nullptr ||
        std::any_of(std::begin(kSheetFigures), std::end(kSheetFigures),
                    [&](const SheetFigure& f) { return f.name == std::string(only); }))
      for (Fault& fault :
           SheetFigureFaults(metrics, std::move(ds), app.FigModelNodeTwoRows, seed, tally, only))
        faults.push_back(std::move(fault));
    for (const Fault& fault : faults) {
      Tally::Group& group = tally.faults[{fault.part, FaultKind(fault.text)}];
      if (group.count++ == 0)
        group.first = "seed " + std::to_string(seed) + " (" + language + "), page " +
                      std::to_string(fault.page) + ": " + fault.text;
      if (group.seeds.empty() || group.seeds.back() != seed) group.seeds.push_back(seed);
      group.texts.push_back(fault.text);
    }
    // The names each figure lost, held to its bound.
    std::map<std::string, int> lost;
    for (const Fault& fault : faults)
      if (NameLost(fault)) ++lost[fault.part];
    for (const auto& [part, count] : lost) {
      if (bounded)
        std::cout << "names lost: seed " << seed << " (" << language << ") " << part << ": "
                  << count << " of " << MostNamesLost(part, seed, english == 1) << "\n";
      auto& most = tally.mostLost[part];
      if (count > most.first)
        most = {count, "seed " + std::to_string(seed) + " (" + language + ")"};
    }
    // The lengths each figure lost, held to their bound.
    std::map<std::string, int> lengthsLost;
    for (const Fault& fault : faults)
      if (LengthLost(fault)) ++lengthsLost[fault.part];
    for (const auto& [part, count] : lengthsLost)
      std::cout << "lengths lost: seed " << seed << " (" << language << ") " << part << ": "
                << count << " of " << MostLengthsLost(part, seed, english == 1) << "\n";
    std::vector<Fault> failing;
    for (const Fault& fault : faults) {
      if (counted != nullptr && !counted(fault)) continue;
      if (LengthLost(fault) &&
          lengthsLost[fault.part] <= MostLengthsLost(fault.part, seed, english == 1))
        continue;
      const bool nameLost = NameLost(fault);
      if (nameLost && !everyKind &&
          (bounded ? LostWithinBound(fault.part, seed, english == 1, lost[fault.part])
                   : !StrictRun() && kSeedsLosingNames.count({seed, english == 1, fault.part}) > 0))
        continue;
      if (onDemand && nameLost && fault.beyondTheSheet) continue;
      if (namesMayBeLost && nameLost && fault.part == "model figure" && namesHeldAtRatio2())
        continue;
      failing.push_back(fault);
    }
    faults = std::move(failing);
    EXPECT_TRUE(faults.empty()) << "GIRVANE_LAYOUT_SEEDS=" << seed << ":1 (" << language << "), "
                                << bridge.summary << "\n  settings: " << settings << "\n  "
                                << faults.size() << " faults:" << Describe(faults, 60);
  }
}

// The long-named family's fixed seeds, each printed in both languages at
// the paper of its turn: the reaction figure's axis title beside a legend
// of two dozen long names keeps clear of the caption, and no name of a
// short section in the section-force figure takes a row its curves cross.
TEST(GeneratedLayoutLongNames, ReactionAndSectionForceFiguresStayLegible) {
  QtTextMetrics metrics;
  Tally tally;
  for (std::uint64_t seed = kFixedLongNamedFirst;
       seed < kFixedLongNamedFirst + kFixedLongNamedCount; ++seed)
    for (const char* part : {"reaction figure", "section-force figure"})
      MeasureSeed(seed, metrics, tally, part, false, std::nullopt, true);
  EXPECT_EQ(tally.skipped, 0);
}

// The crowded-step family's fixed seeds, each printed in both languages at
// the paper of its turn, several steps a page: a dozen carriages or more
// under the girder, with names of 30 to 40 characters, beside 15 fixed
// supports or more. No carriage's name stands only cut on a page but
// those counted lost (within the seed's bound), and no text lies on a
// wheel's disc, on another text or on the page's caption, whose line it
// shares with none (seed 3000002, Japanese: a carriage's name in the last
// band of pages 2 and 3 takes a further row rather than reach it).
TEST(GeneratedLayoutCrowdedSteps, StepFiguresOfManyCarriagesStayLegible) {
  QtTextMetrics metrics;
  Tally tally;
  for (std::uint64_t seed = kFixedCrowdedStepFirst;
       seed < kFixedCrowdedStepFirst + kFixedCrowdedStepCount; ++seed)
    MeasureSeed(seed, metrics, tally, "step figure", false, std::nullopt, true);
  EXPECT_EQ(tally.skipped, 0);
}

// The short-member family's fixed seeds, each printed in both languages at
// the paper of its turn: clusters of members of 0.5 to 1.5 m between runs
// of long ones, whose lengths find both rows over them taken by their
// neighbours'. Every member's, section's and block's length stands on the
// model figure, and every main-girder member's and section's on both rib
// arrangement sheets, but those counted lost (within the seed's bound);
// and every other rule holds.
TEST(GeneratedLayoutShortMembers, EveryLengthStandsOnTheModelFigureAndTheRibArrangement) {
  QtTextMetrics metrics;
  Tally tally;
  for (std::uint64_t seed = kFixedShortMemberFirst;
       seed < kFixedShortMemberFirst + kFixedShortMemberCount; ++seed)
    for (const char* part : {"model figure", "rib arrangement"})
      MeasureSeed(seed, metrics, tally, part, false, std::nullopt, true);
  EXPECT_EQ(tally.skipped, 0);
}

// The short-member family's step figures, each printed in both languages
// at the paper of its turn: every name stands whole on every page, a
// support's above its line or below it, and every other rule holds (seed
// 4000030, Japanese, 5 steps a page: a support's name standing whole below
// its line gives its row above to one whole nowhere else).
TEST(GeneratedLayoutShortMembers, EverySupportsNameStandsWholeOnTheStepFigure) {
  QtTextMetrics metrics;
  Tally tally;
  for (std::uint64_t seed = kFixedShortMemberFirst;
       seed < kFixedShortMemberFirst + kFixedShortMemberStepCount; ++seed)
    MeasureSeed(seed, metrics, tally, "step figure", false, std::nullopt, true);
  EXPECT_EQ(tally.skipped, 0);
}

class GeneratedLayout : public ::testing::TestWithParam<int> {};

// Whether a fault puts a name, whole or cut, over another text or across a
// line: one of the texts it quotes is no number.
bool NameDrawnOver(const Fault& fault) {
  const std::string kind = FaultKind(fault.text);
  if (kind != "over each other" && kind != "crossed by a line") return false;
  static const std::regex quoted("\"([^\"]*)\"");
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  for (auto text = std::sregex_iterator(fault.text.begin(), fault.text.end(), quoted);
       text != std::sregex_iterator(); ++text)
    if (!std::regex_match((*text)[1].str(), number)) return true;
  return false;
}

// The model figure's faults of the seeds, by kind, as the generated test
// tallies them, every seed measured.
Tally ModelFigureTally(std::initializer_list<std::uint64_t> seeds) {
  QtTextMetrics metrics;
  Tally tally;
  for (std::uint64_t seed : seeds) MeasureSeed(seed, metrics, tally, "model figure");
  EXPECT_EQ(tally.projects, static_cast<int>(seeds.size()));
  return tally;
}

// Kept seeds of one part: every fault of the part fails, but for the names
// lost on the figures still losing them (those too, with everyKind), and
// every seed is measured.
void MeasureKeptSeeds(std::initializer_list<std::uint64_t> seeds, const char* part,
                      bool everyKind = false) {
  QtTextMetrics metrics;
  Tally tally;
  for (std::uint64_t seed : seeds) MeasureSeed(seed, metrics, tally, part, everyKind);
  EXPECT_EQ(tally.projects, static_cast<int>(seeds.size()));
}

// The measure of copies cut at their front: a copy that ends as several
// names do passes only where each of them the drawing shows for certain
// stands whole, on one line or in lines one under the other, and one of
// them at least; another name whole that merely ends alike never lets a
// copy of a name whole nowhere pass.
TEST(GeneratedLayoutMeasure, ACutCopyPassesOnlyWhereTheNameItStandsForIsWhole) {
  auto box = [](std::string text, double left, double top) {
    TextBox b;
    b.text = std::move(text);
    b.left = left;
    b.right = left + 1000;
    b.top = top;
    b.bottom = top + 200;
    return b;
  };
  const std::vector<std::string> names = {"径間部支点５", "格点第１５", "格点第３"};
  const std::vector<std::string> none;
  struct Case {
    const char* what;
    std::vector<TextBox> drawn;
    const std::vector<std::string>& shown;
    bool passes;
  };
  const Case cases[] = {
      {"both names ending so whole",
       {box("…５", 0, 0), box("径間部支点５", 2000, 0), box("格点第１５", 4000, 0)},
       names,
       true},
      {"one in lines one under the other",
       {box("…５", 0, 0), box("径間部", 2000, 0), box("支点５", 2000, 210),
        box("格点第１５", 4000, 0)},
       names,
       true},
      {"one of them cut only",
       {box("…５", 0, 0), box("径間部支点５", 2000, 0), box("…１５", 4000, 0)},
       names,
       false},
      {"one of them cut only, the other whole, neither shown for certain",
       {box("…５", 0, 0), box("径間部支点５", 2000, 0)},
       none,
       true},
      {"lines side by side",
       {box("…５", 0, 0), box("径間部", 2000, 0), box("支点５", 4000, 0),
        box("格点第１５", 6000, 0)},
       names,
       false},
      {"no name ends so", {box("…７", 0, 0), box("格点第３", 2000, 0)}, names, false},
      {"a name ending alike not among the names",
       {box("…３", 0, 0), box("ベント３", 2000, 0)},
       names,
       false},
  };
  for (const Case& c : cases) {
    int allowed = 0;
    const std::vector<std::string> faults =
        CutFaults(c.drawn, names, kNoNameTooLong, allowed, c.shown);
    EXPECT_EQ(faults.empty(), c.passes) << c.what;
    if (c.passes) {
      EXPECT_EQ(allowed, 1) << c.what;
    }
  }
}

// The measure of a caption: a text of the figure that meets its line at
// all, by more than a twip both ways, lies on it, though two other texts'
// lines may share a few hundredths of their height ("送出し台車送７" 4 twips
// into "図２　ステップ（2）", seed 3000002); touching it, or beside it, a
// text is clear.
TEST(GeneratedLayoutMeasure, ATextMeetingTheCaptionsLineAtAllLiesOnIt) {
  auto box = [](std::string text, double left, double top, double right, double bottom) {
    TextBox b;
    b.text = std::move(text);
    b.left = left;
    b.top = top;
    b.right = right;
    b.bottom = bottom;
    b.frameRight = b.frameBottom = 100000;
    return b;
  };
  const TextBox caption = box("図２　ステップ（2）", 7994, 22777, 9736, 23244);
  const std::vector<std::string> captions = {"図２　ステップ"};
  struct Case {
    const char* what;
    TextBox text;
    bool onCaption, overOther;
  };
  const Case cases[] = {
      {"its line 4 twips into the caption's", box("送出し台車送７", 8106, 22445, 9133, 22781), true,
       false},
      {"touching it", box("送出し台車送７", 8106, 22441, 9133, 22777), false, false},
      {"1 twip into it", box("送出し台車送７", 8106, 22442, 9133, 22778), false, false},
      {"beside it in its row", box("送出し台車送７", 6000, 22800, 7990, 23200), false, false},
      {"over it by a third", box("送出し台車送７", 8106, 22600, 9133, 22900), true, true},
  };
  for (const Case& c : cases) {
    const std::vector<TextBox> boxes = {caption, c.text};
    EXPECT_EQ(!CaptionFaults(boxes, {}, captions).empty(), c.onCaption) << c.what;
    EXPECT_EQ(!LayoutFaults(boxes).empty(), c.overOther) << c.what;
  }
}

// The names a figure of the fixed run may lose are its own run's: a seed
// whose figure loses names in one language bounds the other at what that
// one loses, none where it loses none; on demand no figure may lose one.
TEST(GeneratedLayoutMeasure, TheNamesAFigureMayLoseAreBoundedByLanguage) {
  struct Case {
    std::uint64_t seed;
    const char* part;
    bool english;
    int lost;
    bool passes;
  };
  const Case cases[] = {
      {102, "model figure", false, 1, false},
      {102, "model figure", true, 19, true},
      {102, "model figure", true, 20, false},
      {111, "model figure", false, 1, false},
      {1000014, "rib arrangement", false, 1, false},
      {1000017, "model figure", false, 1, false},
      {1000019, "model figure", false, 1, false},
      {1000032, "model figure", false, 96, true},
      {1000032, "model figure", false, 97, false},
      {1000032, "model figure", true, 120, true},
      {2000006, "section-force figure", true, 4, false},
      {3000001, "step figure", false, 1, false},
      {3000001, "step figure", true, 1, false},
      {3000002, "step figure", false, 1, false},
      {3000002, "step figure", true, 1, false},
      {3000002, "model figure", false, 14, true},
      {3000002, "model figure", false, 15, false},
      {3000002, "model figure", true, 1, false},
      {3000001, "model figure", false, 1, false},
      {3000001, "model figure", true, 1, false},
      {3000003, "step figure", true, 1, false},
      {3000009, "step figure", false, 1, false},
      {5000, "model figure", false, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LostWithinBound(c.part, c.seed, c.english, c.lost), c.passes)
        << c.seed << " " << c.part << (c.english ? " English " : " Japanese ") << c.lost;
}

// The lengths a figure stands for against the texts drawn: each text
// takes one copy of the length it writes, so that a length written for
// three members and drawn twice is lost once, and a copy more of another
// length stands for none; a figure of the fixed run may lose lengths only
// where its seed, part and language are bounded, and no more than bounded.
TEST(GeneratedLayoutMeasure, ALengthIsLostWhereFewerCopiesStandThanTheFigureWrites) {
  auto drawn = [](std::initializer_list<const char*> texts) {
    std::vector<TextBox> boxes;
    for (const char* text : texts) boxes.push_back(TextBox{text});
    return boxes;
  };
  const std::multiset<std::string> lengths = {"6.0000", "6.0000", "6.0000", "0.5000", "1.0000"};
  EXPECT_TRUE(
      LengthsMissing(drawn({"6.0000", "6.0000", "6.0000", "0.5000", "1.0000"}), lengths).empty());
  EXPECT_EQ(LengthsMissing(drawn({"6.0000", "0.5000", "6.0000", "1.0000", "A1"}), lengths),
            std::vector<std::string>{"length missing \"6.0000\""});
  EXPECT_EQ(LengthsMissing(drawn({"6.0000", "6.0000", "6.0000", "6.0000", "0.5000"}), lengths),
            std::vector<std::string>{"length missing \"1.0000\""});
  for (const std::string& fault : LengthsMissing(drawn({}), lengths))
    EXPECT_TRUE(LengthLost(Fault{"model figure", 1, fault})) << fault;
  EXPECT_FALSE(LengthLost(Fault{"model figure", 1, "missing: \"N1\""}));
  struct Case {
    std::uint64_t seed;
    const char* part;
    bool english;
    int most;
  };
  const Case cases[] = {
      {1000032, "model figure", false, 21},   {1000032, "model figure", true, 6},
      {1000032, "rib arrangement", false, 0}, {4000014, "model figure", false, 0},
      {5, "model figure", true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MostLengthsLost(c.part, c.seed, c.english), c.most)
        << c.seed << " " << c.part << (c.english ? " English" : " Japanese");
}

// What the crowded-step seeds of the fixed run print, their page settings
// drawn as the test draws them: in each, 15 fixed supports or more and 12
// carriages or more named with 30 to 40 characters, 12 of them or more in
// use in one step at least, 3 to 8 steps a page with a page of several
// steps; among them the step figure on A2 landscape and on A4 portrait.
TEST(GeneratedLayoutMeasure, TheCrowdedStepSeedsPrintManyCarriagesSeveralStepsAPage) {
  std::set<std::pair<Long, Byte>> papers;
  int manyInUse = 0;
  for (std::uint64_t seed = kFixedCrowdedStepFirst;
       seed < kFixedCrowdedStepFirst + kFixedCrowdedStepCount; ++seed) {
    DataSet calculated = BridgeOfSeed(seed).ds;
    SettingStreams streams(seed);
    ASSERT_EQ(girvane::testing::CalculateGeneratedBridge(calculated, Int(streams.rng, 0, 1)), "");
    EXPECT_GE(calculated.SupportCount, 15) << seed;
    EXPECT_GE(calculated.CarriageCount, 12) << seed;
    for (Long j = 0; j < calculated.CarriageCount; ++j) {
      const std::size_t characters = Utf8Characters(calculated.Carriages[j].Name).size();
      EXPECT_GE(characters, 30u) << seed << " " << calculated.Carriages[j].Name;
      EXPECT_LE(characters, 40u) << seed << " " << calculated.Carriages[j].Name;
    }
    std::size_t mostInUse = 0;
    for (Long s = 0; s < calculated.StepCount; ++s) {
      std::size_t inUse = 0;
      for (Long j = 0; j < calculated.CarriageCount; ++j)
        inUse += calculated.StepMoveOn(s, j) == 1 ? 1 : 0;
      mostInUse = std::max(mostInUse, inUse);
    }
    manyInUse += mostInUse >= 12 ? 1 : 0;
    for (bool english : {false, true}) {
      DataSet ds = calculated;
      AppState app;
      ChoosePageSettings(streams, seed, english, ds, app);
      EXPECT_GE(ds.FigStepPerPage, 3) << seed;
      EXPECT_LE(ds.FigStepPerPage, 8) << seed;
      EXPECT_LT(ds.FigStepPerPage, ds.StepCount) << seed;
      papers.insert({ds.PrtItems[ItemFigStep].PaperSize, ds.PrtItems[ItemFigStep].Orientation});
    }
  }
  EXPECT_GE(manyInUse, 1);
  EXPECT_TRUE(papers.contains({PaperA2, Byte{1}}));
  EXPECT_TRUE(papers.contains({PaperA4, Byte{0}}));
}

// What the short-member seeds of the fixed run print: in each, members of
// 0.5 to 1.5 m between long ones (5 m or more) on the main girder, and
// among them a 1.5 m member between a 0.5 m one and a long one; box
// girders among them, whose rib arrangements are measured; and the model
// figure on A4 landscape, the paper it lost a length on, among the papers
// of their page settings.
TEST(GeneratedLayoutMeasure, TheShortMemberSeedsPrintShortMembersBetweenLongOnes) {
  int boxes = 0, oneAndAHalfBetween = 0;
  std::set<std::pair<Long, Byte>> papers;
  for (std::uint64_t seed = kFixedShortMemberFirst;
       seed < kFixedShortMemberFirst + kFixedShortMemberCount; ++seed) {
    const DataSet ds = BridgeOfSeed(seed).ds;
    std::vector<double> main;
    for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
      if (ds.Members[i].Kind == 2) main.push_back(ds.Members[i].Length);
    int shortBesideLong = 0;
    bool between = false;
    for (std::size_t i = 0; i < main.size(); ++i) {
      const bool isShort = main[i] >= 0.5 && main[i] <= 1.5;
      const double before = i > 0 ? main[i - 1] : 0, after = i + 1 < main.size() ? main[i + 1] : 0;
      shortBesideLong += isShort && std::max(before, after) >= 5 ? 1 : 0;
      between = between || (main[i] == 1.5 &&
                            ((before == 0.5 && after >= 5) || (after == 0.5 && before >= 5)));
    }
    EXPECT_GE(shortBesideLong, 1) << seed;
    oneAndAHalfBetween += between ? 1 : 0;
    boxes += ds.BridgeType == 2 ? 1 : 0;
    SettingStreams streams(seed);
    Int(streams.rng, 0, 1);  // the reinforcement mode, drawn first
    for (bool english : {false, true}) {
      DataSet printed = ds;
      AppState app;
      ChoosePageSettings(streams, seed, english, printed, app);
      papers.insert(
          {printed.PrtItems[ItemFigModel].PaperSize, printed.PrtItems[ItemFigModel].Orientation});
    }
  }
  EXPECT_GE(oneAndAHalfBetween, 3);
  EXPECT_GE(boxes, 6);
  EXPECT_TRUE(papers.contains({PaperA4, Byte{1}}));
}

// What the widened seeds of the fixed run print at, their page settings
// drawn as the test draws them: every report item (the web detail pages
// among them) on every paper in both orientations, and step figures whose
// x range ends at a fixed support, at its right end and at its left.
TEST(GeneratedLayoutMeasure, TheWidenedSeedsPrintEveryItemOnEveryPaperAndRangesEndingAtSupports) {
  std::set<std::pair<std::size_t, std::pair<Long, Byte>>> printed;  // item, paper and orientation
  int rightEnds = 0, leftEnds = 0;
  for (std::uint64_t seed = kFixedWidenedFirst; seed < kFixedWidenedFirst + kFixedWidenedCount;
       ++seed) {
    DataSet calculated = BridgeOfSeed(seed).ds;
    SettingStreams streams(seed);
    ASSERT_EQ(girvane::testing::CalculateGeneratedBridge(calculated, Int(streams.rng, 0, 1)), "");
    for (bool english : {false, true}) {
      DataSet ds = calculated;
      AppState app;
      ChoosePageSettings(streams, seed, english, ds, app);
      for (std::size_t item = 0; item < ds.PrtItems.size(); ++item)
        printed.insert({item, {ds.PrtItems[item].PaperSize, ds.PrtItems[item].Orientation}});
      for (std::size_t i = 0; i < UsedRows(ds.SupportCount, ds.FixedSupports.size()); ++i) {
        rightEnds += ds.FixedSupports[i].Position == ds.FigStepXMax ? 1 : 0;
        leftEnds += ds.FixedSupports[i].Position == ds.FigStepXMin ? 1 : 0;
      }
    }
  }
  const DataSet fresh = BridgeOfSeed(kFixedWidenedFirst).ds;
  EXPECT_EQ(printed.size(), fresh.PrtItems.size() * 6);
  EXPECT_TRUE(printed.contains({ItemWebDetail, {PaperA2, Byte{0}}}));
  EXPECT_GE(rightEnds, 5);
  EXPECT_GE(leftEnds, 2);
}

// Every report part of every seed of this test's share: no text over
// another, crossed by a line, past its frame, the paper or onto a caption,
// below its figure's size or cut short.
TEST_P(GeneratedLayout, EveryPartOfEveryGeneratedBridgeIsLegible) {
  const bool widened = GetParam() >= kShares;
  const int share = GetParam() % kShares;
  QtTextMetrics metrics;
  Tally tally;
  for (const SeedRange& range : SeedsToMeasure(widened))
    for (std::uint64_t seed = range.first; seed < range.first + range.count; ++seed)
      if (ShareOf(seed, range) == share)
        MeasureSeed(seed, metrics, tally, nullptr, false, std::nullopt, true);
  // A fixed seed skipped would leave its bridge unmeasured while the run
  // passes: its calculation is to finish as when it was taken in.
  for (std::uint64_t seed : tally.skippedSeeds)
    EXPECT_FALSE(IsFixedSeed(seed)) << "fixed seed " << seed << " skipped";
  RecordProperty("projects", tally.projects);
  RecordProperty("pages", tally.pages);
  RecordProperty("skipped", tally.skipped);
  RecordProperty("allowedCuts", tally.allowedCuts);
  std::cout << "measured " << tally.projects << " projects, " << tally.pages << " pages; skipped "
            << tally.skipped << "; names cut where whole elsewhere: " << tally.allowedCuts << "\n";
  for (const auto& [part, most] : tally.mostLost)
    std::cout << "  most names lost in one " << part << ": " << most.first << ", " << most.second
              << "\n";
  // The faults by part and kind: how many, in how many seeds, which, and
  // the first of them.
  for (const auto& [key, group] : tally.faults) {
    std::cout << "  " << key.first << " / " << key.second << ": " << group.count << " faults in "
              << group.seeds.size() << " seeds:";
    for (std::size_t i = 0; i < group.seeds.size() && i < 8; ++i)
      std::cout << " " << group.seeds[i];
    std::cout << (group.seeds.size() > 8 ? " ..." : "") << "\n    e.g. " << group.first << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedLayout, ::testing::Range(0, kShares));
// The widened family's fixed seeds, in shares of their own after the
// ordinary ones'; GIRVANE_LAYOUT_SEEDS=1000001:32 measures them on their
// own.
INSTANTIATE_TEST_SUITE_P(WidenedSeeds, GeneratedLayout, ::testing::Range(kShares, 2 * kShares));

// Bridges whose model figure printed names over each other, over its panel
// titles and caption, crossed by lines, on a load bar, or cut though no
// copy stood whole: names of up to 40 characters in every name field,
// girders of many short members, at the papers and ratios their seeds draw.
TEST(GeneratedLayoutKept, DISABLED_ModelFigureNamesStandWholeAndClear) {
  Tally tally = ModelFigureTally({4, 8, 12, 16, 20, 24, 40, 84, 88, 112, 132, 188, 192});
  EXPECT_GT(tally.projects, 0);
}

// A bridge whose carriage names take more rows below the upper strip than
// it leaves them, pushing the node numbers down: lowering the strip for
// the block names brought the numbers into the rows the top load row's
// values take, and a value, drawn first, lay under a number. Lowered only
// as far as the values keep their rows under the numbers, none lies on
// another text (its long names are still cut elsewhere).
TEST(GeneratedLayoutKept, ModelFigureLoadValuesKeepTheirRowsUnderTheNodeNumbers) {
  Tally tally = ModelFigureTally({1449});
  const auto over = tally.faults.find({"model figure", "over each other"});
  EXPECT_TRUE(over == tally.faults.end()) << (over == tally.faults.end() ? "" : over->second.first);
}

// The names of a seed's sections and blocks its model figure cuts, by
// the faults' texts.
std::vector<std::string> ChainNamesCut(std::uint64_t seed) {
  Tally tally = ModelFigureTally({seed});
  const DataSet ds = girvane::testing::GenerateBridge(seed).ds;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < UsedRows(ds.SectionCount, ds.Sections.size()); ++i)
    names.push_back(ds.Sections[i].Name);
  for (std::size_t i = 0; i < UsedRows(ds.BlockCount, ds.Blocks.size()); ++i)
    names.push_back(ds.Blocks[i].Name);
  const std::string mark = "…";
  std::vector<std::string> cut;
  for (const std::string& text : tally.faults[{"model figure", "cut"}].texts) {
    const std::size_t from = text.find(mark) + mark.size();
    const std::string end = text.substr(from, text.rfind('"') - from);
    if (std::any_of(names.begin(), names.end(),
                    [&](const std::string& name) { return name.ends_with(end); }))
      cut.push_back(text);
  }
  return cut;
}

// Bridges whose section names near the girder's end, over short sections
// with crowded member lengths below them (seed 89, English, "…部支７"), or
// whose block names over short blocks there (seed 89, "…桁ブロ２３"; seed
// 42, Japanese, "…ック主桁ブロック主桁１４"), found no room whole. The
// load rows, lowered only by fixed steps, stopped short of the
// counterweights' texts and left the chains below the block chain too
// little room to move down; and placed along the chain from its start, the
// names before those of the short segments took the rows beside them, the
// only room those names had. With the load rows as low as they may go, and
// the names placed from the chain's end, from both ends by turns or those
// of the shortest segments first where that cuts fewer, every section and
// block name stands whole; seed 89's figure keeps every rule.
TEST(GeneratedLayoutKept, ModelFigureSectionAndBlockNamesAtTheChainsEndStandWhole) {
  for (std::uint64_t seed : {42, 89})
    for (const std::string& text : ChainNamesCut(seed)) ADD_FAILURE() << seed << ": " << text;
  MeasureKeptSeeds({89}, "model figure");
}

// A bridge whose node names, centred on their nodes, left gaps between them
// that no name filled, and were cut in both strips: packed one after
// another along their rows, each still spanning its node, every name
// stands whole once at least, and the copies with no clear room left are
// left out rather than drawn over another text.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesPackedAlongTheirRowsStandWhole) {
  MeasureKeptSeeds({76}, "model figure", true);
}

// Bridges whose upper strip's node names, each whole on its own lines,
// found no room between the panel's other texts and were cut in both
// strips: packed narrower between their neighbours in more lines they all
// stand whole, whatever names are still lost elsewhere.
TEST(GeneratedLayoutKept, ModelFigureCrowdedNodeNamesStandWholeInOneStrip) {
  MeasureKeptSeeds({17, 18, 114, 124}, "model figure");
}

// Bridges whose counterweight names, centred over their arrows, found no
// room beside a neighbour or the figure's edge and were cut though they
// stand nowhere else: beginning or ending at their arrow they stand whole.
TEST(GeneratedLayoutKept, ModelFigureCounterweightNamesStandWhole) {
  MeasureKeptSeeds({6, 151, 164}, "model figure");
}

// Bridges whose section names of 40 characters over short sections found
// no room in their rows below the chain as six lines and were cut, though
// each stands only there: broken into more, narrower lines they stand
// whole.
TEST(GeneratedLayoutKept, ModelFigureSectionNamesOfShortSectionsStandWhole) {
  MeasureKeptSeeds({141, 171}, "model figure");
}

// Bridges whose section or block names of up to 40 characters over short
// segments found no room in the rows between their chain and the next and
// were cut, though each stands only there: the chains below move down, and
// the block chain up, to give them the rows they need.
TEST(GeneratedLayoutKept, ModelFigureBlockNamesOfShortBlocksStandWhole) {
  MeasureKeptSeeds({3, 9, 12, 13, 21, 29, 53, 91, 103, 183}, "model figure");
}

// Bridges whose section names of 40 characters over short sections were
// cut, though each stands only there, because lowering the chains below
// for them squeezed the load row's values into fewer rows, on each other:
// lowered only as far as those values leave room, with the node chain's
// values kept in the rows they need, the names stand whole.
TEST(GeneratedLayoutKept, ModelFigureSectionNamesStandWholeWhereTheLoadValuesLeaveRoom) {
  MeasureKeptSeeds({51, 97}, "model figure");
}

// Bridges of many members with long node names that had no room in either
// strip: the upper strip's names cut though no copy stood whole, or a
// strip's name cut to its last character and drawn over a whole name or a
// node number. With more rows below the upper strip, names beginning or
// ending at their node where centred they find no room, and a cut copy
// taking a clear place beside its own, every name stands whole above and
// none lies on another.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesStandWholeOrFindAClearPlace) {
  MeasureKeptSeeds({24, 38, 41, 57, 63, 73, 82, 93, 138, 159, 168}, "model figure");
}

// Bridges of many members with long node names where one strip had room
// for some names whole and the other for others, but each strip gave its
// room to the names first along the girder: names cut in both strips stood
// whole nowhere. The upper strip, drawn second, places the names the lower
// strip cut first, and every name stands whole in one strip at least.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesCutInOneStripStandWholeInTheOther) {
  MeasureKeptSeeds({22, 84, 178}, "model figure");
}

// A bridge of many members with long node names where a name near the
// girder's end found no room whole in either strip: the names before it
// along the girder that could not stand whole either were cut to as much
// as their rows held and took the room it needed. Cut only after the
// names that stand whole are placed, they leave it that room.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesCutLastLeaveRoomToNamesFurtherAlong) {
  MeasureKeptSeeds({222}, "model figure");
}

// A bridge of many members with 40-character node names whose upper strip
// lost a name near the middle of the girder ("…点第格点第格点第格点１５",
// English): packed anew, the names leave it room whole, but the packing was
// refused because a cut copy found no room in its own rows, though it had a
// clear place beside them, and because the names packed reached a row
// lower. A copy standing clear beside its rows counts as clear, and a
// packing may reach as low as the strip's rows go: every name stands whole.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesRepackedWhereTheirCutCopiesStandClearBeside) {
  MeasureKeptSeeds({76}, "model figure");
}

// A bridge whose upper strip's node numbers, crowded along short members,
// found no room and stood at their own places over the panel's title ("24"
// on "Size"): the title takes a clear place beside the numbers, farther
// along the strip or left of it. The names this seed still loses are left
// to their own tests.
TEST(GeneratedLayoutKept, ModelFigurePanelTitlesStandClearOfTheNodeNumbers) {
  Tally tally = ModelFigureTally({115});
  for (const std::string& text : tally.faults[{"model figure", "over each other"}].texts)
    for (const char* title : {"\"Size\" [", "\"Load\" [", "\"寸法\" [", "\"荷重\" ["})
      EXPECT_EQ(text.find(title), std::string::npos) << text;
}

// Bridges whose clusters of short members (0.5 to 3 m) gave the node
// chain more member lengths than the rows under the section names held, so
// that lengths lay on each other ("1.5000" on "2.0000"): the section and
// block chains rise, or the node chain moves down, as far as the lengths
// need. The names these seeds still lose are left to their own tests.
TEST(GeneratedLayoutKept, ModelFigureMemberLengthsOfShortMembersStandApart) {
  Tally tally = ModelFigureTally({35, 89, 115});
  EXPECT_EQ(tally.projects, 3);
  // A length is a number with a point, quoted before its box.
  const std::regex length(R"("[0-9]+\.[0-9]+" \[)");
  for (const std::string& text : tally.faults[{"model figure", "over each other"}].texts)
    EXPECT_FALSE(std::regex_search(text, length)) << text;
}

// Bridges whose node numbers, crowded along short members, found every row
// at their nodes taken (by the load values below the upper strip, by the
// numbers of their neighbours above the figure's caption, by the panel's
// title) and were drawn over their neighbours ("20" on "21", "26" on
// "荷重"): such a number moves beside its node in its own rows, a few of
// its half widths at most. The names these seeds still lose are left to
// their own tests.
TEST(GeneratedLayoutKept, ModelFigureNodeNumbersOfShortMembersStandClear) {
  Tally tally = ModelFigureTally({35, 115, 134});
  EXPECT_EQ(tally.projects, 3);
  // A node number is digits alone, quoted before its box.
  const std::regex number(R"("[0-9]+" \[)");
  for (const std::string& text : tally.faults[{"model figure", "over each other"}].texts)
    EXPECT_FALSE(std::regex_search(text, number)) << text;
}

// Bridges of many short members whose lengths fitted in the rows under the
// section names when drawn alone, but not between the extension lines of
// the section chain, so that lengths found no clear place and lay on each
// other: the chains give them a row more at a time until they stand apart,
// and every text of these figures keeps the rule.
TEST(GeneratedLayoutKept, ModelFigureMemberLengthsBetweenTheSectionLinesStandApart) {
  MeasureKeptSeeds({315, 344}, "model figure");
}

// Bridges whose lower strip's node numbers took its last rows, so that a
// name with no room there was cut and drawn in the row below, past the
// drawing's bottom edge: the cut copy takes a clear place in the rows above
// it, or at worst stays inside the drawing.
TEST(GeneratedLayoutKept, ModelFigureCutNodeNamesStayInsideTheDrawing) {
  Tally tally = ModelFigureTally({42, 97, 102, 149});
  EXPECT_EQ(tally.projects, 4);
}

// Bridges of many nodes with long node names whose cut copies found no
// clear room in the lower strip even as "…" and one character and were
// drawn over another name: "…１" on a whole name (seed 65, English), "…３"
// on "…６" at the girder's end (seed 111, English), "…3" on a cut copy
// (seed 35, Japanese; seed 134's "…９" is kept below). The upper strip,
// drawn after, places every name the lower strip does not show whole, so
// such a copy is left out there: no name cut at its front lies on another
// text, and seed 65's figure keeps every rule. Other kinds still being
// mended in these seeds are left to their own tests.
TEST(GeneratedLayoutKept, ModelFigureCutNodeNamesWithNoClearRoomLieOnNoOtherName) {
  Tally tally = ModelFigureTally({35, 111});
  EXPECT_EQ(tally.projects, 2);
  // A name cut at its front, quoted before its box.
  const std::regex cut(R"("…[^"]*" \[)");
  for (const std::string& text : tally.faults[{"model figure", "over each other"}].texts)
    EXPECT_FALSE(std::regex_search(text, cut)) << text;
  MeasureKeptSeeds({65}, "model figure");
}

// A plate girder of 46 members of 5 m, then two of 2.5 m (the main
// girder's last and the nose's first) and a nose member of 55 m, with
// block names of 40 characters (seed 134, both languages): lowered for
// the block names, the chains below the block chain gave the node chain's
// values only the rows they take with nothing above them, and the section
// chain's extension lines crossed the row the 2.5 m lengths needed, so
// that "5.0000" lay on "2.5000". (The girders of 5 m members with one 2 m
// member have no names that lower the chains.) Lowered a row more where
// those lines leave the values on each other, every length stands apart;
// and a lower-strip copy "…９" with no clear room, drawn over a long cut
// copy, is left out, the upper strip showing that name. No text of the
// figure lies on another.
TEST(GeneratedLayoutKept, ModelFigureMemberLengthsUnderChainsLoweredForNamesStandApart) {
  Tally tally = ModelFigureTally({134});
  const auto over = tally.faults.find({"model figure", "over each other"});
  EXPECT_TRUE(over == tally.faults.end()) << (over == tally.faults.end() ? "" : over->second.first);
}

// Bridges of many nodes with node names of 40 characters whose strips
// lost more names than a strip repacks in its trials (seed 111, English:
// 15 names whole nowhere; seed 35, Japanese: 10), so that names
// placed whole never moved to make room for the others: repacked for the
// layout taken, more stand whole, with no text on another. The seeds'
// figures still lose names; the bound is the names lost after the mend.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesRepackedWhereManyAreLost) {
  struct Case {
    std::uint64_t seed;
    int mostMissing;  // over both languages
  };
  for (const Case& c : {Case{111, 12}, Case{35, 16}}) {
    Tally tally = ModelFigureTally({c.seed});
    const std::pair<std::string, std::string> missing{"model figure", "missing"};
    const std::pair<std::string, std::string> over{"model figure", "over each other"};
    EXPECT_LE(tally.faults[missing].count, c.mostMissing) << c.seed;
    EXPECT_EQ(tally.faults.count(over), 0u) << c.seed;
  }
}

// A plate girder of 42 nodes whose node names of 40 full-width characters
// fill both strips' rows (seed 67, Japanese, A4 landscape): the upper
// panel's chains stood with empty rows between them while the upper
// strip's names, below the girder, ran out of rows, and one name stood
// whole in neither strip. The strip and the chains above it close up over
// the rows the chains' texts leave empty, and every name stands whole;
// every rule holds.
TEST(GeneratedLayoutKept, ModelFigureUpperStripNamesTakeTheRowsItsChainsLeaveEmpty) {
  MeasureKeptSeeds({67}, "model figure", true);
}

// Bridges of many nodes with names of up to 40 characters whose upper
// panel closes up though some names are still lost (seeds 35 and 109, both
// languages): each chain's texts keep the places they had, clear of the
// next chain's lines (raised by fixed steps, section values lay on the
// block chain's extension lines, which the figure's count of texts lost
// does not see), no text lies on another, and far fewer names stand whole
// nowhere than the 44 of the chains where they stood.
TEST(GeneratedLayoutKept, ModelFigureUpperPanelClosedUpKeepsItsTextsClear) {
  Tally tally = ModelFigureTally({35, 109});
  for (const auto& [key, group] : tally.faults)
    EXPECT_TRUE(key.second == "missing" || key.second == "cut") << group.first;
  const int missing = tally.faults[{"model figure", "missing"}].count;
  EXPECT_LE(missing, 16);
}

// A plate girder of 55 nodes with names of 24 Latin characters (seed 35,
// both languages): packed in their turn, the strips left one name whole in
// neither, though a row of the carriage names had room for it beside them.
// Set there on its own, spanning its node, every name stands whole and
// every rule holds.
TEST(GeneratedLayoutKept, ModelFigureLostNodeNamesTakeRoomOfTheirOwn) {
  MeasureKeptSeeds({35}, "model figure", true);
}

// A plate girder of 41 main-girder members with nine carriages named with
// 40 full-width characters, most of them on neighbouring nodes (seed 5047,
// both languages): the upper strip's carriage names, which no other part
// of the figure shows, took the rows they found in their turn, and two
// were cut at their front, though the trials had places that keep every
// one whole. A carriage name whole nowhere now weighs as a node name does,
// and every name stands whole; every rule holds.
TEST(GeneratedLayoutKept, ModelFigureCarriageNamesStandWhole) {
  MeasureKeptSeeds({5047}, "model figure", true);
}

// A plate girder with two counterweights on neighbouring nodes, their names
// of 40 characters (seed 6113, Japanese): the second name found no room in
// the rows above the arrows under the load row and was cut at its front,
// though other places of the load rows leave room for both. A
// counterweight name whole nowhere weighs as a node name does, and both
// stand whole; every rule holds.
TEST(GeneratedLayoutKept, ModelFigureCounterweightNamesUnderTheLoadRowStandWhole) {
  MeasureKeptSeeds({6113}, "model figure", true);
}

// Where the model figure shows a node name whole, on one line or in lines
// one under the other, it spans its node, so that it is read as that
// node's: the names of a crowded girder (seed 35) at both node rows, the
// one set whole on its own after the strips are packed too.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesStandWholeOverTheirNodes) {
  QtTextMetrics metrics;
  for (std::uint64_t seed : {35})
    for (Byte rows : {Byte{0}, Byte{1}}) {
      DataSet ds = girvane::testing::GenerateBridge(seed).ds;
      Canvas canvas(metrics);
      ASSERT_TRUE(DrawModelFigure(canvas, ds, rows));
      const double W = std::abs(canvas.windowWidth());
      const std::vector<CanvasText>& texts = canvas.texts();
      double position = 0;
      for (std::size_t n = 0; n < NodesNamed(ds); ++n) {
        if (n >= 1) position += ds.Members[n - 1].Length;
        const double x = 0.15 * W + 0.8 * W * position / ds.MemberTotalLength;
        const std::string& name = ds.Members[n].NodeName;
        for (std::size_t t = 0; t < texts.size(); ++t) {
          // The name's lines from this text on, and how far they reach.
          std::string joined;
          double left = W, right = 0;
          for (std::size_t u = t; u < texts.size() && joined.size() < name.size(); ++u) {
            if (u > t && (texts[u].x != texts[t].x || !(texts[u].y < texts[u - 1].y))) break;
            joined += texts[u].text;
            canvas.setFontSize(texts[u].fontSize);
            const PageBox box =
                TextBoxAt(canvas, texts[u].x, texts[u].y, texts[u].align, texts[u].text);
            left = std::min(left, box.left);
            right = std::max(right, box.right);
          }
          if (joined != name) continue;
          const double hair = 1e-6 * W;
          EXPECT_TRUE(left - hair <= x && x <= right + hair)
              << "seed " << seed << ", node " << n + 1 << " at " << x << ": " << name << " from "
              << left << " to " << right;
        }
      }
    }
}

// Bridges whose step figure printed reactions, carriage names and span
// values over each other or crossed by support lines where their own places
// were taken: all steps on a page, 5 and 14 a page, wide and narrow ranges.
TEST(GeneratedLayoutKept, StepFigureTextsFindAClearPlace) {
  QtTextMetrics metrics;
  Tally tally;
  constexpr std::uint64_t seeds[] = {1, 2, 3, 8, 55, 131, 181};
  for (std::uint64_t seed : seeds) MeasureSeed(seed, metrics, tally, "step figure");
  EXPECT_GT(tally.projects, 0);
}

// Bridges whose two carriages of 40-character names stand on wheels a few
// metres apart: in many bands a page (seed 111, 11 a page) the name of the
// second was cut in every band, its neighbour's whole name taking the room;
// in a page's last band at 5 a page (seed 185) the two names had no room
// below their wheels for both. The name whole nowhere else on its page
// takes the room first, or stands whole over the girder, so that a cut
// copy stands only beside a whole one.
TEST(GeneratedLayoutKept, StepFigureCarriageNamesStandWholeOnEveryPage) {
  MeasureKeptSeeds({111, 185}, "step figure");
}

// Box girders of many nodes with names of up to 40 characters, crowded at
// the band's right end (seed 102, 41 nodes) and elsewhere (1517): placed
// one after another along the row, some names found no room whole and were
// cut, though the room was there in patches along their rows. Repacked,
// each stands whole.
TEST(GeneratedLayoutKept, RibArrangementCrowdedNodeNamesStandWhole) {
  MeasureKeptSeeds({102, 1517}, "rib arrangement");
}

// A box girder of 46 nodes, every node name of 40 characters (seed 111,
// English): the names fill about four fifths of the rows
// below the band, and under the band's nodes nearly all of them; repacked
// with each name kept within a few rows' height of its node, three found
// no room whole. Moved farther along their rows, still spanning their
// nodes, the names at the band's left end take the room past it, and
// each stands whole.
TEST(GeneratedLayoutKept, RibArrangementNodeNamesFillingTheirRowsStandWhole) {
  MeasureKeptSeeds({111}, "rib arrangement");
}

// A box girder whose last section, 25.5 m of 166 m, is named with 33
// characters (seed 5020): with the sections' chain as high as the sheet
// keeps its values, the name had two rows between the section's extension
// lines, where it needs three broken into lines, and was cut, though the
// member lengths below that end of the girder leave the room. It takes
// that room, clear of the lengths.
TEST(GeneratedLayoutKept, RibArrangementSectionNameTakesTheRoomAmongTheMemberLengths) {
  MeasureKeptSeeds({5020}, "rib arrangement");
}

// A box girder of 41 members with a cluster of short ones (1 to 5 m) near
// its start and six sections (seed 3094): the member lengths there need a
// fifth row above their chain, but the sections' chain above had reached
// the sheet's top keeping two rows for its values, and "5.0000" and
// "2.0000" stood on each other. The section lengths stand apart in one row,
// so the chain keeps one, and the member lengths take the row it leaves.
TEST(GeneratedLayoutKept, RibArrangementMemberLengthsTakeTheRowTheSectionLengthsLeave) {
  MeasureKeptSeeds({3094}, "rib arrangement");
}

// A plate girder of four short spans with seven supports named with up to
// 40 characters (seed 8016, Japanese, ten steps a page): the rightmost
// name, with no row of its own whole above the supports' lines, broke into
// lines hanging into the top band, onto its step's feed "送り量0.000m", which
// is written at its own place after them. The names keep clear of the
// steps' labels.
TEST(GeneratedLayoutKept, StepFigureSupportNamesKeepClearOfTheStepsLabels) {
  MeasureKeptSeeds({8016}, "step figure");
}

// The model figures that still lose names lose them at the model ratio 1
// only: drawn at the ratio 2, every one of them keeps every rule, its names
// whole among them, those listed and those found on demand. The rib
// arrangements are not held to it: that of seed 8109, 52 node names of 40
// characters, loses one at the ratio 2 as well.
TEST(GeneratedLayoutKept, ModelFiguresStillLosingNamesKeepThemAtModelRatio2) {
  std::set<std::uint64_t> seeds(std::begin(kLosingNamesOnDemand), std::end(kLosingNamesOnDemand));
  for (const SeedFigure& figure : kSeedsLosingNames)
    if (figure.part == "model figure") seeds.insert(figure.seed);
  QtTextMetrics metrics;
  Tally tally;
  for (std::uint64_t seed : seeds) MeasureSeed(seed, metrics, tally, "model figure", true, 2.0);
  EXPECT_EQ(tally.projects, static_cast<int>(seeds.size()));
}

// Box girders whose node names took the rows down to the stiffener
// divisions' floor (seeds 9962 and 15900): the divisions ("1@", "2@") had
// the two rows they need, but found one, or none, and stood on each other.
// In 9962 the floor a trial found fell at the second row's foot, which the
// rounding put a hair below it; in 15900 the names counted rows below
// where their lines end, and the divisions began under those. The
// divisions take the row below the lowest name, and a row at the floor's
// foot is kept. Seed 15900's node names (56 of 40 characters) are beyond
// what the sheet holds, and a few are lost.
TEST(GeneratedLayoutKept, RibArrangementStiffenerDivisionsKeepTheirRowsBelowTheNames) {
  MeasureKeptSeeds({9962}, "rib arrangement", true);
  MeasureKeptSeeds({15900}, "rib arrangement");
}

// Box girders whose lower size row, at the sheet's foot, had no room for a
// section name even cut (seeds 18384 and 20676): its last resort drew
// "…７" over its neighbour's name, and "…7" across a line. The section
// names stand in the chain at the sheet's top and in both size rows; a
// copy with no clear room is left out.
TEST(GeneratedLayoutKept, RibArrangementSectionNameCopiesWithoutRoomAreLeftOut) {
  MeasureKeptSeeds({18384}, "rib arrangement", true);
  MeasureKeptSeeds({20676}, "rib arrangement");
}

// The figure's texts that are values (lengths, load values) and, for the
// rib sheet, rib sizes and counts: each is checked against every other
// such text, so that names (measured by their own tests) leave them be.
struct ValueTexts {
  std::vector<TextBox> values, others;
};

ValueTexts ValuesOf(const Canvas& canvas, const QtTextMetrics& metrics) {
  const std::regex value(R"(-?[0-9]+\.[0-9]+)");
  const std::regex other(R"([0-9]+ x [0-9]+|[0-9]+本)");
  ValueTexts found;
  for (TextBox& box : CanvasTextBoxes(canvas, metrics)) {
    if (std::regex_match(box.text, value))
      found.values.push_back(std::move(box));
    else if (std::regex_match(box.text, other))
      found.others.push_back(std::move(box));
  }
  return found;
}

// A seed's bridge calculated, then for Japanese and for English a copy of
// it with every item printed at the page settings the seed draws:
// fn(ds, app, settings, english) for each.
template <typename Fn>
void ForEachLanguageOfSeed(std::uint64_t seed, Fn fn) {
  girvane::testing::GeneratedBridge bridge = BridgeOfSeed(seed);
  SettingStreams streams(seed);
  ASSERT_EQ(girvane::testing::CalculateGeneratedBridge(bridge.ds, Int(streams.rng, 0, 1)), "");
  for (Byte english : {Byte{0}, Byte{1}}) {
    DataSet ds = bridge.ds;
    AppState app;
    ds.PrtEnglish = english;
    for (auto& item : ds.PrtItems) item.PrintFlag = 1;
    const std::string settings = ChoosePageSettings(streams, seed, english == 1, ds, app);
    fn(ds, app, settings, english);
  }
}

// Box girders of 60 to 82 members, runs of 0.5 m to 2.5 m members and short
// sections between long ones (widened seeds 14, 17, 32, 56, 60, 84): in
// 格点間長 the intervals found no choice of rows that kept each apart, and
// each took its first clear place or, with none, its own, over its
// neighbour ("1.0000" on "1.0000", "7.0000" on "7.0000", "0.5000" on
// "2.5000", "4.5000" run into "1.5000"). A value the others leave no clear
// place now takes a row further up, the sheet lifting the sections' chain
// for it: every member and section length stands on the sheet, and none
// on another or on a rib size or count. Their section names are beyond what
// the sheet holds, and are not measured here: the values alone are, both
// states, at the seeds' own settings.
TEST(GeneratedLayoutKept, RibArrangementIntervalsOfShortMembersNeverStandOnEachOther) {
  QtTextMetrics metrics;
  for (std::uint64_t n : std::initializer_list<std::uint64_t>{14, 17, 32, 56, 60, 84}) {
    const std::uint64_t seed = kWidenedSeeds + n;
    ForEachLanguageOfSeed(seed, [&](DataSet& ds, AppState& app, const std::string& settings, Byte) {
      std::size_t lengths = 0;
      for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
        lengths += ds.Members[i].Kind == 2 ? 1 : 0;
      for (std::size_t i = 0; i < UsedRows(ds.SectionCount, ds.Sections.size()); ++i)
        lengths += ds.Sections[i].Kind == 2 ? 1 : 0;
      for (int state : {0, 1}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " state " + std::to_string(state + 1) + ", " +
                     settings);
        Canvas canvas(metrics);
        ASSERT_TRUE(DrawSectBGLRib(canvas, ds, app.FigModelNodeTwoRows, state));
        ValueTexts found = ValuesOf(canvas, metrics);
        EXPECT_EQ(found.values.size(), lengths);
        found.values.insert(found.values.end(), found.others.begin(), found.others.end());
        const std::vector<std::string> faults = LayoutFaults(found.values);
        EXPECT_TRUE(faults.empty())
            << faults.size() << " faults, first " << (faults.empty() ? "" : faults.front());
      }
    });
  }
}

// Girders of 60 to 80 nodes with runs of short members (widened seeds 32,
// 49, 56, 58, 60, 84, 102, 103, 186): load values of neighbouring short
// members drew over each other ("79.772" on "79.772") and member lengths
// on their neighbours ("1.0000" on "3.5000") where their rows held no
// clear place for them. A value with no clear place is never drawn over
// another: the figure counts it as lost and tries its places that give the
// values more rows. No value stands on another, at the seeds' own
// settings, both languages; where the figure finds the rows, every chain's
// length and every load value stands on it. Seeds 32 (80 nodes of 0.5 m
// and 3.5 m by turns, loads in four rows under the node numbers), 49, 58,
// 103 and 186 still leave a few values out for want of rows: counted here,
// and left to the figure's room.
TEST(GeneratedLayoutKept, ModelFigureValuesOfShortMembersStandApartOnWidenedGirders) {
  QtTextMetrics metrics;
  const struct {
    std::uint64_t n;
    bool everyValue;
  } seeds[] = {{32, false}, {49, false}, {56, true},   {58, false}, {60, true},
               {84, true},  {102, true}, {103, false}, {186, false}};
  for (const auto [n, everyValue] : seeds) {
    const std::uint64_t seed = kWidenedSeeds + n;
    ForEachLanguageOfSeed(seed, [&](DataSet& ds, AppState& app, const std::string&, Byte english) {
      // The texts of the chains' lengths and of the load values, as the
      // figure writes them.
      std::multiset<std::string> lengths, loads;
      const std::size_t members = UsedRows(ds.MemberCount, ds.Members.size());
      const std::size_t blocks = UsedRows(ds.BlockCount, ds.Blocks.size());
      for (std::size_t i = 0; i < members; ++i)
        lengths.insert(formatNumberOrPlain(ds.Members[i].Length, ds.FigModelFmtDim));
      for (std::size_t i = 0; i < UsedRows(ds.SectionCount, ds.Sections.size()); ++i)
        lengths.insert(formatNumberOrPlain(ds.Sections[i].Length, ds.FigModelFmtDim));
      for (std::size_t i = 0; i < blocks; ++i)
        lengths.insert(formatNumberOrPlain(ds.Blocks[i].Length, ds.FigModelFmtDim));
      if (ds.ConstantWeight > 0)
        loads.insert(formatNumberOrPlain(ds.ConstantWeight, ds.FigModelFmtWeight));
      auto addLoads = [&](const auto& records, std::size_t count, auto weight) {
        double largest = 0;
        for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, records[i].*weight);
        if (largest > 0)
          for (std::size_t i = 0; i < count; ++i)
            loads.insert(formatNumberOrPlain(records[i].*weight, ds.FigModelFmtWeight));
      };
      if (ds.WeightPerMember == 1) addLoads(ds.Members, members, &MemberRecord::Weight);
      if (ds.WeightPerBlock == 1) addLoads(ds.Blocks, blocks, &BlockRecord::WeightPerLength);
      SCOPED_TRACE("seed " + std::to_string(seed) + (english == 1 ? ", English" : ", Japanese"));
      Canvas canvas(metrics);
      ASSERT_TRUE(DrawModelFigure(canvas, ds, app.FigModelNodeTwoRows));
      const ValueTexts found = ValuesOf(canvas, metrics);
      std::multiset<std::string> missing = lengths;
      missing.insert(loads.begin(), loads.end());
      for (const TextBox& box : found.values)
        if (auto at = missing.find(box.text); at != missing.end()) missing.erase(at);
      std::size_t lengthsMissing = 0, loadsMissing = 0;
      for (auto at = missing.begin(); at != missing.end(); at = missing.upper_bound(*at)) {
        const std::size_t count = missing.count(*at);
        const std::size_t asLength = std::min(count, lengths.count(*at));
        lengthsMissing += asLength;
        loadsMissing += count - asLength;
      }
      if (everyValue) {
        EXPECT_EQ(lengthsMissing, 0u);
        EXPECT_EQ(loadsMissing, 0u);
      } else if (lengthsMissing + loadsMissing > 0) {
        std::cout << "seed " << seed << (english == 1 ? " English" : " Japanese") << ": "
                  << lengthsMissing << " lengths and " << loadsMissing
                  << " load values without rows\n";
      }
      const std::vector<std::string> faults = LayoutFaults(found.values);
      EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first "
                                  << (faults.empty() ? "" : faults.front());
    });
  }
}

// A plate girder of 44 nodes with node names of up to 33 characters (seed
// 428, Japanese, all steps on one page): the names near the girder's right
// end, with little room past the strip and placed last, found the rows
// taken by the names before them and were cut in both strips. Repacked,
// the names before them moving to other places of theirs, beginning or
// ending at their nodes as well, each stands whole once at least.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesAtTheGirdersEndStandWhole) {
  MeasureKeptSeeds({428}, "model figure");
}

// A plate girder whose block chain, raised to the window's top to give its
// values their rows (seed 1506, Japanese, the model figure on A2
// landscape), took its caption's second line "(157.5000)" onto the
// chapter heading the report prints in the sheet's corner. The caption
// moves down below the heading.
TEST(GeneratedLayoutKept, ModelFigureChainCaptionsKeepClearOfTheChapterHeading) {
  MeasureKeptSeeds({1506}, "model figure");
}

// A box girder of 47 members with node names of up to 30 characters (seed
// 132, Japanese, five steps a page): three names, placed in their turn
// along the girder, found the room in both strips taken by the names
// before them and were cut in both. Placed before all the others, each
// stands whole once at least.
TEST(GeneratedLayoutKept, ModelFigureNodeNamesLostInBothStripsPlacedFirstStandWhole) {
  MeasureKeptSeeds({132}, "model figure");
}

// Bridges whose member lengths or load values of neighbouring short
// members needed more rows than the chain above left them and took their
// own places beside each other, reading as one: "4.00003.0000" (seed 6,
// Japanese, A4 landscape, node labels in two rows, near nodes 22 to 24) and
// "34.71234.712" (seed 7, the member weights near nodes 19 to 21). The
// figure counts values closer than a tenth of their size as on each other,
// so that its trials give them a further row, and each run of values that
// cannot meet the others takes its places on its own.
TEST(GeneratedLayoutKept, ModelFigureValuesOfNeighbouringShortMembersDoNotRunTogether) {
  MeasureKeptSeeds({6, 7}, "model figure");
}

// Charts whose number at the plot's left corner, beginning at its line
// where the vertical axis's numbers leave it no room centred, ran into the
// next: "-20-15" (seed 75's tip heights, English, x from -20 by 5) and
// "-10-5" (seed 169's reactions, Japanese). The numbers stand at every few
// lines, as many as keep their gap from the corner's where it stands.
TEST(GeneratedLayoutKept, ChartAxisNumbersKeepTheirGapFromTheCornersNumber) {
  MeasureKeptSeeds({75}, "tip-height figure");
  MeasureKeptSeeds({169}, "reaction figure");
}

// A widened bridge whose step figure's x range ends at A1, the strip's
// right end (seed 1000022, Japanese, twelve steps a page): a dimension
// value ending at the strip's end ran into the step's label beside it
// ("3.500STEP-5"), for the bands' texts kept clear of the labels' boxes
// but not of the gap beside them. Every text of the figure keeps the rule.
TEST(GeneratedLayoutKept, StepFigureValuesKeepTheirGapFromTheStepsLabels) {
  MeasureKeptSeeds({1000022}, "step figure", true);
}

// Widened bridges whose step figure's x range ends where a step's tip
// dimension ends (seed 1000026, English, page 2): its line and open arrow
// head reached the strip's right end, where the column of the steps'
// labels begins, and crossed "Launching…". The column's rows that meet a
// dimension's head or the tip's line begin past them, as those meeting a
// support's triangle or a wheel do.
TEST(GeneratedLayoutKept, StepFigureLabelsKeepClearOfTheDimensionsAtTheStripsEnd) {
  MeasureKeptSeeds({1000026}, "step figure", true);
}

// Widened bridges whose step figure broke a rule, every kind of fault
// failing, names lost included:
// - seed 1000084 (English, all 23 steps on one A4 landscape page): in step
//   5 a dimension shorter than its arrow heads ends just short of the
//   strip's right end; the open head at its left end reached past its right
//   end and crossed "Launching42.000m(13.500m)". The column's rows begin
//   past a short dimension's heads as well as past its ends.
// - seed 1000098 (English, one step a page, A4 landscape), launched 174 m
//   in one step: "Launching174.000m(16.500m)" was longer than the label
//   column and was shrunk to the page's edge, below the figure's size. It
//   breaks before its bracket, the states below it moving down into the
//   step's blank rows.
// - seed 1000024 (Japanese, A4 portrait, five steps a page), eleven fixed
//   supports, eight of them within 10 m of A1, named with 40 characters:
//   each name, centred over its line in its turn, took the middle of a row,
//   leaving its ends too short for another, and "仮設ベント…仮設ベ１０" stood
//   whole nowhere on any page. Packed into the rows, each beginning as far
//   left as its line allows, every name stands whole above its line.
TEST(GeneratedLayoutKept, StepFigureOfWidenedBridgesKeepsEveryRule) {
  MeasureKeptSeeds({1000084, 1000098, 1000024}, "step figure", true);
}

// A widened bridge whose web detail pages print on A2 portrait (seed
// 1000023, English): the panel's width "500.0" stood between the extension
// lines, but the dimension's arrow heads, a share of the panel's height,
// reached up into it. The value stands between the heads, or beside the
// right extension line where they leave it no room.
TEST(GeneratedLayoutKept, WebDetailPanelWidthKeepsClearOfTheArrowHeads) {
  MeasureKeptSeeds({1000023}, "web detail pages", true);
}

// Widened box girders with sections of 0.5 to 1 m between long ones and
// names of up to 40 characters (seed 1000014, 34 sections, English; seed
// 1000018, Japanese): in the section-force figure the section names found
// no room above the strip, were cut to their last characters and drawn
// over each other and across the sections' lines (a last resort), and the
// step's label, with no room in the rows it was offered, was drawn over
// the names. The names take rows under the plot's top edge down to its
// middle, a text with no clear room is left out, and the label looks for
// room down to the plot's foot: every name stands whole, no text on
// another.
TEST(GeneratedLayoutKept, ForceFigureSectionNamesOfShortSectionsStandWholeAndClear) {
  MeasureKeptSeeds({1000014, 1000018}, "section-force figure", true);
}

// Widened box girders of 31 and 36 sections, many of them 0.5 to 1 m
// long, named with up to 40 characters (seeds 1000017 and 1000060, both
// languages): the rows above the strip and under the plot's top edge down
// to its middle, in the names' columns and beside them, were full before
// the girder's last sections had their turn, and their names were cut to
// "…３０", "…部３５" with no copy whole on the page. They take the rows
// further down the plot, to its foot, before any is cut, where no curve
// crosses them: seed 1000017 in English has no such row for one name,
// which is cut rather than crossed.
TEST(GeneratedLayoutKept, ForceFigureSectionNamesTakeTheRowsDownToThePlotsFoot) {
  MeasureKeptSeeds({1000017, 1000060}, "section-force figure");
}

// Widened bridges with fixed supports 0.5 to 5 m apart named with up to
// 40 characters: in the tip-height figure a support name with no room
// whole beside its triangle was cut ("…設ベン５", seed 1000024, Japanese)
// though its rows had room farther along, and where it had no room even
// cut its last resort drew "…７" or "…３" across a line or over its
// neighbour (seeds 1000054, 1000087, 1000088, 1000171 and 1000189). Whole
// farther along its rows before it is cut, and left out where nothing is
// clear, every name stands whole; every rule holds.
TEST(GeneratedLayoutKept, TipHeightSupportNamesOfCloseSupportsStandWhole) {
  MeasureKeptSeeds({1000024, 1000054, 1000087, 1000088, 1000171, 1000189}, "tip-height figure",
                   true);
}

// Box girders of 61 and 73 nodes with names of up to 40 characters
// (widened seeds 14 and 17): a node name that found no clear room even cut
// was drawn all the same at its first place, across a line of the model
// figure ("…６" in seed 14, English; "…０", "…８" and "…６" in seed 17), and
// on the rib arrangement the section names at the girder's right end, each
// moved in from the sheet's edge by its whole width to one place, were
// drawn there one over another ("…０" over "…８", "…５" and four more, seed
// 17, English). A name with no clear room even cut is left out and counted
// as lost (the names lost are not measured here), never drawn over another
// text or across a line.
TEST(GeneratedLayoutKept, NamesWithNoClearRoomEvenCutAreLeftOutNotDrawnOver) {
  QtTextMetrics metrics;
  Tally tally;
  const std::uint64_t seeds[] = {kWidenedSeeds + 14, kWidenedSeeds + 17};
  for (std::uint64_t seed : seeds)
    for (const char* part : {"model figure", "rib arrangement"})
      MeasureSeed(seed, metrics, tally, part, true, std::nullopt, false, NameDrawnOver);
  EXPECT_EQ(tally.projects, 2 * static_cast<int>(std::size(seeds)));
}

// A box girder printed with names off (widened seed 1): the rib
// arrangement's size rows name the sections all the same, and the copy of
// section 11's name cut in the upper row, "…径間部支点断１１", which stands
// whole in the lower, was measured as a cut of no name. It passes, and the
// sheet keeps every other rule.
TEST(GeneratedLayoutKept, RibArrangementSectionNamesShownWithNamesOffPassWhereWholeElsewhere) {
  MeasureKeptSeeds({kWidenedSeeds + 1}, "rib arrangement", true);
}

}  // namespace
}  // namespace girvane::gui
