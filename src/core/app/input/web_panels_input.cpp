/*
 * Six grids edit the web panel table of one web: tabs 0 to 2 show the upper part of each panel
 * record and tabs 3 to 5 the lower part, each as dimensions, stresses and stiffener positions. A
 * Column list per tab ties each grid column to a record field, a cell format and the unit factor
 * between store and grid, so ShowField and TakeField serve every tab alike. DesignWebPanelSheets
 * lays out the headings, ReadInWebCond2 sizes the table and shows it, and the handlers keep
 * labels, group counts and grade yields in step while editing. WriteInWebCond2 cuts the table to
 * the count and stores the cells back.
 */
#include "app/input/web_panels_input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/input/edited_values.h"
#include "app/input/grid_headings.h"
#include "draw/sheet.h"
#include "model/count_text.h"
#include "section/steel_grade.h"
#include "ui/ui.h"

namespace girvane {

namespace {

// What a column shows of a part record.
enum class Field {
  None,
  Label,
  Group,
  Member,
  Panel,
  UpperFlange,
  UpperEscape,
  LowerFlange,
  LowerEscape,
  PanelWidth,
  WebHeight,
  WebThick,
  Bearing,
  Grade,
  Yield,
  SigmaU,
  SigmaL,
  Tau,
  Reaction,
  RowsUpper0,
  RowsLower0,
  RowsUpper1,
  RowsLower1,
  Vertical1,
  PosUpper1,
  PosUpper21,
  PosUpper22,
  PosLower1,
  PosLower21,
  PosLower22,
};

// Static is the No column, which ShowField and TakeField skip; Escape and GradeList are list cells
// whose chosen index is stored in a byte.
enum class Kind { Number, Text, Integer, Escape, GradeList, Static };

// One grid column: three heading rows, the width, the cell kind and the record field it shows;
// decimals apply to Number cells, min and max bound Integer cells, and state picks the element of
// the position arrays.
struct Column {
  const char* h1;
  const char* h2;
  const char* h3;
  double width;  // 0: the default
  Kind kind;
  Field field;
  int decimals = 0;
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  int state = 0;  // stiffener positions: the state
  bool centred = false;
};

// The group column takes any 32-bit whole number, while the member and panel numbers are bounded 1
// to 32767.
constexpr double Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();

const Column NumberColumn{"No", "", "", 4, Kind::Static, Field::None};
const Column LabelColumn{"名称", "", "", 0, Kind::Text, Field::Label};
const Column LabelColumn8{"名称", "", "", 8, Kind::Text, Field::Label};

// Grid columns 1 to 12 are the same on both sides; the lower side adds the bearing width as column
// 13, which shifts the stiffener counts from columns 13 to 17 to columns 14 to 18, the offset
// HeadingSpansOf and CopyCountToGroup rely on.
std::vector<Column> DimensionColumns(bool lower) {
  std::vector<Column> c = {
      NumberColumn,
      LabelColumn,
      {"自動", "補強", "ｸﾞﾙｰﾌﾟ", 5, Kind::Integer, Field::Group, 0, Int32Min, Int32Max},
      {"照査", "部材", "No", 5, Kind::Integer, Field::Member, 0, 1, 32767},
      {"位置", "パネル", "No", 5, Kind::Integer, Field::Panel, 0, 1, 32767},
      {"上ﾌﾗ", "板厚", "[mm]", 4.25, Kind::Number, Field::UpperFlange, 0},
      {"ﾝｼﾞ", "逃げ", "方向", 4.25, Kind::Escape, Field::UpperEscape},
      {"下ﾌﾗ", "板厚", "[mm]", 4.25, Kind::Number, Field::LowerFlange, 0},
      {"ﾝｼﾞ", "逃げ", "方向", 4.25, Kind::Escape, Field::LowerEscape},
      {"パネル", "幅", "[mm]", 6, Kind::Number, Field::PanelWidth, 1},
      {"腹", "高さ", "[mm]", 6, Kind::Number, Field::WebHeight, 1},
      {"板", "板厚", "[mm]", 5, Kind::Number, Field::WebThick, 0},
  };
  if (lower) {
    Column bearing{"支圧幅", "", "[mm]", 6, Kind::Number, Field::Bearing, 1};
    bearing.centred = true;
    c.push_back(bearing);
  }
  // Horizontal stiffener levels take 0 to 2 per side, before (index 0) and after (index 1)
  // reinforcement; only the after state has a vertical stiffener count here.
  c.push_back({"補剛", "水平", "上側", 4, Kind::Integer, Field::RowsUpper0, 0, 0, 2});
  c.push_back({"材", "段数", "下側", 4, Kind::Integer, Field::RowsLower0, 0, 0, 2});
  c.push_back({"", "水平", "上側", 4, Kind::Integer, Field::RowsUpper1, 0, 0, 2});
  c.push_back({"補強", "段数", "下側", 4, Kind::Integer, Field::RowsLower1, 0, 0, 2});
  c.push_back({"後", "垂直", "材数", 4, Kind::Integer, Field::Vertical1, 0, 0, 5});
  return c;
}

// The lower tab puts the grade list and the yield point first and adds the reaction, so its σu
// stands in column 5 instead of 3.
std::vector<Column> StressColumns(bool lower) {
  std::vector<Column> c = {NumberColumn, LabelColumn8};
  if (lower) {
    c.push_back({"下側", "照査時の", "腹板材質", 9.5, Kind::GradeList, Field::Grade});
    c.push_back({"降伏", "応力度", "[N/mm2]", 7, Kind::Number, Field::Yield, 1});
  }
  const char* first = lower ? "下側照査時" : "上側照査時";
  c.push_back({first, "垂直", "上端σu", 8, Kind::Number, Field::SigmaU, 2});
  c.push_back({"の応力度", "応力度", "下端σl", 8, Kind::Number, Field::SigmaL, 2});
  c.push_back({"[N/mm2]", "せん断", "応力度τ", 8, Kind::Number, Field::Tau, 2});
  if (lower) c.push_back({"", "反力Ｒ", "[kN]", 8, Kind::Number, Field::Reaction, 3});
  return c;
}

// Twelve number columns follow No and the label: for each state, before then after, the upper then
// the lower side, each with the one-level position and the two positions of two levels; a column's
// state selects the array element it reads.
std::vector<Column> PositionColumns() {
  std::vector<Column> c = {NumberColumn, LabelColumn8};
  for (int state = 0; state < 2; ++state) {
    const char* stateText = state == 0 ? "補強前" : "補強後";
    const Field upper[3] = {Field::PosUpper1, Field::PosUpper21, Field::PosUpper22};
    const Field lower[3] = {Field::PosLower1, Field::PosLower21, Field::PosLower22};
    for (int side = 0; side < 2; ++side) {
      const Field* f = side == 0 ? upper : lower;
      const char* sideText = side == 0 ? "上側位置" : "下側位置";
      Column one{stateText, "１段時", "", 6, Kind::Number, f[0], 1};
      Column two1{sideText, "２", "１段目", 6, Kind::Number, f[1], 1};
      Column two2{"[mm]", "段時", "２段目", 6, Kind::Number, f[2], 1};
      for (Column* col : {&one, &two1, &two2}) col->state = state;
      c.insert(c.end(), {one, two1, two2});
    }
  }
  return c;
}

// Built once on first use; tab must lie in 0 to 5, or at() throws std::out_of_range.
const std::vector<Column>& ColumnsOf(int tab) {
  static const std::array<std::vector<Column>, WebPanelTabs> columns = {
      DimensionColumns(false), StressColumns(false), PositionColumns(),
      DimensionColumns(true),  StressColumns(true),  PositionColumns(),
  };
  return columns.at(static_cast<std::size_t>(tab));
}

bool LowerTab(int tab) {
  return tab >= 3;
}

// The headings that read as one over several columns: on the dimension tabs
// the check position, each flange, the web, and the stiffeners before and
// after reinforcement with their horizontal levels; on the stress tabs the
// check's stresses and the normal stress; on the position tabs each state
// and side, and the case of two levels.
std::vector<HeadingSpan> HeadingSpansOf(int tab) {
  // Each span names a heading row and its first and last column; {1, 4, 5} joins columns 4 and 5
  // of row 1, and tab % 3 gives the same layout on both sides.
  switch (tab % 3) {
    case 0: {
      const int o = LowerTab(tab) ? 1 : 0;  // the bearing width stands before the counts
      return {{1, 4, 5},           {1, 6, 7},           {1, 8, 9},           {1, 11, 12},
              {1, 13 + o, 14 + o}, {1, 15 + o, 17 + o}, {2, 13 + o, 14 + o}, {2, 15 + o, 16 + o}};
    }
    case 1: {
      const int o = LowerTab(tab) ? 2 : 0;  // the grade and the yield stand first
      return {{1, 3 + o, 5 + o}, {2, 3 + o, 4 + o}};
    }
    default:
      return {{1, 3, 5}, {1, 6, 8}, {1, 9, 11},  {1, 12, 14},
              {2, 4, 5}, {2, 7, 8}, {2, 10, 11}, {2, 13, 14}};
  }
}

const std::vector<std::string>& EscapeEntries() {
  static const std::vector<std::string> entries = {"外", "内"};
  return entries;
}

// The list index is the grade code that GetYieldPoint and GetSteelName take; index 0, なし, leaves
// the yield to be typed.
const std::vector<std::string>& GradeEntries() {
  static const std::vector<std::string> entries = {
      "なし", "SM400", "SM490", "SM490Y", "SM570", "SM400C-H", "SM490C-H", "SM520C-H", "SM570-H"};
  return entries;
}

// Only a kind outside the six enumerators reaches EditCell.
CellFormat FormatOf(const Column& c) {
  switch (c.kind) {
    case Kind::Static: return StaticCell();
    case Kind::Text: return TextCell(0);
    case Kind::Number: return NumberCell(c.decimals);
    case Kind::Integer: return IntegerCell(c.min, c.max);
    case Kind::Escape: return ListCell(EscapeEntries());
    case Kind::GradeList: return ListCell(GradeEntries());
  }
  return EditCell();
}

// The factor from the stored unit to the grid's: m to mm, kN/m² to N/mm².
double ScaleOf(Field f) {
  switch (f) {
    case Field::UpperFlange:
    case Field::LowerFlange:
    case Field::PanelWidth:
    case Field::WebHeight:
    case Field::WebThick:
    case Field::Bearing:
    case Field::PosUpper1:
    case Field::PosUpper21:
    case Field::PosUpper22:
    case Field::PosLower1:
    case Field::PosLower21:
    // Example: a web 0.012 m thick shows as 12 mm, and a stress of 120000 kN/m² shows as 120
    // N/mm²; the reaction stays in kN, and counts and numbers keep their own units.
    case Field::PosLower22: return 1000;
    case Field::Yield:
    case Field::SigmaU:
    case Field::SigmaL:
    case Field::Tau: return 0.001;
    default: return 1;
  }
}

// The double a Number column shows; state matters only for the six position fields. Every other
// field gives nullptr, which ShowField and TakeField never meet because they ask only for Number
// columns, each of which has a double here.
Double* DoubleField(WebPanelPartRecord& p, Field f, int state) {
  const auto s = static_cast<std::size_t>(state);
  switch (f) {
    case Field::UpperFlange: return &p.UpperFlangeThick;
    case Field::LowerFlange: return &p.LowerFlangeThick;
    case Field::PanelWidth: return &p.PanelWidth;
    case Field::WebHeight: return &p.WebHeight;
    case Field::WebThick: return &p.WebThick;
    case Field::Bearing: return &p.BearingWidth;
    case Field::Yield: return &p.YieldStress;
    case Field::SigmaU: return &p.SigmaU;
    case Field::SigmaL: return &p.SigmaL;
    case Field::Tau: return &p.Tau;
    case Field::Reaction: return &p.Reaction;
    case Field::PosUpper1: return &p.PosUpper1[s];
    case Field::PosUpper21: return &p.PosUpper21[s];
    case Field::PosUpper22: return &p.PosUpper22[s];
    case Field::PosLower1: return &p.PosLower1[s];
    case Field::PosLower21: return &p.PosLower21[s];
    case Field::PosLower22: return &p.PosLower22[s];
    default: return nullptr;
  }
}

// The bytes behind the two lists and the stiffener counts; for Integer columns ShowField and
// TakeField try LongField first and fall back to these.
Byte* ByteField(WebPanelPartRecord& p, Field f) {
  switch (f) {
    case Field::UpperEscape: return &p.UpperEscape;
    case Field::LowerEscape: return &p.LowerEscape;
    case Field::Grade: return &p.Grade;
    case Field::RowsUpper0: return &p.HRowsUpper[0];
    case Field::RowsLower0: return &p.HRowsLower[0];
    case Field::RowsUpper1: return &p.HRowsUpper[1];
    case Field::RowsLower1: return &p.HRowsLower[1];
    case Field::Vertical1: return &p.VStiffCount[1];
    default: return nullptr;
  }
}

Long* LongField(WebPanelPartRecord& p, Field f) {
  switch (f) {
    case Field::Group: return &p.Group;
    case Field::Member: return &p.MemberNo;
    case Field::Panel: return &p.PanelNo;
    default: return nullptr;
  }
}

std::size_t At(Long k) {
  return static_cast<std::size_t>(k);
}

// WebPanels is indexed by web, then by panel; the tab chooses the upper or lower part.
WebPanelPartRecord& PartOf(DataSet& ds, Byte web, Long k, int tab) {
  WebPanelRecord& r = ds.WebPanels(web, At(k));
  return LowerTab(tab) ? r.Lower : r.Upper;
}

const WebPanelPartRecord& PartOf(const DataSet& ds, Byte web, Long k, int tab) {
  const WebPanelRecord& r = ds.WebPanels(web, At(k));
  return LowerTab(tab) ? r.Lower : r.Upper;
}

// Panel 0 sits on grid row 4, the first below the three heading rows, and panel k on row k + 4.
int RowOf(Long k) {
  return static_cast<int>(k) + WebPanelHeadingRows + 1;
}

// Keeps WebPanels at webs 0 to 2 and panels 0 to WebPanelCount, contents kept.
void SizeTable(DataSet& ds) {
  if (ds.WebPanelCount <= 0) return;
  const std::size_t cols = At(ds.WebPanelCount) + 1;
  // A table already 3 by count + 1 is left untouched; otherwise panels past count + 1 are dropped,
  // and the ones it lacks start as default records.
  if (ds.WebPanels.rows() == 3 && ds.WebPanels.cols() == cols) return;
  Array2<WebPanelRecord> sized(3, cols);
  for (std::size_t web = 0; web < std::min<std::size_t>(3, ds.WebPanels.rows()); ++web)
    for (std::size_t k = 0; k < std::min(cols, ds.WebPanels.cols()); ++k)
      sized(web, k) = ds.WebPanels(web, k);
  ds.WebPanels = std::move(sized);
}

// WebPanels as Open makes it for the count: the panels the count reaches and
// a new spare, nothing beyond, so that a panel raised again after the store
// is a new one, never a former record under blank cells.
void CutTable(DataSet& ds) {
  // Example: count 5 gives six columns, panels 0 to 4 are copied, and column 5, the spare, is
  // always a default record; a negative count keeps the spare only.
  const std::size_t panels = static_cast<std::size_t>(std::max<Long>(ds.WebPanelCount, 0));
  Array2<WebPanelRecord> cut(3, panels + 1);
  for (std::size_t web = 0; web < std::min<std::size_t>(3, ds.WebPanels.rows()); ++web)
    for (std::size_t k = 0; k < std::min(panels, ds.WebPanels.cols()); ++k)
      cut(web, k) = ds.WebPanels(web, k);
  ds.WebPanels = std::move(cut);
}

// Member and panel numbers are stored from 0 and shown from 1, the group number as stored; Number
// cells show the stored value times ScaleOf.
void ShowField(Sheet& s, int col, int row, const Column& c, WebPanelPartRecord& p) {
  switch (c.kind) {
    case Kind::Static: return;
    case Kind::Text: s.setText(col, row, p.Label); return;
    case Kind::Escape:
    case Kind::GradeList: s.setListIndex(col, row, *ByteField(p, c.field)); return;
    case Kind::Integer:
      if (Long* l = LongField(p, c.field)) {
        s.setNumber(col, row, c.field == Field::Group ? *l : *l + 1.0);
      } else {
        s.setNumber(col, row, *ByteField(p, c.field));
      }
      return;
    case Kind::Number: s.setNumber(col, row, *DoubleField(p, c.field, c.state) * ScaleOf(c.field));
  }
}

// A whole number as the field type holds it; false when it does not fit.
template <typename T>
bool WholeInto(double v, T& field) {
  // nearbyint rounds by the current mode, halves to even by default (2.5 gives 2); the negated
  // range test also refuses NaN, and a refused value leaves the field unchanged.
  const double whole = std::nearbyint(v);
  if (!(whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max()))
    return false;
  field = static_cast<T>(whole);
  return true;
}

// The inverse of ShowField: an empty list choice stores 0, a cell holding no number or a whole
// number that does not fit leaves the field as it was, and a shown member or panel number of 1
// stores 0.
void TakeField(const Sheet& s, int col, int row, const Column& c, WebPanelPartRecord& p) {
  switch (c.kind) {
    case Kind::Static: return;
    case Kind::Text:
      // The labels of the B and C grids reach the table by the tab change only.
      return;
    case Kind::Escape:
    case Kind::GradeList: {
      const int index = s.listIndex(col, row);
      *ByteField(p, c.field) = static_cast<Byte>(index < 0 ? 0 : index);
      return;
    }
    case Kind::Integer: {
      const std::optional<double> v = s.number(col, row);
      if (!v) return;
      if (Long* l = LongField(p, c.field)) {
        Long whole = 0;
        if (WholeInto(*v, whole)) *l = c.field == Field::Group ? whole : whole - 1;
      } else {
        WholeInto(*v, *ByteField(p, c.field));
      }
      return;
    }
    case Kind::Number: {
      const std::optional<double> v = s.number(col, row);
      if (!v) return;
      Double& field = *DoubleField(p, c.field, c.state);
      // FromGrid receives the field's stored value besides the cell's number and the unit factor.
      field = FromGrid(*v, field, GridUnit{ScaleOf(c.field), 1});
      return;
    }
  }
}

// Each column gives its three heading texts and its width; the No and label columns stay frozen
// while scrolling.
void LayOutHeadings3(Sheet& s, const std::vector<Column>& columns) {
  static_assert(WebPanelHeadingRows == 3);
  std::vector<GridHeading3> headings;
  headings.reserve(columns.size());
  for (const Column& c : columns) headings.push_back({{c.h1, c.h2, c.h3}, c.width});
  LayOutHeadings(s, headings);
  s.setFrozenColumns(2);
}

// Only the rows of the first WebPanelCount panels; rows beyond the count keep their text.
void SetLabels(const DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  Sheet& s = *grids.at(static_cast<std::size_t>(tab));
  for (Long k = 0; k < ds.WebPanelCount; ++k)
    s.setText(WebColLabel, RowOf(k), PartOf(ds, web, k, tab).Label);
}

void TakeLabels(DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  const Sheet& s = *grids.at(static_cast<std::size_t>(tab));
  for (Long k = 0; k < ds.WebPanelCount; ++k)
    PartOf(ds, web, k, tab).Label = s.text(WebColLabel, RowOf(k));
}

// The grade's yield point in N/mm² for a web thickness in m, the thickness
// taken in whole micrometres: the metres times 1000 must not fall just beside
// a band edge of the yield point.
double GradeYield(Byte grade, double webThick) {
  // Example: 0.0119999999 m gives 11999.9999 µm, rounded to 12000, so the yield is looked up for
  // 12 mm and not for 11.9999999.
  return GetYieldPoint(grade, std::round(webThick * 1.0e6) / 1000);
}

// The lower part of panel k as the table holds it; an empty one for a row
// the table does not hold.
WebPanelPartRecord StoredLower(const DataSet& ds, Byte web, Long k) {
  // A negative panel index or a web or panel outside the table gives a value-initialized record.
  if (k < 0 || At(k) >= ds.WebPanels.cols() || web >= ds.WebPanels.rows()) return {};
  return ds.WebPanels(web, At(k)).Lower;
}

// The yield point the store gives the row beside `grade`: at the web
// thickness it takes from tab 3's row (the cell's number, the stored value
// while the cell still shows it or holds no number).
double YieldToStore(const DataSet& ds, Byte web, const WebPanelSheets& grids, int row, Byte grade) {
  const Sheet& dimensions = *grids[3];
  const double stored = StoredLower(ds, web, row - WebPanelHeadingRows - 1).WebThick;
  const std::optional<double> cell =
      row <= dimensions.rowCount() ? dimensions.number(WebColWebThick, row) : std::nullopt;
  // The result is in N/mm², the grid's unit, while the store keeps kN/m².
  return GradeYield(grade, cell ? FromGrid(*cell, stored, Millimetres) : stored);
}

// The yield cell of a row beside a grade shows what the store will take;
// beside "なし" it stays.
void ShowGradeYield(const DataSet& ds, Byte web, const WebPanelSheets& grids, int row) {
  Sheet& stresses = *grids[4];
  // A heading row or a row past the grid changes nothing; no choice, an index below 0, is handled
  // like なし.
  if (row <= WebPanelHeadingRows || row > stresses.rowCount()) return;
  const int grade = stresses.listIndex(WebColGrade, row);
  if (grade <= 0) return;
  stresses.setNumber(WebColYield, row, YieldToStore(ds, web, grids, row, static_cast<Byte>(grade)));
}

// A cell's whole number, when it holds a number.
std::optional<double> WholeOf(const Sheet& s, int col, int row) {
  const std::optional<double> v = s.number(col, row);
  if (!v) return std::nullopt;
  return std::nearbyint(*v);
}

}  // namespace

const std::array<const char*, WebPanelTabs>& WebPanelTabCaptions() {
  static const std::array<const char*, WebPanelTabs> captions = {
      "①上側－寸法，配置", "②上側－応力度　", "③上側－補剛材位置",
      "④下側－寸法、配置", "⑤下側－応力度　", "⑥下側－補剛材位置"};
  return captions;
}

// Each of the six grids, in tab order, gets its column count, only the three heading rows, the
// font and the joined headings; data rows come from SetSpreadInWebCond2.
void DesignWebPanelSheets(const WebPanelSheets& grids) {
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    Sheet& s = *grids.at(static_cast<std::size_t>(tab));
    const std::vector<Column>& columns = ColumnsOf(tab);
    s.setColumnCount(static_cast<int>(columns.size()));
    s.setRowCount(WebPanelHeadingRows);
    s.setFont("ＭＳ Ｐゴシック", 9);
    LayOutHeadings3(s, columns);
    JoinHeadings(s, HeadingSpansOf(tab));
  }
}

