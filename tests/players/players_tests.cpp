// The player list inside the program: loading at start and from the "Open"
// dialog, saving, editing, sorting and payment, on an in-memory disk that can
// fail.

#include "program/program_rig.h"
#include "support/fixtures.h"

namespace tk::test {
namespace {

// An empty record as the file holds it: each of the eleven fields ends with a TAB.
constexpr const char* kElevenTabs = "\t\t\t\t\t\t\t\t\t\t\t";

// Each test runs the program on an in-memory disk. files_.failure makes the next disk operations
// fail, and dialogs_ scripts the file chosen and the answers given.
class PlayersTest : public ProgramRig {
 protected:
  Players& Roster() { return P().GetPlayers(); }
  const PlayerRows& Rows() { return Roster().List().rows; }
  std::vector<std::string> FirstNames() {
    std::vector<std::string> names;
    for (const PlayerRecord& row : Rows()) names.push_back(row[PlayerField::firstName]);
    return names;
  }
  // A list at start-up from players.txt in the program folder.
  Program& StartWith(const std::string& bytes) {
    WriteFile("players.txt", bytes);
    return Start();
  }
  // Age and weight default to "0", the values the dialog shows for a new player (see
  // AddingWritesTheDialogsTextsAndSavesTheSortedList).
  static PlayerDetails Details(std::string first, std::string last, std::string age = "0") {
    PlayerDetails d;
    d.firstName = std::move(first);
    d.lastName = std::move(last);
    d.age = std::move(age);
    d.weight = "0";
    return d;
  }
};

// At start-up the list is cleaned up and sorted by first name (sort column 0), then written back
// over its file, with no message shown.
TEST_F(PlayersTest, StartUpNormalisesTheListAndWritesItBack) {
  StartWith(Fixture("players_sample.txt"));

  EXPECT_EQ(files_.Bytes(InFolder("players.txt")), Fixture("players_normalised.txt"));
  EXPECT_EQ(Roster().List().sortColumn, 0);
  EXPECT_TRUE(Roster().List().listNamed);
  EXPECT_EQ(view_.playersStatus, "Player File: /judo/mat1/players.txt");
  EXPECT_TRUE(dialogs_.messages.empty());
}

// An empty file loads as one empty row, and that row is saved as one line of eleven TABs.
TEST_F(PlayersTest, AnEmptyFileLoadsAsOneEmptyRowWrittenAsElevenTabs) {
  StartWith("");
  EXPECT_EQ(Rows(), PlayerRows(1));
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")), std::string(kElevenTabs) + "\r\n");
}

// With no list file the list still has one empty row, but it is unnamed and nothing is written to
// disk.
TEST_F(PlayersTest, WithoutAListFileTheListStaysEmptyAndUnnamed) {
  Start();
  EXPECT_EQ(Rows(), PlayerRows(1));
  EXPECT_FALSE(Roster().List().listNamed);
  EXPECT_EQ(view_.playersStatus, "File not saved.");
  EXPECT_FALSE(files_.Has(InFolder("players.txt")));
}

// The list of another folder once went back into the program folder under its
// bare name; now it is saved where it came from.
TEST_F(PlayersTest, AListFromAnotherFolderIsSavedBackThere) {
  files_.Put("/srv/day2/mat2.txt", "Bo\tKim\r\n");
  WriteFile("tavelkorn.ini", "LastPlayerListUsed = /srv/day2/mat2.txt\r\n");
  Start();
  // "bo\tkim" already holds the TAB after the first field; kElevenTabs + 1 adds the remaining ten,
  // one for each field from kim on.
  EXPECT_EQ(files_.Bytes("/srv/day2/mat2.txt"),
            std::string("bo\tkim") + (kElevenTabs + 1) + "\r\n");
  Roster().SavePlayerList();
  EXPECT_FALSE(files_.Has(InFolder("mat2.txt")));
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, "/srv/day2/mat2.txt");
}

TEST_F(PlayersTest, ABareNameInTheSettingsIsReadInTheProgramFolder) {
  WriteFile("mat2.txt", "Bo\r\n");
  WriteFile("tavelkorn.ini", "LastPlayerListUsed = mat2.txt\r\n");
  Start();
  EXPECT_EQ(FirstNames(), std::vector<std::string>{"bo"});
  // The bare name is read in the program folder and stored in the settings as a full path.
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, InFolder("mat2.txt"));
}

