// Time passing on the fake clock for an owner that keeps timers of its own
// (NextDueMs, RunDueTicks): every tick due runs at its due time, as the
// window's Qt timer would wake it, until `ms` have passed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "support/fakes.h"

namespace tk::test {

template <typename Owner>
void RunTicksFor(FakeClock& clock, Owner& owner, std::int64_t ms) {
  const std::int64_t end = clock.monotonicMs + ms;
  while (const std::optional<std::int64_t> due = owner.NextDueMs()) {
    if (*due > end) break;
    clock.monotonicMs = std::max(clock.monotonicMs, *due);
    owner.RunDueTicks();
  }
  clock.monotonicMs = end;
}

}  // namespace tk::test
