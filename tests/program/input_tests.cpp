// The command table and its rules (helper mode, the page a key acts on), the
// commands of the menus, the mouse tables of both boards, the mat number and
// the public window.
#include <array>
#include <optional>
#include <set>

#include "program/program_rig.h"

namespace tk::test {
namespace {

using InputTest = ProgramRig;

TEST_F(InputTest, CommandsAndShortcutsAreUniqueAndEveryMenuEntryHasACaption) {
  Program& program = Create();
  std::set<Command> commands;
  std::set<std::string> shortcuts;
  for (const CommandRow& row : program.Commands().Rows()) {
    SCOPED_TRACE(row.caption);
    EXPECT_NE(row.command, Command::None);
    EXPECT_TRUE(commands.insert(row.command).second) << static_cast<int>(row.command);
    if (!row.shortcut.empty()) {
      EXPECT_TRUE(shortcuts.insert(row.shortcut).second) << row.shortcut;
    }
    if (!row.places.empty()) {
      EXPECT_FALSE(row.caption.empty()) << static_cast<int>(row.command);
    }
  }
}

TEST_F(InputTest, EveryCommandOfTheMouseTablesHasARow) {
  Program& program = Create();
  const std::vector<Command> named = Program::MouseCommands();
  ASSERT_FALSE(named.empty());
  for (Command command : named) {
    const CommandRow* row = program.Commands().Find(command);
    ASSERT_NE(row, nullptr) << static_cast<int>(command);
    EXPECT_TRUE(row->run) << static_cast<int>(command);
  }
}

// The "Slideshow-Remote" menu stands in the menu bar with entries that never act.
bool InRemoteMenu(const CommandRow& row) {
  return !row.places.empty() && row.places.front().menu == Menu::SlideshowRemote;
}

TEST_F(InputTest, EveryRowIsOfferedAndRunsOnAStartedProgram) {
  Program& program = Start();
  for (const CommandRow& row : program.Commands().Rows()) {
    EXPECT_EQ(program.Commands().Enabled(row.command), !InRemoteMenu(row))
        << static_cast<int>(row.command);
  }
  for (const CommandRow& row : program.Commands().Rows()) {
    SCOPED_TRACE(static_cast<int>(row.command));
    EXPECT_NO_THROW(row.run(CommandContext{}));
  }
  EXPECT_TRUE(view_.closeRequested);
  EXPECT_EQ(rewrite_.opened, 1);
  EXPECT_TRUE(dialogs_.messages.empty());
}

// The helper prepares the next pairs on a copy of the board: it neither runs
// the match nor drives the public window.
TEST_F(InputTest, TheHelperOffersOnlyTheFileAndHelpMenus) {
  Program& program = Start({"h"});
  const std::set<Menu> withheld = {Menu::Play, Menu::View, Menu::SlideshowRemote};
  int entries = 0;
  for (const CommandRow& row : program.Commands().Rows()) {
    for (const Place& place : row.places) {
      if (IsPopup(place.menu)) continue;
      ++entries;
      EXPECT_EQ(program.Commands().Enabled(row.command), withheld.count(place.menu) == 0)
          << row.caption;
    }
    // The keys of the withheld menus do nothing.
    if (!row.shortcut.empty() && !program.Commands().Enabled(row.command)) {
      program.GetPages().Show(Page::Scoreboard);
      EXPECT_FALSE(program.KeyPressed(row.shortcut)) << row.shortcut;
    }
  }
  EXPECT_GT(entries, 0);
  EXPECT_FALSE(State().clockRunning);
  EXPECT_EQ(State().blue, SideCounts{});
  EXPECT_EQ(State().white, SideCounts{});
  EXPECT_EQ(view_.slaveShows, 0);
  EXPECT_EQ(Lines(TodaysLog()).size(), 3u) << "no reset beyond the start-up one";
  // File and Help work.
  EXPECT_TRUE(program.KeyPressed("F1"));
  EXPECT_EQ(view_.page, Page::Help);
  EXPECT_TRUE(program.KeyPressed("F2"));
  EXPECT_EQ(view_.page, Page::Settings);
}

// The keys that clear, re-time or score the match act only while the
// scoreboard is shown; the clock keys and the other F-keys act on every page.
struct KeyCase {
  const char* shortcut;
  Page page;
  bool taken;
};

TEST_F(InputTest, KeysThatChangeTheMatchActOnlyOnTheScoreboard) {
  const KeyCase cases[] = {
      {"Ctrl+A", Page::Scoreboard, true},
      {"Ctrl+A", Page::Settings, false},
      {"Ctrl+G", Page::Help, false},
      {"Ctrl+W", Page::Log, false},
      {"Ctrl+Alt+I", Page::Settings, false},
      {"Ctrl+F3", Page::Settings, false},
      {"Ctrl+Z", Page::Settings, false},
      {"Ctrl+Z", Page::Scoreboard, true},
      {"F5", Page::Settings, true},
      {"F6", Page::Help, true},
      {"F7", Page::Log, true},
      {"Ctrl+B", Page::Settings, true},
      {"Ctrl+Q", Page::Scoreboard, false},
      {"", Page::Scoreboard, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.shortcut) + " on page " + std::to_string(static_cast<int>(c.page)));
    Program& program = Start();
    program.Run(Command::WazariBlue);
    program.GetPages().Show(c.page);
    const std::array<int, 12> counts = program.GetMatch().RawCounts();
    const std::string clock = Board().Caption("Label15");
    const bool banner = program.Banner().Visible();
    const std::size_t logLines = Lines(TodaysLog()).size();

    EXPECT_EQ(program.KeyPressed(c.shortcut), c.taken);
    if (!c.taken) {
      EXPECT_EQ(program.GetMatch().RawCounts(), counts);
      EXPECT_EQ(Board().Caption("Label15"), clock);
      EXPECT_EQ(program.Banner().Visible(), banner);
      EXPECT_EQ(Lines(TodaysLog()).size(), logLines);
      EXPECT_FALSE(State().goldenScore);
    }
  }
}

TEST_F(InputTest, CtrlAOnTheScoreboardResetsAndF5OnTheSettingsPageRunsTheClock) {
  Program& program = Start();
  program.Run(Command::WazariBlue);
  ASSERT_TRUE(program.KeyPressed("Ctrl+A"));
  EXPECT_EQ(State().blue, SideCounts{});
  EXPECT_EQ(Lines(TodaysLog()).size(), 4u);

  program.GetPages().Show(Page::Settings);
  ASSERT_TRUE(program.KeyPressed("F5"));
  EXPECT_TRUE(State().clockRunning);
  ASSERT_TRUE(program.KeyPressed("F5"));
  EXPECT_FALSE(State().clockRunning);
}

struct CommandCase {
  Command command;
  const char* element;
  const char* caption;
};

TEST_F(InputTest, PlayCommandsReachTheRightElement) {
  const CommandCase cases[] = {
      {Command::HajimeMatte, "Label18", "Matte F5"}, {Command::YukoBlue, "Label13", "1"},
      {Command::WazariBlue, "Label12", "1"},         {Command::IpponBlue, "Label11", "1"},
      {Command::YukoWhite, "Label9", "1"},           {Command::WazariWhite, "Label8", "1"},
      {Command::IpponWhite, "Label7", "1"},          {Command::BlueIsTori, "Panel33", "Tori"},
      {Command::WhiteIsTori, "Panel35", "Tori"},     {Command::QuickJump1m30, "Label15", "1:30"},
      {Command::QuickJump2, "Label15", "2:00"},      {Command::QuickJump4, "Label15", "4:00"},
      {Command::Bouts3, "Label15", "3:00"},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.element);
    Program& program = Start();
    program.Run(c.command);
    EXPECT_EQ(Board().Caption(c.element), c.caption);
  }
}

