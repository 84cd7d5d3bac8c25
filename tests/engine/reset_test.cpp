// Reset ALL, golden score, the presets and the bout length in the log.
#include <gtest/gtest.h>

#include "engine_rig.h"

namespace tk::test {
namespace {

// Colour that the reset gives to the clock and count text.
constexpr Rgb kYellow = 0xFFFF00;

// The match lines of today's log (the two header lines left out).
std::vector<std::string> LogLines(EngineRig& rig) {
  // With no log file for today there are no match lines.
  const std::string path = rig.log.TodaysFileName();
  if (!rig.files.Exists(path)) return {};
  std::vector<std::string> lines = ReadTextLines(rig.files, path);
  // An existing file begins with the two header lines, which are dropped here.
  lines.erase(lines.begin(), lines.begin() + 2);
  return lines;
}

std::string Duration(const std::string& line) {
  // 14 is the length of "MatchDuration=", so at points at the value's first character; the value
  // runs to the next space, e.g. "2:20".
  const std::size_t at = line.find("MatchDuration=") + 14;
  return line.substr(at, line.find(' ', at) - at);
}

TEST(ResetAll, CancelWithTheWarningOnlyHidesTheLastHoldDowns) {
  EngineRig rig;
  rig.Ready();
  rig.M().SetTori(Side::Blue);
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
  // Four seconds of hold-down, then Toketa, leave Blue's last count showing.
  rig.Seconds(4);
  rig.M().OsaeKomiToketa();
  rig.M().AddScore(Side::Blue, CountKind::Yuko);
  ASSERT_TRUE(rig.Visible(kBlueElements.lastHoldDown));
  const std::size_t lines = LogLines(rig).size();
  const auto history = rig.M().History();
  rig.settings.ResetWarning = true;
  // The warning dialog is answered with Cancel.
  rig.dialogs.answers = {Answer::Cancel};
  rig.M().ResetAll();
  EXPECT_EQ(rig.dialogs.confirmations, std::vector<std::string>{"Reset everything, are you sure?"});
  // Cancel hides the last hold-down, while the log, counts, running clock, tori and history stay
  // as they were.
  EXPECT_FALSE(rig.Visible(kBlueElements.lastHoldDown));
  EXPECT_EQ(LogLines(rig).size(), lines);
  EXPECT_EQ(rig.S().blue.yuko, 1);
  EXPECT_TRUE(rig.S().clockRunning);
  EXPECT_EQ(rig.Caption(kBluePenaltyColumn), "Tori");
  EXPECT_EQ(rig.M().History(), history);
}

TEST(ResetAll, MidMatchWithARunningHoldDownClearsEverything) {
  EngineRig rig;
  rig.Ready();
  rig.M().SetTori(Side::White);
  rig.M().AddScore(Side::White, CountKind::Wazari);
  rig.M().AddPenalty(Side::Blue, CountKind::Shido);
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
  rig.Seconds(16);  // White's hold-down has given a yuko at 15
  // rig.moves is read first so the reset can be seen to add exactly one.
  const int moves = rig.moves;
  rig.settings.ResetWarning = true;  // answered Yes
  rig.M().ResetAll();
  // Reset brings back the 5:00 clock in yellow, with every link and the hold-down count idle.
  EXPECT_EQ(rig.Caption(kMatchClock), "5:00");
  EXPECT_EQ(rig.TextColour(kMatchClock), kYellow);
  EXPECT_EQ(rig.TextColour(kHoldDownCount), kYellow);
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_TRUE(rig.Visible(kHajimeLink));
  EXPECT_EQ(rig.Caption(kHoldDownCount), "00");
  EXPECT_EQ(rig.Caption(kOsaeKomiLink), "Osae Komi F6");
  EXPECT_EQ(rig.Caption(kSonoMamaLink), "SonoMama F9");
  EXPECT_FALSE(rig.Visible(kGoldenScoreSign));
  for (const char* e : {kBluePenaltyColumn, kWhitePenaltyColumn, kBlueToriSquare, kWhiteToriSquare})
    EXPECT_EQ(rig.Caption(e), "");
  EXPECT_EQ(rig.M().RawCounts(), (std::array<int, 12>{}));
  EXPECT_EQ(rig.Caption(kWhiteElements.wazari), "0");
  EXPECT_EQ(rig.Caption(kBlueElements.shido), "0");
  const MatchState& s = rig.S();
  EXPECT_FALSE(s.clockRunning || s.holdDownTicking || s.holdDownActive || s.matchStarted ||
               s.sonoMama || s.goldenScore);
  EXPECT_EQ(s.tori, Tori::None);
  // The history restarts with a single zero snapshot, whose first 24 characters are the twelve
  // zeros with their separators.
  ASSERT_EQ(rig.M().History().size(), 1u);
  EXPECT_EQ(rig.M().History()[0].substr(0, 24), "0|0|0|0|0|0|0|0|0|0|0|0|");
  EXPECT_EQ(rig.moves, moves + 1);
  // The line was built before anything was cleared.
  const auto lines = LogLines(rig);
  ASSERT_FALSE(lines.empty());
  // Sixteen running seconds give 0:16, and the line still carries White's hold-down yuko, White's
  // wazari and Blue's shido.
  EXPECT_NE(lines.back().find("MatchDuration=0:16"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("Scores(White):  Yuko=1 Wazari=1 Ippon=0 Shidos=0"),
            std::string::npos);
  EXPECT_NE(lines.back().find("Scores(Blue):  Yuko=0 Wazari=0 Ippon=0 Shidos=1"),
            std::string::npos);
  // The banner shows kPrefix followed by that same line.
  EXPECT_TRUE(rig.banner.Visible());
  EXPECT_EQ(rig.banner.Text(), LastMatchBanner::kPrefix + lines.back());
  // Nothing ticks any more.
  rig.Seconds(5);
  EXPECT_EQ(rig.Caption(kMatchClock), "5:00");
  EXPECT_EQ(rig.Caption(kHoldDownCount), "00");
}

TEST(ResetAll, MovesTheQueuedPlayersOnlyWhenSoConfigured) {
  EngineRig rig;
  // With PlayersNamePopup off, the reset that Ready performs moves no queued players.
  rig.settings.PlayersNamePopup = false;
  rig.Ready();
  EXPECT_EQ(rig.moves, 0);
}

// A full disk or a read-only folder must not trap the board: the operator
// reads why and chooses. "No" leaves the board and the banner as they were;
// "Yes" clears the board and keeps the line, marked on the banner, until the
// next reset that can write puts it into the log before its own.
TEST(ResetAll, ALogThatCannotBeWrittenAsksWhetherToClearTheBoardAnyway) {
  // Two failures times two answers, each in a fresh rig.
  for (const DiskFailure failure : {DiskFailure::Full, DiskFailure::ReadOnlyFolder}) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(failure) << "/" << static_cast<int>(answer));
      EngineRig rig;
      rig.Ready();
      rig.M().AddScore(Side::Blue, CountKind::Wazari);
      rig.M().HajimeMatte();
      // Three running seconds leave the clock at 4:57.
      rig.Seconds(3);
      // From here every log write fails in the given way.
      rig.files.failure = failure;
      const std::string banner = rig.banner.Text();
      const auto disk = rig.files.Contents();
      rig.dialogs.answers = {answer};
      rig.M().ResetAll();

      ASSERT_EQ(rig.dialogs.confirmations.size(), 1u);
      const std::string reason =
          failure == DiskFailure::Full ? "No space left on device" : "Permission denied";
      const std::string& question = rig.dialogs.confirmations[0];
      // The question starts with "Cannot ", names today's log file with the system's reason and
      // ends by asking whether to clear anyway; the disk is left unchanged either way.
      EXPECT_TRUE(question.starts_with("Cannot ")) << question;
      EXPECT_NE(question.find(rig.log.TodaysFileName() + ": " + reason), std::string::npos)
          << question;
      EXPECT_NE(question.find("Clear the board anyway?"), std::string::npos) << question;
      EXPECT_EQ(rig.files.Contents(), disk);
      // No leaves the counts, the running clock and the banner as they were, and keeps no line
      // back.
      if (answer == Answer::No) {
        EXPECT_EQ(rig.S().blue.wazari, 1);
        EXPECT_EQ(rig.Caption(kMatchClock), "4:57");
        EXPECT_TRUE(rig.S().clockRunning);
        EXPECT_EQ(rig.banner.Text(), banner);
        EXPECT_TRUE(rig.log.Unwritten().empty());
        continue;
      }
      // Yes clears the board to a stopped 5:00 and keeps the line with its 0:03 duration, which
      // the banner shows after kNotWrittenMark.
      EXPECT_EQ(rig.S().blue.wazari, 0);
      EXPECT_EQ(rig.Caption(kMatchClock), "5:00");
      EXPECT_FALSE(rig.S().clockRunning);
      ASSERT_EQ(rig.log.Unwritten().size(), 1u);
      const std::string kept = rig.log.Unwritten()[0].line;
      EXPECT_NE(kept.find("MatchDuration=0:03"), std::string::npos) << kept;
      EXPECT_EQ(rig.banner.Text(),
                std::string(LastMatchBanner::kPrefix) + TournamentLog::kNotWrittenMark + kept);
      EXPECT_TRUE(rig.banner.Visible());

      // The disk takes writes again: the kept line goes first.
      rig.files.failure = DiskFailure::None;
      // The next reset on a working disk writes the kept line, then its own.
      rig.M().ResetAll();
      const std::vector<std::string> lines = LogLines(rig);
      // The three match lines are Ready's reset line, the kept line, then this reset's line; the
      // banner shows the newest, and the kept list is empty.
      ASSERT_EQ(lines.size(), 3u);
      EXPECT_EQ(lines[1], kept);
      EXPECT_TRUE(rig.log.Unwritten().empty());
      EXPECT_EQ(rig.banner.Text(), LastMatchBanner::kPrefix + lines[2]);
    }
  }
}

