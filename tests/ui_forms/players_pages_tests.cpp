// The competitors' windows inside the real main window: the Players and
// Divisions pages, the player dialog, the pick dialog with its filter and the
// division dialog, driven with real keys and clicks; and their pictures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "board/elements.h"
#include "players/signal_file.h"
#include "support/fixtures.h"
#include "support/pictures.h"
#include "support/window_under_test.h"
#include "ui/boardWidget.h"
#include "ui/divisionsU.h"
#include "ui/forms/divisionsPage.h"
#include "ui/forms/playersPage.h"
#include "ui/forms/settingsPage.h"
#include "ui/importU1.h"
#include "ui/pickplayerU1.h"
#include "ui/player_editU1.h"
#include "ui/qtText.h"
#include "util/text.h"

namespace tk::test {
namespace {

// The real window with the sample player file and divisions beside it.
class CompetitorsWindow : public WindowUnderTest {
 public:
  // Both fixtures are written into the program folder before the window is shown and activated.
  CompetitorsWindow() {
    WriteFile("players.txt", Fixture("players_sample.txt"));
    WriteFile("sample_divisions.txt", Fixture("sample_divisions.txt"));
    EXPECT_TRUE(ShowAndActivate());
  }
  // The settings window on one of its tabs.
  QWidget& SettingsTab(tk::SettingsTab tab) {
    // Opening Settings makes the settings page current and SelectTab then switches its tab. The
    // short wait lets pending events run before the caller inspects widgets.
    window->RunCommand(Command::OpenSettings);
    window->GetSettingsPage().SelectTab(tab);
    QTest::qWait(20);
    return *window->CurrentPage();
  }
  // Runs `operate` once the modal `dialog` is up, then `start`; the dialog
  // never stays open past the operator's part.
  void WithDialog(QDialog& dialog, const std::function<void()>& operate,
                  const std::function<void()>& start) {
    // A zero-delay timer owned by the dialog fires only once an event loop runs, which is inside
    // the modal exec that start opens. The callback first waits up to 2 s for the focus to land in
    // the dialog.
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_TRUE(WaitUntil(
          [&] {
            const QWidget* focus = QApplication::focusWidget();
            return focus != nullptr && focus->window() == &dialog;
          },
          2000));
      operate();
      // Rejecting a dialog left open ends its modal loop, so start returns and the test continues.
      if (dialog.isVisible()) dialog.reject();
    });
    start();
  }
  PairingState Names() { return program().GetPairing().State(); }
  QTableView* Grid() { return Find<QTableView>("StringGrid1", &window->GetPlayersPage()); }
};

TEST(PlayersPageTest, TheGridShowsTheNormalisedListAndAHeadingClickSortsIt) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Players);
  QTableView* grid = ui.Grid();
  ASSERT_TRUE(grid->isVisible());
  // The sample file holds four players.
  ASSERT_EQ(grid->model()->rowCount(), 4);
  // The asterisk marks the column the list is sorted by; the heading click below moves it to
  // Lastname.
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal), "Firstname *");
  EXPECT_EQ(grid->model()->index(2, 0).data().toString(), QString::fromUtf8("zo\xC3\xAB"));
  EXPECT_EQ(grid->model()->index(3, 1).data().toString(),
            QString::fromUtf8("\xC3\x91\xC3\xBA\xC3\xB1"
                              "ez"));
  EXPECT_EQ(grid->columnWidth(2), 40);
  EXPECT_EQ(grid->columnWidth(9), 50);
  EXPECT_EQ(ui.Find<QLabel>("Panel46", &page)->text(),
            QString::fromStdString("Player File: " + ui.Folder() + "players.txt"));

  QHeaderView* headings = grid->horizontalHeader();
  // The click lands 10 pixels into the second heading's section and sorts by last name.
  QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                    QPoint(headings->sectionViewportPosition(1) + 10, 5));
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal), "Lastname *");
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal), "Firstname");
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "solo");
  // Sorting rewrites players.txt at once, so the file now begins with the row sorted first.
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "players.txt").substr(0, 5), "solo\t");
  Save(page, "players_page.png");
}

