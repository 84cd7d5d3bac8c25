// TFormjudo, the main window: the operator's console. It creates the program
// with the Qt ports, creates the windows and pages and attaches each to the
// owner it shows, and routes every Qt event into the program.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "program/program.h"
#include "ui/guard.h"
#include "ui/qtPorts.h"

class QStackedWidget;
class QMenu;
class QAction;
class QKeyEvent;
class QLabel;

namespace tk::ui {

class BoardWidget;
class CommandMenus;
class TFormslave2;
class TFormrewrite;
class SettingsPage;
class HelpPage;
class LogPage;
class TFormMovie;
class TFormInjury;
class TFormPrint;
class CoreTimer;
class PlayersPage;
class DivisionsPage;
class TFormplayeredit;
class TFormpickplayer;
class TFormdivisions;
class TFormImport;

struct FormjudoOptions {
  // The running executable: its folder is the program folder.
  std::string executablePath;
  // The command-line parameters after the program name.
  std::vector<std::string> arguments;
  // Stand-ins for the Qt ports, or null for the Qt ones.
  Dialogs* dialogs = nullptr;
  Sound* sound = nullptr;
  Screens* screens = nullptr;
  Files* files = nullptr;
};

class TFormjudo : public QMainWindow,
                  public MainWindowView,
                  public PagesView,
                  public HelperNoticeView,
                  public EventRunner {
  Q_OBJECT
 public:
  explicit TFormjudo(FormjudoOptions options);
  ~TFormjudo() override;

  // At the design size 810 x 650, centred; maximised as the scoreboard.
  void ShowAtStart();

  Program& GetProgram() { return *program_; }
  BoardWidget& Board() { return *board_; }
  TFormslave2& Slave() { return *slave_; }
  TFormrewrite& Rewrite() { return *rewrite_; }
  TFormMovie& Movie() { return *movie_; }
  TFormInjury& Injury() { return *injury_; }
  TFormPrint& Print() { return *print_; }
  SettingsPage& GetSettingsPage() { return *settingsPage_; }
  PlayersPage& GetPlayersPage() { return *playersPage_; }
  DivisionsPage& GetDivisionsPage() { return *divisionsPage_; }
  TFormplayeredit& PlayerEdit() { return *playerEdit_; }
  TFormpickplayer& PickPlayer() { return *pickPlayer_; }
  TFormdivisions& DivisionsDialog() { return *divisionsDialog_; }
  TFormImport& Import() { return *import_; }
  CommandMenus& Menus() { return *menus_; }
  QWidget* CurrentPage() const;

  // EventRunner
  void RunEvent(const std::function<void()>& handler) override;
  bool RunTick(const std::function<void()>& tick) override;

  // A command chosen from a menu, a pop-up menu or the keyboard. A tick
  // already due runs first, so that it is not overtaken by the action.
  void RunCommand(Command command, const CommandContext& context = {});
  // The operator's key for the match, pressed in this window or in the
  // public window: true when the program took it.
  bool OperatorKey(const QKeyEvent& key);

  // MainWindowView
  void SetWindowTitles(const std::string& applicationTitle,
                       const std::string& mainCaption) override;
  void StartLayoutTimer() override { layoutTimer_.start(); }
  bool LayoutTimerRunning() const override { return layoutTimer_.isActive() || layoutDue_; }
  void CloseMainWindow() override { close(); }
  ScreenRect MainWindowGeometry() const override;

  // PagesView
  void ShowPage(Page page) override;

  // HelperNoticeView: the strip under the menu bar, over every page.
  void ShowHelperNotice(const std::string& text) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPages();
  void ConnectBoard();
  void AfterEvent();
  void ArmTickTimer();
  // The ticks already due, before an operator's action: as ticks, so that
  // their errors are notices and never stop the action.
  void RunDueTicksFirst();

  // The ports, declared before the program that holds references to them.
  QtTextMeasure measure_;
  QtClock clock_;
  QtDialogs qtDialogs_;
  QtScreens qtScreens_;
  QtShell shell_;
  DiskFiles diskFiles_;
  std::unique_ptr<QtSound> qtSound_;
  Dialogs& dialogs_;
  Sound& sound_;
  Screens& screens_;
  Files& files_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<CommandMenus> menus_;

  BoardWidget* board_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  SettingsPage* settingsPage_ = nullptr;
  HelpPage* helpPage_ = nullptr;
  LogPage* logPage_ = nullptr;
  PlayersPage* playersPage_ = nullptr;
  DivisionsPage* divisionsPage_ = nullptr;
  TFormplayeredit* playerEdit_ = nullptr;
  TFormpickplayer* pickPlayer_ = nullptr;
  TFormdivisions* divisionsDialog_ = nullptr;
  TFormImport* import_ = nullptr;
  QLabel* noticeStrip_ = nullptr;  // Panel42
  // A window of its own that stays in front of this one.
  TFormslave2* slave_ = nullptr;
  TFormrewrite* rewrite_ = nullptr;
  TFormMovie* movie_ = nullptr;
  TFormInjury* injury_ = nullptr;
  TFormPrint* print_ = nullptr;
  // The Qt timers that wake the side displays' timers up (slideshow,
  // injury stopwatch, print dialog's close).
  std::vector<std::unique_ptr<CoreTimer>> coreTimers_;

  // The main tick and the hold-down tick: the engine says when the next one
  // is due; this one-shot only wakes it up then.
  QTimer tickTimer_;
  // Timer2: the layout 900 ms after start-up or a size change.
  QTimer layoutTimer_;
  bool tickRunning_ = false;
  // Timer2 fired while a tick ran; it runs right after.
  bool layoutDue_ = false;
  bool shown_ = false;
};

}  // namespace tk::ui