TEST(ResetAll, HelperModeWritesALogLineButShowsNoBanner) {
  // In Helper mode the reset inside Ready still writes one line and sets the banner text, but the
  // banner stays hidden.
  EngineRig rig(Mode::Helper);
  rig.Ready();
  EXPECT_EQ(LogLines(rig).size(), 1u);
  EXPECT_FALSE(rig.banner.Visible());
  EXPECT_EQ(rig.banner.Text(), LastMatchBanner::kPrefix + LogLines(rig).back());
}

TEST(ResetAll, KeepsTheLingerCounting) {
  EngineRig rig;
  rig.Ready();
  rig.M().SetTori(Side::Blue);
  rig.M().HajimeMatte();
  // Five running seconds with a tori but no hold-down take holdDownLinger to 5, and reset leaves
  // it there.
  rig.Seconds(5);
  EXPECT_EQ(rig.S().holdDownLinger, 5);
  rig.M().ResetAll();
  EXPECT_EQ(rig.S().holdDownLinger, 5);
}

TEST(LogDuration, IsTheTimeRunAndNeverNegative) {
  EngineRig rig;
  rig.Ready();
  // QuickJumpBouts(4, 0) sets a 4:00 match.
  rig.M().QuickJumpBouts(4, 0);
  rig.settings.emergencyMins = 1;
  rig.settings.emergencySecs = 15;
  // An emergency setting of 1:15 on a 4:00 match gives 240 - 75 = 165 seconds run.
  rig.M().EmergencyClockSet();
  EXPECT_EQ(rig.M().LogFacts().boutSeconds, 165);
  // A clock set above the match length counts as no time run.
  rig.settings.emergencyMins = 6;
  // 6:15 is above 4:00, so boutSeconds is 0 instead of -135.
  rig.M().EmergencyClockSet();
  EXPECT_EQ(rig.M().LogFacts().boutSeconds, 0);
}