TEST(PlayersPageTest, AddPlayerThroughTheDialogTypedAsTheOperatorDoes) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Players);
  ui::TFormplayeredit& dialog = ui.window->PlayerEdit();
  // The operator's part runs inside the modal dialog opened by the Add button. The first name is
  // typed into whichever field has focus, which is Edit1.
  ui.WithDialog(
      dialog,
      [&] {
        EXPECT_EQ(QApplication::focusWidget(), ui.Find<QLineEdit>("Edit1", &dialog));
        EXPECT_EQ(ui.Find<QLineEdit>("Edit3", &dialog)->text(), "0");
        EXPECT_EQ(ui.Find<QComboBox>("ComboBox1", &dialog)->currentText(),
                  "-48 Kg (under 48 Kg Female)");
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8("\xC3\x89lise"));
        TypeInto(ui.Find<QLineEdit>("Edit2", &dialog), "Dupont");
        for (QRadioButton* choice : dialog.findChildren<QRadioButton*>()) {
          if (choice->text() == "Female") QTest::keyClick(choice, Qt::Key_Space);
        }
        // Index 1 of the weight list appears in the saved line as "-60 kg"; the last name is
        // stored lower-cased as well.
        ui.Find<QComboBox>("ComboBox1", &dialog)->setCurrentIndex(1);
        // Space toggles CheckBox1 on, which appears as "yes" after the weight class in the saved
        // line.
        QTest::keyClick(ui.Find<QCheckBox>("CheckBox1", &dialog), Qt::Key_Space);
        Save(dialog, "player_dialog.png");
        QTest::mouseClick(ui.Find<QPushButton>("BitBtn1", &dialog), Qt::LeftButton);
      },
      [&] { QTest::mouseClick(ui.Find<QPushButton>("SpeedButtonAdd", &page), Qt::LeftButton); });
  const std::string file = ReadFileBytes(ui.Folder() + "players.txt");
  // The new entry is one tab-separated line ending in CRLF.
  EXPECT_NE(file.find("\xC3\x89lise\tdupont\t0\t0\tfemale\t\t-60 kg\tyes\t\t\t\t\r\n"),
            std::string::npos)
      << file;
  // The grid grows from four rows to five.
  EXPECT_EQ(ui.Grid()->model()->rowCount(), 5);
  EXPECT_TRUE(ui.Errors().empty());
}

TEST(PlayersPageTest, WhileCtrlIsHeldARowIsDraggedByItsNumberIntoAManualOrder) {
  CompetitorsWindow ui;
  ui.SettingsTab(SettingsTab::Players);
  QTableView* grid = ui.Grid();
  // The grid takes focus so the Ctrl press and release reach it.
  grid->setFocus();
  QHeaderView* handle = grid->verticalHeader();
  EXPECT_TRUE(handle->isHidden());
  // Holding Ctrl shows the row numbers that serve as the drag handle, and releasing Ctrl hides
  // them again.
  QTest::keyPress(grid, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_FALSE(handle->isHidden());
  handle->moveSection(3, 0);  // what a drag of the last row's number to the top does
  QTest::keyRelease(grid, Qt::Key_Control);
  EXPECT_TRUE(handle->isHidden());
  EXPECT_EQ(handle->visualIndex(0), 0) << "the numbers show the rows as they now are";
  // The dragged last row is now first, and the manual order column numbers the rows from 1 to 4.
  const PlayerRows& rows = ui.program().GetPlayers().List().rows;
  EXPECT_EQ(rows[0][PlayerField::firstName], "\xC3\x98yvind");
  EXPECT_EQ(rows[0][PlayerField::manualOrder], "1");
  EXPECT_EQ(rows[3][PlayerField::manualOrder], "4");
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QString::fromUtf8("\xC3\x98yvind"));
  // The new order is saved to the file as well.
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "players.txt").substr(0, 8), "\xC3\x98yvind\t");
}

