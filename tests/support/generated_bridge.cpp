#include "generated_bridge.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "analysis/overturning.h"
#include "app/input/web_reinforce_dialog.h"
#include "model/app_state.h"
#include "model/init.h"
#include "model/utf8_characters.h"
#include "quiet_ui.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "section/lrib_runs.h"
#include "web/web_check.h"

namespace girvane::testing {

namespace {

using Rng = std::mt19937_64;

int Int(Rng& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

double Real(Rng& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

bool Chance(Rng& rng, double p) {
  return Real(rng, 0, 1) < p;
}

template <typename T>
const T& OneOf(Rng& rng, const std::vector<T>& choices) {
  return choices[static_cast<std::size_t>(Int(rng, 0, static_cast<int>(choices.size()) - 1))];
}

// Lengths are entered to the half metre, as an engineer rounds them.
double Half(double metres) {
  return std::max(0.5, std::round(metres * 2) / 2);
}

// At most this many main-girder members, so that a generated project
// prints in the time a test may take.
constexpr int kMostMainMembers = 64;
constexpr double kSteelWeight = 77.0;  // kN/m3
// Crossbeams, bracing, splices and stiffeners on top of the plates.
constexpr double kAccessoryFactor = 3.5;

// ---- Names -----------------------------------------------------------------

struct NameStyle {
  std::size_t characters = 1;
  bool fullWidth = true;
};

// Lengths up to the 40 characters a file may hold, the short and the
// window-length ones more often than the rest.
NameStyle PickNameStyle(Rng& rng) {
  NameStyle style;
  const int pick = Int(rng, 0, 9);
  if (pick < 2)
    style.characters = static_cast<std::size_t>(Int(rng, 1, 4));
  else if (pick < 4)
    style.characters = 8;
  else if (pick < 5)
    style.characters = 12;
  else if (pick < 7)
    style.characters = 40;
  else
    style.characters = static_cast<std::size_t>(Int(rng, 1, 40));
  style.fullWidth = !Chance(rng, 0.2);
  return style;
}

struct NamePools {
  const char* fullWidth;
  const char* halfWidth;
};

constexpr NamePools kNodePool{"格点第", "N"};
constexpr NamePools kSectionPool{"径間部支点断面", "SECT"};
constexpr NamePools kBlockPool{"主桁ブロック", "BLK"};
constexpr NamePools kSupportPool{"仮設ベント橋脚", "BENT"};
constexpr NamePools kCarriagePool{"送出し台車", "CAR"};
constexpr NamePools kWeightPool{"カウンターウェイト", "CW"};

std::string NameOf(const NameStyle& style, const NamePools& pools, std::size_t number) {
  return NumberedName(style.fullWidth ? pools.fullWidth : pools.halfWidth, style.characters, number,
                      style.fullWidth);
}

// ---- Plates ----------------------------------------------------------------

// One side of a section and what the beam model takes of it.
struct Plates {
  SectCheckRecord row;
  double inertia = 0;  // m4
  double weight = 0;   // kN/m
};

// The second moment of area about the centroid of a top flange, webs and a
// bottom flange of these widths and thicknesses (webs as one plate), and
// their area.
std::pair<double, double> ThreePlates(double bu, double tu, double hw, double tw, double bl,
                                      double tl) {
  const double au = bu * tu, aw = hw * tw, al = bl * tl;
  const double yu = tl + hw + tu / 2, yw = tl + hw / 2, yl = tl / 2;
  const double area = au + aw + al;
  const double y0 = (au * yu + aw * yw + al * yl) / area;
  const double inertia = bu * std::pow(tu, 3) / 12 + au * std::pow(yu - y0, 2) +
                         tw * std::pow(hw, 3) / 12 + aw * std::pow(yw - y0, 2) +
                         bl * std::pow(tl, 3) / 12 + al * std::pow(yl - y0, 2);
  return {inertia, area};
}

double Millimetres(double metres) {
  return std::round(metres * 1000) / 1000;
}

// An I-section (or, for a box, two webs between flanges a box's width
// apart with short outstands) of the given web height, proportioned as a
// designer starts it, the flanges thicker over the piers; a box carries
// longitudinal ribs on both flanges.
Plates MakePlates(double webHeight, bool pier, bool box) {
  Plates p;
  SectCheckRecord& r = p.row;
  r.GradeUpper = 3;  // SM490Y flanges
  r.GradeLower = 3;
  r.GradeWeb = 1;  // SM400 web
  r.Hwl = webHeight;
  r.Tw = webHeight > 1.8 ? 0.012 : (webHeight > 1.0 ? 0.010 : 0.009);
  const double scale = pier ? 1.4 : 1.0;
  r.Tfu = Millimetres(std::clamp(0.010 * webHeight + 0.010, 0.010, 0.040) * scale);
  r.Tfl = Millimetres(std::clamp(0.012 * webHeight + 0.012, 0.012, 0.050) * scale);
  if (!box) {
    r.Bfu = std::round(std::clamp(0.2 * webHeight + 0.2, 0.2, 0.7) * 100) / 100;
    r.Bfl = std::round(std::clamp(0.22 * webHeight + 0.25, 0.25, 0.8) * 100) / 100;
    r.Lu = 5;
    r.Ll = 5;
    const auto [inertia, area] = ThreePlates(r.Bfu, r.Tfu, r.Hwl, r.Tw, r.Bfl, r.Tfl);
    p.inertia = inertia;
    p.weight = kAccessoryFactor * kSteelWeight * area;
    return p;
  }
  r.Hwr = webHeight;
  r.Bfu = r.Bfl = std::round(std::clamp(0.6 * webHeight + 0.6, 1.0, 3.0) * 10) / 10;
  r.Bful = r.Bfur = 0.1;
  r.Bfll = r.Bflr = 0.05;
  r.Hru = r.Hrl = Millimetres(std::clamp(0.1 * webHeight, 0.12, 0.25));
  r.Tru = r.Trl = Millimetres(std::clamp(0.008 * webHeight + 0.008, 0.010, 0.022));
  const auto [inertia, area] =
      ThreePlates(r.Bful + r.Bfu + r.Bfur, r.Tfu, r.Hwl, 2 * r.Tw, r.Bfll + r.Bfl + r.Bflr, r.Tfl);
  p.inertia = inertia;
  p.weight = kAccessoryFactor * kSteelWeight * area;
  return p;
}

// ---- The girder ------------------------------------------------------------

// Main-girder member lengths that add up to length exactly: members of one
// length, mixed short members, or runs of one length broken by a short one.
std::vector<double> MainMemberLengths(Rng& rng, double length, std::string& how) {
  std::vector<double> out;
  auto fill = [&](const auto& next) {
    double sum = 0;
    while (length - sum > 1e-9) {
      double m = std::min(next(sum), length - sum);
      // A remainder below half a metre joins the member before.
      if (length - sum - m < 0.5 - 1e-9 && length - sum - m > 1e-9) m = length - sum;
      out.push_back(m);
      sum += m;
    }
  };
  const int style = Int(rng, 0, 9);
  if (style < 5) {
    std::vector<double> choices;
    for (double m : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0})
      if (length / m <= kMostMainMembers && m <= length) choices.push_back(m);
    if (choices.empty()) choices.push_back(length);
    const double m = OneOf(rng, choices);
    how = "members of " + std::to_string(m).substr(0, 4) + " m";
    fill([&](double) { return m; });
  } else if (style < 8 || length > 150) {
    const double top = std::min(12.0, std::max(6.0, 3 * length / kMostMainMembers));
    how = "mixed members";
    fill([&](double) { return Half(Real(rng, 0.5, top)); });
  } else {
    // A long run, one short member, another run of another length.
    const double a = OneOf(rng, std::vector<double>{4, 5, 6, 8});
    const double b = OneOf(rng, std::vector<double>{0.5, 1, 1.5, 2, 3});
    const double c = OneOf(rng, std::vector<double>{5, 6, 7, 10});
    const double breakAt = Half(length * Real(rng, 0.3, 0.7));
    how = "runs of " + std::to_string(static_cast<int>(a)) + " m and " +
          std::to_string(static_cast<int>(c)) + " m";
    bool shortDone = false;
    fill([&](double sum) {
      if (sum + a <= breakAt + 1e-9) return a;
      if (!shortDone) {
        shortDone = true;
        return b;
      }
      return c;
    });
  }
  return out;
}

// Splits a length into count parts to the half metre, the last taking the
// remainder.
std::vector<double> Parts(double length, int count) {
  std::vector<double> out;
  double sum = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const double part = Half(length / count);
    out.push_back(part);
    sum += part;
  }
  out.push_back(length - sum);
  return out;
}

struct GirderPlan {
  std::vector<MemberSpec> members;  // from the rear end of the main girder to the tip
  int mains = 0;
  int connections = 0;
  int noses = 0;
};

// Indices (into the member list) where runs of sections or blocks end:
// each run covers the members from the previous end to this one.
std::vector<int> RunEnds(Rng& rng, const std::vector<double>& lengths, double target) {
  std::vector<int> ends;
  double run = 0;
  for (int j = 0; j < static_cast<int>(lengths.size()); ++j) {
    run += lengths[static_cast<std::size_t>(j)];
    if (run >= target * Real(rng, 0.7, 1.3) || j + 1 == static_cast<int>(lengths.size())) {
      ends.push_back(j);
      run = 0;
    }
  }
  return ends;
}

double Sum(const std::vector<double>& v, int from, int to) {  // [from, to]
  double s = 0;
  for (int j = from; j <= to; ++j) s += v[static_cast<std::size_t>(j)];
  return s;
}

// ---- The launch -------------------------------------------------------------

struct GirderShape {
  std::vector<double> nodeX;           // girder coordinate of node n at n - 1, from the rear end
  std::vector<double> weight;          // kN/m of each member
  std::vector<int> mainBlockRearNode;  // node (from 1) at the rear of each main block
  double mainLength = 0;
  double total = 0;
  double blockX(std::size_t b) const {
    return nodeX[static_cast<std::size_t>(mainBlockRearNode[b] - 1)];
  }
};

struct LaunchPlan {
  std::vector<double> yard;   // the temporary supports behind A1, ascending
  std::vector<Long> groupOf;  // of each main block; the nose and connection are group 1
  std::vector<Long> carriageNodes;
  double start = 0;  // the tip at the first step
  double removeDistance = 1;
};

// Either block groups joined in the yard, group 1 reaching behind the yard's
// rear support (a little farther behind A1 than the longest span) with a
// carriage under the rear of every group; or the whole girder assembled at
// once, on two carriages at its rear or with its rear end on the yard's rear
// support. The yard's second support, if any, stands halfway or one member
// in front of the rear one.
LaunchPlan PlanLaunch(Rng& rng, const GirderShape& g, const std::vector<double>& mainLengths,
                      double longest) {
  LaunchPlan plan;
  const std::size_t blocks = g.mainBlockRearNode.size();
  plan.groupOf.assign(blocks, 1);
  plan.start = Chance(rng, 0.7) ? 0.0 : -Half(Real(rng, 0.5, 3));
  plan.removeDistance = Half(Real(rng, 0.5, 3));
  const int mains = static_cast<int>(mainLengths.size());
  double yard = 0;
  if (blocks >= 2 && Chance(rng, 0.65)) {
    yard = Half(longest * Real(rng, 1.0, 1.5));
    // Group 1: the front blocks whose rear lies behind the rear support, by
    // more than the carriage keeps before it, when the tip is at the start.
    const double reach = yard + plan.start + plan.removeDistance + Real(rng, 0.5, 0.5 * yard);
    std::size_t first = blocks - 1;
    while (first > 0 && g.total - g.blockX(first) < reach) --first;
    Long group = 1;
    for (std::size_t b = first; b-- > 0;) {
      ++group;
      for (int n = Int(rng, 1, 3); n > 0; --n) {
        plan.groupOf[b] = group;
        if (n > 1 && b > 0)
          --b;
        else
          break;
      }
    }
    // One group alone takes two carriages or none: one alone would never
    // be taken away.
    if (group == 1 && mains >= 2) plan.carriageNodes = {1, 2};
    for (Long gr = 1; gr <= group && group > 1; ++gr)
      for (std::size_t b = 0; b < blocks; ++b)
        if (plan.groupOf[b] == gr) {
          plan.carriageNodes.push_back(g.mainBlockRearNode[b]);
          break;
        }
    if (group > 1 && Chance(rng, 0.4)) {
      const Long beside = plan.carriageNodes[static_cast<std::size_t>(
                              Int(rng, 0, static_cast<int>(plan.carriageNodes.size()) - 1))] +
                          1;
      if (beside <= mains && std::find(plan.carriageNodes.begin(), plan.carriageNodes.end(),
                                       beside) == plan.carriageNodes.end())
        plan.carriageNodes.push_back(beside);
    }
  } else if (mains >= 2 && Chance(rng, 0.6)) {
    yard = Half((g.total - plan.start) * Real(rng, 0.2, 0.7));
    plan.carriageNodes = {1, Chance(rng, 0.5) ? 2 : Int(rng, 2, std::max(2, mains / 3))};
  } else {
    yard = Half(g.total - plan.start - Real(rng, 0.5, std::clamp(g.total / 8, 0.5, 3.0)));
  }
  yard = std::max(yard, 1.0);
  plan.yard = {-yard};
  if (Chance(rng, 0.5)) {
    const double second = Chance(rng, 0.5) ? -yard + OneOf(rng, mainLengths) : -Half(yard / 2);
    if (second < -0.5 && second > -yard + 0.4) plan.yard.push_back(second);
  }
  return plan;
}

// The moments about p of a uniform load w over a..b: of its part behind p
// and of its part ahead.
std::pair<double, double> MomentsAbout(double a, double b, double w, double p) {
  double behind = 0, ahead = 0;
  if (a < p) {
    const double hi = std::min(b, p);
    behind = w * ((p - a) * (p - a) - (p - hi) * (p - hi)) / 2;
  }
  if (b > p) {
    const double lo = std::max(a, p);
    ahead = w * ((b - p) * (b - p) - (lo - p) * (lo - p)) / 2;
  }
  return {behind, ahead};
}

// Walks the launch as the automatic step table makes it, the tip a quarter
// metre at a time: whether the girder joined so far always stands on two
// supports or more, with its weight a fifth more holding it down than
// tipping it about the front-most support and about the rear-most one.
bool LaunchHolds(const GirderShape& g, const LaunchPlan& plan, const std::vector<double>& bridge) {
  constexpr double tol = 1e-6;
  constexpr double kMargin = 1.2;
  std::vector<double> fixed = plan.yard;
  fixed.insert(fixed.end(), bridge.begin(), bridge.end());
  const double firstSupport = fixed.front();
  const Long groups = *std::max_element(plan.groupOf.begin(), plan.groupOf.end());
  std::vector<double> groupRear(static_cast<std::size_t>(groups) + 1, g.mainLength);
  for (std::size_t b = 0; b < plan.groupOf.size(); ++b) {
    double& rear = groupRear[static_cast<std::size_t>(plan.groupOf[b])];
    rear = std::min(rear, g.blockX(b));
  }
  struct Carriage {
    double x = 0;
    Long group = 1;
    bool active = false;
  };
  auto groupAt = [&](double x) {
    for (std::size_t b = plan.groupOf.size(); b-- > 0;)
      if (x >= g.blockX(b) - tol) return x < g.mainLength - tol ? plan.groupOf[b] : Long{1};
    return Long{1};
  };
  auto ground = [&](double tip, double x) { return tip - g.total + x; };
  std::vector<Carriage> carriages;
  for (Long node : plan.carriageNodes) {
    const double x = g.nodeX[static_cast<std::size_t>(node - 1)];
    const Long group = groupAt(x);
    carriages.push_back({x, group, group == 1 && ground(plan.start, x) < -plan.removeDistance});
  }
  Long joined = 1;
  const double yard = -plan.yard.front();
  for (double tip = plan.start; tip <= g.total + tol; tip += 0.25) {
    if (carriages.size() >= 2)
      for (Carriage& c : carriages)
        if (c.active && ground(tip, c.x) >= firstSupport - plan.removeDistance - tol)
          c.active = false;
    while (joined < groups &&
           ground(tip, groupRear[static_cast<std::size_t>(joined)]) >= -yard - tol) {
      ++joined;
      for (Carriage& c : carriages)
        if (c.group == joined) c.active = ground(tip, c.x) < -plan.removeDistance;
    }
    const double rearX = groupRear[static_cast<std::size_t>(joined)];
    const double rear = ground(tip, rearX);
    double front = -1e300, back = 1e300;
    int count = 0;
    auto support = [&](double at) {
      ++count;
      front = std::max(front, at);
      back = std::min(back, at);
    };
    for (double p : fixed)
      if (rear - tol <= p && p <= tip + tol) support(p);
    for (const Carriage& c : carriages)
      if (c.active) support(ground(tip, c.x));
    if (count < 2) return false;
    double frontHolds = 0, frontTips = 0, backHolds = 0, backTips = 0;
    for (std::size_t j = 0; j < g.weight.size(); ++j) {
      if (g.nodeX[j] < rearX - tol) continue;
      const double a = ground(tip, g.nodeX[j]), b = ground(tip, g.nodeX[j + 1]);
      const auto [behindFront, aheadOfFront] = MomentsAbout(a, b, g.weight[j], front);
      const auto [behindBack, aheadOfBack] = MomentsAbout(a, b, g.weight[j], back);
      frontHolds += behindFront;
      frontTips += aheadOfFront;
      backHolds += aheadOfBack;
      backTips += behindBack;
    }
    if (frontHolds < kMargin * frontTips || backHolds < kMargin * backTips) return false;
  }
  return true;
}

}  // namespace

std::string NumberedName(std::string_view pool, std::size_t characters, std::size_t number,
                         bool fullWidth) {
  static const char* const kFullDigits[] = {"０", "１", "２", "３", "４",
                                            "５", "６", "７", "８", "９"};
  std::vector<std::string> tail;
  for (std::size_t n = number; tail.empty() || n > 0; n /= 10) {
    const std::size_t digit = n % 10;
    tail.insert(tail.begin(), fullWidth ? std::string(kFullDigits[digit])
                                        : std::string(1, static_cast<char>('0' + digit)));
  }
  const std::vector<std::string_view> chars = Utf8Characters(pool);
  std::string name;
  for (std::size_t i = 0; i + tail.size() < characters; ++i) name += chars[i % chars.size()];
  for (const std::string& digit : tail) name += digit;
  return name;
}

namespace {

// Longitudinal ribs on both flanges of a box, in one to three runs along
// the main girder each ending at a node (the last at the girder's end), two
// to four ribs in a run and one more after reinforcement; the starts and
// lengths derived as the box-girder window's close derives them.
void AddRibRuns(Rng& rng, DataSet& ds) {
  const Long first = ds.MainGirderFirst + 2, last = ds.MainGirderLast + 2;
  const int runs = static_cast<int>(std::min<Long>(Int(rng, 1, 3), last - first + 1));
  std::vector<Long> ends;
  for (int k = 0; k + 1 < runs; ++k)
    ends.push_back(Int(rng, static_cast<int>(first), static_cast<int>(last) - 1));
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  ends.push_back(last);
  ds.LRibMaxUpper = ds.LRibMaxLower = static_cast<Long>(ends.size());
  ds.LRibsUpper.resize(3, ends.size() + 1);
  ds.LRibsLower.resize(3, ends.size() + 1);
  for (std::size_t state = 0; state <= 1; ++state) {
    ds.LRibCountUpper[state] = ds.LRibCountLower[state] = static_cast<Long>(ends.size());
    for (std::size_t k = 0; k < ends.size(); ++k) {
      LRibRecord run;
      run.EndNode = ends[k];
      run.RibCount = Int(rng, 2, 4) + static_cast<Long>(state);
      ds.LRibsUpper(state, k) = run;
      run.RibCount = Int(rng, 2, 4) + static_cast<Long>(state);
      ds.LRibsLower(state, k) = run;
    }
  }
  QuietUi quiet;
  CheckLRibInput(ds, quiet);
}

// ---- The widened shapes ----------------------------------------------------

// What a widened draw adds to an ordinary bridge, drawn once for its seed
// from a stream of its own: fixed supports 0.5 to 5 m from another (in the
// yard close to A1 and to each other, just ahead of A1, bents standing in
// the spans), short sections of 0.5 to 1 m between long ones, and girders
// of 60 to 80 nodes.
struct Widening {
  Rng rng;
  bool closeSupports = false;
  bool shortSections = false;
  int nodes = 0;  // the nodes wanted, 0 for as many as the members give
  // The supports and carriages wanted in all, 0 for as many as the launch
  // gives; and names of 30 to 40 characters for the sections, supports and
  // carriages. The widened family leaves both as they are here, so that
  // its bridges stay what their seeds made.
  int supportsWanted = 0;
  bool longNames = false;
  // Names of 30 to 40 characters for the carriages alone.
  bool longCarriageNames = false;
  // The carriages wanted, 0 for those the launch plan puts under its
  // groups: the others stand under main-girder nodes drawn at random. And
  // the fewest nodes a girder of `nodes` is drawn with.
  int carriagesWanted = 0;
  int fewestNodes = 62;
  // How far apart the bents drawn for supportsWanted stand at least, m.
  double supportsApart = 0.5;
  // Main-girder members in runs of long ones broken by clusters of short
  // ones (ShortMemberClusters), on a box girder where box is set.
  bool shortMembers = false;
  bool box = false;
};

Widening DrawWidening(std::uint64_t seed) {
  Widening w{Rng(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL)};
  do {
    w.closeSupports = Chance(w.rng, 0.65);
    w.shortSections = Chance(w.rng, 0.4);
    w.nodes = Chance(w.rng, 0.35) ? Int(w.rng, 60, 80) : 0;
  } while (!w.closeSupports && !w.shortSections && w.nodes == 0);
  return w;
}

// The nose and connection members a girder of w.nodes nodes is drawn
// with at most, so that its main girder takes the rest.
constexpr int kMostFrontMembers = 4;

// Spans of one typical length whose main girder holds about `mains`
// members of about `average` metres.
std::vector<double> SpansForMembers(Rng& rng, int spanCount, int mains, double average) {
  std::vector<double> spans;
  const double typical = mains * average / spanCount;
  for (int i = 0; i < spanCount; ++i) spans.push_back(Half(typical * Real(rng, 0.9, 1.1)));
  return spans;
}

// Exactly `count` members to the half metre that add up to length (at
// least half a metre each): the length shared out, the half metres left
// over given to members drawn at random.
std::vector<double> EvenMembers(Rng& rng, double length, int count) {
  count = std::max(1, std::min(count, static_cast<int>(std::floor(length / 0.5 + 1e-9))));
  const double base = std::max(0.5, std::floor(length / count * 2 + 1e-9) / 2);
  std::vector<double> out(static_cast<std::size_t>(count), base);
  int halves = static_cast<int>(std::lround((length - base * count) / 0.5));
  while (halves-- > 0) out[static_cast<std::size_t>(Int(rng, 0, count - 1))] += 0.5;
  return out;
}

// Members laid one after another up to a girder's length: each cut to what
// is left of it, and a remainder below half a metre joined to the member
// before, so that no member is shorter than the shortest a family asks for.
struct MembersToLength {
  double length = 0;
  std::vector<double> out;
  double sum = 0;

