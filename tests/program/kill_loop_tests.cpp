// Every file the program rewrites, and the log it appends to, on the real
// disk while the writing process is killed with SIGKILL at random moments. A
// child process saves the file again and again, alternating between two
// versions, and is killed; then the file must be the one version or the
// other, never a mixture, and every line of the log whole or, when the kill
// cut an append short, a torn line standing alone, never one glued onto
// another. A replacement cut short leaves only its own temporary file, which
// the next start removes.
//
// TK_KILLS sets the kills per file (100 here; bench/kill_loop.sh runs 1,000),
// TK_KILL_SEED the seed of the random moments. Each file's figures are
// printed as one "kill-loop:" line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "board/catalogue.h"
#include "media/slides.h"
#include "platform/disk_files.h"
#include "players/divisions.h"
#include "players/pairing.h"
#include "players/players.h"
#include "players/remote_helper.h"
#include "program/journal_format.h"
#include "program/match_journal.h"
#include "records/tournament_log.h"
#include "settings/config_file.h"
#include "settings/settings.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tk::test {
namespace {

int EnvNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// A long text, so that a file spans several pages of the disk and a kill can
// fall in the middle of writing it.
std::string Long(const std::string& word, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += word + std::to_string(i) + " ";
  return text;
}

// The owners a save runs through, on the real disk in one folder.
struct Owners {
  explicit Owners(const std::string& folder) : folder(folder + "/") {}

  std::string folder;
  DiskFiles disk;
  FakeDialogs dialogs;
  FakeTextMeasure measure;
  FakeClock clock;
  Signals signals{false};
  BoardModel board{MainBoardCatalogue(), measure};
  std::string listPath = folder + "players.txt";
  std::string divisionsPath = folder + "divisions.txt";
};

// One file the program rewrites: its name, and how a run saves its version
// 0 or 1 (`start` sets the owner up in the folder and returns the save).
struct Rewritten {
  const char* name;
  const char* file;
  std::function<std::function<void(int version)>(Owners&)> start;
};

std::vector<Rewritten> RewrittenFiles() {
  return {
      {"settings", "tavelkorn.ini",
       [](Owners& o) {
         return [&o](int version) {
           Settings settings;
           settings.MatchMins = version == 0 ? 5 : 4;
           settings.MajorSound = Long(version == 0 ? "buzzer" : "gong", 300);
           settings.MinorSound = Long("ding", 300);
           WriteConfig(o.disk, o.folder + "tavelkorn.ini", settings);
         };
       }},
      {"player list", "players.txt",
       [](Owners& o) {
         auto players = std::make_shared<Players>(
             PlayersParts{o.disk, o.dialogs, o.signals, o.listPath, {}}, o.folder);
         PlayerRows rows;
         for (int i = 0; i < 300; ++i) {
           PlayerRecord row;
           row[PlayerField::firstName] = "first" + std::to_string(i * 7919 % 300);
           row[PlayerField::lastName] = "last" + std::to_string(i * 104729 % 300);
           row[PlayerField::club] = "judo club of the valley";
           rows.push_back(row);
         }
         if (!o.disk.Exists(o.listPath)) o.disk.ReplaceBytes(o.listPath, PlayerFileText(rows));
         players->SilentLoadPlayers();
         // Sorted by first name or by last name, each sort saving the list.
         return [players](int version) { players->SortPlayers(version); };
       }},
      {"divisions", "divisions.txt",
       [](Owners& o) {
         auto divisions =
             std::make_shared<Divisions>(DivisionsParts{o.board, o.disk, o.dialogs, o.signals,
                                                        o.divisionsPath, [&o] { return o.folder; }},
                                         o.folder);
         if (!o.disk.Exists(o.divisionsPath)) o.disk.ReplaceBytes(o.divisionsPath, "");
         return [divisions](int version) {
           DivisionList lines;
           for (int i = 0; i < 200; ++i) {
             lines.push_back((version == 0 ? "-" : "+") + std::to_string(i) + " Kg (pool " +
                             std::to_string(i) + " of the day)");
           }
           divisions->EditLines(lines);
           divisions->SaveDivisions();
         };
       }},
      {"slides", "tavelkorn.sli",
       [](Owners& o) {
         auto slides = std::make_shared<Slides>(o.disk, o.dialogs, o.folder + "tavelkorn.sli");
         slides->LoadSlideList();
         slides->PickTab(0);
         return [slides](int version) {
           slides->SetText(Long(version == 0 ? "Welcome" : "Final", 200));
           slides->StoreSlide();
         };
       }},
      {"signal file", "signals.sig",
       [](Owners& o) {
         // The helper's own owners, as its picks announce themselves.
         struct Helper {
           explicit Helper(Owners& o)
               : signals(true),
                 pairing({o.board, settings, signals, [] {}, [] { return Rgb{0x0000FF}; }}),
                 players({o.disk, o.dialogs, signals, o.listPath, {}}, o.folder),
                 divisions({o.board, o.disk, o.dialogs, signals, o.divisionsPath,
                            [&o] { return o.folder; }},
                           o.folder),
                 helper({signals, pairing, players, divisions, o.disk, shell, [] {}}, "tavelkorn",
                        o.folder) {}
           Settings settings;
           Signals signals;
           FakeShell shell;
           Pairing pairing;
           Players players;
           Divisions divisions;
           RemoteHelper helper;
         };
         auto h = std::make_shared<Helper>(o);
         return [h, &o](int version) {
           o.board.SetCaption(kBlueNextName, Long(version == 0 ? "Ann" : "Zoe", 20));
           h->signals.state.lockPlayers = version;
           h->helper.WriteSignalFile();
         };
       }},
      {"match journal", "tavelkorn.journal",
       [](Owners& o) {
         auto writer = std::make_shared<JournalWriter>(o.disk, o.folder + "tavelkorn.journal");
         auto contents = std::make_shared<JournalContents>(
             ParseJournal(ReadFileBytes(std::string(TK_TEST_DATA) + "/match_sample.journal")));
         return [writer, contents](int version) {
           contents->texts[0] = version == 0 ? "Ann Lee" : "Zoe Kim";
           contents->match.state.clockSeconds = version == 0 ? 201 : 17;
           writer->Write(FormatJournal(*contents));
           if (writer->LastFailure()) throw Error(*writer->LastFailure());
         };
       }},
  };
}

// Runs `work` in a child process, kills it with SIGKILL after a random
// moment, and waits for it. False when the child ended by itself.
bool RunAndKill(const std::function<void()>& work, std::mt19937& random) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      work();
    } catch (...) {
    }
    ::_exit(3);  // the work never ends by itself
  }
  if (child < 0) return false;
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, 25'000)(random)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KillLoop : public ::testing::Test {
 protected:
  int kills_ = EnvNumber("TK_KILLS", 100);
  std::mt19937 random_{static_cast<unsigned>(EnvNumber("TK_KILL_SEED", 20061225))};
};

