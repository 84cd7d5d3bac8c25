// The injury, time-out and message window: a stopwatch the whole hall can
// read, or the time of day, above a message the operator types. The
// stopwatch counts whole seconds of running time on the monotonic clock and
// carries the part of a second already run across Pause and Play, so it
// never drifts however often it is held.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/view_slot.h"
#include "util/monotonic_timer.h"
#include "util/running_time.h"

namespace tk {

enum class InjuryMode { Stopwatch, Clock };

// What the injury window does for its owner.
class InjuryView {
 public:
  virtual ~InjuryView() = default;
  // Shown modally; returns when the window has closed.
  virtual void ShowInjuryWindow() {}
  virtual void CloseInjuryWindow() {}
  // Panel1, the big display.
  virtual void ShowDisplay(const std::string&) {}
  // Label5, naming the mode a click switches to.
  virtual void ShowModeLink(const std::string&) {}
  // Memo1, the message.
  virtual void ShowInjuryMessage(const std::string&) {}
};

class InjuryTimer {
 public:
  static constexpr const char* kInitialMessage = "Time Out";

  // `stopMatchClock` stops the match clock when it runs.
  InjuryTimer(const Clock& clock, std::function<void()> stopMatchClock);

  void Attach(InjuryView& view) { view_.Attach(view); }

  InjuryMode Mode() const { return mode_; }
  const std::string& Display() const { return display_; }
  const std::string& Message() const { return message_; }
  bool TimerOn() const { return stopwatch_.on || clockTimer_.On(); }

  // "Show Injury Timer": no match time runs while an injury is timed.
  void ShowInjuryTimer();
  // The operator's message as typed; it lives for the program's run.
  void SetMessage(std::string message) { message_ = std::move(message); }
  void Play();
  void Pause();
  void Reset();
  void SwitchMode();
  // "Close" or the window's close box: the next showing starts at zero.
  void Close();
  void WindowClosed();

  // ---- Timing ----------------------------------------------------------------
  std::optional<std::int64_t> NextDueMs() const;
  void RunDueTicks();

 private:
  void SetDisplay(std::string text);
  void ShowStopwatch(std::int64_t nowMs);
  void ToStopwatchMode();

  const Clock& clock_;
  std::function<void()> stopMatchClock_;
  ViewSlot<InjuryView> view_;
  InjuryMode mode_ = InjuryMode::Stopwatch;
  std::string display_;
  std::string message_ = kInitialMessage;
  // The stopwatch's running time.
  RunningTime stopwatch_;
  // The whole seconds of running time the display shows.
  std::int64_t shownSeconds_ = 0;
  // The time of day's second.
  MonotonicTimer clockTimer_{1000};
};

// The time of day as the clock mode shows it: a 12-hour clock ("11", "00"
// and "12" as they are) whose colon blinks, shown on odd seconds.
std::string InjuryClockText(const LocalDateTime& now);

}  // namespace tk
