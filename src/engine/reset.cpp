// Reset ALL between matches, golden score and the bout-length presets.
#include <algorithm>

#include "engine/board_elements.h"
#include "engine/match.h"
#include "util/errors.h"

namespace tk {

using namespace engine;

namespace {

constexpr const char* kKeptUnwritten =
    "The result stays on the banner and on the log page, marked as not in the log, and is "
    "written to the log first at the next Reset ALL that can write it.";

// The question after a log write that failed: the system's reason first.
std::string UnwrittenLogQuestion(const std::string& failure) {
  return failure + "\n\nClear the board anyway? " + kKeptUnwritten;
}

}  // namespace

std::optional<std::string> Match::LogTheMatch(ResetQuestions questions) {
  try {
    return log_.WriteLogLine(board_, LogFacts());
  } catch (const FileError& error) {
    if (questions == ResetQuestions::None) {
      dialogs_.ShowMessage(error.Text() + "\n\n" + kKeptUnwritten);
    } else if (dialogs_.Confirm(UnwrittenLogQuestion(error.Text()), ConfirmButtons::YesNo) !=
               Answer::Yes) {
      return std::nullopt;
    }
  }
  // Built once the operator has answered: the clocks ran meanwhile, and the
  // line is to hold the board that is cleared.
  return TournamentLog::kNotWrittenMark + log_.KeepUnwritten(board_, LogFacts());
}

void Match::ResetAll(ResetQuestions questions) {
  board_.SetVisible(kBlueElements.lastHoldDown, false);
  board_.SetVisible(kWhiteElements.lastHoldDown, false);
  if (questions == ResetQuestions::Ask && settings_.ResetWarning &&
      dialogs_.Confirm("Reset everything, are you sure?", ConfirmButtons::YesCancel) !=
          Answer::Yes) {
    return;
  }
  // The finished match goes to the log before anything is cleared.
  const std::optional<std::string> line = LogTheMatch(questions);
  if (!line) return;
  banner_.SetText(*line);

  SetRawCounts({});
  CalcAndColorScores();
  history_.clear();
  RecordBoardSnapshot();
  board_.SetVisible(kHajimeLink, true);
  Matte();
  ResetClockOnly();
  SetHoldDownActive(false);
  SetSonoMama(false);
  board_.SetCaption(kHajimeLink, kHajimeText);
  SetGoldenScore(false);
  state_.matchStarted = false;
  SetHoldDownIdle();
  SetClockColour(kClockYellow);
  SetClockRunning(false);
  SetHoldDownTicking(false);
  ClearTori();
  banner_.ShowAfterReset(helperMode_);
  if (settings_.PlayersNamePopup && hooks_.moveQueuedPlayers) hooks_.moveQueuedPlayers();
  Realign();
  // After a reset the history holds the zero board only.
  history_.clear();
  RecordBoardSnapshot();
}

LogLineFacts Match::LogFacts() const {
  // The bout length: the time the clock ran down from the match length; after
  // golden score, the match length plus the golden-score time used, so the
  // line never shows a negative or a shortened bout.
  LogLineFacts facts;
  if (state_.goldenScore) {
    facts.boutSeconds = matchSeconds_ + std::max(goldenClockStart_ - state_.clockSeconds, 0);
  } else {
    facts.boutSeconds = std::max(matchSeconds_ - state_.clockSeconds, 0);
  }
  facts.bluePenaltyTotal = state_.blue.PenaltyTotal();
  facts.whitePenaltyTotal = state_.white.PenaltyTotal();
  return facts;
}

void Match::GoldenScoreToggle() {
  if (state_.goldenScore) {
    SetGoldenScore(false);
    ResetClockOnly();
  } else {
    SetGoldenScore(true);
    if (board_.Caption(kHajimeLink) == kMatteText) HajimeMatte();
    ResetClockOnly();
    board_.SetVisible(kHajimeLink, true);
    state_.matchStarted = false;
    SetClockRunning(false);
    SetClockSeconds(GoldenScoreSeconds());
    schedule_.ResetClockPhase(ScheduleNowMs());
    goldenClockStart_ = GoldenScoreSeconds();
    SetClockColour(kClockYellow);
    SetHoldDownIdle();
  }
  Realign();
}

void Match::GoldenScorePreset(int minutes) {
  // The duration rule sets both fields back to half the match length, so a
  // preset restarts golden score when it is on and leaves it off otherwise.
  SetDurationField(DurationField::GoldenMins, minutes);
  SetDurationField(DurationField::GoldenSecs, 0);
  GoldenScoreToggle();
  GoldenScoreToggle();
}

void Match::QuickJumpBouts(int minutes, int seconds) {
  SetDurationField(DurationField::MatchMins, minutes);
  SetDurationField(DurationField::MatchSecs, seconds);
  if (hooks_.applySettings) hooks_.applySettings();
}

}  // namespace tk
