// Time that runs only while it is switched on, on the monotonic clock: the
// part already run when it stops is carried to the next start, so stopping
// and starting again never loses or adds a fraction of a second.
#pragma once

#include <cstdint>

namespace tk {

struct RunningTime {
  bool on = false;
  std::int64_t carriedMs = 0;  // what had run at `markMs`
  std::int64_t markMs = 0;

  std::int64_t ElapsedMs(std::int64_t nowMs) const {
    return on ? carriedMs + (nowMs - markMs) : carriedMs;
  }
  // Starts or stops the time at `nowMs`; the same state changes nothing.
  void Run(std::int64_t nowMs, bool run) {
    if (run == on) return;
    carriedMs = ElapsedMs(nowMs);
    markMs = nowMs;
    on = run;
  }
};

}  // namespace tk