// Lays out the data rows for the count on all six grids; on every grid a row counts as fresh by
// grid 0's row count from before ShowCountedRows.
void SetSpreadInWebCond2(const DataSet& ds, const WebPanelSheets& grids) {
  const Long count = std::max<Long>(ds.WebPanelCount, 0);
  const int oldRows = grids[0]->rowCount();
  for (Sheet* s : grids) ShowCountedRows(*s, static_cast<int>(count) + WebPanelHeadingRows);
  for (Sheet* s : grids) {
    if (s->rowCount() > WebPanelHeadingRows)
      s->setGridLines(Block(1, WebPanelHeadingRows + 1, s->columnCount(), s->rowCount()));
  }
  // On both dimension tabs, columns 6 to 9, the two flange thicknesses and their escape
  // directions, are hidden when BridgeType is 0.
  for (int tab : {0, 3})
    for (int col = 6; col <= 9; ++col)
      grids.at(static_cast<std::size_t>(tab))->setColumnHidden(col, ds.BridgeType == 0);

  WebPanelPartRecord newPanel{};
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    Sheet& s = *grids.at(static_cast<std::size_t>(tab));
    const std::vector<Column>& columns = ColumnsOf(tab);
    for (Long k = 0; k < count; ++k) {
      const int row = RowOf(k);
      // Rows that existed before, those hidden by a lowered count included, keep what they show;
      // only rows past grid 0's former count are filled.
      const bool fresh = row > oldRows;
      for (int col = 1; col <= static_cast<int>(columns.size()); ++col) {
        const Column& c = columns[static_cast<std::size_t>(col - 1)];
        const CellFormat format = FormatOf(c);
        // A prepared row keeps its content, list choices included.
        if (!(s.format(col, row) == format)) s.setFormat(Block(col, row), format);
        // Whole numbers, the No column and the bearing width are centred, other numbers
        // right-aligned, and the label and the lists left-aligned.
        const HAlign h = c.kind == Kind::Integer || c.kind == Kind::Static || c.centred
                             ? HAlign::Center
                         : c.kind == Kind::Number ? HAlign::Right
                                                  : HAlign::Left;
        s.setAlignment(Block(col, row), h, VAlign::Center);
        // A new row shows the new panel its store makes, so that it stores
        // no number it did not show.
        if (fresh && col >= 2 && c.kind != Kind::Text) ShowField(s, col, row, c, newPanel);
      }
      s.setNumber(1, row, static_cast<double>(k + 1));
    }
  }
}

