// Every input window opened and closed with no edit, then the project
// saved: the data file keeps its bytes. Over every project file the project
// keeps (each .gsv under tests/ and examples/, the fuzz corpus files that
// open, and ../shared/cases beside the checkout where it is there), and
// over projects the tests' own builders make, written as the program writes
// them: bridges generated from seeds (plate and box girders of one to four
// spans, members from 0.5 m, stiffener panels of every length they give),
// the sample with a stage, as a general girder, with heights turned on and
// its members to confirm, and in the layout of every format version (1 to
// 14 as earlier versions wrote them, 15 as the program writes it), a girder
// launched by a manual step table, and a new project saved as a user saves
// one, so that every window of the program's tables opens on some project.
// A close with no edit changes only what its rules make of what the window
// shows where the project holds no such value, each change named in its row:
// - the item confirmation: the window's own status becomes its confirmed
//   code (1, or 3 for the optional items) where its count allows;
// - the stiffener records never confirmed: one panel as long as the member;
// - sections without dimension records (a file of a version before the
//   section check): the confirmed dimension items to confirm again;
// - the members window opened while its item is not confirmed: every node
//   a crossbeam position (its flag 1);
// - the general-section constants: a height correction not above 0 is 1,
//   with one girder height the R end takes the L end's constants, and the
//   state after reinforcement those of the state before;
// - the section-check and web-check values not given yet (factors stored
//   negative or 0, greatest thicknesses 0) take the defaults the window
//   shows, and the step values not above 0 take theirs (the interval and
//   the two pier distances 1.0 m);
// - the block group count is the largest group, at least 1;
// - the basic conditions: the section-type items follow the girder type,
//   the stage item the heights, and values the window holds no choice for
//   (a constant weight not in force, a region or steel that cannot be
//   chosen) become the one it shows;
// - a file whose stored values disagree with what its records make of them
//   (the hand-written fixture, the fuzz corpus) has them made again, and
//   the step assist writes a row's lists anew from its states (the same
//   launch in its own words); those rows are listed by file, as is a close
//   that such a file makes refuse.
// Save writes a file of an older format version in the current one, and a
// file the program would write otherwise (by hand, by the fuzzer, or
// holding result statuses with no results file beside it) as the program
// writes what it opened: its row says so, with the lines. A file whose
// bytes another one has is taken once, its copies named in its row. The
// summary counts as identical only the rows whose saved file holds the
// bytes it held before the window opened.
// The manual step table and its assist are reached as users reach them:
// the step window's "設定", then a list cell's "ステップ支援入力"; their
// rows carry the step window's close, which follows theirs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/disk_project_files.h"
#include "app/input/input_frame.h"
#include "app/input/step_table_input.h"
#include "app/item_openers.h"
#include "core/files/temp_folder.h"
#include "disk_shell.h"
#include "files/data_file_writer.h"
#include "files/sub_file_name.h"
#include "generated_bridge.h"
#include "input/input_window.h"
#include "input/modal_input_dialog.h"
#include "input/step_control_window.h"
#include "input/step_table_window.h"
#include "legacy_project_file.h"
#include "platform/sheet_widget.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "source_dir.h"

namespace girvane::gui {
namespace {

namespace fs = std::filesystem;

// ---- The projects ---------------------------------------------------------------------

struct Project {
  std::string name;  // a file: its path relative to the checkout; else what made it
  std::string fileName;
  std::string bytes;
  std::string results;              // the results file beside it, "" for none
  bool fuzzed = false;              // of the fuzz corpus: taken where it opens
  bool fresh = false;               // a new project, saved before the window opens
  std::vector<std::string> copies;  // files elsewhere with the same bytes

  std::string shownName() const {
    std::string shown = name;
    for (const std::string& copy : copies) shown += " (= " + copy + ")";
    return shown;
  }
};

// Every .gsv under the folders, folder by folder and in path order within
// each; a file whose bytes an earlier one has (the layout cases copy some
// fixtures) is taken once, under the checkout's own name, so the rules
// below, keyed by that name, find it wherever the cases stand.
std::vector<Project> FilesOnDisk() {
  const fs::path source = fs::weakly_canonical(testing::SourcePath("."));
  std::vector<fs::path> found;
  for (const char* folder : {"tests", "examples", "../shared/cases"}) {
    const fs::path root = source / folder;
    std::error_code error;
    if (!fs::is_directory(root, error)) continue;
    std::vector<fs::path> inFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error))
      if (entry.is_regular_file() && entry.path().extension() == ".gsv")
        inFolder.push_back(entry.path());
    std::sort(inFolder.begin(), inFolder.end());
    found.insert(found.end(), inFolder.begin(), inFolder.end());
  }
  std::vector<Project> projects;
  std::map<std::string, std::size_t> seen;  // bytes: the project that holds them
  for (const fs::path& path : found) {
    Project p;
    p.name = fs::weakly_canonical(path).lexically_relative(source).generic_string();
    p.fileName = path.filename().string();
    p.bytes = testing::readAll(path.string());
    if (const std::string results = GetSubFileName(path.string()); fs::exists(results))
      p.results = testing::readAll(results);
    p.fuzzed = p.name.find("fuzz/corpus") != std::string::npos;
    if (const auto [at, added] = seen.try_emplace(p.bytes, projects.size()); added)
      projects.push_back(std::move(p));
    else
      projects[at->second].copies.push_back(p.name);
  }
  return projects;
}