TEST_F(KillLoop, EveryRewrittenFileIsTheOldOrTheNewVersionNeverTorn) {
  for (const Rewritten& rewritten : RewrittenFiles()) {
    SCOPED_TRACE(rewritten.name);
    // The two versions as the program writes them.
    std::string versions[2];
    {
      TempFolder scratch;
      Owners owners(scratch.Path());
      const std::function<void(int)> save = rewritten.start(owners);
      for (int version : {0, 1}) {
        save(version);
        versions[version] = ReadFileBytes(scratch / rewritten.file);
      }
    }
    ASSERT_NE(versions[0], versions[1]);

    TempFolder folder;
    const std::string path = folder / rewritten.file;
    WriteFileBytes(path, versions[0]);
    int seen[2] = {0, 0};
    int cutShort = 0;
    for (int kill = 0; kill < kills_; ++kill) {
      ASSERT_TRUE(RunAndKill(
          [&] {
            Owners owners(folder.Path());
            const std::function<void(int)> save = rewritten.start(owners);
            for (int version = 0;; version ^= 1) save(version);
          },
          random_))
          << "the saving process ended by itself";
      const std::string bytes = ReadFileBytes(path);
      ASSERT_TRUE(bytes == versions[0] || bytes == versions[1])
          << "kill " << kill << ": a torn file of " << bytes.size() << " bytes";
      ++seen[bytes == versions[1] ? 1 : 0];

      // Beside it at most the temporary file of the killed replacement,
      // which the next start removes.
      DiskFiles disk;
      std::vector<std::string> names = disk.FileNames(folder.Path());
      std::erase(names, rewritten.file);
      ASSERT_LE(names.size(), 1u) << testing::PrintToString(names);
      if (!names.empty()) {
        ASSERT_NE(names[0].find(DiskFiles::kTemporaryMark), std::string::npos) << names[0];
        ++cutShort;
        disk.RemoveUnfinishedReplacements(folder.Path());
        ASSERT_EQ(disk.FileNames(folder.Path()), std::vector<std::string>{rewritten.file});
      }
    }
    std::printf(
        "kill-loop: %-14s %5d kills: %5d old, %5d new, %5d cut a replacement short "
        "(its temporary file removed), 0 torn\n",
        rewritten.name, kills_, seen[0], seen[1], cutShort);
  }
}

TEST_F(KillLoop, TheLogHoldsWholeLinesAndATornLineStandsAlone) {
  TempFolder folder;
  // Long names make a line of some hundred bytes, so that appends cross the
  // pages of the disk, where a kill can cut a write short.
  const auto prepare = [](Owners& o) {
    o.board.SetCaption(kBlueName, Long("Ann", 20));
    o.board.SetCaption(kWhiteName, Long("Bo", 20));
  };
  Owners parent(folder.Path());
  prepare(parent);
  TournamentLog log(folder.Path(), parent.clock, parent.disk);
  const std::string line = log.BuildLine(parent.clock.Now(), parent.board, LogLineFacts{});
  const std::string path = log.TodaysFileName();

  for (int kill = 0; kill < kills_; ++kill) {
    ASSERT_TRUE(RunAndKill(
        [&] {
          Owners owners(folder.Path());
          prepare(owners);
          TournamentLog childLog(folder.Path(), owners.clock, owners.disk);
          for (;;) childLog.WriteLogLine(owners.board, LogLineFacts{});
        },
        random_));
  }
  // The next start's reset appends once more.
  log.WriteLogLine(parent.board, LogLineFacts{});

  const std::string bytes = ReadFileBytes(path);
  ASSERT_TRUE(bytes.ends_with("\r\n"));
  const std::vector<std::string> lines = SplitTextLines(bytes);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], TournamentLog::HeaderLine());
  EXPECT_EQ(lines[1], TournamentLog::HeaderRule());
  int whole = 0;
  int torn = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i] == line) {
      ++whole;
      continue;
    }
    // Cut short by a kill: the start of a line, and nothing glued after it.
    ASSERT_TRUE(!lines[i].empty() && line.starts_with(lines[i]))
        << "line " << i + 1 << " is neither whole nor a torn line alone: " << lines[i];
    ++torn;
  }
  EXPECT_EQ(lines.back(), line);
  EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
  std::printf(
      "kill-loop: %-14s %5d kills: %5d whole lines, %5d torn lines standing alone, "
      "0 glued\n",
      "log", kills_, whole, torn);
}

}  // namespace
}  // namespace tk::test
