// A long random run of every engine operation and of time passing, with the
// board checked against the raw state after every step; and at the steps in
// between the match journal written, read back and resumed by a second
// engine, whose board must equal this one element by element, its clocks
// stopped.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <tuple>

#include "engine_rig.h"
#include "program/journal_format.h"
#include "support/match_invariants.h"
#include "util/text.h"

namespace tk::test {
namespace {

constexpr int kSteps = 120'000;

// What an element shows.
auto Looks(const Element& e) {
  return std::tie(e.caption, e.visible, e.enabled, e.textColor, e.background, e.font.pointSize,
                  e.rect.left, e.rect.top, e.rect.width, e.rect.height);
}

class Soak {
 public:
  explicit Soak(unsigned seed) : rng_(seed) {
    rig_.Ready();
    rig_.rewrite.operate = [this]() -> std::optional<RewriteEdits> {
      RewriteEdits edits;
      for (std::optional<int>& field : edits) {
        if (Pick(3) == 0) field = Between(-2, 25);
      }
      if (Pick(2) != 0) return std::nullopt;
      return edits;
    };
  }

  void Step(int step) {
    const std::array<int, 12> before = rig_.M().RawCounts();
    const std::int32_t clockBefore = rig_.S().clockSeconds;
    std::optional<std::array<int, 12>> undoTarget;
    bool entry = false;
    std::optional<std::int64_t> ranMs;
    switch (Pick(24)) {
      case 0:
      case 1:
        rig_.M().AddScore(Pick(2) ? Side::Blue : Side::White, kAllCountKinds[Pick(6)]);
        entry = true;
        break;
      case 2:
        if (!rig_.M().UndoEnabled()) break;
        undoTarget =
            ParseSnapshot(rig_.M().History()[std::max(rig_.M().SelectedSnapshot() - 1, 0)]);
        if (countsBeforeEntry_) {
          EXPECT_EQ(*undoTarget, *countsBeforeEntry_) << step;
        }
        rig_.M().StepBackOneSnapshot();
        break;
      case 3: {
        const std::size_t lines = rig_.M().History().size();
        rig_.M().RewriteScores();
        entry = rig_.M().History().size() != lines;
        break;
      }
      case 4: {
        if (Pick(8) != 0) break;
        rig_.settings.ResetWarning = Pick(2) == 0;
        const Answer answer = Pick(2) ? Answer::Yes : Answer::Cancel;
        rig_.dialogs.answers = {answer};
        const auto history = rig_.M().History();
        rig_.M().ResetAll();
        rig_.dialogs.answers.clear();
        if (!rig_.settings.ResetWarning || answer == Answer::Yes) {
          EXPECT_EQ(rig_.M().History().size(), 1u) << step;
          EXPECT_EQ(rig_.M().RawCounts(), (std::array<int, 12>{})) << step;
          EXPECT_EQ(rig_.S().clockSeconds, rig_.M().MatchSeconds()) << step;
          EXPECT_FALSE(rig_.S().clockRunning) << step;
        } else {
          EXPECT_EQ(rig_.M().History(), history) << step;
        }
        break;
      }
      case 5:
        rig_.M().GoldenScoreToggle();
        break;
      case 6:
        rig_.M().GoldenScorePreset(Between(1, 3));
        break;
      case 7: {
        static constexpr std::pair<int, int> kBouts[] = {{1, 30}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
        const auto [mins, secs] = kBouts[Pick(5)];
        rig_.M().QuickJumpBouts(mins, secs);
        break;
      }
      case 8:
        rig_.M().SetDurationField(static_cast<DurationField>(Pick(4)), Between(-1, 35));
        break;
      case 9:
        rig_.settings.emergencyMins = Between(0, 3);
        rig_.settings.emergencySecs = Between(0, 59);
        rig_.M().EmergencyClockSet();
        break;
      case 10:
        if (Pick(3) == 0)
          rig_.M().ClearTori();
        else
          rig_.M().SetTori(Pick(2) ? Side::Blue : Side::White);
        break;
      case 11:
        rig_.M().OsaeKomiToketa();
        break;
      case 12:
        rig_.M().SonoMamaYoshi();
        break;
      case 13:
        rig_.M().AdjustHoldDownSeconds(static_cast<MouseButton>(Pick(3)), Pick(4) == 0);
        break;
      case 14:
        if (Pick(4) == 0) {
          rig_.settings.MONsterKosenRules = !rig_.settings.MONsterKosenRules;
        } else {
          rig_.settings.NeWazaWaitForRef = !rig_.settings.NeWazaWaitForRef;
        }
        rig_.M().CalcAndColorScores();  // as the settings apply does
        break;
      case 15:
      case 16:
        rig_.M().HajimeMatte();
        break;
      case 18: {
        // A pair or a division called onto the board, texts of any bytes.
        std::string text;
        for (int i = Between(0, 12); i > 0; --i) text += static_cast<char>(Between(1, 255));
        rig_.board.SetCaption(kJournalTexts[Pick(static_cast<int>(kJournalTexts.size()))].element,
                              text);
        break;
      }
      case 17: {
        // The event loop stalled: the ticks owed are caught up.
        const std::int64_t ms = Between(2'000, 40'000);
        rig_.clock.Advance(ms);
        rig_.M().RunDueTicks();
        rig_.Run(0);
        ranMs = ms;
        break;
      }
      default: {
        const std::int64_t ms = Between(1, 3'000);
        rig_.Run(ms);
        ranMs = ms;
        break;
      }
    }
    if (undoTarget) {
      EXPECT_EQ(rig_.M().RawCounts(), *undoTarget) << step;
    }
    if (ranMs) {
      const std::int32_t stepped = clockBefore - rig_.S().clockSeconds;
      EXPECT_GE(stepped, 0) << step;
      EXPECT_LE(stepped, *ranMs / 1000 + 2) << step;
    }
    countsBeforeEntry_.reset();
    if (entry && rig_.M().RawCounts() != before) countsBeforeEntry_ = before;
    CheckInvariants(step, ranMs ? Overdue::NoneLeft : Overdue::AtMostNow);
    // Every third step: the steps fall at random among the operations, so
    // every kind of state is resumed thousands of times.
    if (step % 3 == 0) CheckResume(step);
  }

 private:
  void CheckInvariants(int step, Overdue overdue) {
    SCOPED_TRACE(step);
    MatchInvariants(rig_.M(), rig_.board, rig_.settings).Check(rig_.clock.monotonicMs, overdue);
  }

  // The journal of this step, read back and resumed by the second engine, as
  // the restarted program would after a crash right now.
  void CheckResume(int step) {
    SCOPED_TRACE(step);
    const JournalContents written = TakeJournal(rig_.M(), rig_.board, 1);
    const JournalContents read = ParseJournal(FormatJournal(written));
    ASSERT_EQ(read, written);
    // The restarted program reads the settings file, which still holds the
    // lengths of its start: the journal brings the run's lengths back.
    resumed_.settings = rig_.settings;
    const Settings fresh;
    for (int Settings::*length : {&Settings::MatchMins, &Settings::MatchSecs, &Settings::goldenMins,
                                  &Settings::goldenSecs}) {
      resumed_.settings.*length = fresh.*length;
    }
    ResumeFromJournal(read, resumed_.M(), resumed_.board);

    // Both clocks stand still; a clock that ran or was frozen shows red.
    MatchRecord expected = written.match;
    const bool stopped = expected.state.clockRunning || expected.state.sonoMama;
    expected.state.clockRunning = expected.state.holdDownTicking = expected.state.sonoMama = false;
    expected.clockRed = expected.clockRed || stopped;
    ASSERT_EQ(resumed_.M().Record(), expected);
    EXPECT_EQ(resumed_.M().MatchSeconds(), rig_.M().MatchSeconds());
    EXPECT_EQ(resumed_.M().LogFacts().boutSeconds, rig_.M().LogFacts().boutSeconds);
    EXPECT_FALSE(resumed_.M().ClockOnHajime());

    for (const Element& was : rig_.board.Elements()) {
      Element want = was;
      if (want.name == kHajimeLink) {
        want.caption = "Hajime F5";
        want.visible = true;
      }
      if (want.name == kSonoMamaLink) want.caption = "SonoMama F9";
      if (stopped && (want.name == kMatchClock || want.name == kHoldDownCount)) {
        want.textColor = 0xFF0000;
      }
      const Element& got = resumed_.board.at(want.name);
      // A label sized to its caption follows the caption set above.
      if (want.caption != was.caption) want.rect = got.rect;
      ASSERT_EQ(Looks(got), Looks(want)) << want.name;
    }
  }

  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  std::mt19937 rng_;
  EngineRig rig_;
  EngineRig resumed_;
  std::optional<std::array<int, 12>> countsBeforeEntry_;
};

TEST(Soak, RandomOperationsKeepTheBoardTrueToTheState) {
  Soak soak(20061225);
  for (int step = 0; step < kSteps; ++step) {
    soak.Step(step);
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace tk::test