Project Made(const std::string& name, const DataSet& ds) {
  Project p;
  p.name = "made: " + name;
  std::string file = name;
  std::replace_if(
      file.begin(), file.end(), [](char c) { return c == ' ' || c == ','; }, '_');
  p.fileName = file + ".gsv";
  p.bytes = DataFileBytes(ds);
  return p;
}

// The projects the tests' builders make. The generated bridges reach many
// member lengths, so stiffener panels of every share; the others reach the
// windows no file on disk opens.
std::vector<Project> MadeProjects() {
  std::vector<Project> projects;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    projects.push_back(Made("bridge " + std::to_string(seed), testing::GenerateBridge(seed).ds));
    projects.push_back(
        Made("widened bridge " + std::to_string(seed), testing::GenerateWidenedBridge(seed).ds));
  }
  projects.push_back(Made("long-named bridge 1", testing::GenerateLongNamedBridge(1).ds));

  DataSet staged = testing::MakeSampleProject();
  staged.ConsiderHeight = 1;
  testing::SetStage(staged, {40, 60, 63}, {0.01, 0, -0.005});
  staged.InputStatus[3] = 3;
  projects.push_back(Made("sample with a stage", staged));

  projects.push_back(Made("three members launched by a step table", testing::ThreeMemberBridge()));

  // A girder of the general type, as the basic conditions leave the sample
  // when its type is changed: the general constants' item to confirm, its
  // records holding the plate girder's dimensions.
  DataSet general = testing::MakeSampleProject();
  general.BridgeType = 0;
  for (int item = 1; item <= 6; ++item)
    general.SectInputStatus[static_cast<std::size_t>(item)] = item == 1 ? 2 : 5;
  projects.push_back(Made("the sample as a general girder", general));

  // The sample with heights turned on: the basic conditions leave the
  // members, the fixed supports and the steps to confirm again, and the
  // nodes N2 and N3 were marked as no crossbeam's.
  DataSet heights = testing::MakeSampleProject();
  heights.ConsiderHeight = 1;
  heights.InputStatus[1] = 2;
  heights.InputStatus[2] = 2;
  heights.InputStatus[3] = 4;
  heights.InputStatus[7] = 4;
  heights.InputStatus[9] = 2;
  heights.Members[1].Crossbeam = 0;
  heights.Members[2].Crossbeam = 0;
  projects.push_back(Made("the sample with heights, its members to confirm", heights));

  // The sample in the layout of every format version: the older ones as an
  // earlier version wrote them, the current one as the program writes it.
  for (int version = 1; version <= CurrentDataFileVersion; ++version) {
    DataSet sample = testing::MakeSampleProject();
    Project p = Made("the sample in format version " + std::to_string(version), sample);
    if (version < CurrentDataFileVersion)
      p.bytes = testing::WriteLegacyFile(sample, {.version = version, .sentinel = false}).bytes;
    projects.push_back(std::move(p));
  }

  return projects;
}

const std::vector<Project>& TheProjects() {
  static const std::vector<Project> projects = [] {
    std::vector<Project> all = FilesOnDisk();
    for (Project& p : MadeProjects()) all.push_back(std::move(p));
    // A new project holds an item (the simplified sections') that no file
    // holds: it is saved by File > Save as a user saves it.
    all.push_back({.name = "a new project", .fileName = "new.gsv", .fresh = true});
    return all;
  }();
  return projects;
}

// ---- The windows -----------------------------------------------------------------------

std::vector<std::string> InputWindowIds() {
  std::vector<std::string> ids;
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()})
    for (const InputWindowDef& def : *table) ids.emplace_back(def.windowId);
  return ids;
}

Byte& StatusOf(DataSet& d, const InputWindowDef& def) {
  const auto item = static_cast<std::size_t>(def.statusItem);
  switch (def.statusGroup) {
    case StatusGroup::WebInput: return d.WebInputStatus.at(item);
    case StatusGroup::SectInput: return d.SectInputStatus.at(item);
    default: return d.InputStatus.at(item);
  }
}

