// What the remote helper's signal file costs the scoreboard's main tick, and
// what an import of an entry list of 10,000 lines costs, on the core alone
// (fakes of every port but the disk, where the disk matters).
//   - the poll when nothing changed: one query of the file's time on the
//     real disk, the every-fourth-tick cost while a helper works or not;
//   - the poll that takes over a new file: read, check, names on the board,
//     locks; without a list to reload and with the reload of a list of
//     10,000 players, both on the real disk;
//   - the import of a 10,000-line comma-delimited export with quoted fields:
//     the reader alone, and the whole "Import" (read, append, clean-up and
//     the save of the enlarged list) on an in-memory disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "players/import_file.h"
#include "players/signal_file.h"
#include "support/fake_files.h"
#include "support/fake_views.h"
#include "support/temp_folder.h"

namespace tk::bench {
namespace {

constexpr int kPlayers = 10'000;

// A player file of `count` players in the form the program writes.
std::string PlayerFile(int count) {
  std::vector<PlayerRecord> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    PlayerRecord& row = rows[static_cast<std::size_t>(i)];
    row[PlayerField::firstName] = "first" + std::to_string(i);
    row[PlayerField::lastName] = "last" + std::to_string(i * 7919 % count);
    row[PlayerField::age] = std::to_string(8 + i % 30);
    row[PlayerField::weight] = std::to_string(30 + i % 70);
    row[PlayerField::gender] = i % 2 ? "male" : "female";
    row[PlayerField::club] = "judo club " + std::to_string(i % 150);
    row[PlayerField::pool] = "-" + std::to_string(40 + i % 60) + " kg";
    row[PlayerField::paid] = "no";
  }
  return PlayerFileText(rows);
}

// An export as a spreadsheet program writes it: a heading row, quoted clubs
// with commas, a doubled quote now and then, CR LF.
std::string SpreadsheetExport(int lines) {
  std::string csv = "First name,Last name,Age,Weight,Gender,Club\r\n";
  for (int i = 0; i < lines; ++i) {
    csv += "First" + std::to_string(i) + ",Last" + std::to_string(i) + "," +
           std::to_string(8 + i % 30) + "," + std::to_string(30 + i % 70) + "," +
           (i % 2 ? "M" : "F") + ",\"Judo Club " + std::to_string(i % 150) + ", North" +
           (i % 10 == 0 ? " \"\"Kano\"\"" : "") + "\"\r\n";
  }
  return csv;
}

// A scoreboard on the real disk, its program folder a fresh temporary one.
class Scoreboard {
 public:
  Scoreboard() : program_(disk_, folder_ / "tavelkorn") { program_.P().OnShow(); }
  RemoteHelper& Helper() { return program_.P().GetRemoteHelper(); }
  std::string InFolder(const std::string& name) const { return folder_ / name; }
  DiskFiles& Disk() { return disk_; }
  // A new signal file, dated `step` two-second steps after the epoch.
  void Announce(const std::string& bytes, long step) {
    const std::string path = InFolder("signals.sig");
    disk_.ReplaceBytes(path, bytes);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {step * 2, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  }

 private:
  test::TempFolder folder_;
  DiskFiles disk_;
  test::ProgramOnFakes program_;
};

Announcement HelperAnnouncement(const Scoreboard& board, int reloadPlayers) {
  return {"Ann Lee", "Bo Kim",     "Cy Ng",
          "Di Fox",  "U18       ", {1, 1, reloadPlayers, 0, board.InFolder("players.txt"), ""}};
}

void BM_PollNothingNew(benchmark::State& state) {
  Scoreboard board;
  board.Announce(SignalFileText(HelperAnnouncement(board, 0)), 1);
  board.Helper().PollSignalFile();
  for (auto _ : state) benchmark::DoNotOptimize(board.Helper().PollSignalFile());
}
BENCHMARK(BM_PollNothingNew);

// Takes over a new file at every iteration; `range(0)` players to reload (0:
// no reload).
void BM_PollTakeOver(benchmark::State& state) {
  Scoreboard board;
  const int players = static_cast<int>(state.range(0));
  if (players > 0) board.Disk().ReplaceBytes(board.InFolder("players.txt"), PlayerFile(players));
  const std::string bytes = SignalFileText(HelperAnnouncement(board, players > 0 ? 1 : 0));
  long step = 1;
  for (auto _ : state) {
    state.PauseTiming();
    board.Announce(bytes, ++step);
    state.ResumeTiming();
    if (!board.Helper().PollSignalFile() || !board.Helper().Notice().empty()) {
      state.SkipWithError(board.Helper().Notice().c_str());
    }
  }
}
BENCHMARK(BM_PollTakeOver)->Arg(0)->Arg(kPlayers)->Unit(benchmark::kMicrosecond);

void BM_ReadImportFile(benchmark::State& state) {
  const std::string csv = SpreadsheetExport(kPlayers);
  ImportChoices choices;
  choices.delimiter = ImportDelimiter::Comma;
  choices.headingRow = true;
  for (auto _ : state) {
    const ImportRead read = ReadImportFile(csv, choices);
    if (read.rows.size() != kPlayers) state.SkipWithError("not every line was read");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_ReadImportFile)->Unit(benchmark::kMillisecond);

// "Import" of the export into a named list of 10,000 players: read, append,
// clean-up, save.
void BM_ImportPlayers(benchmark::State& state) {
  test::MemoryFiles files;
  files.Put("/judo/entries.csv", SpreadsheetExport(kPlayers));
  const std::string list = PlayerFile(kPlayers);
  std::unique_ptr<test::ProgramOnFakes> program;
  for (auto _ : state) {
    state.PauseTiming();
    program.reset();
    files.Put("/judo/players.txt", list);
    program = std::make_unique<test::ProgramOnFakes>(files, "/judo/tavelkorn");
    program->P().OnShow();
    ImportChoices choices;
    choices.delimiter = ImportDelimiter::Comma;
    choices.headingRow = true;
    PlayerImport& import = program->P().GetImport();
    import.SetChoices(choices);
    program->dialogs.fileToChoose = "/judo/entries.csv";
    state.ResumeTiming();
    import.ImportPlayers();
    state.PauseTiming();
    if (program->P().GetPlayers().List().rows.size() != 2 * kPlayers) {
      state.SkipWithError("the list did not grow by the file's lines");
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportPlayers)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tk::bench

BENCHMARK_MAIN();
