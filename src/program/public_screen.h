// The public board: the copy of the operator's board that the competitors
// and the audience see on the second monitor. It owns the public board's
// model, copies the operator's board into it twice a second and places its
// window.
#pragma once

#include <functional>
#include <string>

#include "board/board_model.h"
#include "board/public_copy.h"
#include "platform/screens.h"
#include "platform/view_slot.h"
#include "settings/settings.h"

namespace tk {

enum class SlaveWindowState { Normal, Maximised };

// What the public window does for its owner.
class PublicWindowView {
 public:
  virtual ~PublicWindowView() = default;
  // Shown in the normal state at the place and size given, in front of the
  // operator's window, which keeps the keyboard.
  virtual void ShowAt(int /*left*/, int /*top*/, int /*width*/, int /*height*/) {}
  virtual void Close() {}
  virtual void SetState(SlaveWindowState) {}
  virtual void SetFrameless(bool) {}
  // The window's place on the desktop, frame included.
  virtual ScreenRect PublicWindowGeometry() const { return {}; }
};

class PublicScreen {
 public:
  // `clockBackground` gives the clock panel's colour chosen on the settings
  // page, which the public board takes at every copy.
  PublicScreen(const BoardModel& mainBoard, const TextMeasure& measure, const Screens& screens,
              std::function<Rgb()> clockBackground);

  void Attach(PublicWindowView& view) { view_.Attach(view); }
  BoardModel& Board() { return board_; }

  // At the first monitor's top left corner + 10, 640 x 480, in the normal state.
  void Show();
  // Closes the window; it comes back framed and in the normal state.
  void Hide();
  // The window was closed by its own frame.
  void WindowClosed();
  void SetState(SlaveWindowState state) { view_->SetState(state); }
  void SetFrameless(bool frameless) { view_->SetFrameless(frameless); }
  ScreenRect WindowGeometry() const { return view_->PublicWindowGeometry(); }
  // The copy tick (500 ms while the window is shown): copies the operator's
  // board, and lays the public board out again at every eleventh tick.
  void CopyTick();
  void Realign();

 private:
  const BoardModel& mainBoard_;
  const Screens& screens_;
  std::function<Rgb()> clockBackground_;
  BoardModel board_;
  PublicBoardTicks ticks_;
  ViewSlot<PublicWindowView> view_;
};

}  // namespace tk