// The naive load emptied the list before it opened the file.
TEST(PlayersPageTest, AnUnreadableFileChosenInOpenKeepsTheListAndSaysWhy) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Players);
  // A directory named like a text file cannot be read, so opening it fails with the system's
  // reason.
  QDir(QString::fromStdString(ui.Folder())).mkdir("broken.txt");
  // The fake file dialog answers the open request with this path.
  ui.dialogs.fileToChoose = ui.Folder() + "broken.txt";
  QTest::mouseClick(ui.Find<QPushButton>("SpeedButtonOpen", &page), Qt::LeftButton);
  ASSERT_EQ(ui.Errors().size(), 1u);
  EXPECT_EQ(ui.Errors()[0], "Cannot read file " + ui.Folder() + "broken.txt: Is a directory");
  // The failed load leaves the four rows and the file label as they were.
  EXPECT_EQ(ui.Grid()->model()->rowCount(), 4);
  EXPECT_EQ(ui.Find<QLabel>("Panel46", &page)->text(),
            QString::fromStdString("Player File: " + ui.Folder() + "players.txt"));
  // Saving now writes the kept list, which still equals the normalised fixture.
  QTest::mouseClick(ui.Find<QPushButton>("SpeedButtonSave", &page), Qt::LeftButton);
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "players.txt"), Fixture("players_normalised.txt"));
}

TEST(PickDialogTest, F10AndTheKeyboardPickTheNextPairWhileTheClockRuns) {
  CompetitorsWindow ui;
  // F5 starts the clock, so the test can see it keep running while the modal pick dialog waits.
  ui.Key(Qt::Key_F5);
  const std::string clockBefore = ui.Caption(kMatchClock);
  ui::TFormpickplayer& dialog = ui.window->PickPlayer();
  std::string clockDuring;
  ui.WithDialog(
      dialog,
      [&] {
        EXPECT_EQ(dialog.windowTitle(), "Choose NEXT pair of players");
        EXPECT_EQ(QApplication::focusWidget(), dialog.List());
        EXPECT_EQ(dialog.List()->model()->rowCount(), 4);
        // The first entry is selected at first without being chosen.
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1), "Next Player . . .");
        // Each Down moves the selection and chooses the newly selected entry: the first Down fills
        // Blue, the second fills White.
        QTest::keyClick(dialog.List(), Qt::Key_Down);
        QTest::keyClick(dialog.List(), Qt::Key_Down);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1), "solo ");
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player2), "zo\xC3\xAB m\xC3\xBCller");
        // The armed indicator flashes on the timer meanwhile.
        const Rgb armed = dialog.Slots()->Indicator(PickSlot::Player1);
        // WaitUntil polls for up to 1.5 s until the indicator's colour differs from the reading
        // taken above.
        EXPECT_TRUE(
            WaitUntil([&] { return dialog.Slots()->Indicator(PickSlot::Player1) != armed; }, 1500));
        // A further 1.2 s guarantees at least one clock second passes before the caption is read.
        QTest::qWait(1200);
        clockDuring = ui.Caption(kMatchClock);
        Save(dialog, "pick_dialog.png");
        // Return confirms the pair and closes the dialog.
        QTest::keyClick(dialog.List(), Qt::Key_Return);
      },
      [&] { ui.Key(Qt::Key_F10); });
  // The match clock counts down, so the caption read during the dialog shows at least one second
  // less.
  EXPECT_LE(ClockTextToSeconds(clockDuring), ClockTextToSeconds(clockBefore) - 1)
      << clockBefore << " -> " << clockDuring;
  // The stored names have each word capitalised, for example "solo " becomes "Solo ".
  EXPECT_EQ(ui.Names().nextBlue, "Solo ");
  EXPECT_EQ(ui.Names().nextWhite, "Zo\xC3\xAB M\xC3\xBCller");
}

