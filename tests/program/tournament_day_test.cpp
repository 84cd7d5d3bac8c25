// Eight hours of a tournament at full speed on the fake clock and the
// in-memory disk: matches started, scored, held down, undone, rewritten,
// reset and logged; pairs picked and moved on; the player list edited and
// sorted; divisions picked; the slideshow run and stepped; the remote
// helper's announcements taken over. No exception
// escapes any step, the match's invariants hold after every one, the log
// holds one whole line per reset, and the process's resident memory grows by
// less than 1 MB over the day.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "players/signal_file.h"
#include "program/program_rig.h"
#include "support/match_invariants.h"
#include "util/text.h"

namespace tk::test {
namespace {

constexpr std::int64_t kDayMs = 8LL * 3600 * 1000;
constexpr int kPlayers = 64;

// The process's resident memory in bytes.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// A sanitizer keeps freed memory aside for a while, so resident memory says
// nothing about leaks there (LeakSanitizer does).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif
#elif defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

class TournamentDay : public ProgramRig {
 protected:
  // One thing that happens on the mat or that the operator does between
  // matches, chosen by weight.
  struct Errand {
    const char* what;
    int weight;
    std::function<void()> run;
  };

  void SetUp() override {
    std::string players;
    for (int i = 0; i < kPlayers; ++i) {
      players += "Player" + std::to_string(i) + "\tClub" + std::to_string(i % 7) + "\t" +
                 std::to_string(10 + i % 30) + "\t" + std::to_string(30 + i % 60) +
                 "\tmale\tclub\t-60 Kg\tyes\t\t\t\t\r\n";
    }
    WriteFile("players.txt", players);
    WriteFile("sample_divisions.txt", "-60 Kg (under 60 Kg)\r\n-73 Kg (under 73 Kg)\r\nOpen\r\n");
    clock_.now = {2006, 12, 25, 8, 0, 0};
    Start();
    view_.FireLayoutTimer(P());
    rewrite_.operate = [this]() -> std::optional<RewriteEdits> {
      Pass(Between(500, 4'000));  // the clocks run while the dialog is open
      if (Pick(3) == 0) return std::nullopt;
      RewriteEdits edits;
      edits[static_cast<std::size_t>(Pick(12))] = Between(0, 3);
      return edits;
    };
    view_.editPlayer = [this](const PlayerDetails& shown) -> std::optional<PlayerDetails> {
      PlayerDetails details = shown;
      details.firstName = "Late" + std::to_string(++added_);
      details.lastName = "Entry";
      details.age = std::to_string(Between(8, 40));
      details.weight = std::to_string(Between(25, 120));
      details.paid = Pick(2) == 0;
      return details;
    };
    view_.pickDivision = [this](DivisionDialogState& state) {
      state.caption = DivisionCaptionOfLine(
          state.lines.at(static_cast<std::size_t>(Pick(static_cast<int>(state.lines.size())))));
      return true;
    };
  }

  // ---- Time ---------------------------------------------------------------
  std::optional<std::int64_t> NextDue() const {
    std::optional<std::int64_t> due = program_->NextTickDueMs();
    const std::optional<std::int64_t> slide = program_->GetSlideshow().NextDueMs();
    if (!due || (slide && *slide < *due)) due = slide;
    return due;
  }
  // Lets `ms` pass, every tick running when it falls due; the local time
  // follows the monotonic clock from 8 o'clock.
  void Pass(std::int64_t ms) {
    const std::int64_t end = clock_.monotonicMs + ms;
    for (std::optional<std::int64_t> due = NextDue(); due && *due <= end; due = NextDue()) {
      SetTime(std::max(*due, clock_.monotonicMs));
      program_->RunDueTicks();
      program_->GetSlideshow().RunDueTicks();
    }
    SetTime(end);
  }
  void SetTime(std::int64_t ms) {
    clock_.monotonicMs = ms;
    const std::int64_t seconds = ms / 1000;
    clock_.now.hour = static_cast<int>(8 + seconds / 3600);
    clock_.now.minute = static_cast<int>(seconds / 60 % 60);
    clock_.now.second = static_cast<int>(seconds % 60);
  }

  // ---- Steps ----------------------------------------------------------------
  // Runs one step; nothing may escape it, and the match's invariants hold
  // after it.
  void Step(const char* what, const std::function<void()>& step,
            Overdue overdue = Overdue::AtMostNow) {
    SCOPED_TRACE(what);
    ++steps_;
    try {
      step();
    } catch (const std::exception& error) {
      ADD_FAILURE() << what << " let an exception escape: " << error.what();
    }
    program_->EventEnded();
    MatchInvariants(P().GetMatch(), Board(), P().GetSettings()).Check(clock_.monotonicMs, overdue);
  }

  // An operation pressed twice with some time between: a start and its end.
  std::function<void()> Twice(void (Match::*press)(), int loMs, int hiMs) {
    return [this, press, loMs, hiMs] {
      Match& match = P().GetMatch();
      (match.*press)();
      Pass(Between(loMs, hiMs));
      (match.*press)();
    };
  }

  // What happens on the mat while the match runs, chosen by weight.
  std::vector<Errand> MatchEvents() {
    Match* const match = &P().GetMatch();
    return {
        {"score", 2,
         [=, this] {
           match->AddScore(Pick(2) ? Side::Blue : Side::White, kAllCountKinds[Pick(4)]);
         }},
        {"hold-down", 1,
         [=, this] {
           match->SetTori(Pick(2) ? Side::Blue : Side::White);
           Twice(&Match::OsaeKomiToketa, 3'000, 26'000)();
         }},
        {"undo", 1,
         [=] {
           if (match->UndoEnabled()) match->StepBackOneSnapshot();
         }},
        {"rewrite", 1, [=] { match->RewriteScores(); }},
        {"Matte and Hajime", 1, Twice(&Match::HajimeMatte, 1'000, 15'000)},
        {"Sono-mama and Yoshi", 1, Twice(&Match::SonoMamaYoshi, 500, 5'000)},
        {"nothing", 3, [] {}},
    };
  }

  // One of the errands, chosen by weight.
  const Errand& Choose(const std::vector<Errand>& errands) {
    int total = 0;
    for (const Errand& errand : errands) total += errand.weight;
    int draw = Pick(total);
    for (const Errand& errand : errands) {
      if ((draw -= errand.weight) < 0) return errand;
    }
    return errands.back();
  }

  void RunMatch() {
    Match& match = P().GetMatch();
    Step("Hajime", [&] { match.HajimeMatte(); });
    const std::vector<Errand> events = MatchEvents();
    const std::int64_t boutEnd = clock_.monotonicMs + Between(60'000, 330'000);
    while (clock_.monotonicMs < boutEnd) {
      Step(
          "time", [&] { Pass(Between(1'000, 20'000)); }, Overdue::NoneLeft);
      const Errand& event = Choose(events);
      Step(event.what, event.run);
    }
    if (Pick(6) == 0) Step("golden score", [&] { match.GoldenScoreToggle(); });

    const std::string log = TodaysLog();
    const std::size_t lines = Lines(log).size();
    Step("Reset ALL", [&] { P().Run(Command::ResetAll); });
    ++resets_;
    // One more whole line, the result of the match.
    const std::string bytes = files_.Bytes(log);
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    const std::vector<std::string> after = Lines(log);
    ASSERT_EQ(after.size(), lines + 1);
    EXPECT_TRUE(after.back().starts_with(clock_.ShortDate(clock_.now) + " ")) << after.back();
    EXPECT_NE(after.back().find(" MatchDuration="), std::string::npos) << after.back();
    EXPECT_NE(after.back().find(" - Scores(White):  Yuko="), std::string::npos) << after.back();
  }

  std::vector<Errand> Errands() {
    // The errands outlive this call: they hold the owners by pointer.
    Players* const players = &P().GetPlayers();
    Pairing* const pairing = &P().GetPairing();
    Slideshow* const show = &P().GetSlideshow();
    const auto someRow = [=, this] { return Pick(static_cast<int>(players->List().rows.size())); };
    return {
        {"pick the next pair", 6,
         [=, this] {
           // The pick list as of the last settings apply.
           pairing->RefreshPickList(players->List());
           const int entries = static_cast<int>(pairing->PickList().size());
           view_.pickChoices = {Pick(entries), Pick(entries)};
           pairing->PickPlayers(Pair::Next);
         }},
        {"swap the pairs", 1,
         [=, this] { Pick(2) ? pairing->SwapCurrentPlayers() : pairing->SwapNextPlayers(); }},
        {"add a player", 2, [=] { players->AddPlayer(); }},
        {"edit a player", 2,
         [=] {
           players->SelectRow(someRow());
           players->EditPlayer();
         }},
        {"delete a player", 1,
         [=] {
           if (players->List().rows.size() <= kPlayers / 2) return;
           players->SelectRow(someRow());
           players->DeletePlayer();
         }},
        {"sort the list", 2,
         [=, this] {
           players->HeadingClicked(std::array{0, 1, 2, 3, 5, 6, 9}[Pick(7)]);
         }},
        {"drag a row", 1, [=] { players->MoveRow(someRow(), someRow()); }},
        {"payment", 1, [=, this] { Pick(2) ? players->MarkAllUnpaid() : players->UndoUnpaid(); }},
        {"pick a division", 2, [=, this] { P().Run(Command::PickDivision); }},
        {"slideshow", 2,
         [=, this] {
           show->Open();
           show->Start();
           Pass(Between(10'000, 60'000));
           show->NextSlide();
           show->PreviousSlide();
           show->Stop();
           show->Close();
         }},
        {"the helper announces", 2, [this] { HelperAnnounces(); }},
    };
  }

  // The helper on the other PC announces a next pair, now and then asking
  // for both lists again; within a few seconds the board shows the pair.
  void HelperAnnounces() {
    const std::string blue = "Helper Blue" + std::to_string(Pick(kPlayers));
    const std::string white = "Helper White" + std::to_string(Pick(kPlayers));
    const int reload = Pick(3) == 0 ? 1 : 0;
    const Announcement announcement{
        Board().Caption(kBlueName),
        blue,
        Board().Caption(kWhiteName),
        white,
        Board().Caption(kBlueDivision),
        {0, 0, reload, reload, InFolder("players.txt"), InFolder("sample_divisions.txt")}};
    // The shared folder stamps each new file at least a two-second step later.
    files_.nowMs = announcedMs_ = std::max(announcedMs_ + 2'000, clock_.monotonicMs);
    files_.Put(InFolder("signals.sig"), SignalFileText(announcement));
    Pass(Between(4'000, 8'000));
    EXPECT_EQ(Board().Caption(kBlueNextName), blue);
    EXPECT_EQ(Board().Caption(kWhiteNextName), white);
    EXPECT_EQ(P().GetRemoteHelper().Notice(), "");
  }

  void BetweenMatches() {
    const std::vector<Errand> errands = Errands();
    for (int n = Between(1, 3); n > 0; --n) {
      const Errand& errand = Choose(errands);
      Step(errand.what, errand.run);
      Step(
          "time", [&] { Pass(Between(5'000, 60'000)); }, Overdue::NoneLeft);
    }
  }

  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  std::mt19937 random_{20061225};
  int added_ = 0;
  std::int64_t announcedMs_ = 0;
  long steps_ = 0;
  int resets_ = 0;
};

TEST_F(TournamentDay, EightHoursKeepTheBoardTrueTheLogWholeAndTheMemoryFlat) {
  // The first match and errands set up what lasts all day (caches, the
  // pages of the lists); memory is measured from there.
  RunMatch();
  BetweenMatches();
  const long before = ResidentBytes();
  const int logLinesBefore = static_cast<int>(Lines(TodaysLog()).size());
  const int resetsBefore = resets_;

  while (clock_.monotonicMs < kDayMs && !HasFailure()) {
    RunMatch();
    BetweenMatches();
  }
  const long after = ResidentBytes();
  ASSERT_FALSE(HasFailure());

  EXPECT_GE(resets_, 60);
  EXPECT_EQ(static_cast<int>(Lines(TodaysLog()).size()) - logLinesBefore, resets_ - resetsBefore);
  std::printf(
      "tournament-day: %.1f hours, %d resets, %ld steps, %d players; resident memory "
      "%ld KiB before, %ld KiB after, growth %ld KiB\n",
      static_cast<double>(clock_.monotonicMs) / 3.6e6, resets_, steps_,
      static_cast<int>(P().GetPlayers().List().rows.size()), before / 1024, after / 1024,
      (after - before) / 1024);
  if (kMemoryIsMeasurable) {
    EXPECT_LT(after - before, 1024 * 1024);
  }
}

}  // namespace
}  // namespace tk::test
