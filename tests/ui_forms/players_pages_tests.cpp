// The competitors' windows inside the real main window: the Players and
// Divisions pages, the player dialog, the pick dialog with its filter and the
// division dialog, driven with real keys and clicks; and their pictures.
#include <gtest/gtest.h>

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
#include <QTest>
#include <QTimer>
#include <functional>

#include "board/elements.h"
#include "support/fixtures.h"
#include "support/pictures.h"
#include "support/window_under_test.h"
#include "ui/boardWidget.h"
#include "ui/divisionsU.h"
#include "ui/forms/divisionsPage.h"
#include "ui/forms/playersPage.h"
#include "ui/forms/settingsPage.h"
#include "ui/pickplayerU1.h"
#include "ui/player_editU1.h"
#include "util/text.h"

namespace tk::test {
namespace {

// The real window with the sample player file and divisions beside it.
class CompetitorsWindow : public WindowUnderTest {
 public:
  CompetitorsWindow() {
    WriteFile("players.txt", Fixture("players_sample.txt"));
    WriteFile("sample_divisions.txt", Fixture("sample_divisions.txt"));
    EXPECT_TRUE(ShowAndActivate());
  }
  // The settings window on one of its tabs.
  QWidget& SettingsTab(tk::SettingsTab tab) {
    window->RunCommand(Command::OpenSettings);
    window->GetSettingsPage().SelectTab(tab);
    QTest::qWait(20);
    return *window->CurrentPage();
  }
  // Runs `operate` once the modal `dialog` is up, then `start`; the dialog
  // never stays open past the operator's part.
  void WithDialog(QDialog& dialog, const std::function<void()>& operate,
                  const std::function<void()>& start) {
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_TRUE(WaitUntil(
          [&] {
            const QWidget* focus = QApplication::focusWidget();
            return focus != nullptr && focus->window() == &dialog;
          },
          2000));
      operate();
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
  ASSERT_EQ(grid->model()->rowCount(), 4);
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
  QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                    QPoint(headings->sectionViewportPosition(1) + 10, 5));
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal), "Lastname *");
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal), "Firstname");
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "solo");
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "players.txt").substr(0, 5), "solo\t");
  Save(page, "players_page.png");
}

TEST(PlayersPageTest, AddPlayerThroughTheDialogTypedAsTheOperatorDoes) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Players);
  ui::TFormplayeredit& dialog = ui.window->PlayerEdit();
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
        ui.Find<QComboBox>("ComboBox1", &dialog)->setCurrentIndex(1);
        QTest::keyClick(ui.Find<QCheckBox>("CheckBox1", &dialog), Qt::Key_Space);
        Save(dialog, "player_dialog.png");
        QTest::mouseClick(ui.Find<QPushButton>("BitBtn1", &dialog), Qt::LeftButton);
      },
      [&] { QTest::mouseClick(ui.Find<QPushButton>("SpeedButtonAdd", &page), Qt::LeftButton); });
  const std::string file = ReadFileBytes(ui.Folder() + "players.txt");
  EXPECT_NE(file.find("\xC3\x89lise\tdupont\t0\t0\tfemale\t\t-60 kg\tyes\t\t\t\t\r\n"),
            std::string::npos)
      << file;
  EXPECT_EQ(ui.Grid()->model()->rowCount(), 5);
  EXPECT_TRUE(ui.Errors().empty());
}

TEST(PlayersPageTest, WhileCtrlIsHeldARowIsDraggedByItsNumberIntoAManualOrder) {
  CompetitorsWindow ui;
  ui.SettingsTab(SettingsTab::Players);
  QTableView* grid = ui.Grid();
  grid->setFocus();
  QHeaderView* handle = grid->verticalHeader();
  EXPECT_TRUE(handle->isHidden());
  QTest::keyPress(grid, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_FALSE(handle->isHidden());
  handle->moveSection(3, 0);  // what a drag of the last row's number to the top does
  QTest::keyRelease(grid, Qt::Key_Control);
  EXPECT_TRUE(handle->isHidden());
  EXPECT_EQ(handle->visualIndex(0), 0) << "the numbers show the rows as they now are";
  const PlayerRows& rows = ui.program().GetPlayers().List().rows;
  EXPECT_EQ(rows[0][PlayerField::firstName], "\xC3\x98yvind");
  EXPECT_EQ(rows[0][PlayerField::manualOrder], "1");
  EXPECT_EQ(rows[3][PlayerField::manualOrder], "4");
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QString::fromUtf8("\xC3\x98yvind"));
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "players.txt").substr(0, 8), "\xC3\x98yvind\t");
}