  double left() const { return length - sum; }
  void add(double m) {
    m = std::min(m, length - sum);
    if (length - sum - m < 0.5 - 1e-9) m = length - sum;
    out.push_back(m);
    sum += m;
  }
};

// Main-girder members in runs of one long length (longOne), each run
// followed by one or two short members of 0.5 or 1 m, the short ones a
// section of their own (0.5 or 1 m long) between the runs' sections; the
// ends of the sections go to sectionEnds.
std::vector<double> ShortSectionMembers(Rng& rng, double length, double longOne,
                                        std::vector<int>& sectionEnds) {
  sectionEnds.clear();
  MembersToLength members{length};
  while (members.left() > 1e-9) {
    // A run leaves room for short members and a run after them.
    int n = Int(rng, 1, 4);
    while (n > 1 && members.left() - n * longOne < longOne + 1.5) --n;
    for (; n > 0 && members.left() > 1e-9; --n) members.add(longOne);
    sectionEnds.push_back(static_cast<int>(members.out.size()) - 1);
    if (members.left() < longOne + 1.5) continue;  // the girder ends with a long section
    const int shortCount = Int(rng, 1, 2);
    for (int n = 0; n < shortCount; ++n)
      members.add(shortCount == 2 ? 0.5 : OneOf(rng, std::vector<double>{0.5, 1.0}));
    sectionEnds.push_back(static_cast<int>(members.out.size()) - 1);
  }
  return members.out;
}

// The members of ShortSectionMembers, as many as `mains` or near it where
// that is given (a run and its short members come to four members of
// 2.5 long ones and 0.875 m of short ones on average), of 3 to 8 m else.
std::vector<double> ShortSectionMembers(Rng& rng, double length, int mains,
                                        std::vector<int>& sectionEnds) {
  if (mains <= 0) {
    // Long enough for a run, short members and another run.
    std::vector<double> longOnes;
    for (double m : {3.0, 4.0, 5.0, 6.0, 8.0})
      if (2 * m + 1.5 <= length) longOnes.push_back(m);
    if (longOnes.empty()) longOnes.push_back(std::max(1.5, Half((length - 1.5) / 2 - 0.25)));
    return ShortSectionMembers(rng, length, OneOf(rng, longOnes), sectionEnds);
  }
  double longOne = std::max(1.5, Half((4 * length / mains - 0.875) / 2.5));
  std::vector<double> out;
  for (int tries = 0; tries < 8; ++tries) {
    out = ShortSectionMembers(rng, length, longOne, sectionEnds);
    const int count = static_cast<int>(out.size());
    if (count > mains + 4)
      longOne += 0.5;
    else if (count < mains - 4 && longOne > 1.5)
      longOne -= 0.5;
    else
      break;
  }
  return out;
}

// Main-girder members in runs of one to five of one long length (5 to 10 m,
// 12 to 36 of them on the girder where one fits so), each run but the last
// followed by a cluster of one to three short members of 0.5, 1 or 1.5 m
// in a drawn order (a 1.5 m member between a 0.5 m one and a long one
// among them): a short member's length has its neighbours' lengths over
// it in both rows a dimension chain gives it.
std::vector<double> ShortMemberClusters(Rng& rng, double length) {
  std::vector<double> longOnes;
  for (double m : {5.0, 6.0, 7.5, 8.0, 10.0})
    if (length / m <= 36 && length / m >= 12) longOnes.push_back(m);
  if (longOnes.empty()) longOnes.push_back(std::max(1.5, Half(length / 24)));
  const double longOne = OneOf(rng, longOnes);
  MembersToLength members{length};
  while (members.left() > 1e-9) {
    for (int n = Int(rng, 1, 5); n > 0 && members.left() > 1e-9; --n) members.add(longOne);
    if (members.left() < longOne + 4.5) continue;  // the girder ends with a run
    for (int n = Int(rng, 1, 3); n > 0; --n)
      members.add(OneOf(rng, std::vector<double>{0.5, 1.0, 1.5}));
  }
  return members.out;
}

// Adds a support at `at` (to the half metre) where it stands between the
// yard's rear support and A2 at least `apart` (half a metre or more) from
// every other.
bool AddSupport(std::vector<double>& supports, double at, double apart = 0.5) {
  at = std::round(at * 2) / 2;
  if (!(at > supports.front() + 0.4 && at < supports.back() - 0.4)) return false;
  for (double p : supports)
    if (std::abs(p - at) < apart - 1e-9) return false;
  supports.insert(std::upper_bound(supports.begin(), supports.end(), at), at);
  return true;
}

// Supports 0.5 to 5 m from another: yard supports close behind A1 and to
// each other, a bent just ahead of A1, and bents in the spans, near a pier
// or anywhere along the span, some in pairs. supports holds the yard's,
// the abutments and the piers, ascending; it gains the new ones.
void AddSomeCloseSupports(Rng& rng, std::vector<double>& supports) {
  auto near = [&] { return Half(Real(rng, 0.5, 5.0)); };
  if (Chance(rng, 0.6)) {
    const double behind = -near();
    AddSupport(supports, behind);
    if (Chance(rng, 0.5)) AddSupport(supports, behind - near());
  }
  if (Chance(rng, 0.3)) AddSupport(supports, supports.front() + near());
  if (Chance(rng, 0.4)) AddSupport(supports, near());
  const std::vector<double> piers(supports.begin(), supports.end());
  for (int bents = Int(rng, 0, 3); bents > 0; --bents) {
    // A span between the abutment A1 (at the datum) and A2, of 2 m at least.
    std::vector<std::pair<double, double>> spans;
    for (std::size_t i = 0; i + 1 < piers.size(); ++i)
      if (piers[i] > -1e-9 && piers[i + 1] - piers[i] >= 2)
        spans.push_back({piers[i], piers[i + 1]});
    if (spans.empty()) break;
    const auto [from, to] = OneOf(rng, spans);
    const double at = Chance(rng, 0.5) ? (Chance(rng, 0.5) ? from + near() : to - near())
                                       : Real(rng, from + 0.5, to - 0.5);
    if (AddSupport(supports, at) && Chance(rng, 0.5))
      AddSupport(supports, std::round(at * 2) / 2 + (Chance(rng, 0.5) ? 1 : -1) * near());
  }
}

// Bents at places drawn along the girder's way, from the yard's rear
// support to A2, until supports holds `wanted` of them (or no more find
// room `apart` from the others).
void AddSupportsUpTo(Rng& rng, std::vector<double>& supports, std::size_t wanted,
                     double apart = 0.5) {
  for (int tries = 0; tries < 2000 && supports.size() < wanted; ++tries)
    AddSupport(supports, Real(rng, supports.front(), supports.back()), apart);
}

// Carriages under main-girder nodes (1 .. mains) drawn at random, apart
// from those the plan holds, until it holds `wanted` of them or every
// main-girder node holds one.
void AddCarriagesUpTo(Rng& rng, LaunchPlan& plan, int mains, std::size_t wanted) {
  std::vector<Long> free;
  for (Long node = 1; node <= mains; ++node)
    if (std::find(plan.carriageNodes.begin(), plan.carriageNodes.end(), node) ==
        plan.carriageNodes.end())
      free.push_back(node);
  std::shuffle(free.begin(), free.end(), rng);
  for (std::size_t k = 0; k < free.size() && plan.carriageNodes.size() < wanted; ++k)
    plan.carriageNodes.push_back(free[k]);
}

// As AddSomeCloseSupports, drawn again until one support at least is added.
void AddCloseSupports(Rng& rng, std::vector<double>& supports) {
  const std::size_t before = supports.size();
  for (int round = 0; round < 10 && supports.size() == before; ++round)
    AddSomeCloseSupports(rng, supports);
}

// One draw of a bridge, widened where widen is given; none when no launch
// of its girder was found that holds, unless the draw is the last one
// allowed. An ordinary draw takes nothing from the widening's stream, so
// that its bridge stays what its seed always made.
std::optional<GeneratedBridge> DrawBridge(Rng& rng, std::uint64_t seed, bool last,
                                          Widening* widen) {
  std::ostringstream summary;

  // Spans between the abutments A1 (at the datum) and A2, of one typical
  // length each within a quarter of it.
  const int spanCount = Int(rng, 1, 4);
  double typical = std::exp(Real(rng, std::log(6.0), std::log(60.0)));
  std::vector<double> spans;
  for (int i = 0; i < spanCount; ++i) spans.push_back(Half(typical * Real(rng, 0.75, 1.25)));
  // A girder of so many nodes: spans long enough for its members.
  int mainsWanted = 0;
  double averageMember = 0;
  if (widen != nullptr && widen->shortMembers) {
    // Spans for 20 to 36 members of about 6 m, short ones among them.
    spans = SpansForMembers(widen->rng, spanCount, Int(widen->rng, 20, 36), 6.0);
    double sum = 0;
    for (double s : spans) sum += s;
    typical = sum / spanCount;
  } else if (widen != nullptr && widen->nodes > 0) {
    mainsWanted = std::clamp(widen->nodes, widen->fewestNodes, 78) - 1 - kMostFrontMembers / 2;
    averageMember = OneOf(widen->rng, std::vector<double>{1.0, 1.5, 2.0, 2.5, 3.0});
    spans = SpansForMembers(widen->rng, spanCount, mainsWanted, averageMember);
    double sum = 0;
    for (double s : spans) sum += s;
    typical = sum / spanCount;
  }
  double mainLength = 0;
  for (double s : spans) mainLength += s;
  const double longest = *std::max_element(spans.begin(), spans.end());

  std::string memberHow;
  std::vector<int> shortSectionEnds;
  const std::vector<double> mainLengths = [&] {
    if (widen != nullptr && widen->shortMembers) {
      memberHow = "long runs with clusters of short members between";
      return ShortMemberClusters(widen->rng, mainLength);
    }
    if (widen != nullptr && widen->shortSections) {
      memberHow = "long runs with short sections between";
      return ShortSectionMembers(widen->rng, mainLength, mainsWanted, shortSectionEnds);
    }
    if (mainsWanted > 0) {
      memberHow = "members of about " + std::to_string(averageMember).substr(0, 3) + " m";
      return EvenMembers(widen->rng, mainLength, mainsWanted);
    }
    return MainMemberLengths(rng, mainLength, memberHow);
  }();
  const int mains = static_cast<int>(mainLengths.size());

  // A nose of 0.55 to 0.8 of the longest span (always on a single span,
  // which cannot be launched without), with a short connection structure.
  const bool nose = spanCount == 1 || Chance(rng, 0.75);
  std::vector<double> noseLengths, connectionLengths;
  if (nose) {
    noseLengths = Parts(Half(longest * Real(rng, 0.55, 0.8)), Int(rng, 1, 3));
    if (Chance(rng, 0.8)) connectionLengths.push_back(Half(Real(rng, 0.5, 3)));
  }

  // Plates: one web height for the bridge, thicker flanges over the piers.
  const double webHeight = std::clamp(std::round(typical / Real(rng, 16, 22) * 20) / 20, 0.5, 3.0);
  const bool box = Chance(rng, 0.3) || (widen != nullptr && (widen->shortSections || widen->box));
  const Plates spanPlates = MakePlates(webHeight, false, box);
  const Plates pierPlates = MakePlates(webHeight, true, box);
  // Where the inner piers stand on the main girder at the end of the launch.
  std::vector<double> pierAt;
  for (int i = 0; i + 1 < spanCount; ++i)
    pierAt.push_back((pierAt.empty() ? 0.0 : pierAt.back()) + spans[static_cast<std::size_t>(i)]);
  auto nearPier = [&](double from, double to) {
    for (double p : pierAt)
      if (from - 0.15 * longest <= p && p <= to + 0.15 * longest) return true;
    return false;
  };

  // Sections of the main girder: runs of members, pier or span plates by
  // where they stand at the end of the launch.
  std::vector<int> sectionEnds =
      RunEnds(rng, mainLengths, std::max(mainLength / Int(rng, 1, 6), 0.5));
  if (!shortSectionEnds.empty()) sectionEnds = shortSectionEnds;
  std::vector<bool> pierSection;
  std::vector<int> sectionOfMember(static_cast<std::size_t>(mains));
  for (std::size_t s = 0, first = 0; s < sectionEnds.size(); ++s) {
    const int last = sectionEnds[s];
    const double to = Sum(mainLengths, 0, last);
    pierSection.push_back(nearPier(to - Sum(mainLengths, static_cast<int>(first), last), to));
    for (int j = static_cast<int>(first); j <= last; ++j)
      sectionOfMember[static_cast<std::size_t>(j)] = static_cast<int>(s);
    first = static_cast<std::size_t>(last) + 1;
  }

  std::vector<MemberSpec> members;
  for (int j = 0; j < mains; ++j) {
    const Plates& p =
        pierSection[static_cast<std::size_t>(sectionOfMember[static_cast<std::size_t>(j)])]
            ? pierPlates
            : spanPlates;
    members.push_back({2, mainLengths[static_cast<std::size_t>(j)], p.inertia, p.weight, 0, 1});
  }
  for (double c : connectionLengths)
    members.push_back({1, c, spanPlates.inertia, 0.6 * spanPlates.weight, 0, 1});
  for (std::size_t k = 0; k < noseLengths.size(); ++k) {
    // Tapering towards the tip.
    const double share = 0.18 - 0.03 * static_cast<double>(k);
    members.push_back(
        {0, noseLengths[k], share * spanPlates.inertia, share * spanPlates.weight, 0, 1});
  }
  const int memberCount = static_cast<int>(members.size());
  double totalLength = 0;
  for (const MemberSpec& m : members) totalLength += m.Length;

  // Blocks of the main girder: runs of members some 6 to 14 m long; the
  // connection structure and the nose one block each.
  const std::vector<int> blockEnds = RunEnds(rng, mainLengths, Real(rng, 6, 14));
  std::vector<double> mainBlockLengths;
  for (std::size_t b = 0, first = 0; b < blockEnds.size(); ++b) {
    mainBlockLengths.push_back(Sum(mainLengths, static_cast<int>(first), blockEnds[b]));
    first = static_cast<std::size_t>(blockEnds[b]) + 1;
  }
  double frontLength = 0;  // connection structure and nose
  for (double c : connectionLengths) frontLength += c;
  for (double n : noseLengths) frontLength += n;

  // Where the launch holds the girder: the yard's temporary supports, the
  // block groups, the carriages and the start, drawn until a walk of the
  // launch finds the girder on two supports or more and clear of tipping
  // either way at every place of its tip.
  GirderShape shape;
  shape.total = totalLength;
  shape.nodeX.push_back(0);
  for (const MemberSpec& m : members) {
    shape.nodeX.push_back(shape.nodeX.back() + m.Length);
    shape.weight.push_back(m.Weight);
  }
  for (std::size_t b = 0; b < blockEnds.size(); ++b)
    shape.mainBlockRearNode.push_back(b == 0 ? 1 : blockEnds[b - 1] + 2);
  shape.mainLength = mainLength;
  std::vector<double> bridgeSupports{0};
  for (double s : spans) bridgeSupports.push_back(bridgeSupports.back() + s);
  LaunchPlan plan;
  bool holds = false;
  std::vector<double> heldBy = bridgeSupports;  // the abutments, piers and bents
  for (int attempt = 0; attempt < 40 && !holds; ++attempt) {
    plan = PlanLaunch(rng, shape, mainLengths, longest);
    if (widen != nullptr && widen->carriagesWanted > 0)
      AddCarriagesUpTo(widen->rng, plan, mains, static_cast<std::size_t>(widen->carriagesWanted));
    heldBy = bridgeSupports;
    if (widen != nullptr && widen->closeSupports) {
      std::vector<double> all = plan.yard;
      all.insert(all.end(), bridgeSupports.begin(), bridgeSupports.end());
      AddCloseSupports(widen->rng, all);
      const auto a1 = std::lower_bound(all.begin(), all.end(), -1e-9);
      plan.yard.assign(all.begin(), a1);
      heldBy.assign(a1, all.end());
    }
    if (widen != nullptr && widen->supportsWanted > 0) {
      std::vector<double> all = plan.yard;
      all.insert(all.end(), heldBy.begin(), heldBy.end());
      const std::size_t carriages = plan.carriageNodes.size();
      const std::size_t wanted = static_cast<std::size_t>(widen->supportsWanted);
      AddSupportsUpTo(widen->rng, all, wanted > carriages + 2 ? wanted - carriages : 2,
                      widen->supportsApart);
      const auto a1 = std::lower_bound(all.begin(), all.end(), -1e-9);
      plan.yard.assign(all.begin(), a1);
      heldBy.assign(a1, all.end());
    }
    holds = LaunchHolds(shape, plan, heldBy);
  }
  if (!holds && !last) return std::nullopt;
  const std::vector<Long>& groupOf = plan.groupOf;
  const Long groupCount = *std::max_element(groupOf.begin(), groupOf.end());
  const int mainBlocks = static_cast<int>(mainBlockLengths.size());
  std::vector<double> supports = plan.yard;
  supports.insert(supports.end(), heldBy.begin(), heldBy.end());

  // Names, one style per kind.
  const NameStyle nodeNames = PickNameStyle(rng);
  NameStyle sectionNames = PickNameStyle(rng);
  const NameStyle blockNames = PickNameStyle(rng);
  NameStyle supportNames = PickNameStyle(rng), carriageNames = PickNameStyle(rng);
  const NameStyle weightNames = PickNameStyle(rng);
  if (widen != nullptr && (widen->longNames || widen->longCarriageNames))
    for (NameStyle* style : {&sectionNames, &supportNames, &carriageNames}) {
      if (!widen->longNames && style != &carriageNames) continue;
      style->characters = static_cast<std::size_t>(Int(widen->rng, 30, 40));
      style->fullWidth = !Chance(widen->rng, 0.2);
    }

  std::vector<BlockSpec> blocks;
  for (int b = 0; b < mainBlocks; ++b)
    blocks.push_back({2, groupOf[static_cast<std::size_t>(b)],
                      mainBlockLengths[static_cast<std::size_t>(b)], 0, ""});
  if (!connectionLengths.empty()) blocks.push_back({1, 1, connectionLengths[0], 0, ""});
  if (!noseLengths.empty()) {
    double n = 0;
    for (double l : noseLengths) n += l;
    blocks.push_back({0, 1, n, 0, ""});
  }
  for (std::size_t b = 0; b < blocks.size(); ++b)
    blocks[b].Name = NameOf(blockNames, kBlockPool, b + 1);

  DataSet girder = MakeGirder(members, blocks);
  girder.WeightPerMember = 1;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(girder.MemberCount); ++i)
    girder.Members[i].NodeName = NameOf(nodeNames, kNodePool, i + 1);

