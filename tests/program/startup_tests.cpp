// Start-up in both modes, start-up failures, the layout timer and closing.
#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

#include "board/palette.h"
#include "platform/disk_files.h"
#include "program/program_rig.h"
#include "support/temp_folder.h"

namespace tk::test {
namespace {

using StartupTest = ProgramRig;

struct ModeCase {
  std::vector<std::string> arguments;
  bool helper;
};

TEST_F(StartupTest, HelperModeOnlyForExactlyHAsFirstParameter) {
  const ModeCase cases[] = {
      {{}, false},         {{"h"}, true},   {{"h", "x"}, true}, {{"H"}, false},
      {{"x", "h"}, false}, {{"hh"}, false}, {{" h"}, false},    {{""}, false},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    EXPECT_EQ(Create(c.arguments).HelperMode(), c.helper);
  }
}

TEST_F(StartupTest, ScoreboardModeShowsTheBoardWritesALogLineAndShowsTheBanner) {
  Program& program = Start();

  EXPECT_EQ(view_.applicationTitle, "Tavelkorn");
  EXPECT_EQ(view_.mainCaption, "Pemra Tavelkorn Ver 5.1");
  EXPECT_EQ(view_.page, Page::Scoreboard);
  EXPECT_EQ(view_.tab, SettingsTab::Time);
  EXPECT_FALSE(view_.scoreboardTabsHidden);
  EXPECT_TRUE(program.Commands().Enabled(Command::MaximiseSlave));
  EXPECT_TRUE(program.Commands().Enabled(Command::HajimeMatte));
  EXPECT_TRUE(view_.layoutTimerRunning);
  EXPECT_TRUE(program.Banner().Visible());
  EXPECT_EQ(program.ProgramFolder(), folder_.string() + "/");

  const std::vector<std::string> log = Lines(TodaysLog());
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], TournamentLog::HeaderLine());
  EXPECT_EQ(log[1], std::string(log[0].size(), '-'));
  // The start-up reset closes no bout: its clock never ran.
  EXPECT_EQ(log[2].rfind("25/12/2006 3:45:12 PM MatchDuration=0:00 ", 0), 0u) << log[2];
  EXPECT_EQ(program.Banner().Text(), std::string(LastMatchBanner::kPrefix) + log[2]);
  // The clock runs its one-second rhythm from the start.
  EXPECT_TRUE(program.NextTickDueMs().has_value());
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(StartupTest, HelperModeShowsOnlyItsSettingsAndNoBanner) {
  Program& program = Start({"h"});

  EXPECT_EQ(view_.applicationTitle, "TK Helper");
  EXPECT_EQ(view_.mainCaption, "Remote Helper -  Pemra Tavelkorn Ver 5.1");
  EXPECT_EQ(view_.page, Page::Settings);
  EXPECT_EQ(view_.tab, SettingsTab::Players);
  EXPECT_TRUE(view_.scoreboardTabsHidden);
  EXPECT_FALSE(program.Commands().Enabled(Command::MaximiseSlave));
  EXPECT_FALSE(program.Commands().Enabled(Command::HajimeMatte));
  EXPECT_FALSE(program.Banner().Visible());
  // The helper's start-up reset writes its line too.
  EXPECT_EQ(Lines(TodaysLog()).size(), 3u);
}

TEST_F(StartupTest, NoMonitorLeavesManageSlaveDisabled) {
  screens_.monitors.clear();
  Program& program = Start();
  for (Command entry : {Command::CloseSlave, Command::NormaliseSlave, Command::MaximiseSlave,
                        Command::SlaveBorderNone, Command::SlaveBorderSizeable}) {
    EXPECT_FALSE(program.Commands().Enabled(entry));
  }
}

TEST_F(StartupTest, ResetWarningInTheFileAsksNothingAndStaysOn) {
  WriteFile("tavelkorn.ini", "ResetWarning = 1\r\n");
  Program& program = Start();

  EXPECT_TRUE(dialogs_.confirmations.empty());
  EXPECT_TRUE(program.GetSettings().ResetWarning);
  EXPECT_EQ(Lines(TodaysLog()).size(), 3u);
  // The operator's own reset asks.
  dialogs_.answers.push_back(Answer::Cancel);
  program.Run(Command::ResetAll);
  EXPECT_EQ(dialogs_.confirmations.size(), 1u);
}

// A bad value once stopped the reading there: the settings after it were
// written back at close as their start values and the list paths were lost.
TEST_F(StartupTest, BadNumberInTheSettingsIsShownAndCostsOnlyItsOwnLine) {
  const std::string players = InFolder("mat2_players.txt");
  WriteFile("mat2_players.txt", "");
  WriteFile("tavelkorn.ini",
            "ResetWarning = 1\r\nMatchMins = abc\r\nYuko = 7\r\n"
            "LastPlayerListUsed = " +
                players + "\r\n");
  Program& program = Start();

  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0], "'abc' is not a valid integer value");
  EXPECT_EQ(program.GetSettings().MatchMins, 5);
  EXPECT_EQ(program.GetSettings().Yuko, 7);
  EXPECT_EQ(program.GetSettings().LastPlayerListUsed, players);
  EXPECT_TRUE(program.GetSettings().ResetWarning);
  EXPECT_TRUE(dialogs_.confirmations.empty());
  EXPECT_EQ(Lines(TodaysLog()).size(), 3u);
  EXPECT_TRUE(program.Banner().Visible());
  EXPECT_EQ(view_.page, Page::Scoreboard);
  EXPECT_TRUE(view_.layoutTimerRunning);

  program.Closing();
  const std::vector<std::string> lines = Lines(SettingsFile());
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], "MatchMins = 5");
  EXPECT_EQ(lines[2], "Yuko = 7");
  EXPECT_EQ(lines[19], "LastPlayerListUsed = " + players);
}

