// Every column of every input grid is named by its whole heading, as the
// engineer reads it over the grid: a heading that runs over several cells
// (its pieces side by side, or one text over a group of columns) names each
// column under it whole, its note in brackets left out; no name holds a
// piece of a word cut across cells. The grids come from the windows
// themselves: every window of the program's tables is opened and each of
// its grids checked, so that a grid added without its names fails. Each
// column that takes an entry is named so by the refusal of an entry in it.
// A row without a number of its own is named as the record it continues
// (a member's lower stiffener row, a section's R end), or, the end node's
// row alone, by its node.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/input/box_girder_input.h"
#include "app/input/grid_headings.h"
#include "app/input/input_frame.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/input/step_table_input.h"
#include "app/input/stiffeners_input.h"
#include "app/input/web_panels_input.h"
#include "app/item_openers.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "input/box_girder_window.h"
#include "input/input_window.h"
#include "input/modal_input_dialog.h"
#include "input/step_control_window.h"
#include "input/step_table_window.h"
#include "input/web_panels_window.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using Names = std::vector<std::string>;

Names Numbered(const std::string& heading, int count) {
  Names names;
  for (int k = 1; k <= count; ++k) names.push_back(heading + std::to_string(k));
  return names;
}

Names Joined(std::initializer_list<Names> parts) {
  Names names;
  for (const Names& part : parts) names.insert(names.end(), part.begin(), part.end());
  return names;
}

// The names of the web panel grids' columns, by side.
Names WebDimensions(bool lower) {
  Names names = {"No",
                 "名称",
                 "自動補強ｸﾞﾙｰﾌﾟ",
                 "照査位置部材No",
                 "照査位置パネルNo",
                 "上ﾌﾗﾝｼﾞ板厚[mm]",
                 "上ﾌﾗﾝｼﾞ逃げ方向",
                 "下ﾌﾗﾝｼﾞ板厚[mm]",
                 "下ﾌﾗﾝｼﾞ逃げ方向",
                 "パネル幅[mm]",
                 "腹板高さ[mm]",
                 "腹板板厚[mm]"};
  if (lower) names.push_back("支圧幅[mm]");
  for (const char* name : {"補剛材水平段数上側", "補剛材水平段数下側", "補強後水平段数上側",
                           "補強後水平段数下側", "補強後垂直材数"})
    names.push_back(name);
  return names;
}

Names WebStresses(bool lower) {
  const std::string check = lower ? "下側照査時の応力度[N/mm2]" : "上側照査時の応力度[N/mm2]";
  Names names = {"No", "名称"};
  if (lower) names.insert(names.end(), {"下側照査時の腹板材質", "降伏応力度[N/mm2]"});
  names.insert(names.end(),
               {check + "垂直応力度上端σu", check + "垂直応力度下端σl", check + "せん断応力度τ"});
  if (lower) names.push_back("反力Ｒ[kN]");
  return names;
}

Names WebPositions() {
  Names names = {"No", "名称"};
  for (const char* state : {"補強前", "補強後"})
    for (const char* side : {"上側位置", "下側位置"}) {
      const std::string heading = std::string(state) + side + "[mm]";
      names.insert(names.end(),
                   {heading + "１段時", heading + "２段時１段目", heading + "２段時２段目"});
    }
  return names;
}

const Names kSectLead = {"断面", "種別", "位置", "材質"};
const Names kSectResist = {"許容値Mr[kN･m]Max", "許容値Mr[kN･m]Min", "許容値Sr[kN]Max",
                           "許容値Sr[kN]Min", "許容値Rr[kN]Max"};
const Names kTransverseRibs = Joined(
    {{"No", "終部材", "割数", "ｳｪﾌﾞ高Hw[mm]", "ｳｪﾌﾞ厚Tw[mm]", "ﾌﾗﾝｼﾞ幅Bf[mm]", "ﾌﾗﾝｼﾞ厚Tf[mm]"},
     Numbered("間隔[m]", 9)});