TEST_F(InputTest, GoldenScoreAndBannerCommands) {
  Program& program = Start();
  program.Run(Command::GoldenScoreToggle);
  EXPECT_TRUE(State().goldenScore);
  EXPECT_TRUE(Board().Visible("Label77"));
  program.Run(Command::GoldenScore1);
  EXPECT_TRUE(State().goldenScore);

  ASSERT_TRUE(program.Banner().Visible());
  program.Run(Command::ToggleLastMatchBanner);
  EXPECT_FALSE(program.Banner().Visible());
  program.Run(Command::ToggleLastMatchBanner);
  EXPECT_TRUE(program.Banner().Visible());
}

TEST_F(InputTest, UndoFollowsTheHistory) {
  Program& program = Start();
  program.Run(Command::WazariBlue);
  ASSERT_TRUE(program.Commands().Enabled(Command::UndoLastAction));
  program.Run(Command::UndoLastAction);
  EXPECT_EQ(State().blue.wazari, 0);
  EXPECT_FALSE(program.Commands().Enabled(Command::UndoLastAction));
  // A stale menu or key reaching the disabled entry changes nothing.
  program.Run(Command::WazariBlue);
  program.Run(Command::WazariBlue);
  program.Run(Command::UndoLastAction);
  program.Run(Command::UndoLastAction);
  EXPECT_EQ(State().blue.wazari, 1);
}

