// Every input window under seeded sequences of what users do: cells typed key
// by key, pasted, cut, deleted and cleared (list cells too, and texts pasted
// on a list that are none of its entries), lists chosen, characters typed on
// cells that take no entry, boxes retyped, counts lowered by one, by two and
// to 0 and raised again with closes and reopens between, tabs and options
// changed; each window closed by its close box, by the navigation tree, by a
// calculation command and by opening another project, now and then with no
// edit since it opened. An edit changes only what it aims at, and the window
// shows what it stores:
// - accepted: opened again it shows, cell by cell, what it showed at the
//   close (a number as the reopened entry writes it, no digit rounded away);
//   once a sequence, Save and Open keep that too; a close with no edit
//   leaves the saved data file's bytes as they were, but for the status
//   byte the close confirms;
// - refused: a message was shown, the window is open with an entry of it
//   current, and nothing of that close is in the data set; a list cell left
//   without a choice is always refused, naming it, the cell current;
// - characters typed on a cell that takes no entry change no cell and leave
//   the current cell where it was;
// - the step assist opened on a list the steps refuse says so, takes no
//   entry, and its close leaves every row of the table as it was.
// Every window of the program's tables is reached on the calculated sample
// (its item made available where the sample's kind of girder has not), the
// manual step table and its assist through the step window's "設定" and a
// list cell's pop-up. A failure is named by its kind (rows raised again
// over a hidden record, rows beyond a lowered count still shown, a refused
// close that stored part of the window, ...) with the seed, the step and
// the edits before it; the reach of the run (windows, edits by kind,
// accepted, refused and unedited closes by way, assist closes, rows raised
// after a close, Save and Open) is printed at the end.
// Besides the seeded sequences, one aimed sequence a window goes where a
// seed may not: a raised row after a close in every counted grid, each way
// of emptying a list cell, characters on each kind of cell that takes no
// entry, every number box typed one digit finer than it shows, an unedited
// close, and the assist on a refused list and on a readable one.
// The fixed seeds and the aimed sequences run with the other tests;
// GIRVANE_EDIT_SEEDS=first:count runs other seeds instead.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/disk_project_files.h"
#include "app/input/input_frame.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/step_assist_input.h"
#include "app/input/step_table_input.h"
#include "app/item_openers.h"
#include "disk_shell.h"
#include "files/data_file_writer.h"
#include "files/sub_file_name.h"
#include "gui/input/grid_keys.h"
#include "gui/input/shown_entries.h"
#include "input/input_window.h"
#include "input/modal_input_dialog.h"
#include "input/section_windows.h"
#include "input/step_control_window.h"
#include "input/step_table_window.h"
#include "input/web_panels_window.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

// ---- Seeds ----------------------------------------------------------------------

constexpr std::uint64_t kFixedFirstSeed = 1;
constexpr std::uint64_t kFixedSeedCount = 3;
constexpr int kStepsPerSequence = 18;
// A sequence goes on after a failure (the window as it now stands is the
// next close's reference), so that one fault does not hide the next; it
// stops after this many.
constexpr int kMostFailuresPerSequence = 4;

struct SeedRange {
  std::uint64_t first = kFixedFirstSeed;
  std::uint64_t count = kFixedSeedCount;
};

// The faults these sequences found that are not mended yet, by window and
// kind. Each is printed where it is met, but fails only with
// GIRVANE_EDIT_STRICT=1; a fault of any other kind, or in any other window,
// fails at once. A pair comes off this table when its fault is mended.
struct OpenFault {
  const char* windowId;
  const char* kind;
};
constexpr std::array<OpenFault, 0> kFaultsStillOpen{};

bool StrictEditRun() {
  const char* strict = std::getenv("GIRVANE_EDIT_STRICT");
  return strict != nullptr && std::string_view(strict) == "1";
}

bool StillOpen(std::string_view windowId, std::string_view kind) {
  if (StrictEditRun()) return false;
  for (const OpenFault& fault : kFaultsStillOpen)
    if (windowId == fault.windowId && kind == fault.kind) return true;
  return false;
}

// GIRVANE_EDIT_SEEDS=first:count runs those seeds instead of the fixed ones;
// a value not of that form fails the test rather than run other seeds than
// asked.
SeedRange SeedsToRun() {
  SeedRange range;
  if (const char* text = std::getenv("GIRVANE_EDIT_SEEDS")) {
    std::istringstream in(text);
    char colon = 0;
    SeedRange asked;
    if (in >> asked.first >> colon >> asked.count && colon == ':' && (in >> std::ws).eof())
      range = asked;
    else
      ADD_FAILURE() << "GIRVANE_EDIT_SEEDS=" << text << " is not first:count";
  }
  return range;
}

// ---- The windows ------------------------------------------------------------------

// Every input window, from the program's own tables.
std::vector<std::string> InputWindowIds() {
  std::vector<std::string> ids;
  for (const auto* table : {&InputWindowDefs(), &SectInputWindowDefs()})
    for (const InputWindowDef& def : *table) ids.emplace_back(def.windowId);
  return ids;
}

// ---- What users type ---------------------------------------------------------------

using Rng = std::mt19937_64;

