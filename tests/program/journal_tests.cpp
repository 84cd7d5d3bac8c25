// The match journal in the program: every kind of change written once at the
// end of its event, nothing written when nothing changed, the resume at
// start-up, a journal that cannot be read kept aside, a disk that refuses the
// journal, the clean close and the helper, which never touches it; and the
// background writer on the real disk.
#include <gtest/gtest.h>

#include <functional>

#include "platform/disk_files.h"
#include "program/journal_format.h"
#include "program/program_rig.h"
#include "support/temp_folder.h"

namespace tk::test {
namespace {

class JournalTest : public ProgramRig {
 protected:
  // Path of the journal inside the rig's program folder, the one name that every check and restart
  // in these tests reads back.
  std::string JournalFile() const { return InFolder("tavelkorn.journal"); }
  // Reads the journal's current bytes from the fake disk and parses them, so each check sees what
  // a restart would see.
  JournalContents Journal() const { return ParseJournal(files_.Bytes(JournalFile())); }
  // Dereferences the modification time without checking it, so it may only be called once the
  // journal exists.
  std::int64_t JournalStamp() const { return *files_.ModifiedMs(JournalFile()); }
  // An event ends at a new moment of the disk's time.
  void EndEvent() {
    // Moving the disk's clock first gives each event's write its own stamp, so comparing the
    // journal's stamp with nowMs shows whether this very event wrote it.
    ++files_.nowMs;
    P().EventEnded();
  }
  // One second passes with its ticks, each ending as an event.
  void Second() {
    // One second of the fake clock makes one tick due; ending it as an event is what lets that
    // tick's change be journalled.
    clock_.Advance(1000);
    P().RunDueTicks();
    EndEvent();
  }
  // The last run ended without closing: its object is simply dropped.
  Program& RestartAnswering(Answer answer) {
    // The queued answer is taken by the resume question; Start builds a new program without
    // calling Closing, so the journal stays as a crash would leave it.
    dialogs_.answers = {answer};
    return Start();
  }
};

// One row of the change table: a label for the failure trace, the action that makes the change,
// and a check on the parsed journal that the change is in it.
struct Change {
  const char* what;
  std::function<void()> make;
  std::function<bool(const JournalContents&)> written;
};

TEST_F(JournalTest, EveryKindOfChangeIsWrittenOnceAtTheEndOfItsEvent) {
  // Builds an action that runs one command; the inner lambda copies c so each row keeps its own
  // command.
  const auto command = [this](Command c) { return [this, c] { P().Run(c); }; };
  // Unlike Second, this does not end the event itself, because the loop below ends every change's
  // event exactly once.
  const auto second = [this] {
    clock_.Advance(1000);
    P().RunDueTicks();
  };
  // The rows run in order and build on each other: the clock step counts 300 to 299 only because
  // Hajime came before it, and the hold-down second and Toketa need the Osae-komi row.
  const Change changes[] = {
      {"a pair called", [this] { Board().SetCaption(kBlueName, "Ann Lee"); },
       [](const JournalContents& j) { return j.texts[0] == "Ann Lee"; }},
      {"the division", [this] { Board().SetCaption(kWhiteDivision, "-60 Kg"); },
       [](const JournalContents& j) { return j.texts[5] == "-60 Kg"; }},
      {"the mat number",
       [this] { P().MainBoardMouse(kMatNumber, MouseEventKind::Press, MouseButton::Left, false); },
       [](const JournalContents& j) { return j.matNumber == 2; }},
      {"Hajime", command(Command::HajimeMatte),
       [](const JournalContents& j) { return j.match.state.clockRunning; }},
      {"a clock step", second,
       [](const JournalContents& j) { return j.match.state.clockSeconds == 299; }},
      {"a score", command(Command::WazariBlue),
       [](const JournalContents& j) { return j.match.state.blue.wazari == 1; }},
      {"a penalty", command(Command::ShidoWhite),
       [](const JournalContents& j) { return j.match.state.white.shido == 1; }},
      {"tori", command(Command::WhiteIsTori),
       [](const JournalContents& j) { return j.match.state.tori == Tori::White; }},
      {"Osae-komi", command(Command::OsaeKomiToketa),
       [](const JournalContents& j) { return j.match.state.holdDownActive; }},
      {"a hold-down second", second,
       [](const JournalContents& j) { return j.match.state.holdDownSeconds == 1; }},
      {"Toketa", command(Command::OsaeKomiToketa),
       [](const JournalContents& j) {
         return !j.match.state.holdDownActive && j.match.lastHoldDown[1] == ShownText{"1", true};
       }},
      {"Sono-mama", command(Command::SonoMamaYoshi),
       [](const JournalContents& j) { return j.match.state.sonoMama; }},
      {"Yoshi", command(Command::SonoMamaYoshi),
       [](const JournalContents& j) { return !j.match.state.sonoMama; }},
      {"Matte", command(Command::HajimeMatte),
       [](const JournalContents& j) { return !j.match.state.clockRunning && j.match.clockRed; }},
      {"a rewrite",
       [this] {
         // The fake rewrite dialog reports a change, and the row's check expects Blue's yuko at 3
         // afterwards.
         rewrite_.operate = [] { return Changed({{2, 3}}); };
         P().Run(Command::RewriteScores);
       },
       [](const JournalContents& j) { return j.match.state.blue.yuko == 3; }},
      {"undo", command(Command::UndoLastAction),
       [](const JournalContents& j) {
         // Undo takes back the rewrite, so Blue's yuko returns to 0 and the journal also records
         // that undo is no longer enabled.
         return j.match.state.blue.yuko == 0 && !j.match.undoEnabled;
       }},
      {"golden score", command(Command::GoldenScoreToggle),
       [](const JournalContents& j) { return j.match.state.goldenScore; }},
      {"the bout length", command(Command::QuickJump3),
       [](const JournalContents& j) { return j.match.matchMins == 3; }},
      {"tori cleared", command(Command::ClearTori),
       [](const JournalContents& j) { return j.match.state.tori == Tori::None; }},
      {"Reset ALL", command(Command::ResetAll),
       [](const JournalContents& j) {
         // After Reset ALL the journal holds a fresh history of one entry and a shown banner,
         // besides the cleared shido.
         return j.match.state.white.shido == 0 && j.match.history.size() == 1u &&
                j.match.banner.shown;
       }},
  };
  // The start-up event writes the first journal, so every change below is measured against a stamp
  // that already exists.
  Start();
  EndEvent();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    EndEvent();
    // A stamp equal to nowMs means the write happened in the event just ended.
    EXPECT_EQ(JournalStamp(), files_.nowMs) << "not written";
    EXPECT_TRUE(change.written(Journal()));
    // The next event changes nothing and writes nothing.
    EndEvent();
    // The stamp is still the previous event's, one millisecond behind, so the idle event wrote
    // nothing.
    EXPECT_EQ(JournalStamp(), files_.nowMs - 1);
  }
}

TEST_F(JournalTest, TicksOfAStoppedClockWriteNothingAndEachRunningSecondWritesOnce) {
  Start();
  EndEvent();
  // The stamp of the start-up write, which five seconds with the clock stopped must leave
  // untouched.
  const std::int64_t started = JournalStamp();
  for (int i = 0; i < 5; ++i) Second();
  EXPECT_EQ(JournalStamp(), started);

  P().Run(Command::HajimeMatte);
  EndEvent();
  for (int i = 0; i < 5; ++i) {
    Second();
    // With the clock running, each second changes the match and so is written in its own event.
    EXPECT_EQ(JournalStamp(), files_.nowMs);
  }
  // Five running seconds from the default 5:00: 300 - 5 = 295.
  EXPECT_EQ(Journal().match.state.clockSeconds, 295);
}

TEST_F(JournalTest, ResumeBringsTheMatchBackStoppedWithoutAResetOrALogLine) {
  // The settings file makes this match 4:00, that is 240 seconds.
  WriteFile("tavelkorn.ini", "MatchMins = 4\r\n");
  Start();
  Board().SetCaption(kBlueName, "Ann Lee");
  Board().SetCaption(kWhiteName, "Bo Kim");
  // The mat number starts at 1 and each press adds one, so two presses show Mat 3.
  for (int i = 0; i < 2; ++i)
    P().MainBoardMouse(kMatNumber, MouseEventKind::Press, MouseButton::Left, false);
  P().Run(Command::HajimeMatte);
  // Typed on the settings page: the next match runs 3:00, this one its 4:00.
  P().GetMatch().SetDurationField(DurationField::MatchMins, 3);
  P().Run(Command::WazariBlue);
  P().Run(Command::BlueIsTori);
  P().Run(Command::OsaeKomiToketa);
  EndEvent();
  // Seven seconds with both clocks running: the match clock goes 240 - 7 = 233 and the hold-down
  // counts 7.
  for (int i = 0; i < 7; ++i) Second();
  const JournalContents before = Journal();
  const std::vector<std::string> log = Lines(TodaysLog());

  Program& resumed = RestartAnswering(Answer::Yes);
  EXPECT_EQ(dialogs_.confirmations, std::vector<std::string>{"Resume the interrupted match?"});
  EXPECT_TRUE(dialogs_.messages.empty());
  // Resuming writes no log line, because no reset runs.
  EXPECT_EQ(Lines(TodaysLog()), log);
  EXPECT_EQ(State().blue, (SideCounts{0, 1, 0, 0, 0, 0}));
  // The journalled 233 seconds, with the clock stopped rather than running.
  EXPECT_EQ(State().clockSeconds, 233);
  EXPECT_FALSE(State().clockRunning);
  EXPECT_EQ(Board().Caption(kHajimeLink), "Hajime F5");
  EXPECT_EQ(Board().at(kMatchClock).textColor, 0xFF0000u);
  EXPECT_EQ(Board().Caption(kHoldDownCount), "7");
  EXPECT_EQ(Board().Caption(kOsaeKomiLink), "Toketa F6   ");
  EXPECT_EQ(Board().Caption(kBluePenaltyColumn), "Tori");
  EXPECT_EQ(Board().Caption(kBlueName), "Ann Lee");
  EXPECT_EQ(Board().Caption(kMatNumber), "Mat 3");
  // The 3:00 typed on the settings page survives the restart for the next match.
  EXPECT_EQ(resumed.GetSettings().MatchMins, 3);
  EXPECT_EQ(resumed.GetMatch().History(), before.match.history);

  // The referee's Hajime: both clocks go on from where they stood.
  resumed.Run(Command::HajimeMatte);
  EndEvent();
  // Eight more seconds: the hold-down goes 7 + 8 = 15, the clock 233 - 8 = 225, and the test
  // expects Blue's yuko from that hold-down.
  for (int i = 0; i < 8; ++i) Second();
  EXPECT_EQ(State().holdDownSeconds, 15);
  EXPECT_EQ(State().blue.yuko, 1);
  EXPECT_EQ(State().clockSeconds, 225);

  // Reset ALL logs the whole bout of the 4:00 match, the next one runs 3:00.
  resumed.Run(Command::ResetAll);
  const std::vector<std::string> after = Lines(TodaysLog());
  ASSERT_EQ(after.size(), log.size() + 1);
  // The bout lasted 240 - 225 = 15 seconds, so the line gives 0:15, with the names and Blue's
  // scores carried through the resume.
  EXPECT_NE(after.back().find("MatchDuration=0:15 Ann Lee v Bo Kim  - Scores(Blue):  Yuko=1 "
                              "Wazari=1 Ippon=0 Shidos=0"),
            std::string::npos)
      << after.back();
  // The next match takes the 3:00 from the settings page: 180 seconds.
  EXPECT_EQ(State().clockSeconds, 180);
}

TEST_F(JournalTest, AnsweringNoStartsAFreshMatchAsUsual) {
  Start();
  P().Run(Command::WazariWhite);
  EndEvent();
  const std::size_t logLines = Lines(TodaysLog()).size();

  RestartAnswering(Answer::No);
  EXPECT_EQ(dialogs_.confirmations.size(), 1u);
  // The fresh start's usual reset appends one log line.
  EXPECT_EQ(Lines(TodaysLog()).size(), logLines + 1);
  EXPECT_EQ(State().white.wazari, 0);
  EndEvent();
  // The next event rewrites the journal with the fresh match, so the old wazari is gone from it.
  EXPECT_EQ(Journal().match.state.white.wazari, 0);
}

TEST_F(JournalTest, AJournalThatCannotBeReadIsReportedAndKeptAsideNeverDeleted) {
  const std::string garbage = "\x01\x02 not a journal";
  WriteFile("tavelkorn.journal", garbage);
  Start();
  // No resume question is asked for a journal that cannot be parsed.
  EXPECT_TRUE(dialogs_.confirmations.empty());
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0], "The interrupted match cannot be resumed: its journal " +
                                      JournalFile() +
                                      " cannot be read (it is not a match journal)."
                                      " It is kept as " +
                                      JournalFile() + ".unreadable.");
  // The unreadable journal is renamed, its bytes unchanged.
  EXPECT_EQ(files_.Bytes(JournalFile() + ".unreadable"), garbage);
  // The usual start-up followed.
  EXPECT_EQ(Lines(TodaysLog()).size(), 3u);

  // The next one kept aside does not take the place of the first.
  WriteFile("tavelkorn.journal", "Tavelkorn match journal 9\r\n");
  Start();
  EXPECT_EQ(files_.Bytes(JournalFile() + ".unreadable"), garbage);
  // A second unreadable journal takes the next free name, so the first one kept aside is not
  // overwritten.
  EXPECT_EQ(files_.Bytes(JournalFile() + ".unreadable2"), "Tavelkorn match journal 9\r\n");
  // The report names the version it could not read.
  EXPECT_NE(dialogs_.messages.back().find("version \"9\""), std::string::npos);
}