TEST_F(InputTest, TestTheBuzzerPlaysTheProgramFoldersBuzzer) {
  Program& program = Start();
  program.Run(Command::TestBuzzer);
  EXPECT_TRUE(sound_.played.empty());
  WriteFile("TADA.WAV", "RIFF");
  program.Run(Command::TestBuzzer);
  ASSERT_EQ(sound_.played.size(), 1u);
  EXPECT_EQ(sound_.played[0], InFolder("TADA.WAV"));
}

// ---- Mouse ---------------------------------------------------------------------

struct MouseCase {
  const char* element;
  MouseEventKind kind;
  MouseButton button;
  SideCounts blue, white;
};

TEST_F(InputTest, CountElementsAddOnLeftClicksOnly) {
  constexpr auto kClick = MouseEventKind::Click;
  constexpr auto kDouble = MouseEventKind::DoubleClick;
  constexpr auto kPress = MouseEventKind::Press;
  constexpr auto kLeft = MouseButton::Left;
  constexpr auto kRight = MouseButton::Right;
  const MouseCase cases[] = {
      {"Label12", kClick, kLeft, {.wazari = 1}, {}},
      {"Label25", kClick, kLeft, {.wazari = 1}, {}},
      {"Label11", kClick, kLeft, {.ippon = 1}, {}},
      {"Label26", kClick, kLeft, {.yuko = 1}, {}},
      {"Label4", kClick, kLeft, {}, {.ippon = 1}},
      {"Label9", kClick, kLeft, {}, {.yuko = 1}},
      {"Panel26", kClick, kLeft, {.shido = 1}, {}},
      {"Panel26", kDouble, kLeft, {.shido = 1}, {}},
      {"Panel27", kDouble, kLeft, {}, {}},
      {"Panel24", kClick, kLeft, {.legGrabs = 1}, {}},
      {"Panel38", kClick, kLeft, {}, {.hansokumake = 1}},
      {"Label12", kPress, kRight, {}, {}},
      {"Label12", kPress, kLeft, {}, {}},
      {"Label12", kClick, kRight, {}, {}},
      {"Panel27", kPress, kRight, {}, {}},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(c.element);
    Program& program = Start();
    program.MainBoardMouse(c.element, c.kind, c.button, false);
    EXPECT_EQ(State().blue, c.blue);
    EXPECT_EQ(State().white, c.white);
  }
}

TEST_F(InputTest, DoubleClickOnBluesCardAddsTwoShido) {
  Program& program = Start();
  program.MainBoardMouse("Panel26", MouseEventKind::Click, MouseButton::Left, false);
  program.MainBoardMouse("Panel26", MouseEventKind::DoubleClick, MouseButton::Left, false);
  program.MainBoardMouse("Panel27", MouseEventKind::Click, MouseButton::Left, false);
  program.MainBoardMouse("Panel27", MouseEventKind::DoubleClick, MouseButton::Left, false);
  EXPECT_EQ(State().blue.shido, 2);
  EXPECT_EQ(State().white.shido, 1);
  EXPECT_EQ(Board().Caption("Panel26"), "2");
}