int Int(Rng& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool Chance(Rng& rng, double p) {
  return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

template <typename T>
const T& Pick(Rng& rng, const std::vector<T>& from) {
  return from[static_cast<std::size_t>(Int(rng, 0, static_cast<int>(from.size()) - 1))];
}

// A number as users type one, mostly plain; now and then a text that is no
// number, a comma, or a value too large or too small to mean anything.
std::string NumberText(Rng& rng) {
  static const std::vector<std::string> plain = {
      "0",   "1",  "2",   "3",   "5",      "7",   "10", "16",   "25",     "40",
      "2.5", "-5", "6.5", "0.5", "12.345", "100", "-1", "1000", "0.0125", "+3"};
  static const std::vector<std::string> odd = {"abc",
                                               "N\"6",
                                               "x",
                                               "1-2",
                                               "－",
                                               "ａ",
                                               "2,5",
                                               "1,000",
                                               "2,",
                                               "2,500",
                                               "1e3",
                                               "1e308",
                                               std::string("1") + std::string(308, '0'),
                                               "3000000000",
                                               "1e6",
                                               "99999",
                                               "1e10",
                                               "-1e308",
                                               "1e-9",
                                               "0.0000001",
                                               "1e-300",
                                               "１２",
                                               " "};
  return Chance(rng, 0.7) ? Pick(rng, plain) : Pick(rng, odd);
}

std::string NameText(Rng& rng) {
  static const std::vector<std::string> names = {
      "N6", "A1", "P2", "台車1", "N\"6", "A\"1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "x,y", "7", "  "};
  return Pick(rng, names);
}

// The count a count box is lowered to or typed with.
std::string CountText(Rng& rng) {
  static const std::vector<std::string> odd = {"6.5", "2,500", "2,", "abc", "", "-1", "1e3"};
  return Pick(rng, odd);
}

// Typed as a user types it: ASCII key by key, through the key filters; other
// characters (full-width digits, kana) as the input method delivers them.
bool Ascii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void TypeCell(SheetWidget* grid, int col, int row, const std::string& text) {
  if (Ascii(text))
    girvane::gui::testing::TypeIntoCell(grid, col, row, QString::fromStdString(text));
  else
    girvane::gui::testing::CommitIntoCell(grid, col, row, QString::fromStdString(text));
}

void TypeBox(QLineEdit* box, const std::string& text) {
  if (Ascii(text))
    QTest::keyClicks(box, QString::fromStdString(text));
  else
    girvane::gui::testing::CommitText(box, QString::fromStdString(text));
}

// ---- Project files on disk, the project in hand at each open --------------------------

class RecordingFiles : public ProjectFiles {
 public:
  RecordingFiles(SettingsStore& settings, const DataSet& current)
      : disk(settings), current_(current) {}

  bool openProjectFile(const std::string& path, DataSet& ds, Ui& ui) override {
    beforeOpen = current_;
    return disk.openProjectFile(path, ds, ui);
  }
  bool readResultFile(const std::string& path, DataSet& ds) override {
    return disk.readResultFile(path, ds);
  }
  void writeProjectFiles(const std::string& dataPath, const std::string& resultPath,
                         const DataSet& ds) override {
    disk.writeProjectFiles(dataPath, resultPath, ds);
  }
  void restoreNowDir(AppState&, Ui&) override {}
  void saveNowDir(const AppState&) override {}

  DiskProjectFiles disk;
  // The project as the program held it when another was opened.
  std::optional<DataSet> beforeOpen;

 private:
  const DataSet& current_;
};

// ---- What the sequences reached ----------------------------------------------------------

enum class CloseBy { CloseBox, Tree, Calculation, OpenAnother };
const char* CloseName(CloseBy by) {
  switch (by) {
    case CloseBy::CloseBox: return "close box";
    case CloseBy::Tree: return "tree";
    case CloseBy::Calculation: return "calculation command";
    case CloseBy::OpenAnother: return "opening another project";
  }
  return "";
}

struct Reach {
  std::map<std::string, int> sequencesByWindow;
  std::map<std::string, int> edits;
  std::map<std::string, int> accepted;
  std::map<std::string, int> refused;
  std::map<std::string, int> unedited;  // closes with no edit, by way
  int rowsRaisedAfterClose = 0;
  int saveOpens = 0;
  int assistOnRefusedList = 0;   // assist closes on a list the steps refuse
  int assistOnReadableList = 0;  // accepted assist closes on readable lists
  std::map<std::string, std::string> firstFailureOfKind;
  std::map<std::string, std::vector<std::string>> failedSeeds;  // window -> "seed: kind"
};

Reach& TheReach() {
  static Reach reach;
  return reach;
}

void PrintReach() {
  const Reach& r = TheReach();
  std::ostringstream out;
  out << "Edit sequences: ";
  int sequences = 0;
  for (const auto& [id, n] : r.sequencesByWindow) sequences += n;
  out << sequences << " sequences over " << r.sequencesByWindow.size() << " windows\n";
  for (const auto& [id, n] : r.sequencesByWindow) out << "  " << id << ": " << n << "\n";
  out << "  edits:";
  for (const auto& [kind, n] : r.edits) out << " " << kind << "=" << n;
  out << "\n  accepted closes:";
  for (const auto& [kind, n] : r.accepted) out << " " << kind << "=" << n;
  out << "\n  refused closes:";
  for (const auto& [kind, n] : r.refused) out << " " << kind << "=" << n;
  out << "\n  closes with no edit:";
  for (const auto& [kind, n] : r.unedited) out << " " << kind << "=" << n;
  out << "\n  assist closes: on a refused list=" << r.assistOnRefusedList
      << " on a readable list=" << r.assistOnReadableList;
  out << "\n  rows raised after a close: " << r.rowsRaisedAfterClose
      << "\n  Save and Open: " << r.saveOpens << "\n";
  for (const auto& [id, seeds] : r.failedSeeds) {
    out << "  failed " << id << ":";
    for (const std::string& s : seeds) out << " [" << s << "]";
    out << "\n";
  }
  for (const auto& [kind, first] : r.firstFailureOfKind)
    out << "  first " << kind << ":\n" << first << "\n";
  std::cout << out.str();
}

// Where two projects differ, as lines of their data files: the first few
// lines that differ, or that they differ only outside the data file.
std::string ProjectDifference(const DataSet& before, const DataSet& after) {
  auto lines = [](const DataSet& ds) {
    std::vector<std::string> out;
    std::istringstream in(DataFileBytes(ds));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const std::vector<std::string> a = lines(before), b = lines(after);
  std::string text;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 4; ++i) {
    const std::string& x = i < a.size() ? a[i] : std::string("(none)");
    const std::string& y = i < b.size() ? b[i] : std::string("(none)");
    if (x == y) continue;
    text += "\n  data file line " + std::to_string(i + 1) + ": \"" + x.substr(0, 160) +
            "\" before, \"" + y.substr(0, 160) + "\" after";
    ++shown;
  }
  return text.empty() ? "\n  (only outside the data file: statuses or results)" : text;
}

// ---- The test ------------------------------------------------------------------------------

class EditSequencesTest : public ::testing::TestWithParam<std::string> {
 public:  // the sequences act through the fixture
  static void TearDownTestSuite() { PrintReach(); }

  void SetUp() override {
    def = FindInputWindowDef(GetParam());
    ASSERT_NE(def, nullptr);
    app.AppPath = folder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->resize(1200, 860);
    window->show();
    QApplication::setActiveWindow(window.get());
    base = girvane::testing::WebCheckedSample();
    // Every window of the tables opens on the sample, whatever kind of
    // girder its item stands for.
    if (def->statusItem >= 0) {
      const auto item = static_cast<std::size_t>(def->statusItem);
      Byte& status = def->statusGroup == StatusGroup::WebInput    ? base.WebInputStatus.at(item)
                     : def->statusGroup == StatusGroup::SectInput ? base.SectInputStatus.at(item)
                                                                  : base.InputStatus.at(item);
      if (status == 0 || status >= 5) status = 1;
    }
    // The stage gradients are asked for where heights are considered.
    if (std::string(def->windowId) == "frmInStage") base.ConsiderHeight = 1;
    // The manual step table and its assist open from the step window in
    // manual mode only.
    if (def->modal) base.StepAutoMode = 0;
    WriteProject(Path("another"), girvane::testing::MakeSampleProject());
  }

  void TearDown() override {
    DropWindow();
    window.reset();
  }

  std::string Path(const char* name) const {
    return folder.path().toStdString() + "/" + name + ".gsv";
  }

  void WriteProject(const std::string& path, const DataSet& project) {
    try {
      files.writeProjectFiles(path, GetSubFileName(path), project);
    } catch (...) {
      // A results file that cannot be written leaves the data file standing.
    }
  }

  bool OpenFile(const std::string& path) {
    ui.files.push_back(path);
    window->menuAction("mnuFileOpen")->trigger();
    QApplication::processEvents();
    return app.DataFilePath == path;
  }

  InputWindow* Shown() const {
    QMdiSubWindow* child = window->childWindow(def->windowId);
    if (child == nullptr || child->isHidden()) return nullptr;
    return qobject_cast<InputWindow*>(child->widget());
  }

  InputWindow* OpenWindow() {
    // Every window of the tables is reached, whatever kind of girder the
    // project is: its item made available where the project's kind has not.
    const auto item = static_cast<std::size_t>(def->statusItem);
    Byte& status = def->statusGroup == StatusGroup::WebInput    ? ds->WebInputStatus.at(item)
                   : def->statusGroup == StatusGroup::SectInput ? ds->SectInputStatus.at(item)
                                                                : ds->InputStatus.at(item);
    if (status == 0 || status >= 5) status = 1;
    OpenItem(window->context(), {def->statusGroup, def->statusItem});
    QApplication::processEvents();
    return Shown();
  }

  void DropWindow() {
    if (QMdiSubWindow* child = window->childWindow(def->windowId)) {
      if (!child->close()) delete child;
    }
    QApplication::processEvents();
  }

  void RunSequence(std::uint64_t seed);

  const InputWindowDef* def = nullptr;
  QTemporaryDir folder;
  girvane::testing::NoSettings settings;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  girvane::testing::ScriptedUi ui;
  RecordingFiles files{settings, *ds};
  std::unique_ptr<MainWindow> window;
  DataSet base;
};

// One sequence on one window: the edits, the closes and what each close
// must keep. Stops at the first failure, which it reports.
class Sequence {
 public:
  Sequence(EditSequencesTest& test, std::uint64_t seed)
      : t_(test), seed_(seed), rng_(seed * 0x9E3779B97F4A7C15ULL ^ Hash(test.def->windowId)) {}

  void Run();
  // The sample written to `name` and opened, the window not yet.
  bool Start(const char* name);
  // A modal window's Save and Open once its dialogs and the step window
  // are closed.
  void FinishModal();
  // The aimed sequence of the window (see the top of this file); false
  // when one of its aims was not reached.
  bool RunAimed();

 private:
  static std::uint64_t Hash(const char* text) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const char* c = text; *c != 0; ++c)
      h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    return h;
  }

  void Note(const std::string& kind, const std::string& what) {
    ++TheReach().edits[kind];
    log_.push_back(what);
  }

  // A failure is reported once per kind and sequence; a fatal one (the
  // window no longer there) ends the sequence.
  void Fail(const std::string& kind, const std::string& what, bool fatal = false);
  // The last message box and the status bar, for a failure's text.
  std::string LastWords() const {
    const auto boxes = t_.ui.boxes();
    return (boxes.empty() ? std::string() : "told \"" + boxes.back().text + "\"; ") + "status \"" +
           t_.ui.lastStatus() + "\"";
  }

  // The last steps, for a failure's text.
  std::string LogTail() const {
    std::string text = "\n  after:";
    for (std::size_t i = log_.size() > 14 ? log_.size() - 14 : 0; i < log_.size(); ++i)
      text += "\n    " + log_[i];
    return text;
  }

  // Edits.
  void Edit();
  bool EditGrid();
  bool EditListCell(SheetWidget* grid, int col, int row, const std::string& where);
  // A list cell emptied one way (0 Delete, 1 Cut, 2 clear, 3 an empty field
  // pasted) or a text pasted on it that is none of its entries (4).
  void EmptyListCell(SheetWidget* grid, int col, int row, int how, const std::string& where);
  bool KeysWithoutEntry();
  // Characters typed on a cell that takes no entry, then Return: no cell of
  // the window changes, the current cell stays until Return.
  void KeysOn(SheetWidget* grid, CellPos at, const std::string& keys);
  bool EditBox();
  bool EditMark();
  bool EditList();
  bool ChangeTab();
  bool ChangeCount(int how);
  CountBox* Count() const;
  QLineEdit* CountEntry() const;

  // The steps, from the current one on.
  void Steps();
  // The modal windows: opened from the step window's "設定" (the assist from
  // a list cell of the table), each run by RunModal while the dialog is open.
  // True when the window was reached.
  bool OpenModal();
  void RunModal(QDialog& dialog);
  // A right click on the table's assist cell and "ステップ支援入力".
  void OpenAssist(SheetWidget* table);
  // The table of the manual steps given a list its steps refuse in the
  // assist's column, then the assist opened on it and closed; the list
  // typed over again after.
  void RefusedAssist(SheetWidget* table);
  void CheckRefusedAssist(QDialog& dialog, InputWindow* assist);
  // The aimed sequence's actions from the current one on; each ends with at
  // most one accepted close, after which a modal window's next opening
  // goes on with the rest.
  void AimedSteps();
  void AddAims();
  bool Compare(const girvane::gui::testing::ShownEntries& atClose, const std::string& after);
  std::string KindOf(const std::vector<girvane::gui::testing::ShownDifference>& differences) const;

  // Closes.
  // True when the close was accepted (the window is then open again, or
  // the sequence stopped).
  bool Close(CloseBy by);
  // Closed until a close is accepted: after a refusal the entry made
  // current is given a plain value, as a user mends it.
  bool CloseMending(CloseBy by);
  void MendCurrentEntry();
  bool IsOpen() const;
  // The list cells the close reads that show no choice.
  struct BlankList {
    const SheetWidget* grid = nullptr;
    CellPos at;
    std::string name;  // as a refusal names the cell
  };
  std::vector<BlankList> BlankListCells() const;
  void CheckRefused(CloseBy by, const DataSet& before, std::size_t boxesBefore,
                    const std::vector<BlankList>& blankLists);
  // With the window closed: Save, the window opened (and compared with
  // `atClose` where given), closed again with no edit (by `by`, or by Save
  // itself), Save again; the saved data file must be the one saved before
  // but for the window's confirmed status. The window is open again after.
  // True when the bytes were compared.
  bool UneditedClose(const girvane::gui::testing::ShownEntries* atClose, int by);
  // The same for a modal window, from the step window: opened through
  // "設定" and closed with no edit, the step window closed after.
  bool UneditedModal();
  bool SaveNow(std::string& bytes);
  bool OpenAgain(const std::string& after);
  bool Reopened(const girvane::gui::testing::ShownEntries& atClose, const char* after);
  void AlignView(InputWindow* reopened, const girvane::gui::testing::ShownEntries& atClose);
  void SaveAndOpen(const girvane::gui::testing::ShownEntries& atClose);

  EditSequencesTest& t_;
  std::uint64_t seed_;
  Rng rng_;
  QPointer<InputWindow> w_;
  std::vector<std::string> log_;
  int failures_ = 0;
  bool stopped_ = false;
  std::set<std::string> kindsReported_;
  bool savedOnce_ = false;
  // The cell mended last, and how often in a row.
  std::string lastMended_;
  int mendsInARow_ = 0;
  // The window's records were stored by a close since the sequence began.
  // The first close may make what its rules make of values the sample
  // never had (unset factors, an item's status); those closes are held to
  // the rules they name in unedited_close_bytes_test.cpp, and the bytes
  // here are compared from the next close on.
  bool storedByAClose_ = false;
  int saveAfterStep_ = 0;
  int step_ = 0;
  // The count before it was last lowered, and whether a close came since.
  std::optional<int> loweredFrom_;
  bool closedSinceLowered_ = false;
  // Rows were raised again since a close that lowered them; the next
  // reopening tells.
  bool raisedAfterClose_ = false;
  std::string path_;
  // The modal windows: the dialog running, what the next opening must show,
  // and that the steps ran to their end in a later opening.
  QPointer<QDialog> dialog_;
  std::optional<girvane::gui::testing::ShownEntries> pending_;
  std::string pendingAfter_;
  std::optional<girvane::gui::testing::ShownEntries> saveAtEnd_;
  bool done_ = false;
  // The sequence ended on a refused close of a dialog.
  bool leftRefused_ = false;
  CellPos assistCell_;
  bool assistRan_ = false;
  bool reached_ = false;
  // The assist: to be opened on a refused list at the next opening of the
  // table, open on one now, and the message count before it opened.
  bool refusedAssistWanted_ = false;
  bool refusedAssistOpen_ = false;
  std::size_t boxesBeforeAssist_ = 0;
  // A modal window opened only to be closed with no edit.
  bool uneditedOnly_ = false;
  // The aimed sequence: its actions, the next one, and what it reached.
  bool aimed_ = false;
  std::vector<std::function<void()>> aims_;
  std::size_t aimAt_ = 0;
  std::set<std::string> aimsReached_;
  std::set<std::string> aimsWanted_;
};

void Sequence::Fail(const std::string& kind, const std::string& what, bool fatal) {
  // The aimed sequence goes on to its other aims.
  if (fatal || (!aimed_ && ++failures_ >= kMostFailuresPerSequence)) stopped_ = true;
  // Each failure of the aimed sequence is told; of a seed, one of a kind.
  if (!kindsReported_.insert(kind).second && !aimed_) return;
  const std::string run = aimed_ ? "the aimed sequence" : "seed " + std::to_string(seed_);
  std::ostringstream text;
  text << t_.def->windowId << " (" << t_.def->caption << "), " << run << ", step "
       << (aimed_ ? static_cast<int>(aimAt_) : step_) << ": " << kind << "\n"
       << what << "\n  after:";
  const std::size_t from = log_.size() > 14 ? log_.size() - 14 : 0;
  for (std::size_t i = from; i < log_.size(); ++i) text << "\n    " << log_[i];
  if (StillOpen(t_.def->windowId, kind))
    std::cout << "still open: " << text.str() << "\n";
  else
    ADD_FAILURE() << text.str();
  Reach& reach = TheReach();
  reach.failedSeeds[t_.def->windowId].push_back((aimed_ ? "aimed" : std::to_string(seed_)) + ": " +
                                                kind);
  reach.firstFailureOfKind.try_emplace(kind, text.str());
}

CountBox* Sequence::Count() const {
  return w_ == nullptr ? nullptr : w_->findChild<CountBox*>();
}

// The box whose text sets the window's row count: a count box, or the web
// panel count.
QLineEdit* Sequence::CountEntry() const {
  if (w_ == nullptr) return nullptr;
  if (CountBox* box = Count(); box != nullptr && box->isEnabled()) return box;
  if (auto* web = qobject_cast<WebPanelsWindow*>(w_.data()))
    if (web->countBox() != nullptr && web->countBox()->isEnabled() &&
        !web->countBox()->isReadOnly())
      return web->countBox();
  return nullptr;
}

bool Sequence::EditGrid() {
  using namespace girvane::gui::testing;
  std::vector<SheetWidget*> grids;
  for (SheetWidget* grid : ShownChildren<SheetWidget>(w_))
    if (grid->isEnabled()) grids.push_back(grid);
  if (grids.empty()) return false;
  SheetWidget* grid = Pick(rng_, grids);
  const Sheet& sheet = grid->sheet();
  std::vector<CellPos> cells;
  for (int row = 1; row <= sheet.rowCount(); ++row) {
    if (sheet.rowHidden(row)) continue;
    for (int col = 1; col <= sheet.columnCount(); ++col)
      if (!sheet.columnHidden(col) && sheet.takesEntries(col, row)) cells.push_back({col, row});
  }
  if (cells.empty()) return false;
  // The grid shown in front, as the user sees it.
  ShowTabsOf(grid);
  const CellPos at = Pick(rng_, cells);
  const int col = at.col, row = at.row;
  const std::string where = "R" + std::to_string(row) + "C" + std::to_string(col) + " (" +
                            RowHeadingText(sheet, row) + " / " + ColumnHeadingText(sheet, col) +
                            ")";
  const CellType type = sheet.type(col, row);
  if (type == CellType::Check) {
    grid->setFocus();
    grid->setActiveCell(col, row);
    QTest::keyClick(grid, Qt::Key_Space);
    QApplication::processEvents();
    Note("tick a cell", "tick " + where);
    return true;
  }
  if (type == CellType::List) return EditListCell(grid, col, row, where);
  const bool text =
      type == CellType::Text || (type == CellType::Edit && !sheet.format(col, row).readsNumber);
  const std::string value = text && Chance(rng_, 0.7) ? NameText(rng_) : NumberText(rng_);
  switch (Int(rng_, 0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
      if (value.empty() || value == " ") {
        TypeEmptyIntoCell(grid, col, row);
        Note("type an empty entry", "type empty at " + where);
      } else {
        TypeCell(grid, col, row, value);
        Note("type key by key", "type \"" + value + "\" at " + where);
      }
      return true;
    case 4:
    case 5: {
      // A block of one or two rows pasted from elsewhere.
      std::string pasted = value;
      if (Chance(rng_, 0.3)) pasted += "\t" + NumberText(rng_);
      if (Chance(rng_, 0.3)) pasted += "\n" + NumberText(rng_);
      if (Chance(rng_, 0.15)) pasted.clear();
      PasteAtCell(*t_.window, grid, col, row, QString::fromStdString(pasted));
      Note("paste", "paste \"" + pasted + "\" at " + where);
      return true;
    }
    case 6:
      if (Chance(rng_, 0.5)) {
        DeleteCell(grid, col, row);
        Note("Delete", "Delete at " + where);
      } else {
        CutCell(*t_.window, grid, col, row);
        Note("Cut", "Cut at " + where);
      }
      return true;
    case 7: {
      const int row2 = std::min(row + Int(rng_, 0, 2), sheet.rowCount());
      ClearBlock(*t_.window, grid, Block(col, row, col, row2));
      Note("clear", "clear " + where + " to row " + std::to_string(row2));
      return true;
    }
    case 8:
      TypeEmptyIntoCell(grid, col, row);
      Note("type an empty entry", "type empty at " + where);
      return true;
    default: {
      // A number cell's text retyped as it stands.
      const std::string shown = sheet.text(col, row);
      if (shown.empty()) return false;
      TypeCell(grid, col, row, shown);
      Note("type key by key", "retype \"" + shown + "\" at " + where);
      return true;
    }
  }
}

bool Sequence::EditListCell(SheetWidget* grid, int col, int row, const std::string& where) {
  const auto& entries = grid->sheet().format(col, row).entries;
  const int count = entries ? static_cast<int>(entries->size()) : 0;
  if (count == 0) return false;
  if (Chance(rng_, 0.5)) {
    EmptyListCell(grid, col, row, Int(rng_, 0, 4), where);
    return true;
  }
  grid->setFocus();
  grid->setActiveCell(col, row);
  grid->edit(grid->currentIndex());
  QApplication::processEvents();
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  if (combo == nullptr) return false;
  const int index = Int(rng_, 0, count - 1);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
  QApplication::processEvents();
  Note("choose from a list",
       "choose \"" + (*entries)[static_cast<std::size_t>(index)] + "\" at " + where);
  return true;
}

void Sequence::EmptyListCell(SheetWidget* grid, int col, int row, int how,
                             const std::string& where) {
  using namespace girvane::gui::testing;
  switch (how) {
    case 0:
      DeleteCell(grid, col, row);
      Note("Delete on a list cell", "Delete at " + where);
      return;
    case 1:
      CutCell(*t_.window, grid, col, row);
      Note("Cut on a list cell", "Cut at " + where);
      return;
    case 2:
      ClearBlock(*t_.window, grid, Block(col, row));
      Note("clear on a list cell", "clear " + where);
      return;
    case 3:
      PasteAtCell(*t_.window, grid, col, row, "\n");
      Note("an empty field pasted on a list cell", "paste an empty field at " + where);
      return;
    default: {
      // Texts near an entry: a part of one, one with a blank, a code.
      static const std::vector<std::string> none = {"主",     "手延", " 主桁", "2",
                                                    "SM 400", "外側", "ｽﾃｰｼﾞ", "x"};
      std::string text = Pick(rng_, none);
      const auto& entries = grid->sheet().format(col, row).entries;
      if (entries && std::find(entries->begin(), entries->end(), text) != entries->end())
        text += "?";
      PasteAtCell(*t_.window, grid, col, row, QString::fromStdString(text));
      Note("a text of no entry pasted on a list cell",
           "paste \"" + text + "\" (no entry of the list) at " + where);
      return;
    }
  }
}

// Cells that take no entry, by kind: locked cells, static cells of record
// rows (number columns, names the grid shows), static heading cells, and
// any other cell of a grid that takes none (a read-only grid).
bool Sequence::KeysWithoutEntry() {
  using namespace girvane::gui::testing;
  std::map<std::string, std::vector<std::pair<SheetWidget*, CellPos>>> kinds;
  for (SheetWidget* grid : ShownChildren<SheetWidget>(w_)) {
    if (!grid->isEnabled()) continue;
    const Sheet& sheet = grid->sheet();
    for (int row = 1; row <= sheet.rowCount(); ++row) {
      if (sheet.rowHidden(row)) continue;
      for (int col = 1; col <= sheet.columnCount(); ++col) {
        if (sheet.columnHidden(col) || sheet.takesEntries(col, row)) continue;
        const char* kind = sheet.locked(col, row)                     ? "locked"
                           : sheet.type(col, row) != CellType::Static ? "read-only"
                           : row > sheet.frozenRows()                 ? "static"
                                                                      : "heading";
        kinds[kind].push_back({grid, {col, row}});
      }
    }
  }
  if (kinds.empty()) return false;
  std::vector<std::string> names;
  for (const auto& [kind, cells] : kinds) names.push_back(kind);
  const auto& [grid, at] = Pick(rng_, kinds[Pick(rng_, names)]);
  static const std::vector<std::string> keys = {"17", "25", "1", "21", "7", "3", "a", "N", "x1"};
  KeysOn(grid, at, Pick(rng_, keys));
  return true;
}

void Sequence::KeysOn(SheetWidget* grid, CellPos at, const std::string& keys) {
  using namespace girvane::gui::testing;
  const Sheet& sheet = grid->sheet();
  const std::string where = "R" + std::to_string(at.row) + "C" + std::to_string(at.col) + " (" +
                            RowHeadingText(sheet, at.row) + " / " +
                            ColumnHeadingText(sheet, at.col) + ")";
  // The cell made current first: an entry left by it shows what it stores
  // before the keys come.
  ShowTabsOf(grid);
  grid->setFocus();
  grid->setActiveCell(at.col, at.row);
  QApplication::processEvents();
  for (SheetWidget* g : w_->findChildren<SheetWidget*>()) g->commitEdit();
  QApplication::processEvents();
  const ShownEntries before = ReadShown(w_);
  const CellPos current = grid->activeCell();
  KeysOnCell(grid, at.col, at.row, QString::fromStdString(keys));
  Note("keys on a cell that takes no entry",
       "type \"" + keys + "\" on " + where + " (takes no entry)");
  QWidget* focus = QApplication::focusWidget();
  const CellPos after = grid->activeCell();
  const bool editing = focus != grid && focus != nullptr && grid->isAncestorOf(focus);
  if (after.col != current.col || after.row != current.row || editing)
    Fail("a key on a cell that takes no entry moved the current cell",
         "the current cell went from R" + std::to_string(current.row) + "C" +
             std::to_string(current.col) + " to R" + std::to_string(after.row) + "C" +
             std::to_string(after.col) + (editing ? ", its editor open" : ""));
  QTest::keyClick(focus != nullptr ? focus : grid, Qt::Key_Return);
  QApplication::processEvents();
  for (SheetWidget* g : w_->findChildren<SheetWidget*>()) g->commitEdit();
  QApplication::processEvents();
  const auto differences = ShownDifferences(before, ReadShown(w_), true);
  if (differences.empty()) return;
  std::string text = "typed \"" + keys + "\" and Return on " + where + ":";
  for (std::size_t i = 0; i < differences.size() && i < 8; ++i)
    text += "\n  " + differences[i].name + ": \"" + differences[i].atClose + "\" before, \"" +
            differences[i].now + "\" after";
  Fail("a key on a cell that takes no entry changed a cell", text);
}

bool Sequence::EditBox() {
  using namespace girvane::gui::testing;
  std::vector<QLineEdit*> boxes;
  for (QLineEdit* box : ShownChildren<QLineEdit>(w_))
    if (box->isEnabled() && !box->isReadOnly() && box != CountEntry()) boxes.push_back(box);
  if (boxes.empty()) return false;
  QLineEdit* box = Pick(rng_, boxes);
  ShowTabsOf(box);
  const std::string value = NumberText(rng_);
  box->setFocus();
  if (Chance(rng_, 0.2)) {
    box->selectAll();
    QApplication::clipboard()->setText(QString::fromStdString(value));
    t_.window->menuAction("mnuEditPaste")->trigger();
    QApplication::processEvents();
    Note("paste", "paste \"" + value + "\" into " + box->objectName().toStdString());
    return true;
  }
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  if (value != " ") TypeBox(box, value);
  QApplication::processEvents();
  Note("type into a box", "type \"" + value + "\" into " + box->objectName().toStdString());
  return true;
}

bool Sequence::EditMark() {
  using namespace girvane::gui::testing;
  std::vector<QAbstractButton*> marks;
  for (QAbstractButton* b : ShownChildren<QAbstractButton>(w_))
    if (b->isEnabled() && b->isCheckable() &&
        (qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr))
      marks.push_back(b);
  if (marks.empty()) return false;
  QAbstractButton* mark = Pick(rng_, marks);
  ShowTabsOf(mark);
  mark->click();
  QApplication::processEvents();
  Note("click an option",
       "click " + mark->objectName().toStdString() + " " + mark->text().toStdString());
  return true;
}

bool Sequence::EditList() {
  using namespace girvane::gui::testing;
  std::vector<QComboBox*> lists;
  for (QComboBox* c : ShownChildren<QComboBox>(w_))
    if (c->isEnabled() && c->count() > 0) lists.push_back(c);
  if (lists.empty()) return false;
  QComboBox* list = Pick(rng_, lists);
  ShowTabsOf(list);
  const int index = Int(rng_, 0, list->count() - 1);
  list->setFocus();
  list->setCurrentIndex(index);
  emit list->activated(index);
  QApplication::processEvents();
  Note("choose from a list", "choose \"" + list->itemText(index).toStdString() + "\" in " +
                                 list->objectName().toStdString());
  return true;
}

bool Sequence::ChangeTab() {
  using namespace girvane::gui::testing;
  std::vector<QTabWidget*> tabs;
  for (QTabWidget* tab : ShownChildren<QTabWidget>(w_))
    if (tab->count() > 1) tabs.push_back(tab);
  if (tabs.empty()) return false;
  QTabWidget* tab = Pick(rng_, tabs);
  const int index = Int(rng_, 0, tab->count() - 1);
  tab->setCurrentIndex(index);
  QApplication::processEvents();
  Note("change tabs", "tab " + std::to_string(index + 1) + " " + tab->tabText(index).toStdString());
  return true;
}

// how: 0 lower by one, 1 by two, 2 to 0, 3 raise again, 4 an odd text.
bool Sequence::ChangeCount(int how) {
  QLineEdit* box = CountEntry();
  if (box == nullptr) return false;
  const std::optional<double> now = parseEnteredNumber(box->text().toStdString());
  const int count = now ? static_cast<int>(*now) : 0;
  std::string text;
  std::string kind;
  switch (how) {
    case 0:
    case 1:
    case 2: {
      const int lowered = how == 2 ? 0 : std::max(0, count - (how + 1));
      if (lowered == count) return false;
      text = std::to_string(lowered);
      kind = how == 0   ? "lower a count by one"
             : how == 1 ? "lower a count by two"
                        : "lower a count to 0";
      if (!loweredFrom_ || *loweredFrom_ < count) loweredFrom_ = count;
      closedSinceLowered_ = false;
      break;
    }
    case 3: {
      const int raised =
          loweredFrom_ && *loweredFrom_ > count ? *loweredFrom_ : count + Int(rng_, 1, 2);
      text = std::to_string(raised);
      kind = "raise a count";
      if (closedSinceLowered_ && loweredFrom_ && *loweredFrom_ > count) {
        TheReach().rowsRaisedAfterClose += *loweredFrom_ - count;
        raisedAfterClose_ = true;
      }
      loweredFrom_.reset();
      break;
    }
    default:
      text = CountText(rng_);
      kind = "type an odd count";
      break;
  }
  ShowTabsOf(box);
  box->setFocus();
  box->selectAll();
  if (text.empty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    TypeBox(box, text);
  QApplication::processEvents();
  Note(kind, kind + ": \"" + text + "\" over " + std::to_string(count) + " in " +
                 box->objectName().toStdString());
  return true;
}

void Sequence::Edit() {
  // Counts come often enough that every sequence lowers and raises some.
  for (int tries = 0; tries < 8; ++tries) {
    const int choice = Int(rng_, 0, 99);
    bool done = false;
    if (choice < 36)
      done = EditGrid();
    else if (choice < 40)
      done = KeysWithoutEntry();
    else if (choice < 50)
      done = EditBox();
    else if (choice < 56)
      done = EditMark();
    else if (choice < 60)
      done = EditList();
    else if (choice < 66)
      done = ChangeTab();
    else if (choice < 95)
      done = ChangeCount(loweredFrom_ && Chance(rng_, 0.6) ? 3 : Int(rng_, 0, 2));
    else
      done = ChangeCount(4);
    if (done) return;
  }
}

// The view a reopened window starts on (its state, its web) put back to the
// one shown at the close, as the user would click it, before comparing.
void Sequence::AlignView(InputWindow* reopened,
                         const girvane::gui::testing::ShownEntries& atClose) {
  QButtonGroup* views = nullptr;
  if (auto* frame = qobject_cast<StateFrameWindow*>(reopened)) views = frame->stateOptions();
  if (auto* web = qobject_cast<WebPanelsWindow*>(reopened)) views = web->webChoice();
  if (views == nullptr) return;
  const girvane::gui::testing::ShownEntries now = girvane::gui::testing::ReadShown(reopened);
  for (QAbstractButton* button : views->buttons()) {
    for (const auto& [key, text] : atClose.entries) {
      if (text != "on" || key.rfind("mark ", 0) != 0) continue;
      if (key.find(" " + button->objectName().toStdString() + " " + button->text().toStdString()) ==
          std::string::npos)
        continue;
      if (!button->isChecked()) {
        button->click();
        QApplication::processEvents();
      }
    }
  }
}

// What kind of fault a difference shows, the most telling first.
std::string Sequence::KindOf(
    const std::vector<girvane::gui::testing::ShownDifference>& differences) const {
  using girvane::gui::testing::Blank;
  using girvane::gui::testing::IsGridKey;
  using girvane::gui::testing::kNotShown;
  QLineEdit* count = CountEntry();
  const std::string countName = count == nullptr ? "" : " " + count->objectName().toStdString();
  auto any = [&](auto&& test) {
    for (const auto& d : differences)
      if (test(d)) return true;
    return false;
  };
  if (raisedAfterClose_ && any([](const auto& d) {
        return IsGridKey(d.key) && Blank(d.atClose) && d.now != kNotShown && !Blank(d.now);
      }))
    return "rows raised again: blank at the close, reopened with a record they did not show";
  if (!countName.empty() && any([&](const auto& d) {
        return d.key.rfind("box ", 0) == 0 && d.key.size() >= countName.size() &&
               d.key.compare(d.key.size() - countName.size(), countName.size(), countName) == 0;
      }))
    return "the count box showed a count other than the one stored";
  if (any([](const auto& d) { return IsGridKey(d.key) && d.now == kNotShown; }))
    return "rows shown at the close are gone reopened";
  if (any([](const auto& d) { return IsGridKey(d.key) && d.atClose == kNotShown; }))
    return "rows not shown at the close appear reopened";
  if (any([](const auto& d) { return IsGridKey(d.key); }))
    return "a cell shows other than it stores";
  if (any([](const auto& d) { return d.key.rfind("box ", 0) == 0; }))
    return "a box shows other than it stores";
  return "an option or list shows other than it stores";
}

bool Sequence::Compare(const girvane::gui::testing::ShownEntries& atClose,
                       const std::string& after) {
  AlignView(w_, atClose);
  const auto differences =
      girvane::gui::testing::ShownDifferences(atClose, girvane::gui::testing::ReadShown(w_));
  const bool raised = raisedAfterClose_;
  raisedAfterClose_ = false;
  if (differences.empty()) return true;
  raisedAfterClose_ = raised;
  const std::string kind = KindOf(differences);
  raisedAfterClose_ = false;
  std::string text = "opened again after " + after + ", it shows other than at the close:";
  for (std::size_t i = 0; i < differences.size() && i < 8; ++i) {
    const auto& d = differences[i];
    text += "\n  " + d.name + ": \"" + d.atClose + "\" at the close, \"" + d.now + "\" reopened";
  }
  if (differences.size() > 8) text += "\n  … " + std::to_string(differences.size() - 8) + " more";
  Fail(kind, text);
  return false;
}

bool Sequence::Reopened(const girvane::gui::testing::ShownEntries& atClose, const char* after) {
  if (t_.def->modal) {
    // Opened again inside this opening: the comparison and the rest of the
    // steps run there.
    pending_ = atClose;
    pendingAfter_ = after;
    OpenModal();
    done_ = true;
    if (pending_)
      Fail("the window does not open again", std::string("after ") + after + ": " + LastWords(),
           true);
    return !stopped_;
  }
  return OpenAgain(after) && Compare(atClose, after);
}

bool Sequence::OpenAgain(const std::string& after) {
  // Opened again to see what was stored: an offer to make the window's
  // data anew (the web panel table of a stored count of 0) is declined.
  const std::size_t queued = t_.ui.answers.size();
  t_.ui.answers.push_back(Answer::No);
  w_ = t_.OpenWindow();
  if (t_.ui.answers.size() > queued) t_.ui.answers.pop_back();
  if (w_ == nullptr) {
    Fail("the window does not open again", "after " + after + ": " + LastWords(), true);
    return false;
  }
  return true;
}

bool Sequence::SaveNow(std::string& bytes) {
  t_.window->menuAction("mnuFileSave")->trigger();
  QApplication::processEvents();
  std::ifstream in(path_, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (!in.good() && !in.eof()) {
    Fail("Save: the saved file cannot be read", LastWords(), true);
    return false;
  }
  return true;
}

// The lines where two data files differ, the first few.
std::string BytesDifference(const std::string& before, const std::string& after) {
  auto lines = [](const std::string& bytes) {
    std::vector<std::string> out;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const std::vector<std::string> a = lines(before), b = lines(after);
  std::string text;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 4; ++i) {
    const std::string& x = i < a.size() ? a[i] : std::string("(none)");
    const std::string& y = i < b.size() ? b[i] : std::string("(none)");
    if (x == y) continue;
    text += "\n  data file line " + std::to_string(i + 1) + ": \"" + x.substr(0, 160) +
            "\" before, \"" + y.substr(0, 160) + "\" after";
    ++shown;
  }
  return text.empty() ? "\n  (the same lines; the bytes differ in line ends)" : text;
}

// The status byte a window's close confirms, in a project.
Byte& ConfirmedStatus(DataSet& ds, const InputWindowDef& def) {
  const auto item = static_cast<std::size_t>(def.statusItem);
  return def.statusGroup == StatusGroup::WebInput    ? ds.WebInputStatus.at(item)
         : def.statusGroup == StatusGroup::SectInput ? ds.SectInputStatus.at(item)
                                                     : ds.InputStatus.at(item);
}

// The data file saved after a close with no edit against the one saved
// before it: the same bytes, but for the status byte of `confirming`.
std::optional<std::string> UneditedFault(const DataSet& before, const std::string& savedBefore,
                                         DataSet& after, const std::string& savedAfter,
                                         const InputWindowDef& confirming) {
  if (DataFileBytes(before) != savedBefore)
    return "Save wrote other bytes than the project it saved:" +
           BytesDifference(DataFileBytes(before), savedBefore);
  DataSet confirmed = before;
  ConfirmedStatus(confirmed, confirming) = ConfirmedStatus(after, confirming);
  if (DataFileBytes(confirmed) == savedAfter) return std::nullopt;
  return "the data file saved after it differs from the one saved before:" +
         BytesDifference(savedBefore, savedAfter);
}

bool Sequence::UneditedClose(const girvane::gui::testing::ShownEntries* atClose, int by) {
  std::string savedBefore;
  if (!SaveNow(savedBefore)) return false;
  const DataSet before = *t_.ds;
  // An item the close confirms for the first time may write its record
  // for the first time (a window of another kind of girder than the
  // sample's, an item never available before): the bytes are compared
  // from the next close on.
  const bool confirmed = storedByAClose_ && (t_.def->statusItem < 0 ||
                                             ConfirmedStatus(*t_.ds, *t_.def) == t_.def->confirmed);
  if (atClose != nullptr ? !Reopened(*atClose, "Save") : !OpenAgain("Save")) return false;
  const auto shown = girvane::gui::testing::ReadShown(w_);
  const char* way = by == 0 ? "close box" : by == 1 ? "tree" : "Save";
  log_.push_back(std::string("close with no edit by the ") + way);
  if (by == 0) {
    t_.window->childWindow(t_.def->windowId)->close();
  } else if (by == 1) {
    QApplication::setActiveWindow(t_.window.get());
    t_.window->tree()->setFocus(Qt::MouseFocusReason);
  }
  QApplication::processEvents();
  std::string savedAfter;
  if (by != 2 && IsOpen()) {
    Fail("a close with no edit refused", LastWords(), true);
    return false;
  }
  if (!SaveNow(savedAfter)) return false;
  if (IsOpen()) {
    Fail("a close with no edit refused", LastWords(), true);
    return false;
  }
  ++TheReach().unedited[confirmed ? way : std::string(way) + " (confirming first)"];
  storedByAClose_ = true;
  if (confirmed) {
    if (const auto fault = UneditedFault(before, savedBefore, *t_.ds, savedAfter, *t_.def))
      Fail("a close with no edit changed the data file", *fault);
  }
  if (OpenAgain("a close with no edit")) Compare(shown, "a close with no edit");
  return confirmed;
}

void Sequence::SaveAndOpen(const girvane::gui::testing::ShownEntries& atClose) {
  savedOnce_ = true;
  if (t_.def->modal) {
    // Saved once the dialogs are closed.
    saveAtEnd_ = atClose;
    return;
  }
  ++TheReach().saveOpens;
  t_.window->menuAction("mnuFileSave")->trigger();
  QApplication::processEvents();
  const std::string saved = t_.ui.lastStatus();
  if (!t_.OpenFile(path_)) {
    Fail("Save and Open: the saved file does not open",
         "status: " + saved + " / " + t_.ui.lastStatus(), true);
    return;
  }
  Reopened(atClose, "Save and Open");
}

bool Sequence::OpenModal() {
  QMdiSubWindow* child = t_.window->childWindow("frmInStep");
  if (child == nullptr) {
    OpenItem(t_.window->context(), {StatusGroup::Input, 9});
    QApplication::processEvents();
    child = t_.window->childWindow("frmInStep");
  }
  auto* step = child == nullptr ? nullptr : qobject_cast<StepControlWindow*>(child->widget());
  if (step == nullptr || !step->setButton()->isEnabled()) return false;
  step->setModalRunner([this](QDialog& dialog) { RunModal(dialog); });
  reached_ = false;
  step->setButton()->click();
  QApplication::processEvents();
  return reached_;
}

void Sequence::RunModal(QDialog& dialog) {
  dialog.show();
  QApplication::processEvents();
  auto* host = qobject_cast<ModalInputDialog*>(&dialog);
  if (host == nullptr) return;
  InputWindow* inner = host->inputWindow();
  if (inner->def().windowId != std::string(t_.def->windowId)) {
    // The table, on the way to the assist: a right click on the chosen list
    // cell and its "ステップ支援入力"; then the table closes, which stores
    // what the assist wrote into it.
    auto* table = qobject_cast<StepTableWindow*>(inner);
    if (table == nullptr) return;
    SheetWidget* grid = table->grid();
    const Sheet& sheet = grid->sheet();
    if (assistCell_.col == 0) {
      std::vector<CellPos> cells;
      for (int row = StepTableHeadingRows + 1; row <= sheet.rowCount(); ++row)
        for (int col = 1; col <= sheet.columnCount(); ++col)
          if (!sheet.rowHidden(row) && !sheet.columnHidden(col) && StepAssistKindAt(col, row) != 0)
            cells.push_back({col, row});
      if (cells.empty()) return;
      assistCell_ = Pick(rng_, cells);
    }
    if (refusedAssistWanted_ && !pending_ && !uneditedOnly_) {
      refusedAssistWanted_ = false;
      w_ = table;
      dialog_ = &dialog;
      RefusedAssist(grid);
      if (stopped_) return;
    }
    assistRan_ = false;
    OpenAssist(grid);
    if (!assistRan_ && pending_) {
      // The lists of its column hold nothing now: the assist has no row to
      // show and closes at once, as it should.
      log_.push_back("the assist has no row to show");
      pending_.reset();
    }
    dialog.reject();
    if (dialog.isVisible() && !stopped_)
      Fail("the step table refuses to close after its assist", t_.ui.lastStatus(), true);
    return;
  }
  if (refusedAssistOpen_) {
    assistRan_ = true;
    CheckRefusedAssist(dialog, inner);
    return;
  }
  assistRan_ = true;
  reached_ = true;
  w_ = inner;
  dialog_ = &dialog;
  if (uneditedOnly_) {
    dialog.reject();
    if (dialog.isVisible()) Fail("a close with no edit refused", LastWords(), true);
    return;
  }
  if (pending_) {
    const auto atClose = *pending_;
    pending_.reset();
    Compare(atClose, pendingAfter_);
  }
  if (!done_ && !stopped_) {
    if (aimed_)
      AimedSteps();
    else
      Steps();
  }
  if (dialog.isVisible()) {
    dialog.reject();
    // Left on a refused close the dialog is gone all the same, which no user
    // can do: what its count box took at once since the last accepted close
    // stays in the project, and Save and Open has no close to compare with.
    if (dialog.isVisible()) leftRefused_ = true;
  }
}

void Sequence::OpenAssist(SheetWidget* table) {
  t_.window->setEditPopupChooser([](QMenu& menu) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->objectName() == "mnuEditStepManu") return action;
    return nullptr;
  });
  const QRect cell =
      table->visualRect(table->model()->index(assistCell_.row - 1, assistCell_.col - 1));
  QTest::mouseClick(table->viewport(), Qt::RightButton, {}, cell.center());
  QApplication::processEvents();
}

void Sequence::RefusedAssist(SheetWidget* table) {
  using namespace girvane::gui::testing;
  const Sheet& sheet = table->sheet();
  const int col = assistCell_.col;
  const int items = StepAssistItemCount(*t_.ds, StepAssistKindAt(col, assistCell_.row));
  std::vector<int> rows;
  for (int row = StepTableHeadingRows + 1; row <= sheet.rowCount(); ++row)
    if (!sheet.rowHidden(row) && sheet.takesEntries(col, row)) rows.push_back(row);
  if (rows.empty() || items < 1) return;
  const int row = Pick(rng_, rows);
  // A part after the first addition and the first deletion, a number
  // beyond the items, a text that is no list.
  auto item = [&] { return std::to_string(Int(rng_, 1, items)); };
  const std::vector<std::string> refused = {"A" + item() + ",D" + item() + ",A" + item(),
                                            "D" + item() + ",A" + item() + ",D" + item(),
                                            "A" + std::to_string(items + 1), "a" + item()};
  const std::string text = Pick(rng_, refused);
  const std::string was = sheet.text(col, row);
  TypeIntoCell(table, col, row, QString::fromStdString(text));
  table->commitEdit();
  Note("a list the steps refuse", "type \"" + text + "\" at R" + std::to_string(row) + "C" +
                                      std::to_string(col) + " of the step table");
  const ShownEntries before = ReadShown(w_);
  boxesBeforeAssist_ = t_.ui.boxes().size();
  refusedAssistOpen_ = true;
  assistRan_ = false;
  OpenAssist(table);
  refusedAssistOpen_ = false;
  if (stopped_) return;
  if (!assistRan_) {
    Fail("the assist on a list the steps refuse does not open", LastWords());
  } else {
    ++TheReach().assistOnRefusedList;
    const auto differences = ShownDifferences(before, ReadShown(w_), true);
    if (!differences.empty()) {
      std::string changed = "after the assist opened on \"" + text + "\" and closed:";
      for (std::size_t i = 0; i < differences.size() && i < 8; ++i)
        changed += "\n  " + differences[i].name + ": \"" + differences[i].atClose +
                   "\" before, \"" + differences[i].now + "\" after";
      Fail("the assist on a list the steps refuse rewrote the table", changed);
    }
  }
  // The list as it was, for the assist to read, typed into the table's
  // window made active again (the assist's close leaves none active).
  QApplication::setActiveWindow(table->window());
  if (was.empty())
    DeleteCell(table, col, row);
  else
    TypeIntoCell(table, col, row, QString::fromStdString(was));
  table->commitEdit();
  log_.push_back("type \"" + was + "\" back");
}

void Sequence::CheckRefusedAssist(QDialog& dialog, InputWindow* assist) {
  using namespace girvane::gui::testing;
  if (t_.ui.boxes().size() == boxesBeforeAssist_)
    Fail("the assist opened on a list the steps refuse without a word", LastWords());
  QPointer<InputWindow> table = w_;
  w_ = assist;
  // Every kind of entry a user has, on a state cell of the second row
  // where there is one: none takes.
  std::vector<std::pair<SheetWidget*, CellPos>> cells;
  std::string taking;
  for (SheetWidget* grid : ShownChildren<SheetWidget>(assist)) {
    const Sheet& sheet = grid->sheet();
    for (int row = StepAssistHeadingRows + 1; row <= sheet.rowCount(); ++row)
      for (int col = StepAssistFirstItemColumn; col <= sheet.columnCount(); ++col) {
        if (sheet.rowHidden(row) || sheet.columnHidden(col) ||
            sheet.type(col, row) == CellType::Static)
          continue;
        cells.push_back({grid, {col, row}});
        if (taking.empty() && sheet.takesEntries(col, row))
          taking = "R" + std::to_string(row) + "C" + std::to_string(col) + " takes entries";
      }
  }
  if (!taking.empty()) Fail("the assist on a list the steps refuse takes entries", taking);
  if (!cells.empty()) {
    auto [grid, at] = cells.front();
    for (const auto& cell : cells)
      if (cell.second.row == StepAssistHeadingRows + 2) {
        std::tie(grid, at) = cell;
        break;
      }
    KeysOn(grid, at, "1");
    const ShownEntries before = ReadShown(assist);
    DeleteCell(grid, at.col, at.row);
    PasteAtCell(*t_.window, grid, at.col, at.row, "1");
    ClearBlock(*t_.window, grid, Block(at.col, at.row));
    CutCell(*t_.window, grid, at.col, at.row);
    const auto differences = ShownDifferences(before, ReadShown(assist), true);
    if (!differences.empty())
      Fail("the assist on a list the steps refuse took an entry",
           "Delete, paste \"1\", clear and Cut at R" + std::to_string(at.row) + "C" +
               std::to_string(at.col) + ": " + differences.front().name + " \"" +
               differences.front().atClose + "\" before, \"" + differences.front().now +
               "\" after");
  }
  dialog.reject();
  if (dialog.isVisible()) Fail("the assist on a list the steps refuse does not close", LastWords());
  w_ = table;
}

bool Sequence::UneditedModal() {
  std::string savedBefore;
  if (!SaveNow(savedBefore)) return false;
  const DataSet before = *t_.ds;
  const InputWindowDef& stepDef = *FindInputWindowDef("frmInStep");
  const bool confirmed = ConfirmedStatus(*t_.ds, stepDef) == stepDef.confirmed;
  uneditedOnly_ = true;
  const bool reached = OpenModal();
  uneditedOnly_ = false;
  if (stopped_) return false;
  if (!reached) {
    Fail("the window does not open", LastWords(), true);
    return false;
  }
  if (QMdiSubWindow* step = t_.window->childWindow("frmInStep");
      step != nullptr && !step->close()) {
    Fail("the step window refuses to close", t_.ui.lastStatus(), true);
    return false;
  }
  QApplication::processEvents();
  std::string savedAfter;
  if (!SaveNow(savedAfter)) return false;
  ++TheReach().unedited[confirmed ? "close box" : "close box (confirming first)"];
  log_.push_back("opened and closed with no edit");
  if (!confirmed) return false;
  if (const auto fault = UneditedFault(before, savedBefore, *t_.ds, savedAfter, stepDef))
    Fail("a close with no edit changed the data file", *fault);
  return true;
}

std::vector<Sequence::BlankList> Sequence::BlankListCells() const {
  using namespace girvane::gui::testing;
  std::vector<BlankList> blanks;
  for (const SheetWidget* grid : ShownChildren<SheetWidget>(w_)) {
    if (!grid->isEnabled()) continue;
    const Sheet& sheet = grid->sheet();
    for (int row = 1; row <= sheet.rowCount(); ++row) {
      if (sheet.rowHidden(row)) continue;
      for (int col = 1; col <= sheet.columnCount(); ++col)
        if (!sheet.columnHidden(col) && sheet.type(col, row) == CellType::List &&
            sheet.takesEntries(col, row) && sheet.listIndex(col, row) < 0)
          blanks.push_back({grid, {col, row}, CellEntryName(sheet, {col, row})});
    }
  }
  return blanks;
}

void Sequence::CheckRefused(CloseBy by, const DataSet& before, std::size_t boxesBefore,
                            const std::vector<BlankList>& blankLists) {
  ++TheReach().refused[CloseName(by)];
  const auto boxes = t_.ui.boxes();
  const std::string message = boxes.size() > boxesBefore ? boxes.back().text : "";
  if (boxes.size() == boxesBefore) {
    Fail("a close refused without a word", std::string("closed by the ") + CloseName(by));
    return;
  }
  log_.push_back(std::string("refused (") + CloseName(by) + "): " + message);
  if (!(*t_.ds == before)) {
    Fail("a refused close stored some of the window", std::string("closed by the ") +
                                                          CloseName(by) + ", told: " + message +
                                                          ProjectDifference(before, *t_.ds));
    return;
  }
  // The user comes back to the window that stayed open.
  if (by != CloseBy::CloseBox) w_->takeBackFocus();
  if (t_.def->modal) QApplication::setActiveWindow(dialog_);
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  const bool inWindow = focus != nullptr && (focus == w_ || w_->isAncestorOf(focus));
  const SheetWidget* grid = nullptr;
  for (QWidget* f = focus; f != nullptr && f != w_; f = f->parentWidget())
    if ((grid = qobject_cast<SheetWidget*>(f)) != nullptr) break;
  bool entry =
      qobject_cast<QLineEdit*>(focus) != nullptr && !girvane::gui::testing::InsideGrid(focus, w_);
  if (grid != nullptr) {
    const CellPos at = grid->activeCell();
    const Sheet& sheet = grid->sheet();
    entry = sheet.contains(at.col, at.row) && !sheet.rowHidden(at.row) &&
            !sheet.columnHidden(at.col) && sheet.takesEntries(at.col, at.row);
  }
  if (!inWindow || !entry)
    Fail("a refused close leaves no entry of the window current",
         std::string("closed by the ") + CloseName(by) + ", told: " + message + "; focus on " +
             (focus == nullptr ? std::string("nothing")
                               : focus->metaObject()->className() + std::string(" ") +
                                     focus->objectName().toStdString()) +
             (grid == nullptr ? std::string()
                              : ", current R" + std::to_string(grid->activeCell().row) + "C" +
                                    std::to_string(grid->activeCell().col) + " of " +
                                    std::to_string(grid->sheet().rowCount()) + " rows"));
  // A list cell without a choice is refused by name, the cell current.
  constexpr std::string_view kNoChoice = "が選択されていません。一覧から選択して下さい。";
  if (!message.ends_with(kNoChoice)) return;
  const std::string named = message.substr(0, message.size() - kNoChoice.size());
  const auto it = std::find_if(blankLists.begin(), blankLists.end(),
                               [&](const BlankList& b) { return b.name == named; });
  if (boxes.back().title != "入力エラー" || it == blankLists.end()) {
    Fail("a list refusal names no list cell without a choice",
         "told \"" + message + "\" (" + boxes.back().title + ")");
    return;
  }
  const CellPos at = grid == nullptr ? CellPos{} : grid->activeCell();
  if (grid != it->grid || at.col != it->at.col || at.row != it->at.row)
    Fail("the list cell a refusal names is not current",
         "told \"" + message + "\"; current R" + std::to_string(at.row) + "C" +
             std::to_string(at.col) + ", named R" + std::to_string(it->at.row) + "C" +
             std::to_string(it->at.col));
}

bool Sequence::IsOpen() const {
  if (w_ == nullptr) return false;
  if (t_.def->modal) return dialog_ != nullptr && dialog_->isVisible();
  return w_->isOpen();
}

bool Sequence::Close(CloseBy by) {
  if (!IsOpen()) {
    Fail("the window closed with no close", LastWords(), true);
    return false;
  }
  // The entry left first: what the window shows once the entry is left is
  // what the close must keep.
  if (t_.def->modal)
    QApplication::setActiveWindow(dialog_);
  else
    QApplication::setActiveWindow(t_.window.get());
  w_->setFocus();
  QApplication::processEvents();
  for (SheetWidget* grid : w_->findChildren<SheetWidget*>()) grid->commitEdit();
  QApplication::processEvents();
  const auto atClose = girvane::gui::testing::ReadShown(w_);
  const std::vector<BlankList> blankLists = BlankListCells();
  const DataSet before = *t_.ds;
  const std::size_t boxesBefore = t_.ui.boxes().size();
  if (t_.def->modal ||
      (by == CloseBy::Calculation && !t_.window->menuAction("mnuCalcStep")->isEnabled()))
    by = CloseBy::CloseBox;
  // The step generation gives a stage without segments its default one,
  // as its own result: a stage stored with none is closed another way.
  if (by == CloseBy::Calculation && t_.def->windowId == std::string("frmInStage") &&
      Count() != nullptr && Count()->count().value_or(0) <= 0)
    by = CloseBy::CloseBox;
  log_.push_back(std::string("close by the ") + CloseName(by));
  switch (by) {
    case CloseBy::CloseBox:
      if (t_.def->modal)
        dialog_->reject();
      else
        t_.window->childWindow(t_.def->windowId)->close();
      break;
    case CloseBy::Tree:
      QApplication::setActiveWindow(t_.window.get());
      t_.window->tree()->setFocus(Qt::MouseFocusReason);
      break;
    case CloseBy::Calculation: t_.window->menuAction("mnuCalcStep")->trigger(); break;
    case CloseBy::OpenAnother:
      t_.files.beforeOpen.reset();
      t_.OpenFile(t_.Path("another"));
      break;
  }
  QApplication::processEvents();
  if (IsOpen() && by == CloseBy::OpenAnother && t_.files.beforeOpen) {
    Fail("opening another project leaves the window open over it", t_.ui.lastStatus(), true);
    return false;
  }
  if (IsOpen()) {
    CheckRefused(by, before, boxesBefore, blankLists);
    return false;
  }
  ++TheReach().accepted[CloseName(by)];
  storedByAClose_ = true;
  if (t_.def->windowId == std::string("frmInStepManual2")) ++TheReach().assistOnReadableList;
  const auto boxes = t_.ui.boxes();
  for (std::size_t i = boxesBefore; i < boxes.size(); ++i) log_.push_back("told: " + boxes[i].text);
  if (!blankLists.empty()) {
    std::string names;
    for (const BlankList& b : blankLists) names += "\n  " + b.name;
    Fail("a list cell without a choice accepted at the close",
         std::string("closed by the ") + CloseName(by) + ", no choice in:" + names);
  }
  closedSinceLowered_ = true;
  if (by == CloseBy::OpenAnother) {
    if (!t_.files.beforeOpen) {
      Fail("opening another project did not open it", t_.ui.lastStatus(), true);
      return false;
    }
    // What the close stored, kept in a file and opened again.
    t_.WriteProject(path_, *t_.files.beforeOpen);
    if (!t_.OpenFile(path_)) {
      Fail("the stored project does not open", t_.ui.lastStatus(), true);
      return false;
    }
  }
  // Now and then the window is opened and closed with no edit before the
  // next edit.
  bool same = true;
  if (!t_.def->modal && !aimed_ && Chance(rng_, 0.15))
    UneditedClose(&atClose, Int(rng_, 0, 2));
  else
    same = Reopened(atClose, CloseName(by));
  if (same && !stopped_ && !savedOnce_ && step_ >= saveAfterStep_) SaveAndOpen(atClose);
  return true;
}

bool Sequence::CloseMending(CloseBy by) {
  for (int tries = 0; tries < 40 && !stopped_; ++tries) {
    if (Close(by)) return true;
    if (stopped_ || !IsOpen()) return false;
    MendCurrentEntry();
  }
  return false;
}

void Sequence::MendCurrentEntry() {
  using namespace girvane::gui::testing;
  QWidget* focus = QApplication::focusWidget();
  SheetWidget* grid = nullptr;
  for (QWidget* f = focus; f != nullptr && f != w_; f = f->parentWidget())
    if ((grid = qobject_cast<SheetWidget*>(f)) != nullptr) break;
  if (grid == nullptr) {
    if (auto* box = qobject_cast<QLineEdit*>(focus)) {
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Delete);
      QTest::keyClicks(box, "1");
      QApplication::processEvents();
      log_.push_back("mend: \"1\" into " + box->objectName().toStdString());
    }
    return;
  }
  const CellPos at = grid->activeCell();
  const Sheet& sheet = grid->sheet();
  if (!sheet.contains(at.col, at.row)) return;
  if (sheet.type(at.col, at.row) == CellType::List) {
    grid->edit(grid->currentIndex());
    QApplication::processEvents();
    if (auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
      combo->setCurrentIndex(0);
      emit combo->activated(0);
      QApplication::processEvents();
      log_.push_back("mend: the first entry chosen at R" + std::to_string(at.row) + "C" +
                     std::to_string(at.col));
    }
    return;
  }
  // What the nearest row of the column holds (a node of the run, a length
  // of its kind), else a plain value.
  std::string text;
  for (int d = 1; text.empty() && d < sheet.rowCount(); ++d)
    for (int r : {at.row - d, at.row + d})
      if (text.empty() && r > sheet.frozenRows() && r <= sheet.rowCount() && !sheet.rowHidden(r) &&
          sheet.takesEntries(at.col, r) && !girvane::gui::testing::Blank(sheet.text(at.col, r)))
        text = sheet.text(at.col, r);
  const bool number = sheet.type(at.col, at.row) == CellType::Number ||
                      sheet.type(at.col, at.row) == CellType::Integer ||
                      sheet.format(at.col, at.row).readsNumber;
  // The same cell refused again: other plain values in turn (a node of
  // the main girder, not of the nose).
  static const char* const plain[] = {"1", "5", "10", "20", "8", "3", "2"};
  const std::string cell = std::to_string(at.col) + ":" + std::to_string(at.row);
  mendsInARow_ = cell == lastMended_ ? mendsInARow_ + 1 : 0;
  lastMended_ = cell;
  if (text.empty() || text == sheet.text(at.col, at.row) || mendsInARow_ > 0)
    text = number ? plain[mendsInARow_ % std::size(plain)] : "N" + std::to_string(at.row);
  TypeIntoCell(grid, at.col, at.row, QString::fromStdString(text));
  log_.push_back("mend: \"" + text + "\" at R" + std::to_string(at.row) + "C" +
                 std::to_string(at.col));
}

void Sequence::Steps() {
  for (; step_ < kStepsPerSequence && !stopped_ && !done_; ++step_) {
    Edit();
    if (stopped_) return;
    // A close after about every third edit, and after most lowered counts.
    const bool lowered = loweredFrom_ && !closedSinceLowered_;
    if (Chance(rng_, lowered ? 0.7 : 0.3) || step_ == kStepsPerSequence - 1) {
      const int r = Int(rng_, 0, 9);
      const CloseBy by = r < 4   ? CloseBy::CloseBox
                         : r < 7 ? CloseBy::Tree
                         : r < 9 ? CloseBy::Calculation
                                 : CloseBy::OpenAnother;
      Close(by);
    }
  }
}

bool Sequence::Start(const char* name) {
  path_ = t_.Path(name);
  storedByAClose_ = false;
  // Heights considered in every other sequence and the aimed one: the
  // columns and lists they show (a fixed support's 基準, a member's camber)
  // are reached too.
  DataSet project = t_.base;
  // The stage item is then asked for, as the program's own close of the
  // basic conditions leaves it: a project it never writes would make the
  // first close with no edit look like one that rewrites a byte.
  if (aimed_ || seed_ % 2 == 1) {
    project.ConsiderHeight = 1;
    if (project.InputStatus[3] == 5) project.InputStatus[3] = 4;
  }
  t_.WriteProject(path_, project);
  t_.DropWindow();
  if (!t_.OpenFile(path_)) {
    Fail("the sample does not open", t_.ui.lastStatus(), true);
    return false;
  }
  ++TheReach().sequencesByWindow[t_.def->windowId];
  return true;
}

void Sequence::Run() {
  if (!Start(("seq" + std::to_string(seed_)).c_str())) return;
  saveAfterStep_ = Int(rng_, 0, kStepsPerSequence / 2);
  const bool unedited = Chance(rng_, 0.3);
  if (!t_.def->modal) {
    if (unedited)
      UneditedClose(nullptr, Int(rng_, 0, 2));
    else
      w_ = t_.OpenWindow();
    if (stopped_) return;
    if (w_ == nullptr) {
      Fail("the window does not open", LastWords(), true);
      return;
    }
    Steps();
    return;
  }
  if (unedited) UneditedModal();
  if (stopped_) return;
  refusedAssistWanted_ = Chance(rng_, 0.4);
  if (!OpenModal() && !stopped_) {
    Fail("the window does not open", LastWords(), true);
    return;
  }
  FinishModal();
}

void Sequence::FinishModal() {
  if (!saveAtEnd_ || stopped_ || leftRefused_) return;
  // Save and Open with the dialogs and the step window closed.
  if (QMdiSubWindow* step = t_.window->childWindow("frmInStep");
      step != nullptr && !step->close()) {
    Fail("the step window refuses to close", t_.ui.lastStatus(), true);
    return;
  }
  QApplication::processEvents();
  ++TheReach().saveOpens;
  t_.window->menuAction("mnuFileSave")->trigger();
  QApplication::processEvents();
  if (!t_.OpenFile(path_)) {
    Fail("Save and Open: the saved file does not open", t_.ui.lastStatus(), true);
    return;
  }
  pending_ = saveAtEnd_;
  pendingAfter_ = "Save and Open";
  done_ = true;
  OpenModal();
  if (pending_) Fail("the window does not open again", "after Save and Open: " + LastWords(), true);
}

// ---- The aimed sequence ----------------------------------------------------------------

namespace aim {
constexpr const char* kUnedited = "a close with no edit";
constexpr const char* kRaised = "a row raised after a close";
constexpr const char* kKeys = "keys on a cell that takes no entry";
constexpr const char* kListEmptied[] = {"Delete on a list cell", "Cut on a list cell",
                                        "clear on a list cell",
                                        "an empty field pasted on a list cell"};
constexpr const char* kListNoEntry = "a text of no entry pasted on a list cell";
constexpr const char* kFinerBox = "a box typed one digit finer than it shows";
constexpr const char* kRefusedAssist = "the assist on a list the steps refuse";
constexpr const char* kReadableAssist = "the assist on a readable list";
constexpr const char* kSaveOpen = "Save and Open";
}  // namespace aim

bool Sequence::RunAimed() {
  aimed_ = true;
  savedOnce_ = true;  // Save and Open comes last, as an aim of its own
  if (!Start("aimed")) return false;
  const std::string id = t_.def->windowId;
  // What the program's tables say the window has.
  aimsWanted_.insert(aim::kUnedited);
  if (t_.def->countCaption != nullptr) aimsWanted_.insert(aim::kRaised);
  if (id == "frmInStepManual2") {
    aimsWanted_.insert(aim::kRefusedAssist);
    aimsWanted_.insert(aim::kReadableAssist);
  }
  if (!t_.def->modal) {
    // The item confirmed once, so that the close with no edit is compared.
    t_.OpenWindow();
    t_.DropWindow();
    storedByAClose_ = true;
    if (UneditedClose(nullptr, 0)) aimsReached_.insert(aim::kUnedited);
    if (stopped_ || w_ == nullptr) return false;
    AddAims();
    AimedSteps();
    if (stopped_) return false;
  } else {
    if (UneditedModal() || UneditedModal()) aimsReached_.insert(aim::kUnedited);
    if (stopped_) return false;
    AddAims();
    refusedAssistWanted_ = id == "frmInStepManual2";
    const int refusedBefore = TheReach().assistOnRefusedList;
    if (!OpenModal() && !stopped_) {
      Fail("the window does not open", LastWords(), true);
      return false;
    }
    if (TheReach().assistOnRefusedList > refusedBefore) aimsReached_.insert(aim::kRefusedAssist);
    const int savedBefore = TheReach().saveOpens;
    FinishModal();
    if (stopped_) return false;
    if (TheReach().saveOpens > savedBefore) aimsReached_.insert(aim::kSaveOpen);
  }
  bool all = true;
  for (const std::string& wanted : aimsWanted_)
    if (!aimsReached_.contains(wanted)) {
      ADD_FAILURE() << t_.def->windowId << ": the aimed sequence did not reach " << wanted << "; "
                    << LastWords() << LogTail();
      all = false;
    }
  return all;
}

void Sequence::AimedSteps() {
  while (aimAt_ < aims_.size() && !stopped_ && !done_) {
    const std::function<void()> action = aims_[aimAt_++];
    action();
  }
}

void Sequence::AddAims() {
  using namespace girvane::gui::testing;
  // Characters on a cell of each kind that takes no entry, in every column
  // of every grid.
  aims_.push_back([this] {
    std::map<std::tuple<const SheetWidget*, std::string, int>, std::pair<SheetWidget*, CellPos>>
        cells;
    for (SheetWidget* grid : ShownChildren<SheetWidget>(w_)) {
      if (!grid->isEnabled()) continue;
      const Sheet& sheet = grid->sheet();
      for (int row = sheet.rowCount(); row >= 1; --row) {
        if (sheet.rowHidden(row)) continue;
        for (int col = sheet.columnCount(); col >= 1; --col) {
          if (sheet.columnHidden(col) || sheet.takesEntries(col, row)) continue;
          const char* kind = sheet.locked(col, row)                     ? "locked"
                             : sheet.type(col, row) != CellType::Static ? "read-only"
                             : row > sheet.frozenRows()                 ? "static"
                                                                        : "heading";
          // The last such cell of each kind: the end row's grey cells, the
          // number column's last number.
          cells.try_emplace({grid, kind, col}, grid, CellPos{col, row});
        }
      }
    }
    if (!cells.empty()) aimsWanted_.insert(aim::kKeys);
    for (const auto& [kind, cell] : cells) {
      KeysOn(cell.first, cell.second, "17");
      if (stopped_) return;
      aimsReached_.insert(aim::kKeys);
    }
  });
  // Each way of emptying a list cell, then a text pasted on it that is no
  // entry: a close after each, the choice made again where it was refused.
  for (int how = 0; how <= 4; ++how)
    aims_.push_back([this, how] {
      SheetWidget* grid = nullptr;
      CellPos at;
      for (SheetWidget* g : ShownChildren<SheetWidget>(w_)) {
        if (!g->isEnabled() || grid != nullptr) continue;
        const Sheet& sheet = g->sheet();
        for (int row = sheet.frozenRows() + 1; row <= sheet.rowCount() && grid == nullptr; ++row)
          for (int col = 1; col <= sheet.columnCount(); ++col)
            if (!sheet.rowHidden(row) && !sheet.columnHidden(col) &&
                sheet.type(col, row) == CellType::List && sheet.takesEntries(col, row) &&
                sheet.listIndex(col, row) >= 0) {
              grid = g;
              at = {col, row};
              break;
            }
      }
      if (grid == nullptr) return;
      const char* name = how < 4 ? aim::kListEmptied[how] : aim::kListNoEntry;
      aimsWanted_.insert(name);
      ShowTabsOf(grid);
      const int was = grid->sheet().listIndex(at.col, at.row);
      const Sheet& sheet = grid->sheet();
      EmptyListCell(grid, at.col, at.row, how,
                    "R" + std::to_string(at.row) + "C" + std::to_string(at.col) + " (" +
                        RowHeadingText(sheet, at.row) + " / " + ColumnHeadingText(sheet, at.col) +
                        ")");
      aimsReached_.insert(name);
      if (Close(CloseBy::CloseBox) || stopped_ || !IsOpen()) return;
      // Refused: the choice it had made again.
      grid->setFocus();
      grid->setActiveCell(at.col, at.row);
      grid->edit(grid->currentIndex());
      QApplication::processEvents();
      if (auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
        combo->setCurrentIndex(was);
        emit combo->activated(was);
        QApplication::processEvents();
      }
      log_.push_back("choose its entry again");
      CloseMending(CloseBy::CloseBox);
    });
  // Every number box typed one digit finer than it shows, a close after
  // each (27.59 into a box showing 27.6, 5.09 into one showing 5, 2.009E+05
  // into one showing 2.00E+05).
  if (!t_.def->modal)
    aims_.push_back([this] {
      for (std::size_t i = 0; !stopped_; ++i) {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : InKeyOrder(ShownChildren<QLineEdit>(w_))) {
          const std::string text = box->text().toStdString();
          if (box->isEnabled() && !box->isReadOnly() && box != CountEntry() &&
              qobject_cast<CountBox*>(box) == nullptr && parseEnteredNumber(text) && !Blank(text))
            boxes.push_back(box);
        }
        if (i >= boxes.size()) return;
        QLineEdit* box = boxes[i];
        const std::string was = box->text().toStdString();
        const std::size_t e = std::min(was.find_first_of("eE"), was.size());
        const std::string finer = was.substr(0, e) +
                                  (was.substr(0, e).find('.') == std::string::npos ? ".09" : "9") +
                                  was.substr(e);
        ShowTabsOf(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromStdString(finer));
        QApplication::processEvents();
        Note(aim::kFinerBox, "type \"" + finer + "\" into " + box->objectName().toStdString());
        aimsWanted_.insert(aim::kFinerBox);
        aimsReached_.insert(aim::kFinerBox);
        if (Close(CloseBy::CloseBox) || stopped_ || !IsOpen()) continue;
        // Refused (beyond the box's limits): the text it had typed again.
        if (QApplication::focusWidget() == box) {
          box->selectAll();
          QTest::keyClick(box, Qt::Key_Delete);
          QTest::keyClicks(box, QString::fromStdString(was));
          QApplication::processEvents();
          log_.push_back("type \"" + was + "\" again");
        }
        CloseMending(CloseBy::CloseBox);
      }
    });
  // Rows raised after a close: lowered by one, by two and to 0, closed,
  // raised again, closed.
  for (int how = 0; how <= 2; ++how) {
    aims_.push_back([this, how] {
      if (CountEntry() == nullptr || !ChangeCount(how)) return;
      CloseMending(CloseBy::CloseBox);
    });
    aims_.push_back([this] {
      if (CountEntry() == nullptr) return;
      const int raised = TheReach().rowsRaisedAfterClose;
      if (!ChangeCount(3)) return;
      if (TheReach().rowsRaisedAfterClose > raised) aimsReached_.insert(aim::kRaised);
      CloseMending(CloseBy::CloseBox);
    });
  }
  // The assist: a state typed on a readable list, and closed.
  if (t_.def->windowId == std::string("frmInStepManual2"))
    aims_.push_back([this] {
      SheetWidget* grid = w_ == nullptr ? nullptr : w_->findChild<SheetWidget*>();
      if (grid == nullptr) return;
      const Sheet& sheet = grid->sheet();
      const int row = std::min(StepAssistHeadingRows + 2, sheet.rowCount());
      if (!sheet.contains(StepAssistFirstItemColumn, row) ||
          !sheet.takesEntries(StepAssistFirstItemColumn, row))
        return;
      TypeIntoCell(grid, StepAssistFirstItemColumn, row, "1");
      Note("type key by key", "type \"1\" at R" + std::to_string(row) + "C" +
                                  std::to_string(StepAssistFirstItemColumn));
      const int before = TheReach().assistOnReadableList;
      CloseMending(CloseBy::CloseBox);
      if (TheReach().assistOnReadableList > before) aimsReached_.insert(aim::kReadableAssist);
    });
  // Save and Open, last.
  // (A modal window is saved once its dialogs are closed, FinishModal.)
  aims_.push_back([this] {
    aimsWanted_.insert(aim::kSaveOpen);
    savedOnce_ = false;
    saveAfterStep_ = 0;
    const int before = TheReach().saveOpens;
    CloseMending(CloseBy::CloseBox);
    if (TheReach().saveOpens > before && !stopped_) aimsReached_.insert(aim::kSaveOpen);
  });
}

void EditSequencesTest::RunSequence(std::uint64_t seed) {
  Sequence(*this, seed).Run();
  DropWindow();
  if (QMdiSubWindow* step = window->childWindow("frmInStep"))
    if (!step->close()) delete step;
  QApplication::processEvents();
}

TEST_P(EditSequencesTest, KeepTheirWordOnTheAimedSequence) {
  Sequence(*this, 0).RunAimed();
  DropWindow();
  if (QMdiSubWindow* step = window->childWindow("frmInStep"))
    if (!step->close()) delete step;
  QApplication::processEvents();
}

TEST_P(EditSequencesTest, KeepWhatTheyShowAtEveryClose) {
  const SeedRange seeds = SeedsToRun();
  for (std::uint64_t seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RunSequence(seed);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryInputWindow, EditSequencesTest, ::testing::ValuesIn(InputWindowIds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace girvane::gui
