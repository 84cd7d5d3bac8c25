/*
 * Builds the operator's main window and wires it to the program. For each port it takes the one
 * given in the options or its own Qt one, creates the program over them, then builds the menus,
 * the stacked pages and the side windows and attaches each to the part of the program whose state
 * it shows. Every Qt input reaches the program through RunEvent or RunTick, which run it under
 * Guarded and then AfterEvent, so the journal, the boards, the menus and the timers follow each
 * change. Ticks never nest: a tick asked for while one runs is refused, and a refused layout tick
 * is remembered in layoutDue_ and run once the running tick ends.
 */
#include "ui/judoUnit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/InjuryU1.h"
#include "ui/boardWidget.h"
#include "ui/coreTimer.h"
#include "ui/divisionsU.h"
#include "ui/forms/divisionsPage.h"
#include "ui/forms/formsSupport.h"
#include "ui/forms/playersPage.h"
#include "ui/pickplayerU1.h"
#include "ui/player_editU1.h"
#include "ui/forms/rewriteU1.h"
#include "ui/forms/settingsPage.h"
#include "ui/forms/slideShowPage.h"
#include "ui/importU1.h"
#include "ui/menus.h"
#include "ui/movieShowU2.h"
#include "ui/printU1.h"
#include "ui/qtText.h"
#include "ui/slaveU2.h"