// Every input grid by its name, the assist's by the kind it shows.
const std::map<std::string, Names>& ExpectedNames() {
  static const std::map<std::string, Names> names = {
      {"SpreadInFrame",
       {"格点間番号", "種別", "格点間距離[m]", "剛度[m4]", "分布荷重[kN/m]", "格点名",
        "製作ｷｬﾝﾊﾞｰ[mm]", "集中荷重[kN]", "横桁位置でない"}},
      {"SpreadInFix", {"No", "支点名", "支間長L[m]", "高さH[mm]", "基準"}},
      {"SpreadInStage", {"No", "間隔L[m]", "勾配S[%]"}},
      {"SpreadInSect", {"No", "名称", "種別", "断面長Ｌ[m]", "剛度Ｉ[m4]"}},
      {"SpreadInBlock",
       {"No", "名称", "種別", "グループ番号", "ブロック長Ｌ[m]", "ブロック重量Ｗ[kN]"}},
      {"SpreadInStiff1", Joined({{"部材", "格点", "パネル数", "部材長[ｍ]", "間隔合計[ｍ]"},
                                 Numbered("補剛材間隔", 9)})},
      {"SpreadInStiff2", Joined({{"部材", "格点名称", "項目"}, Numbered("小パネル番号", 9)})},
      {"SpreadInMove",
       {"No", "名称", "ステージからの高さＨ[mm]", "選択", "格点", "位置Ｌ[m]",
        "腹板座屈照査に使用しない"}},
      {"SpreadInWeight", {"No", "名称", "ウェイト重量W[kN]", "選択", "格点No", "位置Ｌ[m]"}},
      {"SpreadInStepManual",
       {"STEP", "変更前", "送り量[ｍ]", "ブロック追加・削除", "固定支点追加・削除",
        "移動支点追加・削除", "ｶｳﾝﾀｰｳｪｲﾄ追加・削除", "高さ調整固定", "高さ調整移動", "説明"}},
      // The item's number over its name; the number alone where the name
      // holds it. The first two columns (row numbers, a spacer) have none.
      {"SpreadInStepManual2 ブロック", Joined({{"1列目", "2列目"}, Numbered("ｸﾞﾙｰﾌﾟ", 5)})},
      {"SpreadInStepManual2 固定支点",
       {"1列目", "2列目", "ベント1", "ベント2", "3 A1", "4 P1", "5 P2", "6 A2"}},
      {"SpreadInStepManual2 移動支点", Joined({{"1列目", "2列目"}, Numbered("台車", 5)})},
      {"SpreadInStepManual2 ｶｳﾝﾀｰｳｪｲﾄ", {"1列目", "2列目", "W1"}},
      {"SpreadInWebCond2A", WebDimensions(false)},
      {"SpreadInWebCond2B", WebStresses(false)},
      {"SpreadInWebCond2C", WebPositions()},
      {"SpreadInWebCond3A", WebDimensions(true)},
      {"SpreadInWebCond3B", WebStresses(true)},
      {"SpreadInWebCond3C", WebPositions()},
      {"SpreadInSectOG",
       {"断面", "種別", "位値", "断面2次ﾓｰﾒﾝﾄＩ[cm4]", "せん断有効面積As[cm2]",
        "中立軸からの距離Yfu[cm]", "中立軸からの距離Yfl[cm]", "中立軸からの距離Ywu[cm]",
        "中立軸からの距離Ywl[cm]", "許容応力度σtua[N/mm2]", "許容応力度σcua[N/mm2]",
        "許容応力度σt;la[N/mm2]", "許容応力度σcla[N/mm2]", "許容応力度τa[N/mm2]", "Web材質",
        "Web板厚[mm]", "Web高さ補正(＞0)"}},
      {"SpreadInSectIG",
       Joined({kSectLead,
               {"U-Flg Bfu[mm]", "U-Flg Tfu[mm]", "材質", "L-Flg Bfl[mm]", "L-Flg Tfl[mm]", "材質",
                "Web Hw[mm]", "Web Tw[mm]", "固定間距離Lu[mm]", "固定間距離Ll[mm]"},
               kSectResist})},
      {"SpreadInSectBG",
       Joined({kSectLead,
               {"U-Flg Bful[mm]", "U-Flg Bfu[mm]", "U-Flg Bfur[mm]", "U-Flg Efu[mm]",
                "U-Flg Tfu[mm]", "材質", "L-Flg Bfll[mm]", "L-Flg Bfl[mm]", "L-Flg Bflr[mm]",
                "L-Flg Efl[mm]", "L-Flg Tfl[mm]", "材質", "Web Hwl[mm]", "Web Hwr[mm]",
                "Web Tw[mm]", "U-Rib Hru[mm]", "U-Rib Tru[mm]", "L-Rib Hrl[mm]", "L-Rib Trl[mm]"},
               kSectResist})},
      {"SpreadInSectBGLRib_0", {"No", "終格点", "終パネル", "リブ数"}},
      {"SpreadInSectBGLRib_1", {"No", "終格点", "終パネル", "リブ数"}},
      {"SpreadInSectBGTRib_0", kTransverseRibs},
      {"SpreadInSectBGTRib_1", kTransverseRibs},
      {"SpreadInSectALLG",
       {"断面", "種別", "位値", "断面Type", "材料種Mu", "材料種Ml", "材料種Mw", "Ｉ[cm4]",
        "As[cm2]", "Yu Yl[mm]", "Fbu Fbl[mm]", "Ftu Ftl[mm]", "Ribu Ribl[mm]", "Wh1 Wh2[mm]",
        "Wt[mm]", "Wbu Wbl[mm]", "Lu Ll[mm]"}},
  };
  return names;
}

