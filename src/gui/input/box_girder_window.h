#pragma once
// "断面照査－箱桁断面の入力": the state frame over three tabs — the main grid
// with its notes and section sketches, the longitudinal-rib runs of both
// flanges with the example sketch and "確認図", and the transverse ribs.
// Closing stores, then checks the rib runs: a failed check keeps it open,
// the run's end current. Choosing the other state checks the runs of the
// state left in the same way.
#include <array>
#include <optional>

#include "app/input/box_girder_input.h"
#include "input/section_windows.h"
#include "section/lrib_runs.h"

class QTabWidget;

namespace girvane::gui {

class CountBox;

class BoxGirderWindow : public StateFrameWindow {
  Q_OBJECT
 public:
  explicit BoxGirderWindow(ShellContext& ctx, QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }
  SheetWidget* lribGrid(int flange) const { return lribs_.at(static_cast<std::size_t>(flange)); }
  SheetWidget* tribGrid(int flange) const { return tribs_.at(static_cast<std::size_t>(flange)); }
  CountBox* lribCountBox(int flange) const {
    return lribCounts_.at(static_cast<std::size_t>(flange));
  }
  CountBox* tribCountBox(int flange) const {
    return tribCounts_.at(static_cast<std::size_t>(flange));
  }
  QPushButton* figureButton() const { return figure_; }

 protected:
  void prepare() override;
  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;
  void showRefused(const RefusedEntry& at) override;
  void stateChosen(int state) override;
  void fetchClicked() override;

 private:
  BoxGirderGrids grids() const;
  void collectCounts();
  void showCounts();
  void refreshGrids();
  void commitEdits();
  // The grids stored into the state shown, unless a cell is refused: one
  // holding what the store cannot take, or a main-grid number the grid
  // would show as empty once stored; that cell is then current, or named
  // in `refused` where given.
  bool storeShown(RefusedEntry* refused = nullptr);
  std::optional<CellPos> refusedMainNumber();
  // The main grid's own store and read, for showing cells as stored.
  GridStoreAndRead mainStoreAndRead();
  // One rib grid's own store and read (`transverse`: the registrations).
  GridStoreAndRead ribStoreAndRead(int flange, bool transverse);
  // The cell of the run end a failed check names.
  RefusedEntry runEnd(const LRibFault& fault) const;

  QTabWidget* tabs_ = nullptr;
  std::array<SheetWidget*, 2> lribs_{};
  std::array<SheetWidget*, 2> tribs_{};
  std::array<CountBox*, 2> lribCounts_{};
  std::array<CountBox*, 2> tribCounts_{};
  std::array<QWidget*, 2> sketches_{};
  QPushButton* figure_ = nullptr;
  BoxGirderCounts counts_;
  int refusedState_ = 0;  // the state of the run a refused close named
};

}  // namespace girvane::gui
