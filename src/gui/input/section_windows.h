#pragma once
// The section-dimension windows: general-section constants, plate girder,
// the three empty windows of the types that cannot be chosen yet, and the
// simplified all-section grid.
#include "input/input_window.h"

class QButtonGroup;
class QPushButton;

namespace girvane::gui {

class SheetWidget;

// "断面照査－断面諸条件入力（汎用、腹板座屈照査のみ）": state 0 only.
class GeneralSectionWindow : public InputWindow {
  Q_OBJECT
 public:
  explicit GeneralSectionWindow(ShellContext& ctx, QWidget* parent = nullptr);
  SheetWidget* grid() const { return grid_; }

 protected:
  void prepare() override;
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  SheetWidget* grid_ = nullptr;
};

// The state frame ("既設", "補強後") with "取得" that the plate-girder and
// simplified windows share.
class StateFrameWindow : public InputWindow {
  Q_OBJECT
 public:
  // `meanings`: what the store makes of the main grid's emptied cells.
  StateFrameWindow(ShellContext& ctx, const char* windowId, OwnMeanings meanings,
                   QWidget* parent = nullptr);
  SheetWidget* grid() const { return grid_; }
  QButtonGroup* stateOptions() const { return states_; }
  QPushButton* fetchButton() const { return fetch_; }
  int shownState() const { return shown_; }

 protected:
  // The state option of `shown_`, without running the switch; "取得" follows.
  void showState();
  virtual void stateChosen(int state) = 0;
  virtual void fetchClicked() = 0;

  SheetWidget* grid_ = nullptr;
  QWidget* stateRow_ = nullptr;
  QButtonGroup* states_ = nullptr;
  QPushButton* fetch_ = nullptr;
  int shown_ = 0;
  bool showing_ = false;
};

// "断面照査－鈑桁断面の入力".
class PlateGirderWindow : public StateFrameWindow {
  Q_OBJECT
 public:
  explicit PlateGirderWindow(ShellContext& ctx, QWidget* parent = nullptr);
  QPushButton* helpButton() const { return help_; }

 protected:
  void prepare() override;
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;
  void stateChosen(int state) override;
  void fetchClicked() override;

 private:
  QPushButton* help_ = nullptr;
};

// "断面照査－全断面簡易版": laid out, never read nor stored; closing confirms
// nothing.
class SimplifiedSectionWindow : public StateFrameWindow {
  Q_OBJECT
 public:
  explicit SimplifiedSectionWindow(ShellContext& ctx, QWidget* parent = nullptr);

 protected:
  void prepare() override;
  void layOut() override;
  void read() override {}
  bool store(RefusedEntry&) override { return true; }
  bool storesOnClose() const override { return false; }
  void stateChosen(int state) override;
  void fetchClicked() override;
};

// The empty windows of the deck-plate plate girder, the deck-plate box girder
// and the open box: closing confirms their item.
class EmptySectionWindow : public InputWindow {
  Q_OBJECT
 public:
  EmptySectionWindow(ShellContext& ctx, const char* windowId, QWidget* parent = nullptr);

 protected:
  void read() override {}
  bool store(RefusedEntry& at) override;
};

}  // namespace girvane::gui