TEST_F(JournalTest, AJournalThatCannotBeKeptAsideIsReportedAndLeftInPlace) {
  WriteFile("tavelkorn.journal", "garbage");
  // A read-only folder makes the rename fail.
  files_.failure = DiskFailure::ReadOnlyFolder;
  Start();
  ASSERT_FALSE(dialogs_.messages.empty());
  // rfind from position 0 checks only the start of the message.
  EXPECT_EQ(dialogs_.messages[0].rfind("The interrupted match cannot be resumed", 0), 0u);
  EXPECT_NE(dialogs_.messages[0].find("It cannot be kept aside: Cannot rename file"),
            std::string::npos);
  // The journal stays in place, byte for byte.
  EXPECT_EQ(files_.Bytes(JournalFile()), "garbage");
}

TEST_F(JournalTest, AJournalTheDiskRefusesIsShownOnceAndWrittenWhenTheDiskTakesItAgain) {
  Start();
  files_.failure = DiskFailure::Full;
  // Three events with the disk full, one of them with a change, yield one notice and no message
  // dialog.
  EndEvent();
  P().Run(Command::YukoBlue);
  EndEvent();
  EndEvent();
  EXPECT_EQ(dialogs_.notices, std::vector<std::string>{"Cannot create file " + JournalFile() +
                                                       ": No space left on device"});
  EXPECT_TRUE(dialogs_.messages.empty());

  // The next event writes the match, changed or not.
  files_.failure = DiskFailure::None;
  // Nothing changed since the refused write, yet this event writes the match because the last
  // write failed.
  EndEvent();
  EXPECT_EQ(Journal().match.state.blue.yuko, 1);
  files_.failure = DiskFailure::Full;
  P().Run(Command::YukoBlue);
  EndEvent();
  // A new failure after a successful write is shown again.
  EXPECT_EQ(dialogs_.notices.size(), 2u);
}