  // Sections: the main girder's runs, then the connection and the nose.
  {
    std::vector<SectionRecord> sections;
    for (std::size_t s = 0, first = 0; s < sectionEnds.size(); ++s) {
      SectionRecord r;
      r.Kind = 2;
      r.Length = Sum(mainLengths, static_cast<int>(first), sectionEnds[s]);
      sections.push_back(r);
      first = static_cast<std::size_t>(sectionEnds[s]) + 1;
    }
    if (!connectionLengths.empty()) sections.push_back({"", 1, connectionLengths[0]});
    if (!noseLengths.empty()) {
      // One section per nose member or one for the whole nose.
      if (Chance(rng, 0.5)) {
        for (double l : noseLengths) sections.push_back({"", 0, l});
      } else {
        double n = 0;
        for (double l : noseLengths) n += l;
        sections.push_back({"", 0, n});
      }
    }
    for (std::size_t s = 0; s < sections.size(); ++s)
      sections[s].Name = NameOf(sectionNames, kSectionPool, s + 1);
    girder.SectionCount = static_cast<Long>(sections.size());
    sections.push_back(SectionRecord{});
    girder.Sections = std::move(sections);
  }
  DeriveInput(girder);

  SetFixedSupports(girder, supports);
  for (std::size_t i = 0; i < supports.size(); ++i)
    girder.FixedSupports[i].Name = NameOf(supportNames, kSupportPool, i + 1);

