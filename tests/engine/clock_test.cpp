// The match clock and the main tick, on the operator's board.
#include <gtest/gtest.h>

#include "engine_rig.h"
#include "util/text.h"

namespace tk::test {
namespace {

// Text colours as RGB values: the tests below expect yellow on a clock that is reset or newly set,
// and red once Matte or expiry has stopped it.
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kRed = 0xFF0000;

// The remaining time set with the emergency fields.
void SetRemaining(EngineRig& rig, int mins, int secs) {
  // EmergencyClockSet reads these two settings fields, so they must hold the new time before it is
  // called.
  rig.settings.emergencyMins = mins;
  rig.settings.emergencySecs = secs;
  rig.M().EmergencyClockSet();
}

TEST(MatchClock, ResetBoardShowsTheDurationInYellowReadyForHajime) {
  EngineRig rig;
  rig.Ready();
  EXPECT_EQ(rig.Caption(kMatchClock), "5:00");
  EXPECT_EQ(rig.TextColour(kMatchClock), kYellow);
  EXPECT_EQ(rig.TextColour(kHoldDownCount), kYellow);
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_EQ(rig.Caption(kHoldDownCount), "00");
  // Ready leaves the clock stopped, so ten seconds of main ticks step nothing.
  rig.Seconds(10);
  EXPECT_EQ(rig.Caption(kMatchClock), "5:00") << "a stopped clock does not move";
}

TEST(MatchClock, HajimeCountsDownOneSecondPerSecondAndMatteStopsInRed) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  EXPECT_EQ(rig.Caption(kHajimeLink), "Matte F5");
  EXPECT_TRUE(rig.S().matchStarted);
  // Three seconds of running time take 5:00 down to 4:57.
  rig.Seconds(3);
  EXPECT_EQ(rig.Caption(kMatchClock), "4:57");
  rig.M().HajimeMatte();
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_EQ(rig.TextColour(kMatchClock), kRed);
  EXPECT_EQ(rig.TextColour(kHoldDownCount), kRed);
  // After Matte the ticks go on, but the clock holds its value.
  rig.Seconds(5);
  EXPECT_EQ(rig.Caption(kMatchClock), "4:57");
}

TEST(MatchClock, ExpiryAtOneSecondShowsZeroInRedWithOneBuzzer) {
  EngineRig rig;
  rig.Ready();
  // With 0:01 left, the first tick after Hajime reaches 0:00 and expires the time.
  SetRemaining(rig, 0, 1);
  rig.M().HajimeMatte();
  rig.Seconds(1);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_EQ(rig.TextColour(kMatchClock), kRed);
  EXPECT_EQ(rig.Buzzes(), 1);
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_EQ(rig.Caption(kHajimeLink), "Matte F5") << "expiry leaves the control alone";
  // Expiry stops the clock, so later ticks add no second buzzer.
  rig.Seconds(5);
  EXPECT_EQ(rig.Buzzes(), 1);
  // F5 is then a Matte that only turns the caption back.
  rig.M().HajimeMatte();
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_FALSE(rig.S().clockRunning);
}

TEST(MatchClock, HajimeAtZeroExpiresAgainAtTheNextTick) {
  EngineRig rig;
  rig.Ready();
  // A clock set to 0:00 stays yellow until Hajime; the first tick after it finds zero and expires
  // in red.
  SetRemaining(rig, 0, 0);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_EQ(rig.TextColour(kMatchClock), kYellow);
  rig.M().HajimeMatte();
  rig.Seconds(1);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_EQ(rig.TextColour(kMatchClock), kRed);
  EXPECT_EQ(rig.Buzzes(), 1);
  // Each Hajime at zero earns one more expiry, which brings the buzzer count to two.
  rig.M().HajimeMatte();  // Matte
  rig.M().HajimeMatte();  // Hajime at 0:00
  rig.Seconds(1);
  EXPECT_EQ(rig.Buzzes(), 2);
  EXPECT_FALSE(rig.S().clockRunning);
}

TEST(MatchClock, ExpiryTouchesNeitherTheHoldDownNorTheCounts) {
  EngineRig rig;
  rig.Ready();
  rig.M().AddScore(Side::Blue, CountKind::Yuko);
  // Three seconds left: one second of hold-down, then Toketa, then two more seconds run the clock
  // out while the count and the yuko stay as they were.
  SetRemaining(rig, 0, 3);
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
  rig.Seconds(1);
  rig.M().OsaeKomiToketa();  // Toketa at 1
  rig.Seconds(2);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_EQ(rig.Caption(kHoldDownCount), "1");
  EXPECT_EQ(rig.Caption(kBlueElements.yuko), "1");
}

TEST(MatchClock, HoldDownKeepsTheClockAtZeroUntilItStops) {
  EngineRig rig;
  rig.Ready();
  SetRemaining(rig, 0, 2);
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
  rig.Seconds(1);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_EQ(rig.S().clockSeconds, 0);
  // While the hold-down counts, zero neither stops the clock nor buzzes, and the count goes on
  // past it: 1 + 10 seconds show 11.
  rig.Seconds(10);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_TRUE(rig.S().clockRunning);
  EXPECT_EQ(rig.Buzzes(), 0);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "11");
  rig.M().OsaeKomiToketa();  // Toketa: the first tick after it expires the time
  // The first tick after Toketa finds zero, stops the clock in red and buzzes once.
  rig.Seconds(1);
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_EQ(rig.TextColour(kMatchClock), kRed);
  EXPECT_EQ(rig.Buzzes(), 1);
}

