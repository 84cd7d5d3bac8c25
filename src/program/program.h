// The composition root: creates the owner of every subsystem (the settings,
// the match, the log and banner, the buzzer, the appearance, the public board,
// the settings and information pages), wires them together, and carries out
// what belongs to the program as a whole: start-up, closing, the command
// table and the mouse tables of the boards. The windows attach themselves to
// the owners they show; the main window routes Qt events here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "engine/match.h"
#include "media/buzzer.h"
#include "media/injury_timer.h"
#include "media/slides.h"
#include "media/slideshow.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/files.h"
#include "platform/screens.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "platform/view_slot.h"
#include "program/appearance.h"
#include "program/commands.h"
#include "program/info_pages.h"
#include "program/match_journal.h"
#include "program/pages.h"
#include "program/preferences.h"
#include "program/public_screen.h"
#include "players/divisions.h"
#include "players/pairing.h"
#include "players/player_import.h"
#include "players/players.h"
#include "players/remote_helper.h"
#include "players/signals.h"
#include "records/last_match_banner.h"
#include "records/print_sheets.h"
#include "records/tournament_log.h"
#include "settings/settings.h"

namespace tk {

struct ProgramPorts {
  const TextMeasure& measure;
  const Clock& clock;
  Dialogs& dialogs;
  Sound& sound;
  const Screens& screens;
  Shell& shell;
  Files& files;
};

// What the main window itself does for the program.
class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  virtual void SetWindowTitles(const std::string& /*applicationTitle*/,
                               const std::string& /*mainCaption*/) {}
  // Timer2: a 900 ms one-shot; the program's Timer2Tick runs when it fires.
  virtual void StartLayoutTimer() {}
  virtual bool LayoutTimerRunning() const { return false; }
  virtual void CloseMainWindow() {}
  // The window's place on the desktop, frame included.
  virtual ScreenRect MainWindowGeometry() const { return {}; }
};

enum class MouseEventKind { Press, Click, DoubleClick };

class Program {
 public:
  // `executablePath`: the running executable; its folder is the program
  // folder and its name gives the settings file's name. `arguments` are the
  // command-line parameters after the program name.
  Program(ProgramPorts ports, std::string executablePath, std::vector<std::string> arguments);
  ~Program();

  void Attach(MainWindowView& view) { view_.Attach(view); }

  // ---- Start, run, stop ---------------------------------------------------
  void OnShow();
  void Timer2Tick();
  void MainWindowResized();
  // Closing the main window: the settings file is written, and log lines
  // kept from a disk that failed get a last chance.
  void Closing();
  // After every event and tick: the match journal takes the match as it
  // now stands (scoreboard mode, once start-up is over).
  void EventEnded();

  // ---- Ticks --------------------------------------------------------------
  void RunDueTicks() { match_.RunDueTicks(); }
  std::optional<std::int64_t> NextTickDueMs() const { return match_.NextTickDueMs(); }

  // ---- Operator input -----------------------------------------------------
  const CommandTable& Commands() const { return commands_; }
  void Run(Command command, const CommandContext& context = {}) { commands_.Run(command, context); }
  // A key pressed in the main or the public window: true when a command took it.
  bool KeyPressed(const std::string& shortcut);
  // A mouse action on an element of the operator's board.
  void MainBoardMouse(const std::string& element, MouseEventKind kind, MouseButton button,
                      bool shift);
  // A mouse action on the public board.
  void PublicBoardMouse(const std::string& element, MouseEventKind kind, MouseButton button);
  // The pop-up menu a right press on an element opens, if any. Every right
  // press on the public board opens its window menu.
  std::optional<Menu> MainBoardPopup(const std::string& element) const;
  static Menu PublicBoardPopup() { return Menu::SlavePopup; }
  // Every command the mouse tables of both boards name; each needs a row.
  static std::vector<Command> MouseCommands();
  // Hint of an element while tool tips are on; empty otherwise.
  std::string HintFor(const std::string& element) const;

  // ---- The owners -----------------------------------------------------------
  Settings& GetSettings() { return settings_; }
  const Settings& GetSettings() const { return settings_; }
  BoardModel& MainBoard() { return mainBoard_; }
  BoardModel& PublicBoard() { return publicScreen_.Board(); }
  PublicScreen& GetPublicScreen() { return publicScreen_; }
  Match& GetMatch() { return match_; }
  const Match& GetMatch() const { return match_; }
  LastMatchBanner& Banner() { return banner_; }
  Buzzer& GetBuzzer() { return buzzer_; }
  Appearance& Look() { return appearance_; }
  const Appearance& Look() const { return appearance_; }
  Preferences& Prefs() { return preferences_; }
  Pages& GetPages() { return pages_; }
  InfoPages& Info() { return infoPages_; }
  Slides& GetSlides() { return slides_; }
  Slideshow& GetSlideshow() { return slideshow_; }
  InjuryTimer& Injury() { return injury_; }
  PrintSheets& Printing() { return printSheets_; }
  Players& GetPlayers() { return players_; }
  Pairing& GetPairing() { return pairing_; }
  Divisions& GetDivisions() { return divisions_; }
  RemoteHelper& GetRemoteHelper() { return remoteHelper_; }
  PlayerImport& GetImport() { return playerImport_; }
  Signals& GetSignals() { return signals_; }
  MatchJournal& Journal() { return journal_; }
  bool HelperMode() const { return helperMode_; }
  const std::string& ProgramFolder() const { return programFolder_; }
  int MatNumber() const { return matNumber_; }

 private:
  std::vector<CommandRow> CommandRows();
  // One step of start-up: an error is shown and start-up goes on.
  template <typename Step>
  void StartupStep(Step&& step);
  // True when the element and every element above it are enabled and shown.
  bool Reacts(const std::string& element) const;
  void SetMatNumber(int mat);
  void StepMatNumber(MouseButton button);
  // Start-up: a journal left behind by a run that did not close is offered
  // for resuming. True when the match was brought back.
  bool ResumeInterruptedMatch();
  void RemoveUnfinishedReplacements();
  void WriteKeptLogLines();
  void Resume(const JournalContents& contents);

  ProgramPorts ports_;
  std::string executablePath_;
  std::string programFolder_;
  bool helperMode_ = false;
  ViewSlot<MainWindowView> view_;

  Settings settings_;
  BoardModel mainBoard_;
  TournamentLog log_;
  LastMatchBanner banner_;
  Buzzer buzzer_;
  Match match_;
  Pages pages_;
  Appearance appearance_;
  PublicScreen publicScreen_;
  Signals signals_;
  Divisions divisions_;
  Players players_;
  Pairing pairing_;
  RemoteHelper remoteHelper_;
  PlayerImport playerImport_;
  Preferences preferences_;
  InfoPages infoPages_;
  Slides slides_;
  Slideshow slideshow_;
  InjuryTimer injury_;
  PrintSheets printSheets_;
  CommandTable commands_;
  int matNumber_ = 1;
  // What the last start-up or closing step that failed showed.
  std::string lastStepFailure_;
  bool manageSlaveOffered_ = false;
  MatchJournal journal_;
};

}  // namespace tk