// ---- What a close with no edit may change, rule by rule ----------------------------------

using Changes = std::vector<std::string>;

std::string Text(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

template <typename T>
void Set(T& v, T to, const std::string& what, Changes& changes) {
  if (v == to) return;
  changes.push_back(what + " " + Text(static_cast<double>(v)) + "→" +
                    Text(static_cast<double>(to)));
  v = to;
}

// The window's own item becomes its confirmed code (1, or 3 for the
// optional items); an absent item (0) stays, and so does an item whose
// count is 0 where its count matters.
void ConfirmItem(DataSet& d, const InputWindowDef& def, Changes& changes) {
  if (def.statusItem < 0) return;
  if (def.confirmCount != nullptr && !(d.*def.confirmCount > 0)) return;
  // The stiffeners store nothing while the members are not confirmed.
  if (std::string_view(def.windowId) == "frmInStiff" && d.InputStatus[1] != 1) return;
  Byte& status = StatusOf(d, def);
  if (status == 0) return;
  Set(status, def.confirmed, std::string("item confirmation of ") + def.caption + ": status",
      changes);
}

// A stiffener record never confirmed (no panel) is stored as one panel as
// long as its member. The file holds the stiffener records only once their
// item is confirmed, so a project whose item was not is read without them,
// and they are made for every member as the members window makes them.
void NeverConfirmedStiffeners(DataSet& d, Changes& changes) {
  if (d.InputStatus[1] != 1 || d.MemberCount <= 0) return;
  const auto needed = static_cast<std::size_t>(d.MemberCount) + 1;
  if (d.StiffPanels.size() < needed) d.StiffPanels.resize(needed);
  if (d.HorizStiffs.cols() < needed) d.HorizStiffs.resizeKeep(needed);
  if (d.StiffReserved.cols() < needed) d.StiffReserved.resizeKeep(needed);
  if (d.MainGirderFirst < 0 || d.MainGirderLast < d.MainGirderFirst) return;
  int made = 0;
  for (Long m = d.MainGirderFirst; m <= d.MainGirderLast && m < d.MemberCount; ++m) {
    StiffPanelRecord& r = d.StiffPanels[static_cast<std::size_t>(m - d.MainGirderFirst)];
    if (r.PanelCount > 0) continue;
    r.PanelCount = 1;
    r.Widths = {};
    r.Widths[0] = d.Members[static_cast<std::size_t>(m)].Length;
    ++made;
  }
  if (made > 0)
    changes.push_back("stiffener records never confirmed: " + std::to_string(made) +
                      " stored as one panel as long as the member");
}

// The section conditions not given yet: the increase factor (not above 0)
// 1.25, the bending factor 1.00, the shear factor 1.00 for a general
// girder, 1.20 for a plate girder, else 1.50 (both stored negative while
// not given), and a greatest thickness not above 0, 100 mm.
void UnsetSectionValues(DataSet& d, Changes& changes) {
  if (!(d.AllowIncFactor > 0)) Set(d.AllowIncFactor, 1.25, "AllowIncFactor not given:", changes);
  if (d.UnevenFactorM < 0) Set(d.UnevenFactorM, 1.0, "UnevenFactorM not given:", changes);
  const double shear = d.BridgeType == 0 ? 1.0 : d.BridgeType == 1 ? 1.2 : 1.5;
  if (d.UnevenFactorS < 0) Set(d.UnevenFactorS, shear, "UnevenFactorS not given:", changes);
  if (!(d.MaxThickIG > 0)) Set(d.MaxThickIG, 0.1, "MaxThickIG not given:", changes);
  if (!(d.MaxThickBG > 0)) Set(d.MaxThickBG, 0.1, "MaxThickBG not given:", changes);
}

// The web-check factors not given yet: the non-uniformity factors stored
// negative take the girder type's defaults, a safety factor of 0 is 1.35.
void UnsetWebFactors(DataSet& d, Changes& changes) {
  const double defaults[4][3] = {
      {1.0, 1.0, 1.0}, {1.1, 1.2, 1.2}, {1.1, 1.5, 1.5}, {1.0, 1.5, 1.5}};
  const double* row = defaults[std::min<int>(d.BridgeType, 3)];
  Double* factors[] = {&d.UnevenFactorM, &d.UnevenFactorS, &d.UnevenFactorR};
  const char* names[] = {"UnevenFactorM", "UnevenFactorS", "UnevenFactorR"};
  for (int i = 0; i < 3; ++i)
    if (*factors[i] < 0) Set(*factors[i], row[i], std::string(names[i]) + " not given:", changes);
  if (d.GuideSafetyFactor == 0)
    Set(d.GuideSafetyFactor, 1.35, "GuideSafetyFactor not given:", changes);
}

// The step values not above 0 that the step window corrects: the interval
// and the two pier distances become 1.0 m, a negative total launch 0.
void UnsetStepValues(DataSet& d, Changes& changes) {
  if (!(d.StepPitch > 0))
    Set(d.StepPitch, 1.0, "StepPitch (③ステップ間隔) not above 0 becomes 1.0:", changes);
  if (!(d.StepPierBeforeDist > 0))
    Set(d.StepPierBeforeDist, 1.0,
        "StepPierBeforeDist (④橋脚手前) not above 0 becomes 1.0:", changes);
  if (!(d.StepPierAfterDist > 0))
    Set(d.StepPierAfterDist, 1.0,
        "StepPierAfterDist (④橋脚直後) not above 0 becomes 1.0:", changes);
  if (d.StepTotal < 0) Set(d.StepTotal, 0.0, "StepTotal negative:", changes);
}

// The basic conditions: the section-type items follow the girder type (its
// own item 2 unless it is 1, the others of items 1 to 7 not available), the
// stage item the heights (not available without, 4 from 5 with); a
// constant weight not in force is 0, and a region or a steel that cannot be
// chosen is stored as the first, which the window shows.
void BasicConditionsRules(DataSet& d, Changes& changes) {
  if (d.BridgeType <= 6) {
    // Item 7, the simplified sections', is no item of the data file.
    for (int item = 1; item <= 6; ++item) {
      Byte& s = d.SectInputStatus[static_cast<std::size_t>(item)];
      const Byte to = item == d.BridgeType + 1 ? (s == 1 ? Byte{1} : Byte{2}) : Byte{5};
      Set(s, to, "section-type item " + std::to_string(item) + " by the girder type:", changes);
    }
  }
  Byte& stage = d.InputStatus[3];
  if (d.ConsiderHeight == 0) Set(stage, Byte{5}, "the stage item without heights:", changes);
  if (d.ConsiderHeight == 1 && stage == 5)
    Set(stage, Byte{4}, "the stage item with heights:", changes);
  if (d.WeightConstant != 1) Set(d.ConstantWeight, 0.0, "ConstantWeight not in force:", changes);
  Set(d.SteelRegion, Byte{0}, "SteelRegion that cannot be chosen:", changes);
  if (d.SteelSpec > 1) Set(d.SteelSpec, Byte{0}, "SteelSpec of no choice:", changes);
}

// The block groups: their count is the largest group of a block, and at
// least 1 (a new project holds 0 until the blocks are first stored).
void BlockGroupCount(DataSet& d, Changes& changes) {
  Long largest = 0;
  for (Long i = 0; i < d.BlockCount && i < static_cast<Long>(d.Blocks.size()); ++i)
    largest = std::max(largest, d.Blocks[static_cast<std::size_t>(i)].Group);
  Set(d.GroupCount, std::max<Long>(largest, 1), "GroupCount from the blocks' groups:", changes);
}

// The members window opened while its item is not confirmed starts every
// node as a crossbeam position: the flags it shows, and stores, are 1.
void UnconfirmedCrossbeams(DataSet& d, Changes& changes) {
  if (d.InputStatus[1] == 1 || d.MemberCount <= 0) return;
  int set = 0;
  for (Long i = 0; i <= d.MemberCount && i < static_cast<Long>(d.Members.size()); ++i) {
    Byte& flag = d.Members[static_cast<std::size_t>(i)].Crossbeam;
    if (flag != 1) ++set;
    flag = 1;
  }
  if (set > 0)
    changes.push_back("the crossbeam flags of the unconfirmed members item: " +
                      std::to_string(set) + " nodes 0→1 (every node at a crossbeam)");
}

// The general-section constants as their window stores them: a height
// correction not above 0 is 1; with one girder height the R end takes the
// L end's constants; the state after reinforcement is a copy of the state
// before (a general section has no reinforcement).
void GeneralSectionStore(DataSet& d, Changes& changes) {
  const auto constants = [](SectCheckRecord& r) {
    return std::tie(r.I, r.As, r.Yfu, r.Yfl, r.Ywu, r.Ywl, r.SigmaTua, r.SigmaTla, r.SigmaCua,
                    r.SigmaCla, r.TauA, r.GradeWeb, r.Tw, r.HeightCorrection);
  };
  int corrected = 0, rightEnds = 0, copied = 0;
  const auto sections = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<Long>(d.SectionCount, 0)), d.SectCheckData.cols() / 2);
  for (std::size_t i = 0; i < sections; ++i) {
    SectCheckRecord& left = d.SectCheckData(0, 2 * i);
    SectCheckRecord& right = d.SectCheckData(0, 2 * i + 1);
    if (d.Sections[i].Kind == 2) {
      for (SectCheckRecord* r : {&left, &right})
        if (!(r->HeightCorrection > 0)) {
          r->HeightCorrection = 1.0;
          ++corrected;
        }
    }
    if (d.GirderHeightMode == 0.0 && constants(right) != constants(left)) {
      constants(right) = constants(left);
      ++rightEnds;
    }
    for (std::size_t k = 2 * i; k <= 2 * i + 1; ++k)
      if (constants(d.SectCheckData(1, k)) != constants(d.SectCheckData(0, k))) {
        constants(d.SectCheckData(1, k)) = constants(d.SectCheckData(0, k));
        ++copied;
      }
  }
  if (corrected > 0)
    changes.push_back("the height correction not above 0 is 1: " + std::to_string(corrected) +
                      " records 0→1");
  if (rightEnds > 0)
    changes.push_back("with one girder height the R end takes the L end's constants: " +
                      std::to_string(rightEnds) + " sections");
  if (copied > 0)
    changes.push_back("the state after reinforcement takes the constants of the state before: " +
                      std::to_string(copied) + " records");
}

