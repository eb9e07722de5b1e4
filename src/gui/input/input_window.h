#pragma once
// The frame every input window of the girder and launching set-up shares.
// A window derives from InputWindow, names its row of the core table
// (InputWindowDefs) and fills in four steps: prepare (window-specific set-up),
// layOut (its grid's layout procedure, also after every count change), read
// (data set to controls) and store (controls to data set; false after the
// core has told the user what it refused, naming the entry its message
// names).
// One rule holds for every window and everything below serves it: an edit
// changes only what the engineer aimed at, and the window shows what it
// stores. A key, a paste, a cut or a clear changes the cells it was aimed at
// and no other; a cell that takes no entry (locked, grey, a number column)
// takes no character either and the current cell stays where it is. Once
// an entry is left it shows what the close will store, to its last digit. A
// close is accepted, and the window opened again (or the project saved and
// opened) shows what it showed at the close, or it is refused naming the
// entry, which stays current, and stores nothing. A list cell left without
// a choice is refused, never stored as a choice it does not show; a close
// with no edit leaves what is stored as it was, to the byte.
// The frame does the rest:
// - on load: caption, prepare, layOut, read (the main window places it);
// - grids made by addGrid (each over a Sheet the frame owns, reached through
//   SheetWidget::sheet()) keep their selected block for the Edit commands and
//   pop the Edit menu up on a right click;
// - it closes itself when the navigation tree or another child window takes
//   the focus, wherever the focus was in between (a menu opened and closed
//   by the keyboard leaves it on the menu bar), but never for message boxes,
//   dialogs, pop-up menus or another application; the main window also
//   closes it (storeForAnother) before another window opens or comes to the
//   front; a refused close is tried again only after the window has been
//   active again;
// - closing runs store: success confirms the item by the table (status, open
//   flag, tree pictures, menus) and closes; refusal keeps the window open, so
//   the main window's closeChildWindows returns false and the command stops.
//   A refused close stores nothing: whatever the store wrote before its
//   check refused, or the window while bringing the refused entry's tab
//   forward, is put back (KeepStoredInput), and the entry named becomes
//   current (showRefused), its tab in front. What the window shows stays,
//   a value the store rewrote in its box included, for the next close.
//   A cell still being edited is committed first, so no typed value is lost.
//   A count box showing a text that is not the count it holds, and a grid
//   cell whose store would keep something other than it shows (a pasted or
//   typed text that is no number, a number cell emptied where its store
//   gives an empty one no meaning, a list cell emptied of its choice),
//   refuse the close before anything is stored (refusesUnreadCell); so does a number box holding no
//   number the store can take, which the store refuses and the frame then makes current
//   (numberBoxes).
// Register a window with InputWindowMaker<W>() in input_windows.cpp.
#include <QPointer>
#include <QWidget>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/input/cells_as_stored.h"
#include "app/input/input_frame.h"
#include "app/input/number_boxes.h"
#include "app/input/refused_entry.h"
#include "app/shell_context.h"
#include "draw/sheet.h"

class QLabel;
class QMdiSubWindow;

namespace girvane::gui {

class CountBox;
class SheetWidget;

class InputWindow : public QWidget {
  Q_OBJECT
 public:
  InputWindow(ShellContext& ctx, const char* windowId, QWidget* parent = nullptr);
  ~InputWindow() override;

  const InputWindowDef& def() const { return def_; }
  ShellContext& context() const { return ctx_; }

  // Caption, preparation, layout and read; the maker calls it once.
  void load();

  // Shown, not yet closed.
  bool isOpen() const;
  // Stores and closes the window because another window is about to open,
  // come forward or draw. False when it stays open: the store was refused
  // now, or was refused since the window was last active (the user has been
  // told once).
  bool storeForAnother();
  // After a refusal: the window is the active one again, the focus where it
  // was in it.
  void takeBackFocus();

  // The window's number boxes as its store reads them, in the window's
  // order, from what the controls show now; none for a window without.
  virtual std::vector<NumberBoxField> numberBoxes() { return {}; }

 protected:
  virtual void prepare() {}
  virtual void layOut() {}
  virtual void read() = 0;
  // False when refused; `at` is then the entry the message named (left
  // unnamed where the refusal was of a box numberBoxes finds).
  virtual bool store(RefusedEntry& at) = 0;
  // After a refused store, the data set put back: the entry named becomes
  // current. A window that shows only part of its entries at a time (a
  // state, a web) may bring the part holding it forward first.
  virtual void showRefused(const RefusedEntry& at);
  // False when closing must store nothing and confirm nothing (the
  // stiffeners while the members are not confirmed): the close then only
  // clears the open flag.
  virtual bool storesOnClose() const { return true; }

