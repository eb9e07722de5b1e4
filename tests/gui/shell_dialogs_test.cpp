/*
 * Tests the shell's smaller parts: the About dialog's labels, build stamp and ways to close, the
 * splash window's two ways of ending, the lookup of the manual, and the status text, busy pointer
 * and message boxes of `QtUi`. They also check that Qt's Japanese translation is applied to
 * standard buttons and that the settings store keeps a value between instances. The real modal
 * message boxes are answered by zero-delay timers. These fire only once the box's own event loop
 * is running, so each handler finds the box as the active modal widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "platform/qt_settings_store.h"
#include "platform/qt_translation.h"
#include "platform/qt_ui.h"
#include "scripted_ui.h"
#include "shell/about_dialog.h"
#include "shell/build_info.h"
#include "shell/help_manual.h"
#include "shell/splash_window.h"

namespace girvane::gui {
namespace {

using testing::ScriptedUi;

TEST(AboutDialog, ShowsNameVersionAndAShadowLabel) {
  ScriptedUi ui;
  AboutDialog about(ui);
  EXPECT_EQ(about.windowTitle(), "Girvaneのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_TRUE(about.versionLabel(0)->text().startsWith("Girvane Ver"));
  EXPECT_EQ(about.versionLabel(1)->text(), about.versionLabel(0)->text());
  // The second label is a copy of the first, placed one pixel right and one pixel down, which is
  // the shadow.
  EXPECT_EQ(about.versionLabel(1)->pos() - about.versionLabel(0)->pos(), QPoint(1, 1));
  EXPECT_EQ(about.sysInfoButton()->text(), "ｼｽﾃﾑ情報(&S)...");
  EXPECT_TRUE(about.okButton()->isDefault());
}

// The version and release date come from the build: the project version and
// the day of the last commit.
TEST(AboutDialog, ShowsTheVersionAndDateOfTheBuild) {
  // The label joins "Girvane Ver", the build version and the release date in parentheses, and the
  // date must have the year-month-day digit form.
  ScriptedUi ui;
  AboutDialog about(ui);
  EXPECT_STREQ(BuildVersion, "1.0");
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"))
                  .match(QString::fromUtf8(BuildReleaseDate))
                  .hasMatch())
      << BuildReleaseDate;
  EXPECT_EQ(about.versionLabel(0)->text(),
            QStringLiteral("Girvane Ver1.0(%1)").arg(QString::fromUtf8(BuildReleaseDate)));
}

TEST(AboutDialog, SystemInformationIsNotAvailable) {
  ScriptedUi ui;
  AboutDialog about(ui);
  // The button goes through `ScriptedUi`, so the box is recorded in `ui.boxes()` rather than
  // shown.
  about.sysInfoButton()->click();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
  EXPECT_EQ(ui.boxes()[0].title, "Girvane");
}

TEST(AboutDialog, OkEnterAndEscapeCloseIt) {
  ScriptedUi ui;
  // Key 0 stands for clicking OK. Each pass builds a new dialog, so each way of closing starts
  // from a dialog that is visible.
  for (int key : {0, int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    AboutDialog about(ui);
    about.show();
    if (key == 0)
      about.okButton()->click();
    else
      QTest::keyClick(&about, static_cast<Qt::Key>(key));
    EXPECT_FALSE(about.isVisible()) << key;
  }
}

// A key leaves the splash running. The first click ends it and stops its timer, and a second click
// must not call the callback again.
TEST(SplashWindow, EndsOnceAtAClickBeforeItsTimer) {
  int finished = 0;
  SplashWindow splash([&finished] { ++finished; });
  splash.start();
  EXPECT_TRUE(splash.timerRunning());
  QTest::keyClick(&splash, Qt::Key_Space);  // a key does not end it
  EXPECT_EQ(finished, 0);
  QTest::mouseClick(&splash, Qt::LeftButton);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(splash.timerRunning());
  QTest::mouseClick(&splash, Qt::LeftButton);
  EXPECT_EQ(finished, 1);
}

TEST(SplashWindow, EndsByItselfWhenItsTimerFires) {
  int finished = 0;
  SplashWindow splash([&finished] { ++finished; });
  splash.start();
  // The timer is 2000 ms, and the wait allows up to 10000 ms for it to fire.
  EXPECT_EQ(splash.timerInterval(), 2000);
  EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished == 1; }, 10000));
  EXPECT_FALSE(splash.timerRunning());
}

TEST(HelpManual, NeedsTheManualAndAViewer) {
  QTemporaryDir folder;
  // An empty folder has no manual. Once an empty file exists at `ManualPath`, availability follows
  // only whether `xdg-open` is found on the path.
  EXPECT_FALSE(ManualAvailable(folder.path()));
  QFile manual(ManualPath(folder.path()));
  ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
  manual.close();
  EXPECT_TRUE(ManualPath(folder.path()).endsWith("/操作マニュアル.pdf"));
  bool viewer = !QStandardPaths::findExecutable("xdg-open").isEmpty();
  EXPECT_EQ(ManualAvailable(folder.path()), viewer);
}

TEST(QtUi, StatusTextAndBusyPointer) {
  QLabel panel;
  QtUi ui(nullptr, &panel);
  ui.status("断面力計算完了");
  EXPECT_EQ(panel.text(), "断面力計算完了");
  ui.progress("梁計算,STEP = 3");
  EXPECT_EQ(panel.text(), "梁計算,STEP = 3");
  ui.busy(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  ui.busy(false);
  // Busy is released twice, and afterwards no override cursor may remain.
  ui.busy(false);  // an extra release does not restore someone else's cursor
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(FilterText(Filter::Project), "通常(*.gsv);;すべてのファイル(*.*)");
}

TEST(QtUi, AskReturnsTheButtonChosen) {
  QtUi ui(nullptr, nullptr);
  // Inside the lambda, `ASSERT_NE` returns from the lambda only, so a missing box fails the test
  // without stopping `ui.ask`. The last argument to `ask` is the default button, and the box is
  // expected to show Ok as its default.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "ﾌｧｲﾙを閉じますか？");
    EXPECT_EQ(box->windowTitle(), "Girvane");
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(ui.ask("ﾌｧｲﾙを閉じますか？", "Girvane", Icon::None, Buttons::OkCancel, Answer::Ok),
            Answer::Cancel);
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    // Escape on a Yes/No box gives No, which `ask` maps to `Answer::No`.
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_EQ(ui.ask("アプリケーションを終了しますか ?", "Girvane", Icon::Question, Buttons::YesNo,
                   Answer::Yes),
            Answer::No);
}

// With Qt's Japanese translation installed, the standard buttons of a
// message box read as on a Japanese system.
TEST(QtJapanese, MessageBoxButtonsReadJapanese) {
  // A null translator means the translation files are absent, and the test is skipped. The button
  // texts are read while the translator is still installed; it is removed and deleted before the
  // checks.
  QTranslator* translator = InstallQtJapanese(*QCoreApplication::instance());
  if (translator == nullptr) GTEST_SKIP() << "qtbase_ja is not installed";
  QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("保存しますか？"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  const QString yes = box.button(QMessageBox::Yes)->text();
  const QString no = box.button(QMessageBox::No)->text();
  const QString cancel = box.button(QMessageBox::Cancel)->text();
  QCoreApplication::removeTranslator(translator);
  delete translator;
  EXPECT_TRUE(yes.startsWith(QStringLiteral("はい"))) << yes.toStdString();
  EXPECT_TRUE(no.startsWith(QStringLiteral("いいえ"))) << no.toStdString();
  EXPECT_TRUE(cancel.startsWith(QStringLiteral("キャンセル"))) << cancel.toStdString();
}

// The settings store of the program keeps the working folder between runs
// (the tests run in Qt's test mode, away from the user's own settings).
TEST(QtSettingsStore, KeepsTheWorkingFolder) {
  // Test mode sends `QSettings` to a separate location. The scoped block clears any "Directory"
  // group left from an earlier run, so the store starts without a value.
  ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
  {
    QSettings settings;
    settings.remove(QStringLiteral("Directory"));
  }
  QtSettingsStore store;
  EXPECT_EQ(store.value("Directory", "NowDir"), std::nullopt);
  store.setValue("Directory", "NowDir", "/home/技術者/橋梁");
  // A new store instance reads the value back, and plain `QSettings` sees it under the joined key
  // "Directory/NowDir". The group is removed again at the end.
  EXPECT_EQ(QtSettingsStore().value("Directory", "NowDir"), "/home/技術者/橋梁");
  QSettings settings;
  EXPECT_EQ(settings.value(QStringLiteral("Directory/NowDir")).toString(),
            QStringLiteral("/home/技術者/橋梁"));
  settings.remove(QStringLiteral("Directory"));
}

}  // namespace
}  // namespace girvane::gui