namespace tk::ui {

namespace {

// The size ShowAtStart gives the window before it is centred and, outside helper mode, maximised.
constexpr int kDesignWidth = 810;
constexpr int kDesignHeight = 650;
constexpr int kBlankStripHeight = 25;  // Panel42, under the menu bar
// The one-shot interval of layoutTimer_: Timer2Tick runs 900 ms after StartLayoutTimer, and a
// later StartLayoutTimer restarts the wait.
constexpr int kLayoutDelayMs = 900;

// The key as the command table writes it ("Ctrl+Alt+Y", "F5"); the keypad's
// keys count as the main keyboard's.
std::string ShortcutText(const QKeyEvent& key) {
  // Dropping the keypad modifier makes keypad 5 give "5", the same text as the main keyboard's 5;
  // PortableText writes the same form on every platform, so it can be compared with the command
  // table's text.
  const QKeyCombination combination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
  return FromQString(QKeySequence(combination).toString(QKeySequence::PortableText));
}

}  // namespace

// Members are built in declaration order, so qtSound_ exists before sound_ binds to *qtSound_.
// qtSound_ is created only when no sound is given, and each reference falls back to the window's
// own port when its option is null.
TFormjudo::TFormjudo(FormjudoOptions options)
    : qtDialogs_(this),
      qtSound_(options.sound ? nullptr : std::make_unique<QtSound>()),
      dialogs_(options.dialogs ? *options.dialogs : qtDialogs_),
      sound_(options.sound ? *options.sound : *qtSound_),
      screens_(options.screens ? *options.screens : qtScreens_),
      files_(options.files ? *options.files : diskFiles_) {
  // program_ is declared after the ports it holds references to, so it is destroyed before them.
  program_ = std::make_unique<Program>(
      ProgramPorts{measure_, clock_, dialogs_, sound_, screens_, shell_, files_},
      std::move(options.executablePath), std::move(options.arguments));
  // TFormjudo has several view bases; each static_cast picks the one base that Attach is handed.
  program_->Attach(static_cast<MainWindowView&>(*this));
  // The real disk takes the match journal's writes on a thread of their own,
  // so that a slow flush to the disk never delays a tick.
  if (&files_ == &diskFiles_) program_->Journal().WriteInBackground();
  program_->GetPages().Attach(static_cast<PagesView&>(*this));

  setFont(ToQFont(Font{"MS Sans Serif", 8}));
  resize(kDesignWidth, kDesignHeight);
  // Menu entries go through RunCommand, so ticks already due run before the chosen command.
  menus_ = std::make_unique<CommandMenus>(
      program_->Commands(), menuBar(), this,
      [this](Command command, const CommandContext& context) { RunCommand(command, context); });
  BuildPages();
  // Each side window is a child of this window and is attached to the part of the program it
  // shows; the import dialog also gets this window as its EventRunner, so its buttons run under
  // the same guard.
  slave_ = new TFormslave2(*program_, *this, this);
  program_->GetPublicScreen().Attach(*slave_);
  rewrite_ = new TFormrewrite(this);
  program_->GetMatch().Attach(*rewrite_);
  print_ = new TFormPrint(*program_, *this, this);
  program_->Printing().Attach(*print_);
  movie_ = new TFormMovie(*program_, *this, this);
  program_->GetSlideshow().Attach(*movie_);
  injury_ = new TFormInjury(*program_, *this, this);
  program_->Injury().Attach(*injury_);
  playerEdit_ = new TFormplayeredit(this);
  program_->GetPlayers().Attach(static_cast<PlayerEditView&>(*playerEdit_));
  pickPlayer_ = new TFormpickplayer(*this, this);
  program_->GetPairing().Attach(*pickPlayer_);
  divisionsDialog_ = new TFormdivisions(this);
  program_->GetDivisions().Attach(static_cast<DivisionsDialogView&>(*divisionsDialog_));
  import_ = new TFormImport(program_->GetImport(), *this, this);
  program_->GetImport().Attach(*import_);
  program_->GetRemoteHelper().Attach(static_cast<HelperNoticeView&>(*this));
  // ConnectBoard needs board_, which BuildPages creates.
  ConnectBoard();

  // A single-shot timer: ArmTickTimer starts it again after every event with the wait until the
  // engine's next due tick.
  tickTimer_.setSingleShot(true);
  tickTimer_.setTimerType(Qt::PreciseTimer);
  connect(&tickTimer_, &QTimer::timeout, this,
          [this] { RunTick([this] { program_->RunDueTicks(); }); });
  // One CoreTimer for each side display, asking its owner when it is next due and running its due
  // ticks. The lambdas keep references to parts of program_, so coreTimers_ is cleared in the
  // destructor before program_ goes.
  const auto coreTimer = [this](auto& owner) {
    coreTimers_.push_back(std::make_unique<CoreTimer>(
        *this, clock_, [&owner] { return owner.NextDueMs(); }, [&owner] { owner.RunDueTicks(); }));
  };
  coreTimer(program_->GetSlideshow());
  coreTimer(program_->Injury());
  coreTimer(program_->Printing());
  layoutTimer_.setSingleShot(true);
  layoutTimer_.setInterval(kLayoutDelayMs);
  // RunTick returns false only while another tick runs; then layoutDue_ is set and that tick runs
  // Timer2Tick when it ends, and LayoutTimerRunning keeps reporting true in between.
  connect(&layoutTimer_, &QTimer::timeout, this, [this] {
    if (!RunTick([this] { program_->Timer2Tick(); })) layoutDue_ = true;
  });

  // The tool-tip switch and the operator's keys hold for every window.
  qApp->installEventFilter(this);
}

TFormjudo::~TFormjudo() {
  // The filter is removed and every timer stopped first, so no key or timeout reaches the program
  // while the window is being taken apart.
  qApp->removeEventFilter(this);
  tickTimer_.stop();
  layoutTimer_.stop();
  coreTimers_.clear();
  // The public window paints the program's board: it goes first.
  delete slave_;
  slave_ = nullptr;
  // Qt deletes this window's remaining children only in the QObject destructor, after program_ is
  // gone; deleting the pages here destroys them while program_ still exists.
  delete pages_;
  pages_ = nullptr;
}

// ---- Building ---------------------------------------------------------------

void TFormjudo::BuildPages() {
  // The central widget is a column holding the notice strip over the stack of pages.
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  noticeStrip_ = new QLabel(central);
  noticeStrip_->setObjectName("Panel42");
  noticeStrip_->setFixedHeight(kBlankStripHeight);
  noticeStrip_->setIndent(6);
  Paint(noticeStrip_, kNoticeBack, kHelperRed);
  // Painted but not filled, so the strip stays blank until ShowHelperNotice gives it text.
  noticeStrip_->setAutoFillBackground(false);
  column->addWidget(noticeStrip_);
  pages_ = new QStackedWidget(central);
  // Stretch 1: the pages take all of the height the strip leaves.
  column->addWidget(pages_, 1);
  setCentralWidget(central);

  // The board is the stack's first page; ShowPage finds pages through its own array, not by their
  // position in the stack.
  board_ = new BoardWidget(program_->MainBoard(), pages_);
  board_->setObjectName("Scoreboard");
  board_->setFocusPolicy(Qt::StrongFocus);
  pages_->addWidget(board_);

  // The pages' handlers run through RunEvent, so they get the same error handling and the same
  // AfterEvent as the window's own events.
  const HandlerGuard guard = [this](const std::function<void()>& h) { RunEvent(h); };
  settingsPage_ = new SettingsPage(*program_, pages_);
  helpPage_ = new HelpPage(*program_, pages_);
  logPage_ = new LogPage(*program_, pages_);
  settingsPage_->SetGuard(guard);
  helpPage_->SetGuard(guard);
  logPage_->SetGuard(guard);
  program_->Prefs().Attach(*settingsPage_);
  program_->GetSlides().Attach(settingsPage_->SlideShow());
  program_->Info().Attach(static_cast<HelpView&>(*helpPage_));
  program_->Info().Attach(static_cast<LogView&>(*logPage_));
  // The players and divisions pages are tabs inside the settings page, not pages of the stack.
  playersPage_ = new PlayersPage(*program_, *settingsPage_);
  divisionsPage_ = new DivisionsPage(*program_);
  playersPage_->setObjectName("PlayersPage");
  divisionsPage_->setObjectName("DivisionsPage");
  playersPage_->SetGuard(guard);
  divisionsPage_->SetGuard(guard);
  settingsPage_->AddPage(SettingsTab::Players, playersPage_, " Players  ");
  settingsPage_->AddPage(SettingsTab::Divisions, divisionsPage_, " Divisions ");
  program_->GetPlayers().Attach(static_cast<PlayersPageView&>(*playersPage_));
  program_->GetDivisions().Attach(static_cast<DivisionsPageView&>(*divisionsPage_));
  settingsPage_->setObjectName("Settings");
  helpPage_->setObjectName("help4");
  logPage_->setObjectName("log7");
  pages_->addWidget(settingsPage_);
  pages_->addWidget(helpPage_);
  pages_->addWidget(logPage_);
}

void TFormjudo::ConnectBoard() {
  BoardWidget::Handlers handlers;
  handlers.mouse = [this](const std::string& element, MouseEventKind kind, MouseButton button,
                          bool shift) {
    // Due ticks run before the click, as they do before a menu command.
    RunDueTicksFirst();
    // Capturing by reference works because RunEvent runs the handler before it returns.
    RunEvent([&] { program_->MainBoardMouse(element, kind, button, shift); });
  };
  handlers.rightPress = [this](const std::string& element, const QPoint& globalPos) {
    // The program chooses the pop-up menu for the element; no menu opens when it returns none.
    RunEvent([&] {
      if (const std::optional<Menu> popup = program_->MainBoardPopup(element)) {
        menus_->OpenPopup(*popup, element, globalPos);
      }
    });
  };
  // The hint is a query answered straight away, outside RunEvent, so it does not trigger an
  // AfterEvent refresh.
  handlers.hint = [this](const std::string& element) { return program_->HintFor(element); };
  board_->SetHandlers(std::move(handlers));
}

// ---- Events -----------------------------------------------------------------

void TFormjudo::RunEvent(const std::function<void()>& handler) {
  // AfterEvent follows every handler, in a Guarded call of its own.
  Guarded(dialogs_, handler);
  Guarded(dialogs_, [this] { AfterEvent(); });
}

bool TFormjudo::RunTick(const std::function<void()>& tick) {
  // Refusing a second tick keeps two ticks from running inside each other; the false return tells
  // the caller that nothing ran.
  if (tickRunning_) return false;
  tickRunning_ = true;
  Guarded(dialogs_, tick, Report::Notice);
  Guarded(dialogs_, [this] { AfterEvent(); }, Report::Notice);
  tickRunning_ = false;
  // layoutDue_ is cleared before the nested call, so a layout tick that was put off runs exactly
  // once.
  if (layoutDue_) {
    layoutDue_ = false;
    RunTick([this] { program_->Timer2Tick(); });
  }
  return true;
}

void TFormjudo::RunDueTicksFirst() {
  RunTick([this] { program_->RunDueTicks(); });
}

void TFormjudo::RunCommand(Command command, const CommandContext& context) {
  RunDueTicksFirst();
  RunEvent([&] { program_->Run(command, context); });
}

bool TFormjudo::OperatorKey(const QKeyEvent& key) {
  const std::string shortcut = ShortcutText(key);
  const std::optional<Command> command =
      program_->Commands().ForKey(shortcut, program_->GetPages().ScoreboardShown());
  // An unknown or disabled key returns false, so it goes on to the widget that has the focus.
  if (!command || !program_->Commands().Enabled(*command)) return false;
  // A held key does not repeat the command: a clock key held a moment too
  // long must not start and stop the clock again.
  if (!key.isAutoRepeat()) RunCommand(*command);
  // An auto-repeated key still returns true, so the repeats are swallowed instead of being typed
  // into the focused widget.
  return true;
}

// After every event and tick: the match journal takes the match, the boards
// repaint what changed, the menus follow the program's state, and the tick
// timer is armed anew.
void TFormjudo::AfterEvent() {
  // Returns at once while program_ is unset.
  if (program_ == nullptr) return;
  // The match as it now stands is journaled before the boards show it.
  program_->EventEnded();
  // The main board repaints only what changed; the public window's board refreshes only while that
  // window exists, and slave_ is null once the destructor has deleted it.
  board_->RefreshIfChanged();
  if (slave_ != nullptr) slave_->RefreshBoard();
  menus_->Sync();
  ArmTickTimer();
  for (const auto& timer : coreTimers_) timer->Arm();
}

void TFormjudo::ArmTickTimer() {
  // No due tick stops the timer, so nothing wakes the engine until an event arms it again.
  const std::optional<std::int64_t> due = program_->NextTickDueMs();
  if (!due) {
    tickTimer_.stop();
    return;
  }
  // For example, a tick due at 10500 with the clock at 10200 waits 300 ms; an overdue tick waits 0
  // and fires on the next pass of the event loop. The cap of 86,400,000 ms fits in an int, so the
  // cast cannot overflow.
  const std::int64_t waitMs = std::max<std::int64_t>(0, *due - clock_.MonotonicMs());
  tickTimer_.start(static_cast<int>(std::min<std::int64_t>(waitMs, 24 * 3600 * 1000)));
}

void TFormjudo::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show calls OnShow; later shows, such as a restore after minimising, do not.
  if (shown_) return;
  shown_ = true;
  RunEvent([this] { program_->OnShow(); });
}

