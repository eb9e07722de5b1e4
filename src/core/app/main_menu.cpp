/*
 * Defines the main window's menus and toolbar buttons as tables built once. BuildMenus assembles
 * each menu from small helpers that set the item an entry opens, the separator flag and the
 * visibility. MainMenus caches the result, and FindMenuItem and ToolButtonNumber search the tables
 * by name or by key.
 */
#include "app/main_menu.h"

namespace girvane {

namespace {

// A plain entry opens no item; its other fields keep MenuItemDef's defaults.
MenuItemDef Item(const char* name, const char* caption) {
  return {name, caption};
}

// The item ref uses the same group and index pairs as the window table; for example, 13c) is
// {SectInput, 3}, like frmInSectBG.
MenuItemDef Opener(const char* name, const char* caption, ItemRef item) {
  MenuItemDef def{name, caption};
  def.opens = item;
  return def;
}

// A separator called without a name gets the empty name. FindMenuItem("") therefore returns the
// first unnamed separator, the one after 閉じる in the File menu.
MenuItemDef Separator(const char* name = "", bool visible = true) {
  MenuItemDef def{name, ""};
  def.separator = true;
  def.visible = visible;
  return def;
}

// Menus appear in the order they are pushed here. mnuDisplay and mnuTest are the only menus built
// with false as the third field and no items.
std::vector<MenuDef> BuildMenus() {
  using G = StatusGroup;
  std::vector<MenuDef> menus;
  menus.push_back(
      {"mnuFile",
       "ファイル(&F)",
       true,
       {Item("mnuFileNew", "新規作成(&N)"), Item("mnuFileOpen", "開く(&O)"),
        Item("mnuFileClose", "閉じる(&C)"), Separator(), Item("mnuFileSave", "上書き保存(&S)"),
        Item("mnuFileNewSave", "名前を付けて保存(&A)"), Separator(),
        Item("mnuFilePrint", "印刷(&P)"), Item("mnuFilePrintSet", "プリンタの設定"), Separator(),
        Item("mnuFileEnd", "終了(&X)")}});

  // The step support entry is present but hidden, together with mnuEditSepa3 just before it.
  MenuItemDef stepManu = Item("mnuEditStepManu", "ステップ支援入力");
  stepManu.visible = false;
  menus.push_back(
      {"mnuEdit",
       "編集(&E)",
       true,
       {Item("mnuEditCut", "切り取り(&T)"), Item("mnuEditCopy", "コピー(&C)"),
        Separator("mnuEditSepa1"), Item("mnuEditPaste", "貼り付け(&P)"), Separator("mnuEditSepa2"),
        Item("mnuEditClear", "クリアー"), Separator("mnuEditSepa3", false), stepManu}});

  menus.push_back({"mnuDisplay", "表示(&V)", false, {}});

  // 11)計算条件 keeps its place between 10) and 12) but starts hidden and disabled.
  MenuItemDef inCalc = Item("mnuInCalc", "11)計算条件");
  inCalc.visible = false;
  inCalc.enabledAtStart = false;
  menus.push_back({"mnuIn",
                   "入力(&I)",
                   true,
                   {Opener("mnuInCond", "1)基本条件", {G::Input, 0}),
                    Opener("mnuInFrame", "2)部材", {G::Input, 1}),
                    Opener("mnuInFix", "3)固定支点", {G::Input, 2}),
                    Opener("mnuInStage", "4)ステージ", {G::Input, 3}),
                    Opener("mnuInSect", "5)断面", {G::Input, 4}),
                    Opener("mnuInBlock", "6)ブロック", {G::Input, 5}),
                    Opener("mnuInStiff", "7)補剛材", {G::Input, 6}),
                    Opener("mnuInMove", "8)移動台車", {G::Input, 7}),
                    Opener("mnuInWeight", "9)カウンターウェイト", {G::Input, 8}),
                    Opener("mnuInStep", "10)ステップ", {G::Input, 9}), Separator(), inCalc,
                    Opener("mnuInSectCond", "12)断面条件", {G::SectInput, 0}),
                    Opener("mnuInSectOG", "13a)断面寸法(汎用)", {G::SectInput, 1}),
                    Opener("mnuInSectIG", "13b)断面寸法(鈑桁)", {G::SectInput, 2}),
                    Opener("mnuInSectBG", "13c)断面寸法(箱桁)", {G::SectInput, 3}), Separator(),
                    Opener("mnuInWebCond1", "14)腹板基本条件", {G::WebInput, 0}),
                    Opener("mnuInWebCons2", "15)腹板詳細設定", {G::WebInput, 1})}});

  menus.push_back(
      {"mnuCalc",
       "計算(&C)",
       true,
       {Item("mnuCalcStep", "ステップ作成"), Separator(), Item("mnuCalcForce", "断面力算定"),
        Separator(), Item("mnuCalcSectCheck", "断面照査"),
        Item("mnuCalcSectReinForce", "補強後の断面照査"), Separator(),
        Item("mnuCalcWebCheck", "腹板座屈照査"),
        Item("mnuCalcWebReinForce", "補強後の腹板座屈照査")}});

  // The results menu covers all 14 result items in the window table's order. The last entry, 14),
  // is the single SectStruct item.
  menus.push_back({"mnuOut",
                   "結果(&O)",
                   true,
                   {Opener("mnuOutFigModel", "1)モデル図", {G::Output, 0}),
                    Opener("mnuOutFigStep", "2)ステップ図", {G::Output, 1}),
                    Opener("mnuOutFigSectForce", "3)断面力図", {G::Output, 2}),
                    Opener("mnuOutFigReact", "4)反力推移図", {G::Output, 3}),
                    Opener("mnuOutFigTip", "5)先端高さ推移図", {G::Output, 4}),
                    Opener("mnuOutTabReact", "6)反力表", {G::Output, 5}),
                    Opener("mnuOutTabTip", "7)先端高さ表", {G::Output, 6}),
                    Opener("mnuOutTabMaxSect", "8)最大・最小断面力表", {G::Output, 7}),
                    Opener("mnuOutTabTurn", "9)転倒安定表", {G::Output, 8}),
                    Opener("mnuOutTabResist", "10)抵抗モーメント表", {G::SectOutput, 0}),
                    Opener("mnuOutTabSectCheck", "11)応力度", {G::SectOutput, 1}),
                    Opener("mnuOutTabWebList", "12)腹板座屈照査一覧", {G::WebOutput, 0}),
                    Opener("mnuOutTabWebDetail", "13)腹板座屈照査詳細", {G::WebOutput, 1}),
                    Opener("mnuOutFigSectForm", "14)断面構成図", {G::SectStruct, 0})}});

  std::vector<MenuItemDef> windowItems = {Item("mnuWindowTileVertical", "上下に並べて表示"),
                                          Item("mnuWindowTileHorizontal", "左右に並べて表示"),
                                          Item("mnuWindowCascade", "重ねて表示")};
  // The window arrangement entries all start disabled.
  for (auto& item : windowItems) item.enabledAtStart = false;
  menus.push_back({"mnuWindow", "ウィンドウ(&W)", true, windowItems});

  menus.push_back({"mnuHelp",
                   "ヘルプ(&H)",
                   true,
                   {Item("mnuHelpHelp", "ヘルプ(&H)"), Separator(),
                    Item("mnuHelpVersion", "バージョン情報(&A)")}});
  menus.push_back({"mnuTest", "テスト", false, {}});
  return menus;
}

}  // namespace

const std::vector<MenuDef>& MainMenus() {
  // A function-local static is initialised once, even with concurrent first calls, so pointers
  // that FindMenuItem returns into it stay valid.
  static const std::vector<MenuDef> menus = BuildMenus();
  return menus;
}

// Searches the menus and their items in order and returns the first match, or nullptr when there
// is none.
const MenuItemDef* FindMenuItem(std::string_view name) {
  for (const auto& menu : MainMenus())
    for (const auto& item : menu.items)
      if (name == item.name) return &item;
  return nullptr;
}

const std::vector<ToolButtonDef>& ToolButtons() {
  // Button numbers run from 1 to 27 in table order. Entries 4, 6, 10, 11, 13, 15, 18, 21 and 26
  // have an empty key and caption. Only the VIEW buttons and 26 give false as the fourth field.
  static const std::vector<ToolButtonDef> buttons = {
      {1, "NEW", "新規作成"},
      {2, "OPEN", "ファイルを開く"},
      {3, "SAVE", "ファイルを保存する"},
      {4, "", ""},
      {5, "PRINT", "印刷をする"},
      {6, "", ""},
      {7, "CUT", "切り取り"},
      {8, "COPY", "コピー"},
      {9, "PASTE", "貼り付け"},
      {10, "", ""},
      {11, "", ""},
      {12, "STEP", "送出しステップを作成する"},
      {13, "", ""},
      {14, "FORCE", "断面力・反力の計算を行い、最大・最小を集計する"},
      {15, "", ""},
      {16, "SECT0", "断面照査"},
      {17, "SECT1", "補強後の断面照査"},
      {18, "", ""},
      {19, "WEB0", "腹板座屈照査"},
      {20, "WEB1", "補強後の腹板座屈照査"},
      {21, "", ""},
      {22, "VIEW1", "１画面を表示", false},
      {23, "VIEW2", "２画面を上下に表示", false},
      {24, "VIEW3", "２画面を左右に表示", false},
      {25, "VIEW4", "４画面を表示", false},
      {26, "", "", false},
      {27, "HELP", "マニュアルを開く"},
  };
  return buttons;
}

int ToolButtonNumber(std::string_view key) {
  // Without this check an empty key would match button 4, the first entry with an empty key. An
  // unknown key also gives 0, and no button uses that number.
  if (key.empty()) return 0;
  for (const auto& b : ToolButtons())
    if (key == b.key) return b.number;
  return 0;
}

}  // namespace girvane
