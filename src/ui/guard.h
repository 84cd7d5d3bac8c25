// The one error guard at the window boundary: every event handler and timer
// tick runs through it, so an error ends that event only and the operator
// reads its message; the program goes on.
#pragma once

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

#include "platform/dialogs.h"
#include "util/errors.h"

namespace tk::ui {

// How an error is shown: in a box that waits for the operator, or, for a
// timer's tick, in a notice that does not hold up the clocks.
enum class Report { Box, Notice };

// Shows an error; a box that cannot be shown leaves the text on the standard
// error stream, so that nothing leaves the guard.
inline void ShowError(Dialogs& dialogs, Report report, const std::string& text) noexcept {
  try {
    if (report == Report::Box) {
      dialogs.ShowMessage(text);
    } else {
      dialogs.ShowNotice(text);
    }
  } catch (...) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
}

// Runs the handler; an error it raises is shown as a message. Nothing else in
// the windows catches the program's errors, and nothing thrown ever reaches
// Qt's event loop, which cannot carry an exception.
template <typename Handler>
void Guarded(Dialogs& dialogs, Handler&& handler, Report report = Report::Box) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    // A fault of the program itself too: still better shown than a dead board.
    ShowError(dialogs, report, TextOf(error));
  } catch (...) {
    ShowError(dialogs, report, "Unknown error");
  }
}

// Runs one event of any window: the handler under the guard, then what every
// event needs afterwards (the boards repaint what changed, the menus follow
// the program's state, the tick timer is armed for the next due tick).
class EventRunner {
 public:
  virtual ~EventRunner() = default;
  virtual void RunEvent(const std::function<void()>& handler) = 0;
  // A timer's tick. Ticks run also while a box or dialog of an operation is
  // open, so that the clocks on both boards never stand still; a tick never
  // runs inside another tick (the result is then false), and its errors are
  // shown as notices.
  virtual bool RunTick(const std::function<void()>& tick) = 0;
};

}  // namespace tk::ui