TEST(PickDialogTest, EachClickChoosesOnceAndTheOkAreaCloses) {
  CompetitorsWindow ui;
  ui::TFormpickplayer& dialog = ui.window->PickPlayer();
  ui.WithDialog(
      dialog,
      [&] {
        QListView* list = dialog.List();
        const auto click = [&](int row) {
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                            list->visualRect(list->model()->index(row, 0)).center());
        };
        // Clicking row 1 fills Blue and arms White.
        click(1);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1), "solo ");
        EXPECT_EQ(dialog.Slots()->Armed(), PickSlot::Player2);
        click(1);  // the same entry again fills White
        // After White was filled the armed slot wrapped back to Blue, so this click replaces Blue.
        click(0);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1), "ben adams");
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player2), "solo ");
        QTest::mouseClick(dialog.findChild<QWidget*>("Panel7"), Qt::LeftButton);
        EXPECT_EQ(dialog.Slots()->Armed(), PickSlot::Player2);
        // Panel10 is the Ok area: it closes the dialog, and the pair becomes the next names.
        QTest::mouseClick(dialog.findChild<QWidget*>("Panel10"), Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }, 1000));
      },
      [&] { ui.window->RunCommand(Command::ShowPlayerPickList); });
  EXPECT_EQ(ui.Names().nextBlue, "Ben Adams");
  EXPECT_EQ(ui.Names().nextWhite, "Solo ");
}

TEST(PickDialogTest, TypingNarrowsTheListAndDownChoosesTheFirstMatch) {
  CompetitorsWindow ui;
  ui::TFormpickplayer& dialog = ui.window->PickPlayer();
  ui.WithDialog(
      dialog,
      [&] {
        EXPECT_EQ(dialog.windowTitle(), "Choose CURRENT pair of players");
        QTest::keyClicks(dialog.List(), "OSL");  // letters typed in the list go to the filter
        EXPECT_EQ(dialog.Filter()->text(), "OSL");
        // Only one entry matches "OSL", and Down from the filter chooses it into Blue.
        ASSERT_EQ(dialog.List()->model()->rowCount(), 1);
        QTest::keyClick(dialog.Filter(), Qt::Key_Down);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1),
                  "\xC3\x98yvind \xC3\x91\xC3\xBA\xC3\xB1"
                  "ez");
        dialog.Filter()->clear();
        EXPECT_EQ(dialog.List()->model()->rowCount(), 4);
        // Text matching a weight class narrows the list too, here to one player, whom Down then
        // puts in White.
        QTest::keyClicks(dialog.Filter(), "-48");
        ASSERT_EQ(dialog.List()->model()->rowCount(), 1);
        QTest::keyClick(dialog.Filter(), Qt::Key_Down);
        // After this click the two choices come out swapped between Blue and White, as the checks
        // after the dialog show.
        QTest::mouseClick(dialog.findChild<QPushButton*>("SpeedButton1"), Qt::LeftButton);
        Save(dialog, "pick_dialog_filtered.png");
        // Panel11 closes the dialog with the pair as the current players.
        QTest::mouseClick(dialog.findChild<QWidget*>("Panel11"), Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }, 1000));
      },
      [&] {
        // A click on White's name on the main board opens the dialog for the current pair, whereas
        // F10 picks the next pair.
        ui.program().MainBoardMouse(kWhiteName, MouseEventKind::Click, MouseButton::Left, false);
      });
  EXPECT_EQ(ui.Names().currentBlue, "Zo\xC3\xAB M\xC3\xBCller");
  EXPECT_EQ(ui.Names().currentWhite,
            "\xC3\x98yvind \xC3\x91\xC3\xBA\xC3\xB1"
            "ez");
}

TEST(DivisionsTest, TheDialogPutsAChosenLineOnBothLabels) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Divisions);
  EXPECT_EQ(ui.Find<QLabel>("Panel49", &page)->text(),
            QString::fromStdString(ui.Folder() + "sample_divisions.txt"));
  EXPECT_TRUE(ui.Find<QPlainTextEdit>("Memo3", &page)->toPlainText().startsWith("-48 Kg"));
  Save(page, "divisions_page.png");
  ui.window->RunCommand(Command::OpenSettings);  // leave the page through "Cancel"
  ui.program().Prefs().Cancel();

  ui::TFormdivisions& dialog = ui.window->DivisionsDialog();
  ui.WithDialog(
      dialog,
      [&] {
        auto* lines = dialog.findChild<QListWidget*>("ListBox1");
        // The sample divisions file holds six lines, and the first one is selected when the dialog
        // opens.
        ASSERT_EQ(lines->count(), 6);
        EXPECT_EQ(lines->currentRow(), 0);
        QListWidgetItem* line = lines->item(1);
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualItemRect(line).center());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit1")->text(), "-60 Kg ");
        Save(dialog, "divisions_dialog.png");
        QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
      },
      [&] {
        // A click on Blue's division label on the main board opens the divisions dialog.
        ui.program().MainBoardMouse(kBlueDivision, MouseEventKind::Click, MouseButton::Left, false);
      });
  // Ok puts the chosen line on both division labels, padded with spaces.
  EXPECT_EQ(ui.Caption(kBlueDivision), "-60 Kg        ");
  EXPECT_EQ(ui.Caption(kWhiteDivision), "-60 Kg        ");
}

