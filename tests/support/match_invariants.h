// What holds after every operation of the match and every step of time: the
// board shows what the raw counts derive, the clock and the hold-down count
// agree with their displays, the links and marks follow the state, the undo
// history ends with the counts as they stand, and no tick is left overdue.
// The soak test and the simulated tournament day check them after every step.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "board/board_model.h"
#include "board/elements.h"
#include "engine/match.h"
#include "settings/settings.h"
#include "util/text.h"

namespace tk::test {

// The twelve counts of an undo snapshot line.
inline std::array<int, 12> ParseSnapshot(const std::string& line) {
  std::array<int, 12> counts{};
  std::istringstream in(line);
  std::string field;
  for (int& count : counts) {
    std::getline(in, field, '|');
    count = std::stoi(field);
  }
  return counts;
}

// After time has passed no tick is left due; an operation may make one due
// at once (the second owed after an end-of-match stop).
enum class Overdue { NoneLeft, AtMostNow };

class MatchInvariants {
 public:
  MatchInvariants(const Match& match, const BoardModel& board, const Settings& settings)
      : match_(match), board_(board), settings_(settings) {}

  void Check(std::int64_t nowMs, Overdue overdue) const {
    const MatchState& s = match_.State();
    for (int count : match_.RawCounts()) ASSERT_GE(count, 0);

    const bool kosen = settings_.MONsterKosenRules;
    CheckSide(DeriveShownScores(s.blue, s.white, kosen), kBlueElements);
    CheckSide(DeriveShownScores(s.white, s.blue, kosen), kWhiteElements);

    ASSERT_GE(s.clockSeconds, 0);
    EXPECT_EQ(board_.Caption(kMatchClock), SecondsToClockText(s.clockSeconds));
    EXPECT_EQ(board_.at(kHoldDownCount).textColor, board_.at(kMatchClock).textColor);
    ASSERT_GE(s.holdDownSeconds, 0);
    ASSERT_LE(s.holdDownSeconds, 99);
    if (s.holdDownIdle) {
      EXPECT_EQ(board_.Caption(kHoldDownCount), "00");
      EXPECT_EQ(s.holdDownSeconds, 0);
    } else {
      EXPECT_EQ(board_.Caption(kHoldDownCount), std::to_string(s.holdDownSeconds));
    }
    if (s.holdDownTicking) {
      EXPECT_TRUE(s.holdDownActive);
    }
    EXPECT_EQ(board_.Caption(kOsaeKomiLink), s.holdDownActive ? "Toketa F6   " : "Osae Komi F6");
    EXPECT_EQ(board_.Caption(kSonoMamaLink), s.sonoMama ? "Yoshi F9   " : "SonoMama F9");
    EXPECT_EQ(board_.Visible(kGoldenScoreSign), s.goldenScore);
    CheckTori(s.tori);

    ASSERT_FALSE(match_.History().empty());
    EXPECT_EQ(ParseSnapshot(match_.History().back()), match_.RawCounts());
    const std::optional<std::int64_t> due = match_.NextTickDueMs();
    ASSERT_TRUE(due.has_value());
    if (overdue == Overdue::NoneLeft) {
      EXPECT_GT(*due, nowMs);
    } else {
      EXPECT_GE(*due, nowMs);
    }
  }

 private:
  void CheckSide(const ShownScores& shown, const SideElements& side) const {
    EXPECT_EQ(board_.Caption(side.ippon), std::to_string(shown.shownIppon));
    EXPECT_EQ(board_.Caption(side.wazari), std::to_string(shown.shownWazari));
    EXPECT_EQ(board_.Caption(side.yuko), std::to_string(shown.shownYuko));
    const PenaltyMarks marks = PenaltyMarksFor(shown);
    EXPECT_EQ(board_.Caption(side.shido), marks.shidoCaption);
    EXPECT_EQ(board_.Caption(side.legGrab), marks.legGrabCaption);
  }

  void CheckTori(Tori tori) const {
    const std::string b = board_.Caption(kBluePenaltyColumn);
    const std::string bs = board_.Caption(kBlueToriSquare);
    const std::string w = board_.Caption(kWhitePenaltyColumn);
    const std::string ws = board_.Caption(kWhiteToriSquare);
    if (tori == Tori::Blue) {
      EXPECT_EQ(b + bs + "|" + w + ws, "ToriT|");
    } else if (tori == Tori::White) {
      EXPECT_EQ(b + bs + "|" + w + ws, "|ToriT");
    } else {
      // Empty, or the blinking "?" on one side.
      EXPECT_TRUE(b + bs + w + ws == "" || b + bs + w + ws == "??") << b << bs << w << ws;
    }
  }

  const Match& match_;
  const BoardModel& board_;
  const Settings& settings_;
};

}  // namespace tk::test