void SetWebPanelCount(DataSet& ds, int count, const WebPanelSheets& grids) {
  // A negative count is stored as 0, which leaves no data rows and the table as it is.
  ds.WebPanelCount = std::max(count, 0);
  // The table grows with the count and keeps the panels beyond a lowered
  // one, of both webs, until the window stores: a count typed digit by
  // digit passes through smaller counts, and raised again every panel is
  // there as its hidden row shows it.
  const std::size_t cols = At(ds.WebPanelCount) + 1;
  // Example: with a table for 10 panels (11 columns), a count typed down to 3 keeps all 11
  // columns; raised to 12, the table grows to 13 columns with the first 11 copied.
  if (ds.WebPanelCount > 0 && (ds.WebPanels.rows() != 3 || ds.WebPanels.cols() < cols)) {
    Array2<WebPanelRecord> sized(3, std::max(cols, ds.WebPanels.cols()));
    for (std::size_t web = 0; web < std::min<std::size_t>(3, ds.WebPanels.rows()); ++web)
      for (std::size_t k = 0; k < ds.WebPanels.cols(); ++k) sized(web, k) = ds.WebPanels(web, k);
    ds.WebPanels = std::move(sized);
  }
  SetSpreadInWebCond2(ds, grids);
}

void ReadInWebCond2(DataSet& ds, Byte web, const WebPanelSheets& grids) {
  // Sizing first gives every panel below the count a record of both parts before ShowField reads
  // it.
  SizeTable(ds);
  // Rows beyond the count held another web's panels, or panels the table no
  // longer has: raised, they are laid out anew as the new panels the table
  // holds there.
  const int rows = static_cast<int>(std::max<Long>(ds.WebPanelCount, 0)) + WebPanelHeadingRows;
  for (Sheet* s : grids)
    if (s->rowCount() > rows) s->setRowCount(rows);
  // Surplus rows cut above count as fresh here and show default records; the loop below then shows
  // every stored panel from column 2 on, the label included.
  SetSpreadInWebCond2(ds, grids);
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    Sheet& s = *grids.at(static_cast<std::size_t>(tab));
    const std::vector<Column>& columns = ColumnsOf(tab);
    for (Long k = 0; k < ds.WebPanelCount; ++k) {
      WebPanelPartRecord& p = PartOf(ds, web, k, tab);
      for (int col = 2; col <= static_cast<int>(columns.size()); ++col)
        ShowField(s, col, RowOf(k), columns[static_cast<std::size_t>(col - 1)], p);
    }
  }
}