TEST(DivisionsTest, TextTypedInTheMemoIsSavedByOk) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Divisions);
  auto* memo = ui.Find<QPlainTextEdit>("Memo3", &page);
  // Selecting all first makes the typing replace the whole memo.
  memo->selectAll();
  QTest::keyClicks(memo, "U18 (youth)");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "Open");
  // BitBtn2 on the settings page saves the memo. The file gets CRLF line ends, and the program's
  // division list is replaced.
  QTest::mouseClick(ui.Find<QPushButton>("BitBtn2", &ui.window->GetSettingsPage()), Qt::LeftButton);
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "sample_divisions.txt"), "U18 (youth)\r\nOpen\r\n");
  EXPECT_EQ(ui.program().GetDivisions().Dialog().lines, (DivisionList{"U18 (youth)", "Open"}));
}

// A list written by another program may hold bytes that are no UTF-8; a
// field or line the operator left as shown keeps them, one changed is
// written as typed.
TEST(PlayerDialogTest, FieldsLeftAsShownKeepTheirBytes) {
  // The dialog runs on its own, without the main window.
  ui::TFormplayeredit dialog;
  PlayerDetails shown;
  shown.firstName = "Zo\xEB";  // Windows-1252
  shown.lastName = "M\xFCller";
  shown.club = "Judo \xC9lite";
  // Only the last name is changed before the accept; every other field stays as shown.
  QTimer::singleShot(0, &dialog, [&] {
    dialog.findChild<QLineEdit*>("Edit2")->setText("Miller");
    dialog.accept();
  });
  // After an accept, Edit returns the details read back from the fields.
  const std::optional<PlayerDetails> read = dialog.Edit(shown, {});
  ASSERT_TRUE(read);
  // The first name's non-UTF-8 bytes come back unchanged because its field was not edited.
  EXPECT_EQ(read->firstName, "Zo\xEB");
  EXPECT_EQ(read->lastName, "Miller");
  EXPECT_EQ(read->club, "Judo \xC9lite");
}

TEST(DivisionsTest, MemoLinesLeftAsShownKeepTheirBytes) {
  const DivisionList shown = {"Gar\xE7ons (boys)", "Open"};
  // The first line is converted for display and passed together with the shown list, so MemoLines
  // can map it back to its original bytes.
  const QString text = ui::ToQString(shown[0]) + "\nOpen\nFilles";
  EXPECT_EQ(ui::MemoLines(text, shown), (DivisionList{"Gar\xE7ons (boys)", "Open", "Filles"}));
}

TEST(DivisionsTest, MemoLinesFollowTheTextLineRule) {
  // Empty text gives no lines. One final line end is dropped, but a blank line before it is kept.
  EXPECT_EQ(ui::MemoLines(""), DivisionList{});
  EXPECT_EQ(ui::MemoLines("a\nb"), (DivisionList{"a", "b"}));
  EXPECT_EQ(ui::MemoLines("a\n"), (DivisionList{"a"}));
  EXPECT_EQ(ui::MemoLines("a\n\n"), (DivisionList{"a", ""}));
}

// ---- The import dialog ----------------------------------------------------------

