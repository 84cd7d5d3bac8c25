#include "ui/slaveU2.h"

#include <QCloseEvent>
#include <QWindow>
#include <QVBoxLayout>

#include "ui/boardWidget.h"
#include "ui/fonts.h"
#include "ui/judoUnit1.h"
#include "ui/menus.h"

namespace tk::ui {

namespace {
constexpr int kCopyPeriodMs = 500;
constexpr const char* kCaption =
    "Tavelkorn - Second Screen Slave - DRAG me across to the \"public\" monitor !";
}  // namespace

TFormslave2::TFormslave2(Program& program, TFormjudo& owner, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), owner_(owner) {
  setWindowTitle(kCaption);
  setFont(ToQFont(Font{"MS Sans Serif", 8}));
  // Only the main window's closing ends the program; and showing the public
  // board leaves the keyboard with the operator's window.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAttribute(Qt::WA_ShowWithoutActivating, true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  board_ = new BoardWidget(program_.PublicBoard(), this);
  board_->setObjectName("SlaveBoard");
  layout->addWidget(board_);

  BoardWidget::Handlers handlers;
  handlers.mouse = [this](const std::string& element, MouseEventKind kind, MouseButton button,
                          bool) {
    owner_.RunEvent([&] { program_.PublicBoardMouse(element, kind, button); });
  };
  handlers.rightPress = [this](const std::string& element, const QPoint& globalPos) {
    owner_.RunEvent(
        [&] { owner_.Menus().OpenPopup(Program::PublicBoardPopup(), element, globalPos); });
  };
  board_->SetHandlers(std::move(handlers));

  copyTimer_.setInterval(kCopyPeriodMs);
  connect(&copyTimer_, &QTimer::timeout, this,
          [this] { owner_.RunTick([this] { program_.GetPublicScreen().CopyTick(); }); });
}

TFormslave2::~TFormslave2() = default;

void TFormslave2::RefreshBoard() {
  board_->RefreshIfChanged();
}

// A maximised window is taken down first and mapped afresh: asked to leave
// the maximised state and to change its size at once, a window manager may
// keep the first and refuse the second, leaving the window maximised with a
// board laid out for the small size.
void TFormslave2::ShowAt(int left, int top, int width, int height) {
  setWindowState(Qt::WindowNoState);
  setGeometry(left, top, width, height);
  ShowInFront();
}

void TFormslave2::ShowInFront() {
  if (windowState() & Qt::WindowMaximized) {
    showMaximized();
  } else {
    show();
  }
  raise();
}

void TFormslave2::SetState(SlaveWindowState state) {
  const bool maximise = state == SlaveWindowState::Maximised;
  if (!isVisible()) {
    // Remembered for the next showing.
    setWindowState(maximise ? Qt::WindowMaximized : Qt::WindowNoState);
  } else if (maximise) {
    showMaximized();
    raise();
  } else {
    showNormal();
    raise();
  }
}

// The frame changes in place, on the window as it stands: the native window
// is neither taken down nor mapped again, so the window system keeps its
// state (maximised stays maximised) and its place.
void TFormslave2::SetFrameless(bool frameless) {
  if (windowFlags().testFlag(Qt::FramelessWindowHint) == frameless) return;
  const Qt::WindowFlags flags = frameless ? windowFlags() | Qt::FramelessWindowHint
                                          : windowFlags() & ~Qt::FramelessWindowHint;
  overrideWindowFlags(flags);
  if (QWindow* window = windowHandle()) window->setFlags(flags);
}

ScreenRect TFormslave2::PublicWindowGeometry() const {
  const QRect frame = frameGeometry();
  return {frame.left(), frame.top(), frame.width(), frame.height()};
}

// Whatever changed the size (the window system, a maximise, a new frame), the
// board is laid out for the size it is painted at, so that no part of the
// window keeps an old picture.
void TFormslave2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  owner_.RunEvent([this] { program_.GetPublicScreen().Realign(); });
}

void TFormslave2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) copyTimer_.start();
}

void TFormslave2::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) copyTimer_.stop();
}

void TFormslave2::closeEvent(QCloseEvent* event) {
  // The close box of the frame: the program hides the window its own way.
  event->accept();
  owner_.RunEvent([this] { program_.GetPublicScreen().WindowClosed(); });
}

}  // namespace tk::ui