void TFormjudo::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Size changes before the start-up sequence belong to the window opening.
  if (shown_) RunEvent([this] { program_->MainWindowResized(); });
}

void TFormjudo::closeEvent(QCloseEvent* event) {
  // The program closes while its windows still exist; then the timers stop, so no tick follows,
  // and the two separate top-level windows are hidden. The close is always accepted.
  RunEvent([this] { program_->Closing(); });
  tickTimer_.stop();
  layoutTimer_.stop();
  slave_->HideForExit();
  movie_->hide();
  event->accept();
}

bool TFormjudo::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed on the application, so this one test suppresses tool tips in every
  // window when the preference is off.
  if (event->type() == QEvent::ToolTip && !program_->Prefs().ToolTipsOn()) return true;
  if (event->type() == QEvent::KeyPress) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    // Only keys typed in this window or in the public window are offered as operator keys; the
    // other windows keep their keys.
    if ((window == this || window == slave_) &&
        OperatorKey(*static_cast<const QKeyEvent*>(event))) {
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFormjudo::ShowAtStart() {
  // Centred at the design size first, so a maximised window has that rectangle to return to when
  // it is restored.
  resize(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(kDesignWidth / 2, kDesignHeight / 2));
  }
  if (program_->HelperMode()) {
    show();
  } else {
    showMaximized();
  }
}