// The naive load emptied the list before opening the file, and the next save
// wrote the empty list over the players' file.
TEST_F(PlayersTest, ALoadThatFailsKeepsTheListItsFileAndTheStatusLine) {
  // Each case makes OpenPlayerList fail on the chosen path, then checks that the players, the
  // status line and the setting are kept. A save then writes the same bytes as before.
  StartWith("Ann\tLee\r\nBo\tKim\r\n");
  const std::string before = files_.Bytes(InFolder("players.txt"));
  const std::string status = view_.playersStatus;

  struct Case {
    const char* name;
    DiskFailure failure;
    std::string chosen;
  };
  for (const Case& c : {Case{"missing file", DiskFailure::None, "/judo/gone.txt"},
                        Case{"a folder", DiskFailure::PathIsFolder, "/judo/day2"}}) {
    dialogs_.fileToChoose = c.chosen;
    files_.failure = c.failure;
    EXPECT_THROW(Roster().OpenPlayerList(), FileError) << c.name;
    // The failure is cleared so that the save below can succeed.
    files_.failure = DiskFailure::None;

    EXPECT_EQ(FirstNames(), (std::vector<std::string>{"ann", "bo"})) << c.name;
    EXPECT_EQ(view_.playersStatus, status) << c.name;
    EXPECT_EQ(P().GetSettings().LastPlayerListUsed, InFolder("players.txt")) << c.name;
    Roster().SavePlayerList();
    EXPECT_EQ(files_.Bytes(InFolder("players.txt")), before) << c.name;
  }
}

TEST_F(PlayersTest, TheErrorOfAFailedLoadNamesTheFile) {
  StartWith("Ann\r\n");
  dialogs_.fileToChoose = "/judo/gone.txt";
  // FAIL returns from the test if no error was thrown; the catch then checks the message, which
  // names the path and the system's reason.
  try {
    Roster().OpenPlayerList();
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file /judo/gone.txt: No such file or directory");
  }
}

TEST_F(PlayersTest, OpenLoadsTheChosenFileAndRemembersItsFullPath) {
  StartWith("Ann\r\n");
  files_.Put("/srv/other.txt", "Cy\r\nAl\r\n");
  dialogs_.fileToChoose = "/srv/other.txt";
  Roster().OpenPlayerList();
  // The open dialog filters for .txt and starts in the program folder.
  EXPECT_EQ(dialogs_.lastFileOptions.filter, "Player and Pools lists|*.txt");
  EXPECT_EQ(dialogs_.lastFileOptions.initialFolder, "/judo/mat1/");
  // The opened list is cleaned up and sorted by first name, and it is written back straight away,
  // as the lower-case "al" at the start of the file shows.
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"al", "cy"}));
  EXPECT_EQ(view_.playersStatus, "Player File: /srv/other.txt");
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, "/srv/other.txt");
  EXPECT_EQ(files_.Bytes("/srv/other.txt").substr(0, 3), "al\t");
}

TEST_F(PlayersTest, SaveAsGivesTheNameATxtExtensionAndRemembersTheFullPath) {
  StartWith("Ann\r\n");
  dialogs_.fileToChoose = "/srv/clubs/team.csv";
  // The extension chosen is replaced with .txt, so team.csv is never created.
  Roster().SavePlayerListAs();
  EXPECT_EQ(files_.Bytes("/srv/clubs/team.txt").substr(0, 4), "ann\t");
  EXPECT_FALSE(files_.Has("/srv/clubs/team.csv"));
  EXPECT_EQ(view_.playersStatus, "Player File: /srv/clubs/team.txt");
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, "/srv/clubs/team.txt");
}

TEST_F(PlayersTest, ABareNameChosenForSaveAsLiesInTheProgramFolder) {
  StartWith("Ann\r\n");
  dialogs_.fileToChoose = "team";
  Roster().SavePlayerListAs();
  EXPECT_TRUE(files_.Has(InFolder("team.txt")));
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, InFolder("team.txt"));
}

