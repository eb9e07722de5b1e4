#pragma once
// Entering data into a window's grid as a user does, for the input-window
// tests.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "platform/sheet_widget.h"
#include "shell/main_window.h"

namespace girvane::gui::testing {

// Typed into a cell: the first key opens the cell's editor, the rest go to
// it, Return ends the edit.
inline void TypeIntoCell(SheetWidget* grid, int col, int row, const QString& text) {
  grid->setFocus();
  grid->setActiveCell(col, row);
  QTest::keyClicks(grid, text.left(1));
  QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

// The cell emptied by the Delete key.
inline void DeleteCell(SheetWidget* grid, int col, int row) {
  grid->setFocus();
  grid->setActiveCell(col, row);
  grid->setSelectedBlock(Block(col, row));
  QTest::keyClick(grid, Qt::Key_Delete);
  QApplication::processEvents();
}

// The cell cut by the Edit menu's 切り取り: its text goes to the clipboard,
// the cell is emptied.
inline void CutCell(MainWindow& window, SheetWidget* grid, int col, int row) {
  grid->setFocus();
  grid->setActiveCell(col, row);
  grid->setSelectedBlock(Block(col, row));
  window.menuAction("mnuEditCut")->trigger();
  QApplication::processEvents();
}

// The block emptied by the Edit menu's クリアー.
inline void ClearBlock(MainWindow& window, SheetWidget* grid, const Block& block) {
  grid->setFocus();
  grid->setActiveCell(block.col, block.row);
  grid->setSelectedBlock(block);
  window.menuAction("mnuEditClear")->trigger();
  QApplication::processEvents();
}

// Characters typed on the cell, key by key, to whatever has the focus as
// each key comes; no Return after them.
inline void KeysOnCell(SheetWidget* grid, int col, int row, const QString& text) {
  grid->setFocus();
  grid->setActiveCell(col, row);
  QApplication::processEvents();
  for (const QChar c : text) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(target != nullptr ? target : grid, QString(c));
    QApplication::processEvents();
  }
}

// An empty text typed into the cell: a key opens its editor, Backspace takes
// the key back, Return ends the edit.
inline void TypeEmptyIntoCell(SheetWidget* grid, int col, int row) {
  grid->setFocus();
  grid->setActiveCell(col, row);
  QTest::keyClicks(grid, "9");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

// `text` put on the clipboard and pasted at the cell by the Edit menu.
inline void PasteAtCell(MainWindow& window, SheetWidget* grid, int col, int row,
                        const QString& text) {
  QApplication::clipboard()->setText(text);
  grid->setFocus();
  grid->setSelectedBlock(Block(col, row));
  window.menuAction("mnuEditPaste")->trigger();
  QApplication::processEvents();
}

// `text` as an input method delivers it: composed, then committed.
inline void CommitText(QWidget* target, const QString& text) {
  QInputMethodEvent composing(text, {});
  QApplication::sendEvent(target, &composing);
  QInputMethodEvent done;
  done.setCommitString(text);
  QApplication::sendEvent(target, &done);
}

// A box's text replaced by `text` typed with the input method.
inline void CommitIntoBox(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  CommitText(box, text);
}

// A cell's editor opened and `text` typed into it with the input method (as
// the Japanese input method delivers full-width digits), then Return.
inline void CommitIntoCell(SheetWidget* grid, int col, int row, const QString& text) {
  grid->setFocus();
  grid->setActiveCell(col, row);
  grid->edit(grid->currentIndex());
  QApplication::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (editor == nullptr) return;
  editor->selectAll();
  CommitText(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}

}  // namespace girvane::gui::testing