// Sections whose dimension records the project lacks (a file of a format
// version before the section check) are given empty ones, and a dimension
// item confirmed before is to be confirmed again: no check may run on plates
// of no size.
void SectionsWithoutDimensions(DataSet& d, Changes& changes) {
  if (d.SectionCount <= 0) return;
  const auto ends = 2 * static_cast<std::size_t>(d.SectionCount) + 1;
  if (d.SectCheckData.rows() == 3 && d.SectCheckData.cols() >= ends) return;
  for (std::size_t item = 1; item <= 3; ++item)
    if (d.SectInputStatus[item] == 1)
      Set(d.SectInputStatus[item], Byte{2},
          "sections without dimension records: the dimension item " + std::to_string(item) +
              " to confirm again:",
          changes);
}

// The project as the window's close may leave it, with what changed.
Changes ApplyRules(DataSet& d, const InputWindowDef& def) {
  Changes changes;
  const std::string id = def.windowId;
  if (def.modal || id == "frmInStep") {
    // The step window the dialogs open from is closed after them.
    UnsetStepValues(d, changes);
    ConfirmItem(d, *FindInputWindowDef("frmInStep"), changes);
    return changes;
  }
  if (id == "frmInCond") BasicConditionsRules(d, changes);
  if (id == "frmInFrame") UnconfirmedCrossbeams(d, changes);
  if (id == "frmInSect") SectionsWithoutDimensions(d, changes);
  if (id == "frmInSectOG") GeneralSectionStore(d, changes);
  if (id == "frmInBlock") BlockGroupCount(d, changes);
  if (id == "frmInStiff") NeverConfirmedStiffeners(d, changes);
  if (id == "frmInSectCond") UnsetSectionValues(d, changes);
  if (id == "frmInWebCond") UnsetWebFactors(d, changes);
  ConfirmItem(d, def, changes);
  return changes;
}

