#pragma once
// "腹板座屈照査－結果（詳細）": the detail pages of the web check. Along the top
// the settings button, the refresh button that tells whether the pages match
// the options, and the options (web parts, state, web, all parts or only
// those failing before reinforcement); below, the list of pages beside the
// page view, with a splitter between them. The window opens empty; the list
// and the pages are built on refresh and after the settings dialog.
#include <QWidget>
#include <memory>
#include <vector>

#include "app/web_detail_list.h"
#include "app/web_detail_options.h"
#include "draw/page_document.h"
#include "platform/qt_text_metrics.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTreeView;

namespace girvane {
struct ShellContext;
}

namespace girvane::gui {

class MainWindow;
class PagePreviewWidget;
class WebDetailListModel;

inline constexpr const char* kWebDetailWindowId = "frmOutTabWebDetail";

class WebDetailWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WebDetailWindow(MainWindow& main);
  ~WebDetailWindow() override;

  QPushButton* refreshButton() const { return refresh_; }
  QPushButton* settingsButton() const { return settings_; }
  QCheckBox* partBox(int index) const { return parts_[index]; }
  QRadioButton* stateOption(int index) const { return states_[index]; }
  QRadioButton* webOption(int index) const { return webs_[index]; }
  QRadioButton* filterOption(int index) const { return filters_[index]; }
  QGroupBox* webFrame() const { return webFrame_; }
  QTreeView* list() const { return list_; }
  PagePreviewWidget* preview() const { return preview_; }
  QSplitter* splitter() const { return splitter_; }
  const std::vector<WebDetailListEntry>& entries() const;
  const WebDetailWindowState& state() const { return state_; }

  // "要更新"/"表示済": builds the list and the pages from the options.
  void refresh();
  // "設定": the display formats, then the list and the pages again.
  void openSettings();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ShellContext& context() const;
  void load();
  void showOptions();
  void checkShownOptions();
  void build();
  void layOutTop();
  void fitList();
  void showPageOf(int row);
  void placeTwips(QWidget* control, long left, long top, long width, long height);

  MainWindow& main_;
  WebDetailWindowState state_;
  QtTextMetrics metrics_;
  std::unique_ptr<PageDocument> doc_;
  // The page each detail of doc_ begins on, entry n's at n - 1.
  std::vector<int> firstPages_;
  bool loading_ = false;

  QLabel* listHeading_ = nullptr;
  QLabel* pagesHeading_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QGroupBox* partFrame_ = nullptr;
  QGroupBox* stateFrame_ = nullptr;
  QGroupBox* webFrame_ = nullptr;
  QGroupBox* filterFrame_ = nullptr;
  QCheckBox* parts_[2] = {};
  QRadioButton* states_[2] = {};
  QRadioButton* webs_[2] = {};
  QRadioButton* filters_[2] = {};
  QSplitter* splitter_ = nullptr;
  QTreeView* list_ = nullptr;
  WebDetailListModel* model_ = nullptr;
  PagePreviewWidget* preview_ = nullptr;
};

}  // namespace girvane::gui
