#pragma once
// The twin windows of what stands at a girder node: "入力－８）移動支点"
// (carriages) and "入力－９）カウンターウェイト" (counterweights). One
// window serves both; the core says what differs.
#include "draw/sheet.h"
#include "input/input_window.h"

namespace girvane::gui {

class CountBox;
class SheetWidget;

class NodeLoadsWindow : public InputWindow {
  Q_OBJECT
 public:
  SheetWidget* grid() const { return grid_; }
  CountBox* countBox() const { return count_; }

 protected:
  NodeLoadsWindow(ShellContext& ctx, const char* windowId, bool carriages, QWidget* parent);

  void layOut() override;
  void read() override;
  bool store(RefusedEntry& at) override;

 private:
  bool carriages_;
  SheetWidget* grid_ = nullptr;
  CountBox* count_ = nullptr;
};

class MovingSupportsWindow : public NodeLoadsWindow {
  Q_OBJECT
 public:
  explicit MovingSupportsWindow(ShellContext& ctx, QWidget* parent = nullptr)
      : NodeLoadsWindow(ctx, "frmInMove", true, parent) {}
};

class CounterweightsWindow : public NodeLoadsWindow {
  Q_OBJECT
 public:
  explicit CounterweightsWindow(ShellContext& ctx, QWidget* parent = nullptr)
      : NodeLoadsWindow(ctx, "frmInWeight", false, parent) {}
};

}  // namespace girvane::gui
