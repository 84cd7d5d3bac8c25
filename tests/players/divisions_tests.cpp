// The divisions list, its file and the division caption on the board.

#include "board/elements.h"
#include "program/program_rig.h"
#include "support/fixtures.h"

namespace tk::test {
namespace {

// Each test starts the program on the rig's in-memory disk, with its view and dialogs scripted
// through `view_` and `dialogs_`.
class DivisionsTest : public ProgramRig {
 protected:
  Divisions& Pools() { return P().GetDivisions(); }
  // The default list in the program's folder; start-up offers it as the file name and keeps it as
  // LastPoolsListUsed.
  std::string DivisionsFile() const { return InFolder("sample_divisions.txt"); }
  Program& StartWithDivisions() {
    // The fixture must be on the disk before Start, because start-up reads the list.
    WriteFile("sample_divisions.txt", Fixture("sample_divisions.txt"));
    return Start();
  }
  // The operator clicks line `line` (or none) and, or instead, types.
  void OperatorChooses(int line, std::optional<std::string> typed, bool ok = true) {
    // The lambda captures by value, so it still holds `line`, `typed` and `ok` when the program
    // shows the dialog later. A clicked line sets both the selection and the caption, as a click
    // in the dialog would. Typed text then overrides the caption. Returning false stands for
    // Cancel.
    view_.pickDivision = [=](DivisionDialogState& state) {
      if (line >= 0) {
        state.selected = line;
        state.caption = DivisionCaptionOfLine(state.lines[static_cast<std::size_t>(line)]);
      }
      if (typed) state.caption = *typed;
      return ok;
    };
  }
};

// The caption keeps the blank before the first bracket. A line without a bracket gets one blank
// added, so "U18" gives "U18 " and "" gives " ".
TEST(DivisionCaptionTest, TheTextBeforeTheFirstBracketWithItsBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"-60 Kg (under 60 Kg Male)", "-60 Kg "},
      {"Open ( Open )", "Open "},
      {"U18", "U18 "},
      {"(bracket first)", ""},
      {"", " "},
  };
  for (const auto& [line, caption] : cases) EXPECT_EQ(DivisionCaptionOfLine(line), caption) << line;
}