  for (std::size_t c = 0; c < plan.carriageNodes.size(); ++c)
    AddCarriage(girder, plan.carriageNodes[c], 0, NameOf(carriageNames, kCarriagePool, c + 1));

  // Counterweights on the rear nodes: shown in the model figure; the
  // automatic step table never puts them on.
  const int weights = Int(rng, 0, 2);
  for (int w = 0; w < weights; ++w)
    AddCounterWeight(girder, 1 + w, std::round(Real(rng, 50, 400)),
                     NameOf(weightNames, kWeightPool, static_cast<std::size_t>(w) + 1));

  // The launch: from the planned start until the rear end of the main
  // girder stands over A1; a group joins when the rear end has come up to
  // the yard's rear support, a carriage is taken away just before it.
  SetAutoSteps(girder, plan.start, totalLength - plan.start, Half(totalLength / Int(rng, 8, 30)));
  girder.StepPierBefore = Chance(rng, 0.5) ? 1 : 0;
  girder.StepPierAfter = Chance(rng, 0.3) ? 1 : 0;
  girder.StepPierBeforeDist = Half(Real(rng, 0.5, 3));
  girder.StepPierAfterDist = Half(Real(rng, 0.5, 3));
  girder.BlockAddMode = 0;
  girder.BlockAddDistA = -plan.yard.front();
  girder.BlockAddDistB = 10;
  girder.MoveRemoveDist = plan.removeDistance;
  girder.StepInCount = 0;
  girder.StepInData.assign(1, StepInRecord{});