// The naive load emptied the list before it opened the file.
TEST(PlayersPageTest, AnUnreadableFileChosenInOpenKeepsTheListAndSaysWhy) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Players);
  QDir(QString::fromStdString(ui.Folder())).mkdir("broken.txt");
  ui.dialogs.fileToChoose = ui.Folder() + "broken.txt";
  QTest::mouseClick(ui.Find<QPushButton>("SpeedButtonOpen", &page), Qt::LeftButton);
  ASSERT_EQ(ui.Errors().size(), 1u);
  EXPECT_EQ(ui.Errors()[0], "Cannot read file " + ui.Folder() + "broken.txt: Is a directory");
  EXPECT_EQ(ui.Grid()->model()->rowCount(), 4);
  EXPECT_EQ(ui.Find<QLabel>("Panel46", &page)->text(),
            QString::fromStdString("Player File: " + ui.Folder() + "players.txt"));
  QTest::mouseClick(ui.Find<QPushButton>("SpeedButtonSave", &page), Qt::LeftButton);
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "players.txt"), Fixture("players_normalised.txt"));
}

TEST(PickDialogTest, F10AndTheKeyboardPickTheNextPairWhileTheClockRuns) {
  CompetitorsWindow ui;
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
        QTest::keyClick(dialog.List(), Qt::Key_Down);
        QTest::keyClick(dialog.List(), Qt::Key_Down);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1), "solo ");
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player2), "zo\xC3\xAB m\xC3\xBCller");
        // The armed indicator flashes on the timer meanwhile.
        const Rgb armed = dialog.Slots()->Indicator(PickSlot::Player1);
        EXPECT_TRUE(
            WaitUntil([&] { return dialog.Slots()->Indicator(PickSlot::Player1) != armed; }, 1500));
        QTest::qWait(1200);
        clockDuring = ui.Caption(kMatchClock);
        Save(dialog, "pick_dialog.png");
        QTest::keyClick(dialog.List(), Qt::Key_Return);
      },
      [&] { ui.Key(Qt::Key_F10); });
  EXPECT_LE(ClockTextToSeconds(clockDuring), ClockTextToSeconds(clockBefore) - 1)
      << clockBefore << " -> " << clockDuring;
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
        click(1);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1), "solo ");
        EXPECT_EQ(dialog.Slots()->Armed(), PickSlot::Player2);
        click(1);  // the same entry again fills White
        click(0);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1), "ben adams");
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player2), "solo ");
        QTest::mouseClick(dialog.findChild<QWidget*>("Panel7"), Qt::LeftButton);
        EXPECT_EQ(dialog.Slots()->Armed(), PickSlot::Player2);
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
        ASSERT_EQ(dialog.List()->model()->rowCount(), 1);
        QTest::keyClick(dialog.Filter(), Qt::Key_Down);
        EXPECT_EQ(dialog.Slots()->Text(PickSlot::Player1),
                  "\xC3\x98yvind \xC3\x91\xC3\xBA\xC3\xB1"
                  "ez");
        dialog.Filter()->clear();
        EXPECT_EQ(dialog.List()->model()->rowCount(), 4);
        QTest::keyClicks(dialog.Filter(), "-48");
        ASSERT_EQ(dialog.List()->model()->rowCount(), 1);
        QTest::keyClick(dialog.Filter(), Qt::Key_Down);
        QTest::mouseClick(dialog.findChild<QPushButton*>("SpeedButton1"), Qt::LeftButton);
        Save(dialog, "pick_dialog_filtered.png");
        QTest::mouseClick(dialog.findChild<QWidget*>("Panel11"), Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }, 1000));
      },
      [&] {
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
        ui.program().MainBoardMouse(kBlueDivision, MouseEventKind::Click, MouseButton::Left, false);
      });
  EXPECT_EQ(ui.Caption(kBlueDivision), "-60 Kg        ");
  EXPECT_EQ(ui.Caption(kWhiteDivision), "-60 Kg        ");
}

TEST(DivisionsTest, TextTypedInTheMemoIsSavedByOk) {
  CompetitorsWindow ui;
  QWidget& page = ui.SettingsTab(SettingsTab::Divisions);
  auto* memo = ui.Find<QPlainTextEdit>("Memo3", &page);
  memo->selectAll();
  QTest::keyClicks(memo, "U18 (youth)");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, "Open");
  QTest::mouseClick(ui.Find<QPushButton>("BitBtn2", &ui.window->GetSettingsPage()), Qt::LeftButton);
  EXPECT_EQ(ReadFileBytes(ui.Folder() + "sample_divisions.txt"), "U18 (youth)\r\nOpen\r\n");
  EXPECT_EQ(ui.program().GetDivisions().Dialog().lines, (DivisionList{"U18 (youth)", "Open"}));
}

TEST(DivisionsTest, MemoLinesFollowTheTextLineRule) {
  EXPECT_EQ(ui::MemoLines(""), DivisionList{});
  EXPECT_EQ(ui::MemoLines("a\nb"), (DivisionList{"a", "b"}));
  EXPECT_EQ(ui::MemoLines("a\n"), (DivisionList{"a"}));
  EXPECT_EQ(ui::MemoLines("a\n\n"), (DivisionList{"a", ""}));
}

}  // namespace
}  // namespace tk::test