TEST_F(JournalTest, ACleanCloseRemovesTheJournalAndNothingWritesItAgain) {
  Start();
  EndEvent();
  ASSERT_TRUE(files_.Has(JournalFile()));
  // A clean close removes the journal; later events do not recreate it.
  P().Closing();
  EXPECT_FALSE(files_.Has(JournalFile()));
  P().Run(Command::WazariBlue);
  EndEvent();
  EXPECT_FALSE(files_.Has(JournalFile()));
  // The next start finds nothing to resume.
  Start();
  // With no journal left, no resume question is asked.
  EXPECT_TRUE(dialogs_.confirmations.empty());
}

TEST_F(JournalTest, TheHelperNeverReadsWritesOrRemovesTheScoreboardsJournal) {
  const std::string sample = ReadFileBytes(std::string(TK_TEST_DATA) + "/match_sample.journal");
  WriteFile("tavelkorn.journal", sample);
  // The "h" argument starts the program as the helper.
  Start({"h"});
  EndEvent();
  P().Closing();
  EXPECT_TRUE(dialogs_.confirmations.empty());
  // The helper leaves the sample journal byte for byte, even after its own event and close.
  EXPECT_EQ(files_.Bytes(JournalFile()), sample);
  // The journal, the settings file, the log and the helper's signal file.
  EXPECT_EQ(files_.Contents().size(), 4u);
}