  // Stiffeners: panels about a web height wide, a row of horizontal
  // stiffeners in the upper part of a high web.
  for (Long k = 0; k <= girder.MainGirderLast - girder.MainGirderFirst; ++k) {
    StiffPanelRecord& panels = girder.StiffPanels[static_cast<std::size_t>(k)];
    const double length =
        girder.Members[static_cast<std::size_t>(girder.MainGirderFirst + k)].Length;
    const int count = std::clamp(
        static_cast<int>(std::ceil(length / (webHeight * Real(rng, 0.8, 1.5)) - 1e-9)), 1, 9);
    panels.PanelCount = count;
    double sum = 0;
    for (int p = 0; p < count; ++p) {
      const double width =
          p + 1 < count ? std::round(length / count * 10000) / 10000 : length - sum;
      panels.Widths[static_cast<std::size_t>(p)] = width;
      sum += width;
      girder.HorizStiffs(static_cast<std::size_t>(p), static_cast<std::size_t>(k)).UpperRows =
          webHeight > 2.2 ? 2 : (webHeight > 1.2 ? 1 : 0);
    }
  }

  DataSet ds;
  InitNewFile(ds);
  static_cast<GirderInput&>(ds) = girder;
  ds.ProjectTitle = "生成橋 " + std::to_string(seed);
  ds.BridgeType = box ? 2 : 1;
  ds.InputStatus = {1, 1, 1, 5, 1, 1, 1, 3, 3, 1, 0};
  ds.SectInputStatus = {1, 5, box ? Byte{5} : Byte{1}, box ? Byte{1} : Byte{5}, 5, 5, 5, 0, 0};
  ds.UnevenFactorM = 1.0;
  ds.UnevenFactorS = 1.0;
  ds.UnevenFactorR = 1.0;
  ds.LowerCheckMethod = static_cast<Byte>(Int(rng, 0, 3));
  ds.WebGuideOn = ds.LowerCheckMethod == 0 ? 0 : 1;
  ds.WebInputStatus[0] = 1;
  if (box)
    ds.GirderHeightBGL = ds.GirderHeightBGR = webHeight;
  else
    ds.GirderHeightIG = webHeight + pierPlates.row.Tfu + pierPlates.row.Tfl;
  ds.SectCheckData.resize(3, 2 * static_cast<std::size_t>(ds.SectionCount) + 1);
  for (std::size_t s = 0; s < sectionEnds.size(); ++s) {
    const SectCheckRecord& row = pierSection[s] ? pierPlates.row : spanPlates.row;
    for (std::size_t state = 0; state <= 1; ++state)
      ds.SectCheckData(state, 2 * s) = ds.SectCheckData(state, 2 * s + 1) = row;
  }
  if (box) AddRibRuns(rng, ds);