TEST(MatchClock, MatteAndHajimeResumeAHoldDownWhereItStopped) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
  // Matte pauses the hold-down without ending it: 7 seconds stay on display through 30 stopped
  // seconds, and Hajime resumes from there.
  rig.Seconds(7);
  rig.M().HajimeMatte();  // Matte
  EXPECT_TRUE(rig.S().holdDownActive);
  EXPECT_FALSE(rig.S().holdDownTicking);
  rig.Seconds(30);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "7");
  rig.M().HajimeMatte();  // Hajime
  EXPECT_TRUE(rig.S().holdDownTicking);
  rig.Seconds(3);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "10");
  // Ten seconds of running time in all: 7 before Matte and 3 after Hajime.
  EXPECT_EQ(rig.Caption(kMatchClock), "4:50");
}

TEST(MatchClock, SonoMamaHidesTheControlSoF5DoesNothing) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  rig.M().SonoMamaYoshi();
  EXPECT_FALSE(rig.Visible(kHajimeLink));
  // Sono-mama has hidden the control, so this call neither starts the clock nor changes the
  // caption.
  rig.M().HajimeMatte();
  EXPECT_EQ(rig.Caption(kHajimeLink), "Matte F5");
  EXPECT_FALSE(rig.S().clockRunning);
}

TEST(DurationFields, ChangeBeforeHajimeResetsTheClockAfterItLeavesIt) {
  EngineRig rig;
  rig.Ready();
  // Before Hajime a new length resets the clock, and golden score becomes half of it: 3:00 gives
  // 1:30.
  rig.M().SetDurationField(DurationField::MatchMins, 3);
  EXPECT_EQ(rig.Caption(kMatchClock), "3:00");
  EXPECT_EQ(rig.settings.goldenMins, 1);
  EXPECT_EQ(rig.settings.goldenSecs, 30);
  rig.M().HajimeMatte();
  rig.Seconds(4);
  rig.M().HajimeMatte();
  // Once started, the clock keeps its 2:56, while golden score still follows the new length, 2:00
  // for 4:00.
  rig.M().SetDurationField(DurationField::MatchMins, 4);
  EXPECT_EQ(rig.Caption(kMatchClock), "2:56");
  EXPECT_EQ(rig.settings.goldenMins, 2);
  EXPECT_EQ(rig.settings.goldenSecs, 0);
  // The new length takes effect at the next reset.
  rig.M().ResetAll();
  EXPECT_EQ(rig.Caption(kMatchClock), "4:00");
}