// The first shown row of the grid's records in which the column takes an
// entry; 0 when none does.
int EntryRow(const Sheet& sheet, int col) {
  if (sheet.columnHidden(col)) return 0;
  for (int row = sheet.frozenRows() + 1; row <= sheet.rowCount(); ++row)
    if (!sheet.rowHidden(row) && sheet.takesEntries(col, row)) return row;
  return 0;
}

bool ReadsNumber(const CellFormat& format) {
  return format.type == CellType::Number || format.type == CellType::Integer ||
         (format.type == CellType::Edit && format.readsNumber);
}

class ColumnNamesTest : public gui::testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1400, 900), true); }

  // The web-checked sample with the window's item open to it, its step
  // table manual with lists of every kind, its girder the window's.
  static DataSet ProjectFor(const InputWindowDef& def, bool variableHeight = false) {
    DataSet ds = girvane::testing::WebCheckedSample();
    ds.ConsiderHeight = 1;
    // With a variable girder height the section grids show each section's R
    // end in a row of its own.
    if (variableHeight) ds.GirderHeightMode = 1;
    ds.StepAutoMode = 0;
    if (ds.StepInCount < 1) {
      ds.StepInCount = 1;
      ds.StepInData.resize(2);
    }
    const std::string id = def.windowId;
    if (id == "frmInSectBG") {
      ds.BridgeType = 2;
      for (SectCheckRecord& r : ds.SectCheckData.storage()) r.Hwr = r.Hwl;
    }
    if (id == "frmInSectOG") ds.BridgeType = 0;
    if (def.statusItem >= 0) {
      const auto item = static_cast<std::size_t>(def.statusItem);
      Byte& status = def.statusGroup == StatusGroup::WebInput    ? ds.WebInputStatus.at(item)
                     : def.statusGroup == StatusGroup::SectInput ? ds.SectInputStatus.at(item)
                                                                 : ds.InputStatus.at(item);
      status = 1;
    }
    return ds;
  }

  InputWindow* Open(const InputWindowDef& def) {
    OpenItem(window->context(), {def.statusGroup, def.statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(def.windowId);
    return child == nullptr ? nullptr : qobject_cast<InputWindow*>(child->widget());
  }

  void CloseAll(const char* id) {
    if (QMdiSubWindow* child = window->childWindow(id); child != nullptr && !child->close())
      delete child;
    QApplication::processEvents();
  }

  // Every column of the grid named as expected, and so by a refusal: a
  // typed text in a number cell, a character no text may hold in a text
  // cell.
  void Check(const std::string& key, const Sheet& sheet) {
    SCOPED_TRACE(key);
    checked.insert(key);
    CollectUnnumberedRows(key, sheet);
    const auto expected = ExpectedNames().find(key);
    ASSERT_NE(expected, ExpectedNames().end()) << "a grid without its names";
    const Names& names = expected->second;
    ASSERT_EQ(sheet.columnCount(), static_cast<int>(names.size()));
    for (int col = 1; col <= sheet.columnCount(); ++col) {
      const std::string& name = names[static_cast<std::size_t>(col - 1)];
      SCOPED_TRACE(name);
      EXPECT_EQ(ColumnHeadingText(sheet, col), name);
      const int row = EntryRow(sheet, col);
      if (row == 0) continue;
      Sheet copy = sheet;
      copy.nameCellsBy(&CellEntryName);
      girvane::testing::ScriptedUi told;
      const std::string cell = RowHeadingText(copy, row) + "の「" + name + "」";
      if (ReadsNumber(copy.format(col, row))) {
        copy.enter(col, row, "x", told);
        const CheckedGrid grid{&copy, {}, {}, {}};
        ASSERT_TRUE(RefuseUnreadCell({&grid, 1}, told).has_value());
        ASSERT_EQ(told.boxes().size(), 1u);
        EXPECT_EQ(
            told.boxes()[0].text,
            cell + "に数値として読めない値（x）が入力されています。数値を入力し直して下さい。");
        refused.insert({key, col});
      } else if (copy.type(col, row) == CellType::Text || copy.type(col, row) == CellType::Edit) {
        copy.enter(col, row, "a\"b", told);
        ASSERT_EQ(told.boxes().size(), 1u);
        EXPECT_EQ(told.boxes()[0].text, cell + "に入力できない文字（\"）が含まれています。");
        refused.insert({key, col});
      } else {
        continue;
      }
      EXPECT_EQ(told.boxes()[0].title, "入力エラー");
    }
  }

  // Every shown record row that takes an entry and has no number in its
  // first column, by how it is named: by a cell of its own (an end node's
  // row), or as the record above it that it continues.
  void CollectUnnumberedRows(const std::string& key, const Sheet& sheet) {
    for (int row = sheet.frozenRows() + 1; row <= sheet.rowCount(); ++row) {
      if (sheet.rowHidden(row)) continue;
      bool entries = false;
      for (int col = 1; col <= sheet.columnCount() && !entries; ++col)
        entries = !sheet.columnHidden(col) && sheet.takesEntries(col, row);
      if (!entries) continue;
      if (sheet.rowNaming(row).col > 0)
        ownNamed[key].push_back(RowHeadingText(sheet, row));
      else if (sheet.text(1, row).empty())
        continued[key].push_back(RowHeadingText(sheet, row));
    }
  }

  void CheckGridsOf(QWidget& w, const std::string& suffix = "") {
    for (SheetWidget* grid : w.findChildren<SheetWidget*>())
      Check(grid->objectName().toStdString() + suffix, grid->sheet());
  }

  // A right click on the table's cell answered by the step assist entry.
  void OpenAssist(SheetWidget* grid, int col, int row) {
    window->setEditPopupChooser([](QMenu& menu) -> QAction* {
      for (QAction* action : menu.actions())
        if (action->objectName() == "mnuEditStepManu") return action;
      return nullptr;
    });
    grid->setActiveCell(col, row);
    const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
    QApplication::processEvents();
  }

  std::set<std::string> checked;
  std::set<std::pair<std::string, int>> refused;  // grid, column
  std::map<std::string, Names> ownNamed;          // grid: its rows named by a cell of their own
  std::map<std::string, Names> continued;         // grid: its rows named as the row above
};

TEST_F(ColumnNamesTest, EveryColumnOfEveryInputGridIsNamedByItsWholeHeading) {
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()})
    for (const InputWindowDef& def : *table) {
      if (def.statusItem < 0) continue;  // the step table's dialogs: below
      SCOPED_TRACE(def.windowId);
      OpenProject(ProjectFor(def, true));
      InputWindow* w = Open(def);
      ASSERT_NE(w, nullptr);
      if (auto* boxes = qobject_cast<BoxGirderWindow*>(w)) {
        // A run of each rib grid, so that its cells take entries.
        for (int f = 0; f < 2; ++f) {
          TypeCount(boxes->lribCountBox(f), "1");
          TypeCount(boxes->tribCountBox(f), "1");
        }
        QApplication::processEvents();
      }
      CheckGridsOf(*w);
      CloseAll(def.windowId);
      ui.events.clear();
    }

  // The step table and its assist for each kind of list, as the step
  // window opens them.
  const InputWindowDef* step = FindInputWindowDef("frmInStep");
  ASSERT_NE(step, nullptr);
  DataSet project = ProjectFor(*step, true);
  // The sample has no counterweight: one, for its list.
  project.WeightCount = 1;
  project.CounterWeights.assign(2, CounterWeightRecord{});
  project.CounterWeights[0] = {.Name = "W1", .Weight = 100, .NodeNo = 4};
  OpenProject(project);
  auto* control = qobject_cast<StepControlWindow*>(Open(*step));
  ASSERT_NE(control, nullptr);
  const std::map<int, std::string> kinds = {{StepColBlockList, " ブロック"},
                                            {StepColFixList, " 固定支点"},
                                            {StepColMoveList, " 移動支点"},
                                            {StepColWeightList, " ｶｳﾝﾀｰｳｪｲﾄ"}};
  std::string kind;
  control->setModalRunner([&](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    auto* host = qobject_cast<ModalInputDialog*>(&dialog);
    if (host == nullptr) {
      ADD_FAILURE() << "a dialog that is no input window";
      dialog.reject();
      return;
    }
    if (auto* table = qobject_cast<StepTableWindow*>(host->inputWindow())) {
      CheckGridsOf(*table);
      for (const auto& [col, name] : kinds) {
        kind = name;
        OpenAssist(table->grid(), col, StepTableHeadingRows + 1);
      }
    } else {
      CheckGridsOf(*host->inputWindow(), kind);
    }
    dialog.reject();
  });
  QTest::mouseClick(control->setButton(), Qt::LeftButton);
  CloseAll("frmInStep");

  for (const auto& [key, names] : ExpectedNames()) EXPECT_TRUE(checked.count(key)) << key;
  // The columns whose headings run over several cells were reached by a
  // refusal, not only named.
  const std::pair<std::string, int> reached[] = {{"SpreadInStiff1", Stiff1ColFirstWidth + 2},
                                                 {"SpreadInStiff2", Stiff2ColFirstPanel + 2},
                                                 {"SpreadInWebCond2A", 4},
                                                 {"SpreadInWebCond2A", 6},
                                                 {"SpreadInWebCond2A", 13},
                                                 {"SpreadInWebCond2A", 15},
                                                 {"SpreadInWebCond2A", 17},
                                                 {"SpreadInWebCond3A", 17},
                                                 {"SpreadInWebCond2B", 3},
                                                 {"SpreadInWebCond3B", 7},
                                                 {"SpreadInWebCond2C", 4},
                                                 {"SpreadInWebCond3C", 14},
                                                 {"SpreadInSectIG", IGColTfu},
                                                 {"SpreadInSectIG", IGColLl},
                                                 {"SpreadInSectBG", BGColEfu},
                                                 {"SpreadInSectBG", BGColTru},
                                                 {"SpreadInSectOG", 8},
                                                 {"SpreadInSectOG", 13},
                                                 {"SpreadInSectOG", 15},
                                                 {"SpreadInSectBGTRib_0", TRibColSpacing1}};
  for (const auto& [grid, col] : reached)
    EXPECT_TRUE(refused.count({grid, col})) << grid << " column " << col;

  // A row without a number of its own either continues the record above it
  // or names itself. The end node's row is the one row that names itself;
  // every other is a record's further row, named by that record with its
  // own text: a member's lower stiffener rows, a section's R end.
  EXPECT_EQ(ownNamed, (std::map<std::string, Names>{{"SpreadInFrame", {"格点名=N18"}}}));
  const std::map<std::string, std::string> further = {{"SpreadInStiff2", " 下側段数"},
                                                      {"SpreadInSectOG", " 主桁 R"},
                                                      {"SpreadInSectIG", " 主桁 R"},
                                                      {"SpreadInSectBG", " 主桁 R"}};
  for (const auto& [key, rows] : continued) {
    SCOPED_TRACE(key);
    const auto kind = further.find(key);
    ASSERT_NE(kind, further.end()) << "a row without a number named as the row above it";
    for (const std::string& row : rows) {
      EXPECT_TRUE(
          row.size() > kind->second.size() &&
          row.compare(row.size() - kind->second.size(), kind->second.size(), kind->second) == 0)
          << row;
    }
  }
  for (const auto& [key, tail] : further) EXPECT_TRUE(continued.count(key)) << key;
  // The two-row members of the stiffener rows grid: the lower row is the
  // member's.
  ASSERT_FALSE(continued["SpreadInStiff2"].empty());
  EXPECT_EQ(continued["SpreadInStiff2"][0], "部材=1 N1-N2 下側段数");
}