TEST(LogDuration, AfterGoldenScoreIsTheMatchPlusTheGoldenTimeUsed) {
  EngineRig rig;
  rig.Ready();
  rig.M().QuickJumpBouts(2, 0);
  rig.M().SetDurationField(DurationField::GoldenMins, 5);  // bounces back to 1:00
  rig.M().HajimeMatte();
  // 120 running seconds empty the 2:00 match.
  rig.Seconds(120);
  ASSERT_EQ(rig.Caption(kMatchClock), "0:00");
  // Golden score starts at 1:00, and the bout seconds stay at 120 until the golden clock runs.
  rig.M().GoldenScoreToggle();
  EXPECT_EQ(rig.Caption(kMatchClock), "1:00");
  EXPECT_EQ(rig.M().LogFacts().boutSeconds, 120);
  rig.M().HajimeMatte();
  rig.Seconds(20);
  // 120 + 20 golden seconds = 140, which the reset logs as "2:20".
  EXPECT_EQ(rig.M().LogFacts().boutSeconds, 140);
  rig.M().ResetAll();
  EXPECT_EQ(Duration(LogLines(rig).back()), "2:20");
}

TEST(LogDuration, GoldenScoreLongerThanTheMatchIsNeverNegative) {
  // A 1:00 match with golden score at 3:00 (the start value).
  EngineRig rig;
  rig.settings.MatchMins = 1;
  rig.Ready();
  // On a 1:00 match, golden score starts from its 3:00 value.
  rig.M().GoldenScoreToggle();
  EXPECT_EQ(rig.Caption(kMatchClock), "3:00");
  rig.M().HajimeMatte();
  rig.Seconds(30);
  // 60 match seconds plus the 30 golden seconds used give 90.
  EXPECT_EQ(rig.M().LogFacts().boutSeconds, 90);
}

TEST(GoldenScore, OnWhileRunningStopsAndShowsTheGoldenTimeInYellow) {
  EngineRig rig;
  rig.Ready();
  rig.M().QuickJumpBouts(4, 0);
  rig.M().HajimeMatte();
  // 168 seconds of a 4:00 match leave 1:12.
  rig.Seconds(4 * 60 - 72);
  ASSERT_EQ(rig.Caption(kMatchClock), "1:12");
  // Turning golden score on mid-run stops the clock, shows 2:00 for the 4:00 match, clears
  // matchStarted and brings back the Hajime caption.
  rig.M().GoldenScoreToggle();
  EXPECT_EQ(rig.Caption(kMatchClock), "2:00");
  EXPECT_EQ(rig.TextColour(kMatchClock), kYellow);
  EXPECT_TRUE(rig.Visible(kGoldenScoreSign));
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_FALSE(rig.S().matchStarted);
  rig.M().HajimeMatte();
  // The golden clock counts down from 2:00.
  rig.Seconds(3);
  EXPECT_EQ(rig.Caption(kMatchClock), "1:57");
}