TEST_F(InputTest, RightButtonOpensThePopUpOfTheElement) {
  Program& program = Start();
  const std::pair<const char*, std::optional<Menu>> cases[] = {
      {"Label12", Menu::UndoPopup},        {"Label6", Menu::UndoPopup},
      {"Panel26", Menu::UndoPopup},        {"Panel38", Menu::UndoPopup},
      {"Label39", Menu::BoutLengthsPopup}, {"Label2", Menu::GoldenScorePopup},
      {"Label15", std::nullopt},           {"Panel6", std::nullopt},
      {"Label71", Menu::PlayersPopup},     {"NoSuchElement", std::nullopt},
  };
  for (const auto& [element, popup] : cases) {
    EXPECT_EQ(program.MainBoardPopup(element), popup) << element;
  }
}

TEST_F(InputTest, DisabledElementOrAncestorDoesNothing) {
  Program& program = Start();
  Board().SetEnabled("Label12", false);
  program.MainBoardMouse("Label12", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().blue.wazari, 0);
  EXPECT_EQ(program.MainBoardPopup("Label12"), std::nullopt);

  Board().SetEnabled("Panel6", false);
  program.MainBoardMouse("Label11", MouseEventKind::Click, MouseButton::Left, false);
  program.MainBoardMouse("Panel26", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().blue, SideCounts{});
  // White's half still reacts.
  program.MainBoardMouse("Label8", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().white.wazari, 1);
}

TEST_F(InputTest, ToriFromTheColumnsAndSquaresAndClearedByTheRightButton) {
  Program& program = Start();
  program.MainBoardMouse("Panel75", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().tori, Tori::White);
  program.MainBoardMouse("Panel33", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().tori, Tori::Blue);
  EXPECT_EQ(Board().Caption("Panel76"), "T");
  program.MainBoardMouse("Panel35", MouseEventKind::Press, MouseButton::Right, false);
  EXPECT_EQ(State().tori, Tori::None);
  EXPECT_EQ(Board().Caption("Panel33"), "");
  program.MainBoardMouse("Panel76", MouseEventKind::Click, MouseButton::Left, false);
  program.MainBoardMouse("Panel76", MouseEventKind::Press, MouseButton::Right, false);
  EXPECT_EQ(State().tori, Tori::Blue);
}

TEST_F(InputTest, HoldDownCountFollowsPressesOnItAndOnTheLastTimes) {
  Program& program = Start();
  program.MainBoardMouse("Label3", MouseEventKind::Press, MouseButton::Left, false);
  program.MainBoardMouse("Label3", MouseEventKind::Press, MouseButton::Left, false);
  EXPECT_EQ(State().holdDownSeconds, 2);
  program.MainBoardMouse("Label3", MouseEventKind::Press, MouseButton::Right, false);
  EXPECT_EQ(State().holdDownSeconds, 1);
  // A click after the press does not count a second time.
  program.MainBoardMouse("Label3", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().holdDownSeconds, 1);
  program.MainBoardMouse("Label3", MouseEventKind::Press, MouseButton::Middle, true);
  EXPECT_TRUE(State().holdDownIdle);
  EXPECT_EQ(Board().Caption("Label3"), "00");
  // The last hold-down times act on the count when they are shown.
  Board().SetVisible("Label107", true);
  program.MainBoardMouse("Label107", MouseEventKind::Press, MouseButton::Left, false);
  EXPECT_EQ(State().holdDownSeconds, 1);
}

