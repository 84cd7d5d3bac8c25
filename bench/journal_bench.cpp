// What the match journal costs a tick: the main tick and the hold-down tick
// handlers (the ticks that fall due, then the end of the event, where the
// journal is saved) with the journal off, on an in-memory disk, on the real
// disk written at once (with its flush to the disk, and, for comparison,
// without it), and on the real disk written by the journal's own thread as
// the program does. Every tick of a
// running clock changes the match, so every timed tick writes a journal.
// Reports the median, the 99th percentile and the largest handler time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "support/fake_files.h"
#include "support/fake_views.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tk::bench {
namespace {

enum class Journal { Off, Memory, DiskAtOnce, DiskAtOnceUnflushed, DiskInBackground };

// The real disk, replacing a file by a temporary one renamed over it but
// without flushing either to the disk: what skipping the flush would save.
class UnflushedDiskFiles : public DiskFiles {
 public:
  void ReplaceBytes(const std::string& path, std::string_view bytes) override {
    const std::string temporary = path + ".unflushed";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0) ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
      throw FileError::CannotCreate(path, "failed");
    }
  }
};

// A started scoreboard with its clock running, on fakes of every port but
// the disk.
class Scoreboard {
 public:
  explicit Scoreboard(Journal journal) : journal_(journal) {
    Files& files = journal == Journal::Memory || journal == Journal::Off
                       ? static_cast<Files&>(memory_)
                   : journal == Journal::DiskAtOnceUnflushed ? static_cast<Files&>(unflushed_)
                                                             : static_cast<Files&>(disk_);
    const std::string folder = journal == Journal::Memory || journal == Journal::Off
                                   ? std::string("/judo")
                                   : folder_.Path();
    // The longest bout and the hold-down going on to 99: long runs of ticks.
    files.ReplaceBytes(folder + "/tavelkorn.ini",
                       "MatchMins = 30\r\nMatchSecs = 59\r\nMONsterKosenRules = 1\r\n");
    program_ = std::make_unique<Program>(
        ProgramPorts{measure_, clock_, dialogs_, sound_, screens_, shell_, files},
        folder + "/tavelkorn", std::vector<std::string>{});
    test::AttachViews(*program_, view_, rewrite_);
    program_->MainBoard().SetRootSize(1920, 1080);
    if (journal == Journal::DiskInBackground) program_->Journal().WriteInBackground();
    program_->OnShow();
    EndEvent();
    NewMatch();
  }

  Program& P() { return *program_; }
  test::FakeClock& Clock() { return clock_; }

  // The ticks due now, then the end of their event.
  void Tick() {
    program_->RunDueTicks();
    EndEvent();
  }
  void EndEvent() {
    if (journal_ != Journal::Off) program_->EventEnded();
  }
  // A fresh bout with the clock running and tori on Blue.
  void NewMatch() {
    program_->Run(Command::ResetAll);
    program_->Run(Command::BlueIsTori);
    program_->Run(Command::HajimeMatte);
    EndEvent();
  }
  bool ClockNearlyOut() const { return program_->GetMatch().State().clockSeconds < 5; }
  void Flush() { program_->Journal().Flush(); }

 private:
  Journal journal_;
  test::TempFolder folder_;
  test::MemoryFiles memory_;
  DiskFiles disk_;
  UnflushedDiskFiles unflushed_;
  test::FakeTextMeasure measure_;
  test::FakeClock clock_;
  test::FakeDialogs dialogs_;
  test::FakeSound sound_;
  test::FakeScreens screens_;
  test::FakeShell shell_;
  test::FakeView view_;
  test::FakeRewriteDialog rewrite_;
  std::unique_ptr<Program> program_;
};

using Clock = std::chrono::steady_clock;

// Times `handler` as the iteration and keeps every time for the percentiles.
template <typename Handler>
void TimeIteration(benchmark::State& state, std::vector<double>& micros, Handler&& handler) {
  const Clock::time_point start = Clock::now();
  handler();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.SetIterationTime(seconds);
  micros.push_back(seconds * 1e6);
}

void Report(benchmark::State& state, std::vector<double> micros) {
  std::sort(micros.begin(), micros.end());
  const auto at = [&micros](double share) {
    return micros[std::min(micros.size() - 1, static_cast<std::size_t>(share * micros.size()))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

void Label(benchmark::State& state) {
  static const char* const kNames[] = {
      "journal off", "journal in memory", "journal on disk at once with flush",
      "journal on disk at once without flush", "journal on disk in the background"};
  state.SetLabel(kNames[state.range(0)]);
}

// The main tick of a running clock: the clock steps, the journal is written.
void BM_MainTick(benchmark::State& state) {
  Scoreboard board(static_cast<Journal>(state.range(0)));
  std::vector<double> micros;
  for (auto _ : state) {
    board.Clock().Advance(1000);
    TimeIteration(state, micros, [&board] { board.Tick(); });
    if (board.ClockNearlyOut()) board.NewMatch();
  }
  board.Flush();
  if (board.P().GetMatch().State().clockSeconds == 30 * 60 + 59) {
    state.SkipWithError("the clock never stepped");
  }
  Report(state, std::move(micros));
  Label(state);
}

// The hold-down tick, half a second after the main tick: the count rises,
// and at 15, 20 and 25 seconds tori's counts change.
void BM_HoldDownTick(benchmark::State& state) {
  Scoreboard board(static_cast<Journal>(state.range(0)));
  board.Clock().Advance(500);
  board.P().Run(Command::OsaeKomiToketa);
  board.EndEvent();
  std::vector<double> micros;
  bool awarded = false;
  for (auto _ : state) {
    board.Clock().Advance(500);
    board.Tick();  // the main tick, not timed
    board.Clock().Advance(500);
    TimeIteration(state, micros, [&board] { board.Tick(); });
    awarded = awarded || board.P().GetMatch().State().blue.ippon > 0;
    if (board.P().GetMatch().State().holdDownSeconds >= 90 || board.ClockNearlyOut()) {
      board.NewMatch();
      board.Clock().Advance(500);
      board.P().Run(Command::OsaeKomiToketa);
      board.EndEvent();
    }
  }
  board.Flush();
  if (!awarded) state.SkipWithError("no hold-down awarded");
  Report(state, std::move(micros));
  Label(state);
}

void Modes(benchmark::internal::Benchmark* b) {
  for (Journal mode : {Journal::Off, Journal::Memory, Journal::DiskAtOnce,
                       Journal::DiskAtOnceUnflushed, Journal::DiskInBackground}) {
    b->Arg(static_cast<int>(mode));
  }
  b->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);
}
BENCHMARK(BM_MainTick)->Apply(Modes);
BENCHMARK(BM_HoldDownTick)->Apply(Modes);

}  // namespace
}  // namespace tk::bench

BENCHMARK_MAIN();