TEST_F(StartupTest, FailedStartUpResetIsShownAndTheWarningIsRestored) {
  WriteFile("tavelkorn.ini", "ResetWarning = 1\r\n");
  // Files are read but not written: today's log cannot be created.
  files_.failure = DiskFailure::ReadOnlyFolder;
  Program& program = Start({"h"});

  // Nothing is asked at start-up: the operator reads why, and the line is
  // kept for the first reset that can write it. The helper's announcement at
  // the end of start-up cannot be written either.
  ASSERT_EQ(dialogs_.messages.size(), 2u) << testing::PrintToString(dialogs_.messages);
  EXPECT_TRUE(dialogs_.messages[0].starts_with("Cannot open file " + TodaysLog() +
                                               ": Permission denied\n\n"))
      << dialogs_.messages[0];
  EXPECT_EQ(dialogs_.messages[1],
            "Cannot create file " + InFolder("signals.sig") + ": Permission denied");
  EXPECT_TRUE(dialogs_.confirmations.empty());
  EXPECT_EQ(program.GetMatch().Record().state.clockSeconds, 300);
  ASSERT_EQ(program.GetSettings().ResetWarning, true);
  EXPECT_TRUE(program.Banner().Text().find(TournamentLog::kNotWrittenMark) != std::string::npos);
  // The steps after the reset still ran.
  EXPECT_TRUE(view_.layoutTimerRunning);
  EXPECT_TRUE(view_.scoreboardTabsHidden);
  EXPECT_EQ(view_.page, Page::Settings);
  files_.failure = DiskFailure::None;
  program.Closing();
  const std::vector<std::string> lines = Lines(SettingsFile());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ResetWarning = 1"), lines.end());
}

TEST_F(StartupTest, SettingsSurviveClosingAndRestart) {
  Program& first = Start();
  first.GetMatch().SetDurationField(DurationField::MatchMins, 3);
  first.GetMatch().SetDurationField(DurationField::MatchSecs, 30);
  first.Look().SetSchemeRed();
  Settings& s = first.GetSettings();
  s.Yuko = 10;
  s.ResetWarning = true;
  s.PlayersNamesDisplay = false;
  s.ResetLinkvisible = false;
  s.MajorSound = "/sounds/horn.wav";
  s.SecsToLeaveLastMatch = 45;
  first.Closing();

  Program& second = Start();
  const Settings& r = second.GetSettings();
  EXPECT_EQ(r.MatchMins, 3);
  EXPECT_EQ(r.MatchSecs, 30);
  EXPECT_EQ(r.ColourScheme, kSchemeRed);
  EXPECT_EQ(r.Yuko, 10);
  EXPECT_TRUE(r.ResetWarning);
  EXPECT_FALSE(r.PlayersNamesDisplay);
  EXPECT_EQ(r.MajorSound, "/sounds/horn.wav");
  EXPECT_EQ(r.SecsToLeaveLastMatch, 45);
  // The reset-all link always comes back on.
  EXPECT_TRUE(r.ResetLinkvisible);
  // The stored length reached the clock and the board took the stored scheme.
  EXPECT_EQ(second.MainBoard().Caption("Label15"), "3:30");
  EXPECT_EQ(second.GetMatch().MatchSeconds(), 210);
  EXPECT_EQ(second.MainBoard().at("Panel6").background, 0xFF0000u);
  EXPECT_FALSE(second.MainBoard().Visible("Label71"));
}

