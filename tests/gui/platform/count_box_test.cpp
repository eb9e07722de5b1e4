#include "platform/count_box.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace girvane::gui {
namespace {

std::vector<int> Reported(const QSignalSpy& spy) {
  std::vector<int> counts;
  for (const QList<QVariant>& call : spy) counts.push_back(call.at(0).toInt());
  return counts;
}

// Typed digit by digit, each prefix that is a count is reported; a text
// beyond the largest count puts the box back to the count it holds.
TEST(CountBox, ATextBeyondTheLargestCountGoesBackToTheCountHeld) {
  struct Case {
    const char* typed;
    std::vector<int> reported;
    QString shown;
  };
  const Case cases[] = {
      {"40000", {4, 40, 400, 4000}, "4000"},
      {"32767", {3, 32, 327, 3276, 32767}, "32767"},
      {"99999", {9, 99, 999, 9999}, "9999"},
      {"1e9", {1}, "1"},  // "1e" is no number; "1e9" is too large
      {"-5", {0}, "-5"},  // a negative text counts as 0 and stays
      {"ab", {}, "ab"},   // not a number: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CountBox box;
    box.setCount(7);
    QSignalSpy spy(&box, &CountBox::countChanged);
    box.selectAll();
    QTest::keyClicks(&box, c.typed);
    EXPECT_EQ(Reported(spy), c.reported);
    EXPECT_EQ(box.text(), c.shown);
  }
}

// Beyond the limit before any count was taken: the box goes back to the
// count it was shown with, or to empty when it never held one.
TEST(CountBox, ABoxWithoutACountGoesBackToEmpty) {
  CountBox box;
  box.showText("");
  EXPECT_EQ(box.count(), std::nullopt);
  QSignalSpy spy(&box, &CountBox::countChanged);
  box.setText("50000");
  EXPECT_EQ(box.text(), "");
  EXPECT_EQ(spy.count(), 0);
  box.showText("12");
  EXPECT_EQ(spy.count(), 0);  // shown, not reported
  EXPECT_EQ(box.count(), 12);
  box.setText("50000");
  EXPECT_EQ(box.text(), "12");
}

// Left, a box shows the count its text gave; a text that gave none stays as
// typed, and the box's refusal names it while the count it holds stands.
TEST(CountBox, LeftItShowsItsCountAndATextThatGaveNoneIsRefused) {
  struct Case {
    const char* typed;
    QString shown;  // once left by Enter
    int count;
    const char* refusal;  // "" for none
  };
  const Case cases[] = {
      {"2.5", "2", 2, ""},
      {"-3", "0", 0, ""},
      {"06", "6", 6, ""},
      {"2,500", "2,500", 2,
       "「支点数ｎ」に数値として読めない値（2,500）が入力されています。数値を入力し直して下さい。"},
      {"2,", "2,", 2,
       "「支点数ｎ」に数値として読めない値（2,）が入力されています。数値を入力し直して下さい。"},
      {"abc", "abc", 7,
       "「支点数ｎ」に数値として読めない値（abc）が入力されています。数値を入力し直して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CountBox box;
    box.setLabel("支点数ｎ");
    box.setCount(7);
    EXPECT_EQ(box.refusal(), std::nullopt);
    box.selectAll();
    QTest::keyClicks(&box, c.typed);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), c.shown);
    EXPECT_EQ(box.count(), c.count);
    EXPECT_EQ(box.refusal().value_or(""), c.refusal);
  }
  // Emptied: nothing is no count either.
  CountBox box;
  box.setLabel("支点数ｎ");
  box.setCount(7);
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.refusal().value_or(""),
            "「支点数ｎ」に数値が入力されていません。数値を入力して下さい。");
  // A box that never held a count and shows none has nothing to refuse.
  CountBox unset;
  unset.showText("");
  EXPECT_EQ(unset.refusal(), std::nullopt);
}

}  // namespace
}  // namespace girvane::gui