bool WriteInWebCond2(DataSet& ds, Byte web, std::string_view countText,
                     const WebPanelSheets& grids) {
  // A count that cannot be read changes nothing and returns false.
  const std::optional<int> count = ParseCount(countText);
  if (!count) return false;
  ds.WebPanelCount = *count;
  // Cutting first drops the records past the new count and makes the spare new; a panel whose row
  // a grid lacks keeps its record from the table.
  CutTable(ds);
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    const Sheet& s = *grids.at(static_cast<std::size_t>(tab));
    const std::vector<Column>& columns = ColumnsOf(tab);
    for (Long k = 0; k < ds.WebPanelCount; ++k) {
      const int row = RowOf(k);
      if (row > s.rowCount()) break;
      WebPanelPartRecord& p = PartOf(ds, web, k, tab);
      // Labels are taken here from tabs 0 and 3 only; the loop below starts at column 3, past No
      // and the label.
      if (tab == 0 || tab == 3) p.Label = s.text(WebColLabel, row);
      for (int col = 3; col <= static_cast<int>(columns.size()); ++col)
        TakeField(s, col, row, columns[static_cast<std::size_t>(col - 1)], p);
      // Tab 4 is taken after tab 3, so WebThick is already the grid's value; the yield in N/mm²
      // times 1000 stores kN/m², the inverse of ScaleOf(Field::Yield). With grade 0, なし, the typed
      // yield stays.
      if (tab == 4 && p.Grade != 0) p.YieldStress = GradeYield(p.Grade, p.WebThick) * 1000;
    }
  }
  // The table counts as built only when it holds at least one panel.
  ds.WebDataReady[0] = ds.WebPanelCount > 0 ? 1 : 0;
  return true;
}

