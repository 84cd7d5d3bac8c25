// The remote helper and the scoreboard through the signal file, on an
// in-memory disk and the fake clock: what the helper announces and when, the
// scoreboard's poll with its two-second steps, its locks and reloads, and
// files that cannot be taken over, which never stop the match, never open a
// box and never make the scoreboard write a file.
#include "board/elements.h"
#include "players/signal_file.h"
#include "program/program_rig.h"
#include "support/fixtures.h"

namespace tk::test {
namespace {

using namespace std::string_literals;

class RemoteHelperTest : public ProgramRig {
 protected:
  std::string SignalFile() const { return InFolder("signals.sig"); }
  RemoteHelper& Helper() { return P().GetRemoteHelper(); }
  // `seconds` main ticks on the fake clock.
  void Seconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      clock_.Advance(1000);
      P().RunDueTicks();
    }
  }
  // The signal file as the helper last wrote it.
  Announcement Written() {
    const SignalFileRead read = ReadSignalFile(files_.Bytes(SignalFile()));
    EXPECT_TRUE(read.announcement) << read.error;
    return read.announcement.value_or(Announcement{});
  }
  // A file the helper wrote, stamped `ms` by the shared folder's clock.
  void Announce(const Announcement& announcement, std::int64_t ms) {
    files_.nowMs = ms;
    PutSignalFile(SignalFileText(announcement));
  }
  void PutSignalFile(const std::string& bytes) { files_.Put(SignalFile(), bytes); }
  // What the helper announces while it holds both lists.
  Announcement Holding(const std::string& list, const std::string& pools) {
    return {"Ann Lee", "Bo Kim",     "Cy Ng",
            "Di Fox",  "U18       ", {1, 1, 1, 1, InFolder(list), InFolder(pools)}};
  }
  std::vector<std::string> Names() {
    return {Board().Caption(kBlueName), Board().Caption(kBlueNextName), Board().Caption(kWhiteName),
            Board().Caption(kWhiteNextName), Board().Caption(kBlueDivision)};
  }
  std::vector<std::string> FirstNames() {
    std::vector<std::string> names;
    for (const PlayerRecord& row : P().GetPlayers().List().rows) {
      names.push_back(row[PlayerField::firstName]);
    }
    return names;
  }
  // The disk without the signal file, to see that nothing else was written.
  std::map<std::string, MemoryFile> DiskBesidesTheSignalFile() {
    std::map<std::string, MemoryFile> disk = files_.Contents();
    disk.erase(SignalFile());
    return disk;
  }
  // The scoreboard with a player file and divisions, its clock running.
  void StartScoreboardMidMatch() {
    WriteFile("players.txt", Fixture("players_normalised.txt"));
    WriteFile("sample_divisions.txt", Fixture("sample_divisions.txt"));
    WriteFile("day2.txt",
              "cy\tng" + std::string(10, '\t') + "\r\nann\tlee" + std::string(10, '\t') + "\r\n");
    WriteFile("day2_pools.txt", "U18 (under 18)\r\nOpen\r\n");
    Start();
    P().Run(Command::HajimeMatte);
  }
};