TEST(DurationFields, GoldenScoreFollowsHalfTheMatchWithAMinuteAtLeast) {
  struct Row {
    int mins, secs, goldenMins, goldenSecs;
  };
  // Half the length, raised to a minute, with half-seconds going to the even second: 4:01 is 241
  // s, whose half 120.5 gives 2:00, while 4:03 is 243 s, whose half 121.5 gives 2:02.
  const Row rows[] = {{1, 30, 1, 0}, {4, 0, 2, 0}, {5, 0, 2, 30},   {4, 1, 2, 0},
                      {4, 3, 2, 2},  {1, 0, 1, 0}, {30, 59, 15, 30}};
  for (const Row& row : rows) {
    EngineRig rig;
    rig.Ready();
    // The seconds field first takes a value other than the target, so the last call below is
    // always a change and golden score is worked out again.
    rig.M().SetDurationField(DurationField::MatchSecs, row.secs == 0 ? 1 : 0);
    rig.M().SetDurationField(DurationField::MatchMins, row.mins);
    rig.M().SetDurationField(DurationField::MatchSecs, row.secs);
    EXPECT_EQ(rig.settings.goldenMins, row.goldenMins) << row.mins << ":" << row.secs;
    EXPECT_EQ(rig.settings.goldenSecs, row.goldenSecs) << row.mins << ":" << row.secs;
    EXPECT_EQ(rig.M().GoldenScoreSeconds(), row.goldenMins * 60 + row.goldenSecs);
  }
}

TEST(DurationFields, TypingIntoTheGoldenFieldsBouncesBack) {
  EngineRig rig;
  rig.Ready();
  rig.M().SetDurationField(DurationField::GoldenMins, 2);
  EXPECT_EQ(rig.settings.goldenMins, 2);
  EXPECT_EQ(rig.settings.goldenSecs, 30);
  // Golden fields follow the match length only: a typed 7 goes back to 2, a typed 5 back to 30.
  rig.M().SetDurationField(DurationField::GoldenMins, 7);
  EXPECT_EQ(rig.settings.goldenMins, 2);
  rig.M().SetDurationField(DurationField::GoldenSecs, 5);
  EXPECT_EQ(rig.settings.goldenSecs, 30);
}

TEST(DurationFields, SameValueIsNoChangeSoGoldenScoreKeepsItsStartValue) {
  // A settings file with 5:00 sets the fields to what they already hold.
  EngineRig five;
  // Not readied: the fields already hold 5:00.
  EXPECT_EQ(five.Caption(kMatchClock), "5:00") << "a fresh match stands at the match length";
  five.settings.emergencyMins = 0;
  five.settings.emergencySecs = 42;
  five.M().EmergencyClockSet();
  five.M().SetDurationField(DurationField::MatchMins, 5);
  five.M().SetDurationField(DurationField::MatchSecs, 0);
  EXPECT_EQ(five.M().GoldenScoreSeconds(), 180);
  // Golden score keeps its start value of 180 rather than the 150 that 5:00 would give, because
  // neither call changed a field.
  EXPECT_EQ(five.Caption(kMatchClock), "0:42") << "no change: the clock is not reset";

  EngineRig four;
  // A real change to 4:00 works golden score out as 120 and resets the clock.
  four.M().SetDurationField(DurationField::MatchMins, 4);
  four.M().SetDurationField(DurationField::MatchSecs, 0);
  EXPECT_EQ(four.M().GoldenScoreSeconds(), 120);
  EXPECT_EQ(four.Caption(kMatchClock), "4:00");
}

TEST(DurationFields, ValuesAreBroughtIntoTheFieldsRanges) {
  EngineRig rig;
  rig.Ready();
  // 99 minutes come down to 30 and −5 seconds up to 0.
  rig.M().SetDurationField(DurationField::MatchMins, 99);
  rig.M().SetDurationField(DurationField::MatchSecs, -5);
  EXPECT_EQ(rig.settings.MatchMins, 30);
  EXPECT_EQ(rig.settings.MatchSecs, 0);
  EXPECT_EQ(rig.Caption(kMatchClock), "30:00");
  // Zero minutes with zero seconds shows as 1:00.
  rig.M().SetDurationField(DurationField::MatchMins, 0);
  EXPECT_EQ(rig.Caption(kMatchClock), "1:00");
}

