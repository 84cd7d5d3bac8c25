// The command table: every command of the main menu, the pop-up menus, the
// keyboard and the mouse, with the owner's operation it runs.
#include <utility>

#include "program/program.h"

namespace tk {

namespace {

using Handler = std::function<void(const CommandContext&)>;

// One row, written as: what, where, caption, key, what it does; then the
// rules that differ from the usual ones.
class Row {
 public:
  // Builds a row that stands in a menu. The no-argument action is wrapped in a Handler that
  // ignores the CommandContext, so menu entries, keys and context-taking rows are all run the same
  // way.
  Row(Command command, std::vector<Place> places, std::string caption, std::string shortcut,
      std::function<void()> run) {
    row_.command = command;
    row_.places = std::move(places);
    row_.caption = std::move(caption);
    row_.shortcut = std::move(shortcut);
    row_.run = [run = std::move(run)](const CommandContext&) { run(); };
  }
  // Builds a row with no place, caption or shortcut, for mouse actions that need the
  // CommandContext (its button, Shift state or element). Such a row shows in no menu unless In()
  // gives it a place later.
  Row(Command command, Handler run) {
    row_.command = command;
    row_.run = std::move(run);
  }
  // Clears, re-times or scores the match: its key acts only on the scoreboard.
  Row&& ScoreboardKey() && {
    // Narrows the key to the scoreboard page. Rows that never call this keep CommandRow's default
    // key scope.
    row_.keys = KeyScope::ScoreboardPage;
    return std::move(*this);
  }
  Row&& NotInHelper() && {
    // Marks the row as withheld in helper mode. Rows that skip this call keep CommandRow's default
    // helper rule.
    row_.helper = InHelper::Withheld;
    return std::move(*this);
  }
  // The rule is kept as a function, so it reads the program's state when it is called, not when
  // the table is built.
  Row&& EnabledWhen(std::function<bool()> rule) && {
    row_.enabledWhen = std::move(rule);
    return std::move(*this);
  }
  // A command that needs what it was started from, standing in a menu.
  Row&& In(std::vector<Place> places, std::string caption) && {
    // Overwrites whatever places and caption the row had. It is meant for rows built with the
    // context constructor, which start with neither.
    row_.places = std::move(places);
    row_.caption = std::move(caption);
    return std::move(*this);
  }
  Row&& CheckedWhen(std::function<bool()> rule) && {
    // Like EnabledWhen, the rule is stored and read later, so the check mark follows the state at
    // the time it is asked.
    row_.checkedWhen = std::move(rule);
    return std::move(*this);
  }
  // Every setter is rvalue-qualified and returns Row&&, so a chain such as
  // Row(...).ScoreboardKey().NotInHelper() stays a temporary to the end, and this conversion moves
  // the finished CommandRow out without a copy. A named Row would need std::move before it
  // converts.
  operator CommandRow() && { return std::move(row_); }

