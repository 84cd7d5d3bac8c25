// The hold-down clock: Osae-komi, the awards, Toketa and the linger rule,
// Sono-mama and Yoshi, and the operator's corrections of the count.
#include <gtest/gtest.h>

#include "engine_rig.h"

namespace tk::test {
namespace {

// A running match with a hold-down just called.
void HoldDown(EngineRig& rig, std::optional<Side> tori) {
  // The tori is named before Hajime, so OsaeKomiToketa starts the hold-down on a running clock.
  rig.Ready();
  if (tori) rig.M().SetTori(*tori);
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
}

TEST(HoldDown, UninterruptedHoldAwardsYukoWazariIpponThenTheClockStops) {
  EngineRig rig;
  HoldDown(rig, Side::Blue);
  // At the call the count shows 0 and the link offers Toketa.
  EXPECT_EQ(rig.Caption(kHoldDownCount), "0");
  EXPECT_EQ(rig.Caption(kOsaeKomiLink), "Toketa F6   ");
  // The default award seconds are 15, 20 and 25, so fourteen seconds give nothing yet.
  rig.Seconds(14);
  EXPECT_EQ(rig.S().blue.yuko, 0);
  rig.Seconds(1);
  // At 15 the yuko arrives.
  EXPECT_EQ(rig.S().blue, (SideCounts{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(rig.Caption(kBlueElements.yuko), "1");
  rig.Seconds(5);
  // At 20 the yuko turns into a wazari instead of being added to.
  EXPECT_EQ(rig.S().blue, (SideCounts{0, 1, 0, 0, 0, 0}));
  rig.Seconds(5);
  // At 25 the wazari turns into an ippon, and the count stops while the hold-down stays active.
  EXPECT_EQ(rig.S().blue, (SideCounts{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rig.Caption(kBlueElements.ippon), "1");
  EXPECT_EQ(rig.Caption(kHoldDownCount), "25");
  EXPECT_FALSE(rig.S().holdDownTicking);
  EXPECT_TRUE(rig.S().holdDownActive);
  EXPECT_TRUE(rig.S().clockRunning) << "the clock stops at the next main tick";
  // One main tick later the clock stops, the buzzer sounds once and the link reverts to Hajime,
  // with the count held at 25.
  rig.Seconds(1);
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_EQ(rig.Buzzes(), 1);
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_EQ(rig.Caption(kHoldDownCount), "25");
  EXPECT_EQ(rig.Caption(kOsaeKomiLink), "Toketa F6   ");
}

TEST(HoldDown, WaitForRefAwardsNothingAndTheClockRunsOn) {
  EngineRig rig;
  // With NeWazaWaitForRef the count still stops at 25, but there is no award, no buzz, and the
  // match clock keeps running.
  rig.settings.NeWazaWaitForRef = true;
  HoldDown(rig, Side::White);
  rig.Seconds(30);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "25");
  EXPECT_EQ(rig.S().white, SideCounts{});
  EXPECT_TRUE(rig.S().clockRunning);
  EXPECT_EQ(rig.Buzzes(), 0);
}

TEST(HoldDown, KosenAwardsAndCountsOnTo99) {
  EngineRig rig;
  // Under MONsterKosenRules the ippon still comes at 25, but the count goes on and is capped at 99
  // after 125 seconds, with the clock running.
  rig.settings.MONsterKosenRules = true;
  HoldDown(rig, Side::Blue);
  rig.Seconds(25);
  EXPECT_EQ(rig.S().blue, (SideCounts{1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(rig.S().holdDownTicking);
  rig.Seconds(100);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "99");
  EXPECT_EQ(rig.S().holdDownSeconds, 99);
  EXPECT_TRUE(rig.S().clockRunning);
  EXPECT_EQ(rig.S().blue.ippon, 1);
}

TEST(HoldDown, EqualAwardSecondsAwardInTurn) {
  EngineRig rig;
  // All three award seconds are 5, so a single tick must pass through each award in turn.
  rig.settings.Yuko = 5;
  rig.settings.Wazari = 5;
  rig.settings.Ippon = 5;
  HoldDown(rig, Side::White);
  rig.Seconds(5);
  // Yuko, then the yuko becomes a wazari, then the wazari an ippon.
  EXPECT_EQ(rig.S().white, (SideCounts{1, 0, 0, 0, 0, 0}));
  // The ippon second stops the count as usual.
  EXPECT_FALSE(rig.S().holdDownTicking);
}

TEST(HoldDown, WithoutToriAQuestionMarkBlinksAndNothingIsAwarded) {
  EngineRig rig;
  HoldDown(rig, std::nullopt);
  // The question mark swaps sides every second: Blue shows it on the first second, White on the
  // second.
  rig.Seconds(1);
  EXPECT_EQ(rig.Caption(kBluePenaltyColumn), "?");
  EXPECT_EQ(rig.Caption(kBlueToriSquare), "?");
  EXPECT_EQ(rig.Caption(kWhitePenaltyColumn), "");
  EXPECT_EQ(rig.Caption(kWhiteToriSquare), "");
  rig.Seconds(1);
  EXPECT_EQ(rig.Caption(kBluePenaltyColumn), "");
  EXPECT_EQ(rig.Caption(kBlueToriSquare), "");
  EXPECT_EQ(rig.Caption(kWhitePenaltyColumn), "?");
  EXPECT_EQ(rig.Caption(kWhiteToriSquare), "?");
  // That makes 26 seconds in all, past the ippon second at 25.
  rig.Seconds(24);
  EXPECT_EQ(rig.S().blue, SideCounts{});
  EXPECT_EQ(rig.S().white, SideCounts{});
  EXPECT_FALSE(rig.S().holdDownTicking) << "the ippon second stops the count all the same";
  // Toketa stops the blinking wherever it stands.
  rig.M().OsaeKomiToketa();
  const std::string blueAfter = rig.Caption(kBluePenaltyColumn);
  rig.Seconds(3);
  EXPECT_EQ(rig.Caption(kBluePenaltyColumn), blueAfter) << "the last ? stays after Toketa";
  // Naming a tori replaces the question mark with the Tori caption on that side.
  rig.M().SetTori(Side::White);
  EXPECT_EQ(rig.Caption(kBluePenaltyColumn), "");
  EXPECT_EQ(rig.Caption(kWhitePenaltyColumn), "Tori");
}

TEST(HoldDown, ToriSwitchedMidHoldCreditsTheNewToriFromThenOn) {
  EngineRig rig;
  rig.Ready();
  rig.M().AddScore(Side::White, CountKind::Yuko);
  rig.M().SetTori(Side::Blue);
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
  // White already holds one yuko, and seventeen seconds give Blue, the tori, the yuko of the 15th
  // second.
  rig.Seconds(17);
  EXPECT_EQ(rig.S().blue.yuko, 1);
  rig.M().SetTori(Side::White);
  // At 20 seconds the wazari goes to White, the new tori, and it replaces White's own yuko; Blue
  // keeps its yuko.
  rig.Seconds(3);
  EXPECT_EQ(rig.S().blue, (SideCounts{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(rig.S().white, (SideCounts{0, 1, 0, 0, 0, 0}));
}

TEST(HoldDown, ToketaShowsTheCountOnToriSideUntilTheLingerRunsOut) {
  EngineRig rig;
  HoldDown(rig, Side::White);
  rig.Seconds(12);
  // After Toketa the link offers Osae Komi again, and the 12 seconds reached show only on the
  // tori's side.
  rig.M().OsaeKomiToketa();
  EXPECT_EQ(rig.Caption(kOsaeKomiLink), "Osae Komi F6");
  EXPECT_TRUE(rig.Visible(kWhiteElements.lastHoldDown));
  EXPECT_EQ(rig.Caption(kWhiteElements.lastHoldDown), "12");
  EXPECT_FALSE(rig.Visible(kBlueElements.lastHoldDown));
  // Stopped time does not count.
  rig.M().HajimeMatte();
  rig.Seconds(40);
  rig.M().HajimeMatte();
  // After 15 running seconds since Toketa the last count still shows; the 16th hides it and
  // returns the hold-down clock to its idle "00".
  rig.Seconds(15);
  EXPECT_TRUE(rig.Visible(kWhiteElements.lastHoldDown));
  EXPECT_EQ(rig.Caption(kHoldDownCount), "12");
  rig.Seconds(1);
  EXPECT_FALSE(rig.Visible(kWhiteElements.lastHoldDown));
  EXPECT_EQ(rig.Caption(kHoldDownCount), "00");
  EXPECT_TRUE(rig.S().holdDownIdle);
}

TEST(HoldDown, ToketaWithoutToriShowsNoLastHoldDown) {
  EngineRig rig;
  HoldDown(rig, std::nullopt);
  rig.Seconds(3);
  rig.M().OsaeKomiToketa();
  EXPECT_FALSE(rig.Visible(kBlueElements.lastHoldDown));
  EXPECT_FALSE(rig.Visible(kWhiteElements.lastHoldDown));
}

TEST(HoldDown, OsaeKomiWithTheClockStoppedWaitsForHajime) {
  EngineRig rig;
  rig.Ready();
  rig.M().SetTori(Side::Blue);
  // Osae Komi before Hajime arms the hold-down, but stopped time does not advance it: 20 seconds
  // leave 0, and two seconds after Hajime give 2.
  rig.M().OsaeKomiToketa();
  rig.Seconds(20);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "0");
  rig.M().HajimeMatte();
  rig.Seconds(2);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "2");
}

TEST(HoldDown, HajimeAfterTheIpponSecondCountsOnWithoutAwards) {
  EngineRig rig;
  HoldDown(rig, Side::Blue);
  // At 26 seconds the ippon came at 25, and the clock stopped at the next tick.
  rig.Seconds(26);
  ASSERT_FALSE(rig.S().clockRunning);
  rig.M().StepBackOneSnapshot();  // takes the ippon back
  ASSERT_EQ(rig.S().blue.ippon, 0);
  // After the undo, Hajime resumes the count from 25 without awarding again, so 3 seconds reach 28
  // with the ippon still 0.
  rig.M().HajimeMatte();
  EXPECT_TRUE(rig.S().holdDownTicking);
  rig.Seconds(3);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "28");
  EXPECT_EQ(rig.S().blue.ippon, 0);
}

TEST(SonoMama, FreezesBothClocksAndYoshiResumesThem) {
  EngineRig rig;
  HoldDown(rig, Side::Blue);
  // Five seconds into Blue's hold-down.
  rig.Seconds(5);
  rig.M().SonoMamaYoshi();
  EXPECT_EQ(rig.Caption(kSonoMamaLink), "Yoshi F9   ");
  EXPECT_FALSE(rig.Visible(kHajimeLink));
  // During Sono-mama the match clock text takes the asserted colour and the Hajime link is hidden.
  EXPECT_EQ(rig.TextColour(kMatchClock), 0xFF0000u);
  rig.Seconds(30);
  // Thirty frozen seconds leave the clock at 4:55 and the count at 5.
  EXPECT_EQ(rig.Caption(kMatchClock), "4:55");
  EXPECT_EQ(rig.Caption(kHoldDownCount), "5");
  rig.M().SonoMamaYoshi();
  EXPECT_EQ(rig.Caption(kSonoMamaLink), "SonoMama F9");
  EXPECT_TRUE(rig.Visible(kHajimeLink));
  // Yoshi restores the Hajime link and gives the count its asserted colour.
  EXPECT_EQ(rig.TextColour(kHoldDownCount), 0xFFFF00u);
  rig.Seconds(10);
  EXPECT_EQ(rig.Caption(kMatchClock), "4:45");
  // Ten more seconds bring the clock to 4:45 and the count to 15, the yuko second.
  EXPECT_EQ(rig.S().blue.yuko, 1);
}

TEST(SonoMama, YoshiFromAStoppedClockStartsIt) {
  EngineRig rig;
  rig.Ready();
  rig.M().SonoMamaYoshi();
  // Sono-mama then Yoshi, with nothing running, starts the clock but does not mark the match as
  // started, and the link still reads Hajime.
  rig.M().SonoMamaYoshi();
  EXPECT_TRUE(rig.S().clockRunning);
  EXPECT_FALSE(rig.S().matchStarted);
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_FALSE(rig.S().holdDownTicking) << "no hold-down was active";
  // Hajime on a clock that is already running keeps it running and only switches the link to
  // Matte.
  rig.M().HajimeMatte();
  EXPECT_TRUE(rig.S().clockRunning);
  EXPECT_EQ(rig.Caption(kHajimeLink), "Matte F5");
  rig.Seconds(2);
  EXPECT_EQ(rig.Caption(kMatchClock), "4:58");
}

struct AdjustRow {
  int start;  // -1: idle "00"
  // Button pressed for the step under test.
  MouseButton button;
  bool shift;
  // Expected count caption after that step.
  const char* shown;
};

TEST(AdjustHoldDownSeconds, StepsTheCountWithinItsBounds) {
  // Left adds one up to 99, Right takes one away down to 0, and shift changes neither. From the
  // idle "00", Right gives 0 and Left gives 1. Middle with shift returns to the idle "00", and
  // Middle alone changes nothing.
  const AdjustRow rows[] = {
      {5, MouseButton::Left, false, "6"},   {5, MouseButton::Right, false, "4"},
      {0, MouseButton::Right, false, "0"},  {99, MouseButton::Left, false, "99"},
      {-1, MouseButton::Right, false, "0"}, {-1, MouseButton::Left, false, "1"},
      {5, MouseButton::Left, true, "6"},    {5, MouseButton::Right, true, "4"},
      {5, MouseButton::Middle, true, "00"}, {5, MouseButton::Middle, false, "5"},
  };
  for (const AdjustRow& row : rows) {
    EngineRig rig;
    rig.Ready();
    // The first Left press from idle gives 1, so start presses reach exactly start; a start of -1
    // makes no presses and leaves the count idle.
    for (int i = 0; i < row.start; ++i) rig.M().AdjustHoldDownSeconds(MouseButton::Left, false);
    rig.M().AdjustHoldDownSeconds(row.button, row.shift);
    EXPECT_EQ(rig.Caption(kHoldDownCount), row.shown)
        << row.start << " button " << static_cast<int>(row.button) << " shift " << row.shift;
    // holdDownIdle holds exactly when the caption reads "00".
    EXPECT_EQ(rig.S().holdDownIdle, std::string(row.shown) == "00");
  }
}

TEST(AdjustHoldDownSeconds, ACorrectionOverAnAwardSecondSkipsTheAward) {
  EngineRig rig;
  HoldDown(rig, Side::Blue);
  rig.Seconds(14);
  // The count jumps to 15 by hand, so the next tick reads 16 and the yuko second is never ticked
  // through.
  rig.M().AdjustHoldDownSeconds(MouseButton::Left, false);  // 15 by hand
  rig.Seconds(1);
  EXPECT_EQ(rig.Caption(kHoldDownCount), "16");
  EXPECT_EQ(rig.S().blue.yuko, 0);
}

}  // namespace
}  // namespace tk::test
