// A Qt timer that only wakes a timer of the core up: it is armed for the due
// time the core names, and when it fires the core runs what is due, as a
// tick of the main window (through RunTick, so that it never runs inside
// another tick and its errors are notices).
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "ui/guard.h"

namespace tk::ui {

class CoreTimer {
 public:
  CoreTimer(EventRunner& runner, const Clock& clock,
            std::function<std::optional<std::int64_t>()> nextDueMs,
            std::function<void()> runDueTicks);

  // Armed anew for the core's next due time (after every event and tick).
  void Arm();
  bool Armed() const { return timer_.isActive(); }

 private:
  EventRunner& runner_;
  const Clock& clock_;
  std::function<std::optional<std::int64_t>()> nextDueMs_;
  std::function<void()> runDueTicks_;
  QTimer timer_;
};

}  // namespace tk::ui