// The list moves to the new file only once it is written there; the dialog
// adds the extension, so that it asks before it replaces a file.
TEST_F(PlayersTest, ASaveAsThatFailsLeavesTheListWhereItWas) {
  StartWith("Ann\r\n");
  dialogs_.fileToChoose = "/srv/team";
  // The write into /srv fails, so the list must keep its old file, status line and setting.
  files_.failure = DiskFailure::ReadOnlyFolder;
  EXPECT_THROW(Roster().SavePlayerListAs(), FileError);
  files_.failure = DiskFailure::None;
  // The dialog was given .txt as its default extension.
  EXPECT_EQ(dialogs_.lastFileOptions.defaultExtension, ".txt");
  EXPECT_FALSE(files_.Has("/srv/team.txt"));
  EXPECT_EQ(view_.playersStatus, "Player File: " + InFolder("players.txt"));
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, InFolder("players.txt"));
}

// A file chosen by mistake (today's log, a memo) is rewritten as a player
// list only when the operator says so.
TEST_F(PlayersTest, OpenAsksBeforeItRewritesAFileThatIsNoPlayerList) {
  StartWith("Ann\tLee\r\n");
  const std::string log = "Date Time Blue White\r\n25/12/2006 10:00 Ann Bo\r\n";
  files_.Put("/srv/log.txt", log);
  dialogs_.fileToChoose = "/srv/log.txt";
  dialogs_.answers = {Answer::No};
  Roster().OpenPlayerList();
  ASSERT_EQ(dialogs_.confirmations.size(), 1u);
  EXPECT_EQ(dialogs_.confirmations[0],
            "/srv/log.txt does not look like a player list: line 1 holds no TAB, as every "
            "player line does.\n\nOpen it anyway? It is then rewritten as a player list.");
  EXPECT_EQ(files_.Bytes("/srv/log.txt"), log);
  EXPECT_EQ(FirstNames(), std::vector<std::string>{"ann"});
  EXPECT_EQ(P().GetSettings().LastPlayerListUsed, InFolder("players.txt"));

  // A list with its TABs, even without all eleven, opens without a question.
  files_.Put("/srv/list.txt", "Cy\tNg\r\n");
  dialogs_.fileToChoose = "/srv/list.txt";
  Roster().OpenPlayerList();
  // The count stays at one: a file whose first line has a TAB opens without a question.
  EXPECT_EQ(dialogs_.confirmations.size(), 1u);
  EXPECT_EQ(FirstNames(), std::vector<std::string>{"cy"});
}

TEST_F(PlayersTest, ANewListAsksForItsNameAtTheNextSaveAndStaysUnnamedOnCancel) {
  StartWith("Ann\r\n");
  // A new list has one empty row and a generated name in the program folder. The status line shows
  // that name before any file exists.
  Roster().NewPlayerList();
  EXPECT_EQ(Rows(), PlayerRows(1));
  const std::string name = Roster().List().listFileName;
  // "player_list_" has 12 characters and ".txt" 4, so a size of 19 leaves three characters between
  // them.
  EXPECT_TRUE(name.starts_with("player_list_") && name.ends_with(".txt") && name.size() == 19)
      << name;
  EXPECT_EQ(view_.playersStatus, "Player File: /judo/mat1/" + name);

  // Saving the new list asks for a name, offering the generated one; with no file chosen the save
  // is cancelled, so the list stays unnamed and no file is written.
  Roster().SavePlayerList();
  EXPECT_EQ(dialogs_.lastFileOptions.initialFileName, name);
  EXPECT_EQ(dialogs_.lastFileOptions.initialFolder, "/judo/mat1/");
  EXPECT_FALSE(Roster().List().listNamed);
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")).substr(0, 4), "ann\t") << "old file untouched";
}

TEST_F(PlayersTest, AFailedSaveKeepsTheListAndTheOldFile) {
  StartWith("Ann\r\n");
  const std::string before = files_.Bytes(InFolder("players.txt"));
  // editPlayer stands for the player dialog: it gets the details shown and returns what the
  // operator entered.
  view_.editPlayer = [](const PlayerDetails&) { return Details("Bo", "Kim"); };
  files_.failure = DiskFailure::Full;
  // The disk is full, so AddPlayer throws when it saves; FileErrorOf returns the message.
  EXPECT_EQ(FileErrorOf([&] { Roster().AddPlayer(); }),
            "Cannot create file /judo/mat1/players.txt: No space left on device");
  files_.failure = DiskFailure::None;
  // The error ended the operation at the save of its sort; the row stays.
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")), before);
}