TEST_F(InputTest, LinksOnTheClockPanel) {
  Program& program = Start();
  program.MainBoardMouse("Label18", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_TRUE(State().clockRunning);
  program.MainBoardMouse("Label18", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_FALSE(State().clockRunning);
  program.MainBoardMouse("Label2", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_TRUE(State().goldenScore);
  program.MainBoardMouse("Label77", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_FALSE(State().goldenScore);
  program.MainBoardMouse("Label12", MouseEventKind::Click, MouseButton::Left, false);
  program.MainBoardMouse("Label39", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(State().blue.wazari, 0);
  EXPECT_EQ(Lines(TodaysLog()).size(), 4u);
}

TEST_F(InputTest, ClickOnTheBannerHidesIt) {
  Program& program = Start();
  ASSERT_TRUE(program.Banner().Visible());
  program.MainBoardMouse("Panel23", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_FALSE(program.Banner().Visible());
}

TEST_F(InputTest, ClickOnAHalfRealignsTheBoard) {
  Program& program = Start();
  Board().SetLeft("Label11", -999);
  program.MainBoardMouse("Panel32", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(Board().Left("Label11"), -999);
  program.MainBoardMouse("Panel5", MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_NE(Board().Left("Label11"), -999);
}

TEST_F(InputTest, HintsOnlyWhileToolTipsAreOn) {
  Program& program = Start();
  EXPECT_EQ(program.HintFor("Label11"), "");
  program.GetSettings().toolTips = true;
  program.Prefs().Apply();
  EXPECT_EQ(program.HintFor("Label11"), "Left Click = Add 1,  Right Click = Subtract 1");
  EXPECT_EQ(program.HintFor("Panel75"), "Tori is white");
  EXPECT_EQ(program.HintFor("NoSuchElement"), "");
}

// The tool-tip switch takes effect with "Ok", as every switch of the board
// does; ticking or clearing it and leaving with Cancel changes nothing yet.
TEST_F(InputTest, ToolTipSwitchWithoutOkLeavesTheHintsAsTheyWere) {
  Program& program = Start();
  program.GetSettings().toolTips = true;
  program.Prefs().Cancel();
  EXPECT_EQ(program.HintFor("Label11"), "");
  program.Prefs().Apply();
  program.GetSettings().toolTips = false;
  program.Prefs().Cancel();
  EXPECT_EQ(program.HintFor("Label11"), "Left Click = Add 1,  Right Click = Subtract 1");
  EXPECT_TRUE(program.Prefs().ToolTipsOn());
}

struct MatStep {
  MouseButton button;
  int presses;
  const char* after;
};

TEST_F(InputTest, MatNumberStepsBetweenOneAndThirtySix) {
  Program& program = Start();
  EXPECT_EQ(Board().Caption("Label1"), "Mat 1");
  const MatStep steps[] = {
      {MouseButton::Right, 1, "Mat 1"},   {MouseButton::Left, 1, "Mat 2"},
      {MouseButton::Left, 8, "Mat 10"},   {MouseButton::Right, 1, "Mat 9"},
      {MouseButton::Left, 27, "Mat 36"},  {MouseButton::Left, 1, "Mat 36"},
      {MouseButton::Middle, 1, "Mat 36"}, {MouseButton::Right, 1, "Mat 35"},
  };
  for (const MatStep& step : steps) {
    for (int i = 0; i < step.presses; ++i) {
      program.MainBoardMouse("Label1", MouseEventKind::Press, step.button, false);
    }
    EXPECT_EQ(Board().Caption("Label1"), step.after);
  }
  EXPECT_EQ(program.MatNumber(), 35);
}

TEST_F(InputTest, MatNumberIsFixedInHelperMode) {
  Program& program = Start({"h"});
  program.MainBoardMouse("Label1", MouseEventKind::Press, MouseButton::Left, false);
  EXPECT_EQ(Board().Caption("Label1"), "Mat 1");
}

// ---- Public window ---------------------------------------------------------------

TEST_F(InputTest, ShowSlavePlacesTheWindowOnTheFirstMonitor) {
  screens_.monitors = {{1920, -200, 1280, 1024}, {0, 0, 1920, 1080}};
  Program& program = Start();
  view_.slaveState = SlaveWindowState::Maximised;
  program.Run(Command::ShowSlave);
  EXPECT_EQ(view_.slaveShownAt, (SlavePlacement{1930, -190, 640, 480}));
  EXPECT_EQ(view_.slaveState, SlaveWindowState::Normal);
}

TEST_F(InputTest, ShowSlaveDoesNothingInHelperModeOrWithoutMonitor) {
  Program& helper = Start({"h"});
  view_.FireLayoutTimer(helper);
  helper.Run(Command::ShowSlave);
  EXPECT_EQ(view_.slaveShows, 0);

  screens_.monitors.clear();
  Program& program = Start();
  view_.FireLayoutTimer(program);
  program.Run(Command::ShowSlave);
  EXPECT_EQ(view_.slaveShows, 0);
}

TEST_F(InputTest, SlaveWindowEntries) {
  Program& program = Start();
  view_.FireLayoutTimer(program);
  program.Run(Command::MaximiseSlave);
  EXPECT_EQ(view_.slaveState, SlaveWindowState::Maximised);
  program.Run(Command::NormaliseSlave);
  EXPECT_EQ(view_.slaveState, SlaveWindowState::Normal);
  program.Run(Command::SlaveBorderNone);
  EXPECT_TRUE(view_.slaveFrameless);
  // Showing again keeps the frame removed.
  program.Run(Command::ShowSlave);
  EXPECT_TRUE(view_.slaveFrameless);
  program.Run(Command::SlaveBorderSizeable);
  EXPECT_FALSE(view_.slaveFrameless);

  program.Run(Command::SlaveBorderNone);
  program.Run(Command::MaximiseSlave);
  program.Run(Command::CloseSlave);
  EXPECT_FALSE(view_.slaveShown);
  EXPECT_FALSE(view_.slaveFrameless);
  EXPECT_EQ(view_.slaveState, SlaveWindowState::Normal);
}

class PublicCopyTest : public ProgramRig {
 protected:
  // Runs one copy tick and tells whether it realigned the public board.
  bool TickRealigned() {
    P().PublicBoard().SetLeft("Label11", -999);
    P().GetPublicScreen().CopyTick();
    return P().PublicBoard().Left("Label11") != -999;
  }
};

TEST_F(PublicCopyTest, RealignsOnTheThirdTickAndThenEveryEleventh) {
  Start();
  std::vector<int> realigned;
  for (int tick = 1; tick <= 25; ++tick) {
    if (TickRealigned()) realigned.push_back(tick);
  }
  EXPECT_EQ(realigned, (std::vector<int>{3, 14, 25}));

  // Closed and shown again: the counter starts over.
  P().Run(Command::HideSlave);
  EXPECT_FALSE(TickRealigned());
  EXPECT_FALSE(TickRealigned());
  EXPECT_TRUE(TickRealigned());
  // Closed by its own frame: the same.
  P().GetPublicScreen().WindowClosed();
  EXPECT_FALSE(TickRealigned());
  EXPECT_FALSE(TickRealigned());
  EXPECT_TRUE(TickRealigned());
}

TEST_F(PublicCopyTest, CopiesTheBoardAndTheClockBackground) {
  Program& program = Start();
  program.Run(Command::WazariWhite);
  program.Look().SetClockBackground(75);
  program.GetPublicScreen().CopyTick();
  EXPECT_EQ(program.PublicBoard().Caption("Label8"), "1");
  EXPECT_EQ(program.PublicBoard().at("Panel36").background, 0x004B00u);
  // Its clock panel takes the colour at its realignment, the third tick.
  ASSERT_FALSE(TickRealigned());
  EXPECT_EQ(program.PublicBoard().at("Panel3").background, 0x002800u);
  ASSERT_TRUE(TickRealigned());
  EXPECT_EQ(program.PublicBoard().at("Panel3").background, 0x004B00u);
}

TEST_F(PublicCopyTest, OnlyTheHalvesReactAndTheRightButtonGivesTheWindowMenu) {
  Program& program = Start();
  BoardModel& board = program.PublicBoard();
  board.SetLeft("Label11", -999);
  for (const char* element : {"Label11", "Label12", "Label18", "Panel26", "Panel33"}) {
    program.PublicBoardMouse(element, MouseEventKind::Click, MouseButton::Left);
    program.PublicBoardMouse(element, MouseEventKind::DoubleClick, MouseButton::Left);
    program.PublicBoardMouse(element, MouseEventKind::Press, MouseButton::Right);
  }
  EXPECT_EQ(board.Left("Label11"), -999);
  EXPECT_EQ(State().blue, SideCounts{});
  EXPECT_EQ(State().tori, Tori::None);
  EXPECT_FALSE(State().clockRunning);
  EXPECT_EQ(Program::PublicBoardPopup(), Menu::SlavePopup);
  program.PublicBoardMouse("Panel6", MouseEventKind::Click, MouseButton::Left);
  EXPECT_NE(board.Left("Label11"), -999);
}

}  // namespace
}  // namespace tk::test