void ReadLabelInWebCond2(const DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  if (tab >= 0 && tab <= 2) SetLabels(ds, web, tab, grids);
}

void ReadLabelInWebCond3(const DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  if (tab >= 3 && tab <= 5) SetLabels(ds, web, tab, grids);
}

void WriteLabelInWebCond2(DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  if (tab >= 0 && tab <= 2) TakeLabels(ds, web, tab, grids);
}

void WriteLabelInWebCond3(DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  if (tab >= 3 && tab <= 5) TakeLabels(ds, web, tab, grids);
}

// For a tab of 0 to 5 exactly one of the two calls acts; any other tab does nothing.
void ReadLabels(const DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  ReadLabelInWebCond2(ds, web, tab, grids);
  ReadLabelInWebCond3(ds, web, tab, grids);
}

void WriteLabels(DataSet& ds, Byte web, int tab, const WebPanelSheets& grids) {
  WriteLabelInWebCond2(ds, web, tab, grids);
  WriteLabelInWebCond3(ds, web, tab, grids);
}

void CarryLabels(int tab, const WebPanelSheets& grids) {
  if (tab < 0 || tab >= WebPanelTabs) return;
  const Sheet& from = *grids.at(static_cast<std::size_t>(tab));
  for (int row = WebPanelHeadingRows + 1; row <= from.rowCount(); ++row)
    CarryLabel(tab, row, grids);
}