// ---- Files whose values disagree with their records ---------------------------------------

// A file the program writes holds what its records make of them; the
// hand-written fixture and the fuzz corpus hold other values, which the
// close that derives them makes again, or a record its window's check
// refuses; and a list of the fuzz corpus that the assist, which writes
// every row from the states it read, words otherwise. Each such row, by
// window and file name.
struct FileRow {
  const char* windowId;
  const char* fileName;
  const char* rule;
  std::function<void(DataSet&)> change;  // the project as the close leaves it
  const char* refusal = nullptr;         // the close refuses, telling this
};

const std::vector<FileRow>& FileRows() {
  static const std::vector<FileRow> rows = {
      {"frmInFrame", "hand_written.gsv",
       "weights not entered per member are 0, the totals made again from the members",
       [](DataSet& d) {
         d.Members[0].Weight = 0;
         d.Members[1].Weight = 0;
         d.MemberTotalWeight = 0;
         d.MemberTotalConcLoad = 2.5;  // P1's 2.5 kN, the only load
       }},
      {"frmInFrame", "MainGirderRangeBeforeTheMembers.gsv",
       "the main-girder run made again from the members' kinds",
       [](DataSet& d) {
         d.MainGirderFirst = 0;
         d.MainGirderLast = 12;
       }},
      {"frmInFrame", "MainGirderRangeBeyondTheMembers.gsv",
       "the main-girder run made again from the members' kinds",
       [](DataSet& d) {
         d.MainGirderFirst = 0;
         d.MainGirderLast = 12;
       }},
      {"frmInFrame", "MainGirderRangeOverTheWholeIntegerRange.gsv",
       "the main-girder run made again from the members' kinds",
       [](DataSet& d) {
         d.MainGirderFirst = 0;
         d.MainGirderLast = 12;
       }},
      {"frmInFix", "three_thousand_supports.gsv",
       "the support positions made again from the spans (15 m, then 0)",
       [](DataSet& d) {
         for (Long i = 1; i < d.SupportCount; ++i)
           d.FixedSupports[static_cast<std::size_t>(i)].Position = 15;
       }},
      {"frmInStiff", "hand_written.gsv", "spacings that do not add up to the member's length",
       nullptr, "部材P1の部材長と間隔合計の長さが違います！"},
      {"frmInStiff", "MainGirderRangeBeyondTheMembers.gsv",
       "a stiffener record of another member's spacings", nullptr,
       "部材N18の補剛材間隔に０以下の値があります！"},
      {"frmInSectIG", "hand_written.gsv",
       "with one girder height the R end takes the L end's lower flange grade and web height",
       [](DataSet& d) {
         d.SectCheckData(0, 1).GradeLower = 2;
         d.SectCheckData(0, 1).Hwl = 2.0;
       }},
      {"frmInSectBG", "hand_written.gsv", "a longitudinal rib at a node of no main girder", nullptr,
       "入力している格点番号は主桁ではありません。No=1,格点番号=3"},
      {"frmInStepManual2", "ManualListOfTenThousandEntries.gsv",
       "the assist writes the lists anew from its states: 「A1,1,…,1,D2,3,4,5」 (ten thousand "
       "groups added to a girder that holds them) is 「D2,3,4,5」, the same launch",
       [](DataSet& d) { d.StepInData[0].BlockList = "D2,3,4,5"; }},
      {"frmInWebCond2", "hand_written.gsv",
       "the yield of a panel's chosen grade made again from its grade and thickness",
       [](DataSet& d) { d.WebPanels(0, 0).Lower.YieldStress = 315000; }},
  };
  return rows;
}