TEST(EmergencyClockSet, SetsTheRemainingTimeKeepsMatchStartedAndApplies) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  rig.Seconds(20);
  // Counts calls to the apply hook, so the check below sees exactly one more from the emergency
  // set.
  const int applies = rig.applies;
  SetRemaining(rig, 2, 5);
  EXPECT_EQ(rig.Caption(kMatchClock), "2:05");
  EXPECT_EQ(rig.TextColour(kMatchClock), kYellow);
  // The internal stop leaves the caption: the first F5 only turns it back.
  EXPECT_EQ(rig.Caption(kHajimeLink), "Matte F5");
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_EQ(rig.applies, applies + 1);
  // Once started, a duration change leaves the set time alone.
  rig.M().SetDurationField(DurationField::MatchMins, 3);
  EXPECT_EQ(rig.Caption(kMatchClock), "2:05");
}

TEST(EndOfMatchTest, AMatchEndingCountStopsARunningClockAtTheNextTick) {
  struct Row {
    Side side;
    CountKind kind;
    int times;
    bool stops;
  };
  // The end-of-match limits read from the rows: one ippon, two wazari, four shido, three leg grabs
  // or one hansokumake stop the clock; yuko never do.
  const Row rows[] = {
      {Side::Blue, CountKind::Ippon, 1, true},     {Side::White, CountKind::Wazari, 1, false},
      {Side::White, CountKind::Wazari, 2, true},   {Side::Blue, CountKind::Shido, 3, false},
      {Side::Blue, CountKind::Shido, 4, true},     {Side::White, CountKind::LegGrabs, 2, false},
      {Side::White, CountKind::LegGrabs, 3, true}, {Side::Blue, CountKind::Hansokumake, 1, true},
      {Side::Blue, CountKind::Yuko, 9, false},
  };
  for (const Row& row : rows) {
    EngineRig rig;
    rig.Ready();
    rig.M().HajimeMatte();
    rig.Run(400);
    for (int i = 0; i < row.times; ++i) rig.M().AddScore(row.side, row.kind);
    // 400 + 600 ms reach the first tick after Hajime, where the end-of-match test runs.
    rig.Run(600);
    // Tags each row by kind × 10 + times.
    SCOPED_TRACE(static_cast<int>(row.kind) * 10 + row.times);
    EXPECT_EQ(rig.S().clockRunning, !row.stops);
    EXPECT_EQ(rig.Buzzes(), row.stops ? 1 : 0);
    // The clock is not stepped in the tick that stops it, and keeps yellow.
    EXPECT_EQ(rig.Caption(kMatchClock), row.stops ? "5:00" : "4:59");
    EXPECT_EQ(rig.TextColour(kMatchClock), kYellow);
    EXPECT_EQ(rig.Caption(kHajimeLink), row.stops ? "Hajime F5" : "Matte F5");
  }
}

TEST(EndOfMatchTest, ThreeShidoAndALegGrabScoreIpponButTheClockRuns) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  // Penalties through AddPenalty give White the ippon, yet the clock keeps running, unlike the
  // four-shido row above, which went through AddScore.
  for (int i = 0; i < 3; ++i) rig.M().AddPenalty(Side::Blue, CountKind::Shido);
  rig.M().AddPenalty(Side::Blue, CountKind::LegGrabs);
  rig.Seconds(3);
  EXPECT_EQ(rig.Caption(kWhiteElements.ippon), "1");
  EXPECT_TRUE(rig.S().clockRunning);
}

TEST(EndOfMatchTest, HajimeWithAnIpponStandingStopsAgainWithTheBuzzer) {
  EngineRig rig;
  rig.Ready();
  // With an ippon already standing, each Hajime is stopped at the next tick with a buzzer, so the
  // clock never leaves 5:00.
  rig.M().AddScore(Side::Blue, CountKind::Ippon);
  rig.M().HajimeMatte();
  rig.Seconds(1);
  EXPECT_FALSE(rig.S().clockRunning);
  rig.M().HajimeMatte();
  rig.Seconds(1);
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_EQ(rig.Buzzes(), 2);
  EXPECT_EQ(rig.Caption(kMatchClock), "5:00");
}