// Copies a row's label to the other two tabs of the same side, tabs 0 to 2 or 3 to 5, each only
// when that grid has the row.
void CarryLabel(int tab, int row, const WebPanelSheets& grids) {
  if (tab < 0 || tab >= WebPanelTabs || row <= WebPanelHeadingRows) return;
  const int first = tab < 3 ? 0 : 3;
  const Sheet& from = *grids.at(static_cast<std::size_t>(tab));
  if (row > from.rowCount()) return;
  for (int other = first; other < first + 3; ++other) {
    Sheet& to = *grids.at(static_cast<std::size_t>(other));
    if (other != tab && row <= to.rowCount())
      to.setText(WebColLabel, row, from.text(WebColLabel, row));
  }
}

// With WebSameCountInGroup at 1, a stiffener count typed on a dimension tab goes to every row of
// the same group on this tab and on the other side. Count and group are rounded, a cell with no
// number in either stops the copy, and true means copied.
bool CopyCountToGroup(const DataSet& ds, const WebPanelSheets& grids, int tab, int col, int row) {
  if (ds.WebSameCountInGroup != 1 || row <= WebPanelHeadingRows) return false;
  if (!((tab == 0 && col >= WebColUpperCounts) || (tab == 3 && col >= WebColLowerCounts)))
    return false;
  Sheet& here = *grids.at(static_cast<std::size_t>(tab));
  Sheet& other = *grids.at(tab == 0 ? 3u : 0u);
  const std::optional<double> value = WholeOf(here, col, row);
  const std::optional<double> group = WholeOf(here, WebColGroup, row);
  if (!value || !group) return false;
  // The lower tab's bearing width shifts its counts one column right: tab 0 column 13 pairs with
  // tab 3 column 14, and back.
  const int otherCol = tab == 0 ? col + 1 : col - 1;
  for (auto [sheet, c] : {std::pair<Sheet*, int>{&here, col}, {&other, otherCol}}) {
    if (c > sheet->columnCount()) continue;
    // Each sheet matches rows by its own group column, hidden rows included; a sheet without the
    // target column is skipped.
    for (int r = WebPanelHeadingRows + 1; r <= sheet->rowCount(); ++r)
      if (WholeOf(*sheet, WebColGroup, r) == group) sheet->setNumber(c, r, *value);
  }
  return true;
}

