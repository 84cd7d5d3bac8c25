/*
 * Checks the daily tournament log. Each write appends one CRLF-ended line, built from the board's
 * name and score captions plus LogLineFacts, to a file named after the clock's date. The first
 * write into a day's file puts a header line and a dash rule before the line. The main fixture
 * pairs a real temporary folder and disk with a fake clock and the RecordsBoard captions, while
 * the failing-disk fixture uses in-memory files that can be told to fail. Lines the caller keeps
 * after a failed write are flushed by date, in their order, before the next line that can be
 * written.
 */
#include "records/tournament_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/catalogue.h"
#include "platform/disk_files.h"
#include "records/board_fixture.h"
#include "support/fake_files.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "util/errors.h"

namespace tk {
namespace {

using test::ReadFileBytes;
using test::TempFolder;

// This is the expected line for AnnLeeBeatsBoKim at the fake clock's time: 165 seconds show as
// 2:45, the Label13 caption of 1 is Blue's yuko, and the fact of 1 is Blue's shidos.
const std::string kAnnLeeLine =
    "25/12/2006 3:45:12 PM MatchDuration=2:45 Ann Lee v Bo Kim  - Scores(Blue):  Yuko=1 Wazari=0 "
    "Ippon=0 Shidos=1 - Scores(White):  Yuko=0 Wazari=0 Ippon=0 Shidos=0";

class TournamentLogTest : public ::testing::Test, protected test::RecordsBoard {
 protected:
  // The date part is passed already formatted with underscores, and operator/ on the temp folder
  // gives the joined path as a string.
  std::string LogPath(const std::string& date) const {
    return folder_ / ("tournament_log_" + date + ".txt");
  }
  // Ann Lee (Blue) with one yuko and one shido, Bo Kim (White) with nothing,
  // stopped with 1:15 left of 4:00.
  LogLineFacts AnnLeeBeatsBoKim() {
    // Label71 holds Blue's name and Label70 White's, since the line quotes Blue first.
    board.SetCaption("Label71", "Ann Lee");
    board.SetCaption("Label70", "Bo Kim");
    board.SetCaption("Label13", "1");
    // The bout lasted 240 - 75 = 165 seconds; then come Blue's and White's shido counts.
    return LogLineFacts{165, 1, 0};
  }
  void ClearBoard() {
    // These are the untouched board's captions, the same ones that give the all-zero line in
    // UntouchedOperatorsBoardGivesALineOfZeros.
    for (const char* name : {"Label71", "Label70"}) board.SetCaption(name, "Player`s name");
    for (const char* name : {"Label13", "Label12", "Label11", "Label9", "Label8", "Label7"}) {
      board.SetCaption(name, "0");
    }
  }

