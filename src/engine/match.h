// The match engine: every operation on the match on the mat (clocks, score
// and penalty entry, hold-down, derived board values, undo and rewrite, reset
// and golden score). Each operation changes MatchState and writes the
// elements of the operator's board that show it at once; the clock value and
// Label15, the hold-down count and Label3, are always written together.
//
// Operations run one at a time on the interface thread and run to their end.
// Errors (a log that cannot be written, a buzzer file that cannot be played)
// are exceptions that end the operation; what was already changed stays.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "board/palette.h"
#include "engine/match_record.h"
#include "engine/match_state.h"
#include "engine/tick_schedule.h"
#include "media/buzzer.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/view_slot.h"
#include "records/last_match_banner.h"
#include "records/tournament_log.h"
#include "settings/settings.h"

namespace tk {

// Calls into the parts of the program around the match. Each may be empty;
// an empty hook is an empty step.
struct MatchHooks {
  std::function<void()> realignPanels;      // RealignPanels of the operator's board
  // Every 4th main tick outside helper mode; false when the signal file is to
  // be read again at the next tick.
  std::function<bool()> pollSignalFile;
  std::function<void()> moveQueuedPlayers;  // ResetAll, when PlayersNamePopup is on
  std::function<void()> applySettings;      // ApplySettings of the settings page
};

// The four duration fields of the "  Time Settings  " page.
enum class DurationField { MatchMins, MatchSecs, GoldenMins, GoldenSecs };

enum class MouseButton { Left, Right, Middle };

// What the board shows for one Side, derived from both Sides' raw counts.
struct ShownScores {
  int shownIppon = 0, shownWazari = 0, shownYuko = 0;
  int shownShido = 0, shownLegGrabs = 0, shownHansoku = 0;
  bool operator==(const ShownScores&) const = default;
};

// The rules of the board: penalties of the opponent score for X; two wazari
// make an ippon and ippon is capped at one unless the Kosen switch is on.
ShownScores DeriveShownScores(const SideCounts& x, const SideCounts& opponent, bool kosen);

// How a Side's penalty card and markers look for its shown values.
struct PenaltyMarks {
  std::string shidoCaption;    // "0", "3", "2H", "H"
  bool shidoSerious = false;   // serious colour instead of the normal one
  std::string legGrabCaption;  // "L", "1L", "2L"
  bool legGrabOn = false;
  bool hansokuOn = false;  // the "H" marker on its penalty-on colour
  bool operator==(const PenaltyMarks&) const = default;
};
PenaltyMarks PenaltyMarksFor(const ShownScores& shown);

// A raw count that ends the match: ippon 1, wazari 2, shido 4, leg grabs 3 or
// hansoku-make 1.
bool HasMatchEndingCount(const SideCounts& counts);

// Half the match length, rounded to the nearest second with halves going to
// the even neighbour (241 s gives 120, 243 s gives 122).
int HalfMatchSeconds(int matchSeconds);

// Who answers the questions of Reset ALL: the operator, or nobody (the reset
// of the start-up, which clears the board whatever happens and tells why when
// its log line could not be written).
enum class ResetQuestions { Ask, None };

// Ranges of the rewrite dialog's fields, in snapshot order.
inline constexpr std::array<IntRange, 6> kRewriteRanges = {IntRange{0, 9},  IntRange{0, 9},
                                                           IntRange{0, 20}, IntRange{0, 9},
                                                           IntRange{0, 9},  IntRange{0, 9}};

// The fields of the rewrite dialog that the operator changed, by index in
// snapshot order; the others are empty.
using RewriteEdits = std::array<std::optional<int>, 12>;

// The rewrite dialog, the match's own window.
class ScoreRewriteView {
 public:
  virtual ~ScoreRewriteView() = default;
  // Shows the twelve raw counts (Blue ippon, wazari, yuko, shido, leg grabs,
  // hansoku-make, then White's) until "Ok" or "Cancel", Blue's panel in
  // `bluePanel`. The clocks keep running meanwhile, so a hold-down may award
  // a score: `liveCounts` gives the counts as they stand (brought into the
  // fields' ranges), and every field the operator has not touched follows
  // them. Returns the fields the operator changed on "Ok"; nothing on
  // "Cancel" or the close box.
  virtual std::optional<RewriteEdits> Edit(const std::function<std::array<int, 12>()>& liveCounts,
                                           Rgb bluePanel) {
    (void)liveCounts;
    (void)bluePanel;
    return std::nullopt;
  }
};

struct MatchServices {
  BoardModel& board;  // the operator's board
  Settings& settings;
  const Clock& clock;
  Dialogs& dialogs;
  Buzzer& buzzer;
  TournamentLog& log;
  LastMatchBanner& banner;
};

class Match {
 public:
  Match(MatchServices services, bool helperMode);

  const MatchState& State() const { return state_; }
  bool HelperMode() const { return helperMode_; }
  void SetHooks(MatchHooks hooks) { hooks_ = std::move(hooks); }
  void Attach(ScoreRewriteView& view) { rewriteView_.Attach(view); }

  // ---- Timing -------------------------------------------------------------
  // Starts the main tick's rhythm (start of the program).
  void StartTimers();
  // Runs every main and hold-down tick due by now, in time order; at most
  // kMaxTicksPerRun of them, the rest at the next call.
  void RunDueTicks();
  static constexpr int kMaxTicksPerRun = 32;
  // When the next tick is due on the monotonic clock, if any.
  std::optional<std::int64_t> NextTickDueMs() const;
  bool MainTimerOn() const { return mainTimerOn_; }