void WebGradeChosen(const DataSet& ds, Byte web, const WebPanelSheets& grids, int row) {
  ShowGradeYield(ds, web, grids, row);
}

void WebThickChanged(const DataSet& ds, Byte web, const WebPanelSheets& grids, int row) {
  ShowGradeYield(ds, web, grids, row);
}

// Checks, in order, only the rows the typed count gives (none when it cannot be read). The first
// row whose yield beside a grade holds neither the stored yield nor the value the store computes
// gets a message naming the grade and asking for なし, and that row is returned.
std::optional<int> RefuseYieldBesideGrade(const DataSet& ds, Byte web, std::string_view countText,
                                          const WebPanelSheets& grids, Ui& ui) {
  const Sheet& stresses = *grids[4];
  const Long count = ParseCount(countText).value_or(0);  // the rows the store takes
  for (Long k = 0; k < count; ++k) {
    const int row = RowOf(k);
    if (row > stresses.rowCount()) break;
    const int grade = stresses.listIndex(WebColGrade, row);
    const std::optional<double> cell = stresses.number(WebColYield, row);
    if (grade <= 0 || !cell) continue;
    // A cell still showing the stored value (new rows hold none) is not the user's.
    const bool held = At(k) < ds.WebPanels.cols() && web < ds.WebPanels.rows();
    // Both accepted values are in N/mm²: the stored kN/m² times 0.001, and YieldToStore's result.
    if (held && *cell == StoredLower(ds, web, k).YieldStress * ScaleOf(Field::Yield)) continue;
    const auto g = static_cast<Byte>(grade);
    if (*cell == YieldToStore(ds, web, grids, row, g)) continue;
    ui.message(RowHeadingText(stresses, row) + "の「降伏応力度」は腹板材質（" + GetSteelName(g) +
                   "）から決まります。入力値を使う場合は腹板材質を「なし」にして下さい。",
               "入力エラー", Icon::Error);
    return row;
  }
  return std::nullopt;
}

// Returns the first Number cell, row by row then column, whose value divided by its unit factor is
// not finite, in visible rows only. Example: 1e306 typed as σu gives 1e309 kN/m², beyond the range
// of a double.
std::optional<CellPos> WebPanelOverflowCell(int tab, const Sheet& sheet) {
  const std::vector<Column>& columns = ColumnsOf(tab);
  for (int row = WebPanelHeadingRows + 1; row <= sheet.rowCount(); ++row) {
    // A row a lowered count hides is kept for raising it again, never stored.
    if (sheet.rowHidden(row)) continue;
    for (int col = 1; col <= std::min(static_cast<int>(columns.size()), sheet.columnCount());
         ++col) {
      const Column& c = columns[static_cast<std::size_t>(col - 1)];
      if (c.kind != Kind::Number) continue;
      const std::optional<double> v = sheet.number(col, row);
      if (v && !std::isfinite(*v / ScaleOf(c.field))) return CellPos{col, row};
    }
  }
  return std::nullopt;
}

}  // namespace girvane
