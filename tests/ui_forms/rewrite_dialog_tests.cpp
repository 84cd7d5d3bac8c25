// The rewrite dialog of the real main window, opened as the undo pop-up menu
// opens it: counts shown in the fields' ranges, what the operator types, and
// how the dialog is left.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/fake_views.h"
#include "support/window_under_test.h"
#include "ui/forms/rewriteU1.h"

namespace tk::test {
namespace {

using Counts = std::array<int, 12>;

class RewriteWindow : public WindowUnderTest {
 public:
  RewriteWindow() { EXPECT_TRUE(ShowAndActivate()); }

  ui::TFormrewrite& Dialog() { return window->Rewrite(); }
  QSpinBox* Field(int number) {
    return Find<QSpinBox>(QStringLiteral("SpinEdit%1").arg(number).toLatin1().constData(),
                          &Dialog());
  }
  // The raw counts (Blue's six, then White's), entered one at a time from a
  // clear board, so that they may lie beyond what a field shows.
  void SetCounts(const Counts& counts) {
    Match& match = program().GetMatch();
    match.ApplyRewrite(EveryField({}));
    for (std::size_t i = 0; i < counts.size(); ++i) {
      for (int n = 0; n < counts[i]; ++n) {
        match.AddScore(i < 6 ? Side::Blue : Side::White, kAllCountKinds[i % 6]);
      }
    }
    ASSERT_EQ(match.RawCounts(), counts);
  }
  // Opens the dialog from the undo menu's entry; `operate` runs once it is
  // up and must leave it.
  void Rewrite(const std::function<void(RewriteWindow&)>& operate) {
    QTimer::singleShot(0, &Dialog(), [&] {
      operate(*this);
      if (Dialog().isVisible()) Dialog().reject();  // never leave a test hanging
    });
    window->RunCommand(Command::RewriteScores);
  }
  void Click(const char* caption) {
    for (QPushButton* button : Dialog().findChildren<QPushButton*>()) {
      if (button->text() == QLatin1String(caption)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no button " << caption;
  }
  void Type(int field, const char* text) { TypeInto(Field(field), QString::fromLatin1(text)); }
  Counts Shown() {
    Counts shown{};
    for (int i = 0; i < 12; ++i) shown[static_cast<std::size_t>(i)] = Field(i + 1)->value();
    return shown;
  }
};

struct RewriteCase {
  const char* name;
  Counts given;
  std::function<void(RewriteWindow&)> operate;
  Counts shown;   // in the fields when the dialog opens
  Counts result;  // the raw counts afterwards
};

class RewriteDialogTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteDialogTest, StoresTheFieldsTheOperatorChanged) {
  const RewriteCase& c = GetParam();
  RewriteWindow w;
  w.SetCounts(c.given);
  Counts shown{};
  w.Rewrite([&](RewriteWindow& d) {
    shown = d.Shown();
    c.operate(d);
  });
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(w.program().GetMatch().RawCounts(), c.result);
  EXPECT_FALSE(w.Dialog().isVisible());
  EXPECT_TRUE(w.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteDialogTest,
    ::testing::Values(
        // Blue yuko 25 is shown as 20, White shido 12 as 9; left alone, they stay.
        RewriteCase{"OutOfRangeCountsAreShownAtTheRangeEndAndKeptWhenUntouched",
                    {0, 1, 25, 0, 0, 0, 0, 0, 0, 12, 0, 0},
                    [](RewriteWindow& d) { d.Click("Ok"); },
                    {0, 1, 20, 0, 0, 0, 0, 0, 0, 9, 0, 0},
                    {0, 1, 25, 0, 0, 0, 0, 0, 0, 12, 0, 0}},
        RewriteCase{"TypedValuesAtOk",
                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    [](RewriteWindow& d) {
                      d.Type(2, "2");
                      d.Type(9, "15");
                      d.Type(10, "3");
                      d.Type(12, "1");
                      d.Click("Ok");
                    },
                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    {0, 2, 0, 0, 0, 0, 0, 0, 15, 3, 0, 1}},
        RewriteCase{"NoWholeNumberGivesZeroAndTooLargeTheMaximum",
                    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                    [](RewriteWindow& d) {
                      d.Type(1, "x");
                      d.Type(7, "");
                      d.Type(3, "35");
                      d.Click("Ok");
                    },
                    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                    {0, 1, 20, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        RewriteCase{"EnterIsOk",
                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    [](RewriteWindow& d) {
                      d.Type(4, "2");
                      QTest::keyClick(d.Field(4), Qt::Key_Return);
                    },
                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        RewriteCase{"EscapeIsCancel",
                    {3, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    [](RewriteWindow& d) {
                      d.Type(1, "5");
                      QTest::keyClick(d.Field(1), Qt::Key_Escape);
                    },
                    {3, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    {3, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        RewriteCase{"CancelChangesNothing",
                    {0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0},
                    [](RewriteWindow& d) {
                      d.Type(8, "1");
                      d.Click("Cancel");
                    },
                    {0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0},
                    {0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewriteDialogLookTest, TitleFieldsAndTheBlueHalfsColour) {
  RewriteWindow w;
  EXPECT_EQ(w.Dialog().windowTitle(), "Manually set all scores and penalties");
  const int maxima[] = {9, 9, 20, 9, 9, 9};
  for (int i = 1; i <= 12; ++i) {
    ASSERT_NE(w.Field(i), nullptr) << i;
    EXPECT_EQ(w.Field(i)->minimum(), 0);
    EXPECT_EQ(w.Field(i)->maximum(), maxima[(i - 1) % 6]) << i;
  }
  // Blue's panel takes the colour of the board's blue half.
  w.program().MainBoard().SetBackground("Panel6", 0xFF0000);
  QRgb seen = 0;
  w.Rewrite([&](RewriteWindow& d) {
    QWidget* panel = d.Find<QWidget>("BluePanel", &d.Dialog());
    seen = panel->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    d.Click("Cancel");
  });
  EXPECT_EQ(seen, 0xFF0000u);
}

}  // namespace
}  // namespace tk::test
