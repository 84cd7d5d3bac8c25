// The operator's commands as one table: every row names a command, where it
// stands (main menu, submenu, pop-up menu), its caption and shortcut, what it
// does, and when it is enabled or checked. The menus, the shortcuts, the
// pop-up menus and the mouse tables of the boards are all read from it, so a
// new window brings its own rows and nothing else changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/match.h"

namespace tk {

enum class Command {
  None,
  // File
  OpenSettings,
  PrintScoresheet,
  PrintWeighInSheet,
  ViewTournamentLog,
  Exit,
  // Play
  HajimeMatte,
  OsaeKomiToketa,
  SonoMamaYoshi,
  BlueIsTori,
  WhiteIsTori,
  ResetAll,
  GoldenScoreToggle,
  YukoBlue,
  WazariBlue,
  IpponBlue,
  YukoWhite,
  WazariWhite,
  IpponWhite,
  QuickJump1m30,
  QuickJump2,
  QuickJump3,
  QuickJump4,
  QuickJump5,
  // View
  ExpandShrink,
  RealignPanels,
  ShowSlave,
  HideSlave,
  CloseSlave,
  NormaliseSlave,
  MaximiseSlave,
  SlaveBorderNone,
  SlaveBorderSizeable,
  ShowSlideshow,
  ToggleLastMatchBanner,
  ShowInjuryTimer,
  ToggleResetLink,
  LinksBright,
  LinksMedium,
  LinksDark,
  // Slideshow-Remote: entries without an action
  RemoteShowSlideshow,
  RemoteHideSlideshow,
  RemoteRunSlideshow,
  RemoteStopSlideshow,
  RemotePreviousSlide,
  RemoteNextSlide,
  // Help
  ShowHelp,
  TestBuzzer,
  // Pop-up menus
  Bouts2,
  Bouts3,
  Bouts4,
  Bouts5,
  UndoLastAction,
  RewriteScores,
  GoldenScore1,
  GoldenScore2,
  GoldenScore3,
  // The mouse on the boards
  ShidoBlue,
  LegGrabBlue,
  HansokuBlue,
  ShidoWhite,
  LegGrabWhite,
  HansokuWhite,
  ClearTori,
  AdjustHoldDown,
  MatNumber,
  RealignBoard,
  HideLastMatchBanner,
  RealignPublicBoard,
  // The competitors
  ShowPlayerPickList,
  PickCurrentPlayers,
  PickNextPlayers,
  PickPlayersFromMenu,
  MoveQueuedPlayers,
  UndoMoveQueuedPlayers,
  SwapCurrentPlayers,
  SwapNextPlayers,
  PickDivision,
};

// The menus a command can stand in: the main menu's titles, then the pop-up
// menus of the boards.
enum class Menu {
  File,
  Play,
  View,
  SlideshowRemote,
  Help,
  BoutLengthsPopup,
  PlayersPopup,
  UndoPopup,
  GoldenScorePopup,
  SlavePopup,
};

// The main menu's titles in menu-bar order.
struct MenuTitle {
  Menu menu;
  const char* title;
};
const std::vector<MenuTitle>& MainMenuTitles();
bool IsPopup(Menu menu);

struct Place {
  Menu menu = Menu::File;
  std::string submenu;  // a submenu of a main menu, or empty
  bool separatorBefore = false;
};

// Where a shortcut acts. The clock keys act on any page, so that a Matte can
// always be called; the keys that clear, re-time or score the match act only
// while the scoreboard is shown, so that nothing changes out of sight and a
// text field keeps its own editing keys (Ctrl+A selects its text).
enum class KeyScope { AnyPage, ScoreboardPage };

// Whether the remote helper offers the command. Its board is a preparation
// copy: it neither runs the match nor drives the public window.
enum class InHelper { Offered, Withheld };

// What a command was started from: the element a pop-up menu was opened on,
// or the element, button and Shift key of a mouse action; empty for the menu
// bar and the keyboard.
struct CommandContext {
  std::string element;
  MouseButton button = MouseButton::Left;
  bool shift = false;
};

struct CommandRow {
  Command command = Command::None;
  std::vector<Place> places;  // empty: the mouse or a key only
  std::string caption;
  std::string shortcut;  // "F5", "Ctrl+Alt+Y", or empty
  KeyScope keys = KeyScope::AnyPage;
  InHelper helper = InHelper::Offered;
  std::function<void(const CommandContext&)> run;
  std::function<bool()> enabledWhen;  // empty: always enabled
  std::function<bool()> checkedWhen;  // empty: carries no check mark
};

class CommandTable {
 public:
  CommandTable() = default;
  CommandTable(std::vector<CommandRow> rows, bool helperMode);

  const std::vector<CommandRow>& Rows() const { return rows_; }
  const CommandRow* Find(Command command) const;
  bool Enabled(Command command) const;
  bool Checkable(Command command) const;
  bool Checked(Command command) const;
  // Runs the command when it is enabled; a disabled one does nothing, even if
  // its key or a stale menu reaches it.
  void Run(Command command, const CommandContext& context = {}) const;
  // The command of a shortcut ("Ctrl+A") that acts on the page shown, if any.
  std::optional<Command> ForKey(const std::string& shortcut, bool scoreboardShown) const;

 private:
  std::vector<CommandRow> rows_;
  bool helperMode_ = false;
};

}  // namespace tk
