// The clocks while a box or a dialog of an operation waits for the operator:
// the ticks run on and both boards follow, a score awarded meanwhile is kept,
// and an error in a tick never opens a box that would hold the clocks up.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "support/window_under_test.h"
#include "ui/forms/rewriteU1.h"
#include "ui/slaveU2.h"
#include "util/text.h"

namespace tk::test {
namespace {

class TicksTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ui_.ShowAndActivate()); }
  Match& TheMatch() { return ui_.program().GetMatch(); }
  const std::string& PublicCaption(const char* element) {
    return ui_.program().PublicBoard().Caption(element);
  }

  WindowUnderTest ui_;
};

// The reset question is a box with an event loop of its own; the operator
// takes 2.5 s to answer it.
TEST_F(TicksTest, TheClockRunsOnBothBoardsWhileTheResetQuestionWaits) {
  ui_.Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(ui_.window->Slave().isVisible());
  ui_.program().GetSettings().ResetWarning = true;
  ui_.Key(Qt::Key_F5);
  ASSERT_TRUE(WaitUntil([&] { return PublicCaption("Label15") == ui_.Caption("Label15"); }, 1000));

  std::string mainAsked, publicAsked, mainAnswered, publicAnswered;
  ui_.dialogs.whileAsking = [&] {
    mainAsked = ui_.Caption("Label15");
    publicAsked = PublicCaption("Label15");
    QEventLoop box;
    QTimer::singleShot(2500, &box, &QEventLoop::quit);
    box.exec();
    mainAnswered = ui_.Caption("Label15");
    publicAnswered = PublicCaption("Label15");
  };
  ui_.dialogs.answers = {Answer::Cancel};
  ui_.Key(Qt::Key_A, Qt::ControlModifier);

  ASSERT_EQ(ui_.dialogs.confirmations.size(), 1u);
  EXPECT_LE(ClockTextToSeconds(mainAnswered), ClockTextToSeconds(mainAsked) - 2)
      << mainAsked << " -> " << mainAnswered;
  EXPECT_NE(publicAnswered, publicAsked);
  EXPECT_LE(ClockTextToSeconds(publicAnswered), ClockTextToSeconds(mainAsked) - 1)
      << publicAsked << " -> " << publicAnswered;
  // Cancel: the match goes on.
  EXPECT_TRUE(TheMatch().State().clockRunning);
}

// While the rewrite dialog is open Blue's hold-down earns a yuko (after one
// second here): the untouched field shows it, and "Ok" after changing only
// White's shido keeps it.
TEST_F(TicksTest, AHoldDownAwardWhileTheRewriteDialogIsOpenShowsAndIsKept) {
  Settings& settings = ui_.program().GetSettings();
  settings.Yuko = 1;
  settings.Wazari = 39;
  settings.Ippon = 40;
  ui_.Key(Qt::Key_F5);
  ui_.Key(Qt::Key_F7);
  ui_.Key(Qt::Key_F6);
  ASSERT_EQ(TheMatch().State().blue.yuko, 0);

  ui::TFormrewrite& dialog = ui_.window->Rewrite();
  const auto field = [&](const char* name) { return ui_.Find<QSpinBox>(name, &dialog); };
  bool followed = false;
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_EQ(field("SpinEdit3")->value(), 0);
    followed = WaitUntil([&] { return field("SpinEdit3")->value() == 1; }, 3000);
    TypeInto(field("SpinEdit10"), "1");
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "Ok") QTest::mouseClick(button, Qt::LeftButton);
    }
    if (dialog.isVisible()) dialog.reject();
  });
  ui_.window->RunCommand(Command::RewriteScores);

  EXPECT_TRUE(followed) << "Blue's yuko field did not follow the award";
  // Straight after "Ok", before any later tick could give the award again.
  EXPECT_EQ(TheMatch().State().blue.yuko, 1);
  EXPECT_EQ(TheMatch().State().white.shido, 1);
  EXPECT_EQ(ui_.Caption("Label13"), "1");
}

// The buzzer of an ippon sounds in the next tick; a player that cannot play
// it is reported without a box.
TEST_F(TicksTest, AnErrorInATickIsShownAsANotice) {
  ui_.WriteFile("TADA.WAV", "no sound");
  ui_.sound.fail = true;
  ui_.Key(Qt::Key_F5);
  ui_.Key(Qt::Key_I, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&] { return !ui_.dialogs.notices.empty(); }, 2500));
  EXPECT_NE(ui_.dialogs.notices.front().find("TADA.WAV"), std::string::npos);
  EXPECT_TRUE(ui_.dialogs.messages.empty());
  // The tick ended the match before the buzzer failed.
  EXPECT_FALSE(TheMatch().State().clockRunning);
  EXPECT_EQ(ui_.Caption("Label18"), "Hajime F5");
}

// A key pressed while a tick is due runs that tick first. The tick's error is
// still a notice, and the operator's command still runs after it.
TEST_F(TicksTest, AnErrorInATickDueWhenAKeyArrivesNeitherStopsTheKeyNorOpensABox) {
  ui_.WriteFile("TADA.WAV", "no sound");
  ui_.sound.fail = true;
  ui_.Key(Qt::Key_F5);
  ui_.Key(Qt::Key_I, Qt::ControlModifier);
  const bool banner = ui_.program().MainBoard().Visible("Panel23");
  // The event loop is held up past the next main tick, which ends the match
  // and fails to sound the buzzer; the key arrives before the tick ran.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  ASSERT_TRUE(ui_.dialogs.notices.empty());
  ui_.Key(Qt::Key_Z, Qt::ControlModifier);

  EXPECT_NE(ui_.program().MainBoard().Visible("Panel23"), banner) << "Ctrl+Z was lost";
  EXPECT_TRUE(ui_.dialogs.messages.empty());
  ASSERT_EQ(ui_.dialogs.notices.size(), 1u);
  EXPECT_NE(ui_.dialogs.notices.front().find("TADA.WAV"), std::string::npos);
  EXPECT_FALSE(TheMatch().State().clockRunning);
}

}  // namespace
}  // namespace tk::test
