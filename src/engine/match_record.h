// Everything the match engine needs to bring the match on the mat back after
// the program ended without closing: the state, what the board shows beyond
// it (the clock's colour, the hold-down counts on the side panels, the "?" of
// a hold-down without tori, the last-match banner), the lengths the clock
// runs from, and the undo history with its selection.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/match_state.h"

namespace tk {

// A text on the board together with whether it is shown.
struct ShownText {
  std::string text;
  bool shown = false;
  bool operator==(const ShownText&) const = default;
};

struct MatchRecord {
  MatchState state;
  bool clockRed = false;  // otherwise yellow; the hold-down count has the same colour
  // The side the "?" stands on while a hold-down has no tori.
  std::optional<Side> noToriMark;
  // Per Side (Blue, White): the hold-down count at the last Toketa.
  std::array<ShownText, 2> lastHoldDown;
  // The clock value golden score started from (the log's bout length).
  int goldenClockStart = 0;
  // The match length of record (the log's bout length), and the four
  // duration fields of the time settings, which may differ from it once the
  // match started.
  int matchSeconds = 300;
  int matchMins = 5, matchSecs = 0, goldenMins = 3, goldenSecs = 0;
  // The last-match banner and the running seconds it has been shown.
  ShownText banner;
  int bannerRunningSeconds = 0;
  std::vector<std::string> history;
  int selected = -1;
  bool undoEnabled = false;

  bool operator==(const MatchRecord&) const = default;
};

}  // namespace tk