TEST_F(RemoteHelperTest, TheHelperAnnouncesItsStartEveryPickAndItsClose) {
  WriteFile("players.txt", Fixture("players_sample.txt"));
  WriteFile("sample_divisions.txt", Fixture("sample_divisions.txt"));
  Start({"h"});
  Announcement a = Written();
  EXPECT_EQ(a.state,
            (SignalState{1, 1, 1, 1, InFolder("players.txt"), InFolder("sample_divisions.txt")}));
  EXPECT_EQ(a.currentBlue, "Next Player ");  // the start-up reset moved the queue
  EXPECT_EQ(a.nextWhite, Pairing::kQueueEmpty);

  view_.pickChoices = {0, 1};
  P().Run(Command::PickNextPlayers);
  a = Written();
  EXPECT_EQ(a.nextBlue, "Ben Adams");
  EXPECT_EQ(a.nextWhite, "Solo ");
  EXPECT_EQ(a.currentBlue, "Next Player ");
  P().Run(Command::SwapNextPlayers);
  EXPECT_EQ(Written().nextBlue, "Solo ");

  P().Closing();
  a = Written();
  EXPECT_EQ(a.state,
            (SignalState{0, 0, 0, 0, InFolder("players.txt"), InFolder("sample_divisions.txt")}));
  EXPECT_EQ(a.nextBlue, "Next Player");
  EXPECT_EQ(a.nextWhite, "Next Player");
  EXPECT_EQ(a.currentBlue, "Next Player ");
  // The helper never polls: its main timer stops at the first tick.
  Announce(Holding("players.txt", "sample_divisions.txt"), 50'000'000);
  Seconds(8);
  EXPECT_EQ(Board().Caption(kBlueNextName), "Next Player");
}

// The scoreboard never writes the signal file, so it never replaces an
// announcement of the helper it has not read yet.
TEST_F(RemoteHelperTest, TheScoreboardNeverWritesTheSignalFile) {
  WriteFile("sample_divisions.txt", Fixture("sample_divisions.txt"));
  Start();
  P().Prefs().Apply();
  files_.Put("/srv/pools.txt", "A\r\n");
  dialogs_.fileToChoose = "/srv/pools.txt";
  P().GetDivisions().OpenDivisions();
  EXPECT_FALSE(files_.Has(SignalFile()));
}

TEST_F(RemoteHelperTest, ALeftoverFileIsTakenOverAtTheFirstPollLockingAndReloadingTheLists) {
  StartScoreboardMidMatch();
  Announce(Holding("day2.txt", "day2_pools.txt"), 900'000);
  const auto disk = DiskBesidesTheSignalFile();
  const std::vector<std::string> atStart = Names();
  Seconds(3);
  EXPECT_EQ(Names(), atStart);

  Seconds(1);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Ann Lee", "Bo Kim", "Cy Ng", "Di Fox", "U18       "}));
  EXPECT_EQ(Board().Caption(kWhiteDivision), "U18       ");
  EXPECT_TRUE(view_.playersLocked);
  EXPECT_TRUE(view_.divisionsLocked);
  // The lists are the helper's, sorted by first name, and nothing was written.
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"ann", "cy"}));
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, InFolder("day2.txt"));
  EXPECT_EQ(view_.playersStatus, "Player File: " + InFolder("day2.txt"));
  EXPECT_EQ(P().GetDivisions().Lines(), (DivisionList{"U18 (under 18)", "Open"}));
  EXPECT_EQ(P().GetSettings().LastPoolsListUsed, InFolder("day2_pools.txt"));
  EXPECT_EQ(DiskBesidesTheSignalFile(), disk);
  EXPECT_EQ(Board().Caption(kMatchClock), "4:56");
  EXPECT_EQ(Helper().Notice(), "");
  EXPECT_EQ(Helper().LastSignalAge(), 450);
}

