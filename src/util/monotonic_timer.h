// A timer of the core: on or off, an interval, and due times on the
// monotonic clock. The windows' Qt timers only wake the core up when a due
// time comes; the core decides what is due, so nothing drifts.
#pragma once

#include <cstdint>
#include <optional>

namespace tk {

class MonotonicTimer {
 public:
  explicit MonotonicTimer(std::int64_t intervalMs) : intervalMs_(intervalMs) {}

  bool On() const { return on_; }
  std::int64_t IntervalMs() const { return intervalMs_; }

  // Switches the timer on, counting a full interval from `nowMs`; a timer
  // already on goes on as it was.
  void Start(std::int64_t nowMs) {
    if (!on_) Restart(nowMs);
  }
  // Counts a full interval from `nowMs`, on in any case.
  void Restart(std::int64_t nowMs) {
    on_ = true;
    dueMs_ = nowMs + intervalMs_;
  }
  void Stop() { on_ = false; }
  // A new interval restarts the countdown from `nowMs`; the same one changes
  // nothing. An interval of 0 leaves the timer silent.
  void SetInterval(std::int64_t intervalMs, std::int64_t nowMs) {
    if (intervalMs == intervalMs_) return;
    intervalMs_ = intervalMs;
    dueMs_ = nowMs + intervalMs_;
  }

  // When the next tick falls, if the timer is on and has an interval.
  std::optional<std::int64_t> DueMs() const {
    if (!on_ || intervalMs_ <= 0) return std::nullopt;
    return dueMs_;
  }
  bool DueBy(std::int64_t nowMs) const { return DueMs() && *DueMs() <= nowMs; }
  // The tick due was taken: the next falls an interval after it, or an
  // interval after `nowMs` when the timer fell that far behind (a machine
  // that slept does not get a burst of ticks).
  void Fired(std::int64_t nowMs) {
    dueMs_ += intervalMs_;
    if (dueMs_ <= nowMs) dueMs_ = nowMs + intervalMs_;
  }

 private:
  bool on_ = false;
  std::int64_t intervalMs_;
  std::int64_t dueMs_ = 0;
};

}  // namespace tk