  // ---- Match clock --------------------------------------------------------
  void MainTick();
  void HajimeMatte();
  // True while the Hajime - Matte link offers Matte: the referee's Hajime is
  // in force (the clock may stand still for Sono-mama or at the end).
  bool ClockOnHajime() const;
  void Matte();
  void ResetClockOnly();
  // Sets a duration field (brought into its range); a real change runs
  // DurationChanged, which may set the golden-score fields in turn.
  void SetDurationField(DurationField field, int value);
  void DurationChanged();
  void EmergencyClockSet();
  void EndOfMatchTest();
  int MatchSeconds() const { return matchSeconds_; }
  // matchSeconds from MatchMins and MatchSecs, as the settings apply does.
  void RecomputeMatchSeconds();
  int GoldenScoreSeconds() const;

  // ---- Score and penalty entry ------------------------------------------
  void AddScore(Side side, CountKind kind);
  void AddPenalty(Side side, CountKind kind) { AddScore(side, kind); }
  void SetTori(Side side);
  void ClearTori();

  // ---- Hold-down ----------------------------------------------------------
  void OsaeKomiToketa();
  void SonoMamaYoshi();
  void HoldDownTick();
  void AdjustHoldDownSeconds(MouseButton button, bool shift);
  void LingerStep();
  // Running time of the clock since its last step, and counting time of the
  // hold-down since its last tick.
  std::int64_t ClockPhaseMs() const { return schedule_.ClockPhaseMs(clock_.MonotonicMs()); }
  std::int64_t HoldPhaseMs() const { return schedule_.HoldPhaseMs(clock_.MonotonicMs()); }

  // ---- Derived board values ---------------------------------------------
  void CalcAndColorScores();
  const BoardPalette& Palette() const { return palette_; }
  void SetPalette(const BoardPalette& palette) { palette_ = palette; }

  // ---- Undo and rewrite ---------------------------------------------------
  void RecordBoardSnapshot();
  void StepBackOneSnapshot();
  bool UndoEnabled() const { return undoEnabled_; }
  const std::vector<std::string>& History() const { return history_; }
  int SelectedSnapshot() const { return selected_; }
  // Opens the rewrite dialog.
  void RewriteScores();
  // The "Ok" of the rewrite dialog: each count the operator changed, brought
  // into its field's range; the others stay as they are now.
  void ApplyRewrite(const RewriteEdits& edits);
  std::array<int, 12> RawCounts() const;
  // The raw counts as the rewrite dialog's fields show them.
  std::array<int, 12> RewriteFieldCounts() const;
  // What the bout length in the log line is made of.
  LogLineFacts LogFacts() const;

  // ---- Reset, golden score, presets -------------------------------------
  // The finished match goes to the log, then the board is cleared. A log that
  // cannot be written does not trap the board: the operator reads why and
  // may clear it anyway; its line is then kept, shown on the banner as not
  // written, and written first at the next reset that can write.
  void ResetAll(ResetQuestions questions = ResetQuestions::Ask);
  void GoldenScoreToggle();
  void GoldenScorePreset(int minutes);
  // 1:30 is (1, 30); the others (N, 0).
  void QuickJumpBouts(int minutes, int seconds);

  // ---- Resuming after an unclean end ----------------------------------------
  // What the match must keep to be brought back as it stands now.
  MatchRecord Record() const;
  // Brings the match back as the record has it, with both clocks stopped: the
  // clock waits for the referee's Hajime, a hold-down is paused at its last
  // whole second. The record is taken as valid (the journal checks it).
  void Resume(const MatchRecord& record);

 private:
  // The one place each pair of value and display is written.
  void SetClockSeconds(std::int32_t seconds);
  void SetClockColour(Rgb colour);
  void SetHoldDownSeconds(std::int32_t seconds);
  void SetHoldDownIdle();
  // What the hold-down display shows for the count.
  std::string HoldDownCaption() const;
  void SetClockRunning(bool running);
  void SetHoldDownTicking(bool ticking);
  void SetMainTimerOn(bool on);
  void SetGoldenScore(bool on);
  void SetHoldDownActive(bool active);
  void SetSonoMama(bool on);
  void SetToriCaptions(const char* blue, const char* white);
  // The "?" of a hold-down without tori, on one Side's panel and square.
  void SetNoToriMark(Side side);
  std::optional<Side> NoToriMark() const;
  void SetRawCounts(const std::array<int, 12>& counts);
  void ScheduleUpdate();
  // Inside a tick, the tick's due time; otherwise the monotonic clock.
  std::int64_t ScheduleNowMs() const;
  void RunTick(const DueTick& tick);
  void StepClock();
  void BlinkNoTori();
  void Realign();
  // The log line of the finished match, as the banner shows it; nothing when
  // it could not be written and the board is to stay as it is.
  std::optional<std::string> LogTheMatch(ResetQuestions questions);
  void Buzz();
  void PaintSide(Side side, const ShownScores& shown);

  BoardModel& board_;
  Settings& settings_;
  const Clock& clock_;
  Dialogs& dialogs_;
  Buzzer& buzzer_;
  TournamentLog& log_;
  LastMatchBanner& banner_;
  bool helperMode_;
  MatchHooks hooks_;
  ViewSlot<ScoreRewriteView> rewriteView_;

  MatchState state_;
  BoardPalette palette_ = StartPalette();
  int matchSeconds_ = 300;
  int pollCounter_ = 0;
  bool mainTimerOn_ = true;
  bool timersStarted_ = false;
  TickSchedule schedule_;
  std::optional<std::int64_t> tickDueMs_;  // set while a scheduled tick runs
  bool clockStepOwed_ = false;             // a second this tick used, not yet shown
  // The clock value golden score started from, for the log's bout length.
  int goldenClockStart_ = 0;

  std::vector<std::string> history_;
  int selected_ = -1;
  bool undoEnabled_ = false;
};

}  // namespace tk
