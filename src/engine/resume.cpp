// The match as a record, and the match brought back from one after the
// program ended without closing.
#include "engine/board_elements.h"
#include "engine/match.h"

namespace tk {

using namespace engine;

namespace {

constexpr std::array<Side, 2> kSides = {Side::Blue, Side::White};

}  // namespace

MatchRecord Match::Record() const {
  MatchRecord record;
  record.state = state_;
  record.clockRed = board_.at(kMatchClock).textColor == kClockRed;
  record.noToriMark = NoToriMark();
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    const char* element = ElementsOf(kSides[i]).lastHoldDown;
    record.lastHoldDown[i] = {board_.Caption(element), board_.Visible(element)};
  }
  record.goldenClockStart = goldenClockStart_;
  record.matchSeconds = matchSeconds_;
  record.matchMins = settings_.MatchMins;
  record.matchSecs = settings_.MatchSecs;
  record.goldenMins = settings_.goldenMins;
  record.goldenSecs = settings_.goldenSecs;
  record.banner = {banner_.Text(), banner_.Visible()};
  record.bannerRunningSeconds = banner_.RunningSeconds();
  record.history = history_;
  record.selected = selected_;
  record.undoEnabled = undoEnabled_;
  return record;
}

void Match::Resume(const MatchRecord& record) {
  const MatchState& was = record.state;
  // The lengths the clock runs from, as the interrupted run had them.
  settings_.MatchMins = record.matchMins;
  settings_.MatchSecs = record.matchSecs;
  settings_.goldenMins = record.goldenMins;
  settings_.goldenSecs = record.goldenSecs;
  matchSeconds_ = record.matchSeconds;

  state_.blue = was.blue;
  state_.white = was.white;
  CalcAndColorScores();
  history_ = record.history;
  selected_ = record.selected;
  undoEnabled_ = record.undoEnabled;

  // Both clocks stand still until the referee's Hajime: a clock that ran, or
  // stood frozen by Sono-mama, comes back as after a Matte.
  SetSonoMama(false);
  SetClockRunning(false);
  SetHoldDownTicking(false);
  board_.SetVisible(kHajimeLink, true);
  board_.SetCaption(kHajimeLink, kHajimeText);
  state_.matchStarted = was.matchStarted;
  SetClockSeconds(was.clockSeconds);
  schedule_.ResetClockPhase(ScheduleNowMs());
  const bool stopped = was.clockRunning || was.sonoMama;
  SetClockColour(record.clockRed || stopped ? kClockRed : kClockYellow);
  SetGoldenScore(was.goldenScore);
  goldenClockStart_ = record.goldenClockStart;

  // The hold-down resumes from its last whole second at the next Hajime.
  SetHoldDownActive(was.holdDownActive);
  if (was.holdDownIdle) {
    SetHoldDownIdle();
  } else {
    SetHoldDownSeconds(was.holdDownSeconds);
  }
  schedule_.ResetHoldPhase(ScheduleNowMs());
  state_.holdDownLinger = was.holdDownLinger;
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    const char* element = ElementsOf(kSides[i]).lastHoldDown;
    board_.SetCaption(element, record.lastHoldDown[i].text);
    board_.SetVisible(element, record.lastHoldDown[i].shown);
  }

  if (was.tori == Tori::None) {
    ClearTori();
    if (record.noToriMark) SetNoToriMark(*record.noToriMark);
  } else {
    SetTori(was.tori == Tori::Blue ? Side::Blue : Side::White);
  }
  banner_.Restore(record.banner.text, record.banner.shown, record.bannerRunningSeconds);
  Realign();
}

}  // namespace tk