 private:
  CommandRow row_;
};

// Gives one place in the given menu, with an empty submenu by default. For example, In(Menu::File)
// puts a row at the File menu's top level, while manageSlave below names a submenu as well.
std::vector<Place> In(Menu menu, std::string submenu = {}) {
  return {Place{menu, std::move(submenu)}};
}

// The submenu caption shared by the five slave-window rows under View.
constexpr const char* kManageSlave = "Manage Slave Window";

}  // namespace

// Builds the whole table on each call. The handlers capture references to members such as match_,
// appearance_, publicScreen_ and pairing_, so the returned rows are usable only while this Program
// lives.
std::vector<CommandRow> Program::CommandRows() {
  Match& m = match_;
  Appearance& look = appearance_;
  PublicScreen& slave = publicScreen_;
  // Reads manageSlaveOffered_ at each call, so the slave-window entries follow the flag as it
  // changes, not its value when the table was built.
  const auto manageSlaveOffered = [this] { return manageSlaveOffered_; };
  // Factory for the three link-brightness check rules. For example, links(LinkBrightness::Dark)
  // yields a predicate that is true only while look.Links() equals Dark, so each entry is checked
  // only for its own brightness.
  const auto links = [&look](LinkBrightness brightness) {
    return [&look, brightness] { return look.Links() == brightness; };
  };
  // Binds side and kind by value into a no-argument action. For example, score(Side::Blue,
  // CountKind::Yuko) returns a closure that calls m.AddScore(Side::Blue, CountKind::Yuko) each
  // time it runs.
  const auto score = [&m](Side side, CountKind kind) {
    return [&m, side, kind] { m.AddScore(side, kind); };
  };
  // quickJump(1, 30) gives an action that calls QuickJumpBouts(1, 30). The keyboard quick jumps
  // and the bout-length pop-up both build their actions from it.
  const auto quickJump = [&m](int minutes, int seconds) {
    return [&m, minutes, seconds] { m.QuickJumpBouts(minutes, seconds); };
  };
  const auto goldenPreset = [&m](int minutes) { return [&m, minutes] { m.GoldenScorePreset(minutes); }; };
  // Same as score, but with the Handler signature the context constructor needs; the context
  // itself is ignored.
  const auto mouseScore = [&m](Side side, CountKind kind) {
    return [&m, side, kind](const CommandContext&) { m.AddScore(side, kind); };
  };

  std::vector<CommandRow> rows;
  // Each row is moved into the table, which keeps the order of the add calls.
  const auto add = [&rows](CommandRow row) { rows.push_back(std::move(row)); };

  // ---- File
  add(Row(Command::OpenSettings, In(Menu::File), "Settings", "F2", [this] {
    preferences_.Open();
    // Opens the settings window and then selects its first tab, so every F2 starts on the same
    // page.
    slides_.PickTab(0);
  }));
  add(Row(Command::PrintScoresheet, In(Menu::File), "Print a Scoresheet", "",
          [this] { printSheets_.PrintSheet(Sheet::Scoresheet); }));
  add(Row(Command::PrintWeighInSheet, In(Menu::File), "Print a Weigh-in Sheet", "",
          [this] { printSheets_.PrintSheet(Sheet::WeighIn); }));
  add(Row(Command::ViewTournamentLog, In(Menu::File), "View Tournament Log file", "",
          [this] { infoPages_.ViewTodaysLog(); }));
  add(Row(Command::Exit, In(Menu::File), "Exit", "", [this] { view_->CloseMainWindow(); }));

  // ---- Play
  add(Row(Command::HajimeMatte, In(Menu::Play), "Hajime - Matte (toggle)", "F5",
          [&m] { m.HajimeMatte(); })
          .NotInHelper());
  add(Row(Command::OsaeKomiToketa, In(Menu::Play), "Osaekomi - Toketa (toggle)", "F6",
          [&m] { m.OsaeKomiToketa(); })
          .NotInHelper());
  add(Row(Command::SonoMamaYoshi, In(Menu::Play), "Sone Mama - Yosh (toggle)", "F9",
          [&m] { m.SonoMamaYoshi(); })
          .NotInHelper());
  // F7 and F8 name tori for one side. Clearing tori has no key; it exists only as the ClearTori
  // mouse row further down.
  add(Row(Command::BlueIsTori, In(Menu::Play), "Blue is Tori   (white is pinned)", "F7",
          [&m] { m.SetTori(Side::Blue); })
          .NotInHelper());
  add(Row(Command::WhiteIsTori, In(Menu::Play), "White is Tori  (blue is pinned)", "F8",
          [&m] { m.SetTori(Side::White); })
          .NotInHelper());
  // From here to QuickJump5, every Play row is both a scoreboard-page key and withheld in helper
  // mode. The three toggles and the two tori keys above are only withheld.
  add(Row(Command::ResetAll, In(Menu::Play), "Reset Everything (All)", "Ctrl+A",
          [&m] { m.ResetAll(); })
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::GoldenScoreToggle, In(Menu::Play), "Golden Score (toggle)", "Ctrl+G",
          [&m] { m.GoldenScoreToggle(); })
          .ScoreboardKey()
          .NotInHelper());
  // Each score row binds its own score() closure. Ctrl marks blue and Ctrl+Alt marks white, with
  // the same letter for the same count.
  add(Row(Command::YukoBlue, In(Menu::Play), "Yuko     BLUE", "Ctrl+Y", score(Side::Blue, CountKind::Yuko))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::WazariBlue, In(Menu::Play), "Wazari  BLUE", "Ctrl+W",
          score(Side::Blue, CountKind::Wazari))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::IpponBlue, In(Menu::Play), "Ippon    BLUE", "Ctrl+I",
          score(Side::Blue, CountKind::Ippon))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::YukoWhite, In(Menu::Play), "YUKO      white", "Ctrl+Alt+Y",
          score(Side::White, CountKind::Yuko))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::WazariWhite, In(Menu::Play), "WAZARI   white", "Ctrl+Alt+W",
          score(Side::White, CountKind::Wazari))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::IpponWhite, In(Menu::Play), "IPPON     white", "Ctrl+Alt+I",
          score(Side::White, CountKind::Ippon))
          .ScoreboardKey()
          .NotInHelper());
  // Ctrl+F1 is the only bout length with seconds, giving 1 minute 30. Every other quick jump
  // passes 0 seconds.
  add(Row(Command::QuickJump1m30, In(Menu::Play), "Quick Jump to 1min:30sec Bouts", "Ctrl+F1",
          quickJump(1, 30))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::QuickJump2, In(Menu::Play), "Quick Jump to 2 minute bouts", "Ctrl+F2",
          quickJump(2, 0))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::QuickJump3, In(Menu::Play), "Quick Jump to 3 minute bouts", "Ctrl+F3",
          quickJump(3, 0))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::QuickJump4, In(Menu::Play), "Quick Jump to 4 minute bouts", "Ctrl+F4",
          quickJump(4, 0))
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::QuickJump5, In(Menu::Play), "Quick Jump to 5 minute bouts", "Ctrl+F5",
          quickJump(5, 0))
          .ScoreboardKey()
          .NotInHelper());

  // ---- View
  add(Row(Command::ExpandShrink, In(Menu::View), "Expand-shrink (main window)", "Ctrl+E", [] {})
          .NotInHelper());
  add(Row(Command::RealignPanels, In(Menu::View), "Re-align Panels", "Ctrl+R",
          [&look] { look.Realign(); })
          .NotInHelper());
  // Show and Hide act on the public screen directly. PublicScreen::Hide also brings the window
  // back framed and in the normal state for its next showing.
  add(Row(Command::ShowSlave, In(Menu::View), "Show Slave window", "Ctrl+S", [&slave] { slave.Show(); })
          .NotInHelper());
  add(Row(Command::HideSlave, In(Menu::View), "Hide Slave Window", "Ctrl+H", [&slave] { slave.Hide(); })
          .NotInHelper());
  // The public window's own menu offers the same entries as the submenu.
  const std::vector<Place> manageSlave = {{Menu::View, kManageSlave}, {Menu::SlavePopup}};
  // Each of the five manage rows stands twice, in View's submenu and in the slave pop-up. Each is
  // enabled only while manageSlaveOffered_ is set, and Close runs the same slave.Hide() as Ctrl+H.
  add(Row(Command::CloseSlave, manageSlave, "Close Slave Window", "", [&slave] { slave.Hide(); })
          .NotInHelper()
          .EnabledWhen(manageSlaveOffered));
  add(Row(Command::NormaliseSlave, manageSlave, "Normalise Slave Window", "",
          [&slave] { slave.SetState(SlaveWindowState::Normal); })
          .NotInHelper()
          .EnabledWhen(manageSlaveOffered));
  add(Row(Command::MaximiseSlave, manageSlave, "Maximise Slave Window", "",
          [&slave] { slave.SetState(SlaveWindowState::Maximised); })
          .NotInHelper()
          .EnabledWhen(manageSlaveOffered));
  // SetFrameless(true) removes the window's frame; the Sizeable row below passes false to bring it
  // back.
  add(Row(Command::SlaveBorderNone, manageSlave, "Slave Border None", "",
          [&slave] { slave.SetFrameless(true); })
          .NotInHelper()
          .EnabledWhen(manageSlaveOffered));
  add(Row(Command::SlaveBorderSizeable, manageSlave, "Slave Border Sizeable", "",
          [&slave] { slave.SetFrameless(false); })
          .NotInHelper()
          .EnabledWhen(manageSlaveOffered));
  add(Row(Command::ShowSlideshow, In(Menu::View), "Show Message / Slide Show", "Ctrl+M",
          [this] { slideshow_.Open(); })
          .NotInHelper());
  add(Row(Command::ToggleLastMatchBanner, In(Menu::View), "Show-Hide last match result", "Ctrl+Z",
          [this] {
            banner_.Toggle();
            // The panels are laid out again right after the banner changes, so the board follows
            // the banner's new state. The HideLastMatchBanner mouse row repeats this same pair of
            // steps.
            appearance_.Realign();
          })
          .ScoreboardKey()
          .NotInHelper());
  add(Row(Command::ShowInjuryTimer, In(Menu::View), "Show Injury Timer", "",
          [this] { injury_.ShowInjuryTimer(); })
          .NotInHelper());
  add(Row(Command::ToggleResetLink, In(Menu::View), "Show RESET ALL link", "",
          [this] {
            appearance_.ToggleResetLink();
            // After the toggle, the settings view is told to show its settings again, so that it
            // is shown with the toggled value.
            preferences_.View().ShowSettings();
          })
          .NotInHelper()
          .CheckedWhen([&look] { return look.ResetLinkChecked(); }));
  add(Row(Command::LinksBright, In(Menu::View), "Clickable Links Bright", "",
          [&look] { look.SetLinkBrightness(LinkBrightness::Bright); })
          .NotInHelper()
          .CheckedWhen(links(LinkBrightness::Bright)));
  add(Row(Command::LinksMedium, In(Menu::View), "Clickable Links Medium", "",
          [&look] { look.SetLinkBrightness(LinkBrightness::Medium); })
          .NotInHelper()
          .CheckedWhen(links(LinkBrightness::Medium)));
  add(Row(Command::LinksDark, In(Menu::View), "Clickable Links Dark", "",
          [&look] { look.SetLinkBrightness(LinkBrightness::Dark); })
          .NotInHelper()
          .CheckedWhen(links(LinkBrightness::Dark)));

  // ---- Slideshow-Remote: the menu stands, its entries do nothing
  const std::pair<Command, const char*> remoteEntries[] = {
      {Command::RemoteShowSlideshow, "Show Messages/Slideshow"},
      {Command::RemoteHideSlideshow, "Hide Slideshow"},
      {Command::RemoteRunSlideshow, "RUN Slideshow"},
      {Command::RemoteStopSlideshow, "Stop Slideshow"},
      {Command::RemotePreviousSlide, "Previous Slide"},
      {Command::RemoteNextSlide, "Next Slide"},
  };
  // Used for every remote entry, so they stay disabled whatever the program's state.
  const auto never = [] { return false; };
  for (const auto& [command, caption] : remoteEntries) {
    // Each remote row gets both an empty action and the never rule, and it keeps the default key
    // scope and helper rule.
    add(Row(command, In(Menu::SlideshowRemote), caption, "", [] {}).EnabledWhen(never));
  }

  // ---- Help
  add(Row(Command::ShowHelp, In(Menu::Help), "Help", "F1", [this] { infoPages_.ShowHelp(); }));
  add(Row(Command::TestBuzzer, In(Menu::Help), "Test the Buzzer", "Ctrl+B",
          [this] { buzzer_.SoundBuzzer(); }));

  // ---- Pop-up menus of the board
  add(Row(Command::Bouts2, In(Menu::BoutLengthsPopup), "2 Minute Bouts", "", quickJump(2, 0))
          .NotInHelper());
  // The pop-up bout lengths reuse quickJump, so 3 Minute Bouts here and Ctrl+F3 run the same call.
  // These rows, however, have no key and no scoreboard-only scope.
  add(Row(Command::Bouts3, In(Menu::BoutLengthsPopup), "3 Minute Bouts", "", quickJump(3, 0))
          .NotInHelper());
  add(Row(Command::Bouts4, In(Menu::BoutLengthsPopup), "4 Minute Bouts", "", quickJump(4, 0))
          .NotInHelper());
  add(Row(Command::Bouts5, In(Menu::BoutLengthsPopup), "5 Minute Bouts", "", quickJump(5, 0))
          .NotInHelper());
  // Enabled only while m.UndoEnabled() holds, which is the same test Program::CommandEnabled
  // applies to UndoLastAction.
  add(Row(Command::UndoLastAction, In(Menu::UndoPopup), "Undo last action", "",
          [&m] { m.StepBackOneSnapshot(); })
          .NotInHelper()
          .EnabledWhen([&m] { return m.UndoEnabled(); }));
  add(Row(Command::RewriteScores, In(Menu::UndoPopup), "Manually rewrite the scores", "",
          [&m] { m.RewriteScores(); })
          .NotInHelper());
  // Golden score presets pass whole minutes only: 1, 2 or 3.
  add(Row(Command::GoldenScore1, In(Menu::GoldenScorePopup), "1 Minute Golden Score", "",
          goldenPreset(1))
          .NotInHelper());
  add(Row(Command::GoldenScore2, In(Menu::GoldenScorePopup), "2 Minute Golden Score", "",
          goldenPreset(2))
          .NotInHelper());
  add(Row(Command::GoldenScore3, In(Menu::GoldenScorePopup), "3 Minute Golden Score", "",
          goldenPreset(3))
          .NotInHelper());

  // ---- The mouse on the boards
  add(Row(Command::ShidoBlue, mouseScore(Side::Blue, CountKind::Shido)).NotInHelper());
  // Shido, leg grab and hansoku-make have no menu entry or key in this table; these mouse rows are
  // the only way to add them.
  add(Row(Command::LegGrabBlue, mouseScore(Side::Blue, CountKind::LegGrabs)).NotInHelper());
  add(Row(Command::HansokuBlue, mouseScore(Side::Blue, CountKind::Hansokumake)).NotInHelper());
  add(Row(Command::ShidoWhite, mouseScore(Side::White, CountKind::Shido)).NotInHelper());
  add(Row(Command::LegGrabWhite, mouseScore(Side::White, CountKind::LegGrabs)).NotInHelper());
  add(Row(Command::HansokuWhite, mouseScore(Side::White, CountKind::Hansokumake)).NotInHelper());
  // ClearTori takes the context constructor only to fit the mouse path; it ignores the context.
  add(Row(Command::ClearTori, [&m](const CommandContext&) { m.ClearTori(); }).NotInHelper());
  // The hold-down adjustment reads the context's button and Shift state, so one row serves every
  // button.
  add(Row(Command::AdjustHoldDown,
          [&m](const CommandContext& c) { m.AdjustHoldDownSeconds(c.button, c.shift); })
          .NotInHelper());
  // StepMatNumber gets the clicked button from the context, so one row covers stepping both up and
  // down.
  add(Row(Command::MatNumber, [this](const CommandContext& c) { StepMatNumber(c.button); })
          .NotInHelper());
  // This row and the two below are not marked NotInHelper, unlike the other mouse rows, so they
  // keep CommandRow's default helper rule.
  add(Row(Command::RealignBoard, [&look](const CommandContext&) { look.Realign(); }));
  add(Row(Command::HideLastMatchBanner, [this](const CommandContext&) {
    banner_.Hide();
    appearance_.Realign();
  }));
  add(Row(Command::RealignPublicBoard, [&slave](const CommandContext&) { slave.Realign(); }));

  // ---- The competitors: the names and divisions on the board
  Pairing& pairs = pairing_;
  // Factory for the pick rows. For example, pick(Pair::Current) runs PickPlayers(Pair::Current)
  // and ignores the context.
  const auto pick = [&pairs](Pair pair) {
    return [&pairs, pair](const CommandContext&) { pairs.PickPlayers(pair); };
  };
  const std::vector<Place> namesMenu = In(Menu::PlayersPopup);
  // The same pop-up as namesMenu, but with Place's third field set to true. Only the Move queued
  // and Swap CURRENT rows use it.
  const std::vector<Place> namesMenuAfterLine = {Place{Menu::PlayersPopup, {}, true}};
  // F10 picks players for the next pair, and only while PickListEnabled() holds. Its entry sits in
  // the Play menu, not in the names pop-up.
  add(Row(Command::ShowPlayerPickList, In(Menu::Play), "Show player pick list", "F10",
          [&pairs] { pairs.PickPlayers(Pair::Next); })
          .NotInHelper()
          .EnabledWhen([&pairs] { return pairs.PickListEnabled(); }));
  add(Row(Command::PickCurrentPlayers, pick(Pair::Current)));
  add(Row(Command::PickNextPlayers, pick(Pair::Next)));
  // Built with the context constructor because it needs c.element, then given its place and
  // caption by In().
  add(Row(Command::PickPlayersFromMenu,
          [&pairs](const CommandContext& c) { pairs.PickPlayersFromMenu(c.element); })
          .In(namesMenu, "Pick Players"));
  add(Row(Command::MoveQueuedPlayers, namesMenuAfterLine,
          "Move queued players to \"Current Match\"", "", [&pairs] { pairs.MoveQueuedPlayers(); }));
  // Enabled only while the pairing reports that a move can be undone.
  add(Row(Command::UndoMoveQueuedPlayers, namesMenu, "UNDO \"Move Queued Players\" ", "",
          [&pairs] { pairs.UndoMoveQueuedPlayers(); })
          .EnabledWhen([&pairs] { return pairs.UndoMoveEnabled(); }));
  add(Row(Command::SwapCurrentPlayers, namesMenuAfterLine, "Swap CURRENT players - Blue with White",
          "", [&pairs] { pairs.SwapCurrentPlayers(); }));
  add(Row(Command::SwapNextPlayers, namesMenu, "Swap NEXT players - Blue with White", "",
          [&pairs] { pairs.SwapNextPlayers(); }));
  // PickDivision gets no place or caption, so it stands in no menu.
  add(Row(Command::PickDivision, [this](const CommandContext&) { divisions_.PickDivision(); }));
  return rows;
}

}  // namespace tk