  summary << (widen == nullptr             ? "seed "
              : widen->carriagesWanted > 0 ? "crowded-step seed "
              : widen->longNames           ? "long-named seed "
              : widen->shortMembers        ? "short-member seed "
                                           : "widened seed ")
          << seed << ": " << (box ? "box girder, " : "plate girder, ") << spanCount
          << " span(s) of";
  for (double s : spans) summary << " " << s;
  summary << " m, main girder " << mainLength << " m of " << mains << " " << memberHow << ", "
          << (nose ? "nose " + std::to_string(frontLength).substr(0, 5) + " m" : "no nose") << ", "
          << memberCount << " members, yard support(s) at";
  for (double y : plan.yard) summary << " " << y;
  if (heldBy.size() != bridgeSupports.size()) {
    summary << ", bents at";
    for (double b : heldBy)
      if (std::find(bridgeSupports.begin(), bridgeSupports.end(), b) == bridgeSupports.end())
        summary << " " << b;
  }
  summary << ", start " << plan.start << ", " << groupCount << " group(s), "
          << plan.carriageNodes.size() << " carriage(s), " << sectionEnds.size()
          << " main-girder section(s), " << girder.MemberCount + 1 << " nodes"
          << (holds ? "" : " (no launch found that holds)") << ", web " << webHeight << " m, names "
          << nodeNames.characters << "/" << sectionNames.characters << "/" << blockNames.characters
          << "/" << supportNames.characters << "/" << carriageNames.characters << "/"
          << weightNames.characters;
  return GeneratedBridge{std::move(ds), summary.str()};
}

}  // namespace