// The list starts as its single empty row, and two divisions give the pool choices.
TEST_F(PlayersTest, AddingWritesTheDialogsTextsAndSavesTheSortedList) {
  StartWith("");
  P().GetDivisions().EditLines({"-60 Kg (under 60 Kg Male)", "Open"});
  view_.editPlayer = [](const PlayerDetails&) {
    PlayerDetails d = Details("Zo\xC3\xAB", "M\xC3\xBCller\t", "12");
    d.female = true;
    d.club = "Nord";
    d.pool = "-60 Kg (under 60 Kg Male)";
    d.paid = true;
    return d;
  };
  Roster().AddPlayer();

  ASSERT_TRUE(view_.playerShown);
  // A new player is shown with age and weight "0", the first pool and the male gender.
  EXPECT_EQ(view_.playerShown->age, "0");
  EXPECT_EQ(view_.playerShown->weight, "0");
  EXPECT_EQ(view_.playerShown->pool, "-60 Kg (under 60 Kg Male)");
  EXPECT_FALSE(view_.playerShown->female);
  EXPECT_EQ(view_.poolChoicesShown.size(), 2u);
  // The empty row went; a TAB typed into a field would have split the record.
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")),
            "zo\xC3\xAB\tm\xC3\xBCller \t12\t0\tfemale\tnord\t-60 kg\tyes\t\t\t\t\r\n");
}

TEST_F(PlayersTest, EditingShowsTheRowAndKeepsTheLastThreeFields) {
  // The cleanup lower-cases "YES", so the dialog shows the player as paid; the last three fields,
  // which the dialog does not show, are written back unchanged.
  StartWith("Ann\tLee\t12\t40\tfemale\tNord\t-48 kg\tYES\tno\t3\tx\r\n");
  std::optional<PlayerDetails> shown;
  view_.editPlayer = [&](const PlayerDetails& d) {
    shown = d;
    PlayerDetails changed = d;
    changed.weight = "41";
    return changed;
  };
  Roster().EditPlayer();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->female);
  EXPECT_TRUE(shown->paid);
  EXPECT_EQ(shown->pool, "-48 kg");
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")),
            "ann\tlee\t12\t41\tfemale\tnord\t-48 kg\tyes\tno\t3\tx\t\r\n");
}

TEST_F(PlayersTest, OnlyFemaleChoosesFemale) {
  // Each gender text restarts the program with a one-player list. Only "Female", lower-cased to
  // "female", shows as female; "F", "m" and "male" all show as male, and saving writes "male".
  for (const std::string gender : {"m", "F", "Female", "male"}) {
    StartWith("Ann\tLee\t1\t1\t" + gender + "\r\n");
    view_.editPlayer = [](const PlayerDetails& d) { return d; };
    Roster().EditPlayer();
    ASSERT_TRUE(view_.playerShown);
    EXPECT_EQ(view_.playerShown->female, gender == "Female") << gender;
    EXPECT_EQ(Rows()[0][PlayerField::gender], gender == "Female" ? "female" : "male");
  }
}

TEST_F(PlayersTest, DeletingAsksWithTheStoredNames) {
  StartWith("Ann\tLee\r\n");
  // The first confirmation is answered No and keeps the player. The second has no answer queued
  // and deletes it, leaving the single empty row written as eleven TABs.
  dialogs_.answers = {Answer::No};
  Roster().DeletePlayer();
  EXPECT_EQ(FirstNames(), std::vector<std::string>{"ann"});
  Roster().DeletePlayer();
  // Both questions name the player by the stored, lower-cased names.
  EXPECT_EQ(dialogs_.confirmations, (std::vector<std::string>{"Delete ann lee - are you sure?",
                                                              "Delete ann lee - are you sure?"}));
  EXPECT_EQ(Rows(), PlayerRows(1));
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")), std::string(kElevenTabs) + "\r\n");
}

TEST_F(PlayersTest, HeadingClicksSortKeepTheSelectedIndexAndSave) {
  StartWith("Al\tZed\t10\r\nBo\t\t9\r\nCy\tAb\t\r\n");
  // Row 2 is cy. By last name, the empty last name of bo sorts first, then ab (cy), then zed (al).
  // The selection stays at index 2, which now holds al.
  Roster().SelectRow(2);
  Roster().HeadingClicked(1);
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"bo", "cy", "al"}));
  EXPECT_EQ(Roster().List().sortColumn, 1);
  EXPECT_EQ(view_.selectedRow, 2);
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")).substr(0, 3), "bo\t");
  // A click on a column that is no sort key leaves the order and the sort column as they were.
  Roster().HeadingClicked(7);  // "Paid" is no sort key
  EXPECT_EQ(Roster().List().sortColumn, 1);
}

