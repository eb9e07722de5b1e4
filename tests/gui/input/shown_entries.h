#pragma once
// What an input window shows, entry by entry, as the user sees it: every
// shown cell of every grid, every box, list, tick and option. Two such
// records of one window compare cell by cell; a difference is named as the
// grid names the cell, so that a failure reads as the user would tell it.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/input/grid_headings.h"
#include "model/number_format.h"
#include "model/number_parse.h"
#include "platform/sheet_widget.h"

namespace girvane::gui::testing {

// True when the user can see the widget in the window, once its tab is in
// front: hidden only where a tab page behind another hides it.
inline bool ShownInWindow(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
    if (!w->isHidden()) continue;
    if (qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr) return false;
  }
  return true;
}

// A cell editor or list of a grid belongs to the grid, not to the window.
inline bool InsideGrid(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w != nullptr && w != window;
       w = w->parentWidget())
    if (qobject_cast<const SheetWidget*>(w) != nullptr) return true;
  return false;
}

// Where a widget stands in the window: its place among its parent's
// children at each level, a tab page by its tab. A page brought to the
// front is raised, which moves it last among the pages' children, so the
// order children are found in would follow the tabs the user has visited,
// and a grid or box would be named otherwise once the window opens again.
inline std::vector<qsizetype> PlaceInWindow(QWidget* widget, const QWidget* window) {
  std::vector<qsizetype> place;
  for (QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
    QWidget* parent = w->parentWidget();
    if (parent == nullptr) break;
    auto* stack = qobject_cast<QStackedWidget*>(parent);
    place.insert(place.begin(),
                 stack != nullptr ? stack->indexOf(w) : parent->children().indexOf(w));
  }
  return place;
}

// The window's grids, boxes, lists and buttons of one kind, in the order they
// stand in the window (tab pages in their tab order), as the user sees them.
template <typename W>
std::vector<W*> ShownChildren(QWidget* window) {
  std::vector<std::pair<std::vector<qsizetype>, W*>> placed;
  for (W* child : window->findChildren<W*>())
    if (ShownInWindow(child, window) && !InsideGrid(child, window))
      placed.emplace_back(PlaceInWindow(child, window), child);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<W*> shown;
  for (const auto& [place, child] : placed) shown.push_back(child);
  return shown;
}

// Where an entry stands, as the test names it, and what it shows.
struct ShownEntries {
  std::map<std::string, std::string> entries;
  std::vector<Sheet> sheets;  // the grids as they stood, to name their cells
};

inline std::string GridCellKey(const Sheet& sheet, int gridIndex, int col, int row) {
  return "grid " + std::to_string(gridIndex + 1) + " R" + std::to_string(row) + "C" +
         std::to_string(col) + " (" + RowHeadingText(sheet, row) + " / " +
         ColumnHeadingText(sheet, col) + ")";
}

inline std::string WidgetKey(const QWidget& widget, const char* kind, std::size_t index) {
  return std::string(kind) + " " + std::to_string(index + 1) + " " +
         widget.objectName().toStdString();
}

// The widgets of ShownChildren in an order that stays while the window
// stands: by name, those of one name in the order they were made. The order
// of the window's children changes as tabs come to the front (a tab page
// brought forward goes last), so that an entry keyed by its place among
// them would be another entry after a tab change.
template <typename W>
std::vector<W*> InKeyOrder(std::vector<W*> widgets) {
  std::stable_sort(widgets.begin(), widgets.end(),
                   [](const W* a, const W* b) { return a->objectName() < b->objectName(); });
  return widgets;
}

// Everything the window shows now.
inline ShownEntries ReadShown(QWidget* window) {
  ShownEntries shown;
  const std::vector<SheetWidget*> grids = InKeyOrder(ShownChildren<SheetWidget>(window));
  for (std::size_t g = 0; g < grids.size(); ++g) {
    const Sheet& sheet = grids[g]->sheet();
    shown.sheets.push_back(sheet);
    for (int row = 1; row <= sheet.rowCount(); ++row) {
      if (sheet.rowHidden(row)) continue;
      for (int col = 1; col <= sheet.columnCount(); ++col) {
        if (sheet.columnHidden(col)) continue;
        const std::string text = sheet.text(col, row);
        // Keys are named lazily below; the place is enough to compare.
        shown.entries["g" + std::to_string(g) + ":" + std::to_string(row) + ":" +
                      std::to_string(col)] = text;
      }
    }
  }
  const auto boxes = InKeyOrder(ShownChildren<QLineEdit>(window));
  for (std::size_t i = 0; i < boxes.size(); ++i)
    shown.entries[WidgetKey(*boxes[i], "box", i)] = boxes[i]->text().toStdString();
  const auto lists = InKeyOrder(ShownChildren<QComboBox>(window));
  for (std::size_t i = 0; i < lists.size(); ++i)
    shown.entries[WidgetKey(*lists[i], "list", i)] = lists[i]->currentText().toStdString();
  const auto buttons = InKeyOrder(ShownChildren<QAbstractButton>(window));
  std::size_t marks = 0;
  for (QAbstractButton* button : buttons) {
    if (!button->isCheckable()) continue;
    shown.entries[WidgetKey(*button, "mark", marks++) + " " + button->text().toStdString()] =
        button->isChecked() ? "on" : "off";
  }
  return shown;
}