TEST(EndOfMatchTest, KosenSwitchLetsTheClockRunToZero) {
  EngineRig rig;
  rig.Ready();
  // With this switch on, three ippon do not stop a one-minute match, which runs its full 60
  // seconds to the expiry buzzer.
  rig.settings.MONsterKosenRules = true;
  for (int i = 0; i < 3; ++i) rig.M().AddScore(Side::Blue, CountKind::Ippon);
  EXPECT_EQ(rig.Caption(kBlueElements.ippon), "3");
  rig.M().SetDurationField(DurationField::MatchMins, 1);
  rig.M().HajimeMatte();
  rig.Seconds(59);
  EXPECT_TRUE(rig.S().clockRunning);
  EXPECT_EQ(rig.Buzzes(), 0);
  rig.Seconds(1);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_EQ(rig.Buzzes(), 1);
}

TEST(MainTick, PollsTheSignalFileOnEveryFourthTickWhetherOrNotTheClockRuns) {
  EngineRig rig;
  rig.Ready();
  // Every fourth tick polls: 8 s give 2 polls and 4 more give a third, whether the clock is
  // stopped or running.
  rig.Seconds(8);
  EXPECT_EQ(rig.polls, 2);
  rig.M().HajimeMatte();
  rig.Seconds(4);
  EXPECT_EQ(rig.polls, 3);
}

TEST(MainTick, HelperModeSwitchesTimer1OffAtItsFirstTickAndNeverPolls) {
  // In helper mode the first tick turns the main timer off, leaving no tick due and no polls,
  // until Hajime turns it on again.
  EngineRig rig(Mode::Helper);
  rig.Ready();
  EXPECT_TRUE(rig.M().MainTimerOn());
  rig.Seconds(1);
  EXPECT_FALSE(rig.M().MainTimerOn());
  EXPECT_FALSE(rig.M().NextTickDueMs().has_value());
  rig.Seconds(20);
  EXPECT_EQ(rig.polls, 0);
  rig.M().HajimeMatte();
  EXPECT_TRUE(rig.M().MainTimerOn());
}

TEST(MainTick, BannerHidesAfterItsRunningSecondsOnly) {
  EngineRig rig;
  rig.Ready();
  // The banner counts running time only: 6 seconds, then 60 stopped, then 3 more make 9, and the
  // tenth running second hides it and realigns the board.
  rig.settings.SecsToLeaveLastMatch = 10;
  EXPECT_TRUE(rig.banner.Visible());
  rig.M().HajimeMatte();
  rig.Seconds(6);
  rig.M().HajimeMatte();
  rig.Seconds(60);
  EXPECT_TRUE(rig.banner.Visible());
  const int realigns = rig.realigns;
  rig.M().HajimeMatte();
  rig.Seconds(3);
  EXPECT_TRUE(rig.banner.Visible());
  rig.Seconds(1);
  EXPECT_FALSE(rig.banner.Visible());
  EXPECT_GT(rig.realigns, realigns);
}

TEST(MainTick, ABuzzerThatCannotPlayStillLeavesTheExpiredClockAtZero) {
  EngineRig rig;
  rig.Ready();
  SetRemaining(rig, 0, 1);
  rig.M().HajimeMatte();
  rig.sound.fail = true;
  // Calls RunDueTicks directly because Run does not catch the error from the buzzer.
  rig.clock.Advance(1000);
  EXPECT_THROW(rig.M().RunDueTicks(), Error);
  EXPECT_EQ(rig.Caption(kMatchClock), "0:00");
  EXPECT_EQ(rig.TextColour(kMatchClock), kRed);
  EXPECT_FALSE(rig.S().clockRunning);
  // The failed tick is not repeated.
  rig.sound.fail = false;
  // The failed tick is not repeated, so no buzzer plays once sound works again.
  rig.Seconds(3);
  EXPECT_EQ(rig.Buzzes(), 0);
}

}  // namespace
}  // namespace tk::test