namespace {

constexpr int kDraws = 5;

}  // namespace

GeneratedBridge GenerateBridge(std::uint64_t seed) {
  Rng rng(seed);
  for (int draw = 1;; ++draw)
    if (std::optional<GeneratedBridge> bridge = DrawBridge(rng, seed, draw == kDraws, nullptr))
      return std::move(*bridge);
}

GeneratedBridge GenerateWidenedBridge(std::uint64_t seed) {
  Widening widen = DrawWidening(seed);
  Rng rng(seed * 0xD1342543DE82EF95ULL + 0x2545F4914F6CDD1DULL);
  for (int draw = 1;; ++draw)
    if (std::optional<GeneratedBridge> bridge = DrawBridge(rng, seed, draw == kDraws, &widen))
      return std::move(*bridge);
}

GeneratedBridge GenerateLongNamedBridge(std::uint64_t seed) {
  Widening widen{Rng(seed * 0xBF58476D1CE4E5B9ULL + 0x94D049BB133111EBULL)};
  widen.shortSections = true;
  widen.supportsWanted = Int(widen.rng, 20, 40);
  widen.longNames = true;
  Rng rng(seed * 0x94D049BB133111EBULL + 0x9E3779B97F4A7C15ULL);
  for (int draw = 1;; ++draw)
    if (std::optional<GeneratedBridge> bridge = DrawBridge(rng, seed, draw == kDraws, &widen))
      return std::move(*bridge);
}