// A grid cell's key as a user names the cell, in the grids where it stands;
// other keys as they stand.
inline std::string NamedKey(const ShownEntries& where, const std::string& key) {
  if (key.empty() || key[0] != 'g') return key;
  int g = 0, row = 0, col = 0;
  if (std::sscanf(key.c_str(), "g%d:%d:%d", &g, &row, &col) != 3) return key;
  if (g < 0 || static_cast<std::size_t>(g) >= where.sheets.size()) return key;
  const Sheet& sheet = where.sheets[static_cast<std::size_t>(g)];
  if (!sheet.contains(col, row)) return key;
  return GridCellKey(sheet, g, col, row);
}

// Blanks show nothing: an entry of blanks (half- or full-width) is empty.
inline bool Blank(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
    } else if (text.compare(i, 3, "\u3000") == 0) {
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// The format a shown number is written in, read back from the text: as many
// decimals as it shows, and the "0.00E+00" form where it has an exponent.
// nullopt for a text written in no such form (thousands grouped, a sign on
// its own).
inline std::optional<std::string> ShownNumberFormat(const std::string& text) {
  const std::size_t e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : mantissa.size() - point - 1;
  std::string format = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
  if (e != std::string::npos) {
    std::size_t digits = e + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    if (digits >= text.size()) return std::nullopt;
    format += std::string(1, text[e]) + "+" + std::string(text.size() - digits, '0');
  }
  if (mantissa.find(',') != std::string::npos) return std::nullopt;
  return format;
}

// Two texts show the same entry: the same text, both blank, or a number at
// the close that, written as the reopened entry writes its number, is the
// reopened text and still that number. So "2.50" typed and "2.5" reopened
// show one entry, and so do "1e3" and "1000"; a box that shows 27.59 at the
// close and 27.6 reopened showed a digit its store rounded away.
inline bool SameShown(const std::string& atClose, const std::string& now) {
  if (atClose == now) return true;
  if (Blank(atClose) && Blank(now)) return true;
  const std::optional<double> a = parseEnteredNumber(atClose);
  const std::optional<double> b = parseEnteredNumber(now);
  if (!a || !b) return false;
  const std::optional<std::string> format = ShownNumberFormat(now);
  if (!format) return false;
  const std::optional<std::string> written = formatNumber(*a, *format);
  if (!written || *written != now) return false;
  return parseEnteredNumber(*written) == a;
}

// One entry that shows other than at the close.
struct ShownDifference {
  std::string key;      // as ReadShown keys it
  std::string name;     // as the user names it
  std::string atClose;  // "(not shown)" where it was not shown
  std::string now;
};

inline constexpr const char* kNotShown = "(not shown)";

// The entries that differ; none when the two show the same. `exact`: texts
// differ unless they are the same text (a window that should not have
// changed at all).
inline std::vector<ShownDifference> ShownDifferences(const ShownEntries& atClose,
                                                     const ShownEntries& now, bool exact = false) {
  std::vector<ShownDifference> differences;
  for (const auto& [key, text] : atClose.entries) {
    auto it = now.entries.find(key);
    const std::string after = it == now.entries.end() ? kNotShown : it->second;
    if (it == now.entries.end() || (exact ? text != after : !SameShown(text, after)))
      differences.push_back({key, NamedKey(atClose, key), text, after});
  }
  for (const auto& [key, text] : now.entries)
    if (!atClose.entries.contains(key))
      differences.push_back({key, NamedKey(now, key), kNotShown, text});
  return differences;
}

inline bool IsGridKey(const std::string& key) {
  return !key.empty() && key[0] == 'g';
}

}  // namespace girvane::gui::testing