// A text that is no number pasted under a heading that runs over several
// cells, and the window closed: the close is refused naming the column by
// its whole heading, the window stays open with the cell current.
TEST_F(ColumnNamesTest, AClosedWindowNamesTheColumnByItsWholeHeading) {
  struct Case {
    const char* windowId;
    const char* grid;
    int col;
    int row;
    const char* message;
  };
  const Case cases[] = {
      {"frmInStiff", "SpreadInStiff1", Stiff1ColFirstWidth + 2, 3,
       "部材=1 N1-N2の「補剛材間隔3」に数値として読めない値（x）が貼り付けられています。"
       "数値を入力し直して下さい。"},
      {"frmInStiff", "SpreadInStiff2", Stiff2ColFirstPanel + 2, 4,
       "部材=1 N1-N2 下側段数の「小パネル番号3」に数値として読めない値（x）が貼り付けられてい"
       "ます。数値を入力し直して下さい。"},
      {"frmInWebCond2", "SpreadInWebCond2A", 13, 4,
       "No=1の「補剛材水平段数上側」に数値として読めない値（x）が貼り付けられています。"
       "数値を入力し直して下さい。"},
      {"frmInWebCond2", "SpreadInWebCond3A", 17, 5,
       "No=2の「補強後水平段数下側」に数値として読めない値（x）が貼り付けられています。"
       "数値を入力し直して下さい。"},
      {"frmInWebCond2", "SpreadInWebCond2A", 17, 4,
       "No=1の「補強後垂直材数」に数値として読めない値（x）が貼り付けられています。"
       "数値を入力し直して下さい。"},
      {"frmInWebCond2", "SpreadInWebCond2A", 6, 4,
       "No=1の「上ﾌﾗﾝｼﾞ板厚[mm]」に数値として読めない値（x）が貼り付けられています。"
       "数値を入力し直して下さい。"},
      {"frmInWebCond2", "SpreadInWebCond3B", 6, 4,
       "No=1の「下側照査時の応力度[N/mm2]垂直応力度下端σl」に数値として読めない値（x）が貼り"
       "付けられています。数値を入力し直して下さい。"},
      {"frmInWebCond2", "SpreadInWebCond2C", 5, 4,
       "No=1の「補強前上側位置[mm]２段時２段目」に数値として読めない値（x）が貼り付けられてい"
       "ます。数値を入力し直して下さい。"},
      {"frmInSectIG", "SpreadInSectIG", IGColLl, 4,
       "断面=径間部1 主桁の「固定間距離Ll[mm]」に数値として読めない値（x）が貼り付けられています。"
       "数値を入力し直して下さい。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.windowId) + " " + k.grid + " column " + std::to_string(k.col));
    const InputWindowDef* def = FindInputWindowDef(k.windowId);
    ASSERT_NE(def, nullptr);
    OpenProject(ProjectFor(*def));
    InputWindow* w = Open(*def);
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<SheetWidget*>(k.grid);
    ASSERT_NE(grid, nullptr);
    ShowTabsOf(grid);
    gui::testing::PasteAtCell(*window, grid, k.col, k.row, QStringLiteral("x"));
    const DataSet held = *ds;
    ui.events.clear();
    EXPECT_FALSE(window->childWindow(k.windowId)->close());
    QApplication::processEvents();
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, k.message);
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
    EXPECT_TRUE(*ds == held);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->activeCell(), (CellPos{k.col, k.row}));
    CloseAll(k.windowId);
    ui.events.clear();
  }
}

}  // namespace
}  // namespace girvane::gui