TEST(ImportDialogTest, TheFileButtonPreviewsTheFileAndEveryChoiceChangesThePreview) {
  CompetitorsWindow ui;
  // The entries file is placed in the program folder, and the fake file dialog returns it when the
  // file button is clicked.
  ui.WriteFile("entries.csv", Fixture("import_excel_utf8.csv"));
  QWidget& page = ui.SettingsTab(SettingsTab::Players);
  ui::TFormImport& dialog = ui.window->Import();
  ui.dialogs.fileToChoose = ui.Folder() + "entries.csv";
  ui.WithDialog(
      dialog,
      [&] {
        auto* grid = ui.Find<QTableWidget>("PreviewGrid", &dialog);
        // Nothing is previewed before a file is chosen.
        EXPECT_EQ(grid->rowCount(), 0);
        EXPECT_EQ(ui.Find<QLabel>("LabelPreviewFile", &dialog)->text(), "No file chosen yet.");
        EXPECT_EQ(ui.Find<QComboBox>("ComboBox2", &dialog)->currentText(), "Column  2");
        QTest::mouseClick(ui.Find<QPushButton>("ButtonChooseFile", &dialog), Qt::LeftButton);
        // With the first delimiter choice the comma line is not split, so the whole heading line
        // sits in the first cell.
        EXPECT_EQ(grid->columnCount(), 6);
        EXPECT_EQ(grid->item(0, 0)->text(), "First name,Last name,Age,Weight,Gender,Club");

        // Delimiter index 1 splits on commas, yet keeps the comma inside the club field as shown
        // in row 1.
        ui.Find<QComboBox>("ComboBoxDelimiter", &dialog)->setCurrentIndex(1);
        // CheckBox1 marks the first line as headings, which the row label below confirms.
        QTest::keyClick(ui.Find<QCheckBox>("CheckBox1", &dialog), Qt::Key_Space);
        ui.Find<QComboBox>("ComboBox5", &dialog)->setCurrentIndex(0);  // "Not Applicable"
        // Column 5 set to not applicable shows "-" in its heading, and column 6 names the field it
        // fills.
        EXPECT_EQ(grid->horizontalHeaderItem(4)->text(), "Column 5\n-");
        EXPECT_EQ(grid->horizontalHeaderItem(5)->text(), "Column 6\nclub or state");
        EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "headings");
        EXPECT_EQ(grid->item(1, 5)->text(), "Judo Club North, Eastside");
        EXPECT_EQ(grid->item(3, 0)->text(), QString::fromUtf8("\xC3\x89lodie"));
        EXPECT_EQ(grid->item(3, 5)->text(), "Club de Lyon");
        // The file label ends with how the file was decoded.
        EXPECT_TRUE(ui.Find<QLabel>("LabelPreviewFile", &dialog)
                        ->text()
                        .endsWith("(Read as UTF-8 with byte-order mark)"));
        Save(dialog, "import_dialog.png");
        // BitBtn1 imports the file and closes the dialog.
        QTest::mouseClick(ui.Find<QPushButton>("BitBtn1", &dialog), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
      },
      [&] { QTest::mouseClick(ui.Find<QPushButton>("SpeedButton32", &page), Qt::LeftButton); });
  EXPECT_EQ(ui.dialogs.messages, std::vector<std::string>{"File imported Ok."});
  // Four players and five lines, the blank one too: its gender came out "m".
  EXPECT_EQ(ui.Grid()->model()->rowCount(), 9);
  // Imported text is stored lower-cased.
  EXPECT_EQ(ui.Grid()->model()->index(4, 5).data().toString(), "judo club north, eastside");
  EXPECT_EQ(ui.Grid()->model()->index(4, 4).data().toString(), "m");
}

// ---- The remote helper on the scoreboard's pages ---------------------------------

class HelperWindow : public CompetitorsWindow {
 public:
  // A file from the helper, taken over as at the scoreboard's next poll.
  void Announce(const std::string& bytes) {
    WriteFile("signals.sig", bytes);
    const std::string path = Folder() + "signals.sig";
    // The access time is left as it is. The modification time is set to 10, 20, … seconds, so each
    // announced file has a later time than the previous one.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {++announcements * 10, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    // The poll runs through RunTick, inside a tick of the window.
    window->RunTick([this] { program().GetRemoteHelper().PollSignalFile(); });
  }
  std::string Holding(int lock) {
    // Builds a signal file with four names, a fifth text, the lock value in its first two numbers,
    // and the scoreboard's own list paths.
    return SignalFileText(
        {"Ann Lee",
         "Bo Kim",
         "Cy Ng",
         "Di Fox",
         "U18       ",
         {lock, lock, 1, 1, Folder() + "players.txt", Folder() + "sample_divisions.txt"}});
  }
  bool Enabled(const char* name, QWidget& page) { return Find<QWidget>(name, &page)->isEnabled(); }
  long announcements = 0;
};