  TempFolder folder_;
  DiskFiles disk_;
  test::FakeClock clock_;  // 25/12/2006 3:45:12 PM
  // Members are built in declaration order, so the log is declared last to take the folder, clock
  // and disk above it.
  TournamentLog log_{folder_.Path(), clock_, disk_};
};

TEST_F(TournamentLogTest, FirstResetOfTheDayWritesTheHeaderAndEveryLaterOneALine) {
  EXPECT_EQ(log_.WriteLogLine(board, AnnLeeBeatsBoKim()), kAnnLeeLine);
  // There are three lines (header, rule and the one line) because the file did not exist before
  // this write.
  EXPECT_EQ(ReadTextLines(disk_, LogPath("25_12_2006")).size(), 3u);

  ClearBoard();
  clock_.now.minute = 46;
  clock_.now.second = 40;
  // A second write on the same date appends only its line, and the whole file must match the
  // stored sample byte for byte.
  log_.WriteLogLine(board, LogLineFacts{});
  EXPECT_EQ(ReadFileBytes(LogPath("25_12_2006")),
            ReadFileBytes(std::string(TK_TEST_DATA) + "/tournament_log_25_12_2006.txt"));
}

TEST_F(TournamentLogTest, HeaderRuleIsAsLongAsTheHeaderLine) {
  // The rule is one dash for each of the header's 137 characters.
  EXPECT_EQ(TournamentLog::HeaderLine().size(), 137u);
  EXPECT_EQ(TournamentLog::HeaderRule(), std::string(137, '-'));
}

TEST_F(TournamentLogTest, FileIsNamedAfterTheDateWithOrWithoutATrailingSeparator) {
  struct Case {
    std::string folder;
    LocalDateTime when;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/srv/judo", {2006, 12, 25, 15, 45, 12}, "/srv/judo/tournament_log_25_12_2006.txt"},
      {"/srv/judo/", {2006, 12, 25, 15, 45, 12}, "/srv/judo/tournament_log_25_12_2006.txt"},
      {"/srv/judo", {2007, 2, 1, 0, 0, 1}, "/srv/judo/tournament_log_1_2_2007.txt"},
  };
  for (const auto& c : cases) {
    // FileName uses the time passed in, not the clock, and joins folder and name with exactly one
    // separator.
    EXPECT_EQ(TournamentLog(c.folder, clock_, disk_).FileName(c.when), c.expected) << c.folder;
  }
}

TEST_F(TournamentLogTest, PastMidnightTheLogContinuesInANewFileWithItsOwnHeader) {
  log_.WriteLogLine(board, AnnLeeBeatsBoKim());
  clock_.now = {2006, 12, 26, 0, 0, 5};
  const std::string line = log_.WriteLogLine(board, LogLineFacts{});
  // Hour 0 is written as 12 with AM on the 12-hour clock.
  EXPECT_EQ(line.substr(0, 24), "26/12/2006 12:00:05 AM M");
  // The earlier day's file keeps its three lines, untouched by the new day's write.
  EXPECT_EQ(ReadTextLines(disk_, LogPath("25_12_2006")).size(), 3u);
  EXPECT_EQ(
      ReadTextLines(disk_, LogPath("26_12_2006")),
      (std::vector<std::string>{TournamentLog::HeaderLine(), TournamentLog::HeaderRule(), line}));
}

TEST_F(TournamentLogTest, LineQuotesTheBoardAndTheFactsAsTheyStand) {
  struct Case {
    int boutSeconds;
    std::string blue, white;
    std::string expectedStart;
  };
  const std::vector<Case> cases = {
      {0, "Player`s name", "Player`s name",
       "25/12/2006 3:45:12 PM MatchDuration=0:00 Player`s name v Player`s name  - "},
      {605, "Ann v Lee", " Bo ", "25/12/2006 3:45:12 PM MatchDuration=10:05 Ann v Lee v  Bo   - "},
  };
  for (const auto& c : cases) {
    board.SetCaption("Label71", c.blue);
    board.SetCaption("Label70", c.white);
    // BuildLine only formats and writes nothing. Names are quoted as they stand, blanks and " v "
    // included, and 605 seconds show as 10:05.
    const std::string line = log_.BuildLine(clock_.now, board, LogLineFacts{c.boutSeconds, 0, 0});
    EXPECT_EQ(line.substr(0, c.expectedStart.size()), c.expectedStart);
  }
}

TEST_F(TournamentLogTest, EachSideQuotesItsOwnDigitsAndPenalties) {
  const std::vector<std::pair<const char*, const char*>> digits = {
      {"Label13", "12"}, {"Label12", "1"}, {"Label11", "2"},  // Blue
      {"Label9", "3"},   {"Label8", "4"},  {"Label7", "5"},   // White
  };
  for (const auto& [name, caption] : digits) board.SetCaption(name, caption);
  const std::string line = log_.BuildLine(clock_.now, board, LogLineFacts{0, 6, 7});
  // Cutting from the scores part makes the check ignore the date and names.
  const std::string scores = line.substr(line.find(" - Scores(Blue): "));
  EXPECT_EQ(scores,
            " - Scores(Blue):  Yuko=12 Wazari=1 Ippon=2 Shidos=6 - Scores(White):  Yuko=3 "
            "Wazari=4 Ippon=5 Shidos=7");
}

TEST_F(TournamentLogTest, UntouchedOperatorsBoardGivesALineOfZeros) {
  test::FakeTextMeasure measure;
  // A board built from the main catalogue and left untouched holds the default captions that give
  // this all-zero line.
  const BoardModel operators(MainBoardCatalogue(), measure);
  EXPECT_EQ(log_.BuildLine(clock_.now, operators, LogLineFacts{}),
            "25/12/2006 3:45:12 PM MatchDuration=0:00 Player`s name v Player`s name  - "
            "Scores(Blue):  Yuko=0 Wazari=0 Ippon=0 Shidos=0 - Scores(White):  Yuko=0 Wazari=0 "
            "Ippon=0 Shidos=0");
}

// ---- On a failing disk ---------------------------------------------------------

class TournamentLogOnAFailingDisk : public ::testing::Test, protected test::RecordsBoard {
 protected:
  const std::string path_ = "/judo/tournament_log_25_12_2006.txt";
  test::FakeClock clock_;
  test::FailingFiles disk_;
  TournamentLog log_{"/judo", clock_, disk_};
};

TEST_F(TournamentLogOnAFailingDisk, FailureNamesTheLogAndTheReasonAndAddsNothing) {
  struct Case {
    test::DiskFailure failure;
    std::string expected;
  };
  const Case cases[] = {
      {test::DiskFailure::Full, "Cannot write file " + path_ + ": No space left on device"},
      {test::DiskFailure::ReadOnlyFolder, "Cannot open file " + path_ + ": Permission denied"},
      {test::DiskFailure::PathIsFolder, "Cannot open file " + path_ + ": Is a directory"},
  };
  // A first write that succeeds puts the header in place, so each case below is an append to an
  // existing file.
  log_.WriteLogLine(board, LogLineFacts{});
  const auto before = disk_.Contents();
  for (const Case& c : cases) {
    disk_.failure = c.failure;
    // FileErrorOf returns the caught FileError's message. The verb follows the failure: "write"
    // for a full disk, and "open" for a read-only folder or a folder at the path.
    EXPECT_EQ(test::FileErrorOf([&] { log_.WriteLogLine(board, LogLineFacts{}); }), c.expected);
    // The contents must be unchanged, so not even part of a line may reach the file.
    EXPECT_EQ(disk_.Contents(), before) << c.expected;
  }
}

// Lines that could not be written are kept and go first at the next write
// that can, each into the log of its own date, in their order.
TEST_F(TournamentLogOnAFailingDisk, KeptLinesGoFirstAtTheNextWriteIntoTheLogOfTheirDate) {
  const std::string first = log_.WriteLogLine(board, LogLineFacts{});
  disk_.failure = test::DiskFailure::ReadOnlyFolder;
  clock_.now.minute = 50;
  EXPECT_THROW(log_.WriteLogLine(board, LogLineFacts{}), FileError);
  EXPECT_TRUE(log_.Unwritten().empty()) << "only the caller decides to keep a line";
  // KeepUnwritten builds the line at the clock's present time, 3:50 PM on the 25th, and holds it
  // for a later write.
  const std::string kept1 = log_.KeepUnwritten(board, LogLineFacts{});
  clock_.now = {2006, 12, 26, 9, 0, 0};
  // This kept line carries the 26th's date, so it belongs in another file than kept1.
  const std::string kept2 = log_.KeepUnwritten(board, LogLineFacts{});
  // Still failing: nothing is lost, nothing written.
  const auto before = disk_.Contents();
  // A write that still fails keeps both held lines and adds nothing, not even the 26th's header.
  EXPECT_THROW(log_.WriteLogLine(board, LogLineFacts{}), FileError);
  EXPECT_EQ(disk_.Contents(), before);
  ASSERT_EQ(log_.Unwritten().size(), 2u);
  EXPECT_EQ(log_.Unwritten()[0].line, kept1);

  disk_.failure = test::DiskFailure::None;
  clock_.now.minute = 5;
  // At 9:05 on the 26th the write succeeds: kept1 is appended to the 25th's log, kept2 opens the
  // 26th's log after its header, and the new line follows it.
  const std::string next = log_.WriteLogLine(board, LogLineFacts{});
  EXPECT_TRUE(log_.Unwritten().empty());
  const std::string header[] = {TournamentLog::HeaderLine(), TournamentLog::HeaderRule()};
  EXPECT_EQ(ReadTextLines(disk_, path_),
            (std::vector<std::string>{header[0], header[1], first, kept1}));
  EXPECT_EQ(ReadTextLines(disk_, "/judo/tournament_log_26_12_2006.txt"),
            (std::vector<std::string>{header[0], header[1], kept2, next}));
}

// A first write of the day that failed left an empty file, and the next line
// went in without the header.
TEST_F(TournamentLogOnAFailingDisk, DayWhoseFirstWriteFailedStillOpensWithTheHeader) {
  disk_.failure = test::DiskFailure::Full;
  EXPECT_THROW(log_.WriteLogLine(board, LogLineFacts{}), FileError);
  disk_.failure = test::DiskFailure::None;
  // Header and rule are written because the day's file is empty, not only when it is absent.
  const std::string line = log_.WriteLogLine(board, LogLineFacts{});
  EXPECT_EQ(
      ReadTextLines(disk_, path_),
      (std::vector<std::string>{TournamentLog::HeaderLine(), TournamentLog::HeaderRule(), line}));
}

// A program killed in the middle of an append may leave a last line without
// its end (cut at any byte); the next line starts on a line of its own, so the
// torn line stays alone and no whole line is ever glued onto it.
TEST_F(TournamentLogTest, ALineCutShortByAKillStaysAloneAndTheNextLineIsWhole) {
  const std::string header =
      JoinTextLines({TournamentLog::HeaderLine(), TournamentLog::HeaderRule()});
  // There are two cut points: one in mid-line, and one just after a carriage return whose line
  // feed was lost.
  for (const std::string torn : {"25/12/2006 3:4", "25/12/2006 3:45:12 PM MatchDuration=0:00\r"}) {
    test::WriteFileBytes(LogPath("25_12_2006"), header + torn);
    const std::string line = log_.WriteLogLine(board, AnnLeeBeatsBoKim());
    EXPECT_EQ(ReadFileBytes(LogPath("25_12_2006")),
              header + torn.substr(0, torn.find('\r')) + "\r\n" + line + "\r\n");
  }
}

TEST_F(TournamentLogTest, LogInAMissingFolderRaisesAFileError) {
  // The "gone" subfolder is never created, and the log does not create it.
  TournamentLog nowhere(folder_ / "gone", clock_, disk_);
  EXPECT_THROW(nowhere.WriteLogLine(board, LogLineFacts{}), FileError);
}

}  // namespace
}  // namespace tk