const FileRow* FindFileRow(const InputWindowDef& def, const std::string& fileName) {
  for (const FileRow& row : FileRows())
    if (def.windowId == std::string(row.windowId) && fileName == row.fileName) return &row;
  return nullptr;
}

// ---- Where two data files differ ---------------------------------------------------------

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string Difference(const std::string& expected, const std::string& saved) {
  const std::vector<std::string> a = Lines(expected), b = Lines(saved);
  std::string text;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 4; ++i) {
    const std::string& x = i < a.size() ? a[i] : std::string("(none)");
    const std::string& y = i < b.size() ? b[i] : std::string("(none)");
    if (x == y) continue;
    text += "\n  line " + std::to_string(i + 1) + ": expected \"" + x.substr(0, 200) +
            "\", saved \"" + y.substr(0, 200) + "\"";
    ++shown;
  }
  if (a.size() != b.size())
    text += "\n  " + std::to_string(a.size()) + " lines expected, " + std::to_string(b.size()) +
            " saved";
  return text.empty() ? "\n  (the same lines, other bytes)" : text;
}

// ---- The test ------------------------------------------------------------------------------

// How the window's close went.
enum class Closed { Accepted, Refused, NotOpened };

// A project's row: what changed and why, and whether the saved file holds
// the bytes it held before the window opened.
struct Row {
  std::string text;  // "" where the window did not open
  bool identical = false;
};

// What Open and Save make of a file before any window opens: a file of an
// older format version is saved in the current one; a file the program
// would write otherwise (written by hand or by the fuzzer, or holding what
// Open corrects, such as result statuses with no results file beside it)
// is saved as the program writes it. Its first differing lines.
std::string RewrittenBySave(const std::string& before, const std::string& saved) {
  const std::vector<std::string> a = Lines(before), b = Lines(saved);
  const auto text = [](const std::string& line) {
    const std::string plain = line.substr(0, line.find('\r'));
    return "\"" + plain.substr(0, 60) + (plain.size() > 60 ? "…" : "") + "\"";
  };
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return "saved in the current format (format version " + a[0].substr(0, a[0].find('\r')) +
           " → " + b[0].substr(0, b[0].find('\r')) + ")";
  std::string lines;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 3; ++i) {
    const std::string x = i < a.size() ? a[i] : std::string("(none)");
    const std::string y = i < b.size() ? b[i] : std::string("(none)");
    if (x == y) continue;
    lines += std::string(shown++ == 0 ? "" : ", ") + "line " + std::to_string(i + 1) + " " +
             text(x) + " → " + text(y);
  }
  return "saved as the program writes what it opened (" + lines + ")";
}

class UneditedCloseBytesTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    def = FindInputWindowDef(GetParam());
    ASSERT_NE(def, nullptr);
    app.AppPath = programFolder.path().string();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->resize(1200, 860);
    window->show();
    QApplication::setActiveWindow(window.get());
  }

  void TearDown() override {
    CloseEverything();
    window.reset();
  }

  // The project written into the test's folder (its results file beside
  // it, as the program keeps them) and opened by File > Open.
  bool OpenCopy(const Project& project) {
    path = folder.file(project.fileName);
    if (project.fresh) {
      ui.answers = {Answer::Ok, Answer::Cancel};  // a new project, the one open not saved
      window->menuAction("mnuFileNew")->trigger();
      ui.files.push_back(path);
      window->menuAction("mnuFileSave")->trigger();
      QApplication::processEvents();
      ui.answers.clear();
      ui.files.clear();
      return app.DataFilePath == path;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << project.bytes;
    const std::string results = GetSubFileName(path);
    std::error_code ignored;
    fs::remove(results, ignored);
    if (!project.results.empty())
      std::ofstream(results, std::ios::binary | std::ios::trunc) << project.results;
    ui.files.push_back(path);
    window->menuAction("mnuFileOpen")->trigger();
    QApplication::processEvents();
    ui.files.clear();
    return app.DataFilePath == path;
  }

  // Whatever is still open goes without storing, so that the next project
  // starts from a main window with no child.
  void CloseEverything() {
    for (const char* id : {def->windowId, "frmInStep"})
      if (QMdiSubWindow* child = window->childWindow(id)) {
        if (!child->close()) delete child;
      }
    QApplication::processEvents();
  }

  // A question while the window opens or closes is answered no: the user
  // makes no entry (the web panel table is not generated).
  void AnswerNo() {
    ui.answers.clear();
    for (int i = 0; i < 8; ++i) ui.answers.push_back(Answer::No);
  }

  std::string LastTold(std::size_t from) const {
    const auto boxes = ui.boxes();
    return boxes.size() > from ? boxes.back().text : std::string();
  }

  // A child window opened from its item and closed by its close box; a
  // window that refuses goes without storing.
  Closed OpenAndCloseChild(std::string& note) {
    const std::size_t before = ui.boxes().size();
    OpenItem(window->context(), {def->statusGroup, def->statusItem});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow(def->windowId);
    if (child == nullptr || child->isHidden()) {
      note = "not opened (「" + LastTold(before) + "」)";
      return Closed::NotOpened;
    }
    QApplication::processEvents();
    const std::size_t closing = ui.boxes().size();
    if (!child->close()) {
      note = LastTold(closing);
      delete child;
      QApplication::processEvents();
      return Closed::Refused;
    }
    QApplication::processEvents();
    return Closed::Accepted;
  }

  // The manual step table through the step window's "設定"; the assist from
  // the table's first list cell that offers it. Then the step window is
  // closed. Not opened where the step window gives no way to them (steps
  // made automatically).
  Closed OpenAndCloseModal(std::string& note) {
    const std::size_t before = ui.boxes().size();
    OpenItem(window->context(), {StatusGroup::Input, 9});
    QApplication::processEvents();
    QMdiSubWindow* child = window->childWindow("frmInStep");
    auto* step = child == nullptr ? nullptr : qobject_cast<StepControlWindow*>(child->widget());
    if (step == nullptr) {
      note = "not opened: no step window (「" + LastTold(before) + "」)";
      return Closed::NotOpened;
    }
    if (!step->setButton()->isEnabled()) {
      note = "not opened: the steps are made automatically";
      return Closed::NotOpened;
    }
    const bool assist = std::string_view(def->windowId) == "frmInStepManual2";
    bool reached = false;
    std::optional<std::string> refused;
    step->setModalRunner([&](QDialog& dialog) {
      dialog.show();
      QApplication::processEvents();
      auto* host = qobject_cast<ModalInputDialog*>(&dialog);
      if (host == nullptr) return;
      auto* table = qobject_cast<StepTableWindow*>(host->inputWindow());
      if (table != nullptr && assist) {
        SheetWidget* grid = table->grid();
        const Sheet& sheet = grid->sheet();
        std::optional<CellPos> cell;
        for (int row = StepTableHeadingRows + 1; row <= sheet.rowCount() && !cell; ++row)
          for (int col = 1; col <= sheet.columnCount() && !cell; ++col)
            if (!sheet.rowHidden(row) && !sheet.columnHidden(col) &&
                StepAssistKindAt(col, row) != 0)
              cell = CellPos{col, row};
        if (cell) {
          window->setEditPopupChooser([](QMenu& menu) -> QAction* {
            for (QAction* action : menu.actions())
              if (action->objectName() == "mnuEditStepManu") return action;
            return nullptr;
          });
          const QRect rect = grid->visualRect(grid->model()->index(cell->row - 1, cell->col - 1));
          QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, rect.center());
          QApplication::processEvents();
        }
      } else if (host->inputWindow()->def().windowId == std::string(def->windowId)) {
        reached = true;
      }
      const std::size_t closing = ui.boxes().size();
      dialog.reject();
      if (dialog.isVisible()) {
        refused = LastTold(closing);
        dialog.done(QDialog::Rejected);
      }
    });
    step->setButton()->click();
    QApplication::processEvents();
    if (refused) {
      // The step window goes too, storing nothing.
      note = *refused;
      delete child;
      QApplication::processEvents();
      return Closed::Refused;
    }
    if (!reached) {
      note = "not opened: no list cell offers the assist";
      return Closed::NotOpened;
    }
    const std::size_t closing = ui.boxes().size();
    if (!child->close()) {
      note = LastTold(closing);
      delete child;
      QApplication::processEvents();
      return Closed::Refused;
    }
    QApplication::processEvents();
    return Closed::Accepted;
  }

  // One project: opened, the window opened and closed with no edit, saved;
  // the data file compared with what the rules leave of it. The row as it
  // is printed, with no text where the window did not open.
  Row Run(const Project& project) {
    ui.answers.clear();
    if (!OpenCopy(project)) {
      if (!project.fuzzed) ADD_FAILURE() << project.name << " does not open";
      return {};
    }
    const std::string before = testing::readAll(path);
    const DataSet loaded = *ds;
    const FileRow* row = FindFileRow(*def, project.fileName);
    std::string note;
    AnswerNo();
    const Closed closed = def->modal ? OpenAndCloseModal(note) : OpenAndCloseChild(note);
    ui.answers.clear();
    CloseEverything();
    if (closed == Closed::NotOpened) return {};

    DataSet expected = loaded;
    Changes changes;
    if (closed == Closed::Refused) {
      // A refused close stores nothing.
      if (row == nullptr || row->refusal == nullptr || note != row->refusal)
        ADD_FAILURE() << def->windowId << " on " << project.name
                      << " refuses a close with no edit: 「" << note << "」";
      changes.push_back("refused 「" + note + "」" + (row ? std::string(": ") + row->rule : ""));
    } else {
      if (row != nullptr && row->refusal != nullptr)
        ADD_FAILURE() << def->windowId << " on " << project.name << " closes, where 「"
                      << row->refusal << "」 was to refuse it";
      changes = ApplyRules(expected, *def);
      if (row != nullptr && row->change) {
        row->change(expected);
        changes.push_back(row->rule);
      }
    }
    window->menuAction("mnuFileSave")->trigger();
    QApplication::processEvents();
    const std::string saved = testing::readAll(path);
    const std::string wanted = DataFileBytes(expected);
    if (saved != wanted)
      ADD_FAILURE() << def->windowId << " (" << def->caption << ") on " << project.name
                    << ": the data file changes on a close with no edit"
                    << (changes.empty() ? "" : " beyond its rules") << Difference(wanted, saved);
    // Identical: the saved file holds the bytes it held before the window
    // opened. A rule may change what the file does not hold (the
    // simplified sections' item), and a refused close stores nothing.
    Row result{.identical = saved == before};
    if (!result.identical && DataFileBytes(loaded) != before)
      changes.insert(changes.begin(), RewrittenBySave(before, DataFileBytes(loaded)));
    for (const std::string& change : changes)
      result.text += (result.text.empty() ? "" : "; ") + change;
    if (result.text.empty())
      result.text = result.identical ? "identical" : "changed beyond the rules";
    return result;
  }

  const InputWindowDef* def = nullptr;
  testing::TempFolder programFolder;
  testing::TempFolder folder;
  std::string path;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  testing::ScriptedUi ui;
  testing::NoSettings settings;
  DiskProjectFiles files{settings};
  std::unique_ptr<MainWindow> window;
};

TEST_P(UneditedCloseBytesTest, KeepsTheDataFileButForItsRules) {
  const std::vector<Project>& projects = TheProjects();
  int identical = 0;
  int opened = 0;
  std::ostringstream rows;
  for (const Project& project : projects) {
    SCOPED_TRACE(project.name);
    const Row row = Run(project);
    if (row.text.empty()) continue;
    ++opened;
    if (row.identical) ++identical;
    if (row.text != "identical")
      rows << "  " << project.shownName() << ": " << (row.identical ? "bytes identical; " : "")
           << row.text << "\n";
  }
  std::cout << def->windowId << " (" << def->caption << "), a close with no edit on " << opened
            << " of " << projects.size() << " projects, " << identical << " identical:\n"
            << rows.str();
  EXPECT_GT(opened, 0) << def->windowId << " opens on none of the projects";
}

INSTANTIATE_TEST_SUITE_P(EveryInputWindow, UneditedCloseBytesTest,
                         ::testing::ValuesIn(InputWindowIds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace girvane::gui