TEST(HelperPagesTest, TheLockDisablesTheListButtonsAndTheNoticeSaysWhatIsWrong) {
  HelperWindow ui;
  QWidget& players = ui.SettingsTab(SettingsTab::Players);
  // Before any announcement Label104 shows and Label105 does not.
  EXPECT_TRUE(ui.Find<QLabel>("Label104", &players)->isVisible());
  EXPECT_FALSE(ui.Find<QLabel>("Label105", &players)->isVisible());
  ui.Announce(ui.Holding(1));
  // Every button that edits or replaces the lists is disabled while locked, but the grid stays
  // enabled.
  for (const char* button :
       {"SpeedButtonedit", "SpeedButtonAdd", "SpeedButtonDel", "SpeedButtonNew", "SpeedButtonOpen",
        "SpeedButtonSave", "SpeedButtonSaveAs", "SpeedButton32", "SpeedButton34"}) {
    EXPECT_FALSE(ui.Enabled(button, players)) << button;
  }
  EXPECT_TRUE(ui.Enabled("StringGrid1", players));
  EXPECT_TRUE(ui.Find<QLabel>("Label105", &players)->isVisible());
  Save(players, "players_page_locked.png");
  QWidget& divisions = ui.SettingsTab(SettingsTab::Divisions);
  for (const char* element : {"SpeedButton36", "SpeedButton37", "SpeedButton38", "Memo3"}) {
    EXPECT_FALSE(ui.Enabled(element, divisions)) << element;
  }
  EXPECT_TRUE(ui.Find<QLabel>("Label106", &divisions)->isVisible());
  Save(divisions, "divisions_page_locked.png");

  // A hand-edited file: the notice on the board's strip and on the Players page.
  std::string edited = ui.Holding(0);
  edited.replace(edited.find("\r\n0\r\n") + 2, 1, "yes");
  ui.Announce(edited);
  const QString notice = QString::fromStdString("Signal file not taken over: " + ui.Folder() +
                                                "signals.sig: line 7: 'yes' is not a valid "
                                                "integer value");
  // The notice appears on the main window's strip.
  EXPECT_EQ(ui.Find<QLabel>("Panel42", ui.window.get())->text(), notice);
  ui.program().Prefs().Cancel();  // the board
  QTest::qWait(20);
  Save(*ui.window, "notice_strip.png");
  QWidget& page = ui.SettingsTab(SettingsTab::Players);
  EXPECT_EQ(ui.Find<QLabel>("HelperNotice", &page)->text(), notice);
  EXPECT_TRUE(ui.Find<QLabel>("HelperNotice", &page)->isVisible());
  Save(page, "players_page_notice.png");

  // The helper closes: the lists are free and the notice goes.
  ui.Announce(ui.Holding(0));
  // A readable file with lock 0 frees the lists and clears the notice on both the page and the
  // strip.
  EXPECT_TRUE(ui.Enabled("SpeedButtonAdd", page));
  EXPECT_FALSE(ui.Find<QLabel>("Label105", &page)->isVisible());
  EXPECT_FALSE(ui.Find<QLabel>("HelperNotice", &page)->isVisible());
  EXPECT_EQ(ui.Find<QLabel>("Panel42", ui.window.get())->text(), "");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST(HelperPagesTest, TheHelperShowsNoLinkToItself) {
  // A window started with "h" is the helper: Label104 stays hidden and its list buttons are
  // enabled.
  WindowUnderTest ui({"h"});
  ASSERT_TRUE(ui.ShowAndActivate());
  EXPECT_FALSE(ui.Find<QLabel>("Label104", &ui.window->GetPlayersPage())->isVisible());
  EXPECT_TRUE(ui.Find<QPushButton>("SpeedButtonAdd", &ui.window->GetPlayersPage())->isEnabled());
}

}  // namespace
}  // namespace tk::test
