// Every member's length on the model figure, with our fonts' metrics: a
// girder whose short members between long ones find both rows over them
// taken by their neighbours' lengths.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "figures/model_figure.h"
#include "gui/print/text_boxes.h"
#include "model/app_state.h"
#include "model/number_format.h"
#include "platform/qt_text_metrics.h"
#include "report/report_context.h"
#include "report/report_driver.h"

namespace girvane::gui {
namespace {

using testing::CanvasTextBoxes;
using testing::LayoutFaults;
using testing::TextBox;

// A name of so many characters of pool (full-width, three bytes each)
// ending in the full-width digits of number.
std::string Named(const std::string& pool, std::size_t characters, std::size_t number) {
  static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string end;
  for (std::size_t n = number; n > 0 || end.empty(); n /= 10) end = digits[n % 10] + end;
  std::string name;
  for (std::size_t k = 0; name.size() / 3 + end.size() / 3 < characters; k = (k + 3) % pool.size())
    name += pool.substr(k, 3);
  return name + end;
}

// A plate girder of 42 main members of 8 m broken by clusters of 0.5 to
// 1.5 m members (a 1.5 m member between a 0.5 m one and an 8 m one among
// them), a 2 m connection and a 73 m nose, with the member weights of a
// plate girder (103.784 kN/m), four sections and eighteen blocks named
// with twelve characters and a counterweight named with forty: the load
// row's values and the chains' names leave the node chain's lengths two
// rows.
DataSet ShortMembersBetweenLongOnes() {
  const std::vector<double> main = {8,   8, 8, 8, 0.5, 8,   8, 8,   8, 1, 1,   0.5, 8, 1.5,
                                    1.5, 1, 8, 8, 8,   8,   1, 1.5, 1, 8, 8,   8,   8, 0.5,
                                    1,   8, 8, 1, 0.5, 1.5, 8, 8,   8, 8, 0.5, 1.5, 8, 3.5};
  DataSet ds;
  const std::size_t n = main.size() + 2;
  ds.MemberCount = static_cast<Long>(n);
  ds.Members.assign(n + 1, MemberRecord{});
  double x = 0;
  for (std::size_t i = 0; i < n; ++i) {
    MemberRecord& m = ds.Members[i];
    m.Kind = i < main.size() ? 2 : i == main.size() ? 1 : 0;
    m.Length = i < main.size() ? main[i] : i == main.size() ? 2.0 : 73.0;
    m.Weight = m.Kind == 2 ? 103.784 : m.Kind == 1 ? 47.8632 : 14.359;
    m.XStart = x;
    x += m.Length;
    m.XEnd = x;
    m.NodeName = "N" + std::to_string(i + 1);
  }
  ds.Members[n].NodeName = "N" + std::to_string(n + 1);
  ds.MemberTotalLength = ds.SectionTotalLength = ds.BlockTotalLength = x;
  const std::vector<std::pair<Byte, double>> sections = {{2, 112}, {2, 100.5}, {1, 2}, {0, 73}};
  ds.SectionCount = static_cast<Long>(sections.size());
  ds.Sections.assign(sections.size() + 1, SectionRecord{});
  for (std::size_t s = 0; s < sections.size(); ++s)
    ds.Sections[s] = {Named("径間部支点断面", 12, s + 1), sections[s].first, sections[s].second};
  std::vector<std::pair<Byte, double>> blocks;
  for (double b : {16.0, 16.0, 16.5, 16.0, 10.5, 12.0, 16.0, 11.5, 16.0, 8.0, 9.5, 16.0, 11.0, 16.0,
                   18.0, 3.5})
    blocks.push_back({2, b});
  blocks.push_back({1, 2});
  blocks.push_back({0, 73});
  ds.BlockCount = static_cast<Long>(blocks.size());
  ds.Blocks.assign(blocks.size() + 1, BlockRecord{});
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    ds.Blocks[b].Name = Named("主桁ブロック", 12, b + 1);
    ds.Blocks[b].Kind = blocks[b].first;
    ds.Blocks[b].Length = blocks[b].second;
  }
  ds.WeightPerMember = 1;
  ds.WeightCount = 1;
  ds.CounterWeights.assign(2, CounterWeightRecord{});
  ds.CounterWeights[0].Name = Named("カウンターウェイト", 40, 1);
  ds.CounterWeights[0].Weight = 266;
  ds.CounterWeights[0].NodeNo = 1;
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 1;
  return ds;
}

// The lengths of the figure's chains that stand nowhere on the drawing,
// and the faults of the texts that write them.
struct LengthsFound {
  std::multiset<std::string> missing;
  std::vector<std::string> faults;
};

LengthsFound Lengths(const Canvas& canvas, const QtTextMetrics& metrics, const DataSet& ds) {
  LengthsFound found;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.MemberCount); ++i)
    found.missing.insert(formatNumberOrPlain(ds.Members[i].Length, ds.FigModelFmtDim));
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.SectionCount); ++i)
    found.missing.insert(formatNumberOrPlain(ds.Sections[i].Length, ds.FigModelFmtDim));
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.BlockCount); ++i)
    found.missing.insert(formatNumberOrPlain(ds.Blocks[i].Length, ds.FigModelFmtDim));
  const std::multiset<std::string> lengths = found.missing;
  std::vector<TextBox> values;
  for (TextBox& box : CanvasTextBoxes(canvas, metrics)) {
    if (lengths.count(box.text) == 0) continue;
    if (auto at = found.missing.find(box.text); at != found.missing.end()) found.missing.erase(at);
    values.push_back(std::move(box));
  }
  found.faults = LayoutFaults(values);
  return found;
}