  // A grid over a new sheet of the frame, wired to it (Edit commands and
  // pop-up). The sheet lives as long as the window. `meanings`: the cells
  // whose emptying (or typed text) its store gives a meaning of its own;
  // `overflow`: where its numbers would overflow what is stored; `blanks`:
  // a counted grid's number cells that show no number, refused at the close.
  SheetWidget* addGrid(OwnMeanings meanings = {}, OverflowCheck overflow = {},
                       BlankNumbers blanks = {});
  // Before the window stores, on closing or for a command of its own that
  // stores and shows the grids again (another state, another web): true
  // when a count box shows a text other than its count (CountBox::refusal)
  // or a grid cell holds what its store cannot take as it shows it
  // (FindUnreadCell). The user has been told, the box or cell is current
  // (its tab in front) and the caller stores nothing.
  bool refusesUnreadCell();
  // Cells the user changed in the grid (one of addGrid) show what the store
  // keeps once the event loop is back (ShowCellsAsStored, with the grid's
  // own meanings): the window's own store and read tell what that is.
  void showAsStoredOnChange(SheetWidget* grid, GridStoreAndRead window);
  // Every cell of the grid shows what the store keeps, as after a close:
  // for a read that shows a stored value the store then rewrites.
  void showAllAsStored(SheetWidget* grid, const GridStoreAndRead& window);
  // After a refusal of the window's own that named a cell: the cell is
  // current, its tab in front, as after refusesUnreadCell.
  void makeCellCurrent(SheetWidget* grid, int col, int row);
  // A right click on a grid of addGrid: pops up Cut, Copy, Paste and Clear.
  // The manual step table adds its step entry on some columns.
  virtual void gridRightClicked(SheetWidget& grid, int col, int row, const QPoint& globalPos);
  // The count box with its caption from the table, as a label and a box;
  // refusals name the box by the caption.
  CountBox* addCountBox(QLabel** caption);

  void closeEvent(QCloseEvent* event) override;

  // After the window has greyed or enabled boxes by a choice: each greyed
  // number box holding what its store cannot take is put back to what it
  // held when the window was read (putBackBox). Nothing before the window
  // has been read.
  void keepGreyedBoxesReadable();
  // `box`, as numberBoxes has just listed it, shows `read` again: its text,
  // and the entry of the window's record the field points into, so that an
  // untouched value keeps its stored bits.
  virtual void putBackBox(const NumberBoxField& box, const NumberEntry& read);

 private:
  void focusMoved(QWidget* now);
  // The first enabled count box whose text is not its count: told, current.
  bool refusesUnreadCount();
  // The entry a refusal named becomes current: its tab in front and the
  // focus on it, or, while the focus is away, when the window takes the
  // front back.
  void makeCurrent(QWidget* entry);
  // After a refused store: the first box it could not take is current.
  void showUnreadBox();
  bool takesFocusFromUs(QWidget* now) const;
  OwnMeanings meaningsOf(const SheetWidget* grid) const;
  QMdiSubWindow* subWindow() const;

  ShellContext& ctx_;
  const InputWindowDef& def_;
  std::deque<Sheet> sheets_;              // the grids' sheets; a deque keeps them in place
  std::vector<OwnMeanings> meanings_;     // by sheet
  std::vector<OverflowCheck> overflows_;  // by sheet
  // The number boxes as the window was read, by control: what a greyed box
  // that cannot be read shows again.
  std::vector<std::pair<std::string, NumberEntry>> asRead_;
  std::vector<BlankNumbers> blanks_;  // by sheet
  bool refusedWhileAway_ = false;
  QPointer<QWidget> refusedAt_;  // the grid takeBackFocus gives the focus to
};

// The tab pages that hold the widget, brought to the front.
void ShowTabsOf(QWidget* widget);

// The maker the main window keeps for an input window of type W.
template <typename W>
std::function<QWidget*(ShellContext&)> InputWindowMaker() {
  return [](ShellContext& ctx) -> QWidget* {
    auto* window = new W(ctx);
    window->load();
    return window;
  };
}

}  // namespace girvane::gui
