// The settings page's apply, revert and cancel, the appearance controls, the
// Help and log pages.
#include "board/palette.h"
#include "program/program_rig.h"

namespace tk::test {
namespace {

using SettingsTest = ProgramRig;

// Areas that Apply paints in the colour of the chosen scheme's blue side.
constexpr const char* kBlueAreas[] = {"Panel6", "Panel32", "Panel33", "Panel76"};

TEST_F(SettingsTest, RedSchemeReachesTheBoardOnlyAtTheNextApply) {
  Program& program = Start();
  // Choosing red only changes the preview until the next Apply.
  program.Look().SetSchemeRed();
  EXPECT_EQ(program.Look().PreviewScheme(), kSchemeRed);
  program.Prefs().Cancel();
  EXPECT_EQ(view_.page, Page::Scoreboard);
  // After Cancel the board still shows the blue scheme.
  EXPECT_EQ(Board().at("Panel6").background, 0x0000FFu);

  program.Prefs().Apply();
  for (const char* area : kBlueAreas) {
    SCOPED_TRACE(area);
    EXPECT_EQ(Board().at(area).background, 0xFF0000u);
  }
  EXPECT_EQ(Board().at("Label88").textColor, 0xAA0000u);
  EXPECT_EQ(Board().at("Label88").background, 0xFFA4A4u);
  EXPECT_EQ(Board().at("Label90").background, 0xFFCCCCu);
  EXPECT_EQ(Board().at("Panel5").background, 0xFFFFFFu);
  // The red palette paints the marks: Blue's unlit leg-grab mark.
  EXPECT_EQ(program.GetMatch().Palette().bluePenaltyOn, PaletteForScheme(kSchemeRed).bluePenaltyOn);
  program.Run(Command::ResetAll);
  // After a reset, clicking this mark paints it with the red scheme's colour.
  program.MainBoardMouse("Panel24", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(Board().at("Panel24").background, 0xFFBB00u);
}

TEST_F(SettingsTest, SchemePreviewToggles) {
  Program& program = Start();
  // A value that is neither scheme: the first toggle goes to red, the next back to blue.
  program.GetSettings().ColourScheme = 12345;
  Appearance& look = program.Look();
  look.ToggleSchemePreview();
  EXPECT_EQ(look.PreviewScheme(), kSchemeRed);
  look.ToggleSchemePreview();
  EXPECT_EQ(look.PreviewScheme(), kSchemeBlue);
  // The last choice wins, whatever the earlier one was.
  look.SetSchemeRed();
  look.SetSchemeBlue();
  EXPECT_EQ(look.PreviewScheme(), kSchemeBlue);
}

TEST_F(SettingsTest, ApplyFollowsTheLinkAndNameSwitches) {
  Program& program = Start();
  // Three switches set directly on the settings; none reaches the board until Apply.
  program.GetSettings().ResetLinkvisible = false;
  program.GetSettings().PlayersNamesDisplay = false;
  program.GetSettings().toolTips = true;
  program.Prefs().Apply();
  // The reset link and the golden-score link are hidden together.
  EXPECT_FALSE(Board().Visible("Label39"));
  EXPECT_FALSE(Board().Visible("Label2"));
  // The name labels are hidden because names are switched off.
  for (const char* name : {"Label70", "Label71", "Label10", "Label14"}) {
    EXPECT_FALSE(Board().Visible(name)) << name;
  }
  EXPECT_TRUE(program.Prefs().ToolTipsOn());
}

TEST_F(SettingsTest, HelperApplyLeavesTheBoardInert) {
  // Started as the helper: the board must not react to the scoring controls.
  Program& program = Start({"h"});
  // The start-up reset shows the Hajime link again, on a clock panel that
  // does not react.
  for (const char* link : {"Label69", "Label28", "Label39", "Label2"}) {
    EXPECT_FALSE(Board().Visible(link)) << link;
  }
  // Clicking the Hajime link in the helper does not start the clock.
  program.MainBoardMouse("Label18", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_FALSE(State().clockRunning);
  program.Prefs().Apply();
  EXPECT_FALSE(Board().Visible("Label18"));
  const char* inert[] = {"Label11", "Label12", "Label13", "Label7",  "Label8",
                         "Label9",  "Label23", "Label5",  "Panel26", "Panel24",
                         "Panel37", "Panel27", "Panel25", "Panel38"};
  // Each inert element must ignore a click and a double click and offer no popup menu.
  for (const char* element : inert) {
    program.MainBoardMouse(element, MouseEventKind::Click, MouseButton::Left, false);
    program.MainBoardMouse(element, MouseEventKind::DoubleClick, MouseButton::Left, false);
    EXPECT_EQ(program.MainBoardPopup(element), std::nullopt) << element;
  }
  // The clock panel is off with everything on it; the side columns too.
  program.MainBoardMouse("Label3", MouseEventKind::Press, MouseButton::Left, false);
  program.MainBoardMouse("Panel76", MouseEventKind::Click, MouseButton::Left, false);
  program.MainBoardMouse("Panel33", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().blue, SideCounts{});
  EXPECT_EQ(State().white, SideCounts{});
  EXPECT_EQ(State().tori, Tori::None);
  EXPECT_TRUE(State().holdDownIdle);
}

TEST_F(SettingsTest, RevertSetsTheDefaultsWithoutApplyingThem) {
  Program& program = Start();
  Settings& s = program.GetSettings();
  // The next match's duration is set to 3 minutes before the revert.
  program.GetMatch().SetDurationField(DurationField::MatchMins, 3);
  s.Yuko = 5, s.Wazari = 6, s.Ippon = 7, s.SecsToLeaveNewazaScore = 30;
  s.SecsToLeaveLastMatch = 60, s.MajorSound = "x.wav", s.MinorSound = "y.wav";
  s.ColourScheme = kSchemeRed, s.ResetWarning = true, s.NeWazaWaitForRef = true;
  s.MONsterKosenRules = true, s.toolTips = true;
  // The number of times the settings page has been shown so far, to prove that the revert
  // refreshes it.
  const int shownBefore = view_.settingsShown;

  // With no answer queued, the fake dialog's default lets the revert go ahead.
  program.Prefs().RevertToDefaults();
  ASSERT_EQ(dialogs_.confirmations.size(), 1u);
  EXPECT_EQ(dialogs_.confirmations[0],
            "Discard your preferences and use default settings - are you sure?");
  EXPECT_EQ(s.MatchMins, 5);
  EXPECT_EQ(s.MatchSecs, 0);
  EXPECT_EQ(s.Yuko, 15);
  EXPECT_EQ(s.Wazari, 20);
  EXPECT_EQ(s.Ippon, 25);
  EXPECT_EQ(s.SecsToLeaveNewazaScore, 8);
  EXPECT_EQ(s.SecsToLeaveLastMatch, 20);
  EXPECT_EQ(s.MajorSound, "TADA.WAV");
  EXPECT_EQ(s.MinorSound, "DING.WAV");
  EXPECT_EQ(s.ColourScheme, kSchemeBlue);
  EXPECT_FALSE(s.ResetWarning);
  EXPECT_FALSE(s.NeWazaWaitForRef);
  EXPECT_FALSE(s.PlayersNamesDisplay);
  EXPECT_FALSE(s.PlayersNamePopup);
  EXPECT_FALSE(s.ResetLinkvisible);
  // Not touched by the revert.
  EXPECT_TRUE(s.MONsterKosenRules);
  EXPECT_TRUE(s.toolTips);
  EXPECT_GT(view_.settingsShown, shownBefore);
  // The duration rule ran: the clock is back at 5:00 before the first Hajime.
  EXPECT_EQ(Board().Caption("Label15"), "5:00");
  // Nothing reached the board yet; "Ok" hides the names and the links.
  EXPECT_TRUE(Board().Visible("Label39"));
  EXPECT_TRUE(Board().Visible("Label71"));
  program.Prefs().Apply();
  EXPECT_FALSE(Board().Visible("Label39"));
  EXPECT_FALSE(Board().Visible("Label2"));
  EXPECT_FALSE(Board().Visible("Label71"));
}

TEST_F(SettingsTest, RevertAnsweredWithCancelChangesNothing) {
  Program& program = Start();
  program.GetSettings().Yuko = 5;
  program.GetSettings().ResetWarning = true;
  const Settings before = program.GetSettings();
  // Cancel as the answer to the revert question leaves every setting as it was.
  dialogs_.answers.push_back(Answer::Cancel);
  program.Prefs().RevertToDefaults();
  EXPECT_EQ(program.GetSettings().Yuko, before.Yuko);
  EXPECT_EQ(program.GetSettings().ResetWarning, before.ResetWarning);
  EXPECT_EQ(program.GetSettings().PlayersNamesDisplay, before.PlayersNamesDisplay);
}

TEST_F(SettingsTest, SettingsKeyStopsARunningClockFirst) {
  Program& program = Start();
  // The clock runs, so the link reads Matte F5.
  program.Run(Command::HajimeMatte);
  ASSERT_EQ(Board().Caption("Label18"), "Matte F5");
  // The tab chosen last, which opening the page must keep.
  view_.tab = SettingsTab::Rules;
  program.Run(Command::OpenSettings);
  // Opening settings stopped the clock first, so the link reads Hajime F5 again.
  EXPECT_EQ(Board().Caption("Label18"), "Hajime F5");
  EXPECT_FALSE(State().clockRunning);
  EXPECT_EQ(view_.page, Page::Settings);
  // The page opens on the tab chosen last.
  EXPECT_EQ(view_.tab, SettingsTab::Rules);
}

// A level to set, the level kept after clamping, and the resulting colour.
struct ClockBackgroundCase {
  int level;
  int storedLevel;
  Rgb colour;
};

TEST_F(SettingsTest, ClockBackgroundIsAGreenLevelTakenAtTheNextLayout) {
  Appearance& look = Start().Look();
  // The default level is 40, the green byte of 0x002800 (40 = 0x28).
  EXPECT_EQ(look.ClockBackgroundLevel(), 40);
  EXPECT_EQ(look.ClockBackgroundColour(), 0x002800u);
  const ClockBackgroundCase cases[] = {
      {1, 1, 0x000100}, {75, 75, 0x004B00}, {0, 1, 0x000100}, {90, 75, 0x004B00}};
  for (const ClockBackgroundCase& c : cases) {
    look.SetClockBackground(c.level);
    EXPECT_EQ(look.ClockBackgroundLevel(), c.storedLevel) << c.level;
    EXPECT_EQ(look.ClockBackgroundColour(), c.colour) << c.level;
  }
  // The board's clock panel keeps the colour of its last layout until the next.
  look.SetClockBackground(10);
  EXPECT_EQ(Board().at("Panel3").background, 0x002800u);
  P().Run(Command::RealignPanels);
  // Realigning the panels lays the board out again and takes level 10, 0x0A in the green byte.
  EXPECT_EQ(Board().at("Panel3").background, 0x000A00u);
}

struct LinkCase {
  Command command;
  LinkBrightness brightness;
  Rgb colour;
};

TEST_F(SettingsTest, LinkBrightnessColoursTheFiveLinksAndMovesTheCheckMark) {
  Program& program = Start();
  // Medium is checked from the start.
  EXPECT_TRUE(program.Commands().Checked(Command::LinksMedium));
  const LinkCase cases[] = {{Command::LinksBright, LinkBrightness::Bright, 0xFFFFFF},
                            {Command::LinksDark, LinkBrightness::Dark, 0x808080},
                            {Command::LinksMedium, LinkBrightness::Medium, 0xC0C0C0}};
  for (const LinkCase& c : cases) {
    program.Run(c.command);
    EXPECT_EQ(program.Look().Links(), c.brightness);
    // One check mark, on the brightness chosen.
    for (const LinkCase& other : cases) {
      // Exactly one brightness command is checked, the one just run.
      EXPECT_EQ(program.Commands().Checked(other.command), other.command == c.command);
    }
    // All five links take the brightness's colour.
    for (const char* link : {"Label18", "Label69", "Label28", "Label39", "Label2"}) {
      EXPECT_EQ(Board().at(link).textColor, c.colour) << link;
    }
  }
}

TEST_F(SettingsTest, ResetLinkToggleFirstUseOnlySetsTheCheckMark) {
  Program& program = Start();
  // At start the reset link is visible while its command is unchecked.
  ASSERT_TRUE(Board().Visible("Label39"));
  EXPECT_FALSE(program.Commands().Checked(Command::ToggleResetLink));

  const int shownBefore = view_.settingsShown;
  // The first toggle keeps the link visible and only sets the setting and the check mark.
  program.Run(Command::ToggleResetLink);
  EXPECT_TRUE(Board().Visible("Label39"));
  EXPECT_TRUE(program.GetSettings().ResetLinkvisible);
  EXPECT_TRUE(program.Commands().Checked(Command::ToggleResetLink));
  // The settings page's box of the link shows the change.
  EXPECT_EQ(view_.settingsShown, shownBefore + 1);

  // The second toggle hides the reset link at once.
  program.Run(Command::ToggleResetLink);
  EXPECT_FALSE(Board().Visible("Label39"));
  EXPECT_FALSE(program.GetSettings().ResetLinkvisible);
  EXPECT_FALSE(program.Commands().Checked(Command::ToggleResetLink));
  // The golden-score link follows at the next apply.
  EXPECT_TRUE(Board().Visible("Label2"));
  program.Prefs().Apply();
  EXPECT_FALSE(Board().Visible("Label2"));
}

TEST_F(SettingsTest, HelpShowsTheReadMeWhenThereIsOne) {
  Program& program = Start();
  program.Run(Command::ShowHelp);
  EXPECT_EQ(view_.page, Page::Help);
  // Without a read-me the help text is empty, but the page still opens.
  EXPECT_EQ(view_.helpText, "");

  WriteFile("readme.txt", "Keys\r\n\r\nF5 Hajime\r\n");
  program.Run(Command::ShowHelp);
  // CR LF line ends become LF and the trailing line break is dropped.
  EXPECT_EQ(view_.helpText, "Keys\n\nF5 Hajime");

  // A read-me removed later leaves the text as it was.
  files_.Remove(InFolder("readme.txt"));
  view_.page = Page::Scoreboard;
  program.Run(Command::ShowHelp);
  EXPECT_EQ(view_.helpText, "Keys\n\nF5 Hajime");
  EXPECT_EQ(view_.page, Page::Help);
}

TEST_F(SettingsTest, HelpOkReturnsToTheBoardOrInTheHelperToTheSettings) {
  Program& program = Start();
  program.Run(Command::ShowHelp);
  program.Info().Ok();
  EXPECT_EQ(view_.page, Page::Scoreboard);

  // A new program as the helper, whose help Ok goes back to the settings page.
  Program& helper = Start({"h"});
  helper.Run(Command::ShowHelp);
  helper.Info().Ok();
  EXPECT_EQ(view_.page, Page::Settings);
}

TEST_F(SettingsTest, LogPageShowsTodaysLog) {
  Program& program = Start();
  // Start-up wrote the header, the rule and one reset line; Reset ALL adds a fourth line.
  program.Run(Command::ResetAll);
  program.Run(Command::ViewTournamentLog);
  EXPECT_EQ(view_.page, Page::Log);
  EXPECT_EQ(view_.logLabel, TodaysLog());
  const std::string header = TournamentLog::HeaderLine();
  EXPECT_EQ(view_.logText.substr(0, header.size() + 1), header + "\n");
  // Four lines joined by three newlines, the last line without one.
  EXPECT_EQ(std::count(view_.logText.begin(), view_.logText.end(), '\n'), 3);
}

// The lines a full disk kept from the log are on the page too, marked, so the
// record of the day is complete there; also before the day's file exists.
TEST_F(SettingsTest, LogPageShowsTheLinesNotYetWrittenMarked) {
  // First a day without a log file: start on day 25, then reset on day 27; then a day whose file
  // start-up already wrote.
  for (const bool dayHasALog : {false, true}) {
    clock_.now.day = dayHasALog ? 27 : 25;
    Program& program = Start();
    clock_.now.day = 27;
    // With the disk full the reset's log line cannot be written; a Yes is queued for any question
    // asked.
    files_.failure = DiskFailure::Full;
    dialogs_.answers = {Answer::Yes};
    program.Run(Command::ResetAll);
    files_.failure = DiskFailure::None;
    // The reset went through, the clock is back at 300 seconds.
    ASSERT_EQ(program.GetMatch().State().clockSeconds, 300);
    program.Run(Command::ViewTournamentLog);
    EXPECT_EQ(view_.page, Page::Log);
    // The banner text after its prefix is the line that the full disk kept back.
    const std::string kept =
        program.Banner().Text().substr(std::string(LastMatchBanner::kPrefix).size());
    ASSERT_TRUE(kept.starts_with(TournamentLog::kNotWrittenMark)) << kept;
    EXPECT_TRUE(view_.logText.ends_with(kept)) << view_.logText;
    // The header comes from the day's file, so it appears only on the day that already has one.
    EXPECT_EQ(view_.logText.starts_with(TournamentLog::HeaderLine()), dayHasALog);
  }
}

TEST_F(SettingsTest, LogPageOfADayWithoutLogSaysFileNotFound) {
  Program& program = Start();
  view_.page = Page::Scoreboard;
  // Day 26 has no log file.
  clock_.now.day = 26;
  program.Run(Command::ViewTournamentLog);
  EXPECT_EQ(view_.logLabel, "file not found");
  EXPECT_EQ(view_.logText, "");
  // Without a file the page does not open and the board stays shown.
  EXPECT_EQ(view_.page, Page::Scoreboard);
}

}  // namespace
}  // namespace tk::test