// While the helper holds the lists the scoreboard writes none of their files:
// the buttons do nothing, and neither do the saves of its sorts and of every
// settings apply.
TEST_F(RemoteHelperTest, WhileTheHelperHoldsTheListsTheScoreboardWritesNoneOfTheirFiles) {
  StartScoreboardMidMatch();
  Announce(Holding("day2.txt", "day2_pools.txt"), 900'000);
  Seconds(4);
  const auto disk = DiskBesidesTheSignalFile();
  Players& players = P().GetPlayers();
  view_.editPlayer = [](const PlayerDetails& d) { return d; };
  dialogs_.fileToChoose = InFolder("mine.txt");
  players.AddPlayer();
  players.EditPlayer();
  players.DeletePlayer();
  players.NewPlayerList();
  players.OpenPlayerList();
  players.SavePlayerListAs();
  players.MarkAllUnpaid();
  P().GetImport().OpenImportDialog();
  EXPECT_FALSE(view_.playerShown);
  EXPECT_TRUE(dialogs_.confirmations.empty());
  EXPECT_FALSE(view_.importChoicesShown);
  // The grid's heading click still sorts the scoreboard's copy.
  players.HeadingClicked(static_cast<int>(PlayerField::lastName));
  EXPECT_EQ(players.List().sortColumn, 1);
  P().GetDivisions().EditLines({"typed"});
  P().Prefs().Apply();
  P().GetDivisions().SaveDivisions();
  EXPECT_EQ(P().GetDivisions().Lines(), (DivisionList{"U18 (under 18)", "Open"}));
  EXPECT_EQ(DiskBesidesTheSignalFile(), disk);

  // The helper closes: the lists are free again and its next pair is gone.
  Announcement closing = Holding("day2.txt", "day2_pools.txt");
  closing.state = {0, 0, 0, 0, InFolder("day2.txt"), InFolder("day2_pools.txt")};
  closing.nextBlue = closing.nextWhite = "Next Player";
  Announce(closing, 910'000);
  Seconds(4);
  EXPECT_FALSE(view_.playersLocked);
  EXPECT_FALSE(view_.divisionsLocked);
  EXPECT_EQ(Board().Caption(kBlueNextName), "Next Player");
  players.SavePlayerList();
  EXPECT_EQ(files_.Bytes(InFolder("day2.txt")).substr(0, 3), "ann");
}

TEST_F(RemoteHelperTest, OnlyAFileOfALaterTwoSecondStepIsRead) {
  StartScoreboardMidMatch();
  Announcement a = Holding("day2.txt", "day2_pools.txt");
  const struct {
    std::int64_t ms;
    const char* announced;
    const char* shown;
  } files[] = {
      {10'000'000, "First", "First"},
      {10'001'999, "Same step", "First"},
      {10'002'000, "Next step", "Next step"},
      // A file dated before the last one (a clock behind) is never read.
      {9'000'000, "Older", "Next step"},
  };
  for (const auto& file : files) {
    a.nextBlue = file.announced;
    Announce(a, file.ms);
    Seconds(8);
    EXPECT_EQ(Board().Caption(kBlueNextName), file.shown) << file.announced;
  }
}

// Whatever the signal file holds, the clock keeps running, no box opens, no
// file is written, and the notice says what is wrong until a good file comes.
TEST_F(RemoteHelperTest, AFileThatCannotBeTakenOverNeverStopsTheMatchAndTheNoticeSaysWhy) {
  const std::string signals = "/judo/mat1/signals.sig";
  const std::string good = SignalFileText(
      {"Ann Lee", "Bo Kim", "Cy Ng", "Di Fox", "U18", {1, 1, 1, 0, "/judo/mat1/day2.txt", ""}});
  const std::string head = good.substr(0, good.find("\r\n1\r\n") + 2);
  const std::string untaken = "Signal file not taken over: " + signals + ": ";
  struct Case {
    const char* what;
    std::string bytes;
    DiskFailure failure;
    std::string notice;
    bool namesTaken;
  };
  const std::vector<Case> cases = {
      {"half written", good.substr(0, good.find("/judo/mat1/day2") + 5), DiskFailure::None,
       untaken + "it is incomplete: it ends after line 10 of 12 (a file caught half written?)",
       false},
      {"hand edited", head + "yes\r\n1\r\n0\r\n0\r\n/p.txt\r\n/d.txt\r\n\r\n", DiskFailure::None,
       untaken + "line 7: 'yes' is not a valid integer value", false},
      {"binary garbage",
       "\x7F"
       "ELF\x02\x01\x01\0\0\0"s +
           std::string(500, '\xFF'),
       DiskFailure::None, untaken + "it is not a text file (byte 0x7F at offset 0)", false},
      {"unreadable", good, DiskFailure::Unreadable,
       "Signal file not taken over: Cannot read file " + signals + ": Permission denied", false},
      {"missing list", head + "1\r\n1\r\n1\r\n1\r\n/judo/gone.txt\r\n/judo/gone_pools.txt\r\n\r\n",
       DiskFailure::None,
       "Player list not reloaded: Cannot open file /judo/gone.txt: No such file or directory   "
       "Divisions not reloaded: Cannot open file /judo/gone_pools.txt: No such file or directory",
       true},
      {"the settings file",
       head + "0\r\n0\r\n1\r\n1\r\n/judo/mat1/tavelkorn.ini\r\n"
              "/judo/mat1/tavelkorn.ini\r\n\r\n",
       DiskFailure::None,
       "Player list not reloaded: /judo/mat1/tavelkorn.ini is not a list file: its name does not "
       "end in .txt   Divisions not reloaded: /judo/mat1/tavelkorn.ini is not a list file: its "
       "name does not end in .txt",
       true},
      {"a text that is no player list",
       head + "0\r\n0\r\n1\r\n0\r\n/judo/mat1/sample_divisions.txt\r\n\r\n\r\n", DiskFailure::None,
       "Player list not reloaded: /judo/mat1/sample_divisions.txt is not a player file: line 1 "
       "holds 0 TABs; a player line holds 11",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartScoreboardMidMatch();
    WriteFile("tavelkorn.ini", "MatchMins = 5\r\n");
    const std::vector<std::string> names = Names();
    const auto disk = DiskBesidesTheSignalFile();
    const std::vector<std::string> list = FirstNames();
    PutSignalFile(c.bytes);
    files_.failure = c.failure;
    Seconds(6);
    files_.failure = DiskFailure::None;
    EXPECT_EQ(Board().Caption(kMatchClock), "4:54");
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.notices.empty());
    EXPECT_EQ(DiskBesidesTheSignalFile(), disk);
    EXPECT_EQ(view_.helperNotice, c.notice);
    EXPECT_EQ(FirstNames(), list);
    EXPECT_EQ(P().GetSettings().LastPlayerListUsed, InFolder("players.txt"));
    EXPECT_EQ(Names() != names, c.namesTaken);
    // Any later save of the list goes to its own file, never to one named.
    P().GetPlayers().SavePlayerList();
    P().Prefs().Apply();
    EXPECT_EQ(files_.Bytes(InFolder("tavelkorn.ini")), "MatchMins = 5\r\n");

    // A good file: read at the next tick when the bad one was not taken, and
    // the notice goes.
    files_.nowMs += 2000;  // later than a file taken over
    PutSignalFile(good);
    Seconds(c.namesTaken ? 4 : 1);
    EXPECT_EQ(view_.helperNotice, "");
    EXPECT_EQ(FirstNames(), (std::vector<std::string>{"ann", "cy"}));
    dialogs_.messages.clear();
  }
}

// The poll waits for a list operation that is waiting on its dialog, so the
// operator's edit lands on the row it was opened for.
TEST_F(RemoteHelperTest, AReloadWaitsForTheListsOpenDialog) {
  StartScoreboardMidMatch();
  P().GetPlayers().SelectRow(0);
  view_.editPlayer = [&](PlayerDetails d) {
    Announce(Holding("day2.txt", "day2_pools.txt"), 900'000);
    Seconds(6);
    EXPECT_FALSE(view_.playersLocked);
    d.club = "Edited";
    return d;
  };
  P().GetPlayers().EditPlayer();
  EXPECT_NE(files_.Bytes(InFolder("players.txt")).find("edited"), std::string::npos);
  Seconds(1);
  EXPECT_TRUE(view_.playersLocked);
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"ann", "cy"}));
}

TEST_F(RemoteHelperTest, TheLinkStartsThisProgramAsTheHelperInTheProgramFolder) {
  Start();
  Helper().StartHelperProgram();
  EXPECT_EQ(shell_.opened, std::vector<std::string>{InFolder("tavelkorn")});
  EXPECT_EQ(shell_.lastParameters, "h");
  EXPECT_EQ(shell_.lastFolder, "/judo/mat1/");
}

}  // namespace
}  // namespace tk::test
