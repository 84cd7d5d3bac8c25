/*
 * Drives the injury window in two modes: a stopwatch built on RunningTime, and a time-of-day
 * display refreshed by a MonotonicTimer. The owner asks NextDueMs when to come back and calls
 * RunDueTicks at that time. Pause and Reset act on the stopwatch only. Switching back from clock
 * mode, or closing the window, returns to a zeroed stopwatch. Every display change goes through
 * SetDisplay, so display_ and the view show the same text. shownSeconds_ is the second on show,
 * and it decides when the next stopwatch tick falls.
 */
#include "media/injury_timer.h"

#include <utility>

#include "util/text.h"

namespace tk {

namespace {

constexpr const char* kStopwatchAtRest = "0:00 ";
constexpr const char* kClockAtSwitch = "00:00 ";
constexpr const char* kToClockLink = "Clock";
constexpr const char* kToStopwatchLink = "Stopwatch";
constexpr std::int64_t kSecondMs = 1000;

}  // namespace

std::string InjuryClockText(const LocalDateTime& now) {
  // Hours 13 to 23 become 1 to 11, while 0 and 12 are kept. For example, 15:07:09 gives "03" + ":"
  // + "07" + " " = "03:07 ", with the colon because 9 is odd.
  const int hours = now.hour > 12 ? now.hour - 12 : now.hour;
  const char* separator = now.second % 2 == 1 ? ":" : " ";
  return ZeroPad(std::to_string(hours), 2) + separator + ZeroPad(std::to_string(now.minute), 2) +
         " ";
}

InjuryTimer::InjuryTimer(const Clock& clock, std::function<void()> stopMatchClock)
    : clock_(clock), stopMatchClock_(std::move(stopMatchClock)), display_(kStopwatchAtRest) {}

void InjuryTimer::ShowInjuryTimer() {
  // stopMatchClock_ may be empty, so it is called only when set.
  if (stopMatchClock_) stopMatchClock_();
  // The view is filled from the held state before the window is shown, because ShowInjuryWindow
  // returns only after the window has closed.
  view_->ShowDisplay(display_);
  view_->ShowModeLink(mode_ == InjuryMode::Stopwatch ? kToClockLink : kToStopwatchLink);
  view_->ShowInjuryMessage(message_);
  view_->ShowInjuryWindow();
}

void InjuryTimer::SetDisplay(std::string text) {
  display_ = std::move(text);
  view_->ShowDisplay(display_);
}

void InjuryTimer::ShowStopwatch(std::int64_t nowMs) {
  // Truncates to whole seconds: 2,999 ms of running time still shows second 2.
  shownSeconds_ = stopwatch_.ElapsedMs(nowMs) / kSecondMs;
  SetDisplay(SecondsToClockText(static_cast<std::int32_t>(shownSeconds_)) + " ");
}

void InjuryTimer::Play() {
  message_ = TrimBlanks(message_);
  view_->ShowInjuryMessage(message_);
  if (mode_ == InjuryMode::Clock) {
    // In clock mode Play starts the time-of-day timer, and the stopwatch is left alone.
    clockTimer_.Start(clock_.MonotonicMs());
    return;
  }
  stopwatch_.Run(clock_.MonotonicMs(), true);
}

void InjuryTimer::Pause() {
  if (mode_ != InjuryMode::Stopwatch) return;
  stopwatch_.Run(clock_.MonotonicMs(), false);
}

void InjuryTimer::Reset() {
  if (mode_ != InjuryMode::Stopwatch) return;
  // Replaces the running time with a default one, dropping any carried part of a second.
  stopwatch_ = {};
  shownSeconds_ = 0;
  SetDisplay(kStopwatchAtRest);
}

void InjuryTimer::ToStopwatchMode() {
  // Stops the clock timer first, so TimerOn no longer counts it once the mode is the stopwatch.
  clockTimer_.Stop();
  stopwatch_ = {};
  shownSeconds_ = 0;
  mode_ = InjuryMode::Stopwatch;
  view_->ShowModeLink(kToClockLink);
  SetDisplay(kStopwatchAtRest);
}

void InjuryTimer::SwitchMode() {
  if (mode_ == InjuryMode::Clock) {
    ToStopwatchMode();
    return;
  }
  stopwatch_ = {};
  shownSeconds_ = 0;
  // "00:00 " stays on show until the restarted clock timer first fires in RunDueTicks.
  SetDisplay(kClockAtSwitch);
  view_->ShowModeLink(kToStopwatchLink);
  mode_ = InjuryMode::Clock;
  clockTimer_.Restart(clock_.MonotonicMs());
}

void InjuryTimer::Close() {
  view_->CloseInjuryWindow();
  WindowClosed();
}

// The close box skips CloseInjuryWindow but resets exactly as Close does.
void InjuryTimer::WindowClosed() {
  ToStopwatchMode();
}

std::optional<std::int64_t> InjuryTimer::NextDueMs() const {
  if (mode_ == InjuryMode::Clock) return clockTimer_.DueMs();
  if (!stopwatch_.on) return std::nullopt;
  // The next whole second of running time after the one shown.
  const std::int64_t nextMs = (shownSeconds_ + 1) * kSecondMs;
  // At this time carriedMs plus the time since markMs reaches nextMs. For example, with mark
  // 10,000, carried 300 and second 4 shown, the tick falls at 10,000 + 5,000 − 300 = 14,700.
  return stopwatch_.markMs + (nextMs - stopwatch_.carriedMs);
}

void InjuryTimer::RunDueTicks() {
  const std::int64_t nowMs = clock_.MonotonicMs();
  if (mode_ == InjuryMode::Clock) {
    if (!clockTimer_.DueBy(nowMs)) return;
    clockTimer_.Fired(nowMs);
    SetDisplay(InjuryClockText(clock_.Now()));
    return;
  }
  const std::optional<std::int64_t> dueMs = NextDueMs();
  // ShowStopwatch recomputes from the elapsed time, so a late tick jumps straight to the current
  // second instead of stepping through the missed ones.
  if (dueMs && *dueMs <= nowMs) ShowStopwatch(nowMs);
}

}  // namespace tk