GeneratedBridge GenerateCrowdedStepBridge(std::uint64_t seed) {
  Widening widen{Rng(seed * 0x2545F4914F6CDD1DULL + 0xBF58476D1CE4E5B9ULL)};
  widen.longCarriageNames = true;
  widen.shortSections = Chance(widen.rng, 0.5);
  widen.supportsApart = 2.0;
  widen.fewestNodes = 24;
  widen.nodes = Int(widen.rng, 24, 40);
  widen.carriagesWanted = Int(widen.rng, 12, 16);
  widen.supportsWanted = widen.carriagesWanted + Int(widen.rng, 15, 24);
  Rng rng(seed * 0x9E3779B97F4A7C15ULL + 0xD1342543DE82EF95ULL);
  for (int draw = 1;; ++draw)
    if (std::optional<GeneratedBridge> bridge = DrawBridge(rng, seed, draw == kDraws, &widen))
      return std::move(*bridge);
}

GeneratedBridge GenerateShortMemberBridge(std::uint64_t seed) {
  Widening widen{Rng(seed * 0xD6E8FEB86659FD93ULL + 0x2545F4914F6CDD1DULL)};
  widen.shortMembers = true;
  widen.box = Chance(widen.rng, 0.5);
  widen.closeSupports = Chance(widen.rng, 0.3);
  Rng rng(seed * 0xBF58476D1CE4E5B9ULL + 0xD6E8FEB86659FD93ULL);
  for (int draw = 1;; ++draw)
    if (std::optional<GeneratedBridge> bridge = DrawBridge(rng, seed, draw == kDraws, &widen))
      return std::move(*bridge);
}

std::string CalculateGeneratedBridge(DataSet& ds, int reinforceMode) {
  ScriptedUi ui;
  RunSampleCommands(ds, ui,
                    {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck,
                     CalcCommand::SectReinforce, CalcCommand::WebCheck});
  if (ds.CalcDone[4] == 1) {
    AppState app;
    WebMsgControls controls;
    ReadCalcWebMsg(ds, controls);
    controls.reinforceMode = reinforceMode;
    CalcWebMsgCalculate(ds, app, controls, ui, CalcWebCheck);
  }
  for (const UiEvent& box : ui.boxes())
    if (box.icon == Icon::Error && box.title != kTurnDangerTitle)
      return box.title + ": " + box.text;
  static const char* const kCommands[] = {"steps",         "section forces",
                                          "section check", "section check after reinforcement",
                                          "web check",     "web check after reinforcement"};
  for (std::size_t k = 0; k < ds.CalcDone.size() && k < std::size(kCommands); ++k)
    if (ds.CalcDone[k] != 1) return std::string(kCommands[k]) + " not finished";
  return "";
}

}  // namespace girvane::testing
