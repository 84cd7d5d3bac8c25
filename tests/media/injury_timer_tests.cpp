// The injury stopwatch and clock on a fake clock: whole seconds of running
// time carried across Pause and Play, the clock mode's blinking colon, and
// what closing resets.
#include "media/injury_timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/fakes.h"
#include "support/run_ticks.h"
#include "util/text.h"

namespace tk {
namespace {

class InjuryTimerTest : public testing::Test {
 protected:
  // Lets ms of fake time pass, running the timer's due ticks through the shared helper.
  void RunFor(std::int64_t ms) { test::RunTicksFor(clock_, timer_, ms); }

  test::FakeClock clock_;
  int matchClockStops_ = 0;
  // Counts each time the timer asks for the match clock to stop; showing the timer should cause
  // exactly one.
  InjuryTimer timer_{clock_, [this] { ++matchClockStops_; }};
};

TEST_F(InjuryTimerTest, ThePartOfASecondRunBeforePauseCountsAfterPlay) {
  EXPECT_EQ(timer_.Display(), "0:00 ");
  timer_.Play();
  // 3400 ms shows 3 s and carries 400 ms, so after Play only 600 more complete the fourth second:
  // 599 still reads 0:03, and one more reads 0:04.
  RunFor(3400);
  EXPECT_EQ(timer_.Display(), "0:03 ");
  timer_.Pause();
  RunFor(60'000);
  EXPECT_EQ(timer_.Display(), "0:03 ");
  timer_.Play();
  RunFor(599);
  EXPECT_EQ(timer_.Display(), "0:03 ");
  RunFor(1);
  EXPECT_EQ(timer_.Display(), "0:04 ");
  RunFor(1000);
  EXPECT_EQ(timer_.Display(), "0:05 ");
}

// An hour of running time in stretches of 1.3 s, each handled a little late,
// reads exactly one hour.
TEST_F(InjuryTimerTest, TheStopwatchDoesNotDriftAndCountsPastTheHour) {
  // Each pass adds 1300 ms. 2770 passes make 3,601,000 ms, the first total at or past an hour, so
  // the display reads 60:01 with minutes not wrapping into hours.
  std::int64_t run = 0;
  while (run < 3600 * 1000) {
    timer_.Play();
    RunFor(1300);
    timer_.Pause();
    run += 1300;
    // The 250 ms spent paused between stretches must add nothing.
    RunFor(250);
  }
  EXPECT_EQ(timer_.Display(), SecondsToClockText(static_cast<int>(run / 1000)) + " ");
  EXPECT_EQ(timer_.Display(), "60:01 ");
}

TEST_F(InjuryTimerTest, ResetWhileRunningHoldsAtZeroUntilPlay) {
  timer_.Play();
  RunFor(2500);
  timer_.Reset();
  EXPECT_EQ(timer_.Display(), "0:00 ");
  // Reset stops a running stopwatch as well as zeroing it.
  EXPECT_FALSE(timer_.TimerOn());
  RunFor(5000);
  EXPECT_EQ(timer_.Display(), "0:00 ");
  timer_.Play();
  RunFor(1000);
  EXPECT_EQ(timer_.Display(), "0:01 ");
}

// Hour 0 shows as 00, 12 as 12 and 13 as 01; a colon appears on odd seconds and a space on even
// ones.
TEST(InjuryClock, TwelveHourClockWithAColonOnOddSeconds) {
  const struct {
    int hour, minute, second;
    const char* shown;
  } cases[] = {
      {23, 45, 10, "11 45 "}, {23, 45, 11, "11:45 "}, {0, 5, 0, "00 05 "},  {0, 5, 1, "00:05 "},
      {12, 0, 3, "12:00 "},   {13, 7, 4, "01 07 "},   {15, 7, 5, "03:07 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InjuryClockText({2006, 12, 25, c.hour, c.minute, c.second}), c.shown) << c.shown;
  }
}

TEST_F(InjuryTimerTest, TheClockModeShowsTheTimeOfDayFromTheNextTick) {
  timer_.Play();
  RunFor(1500);
  timer_.SwitchMode();
  EXPECT_EQ(timer_.Mode(), InjuryMode::Clock);
  // Until the first clock tick reads clock_.now, the mode shows 00:00; that tick falls 1000 ms
  // after the switch.
  EXPECT_EQ(timer_.Display(), "00:00 ");
  clock_.now = {2006, 12, 25, 23, 45, 10};
  RunFor(999);
  EXPECT_EQ(timer_.Display(), "00:00 ");
  RunFor(1);
  EXPECT_EQ(timer_.Display(), "11 45 ");
  clock_.now.second = 11;
  RunFor(1000);
  EXPECT_EQ(timer_.Display(), "11:45 ");
  // Pause and reset belong to the stopwatch.
  timer_.Pause();
  timer_.Reset();
  // In clock mode Pause and Reset leave TimerOn true and the shown time unchanged.
  EXPECT_TRUE(timer_.TimerOn());
  EXPECT_EQ(timer_.Display(), "11:45 ");

  timer_.SwitchMode();
  EXPECT_EQ(timer_.Mode(), InjuryMode::Stopwatch);
  EXPECT_EQ(timer_.Display(), "0:00 ");
  EXPECT_FALSE(timer_.TimerOn());
}

TEST_F(InjuryTimerTest, ClosingStartsTheNextShowingAsAStoppedStopwatchAndKeepsTheMessage) {
  // The message is stored without its leading spaces and trailing CR LF.
  timer_.SetMessage("  Doctor called\r\n");
  timer_.Play();
  EXPECT_EQ(timer_.Message(), "Doctor called");
  timer_.SwitchMode();
  RunFor(3000);
  timer_.Close();
  EXPECT_EQ(timer_.Mode(), InjuryMode::Stopwatch);
  EXPECT_EQ(timer_.Display(), "0:00 ");
  EXPECT_FALSE(timer_.TimerOn());
  // After Close no tick is due.
  EXPECT_FALSE(timer_.NextDueMs());
  EXPECT_EQ(timer_.Message(), "Doctor called");
  timer_.ShowInjuryTimer();
  EXPECT_EQ(matchClockStops_, 1);
}

}  // namespace
}  // namespace tk
