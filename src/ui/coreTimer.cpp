/*
 * Wraps a single-shot precise Qt timer. Arm sets it from the core's next due time, and when it
 * fires, the core's due ticks run through the event runner.
 */
#include "ui/coreTimer.h"

#include <algorithm>
#include <utility>

namespace tk::ui {

namespace {
// Another tick held the first try up: the next try comes this much later.
constexpr int kRetryMs = 10;
}  // namespace

CoreTimer::CoreTimer(EventRunner& runner, const Clock& clock,
                     std::function<std::optional<std::int64_t>()> nextDueMs,
                     std::function<void()> runDueTicks)
    : runner_(runner),
      clock_(clock),
      nextDueMs_(std::move(nextDueMs)),
      runDueTicks_(std::move(runDueTicks)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // When RunTick refuses the tick by returning false, the tick is tried again 10 ms later rather
    // than dropped.
    if (!runner_.RunTick(runDueTicks_)) timer_.start(kRetryMs);
  });
}

void CoreTimer::Arm() {
  const std::optional<std::int64_t> due = nextDueMs_();
  if (!due) {
    timer_.stop();
    return;
  }
  // A due time already past gives a wait of 0, so the timer fires at once. The wait is capped at
  // one day so that it fits in an int.
  const std::int64_t waitMs = std::max<std::int64_t>(0, *due - clock_.MonotonicMs());
  timer_.start(static_cast<int>(std::min<std::int64_t>(waitMs, 24 * 3600 * 1000)));
}

}  // namespace tk::ui
