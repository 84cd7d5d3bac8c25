#include "program/public_screen.h"

#include <utility>

#include "board/catalogue.h"
#include "board/layout.h"

namespace tk {

namespace {

// Where the public window appears on the first monitor, and its size.
constexpr int kSlaveOffset = 10;
constexpr int kSlaveWidth = 640;
constexpr int kSlaveHeight = 480;

}  // namespace

PublicScreen::PublicScreen(const BoardModel& mainBoard, const TextMeasure& measure,
                         const Screens& screens, std::function<Rgb()> clockBackground)
    : mainBoard_(mainBoard),
      screens_(screens),
      clockBackground_(std::move(clockBackground)),
      board_(PublicBoardCatalogue(), measure) {}

void PublicScreen::Show() {
  const std::vector<ScreenRect> monitors = screens_.Monitors();
  if (monitors.empty()) return;
  const ScreenRect& first = monitors.front();
  view_->ShowAt(first.left + kSlaveOffset, first.top + kSlaveOffset, kSlaveWidth, kSlaveHeight);
}

void PublicScreen::Hide() {
  view_->Close();
  WindowClosed();
}

// A closed public window comes back with its frame, in the normal state, and
// with its copy counter where a new window starts.
void PublicScreen::WindowClosed() {
  view_->SetFrameless(false);
  view_->SetState(SlaveWindowState::Normal);
  ticks_.WindowClosed();
}

void PublicScreen::CopyTick() {
  // The public board's hidden holder Panel36 takes the clock background; its
  // realignment paints the clock panel with it.
  CopyFromMain(mainBoard_, board_, clockBackground_());
  if (ticks_.Tick()) Realign();
}

void PublicScreen::Realign() {
  RealignPublicBoard(board_);
}

}  // namespace tk