// The six lines loaded at start-up go to the view and to the dialog, with the first line selected.
// They are then written back byte for byte as the fixture holds them.
TEST_F(DivisionsTest, StartUpLoadsTheFileHandsItToTheDialogAndWritesItBack) {
  StartWithDivisions();
  ASSERT_EQ(Pools().Lines().size(), 6u);
  EXPECT_EQ(view_.divisionLinesShown, Pools().Lines());
  EXPECT_EQ(view_.divisionsFileShown, DivisionsFile());
  EXPECT_EQ(Pools().Dialog().lines, Pools().Lines());
  EXPECT_EQ(Pools().Dialog().selected, 0);
  EXPECT_EQ(files_.Bytes(DivisionsFile()), Fixture("sample_divisions.txt"));
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(DivisionsTest, AChosenLineShowsOnBothLabelsWithSevenSpaces) {
  StartWithDivisions();
  OperatorChooses(1, std::nullopt);
  P().MainBoardMouse(kWhiteDivision, MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(Board().Caption(kBlueDivision), "-60 Kg        ");
  EXPECT_EQ(Board().Caption(kWhiteDivision), "-60 Kg        ");
  EXPECT_EQ(Pools().Dialog().selected, 1);

  // Typed text with no line clicked: "U18" plus seven spaces.
  OperatorChooses(-1, "U18");
  P().Run(Command::PickDivision);
  EXPECT_EQ(Pools().DivisionCaption(), "U18       ");
  // The dialog keeps the typed text for its next showing; Cancel changes nothing.
  OperatorChooses(2, std::nullopt, false);
  P().Run(Command::PickDivision);
  EXPECT_EQ(view_.divisionDialogShown->caption, "U18");
  EXPECT_EQ(Pools().DivisionCaption(), "U18       ");
}

// With no file on the disk, start-up offers to save under the default name. The fake dialog
// returns no file, which cancels, so Apply leaves the disk as it was.
TEST_F(DivisionsTest, WithoutAFileTheApplyAsksForOneAndCancelWritesNothing) {
  Start();
  EXPECT_EQ(dialogs_.lastFileOptions.initialFileName, DivisionsFile());
  const auto disk = files_.Contents();
  Pools().EditLines({"U18"});
  P().Prefs().Apply();
  EXPECT_EQ(files_.Contents(), disk);
  EXPECT_EQ(P().GetSettings().LastPoolsListUsed, DivisionsFile());
}

TEST_F(DivisionsTest, EditedLinesReachTheFileAndTheDialogWithTheNextApply) {
  StartWithDivisions();
  Pools().EditLines({"Zo\xC3\xAB (girls)", "Open"});
  // EditLines alone does not reach the dialog; only Apply passes the lines on.
  EXPECT_EQ(Pools().Dialog().lines.size(), 6u) << "not before the apply";
  P().Prefs().Apply();
  EXPECT_EQ(files_.Bytes(DivisionsFile()), "Zo\xC3\xAB (girls)\r\nOpen\r\n");
  EXPECT_EQ(Pools().Dialog().lines, (DivisionList{"Zo\xC3\xAB (girls)", "Open"}));
}

TEST_F(DivisionsTest, SaveAsWritesATxtFileAndRemembersItsFullPath) {
  Start();
  Pools().EditLines({"Open"});
  // The ".lst" ending is replaced by ".txt", and every record of the file uses the new full path.
  dialogs_.fileToChoose = "/srv/pools.lst";
  Pools().SaveDivisionsAs();
  EXPECT_EQ(files_.Bytes("/srv/pools.txt"), "Open\r\n");
  EXPECT_EQ(P().GetSettings().LastPoolsListUsed, "/srv/pools.txt");
  EXPECT_EQ(view_.divisionsFileShown, "/srv/pools.txt");
  EXPECT_EQ(P().GetSignals().state.signalDivisionsPath, "/srv/pools.txt");
  // A save raises the reload flag; an open leaves it at 0.
  EXPECT_EQ(P().GetSignals().state.reloadDivisions, 1);
}

// The signal file has one writer, the helper: the scoreboard keeps the path
// to itself.
TEST_F(DivisionsTest, OpenLoadsAnExistingFileAndOnlyTheHelperAnnouncesIt) {
  // Each pass starts the program anew: first without the "h" argument, then with it. Only the
  // helper run may write the signal file.
  for (const bool helper : {false, true}) {
    dialogs_.fileToChoose.reset();  // start-up's save of the divisions is cancelled
    Start(helper ? std::vector<std::string>{"h"} : std::vector<std::string>{});
    int written = 0;
    P().GetSignals().writeSignalFile = [&] { ++written; };
    // The three kinds of line end split the same way as on reading any text file.
    files_.Put("/srv/pools.txt", "A\r\nB\nC\r");
    dialogs_.fileToChoose = "/srv/pools.txt";
    Pools().OpenDivisions();
    EXPECT_EQ(Pools().Lines(), (DivisionList{"A", "B", "C"}));
    EXPECT_EQ(P().GetSettings().LastPoolsListUsed, "/srv/pools.txt");
    EXPECT_EQ(P().GetSignals().state.signalDivisionsPath, "/srv/pools.txt");
    EXPECT_EQ(P().GetSignals().state.reloadDivisions, 0);
    EXPECT_EQ(written, helper ? 1 : 0) << "helper " << helper;
  }
}

// A file that cannot be read is never overwritten by the memo: neither the
// file that failed at start-up nor one that failed to open.
TEST_F(DivisionsTest, AFileThatCannotBeReadKeepsWhatItHolds) {
  WriteFile("sample_divisions.txt", Fixture("sample_divisions.txt"));
  // The failing read at start-up leaves the memo empty. Apply must not write that empty memo over
  // the file.
  files_.failure = DiskFailure::Unreadable;
  Start();
  EXPECT_TRUE(Pools().Lines().empty());
  P().Prefs().Apply();
  EXPECT_EQ(files_.Bytes(DivisionsFile()), Fixture("sample_divisions.txt"));

  files_.failure = DiskFailure::None;
  Pools().EditLines({"Open"});
  files_.Put("/srv/pools.txt", "A\r\n");
  dialogs_.fileToChoose = "/srv/pools.txt";
  // The failure is turned on only around the open. The memo, the remembered path and the other
  // file all stay as they were.
  files_.failure = DiskFailure::Unreadable;
  EXPECT_THROW(Pools().OpenDivisions(), FileError);
  files_.failure = DiskFailure::None;
  EXPECT_EQ(Pools().Lines(), DivisionList{"Open"});
  EXPECT_EQ(P().GetSettings().LastPoolsListUsed, DivisionsFile());
  EXPECT_EQ(files_.Bytes("/srv/pools.txt"), "A\r\n");
  // The lines the operator typed go to the file the memo belongs to.
  P().Prefs().Apply();
  EXPECT_EQ(files_.Bytes(DivisionsFile()), "Open\r\n");
}

TEST_F(DivisionsTest, TheHelperAnnouncesAPickedDivision) {
  // Create and OnShow instead of Start; writes made while starting are counted apart, so only the
  // pick's write is checked.
  Create({"h"});
  int written = 0;
  P().GetSignals().writeSignalFile = [&] { ++written; };
  P().OnShow();
  const int atStart = written;
  OperatorChooses(-1, "U18");
  P().Run(Command::PickDivision);
  EXPECT_EQ(written - atStart, 1);
}

TEST_F(DivisionsTest, ThePlayerDialogTakesTheMemosLinesAsPools) {
  StartWithDivisions();
  Pools().EditLines({"-60 Kg (under 60 Kg Male)"});
  // The player dialog returns the details unchanged. The new row's pool comes out as "-60 kg",
  // lower case, without the bracket and the trailing blank.
  view_.editPlayer = [](const PlayerDetails& d) { return d; };
  P().GetPlayers().AddPlayer();
  EXPECT_EQ(view_.poolChoicesShown, Pools().Lines());
  EXPECT_EQ(P().GetPlayers().List().rows.back()[PlayerField::pool], "-60 kg");
}

}  // namespace
}  // namespace tk::test