// The girder's model figure as its window draws it and as the report
// prints it on A4 landscape, in Japanese with its caption: the 1.5 m and
// 1.0 m members' lengths, whose rows their neighbours' lengths take, stand
// beside those in their rows, still over their members, and every
// member's, section's and block's length stands once, on no other.
TEST(ModelFigureLengths, ShortMembersBetweenLongOnesKeepTheirLengths) {
  QtTextMetrics metrics;
  const DataSet girder = ShortMembersBetweenLongOnes();
  {
    SCOPED_TRACE("window");
    DataSet ds = girder;
    Canvas canvas(metrics);
    ASSERT_TRUE(DrawModelFigure(canvas, ds, 0));
    const LengthsFound found = Lengths(canvas, metrics, ds);
    EXPECT_TRUE(found.missing.empty()) << found.missing.size() << " missing, first "
                                       << (found.missing.empty() ? "" : *found.missing.begin());
    EXPECT_TRUE(found.faults.empty()) << found.faults.front();
  }
  SCOPED_TRACE("report, A4 landscape");
  DataSet ds = girder;
  ds.OutputStatus[0] = 1;
  ds.PrtFigNo = 1;
  ds.PrtItems[ItemFigModel].PrintFlag = 1;
  ds.PrtItems[ItemFigModel].PaperSize = PaperA4;
  ds.PrtItems[ItemFigModel].Orientation = 1;
  AppState app;
  ReportChapters chapters;
  chapters.PrtFigModel = StandardChapters().PrtFigModel;
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, chapters);
  std::size_t pictures = 0;
  for (int number = 1; number <= doc.pageCount(); ++number)
    for (const testing::PlacedPicture& picture : testing::PagePictures(doc, number)) {
      ++pictures;
      const LengthsFound found = Lengths(*picture.canvas, metrics, ds);
      EXPECT_TRUE(found.missing.empty()) << found.missing.size() << " missing, first "
                                         << (found.missing.empty() ? "" : *found.missing.begin());
      EXPECT_TRUE(found.faults.empty()) << found.faults.front();
    }
  EXPECT_EQ(pictures, 1u);
}

}  // namespace
}  // namespace girvane::gui