TEST_F(StartupTest, HelperClosingWritesTheSettingsToo) {
  Program& program = Start({"h"});
  program.GetSettings().Ippon = 30;
  program.Closing();
  const std::vector<std::string> lines = Lines(SettingsFile());
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[4], "Ippon = 30");
  EXPECT_EQ(program.MainBoard().Caption("Label14"), "Next Player");
  EXPECT_EQ(program.MainBoard().Caption("Label10"), "Next Player");
}

// A settings file that cannot be written at close says why and what is lost,
// and the rest of the close still happens (the helper's last word).
TEST_F(StartupTest, ClosingWithASettingsFileThatCannotBeWrittenSaysWhy) {
  for (const auto& [failure, reason] : {std::pair{DiskFailure::Full, "No space left on device"},
                                        {DiskFailure::ReadOnlyFolder, "Permission denied"},
                                        {DiskFailure::PathIsFolder, "Is a directory"}}) {
    WriteFile("tavelkorn.ini", "Ippon = 22\r\n");
    Program& program = Start({"h"});
    program.GetSettings().Ippon = 30;
    dialogs_.messages.clear();
    files_.failure = failure;
    program.Closing();
    files_.failure = DiskFailure::None;
    // The helper's last announcement cannot be written either, and says so.
    ASSERT_EQ(dialogs_.messages.size(), 2u) << reason;
    EXPECT_EQ(dialogs_.messages[0],
              "The settings of this run are not saved.\n\nCannot create file " + SettingsFile() +
                  ": " + reason);
    EXPECT_EQ(dialogs_.messages[1],
              "Cannot create file " + InFolder("signals.sig") + ": " + reason);
    EXPECT_EQ(Lines(SettingsFile()), std::vector<std::string>{"Ippon = 22"});
    EXPECT_EQ(program.MainBoard().Caption("Label14"), "Next Player");
  }
}

// A settings file that is there but cannot be read at start-up is kept: the
// close says so instead of writing this run's settings over it.
TEST_F(StartupTest, ASettingsFileThatCouldNotBeReadIsNotOverwrittenAtClose) {
  WriteFile("tavelkorn.ini", "Ippon = 22\r\nMatchMins = 3\r\n");
  files_.failure = DiskFailure::Unreadable;
  Program& program = Start();
  files_.failure = DiskFailure::None;
  ASSERT_FALSE(dialogs_.messages.empty());
  EXPECT_EQ(dialogs_.messages[0],
            "Cannot read file " + SettingsFile() + ": Permission denied");
  dialogs_.messages.clear();
  program.Closing();
  EXPECT_EQ(dialogs_.messages,
            std::vector<std::string>{"The settings of this run are not saved.\n\n" +
                                     SettingsFile() +
                                     " could not be read at start-up and is kept as it is."});
  EXPECT_EQ(Lines(SettingsFile()), (std::vector<std::string>{"Ippon = 22", "MatchMins = 3"}));
}

// Results kept from a log that could not be written get a last chance at
// close; those that still cannot be written are shown, with the reason.
TEST_F(StartupTest, ClosingWritesTheKeptLogLinesOrShowsThem) {
  for (const bool diskBack : {true, false}) {
    Program& program = Start();
    files_.failure = DiskFailure::ReadOnlyFolder;
    dialogs_.answers = {Answer::Yes};
    program.Run(Command::ResetAll);
    ASSERT_EQ(program.Banner().Text().find(TournamentLog::kNotWrittenMark),
              std::string(LastMatchBanner::kPrefix).size());
    const std::string kept =
        program.Banner().Text().substr(std::string(LastMatchBanner::kPrefix).size() +
                                       std::string(TournamentLog::kNotWrittenMark).size());
    if (diskBack) files_.failure = DiskFailure::None;
    dialogs_.messages.clear();
    program.Closing();
    files_.failure = DiskFailure::None;
    if (diskBack) {
      EXPECT_EQ(Lines(TodaysLog()).back(), kept);
      EXPECT_TRUE(dialogs_.messages.empty());
    } else {
      ASSERT_FALSE(dialogs_.messages.empty());
      const std::string& shown = dialogs_.messages.back();
      EXPECT_NE(shown.find(kept + "\n"), std::string::npos) << shown;
      EXPECT_TRUE(shown.ends_with(TodaysLog() + ": Permission denied")) << shown;
    }
  }
}