ScreenRect TFormjudo::MainWindowGeometry() const {
  // frameGeometry includes the window frame, so the rectangle is the outer one.
  const QRect frame = frameGeometry();
  return {frame.left(), frame.top(), frame.width(), frame.height()};
}

QWidget* TFormjudo::CurrentPage() const {
  return pages_->currentWidget();
}

// ---- Views --------------------------------------------------------------------

void TFormjudo::ShowPage(Page page) {
  // The array follows Page's values in order: board, settings, help, log. A Page outside these
  // four would index past its end.
  QWidget* const byPage[] = {board_, settingsPage_, helpPage_, logPage_};
  QWidget* target = byPage[static_cast<int>(page)];
  pages_->setCurrentWidget(target);
  // Keys typed on the board must not land in a field of a hidden page.
  target->setFocus();
}

void TFormjudo::ShowHelperNotice(const std::string& text) {
  // Blank until the helper's announcements go wrong; the whole text is the
  // strip's tool tip, where a long one is cut.
  noticeStrip_->setText(ToQString(text));
  noticeStrip_->setToolTip(ToQString(text));
  // The background is filled only while there is text, so an empty notice leaves the strip blank
  // again.
  noticeStrip_->setAutoFillBackground(!text.empty());
}

void TFormjudo::SetWindowTitles(const std::string& applicationTitle,
                                const std::string& mainCaption) {
  // The application title goes to the application's name; the window itself takes the main
  // caption.
  QCoreApplication::setApplicationName(ToQString(applicationTitle));
  setWindowTitle(ToQString(mainCaption));
}

}  // namespace tk::ui