TEST(GoldenScore, OffWhileRunningResetsTheClockAndLeavesTheCaption) {
  EngineRig rig;
  rig.Ready();
  rig.M().GoldenScoreToggle();
  rig.M().HajimeMatte();
  rig.Seconds(10);
  // Turning it off resets the clock to 5:00 and stops it, but the link keeps Matte; the next
  // HajimeMatte only flips the caption, without starting the clock.
  rig.M().GoldenScoreToggle();
  EXPECT_FALSE(rig.Visible(kGoldenScoreSign));
  EXPECT_EQ(rig.Caption(kMatchClock), "5:00");
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_EQ(rig.Caption(kHajimeLink), "Matte F5");
  rig.M().HajimeMatte();
  EXPECT_EQ(rig.Caption(kHajimeLink), "Hajime F5");
  EXPECT_FALSE(rig.S().clockRunning);
}

TEST(GoldenScore, PresetRestartsAGoldenScoreThatIsOn) {
  EngineRig rig;
  rig.Ready();
  // Raising MatchSecs and setting it back to 0 derives the golden fields from the 5:00 match.
  rig.M().SetDurationField(DurationField::MatchSecs, 1);
  rig.M().SetDurationField(DurationField::MatchSecs, 0);  // golden 2:30 from a 5:00 match
  rig.M().GoldenScoreToggle();
  rig.M().HajimeMatte();
  rig.Seconds(40);
  // With golden score on and 40 seconds run, preset 1 restarts the golden clock at the stored 2:30
  // and golden score stays on.
  rig.M().GoldenScorePreset(1);
  EXPECT_TRUE(rig.S().goldenScore);
  EXPECT_EQ(rig.Caption(kMatchClock), "2:30");
  EXPECT_EQ(rig.settings.goldenMins, 2);
  EXPECT_EQ(rig.settings.goldenSecs, 30);
}

TEST(GoldenScore, PresetLeavesAGoldenScoreThatIsOffOff) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  rig.Seconds(7);
  // With golden score off, the preset leaves it off, and the clock shows 5:00 although 7 seconds
  // ran.
  rig.M().GoldenScorePreset(3);
  EXPECT_FALSE(rig.S().goldenScore);
  EXPECT_EQ(rig.Caption(kMatchClock), "5:00");
}

TEST(QuickJump, BeforeHajimeSetsTheClockAndTheGoldenFieldsAtOnce) {
  EngineRig rig;
  rig.Ready();
  const int applies = rig.applies;
  // Before Hajime the clock shows 3:00 at once, the golden fields become 1:30 and the settings are
  // applied once.
  rig.M().QuickJumpBouts(3, 0);
  EXPECT_EQ(rig.Caption(kMatchClock), "3:00");
  EXPECT_EQ(rig.settings.goldenMins, 1);
  EXPECT_EQ(rig.settings.goldenSecs, 30);
  EXPECT_EQ(rig.applies, applies + 1);
  // A 1:30 match gives a golden time of 1:00.
  rig.M().QuickJumpBouts(1, 30);
  EXPECT_EQ(rig.Caption(kMatchClock), "1:30");
  EXPECT_EQ(rig.settings.goldenMins, 1);
  EXPECT_EQ(rig.settings.goldenSecs, 0);
}

TEST(QuickJump, MidMatchLeavesTheClockUntilTheNextReset) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  rig.Seconds(10);
  // Mid-match the clock keeps its 4:50, and the new 3:00 takes effect at the next reset.
  rig.M().QuickJumpBouts(3, 0);
  EXPECT_EQ(rig.Caption(kMatchClock), "4:50");
  rig.M().ResetAll();
  EXPECT_EQ(rig.Caption(kMatchClock), "3:00");
}

TEST(QuickJump, DuringGoldenScoreBeforeItsHajimeShowsTheNewMatchLength) {
  EngineRig rig;
  rig.Ready();
  rig.M().GoldenScoreToggle();
  // Before its Hajime, a golden score takes on the new 2:00 length, while golden score and its
  // sign stay on.
  rig.M().QuickJumpBouts(2, 0);
  EXPECT_EQ(rig.Caption(kMatchClock), "2:00");
  EXPECT_TRUE(rig.Visible(kGoldenScoreSign));
  EXPECT_TRUE(rig.S().goldenScore);
}

}  // namespace
}  // namespace tk::test
