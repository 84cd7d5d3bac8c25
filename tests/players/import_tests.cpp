// The import dialog's owner in the program: the preview that follows the
// choices, the import appended to the list and saved, and files that cannot
// be imported, on an in-memory disk.
#include "program/program_rig.h"
#include "support/fixtures.h"

namespace tk::test {
namespace {

class ImportTest : public ProgramRig {
 protected:
  PlayerImport& Import() { return P().GetImport(); }
  std::vector<std::string> Line(std::size_t row) {
    const PlayerRecord& r = P().GetPlayers().List().rows.at(row);
    return {r.fields.begin(), r.fields.begin() + kImportedFields};
  }
  std::size_t Rows() { return P().GetPlayers().List().rows.size(); }
  // The list of players.txt, with the import dialog open on the file chosen.
  void StartWithAList() {
    WriteFile("players.txt", Fixture("players_normalised.txt"));
    WriteFile("entries.csv", Fixture("import_excel_utf8.csv"));
    Start();
  }
};

TEST_F(ImportTest, TheDialogPreviewsTheChosenFileAndFollowsEveryChoice) {
  StartWithAList();
  Import().OpenImportDialog();
  EXPECT_EQ(view_.importFileShown, "");
  EXPECT_EQ(view_.importPreview->note, PlayerImport::kNoFile);
  EXPECT_EQ(view_.importPreview->columnHeadings.size(), 6u);

  dialogs_.fileToChoose = InFolder("entries.csv");
  Import().ChooseFile();
  EXPECT_EQ(dialogs_.lastFileOptions.filter, "Text files TAB or comma delimited|*.txt;*.asc;*.csv");
  EXPECT_EQ(dialogs_.lastFileOptions.initialFolder, "/judo/mat1/");
  EXPECT_EQ(dialogs_.lastFileOptions.initialFileName, "*.txt");
  EXPECT_EQ(view_.importFileShown, InFolder("entries.csv"));
  // Tab, the initial choice, on a comma file: each of the seven lines is one
  // column.
  ASSERT_EQ(view_.importPreview->records.size(), 7u);
  EXPECT_EQ(view_.importPreview->records[0][0], "First name,Last name,Age,Weight,Gender,Club");

  ImportChoices choices = Import().Choices();
  choices.delimiter = ImportDelimiter::Comma;
  choices.headingRow = true;
  Import().SetChoices(choices);
  EXPECT_EQ(view_.importPreview->headingRow->at(5), "Club");
  EXPECT_EQ(view_.importPreview->records[0][5], "Judo Club North, Eastside");
  EXPECT_EQ(view_.importPreview->records.size(), 5u);
  EXPECT_TRUE(files_.Has(InFolder("players.txt")));
}

TEST_F(ImportTest, ImportedPlayersFollowTheListLowerCasedAndTheListIsSavedThenUnnamed) {
  StartWithAList();
  ImportChoices choices;
  choices.delimiter = ImportDelimiter::Comma;
  choices.headingRow = true;
  Import().SetChoices(choices);
  dialogs_.fileToChoose = InFolder("entries.csv");
  view_.operateImport = [&] { Import().ImportPlayers(); };
  Import().OpenImportDialog();

  ASSERT_EQ(Rows(), 8u);  // the blank row of the file is gone
  EXPECT_EQ(Line(0)[0], "ben");
  EXPECT_EQ(Line(4),
            (std::vector<std::string>{"ann", "lee", "12", "38", "f", "judo club north, eastside"}));
  EXPECT_EQ(Line(6), (std::vector<std::string>{"\xC3\x89lodie", "dupr\xC3\xA9", "13", "40", "f",
                                               "club de lyon"}));
  EXPECT_EQ(Line(7)[0], "cy");
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"File imported Ok."});
  EXPECT_FALSE(view_.importShown);
  const std::string saved = files_.Bytes(InFolder("players.txt"));
  EXPECT_NE(saved.find("cy\tng\t15\t50\tm\ttiger judo\t\t\t\t\t\t\r\n"), std::string::npos);
  // The list is unnamed now: the next change asks for a file name.
  EXPECT_FALSE(P().GetPlayers().List().listNamed);
  dialogs_.fileToChoose.reset();
  P().GetPlayers().SortPlayers(1);
  EXPECT_EQ(dialogs_.lastFileOptions.initialFileName, "players.txt");
  EXPECT_EQ(files_.Bytes(InFolder("players.txt")), saved);
  // The choices stay for the next import of the run.
  EXPECT_EQ(Import().Choices(), choices);
}

// With no file chosen "Import" asks for one; cancelling changes nothing.
TEST_F(ImportTest, WithoutAChosenFileImportAsksAndCancelChangesNothing) {
  StartWithAList();
  const auto disk = files_.Contents();
  Import().ImportPlayers();
  EXPECT_EQ(dialogs_.lastFileOptions.initialFileName, "*.txt");
  EXPECT_EQ(Rows(), 4u);
  EXPECT_EQ(files_.Contents(), disk);
  EXPECT_TRUE(dialogs_.messages.empty());
}

// A file that cannot be read, or that is no text, imports nothing: the list
// and its file stay as they were.
TEST_F(ImportTest, AFileThatCannotBeImportedLeavesTheListAsItWas) {
  StartWithAList();
  WriteFile("book.xlsx", std::string("PK\x03\x04\x14\0\x06\0", 8) + std::string(64, 'x'));
  const auto disk = files_.Contents();
  struct Case {
    std::string file;
    DiskFailure failure;
    std::string error;
  };
  const std::vector<Case> cases = {
      {InFolder("book.xlsx"), DiskFailure::None,
       "Cannot import " + InFolder("book.xlsx") +
           ": it is not a text file (byte 0x03 at offset 2): save the list from the "
           "spreadsheet as TAB or comma delimited text"},
      {InFolder("entries.csv"), DiskFailure::Unreadable,
       "Cannot read file " + InFolder("entries.csv") + ": Permission denied"},
      {"/judo/gone.csv", DiskFailure::None,
       "Cannot open file /judo/gone.csv: No such file or directory"},
  };
  for (const Case& c : cases) {
    dialogs_.fileToChoose = c.file;
    files_.failure = c.failure;
    try {
      Import().ImportPlayers();
      ADD_FAILURE() << "imported " << c.file;
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    files_.failure = DiskFailure::None;
    EXPECT_EQ(Rows(), 4u);
    EXPECT_EQ(files_.Contents(), disk);
  }
}

// Into an unnamed list the save asks for a name; cancelled, the players stay
// in the list, unsaved.
TEST_F(ImportTest, IntoAnUnnamedListTheSaveAsksForAName) {
  WriteFile("entries.txt", "Ann\tLee\r\n\r\nBo\tKim\r\n");
  Start();
  ImportChoices choices;
  choices.columns = {1, 2, kNotApplicable, kNotApplicable, kNotApplicable, kNotApplicable};
  Import().SetChoices(choices);
  dialogs_.fileToChoose = InFolder("entries.txt");
  Import().ChooseFile();
  dialogs_.fileToChoose.reset();
  Import().ImportPlayers();
  // The blank line gives a player whose only field is the gender.
  ASSERT_EQ(Rows(), 3u);
  EXPECT_EQ(Line(0), (std::vector<std::string>{"ann", "lee", "", "", "m", ""}));
  EXPECT_EQ(Line(1), (std::vector<std::string>{"", "", "", "", "m", ""}));
  EXPECT_EQ(dialogs_.lastFileOptions.initialFileName, "");
  EXPECT_FALSE(files_.Has(InFolder("players.txt")));
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"File imported Ok."});
}

}  // namespace
}  // namespace tk::test