// The naive bubble sort exchanged rows up to the bad age and left them so.
TEST_F(PlayersTest, ABadAgeStopsTheSortBeforeAnythingMoves) {
  // "45.5" is no whole number, so the age sort must throw before any row moves.
  StartWith("Cy\t\t12\r\nBo\t\t45.5\r\nAl\t\t9\r\n");
  const PlayerRows before = Rows();
  const std::string file = files_.Bytes(InFolder("players.txt"));
  Roster().SelectRow(1);
  try {
    Roster().HeadingClicked(2);
    FAIL() << "sorted";
  } catch (const ConversionError& error) {
    EXPECT_EQ(std::string(error.what()), "'045.5' is not a valid integer value");
  }
  // Rows, sort column, selection and file all stay as they were before the click.
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Roster().List().sortColumn, 0);
  EXPECT_EQ(Roster().SelectedRow(), 1);
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")), file);
}

TEST_F(PlayersTest, MarkAllUnpaidAndItsUndo) {
  StartWith("Al\t\t\t\t\t\t\tyes\r\nBo\t\t\t\t\t\t\tno\r\n");
  // Each paid field is copied into paidBackup and set to "no".
  Roster().MarkAllUnpaid();
  EXPECT_TRUE(view_.undoUnpaidEnabled);
  EXPECT_EQ(Rows()[0][PlayerField::paid], "no");
  EXPECT_EQ(Rows()[0][PlayerField::paidBackup], "yes");
  // The undo puts the copies back, clears paidBackup, disables itself and saves the list.
  Roster().UndoUnpaid();
  EXPECT_FALSE(view_.undoUnpaidEnabled);
  EXPECT_EQ(Rows()[0][PlayerField::paid], "yes");
  EXPECT_EQ(Rows()[1][PlayerField::paid], "no");
  EXPECT_EQ(Rows()[0][PlayerField::paidBackup], "");
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")).substr(0, 12), "al\t\t\t\t\t\t\tyes");
}

TEST_F(PlayersTest, ADraggedRowNumbersTheManualOrderAndAManualListTakesNewPlayersLast) {
  StartWith("Al\r\nBo\r\nCy\r\n");
  // Moving cy from row 2 to row 0 gives the order cy, al, bo and numbers the manual order 1, 2 and
  // 3, so bo at row 2 gets "3".
  Roster().MoveRow(2, 0);
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"cy", "al", "bo"}));
  EXPECT_EQ(Rows()[2][PlayerField::manualOrder], "3");
  Roster().HeadingClicked(9);
  view_.editPlayer = [](const PlayerDetails&) { return Details("Ab", ""); };
  // With the list sorted by manual order, the new player has no number and is added last.
  Roster().AddPlayer();
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"cy", "al", "bo", "ab"}));
  // Sorting by manual order again puts ab first: its empty number sorts before 1, as empty ages
  // do.
  Roster().HeadingClicked(9);
  EXPECT_EQ(FirstNames(), (std::vector<std::string>{"ab", "cy", "al", "bo"}));
}

TEST_F(PlayersTest, InHelperModeASaveAnnouncesTheListsFullPath) {
  int written = 0;
  // "h" creates the program as the helper; the counter is attached before OnShow, so the start-up
  // save is counted.
  Create({"h"});
  P().GetSignals().writeSignalFile = [&] { ++written; };
  WriteFile("players.txt", "Ann\r\n");
  P().OnShow();
  EXPECT_GE(written, 1);
  // The save at start-up asks the scoreboard to reload the list, giving its full path.
  EXPECT_EQ(P().GetSignals().state.reloadPlayers, 1);
  EXPECT_EQ(P().GetSignals().state.signalPlayersPath, InFolder("players.txt"));
}

TEST_F(PlayersTest, InScoreboardModeASaveAnnouncesNothing) {
  int written = 0;
  Create();
  P().GetSignals().writeSignalFile = [&] { ++written; };
  WriteFile("players.txt", "Ann\r\n");
  P().OnShow();
  P().GetPlayers().SavePlayerList();
  // Without the helper, no reload is asked for, and the signalled path keeps its bare
  // "players.txt".
  EXPECT_EQ(P().GetSignals().state.reloadPlayers, 0);
  EXPECT_EQ(P().GetSignals().state.signalPlayersPath, "players.txt");
}

}  // namespace
}  // namespace tk::test