// A message keeps every byte of the text it quotes: a NUL byte in a settings
// value does not end it.
TEST_F(StartupTest, ErrorTextsKeepTheirBytesPastANul) {
  using namespace std::string_literals;
  WriteFile("tavelkorn.ini", "MatchMins = 4\0x\r\n"s);
  Start();
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0], "'4\0x' is not a valid integer value"s);
}

// A program killed in the middle of a replacement leaves a temporary file
// beside the file it replaced; the next start removes those of every file it
// writes, in the program folder and in the folders of both lists, and leaves
// files of other programs alone.
TEST(StartupOnTheDisk, RemovesTheTemporaryFilesOfKilledReplacementsInEveryFolderItWrites) {
  TempFolder root;
  const std::string app = root / "app";
  const std::string lists = root / "lists";
  std::filesystem::create_directories(app);
  std::filesystem::create_directories(lists);
  WriteFileBytes(lists + "/players.txt", "ann\tlee\t\r\n");
  WriteFileBytes(lists + "/divisions.txt", "Open\r\n");
  WriteFileBytes(app + "/tavelkorn.ini", "LastPlayerListUsed = " + lists +
                                             "/players.txt\r\nLastPoolsListUsed = " + lists +
                                             "/divisions.txt\r\n");
  const pid_t killed = ::fork();
  if (killed == 0) ::_exit(0);
  ::waitpid(killed, nullptr, 0);
  const std::string litter[] = {DiskFiles::TemporaryPath(app + "/tavelkorn.ini", killed, 1),
                                DiskFiles::TemporaryPath(app + "/tavelkorn.sli", killed, 2),
                                DiskFiles::TemporaryPath(app + "/tavelkorn.journal", killed, 3),
                                DiskFiles::TemporaryPath(lists + "/players.txt", killed, 4),
                                DiskFiles::TemporaryPath(lists + "/divisions.txt", killed, 5)};
  for (const std::string& path : litter) WriteFileBytes(path, "half a file");
  const std::string foreign = lists + "/notes.txt.tmp" + std::to_string(killed) + "_1";
  WriteFileBytes(foreign, "someone else's");

  DiskFiles disk;
  ProgramOnFakes onDisk(disk, app + "/tavelkorn");
  Program& program = onDisk.P();
  program.OnShow();

  for (const std::string& path : litter) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(std::filesystem::exists(foreign));
  EXPECT_EQ(program.GetPlayers().List().rows.size(), 1u);
}

TEST_F(StartupTest, SizeChangesWithinTheCountdownGiveOneLayoutAndOneShow) {
  Program& program = Start();
  ASSERT_EQ(view_.layoutTimerStarts, 1);
  view_.FireLayoutTimer(program);
  EXPECT_EQ(view_.slaveShows, 1);

  program.MainWindowResized();
  program.MainWindowResized();
  EXPECT_EQ(view_.layoutTimerStarts, 2);
  view_.FireLayoutTimer(program);
  EXPECT_EQ(view_.slaveShows, 2);

  program.MainWindowResized();
  EXPECT_EQ(view_.layoutTimerStarts, 3);
}

TEST_F(StartupTest, LayoutTimerLaysOutTheBoardInTheClockBackground) {
  Program& program = Start();
  program.Look().SetClockBackground(75);
  view_.FireLayoutTimer(program);
  EXPECT_EQ(program.MainBoard().at("Panel3").background, 0x004B00u);
  // The banner, 26 pixels on the design board of 650, grows to 29 of the 720
  // pixels; the clock panel is 691 / 3.6.
  EXPECT_EQ(program.MainBoard().Height("Panel3"), 192);
}

}  // namespace
}  // namespace tk::test