// ---- The background writer on the real disk -----------------------------------------

TEST(JournalWriter, InTheBackgroundTheNewestBytesReachTheDiskAndFailuresAreKept) {
  TempFolder folder;
  DiskFiles disk;
  const std::string path = folder / "tavelkorn.journal";
  {
    JournalWriter writer(disk, path);
    writer.RunInBackground();
    // Fifty writes are handed over; Flush waits until the background writer has put the newest one
    // on disk.
    for (int i = 0; i < 50; ++i) writer.Write("state " + std::to_string(i));
    writer.Flush();
    EXPECT_EQ(ReadFileBytes(path), "state 49");
    EXPECT_EQ(writer.LastFailure(), std::nullopt);
    // Handed over just before the writer is destroyed at the end of the block.
    writer.Write("last state");
  }
  // Going away, the writer still wrote what was handed over.
  EXPECT_EQ(ReadFileBytes(path), "last state");
  // No temporary file of the replacement is left beside the journal.
  EXPECT_EQ(disk.FileNames(folder.Path()), std::vector<std::string>{"tavelkorn.journal"});

  // A missing subfolder makes every write fail; the failure text is kept for LastFailure after
  // Flush.
  JournalWriter nowhere(disk, folder / "missing/tavelkorn.journal");
  nowhere.RunInBackground();
  nowhere.Write("state");
  nowhere.Flush();
  EXPECT_EQ(nowhere.LastFailure(), "Cannot create file " + (folder / "missing/tavelkorn.journal") +
                                       ": No such file or directory");
}

}  // namespace
}  // namespace tk::test
