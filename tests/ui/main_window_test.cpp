// The main window and the public window driven as the operator drives them:
// real key presses and mouse clicks on an off-screen window, real timers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <fstream>

#include "support/window_under_test.h"
#include "ui/boardWidget.h"
#include "ui/forms/rewriteU1.h"
#include "ui/forms/settingsPage.h"
#include "ui/menus.h"
#include "ui/slaveU2.h"

namespace tk::test {
namespace {

class MainWindowTest : public testing::Test {
 protected:
  // Because the ASSERT is in SetUp, a window that never became active stops the test before its
  // body, so every body runs after the start-up sequence.
  void SetUp() override { ASSERT_TRUE(ui_.ShowAndActivate()); }

  BoardModel& Board() { return ui_.program().MainBoard(); }
  BoardModel& Public() { return ui_.program().PublicBoard(); }
  ui::BoardWidget& BoardWidget() { return ui_.window->Board(); }

  void ClickElement(const std::string& element, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = BoardWidget().ElementCentre(element);
    // The centre must hit this element itself, not one painted in front of it, or the click would
    // reach another element.
    ASSERT_EQ(BoardWidget().ElementAt(at), element);
    QTest::mouseClick(&BoardWidget(), button, Qt::NoModifier, at);
  }

  // The lines of today's tournament log in the program folder.
  int LogLines() {
    // Only the first file the folder lists is counted, and the result is 0 when no log exists or
    // it cannot be opened; lines are counted by newline, so a last line without one is not
    // counted.
    const QStringList logs = QDir(ui_.dir.path()).entryList({"tournament_log_*.txt"}, QDir::Files);
    if (logs.isEmpty()) return 0;
    QFile file(QDir(ui_.dir.path()).filePath(logs.front()));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(file.readAll().count('\n'));
  }

  // A page of 1280 x 720 pixels under the menu bar and the blank strip.
  void SizePage(int width, int height) {
    // The window is made taller by the menu bar and the 25-pixel strip so that the board itself
    // gets `height`; the board takes its size later, so the height is waited for.
    const int above = ui_.window->menuBar()->sizeHint().height() + 25;
    ui_.window->resize(width, height + above);
    ASSERT_TRUE(WaitUntil([&] { return BoardWidget().height() == height; }, 2000))
        << BoardWidget().height();
    // The width is checked once the height has settled.
    ASSERT_EQ(BoardWidget().width(), width);
  }

  WindowUnderTest ui_;
};

TEST_F(MainWindowTest, StartsOnTheScoreboardWithTheProgramsTitles) {
  EXPECT_EQ(ui_.window->windowTitle(), "Pemra Tavelkorn Ver 5.1");
  EXPECT_EQ(QCoreApplication::applicationName(), "Tavelkorn");
  EXPECT_EQ(ui_.window->CurrentPage(), &BoardWidget());
  // The start-up reset wrote the first line (after the file's header).
  EXPECT_GE(LogLines(), 2);
  EXPECT_TRUE(ui_.dialogs.messages.empty());
}

TEST_F(MainWindowTest, F5StartsAndStopsTheMatchClock) {
  // Label18 shows the clock key's caption: Matte while the clock runs, Hajime while it stands.
  ui_.Key(Qt::Key_F5);
  EXPECT_EQ(ui_.Caption("Label18"), "Matte F5");
  const std::string start = ui_.Caption("Label15");
  // The clock steps by itself, driven by the real tick timer.
  EXPECT_TRUE(WaitUntil([&] { return ui_.Caption("Label15") != start; }, 1500))
      << ui_.Caption("Label15");
  ui_.Key(Qt::Key_F5);
  EXPECT_EQ(ui_.Caption("Label18"), "Hajime F5");
  const std::string stopped = ui_.Caption("Label15");
  // 1.2 s without a change shows that the tick timer stopped with the clock.
  QTest::qWait(1200);
  EXPECT_EQ(ui_.Caption("Label15"), stopped);
}

TEST_F(MainWindowTest, CtrlF5IsTheFiveMinuteJumpNotHajime) {
  ui_.Key(Qt::Key_F2, Qt::ControlModifier);  // two-minute bouts first
  EXPECT_EQ(ui_.Caption("Label15"), "2:00");
  // From 2:00 the caption can only read 5:00 through the jump, and Label18 still offering Hajime
  // shows that the clock did not start.
  ui_.Key(Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(ui_.Caption("Label15"), "5:00");
  EXPECT_EQ(ui_.Caption("Label18"), "Hajime F5");
}

TEST_F(MainWindowTest, F6AndF9DriveTheHoldDown) {
  ui_.Key(Qt::Key_F6);
  EXPECT_EQ(ui_.Caption("Label69"), "Toketa F6   ");
  // F9 during the hold-down hides Label18, the clock key's caption, and a second F9 brings it
  // back.
  ui_.Key(Qt::Key_F9);
  EXPECT_EQ(ui_.Caption("Label28"), "Yoshi F9   ");
  EXPECT_FALSE(Board().Visible("Label18"));
  ui_.Key(Qt::Key_F9);
  EXPECT_EQ(ui_.Caption("Label28"), "SonoMama F9");
  EXPECT_TRUE(Board().Visible("Label18"));
  ui_.Key(Qt::Key_F6);
  EXPECT_EQ(ui_.Caption("Label69"), "Osae Komi F6");
}

TEST_F(MainWindowTest, TwoBlueWazariShowAsOneIppon) {
  ui_.Key(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(ui_.Caption("Label12"), "1");
  ui_.Key(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(ui_.Caption("Label11"), "1");
  EXPECT_EQ(ui_.Caption("Label7"), "0");
}

TEST_F(MainWindowTest, CtrlAResetsTheBoardAndWritesALogLine) {
  // Ctrl+Alt+Y first puts a 1 in Label9, so the reset has something to clear.
  ui_.Key(Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(ui_.Caption("Label9"), "1");
  const int before = LogLines();
  ui_.Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(ui_.Caption("Label9"), "0");
  // Exactly one more newline in the log: the reset writes a single line.
  EXPECT_EQ(LogLines(), before + 1);
}

TEST_F(MainWindowTest, CtrlGTogglesGoldenScore) {
  ASSERT_FALSE(Board().Visible("Label77"));
  ui_.Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(Board().Visible("Label77"));
  ui_.Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(Board().Visible("Label77"));
}

TEST_F(MainWindowTest, CtrlZTogglesTheLastMatchBanner) {
  // The start-up reset put the banner up.
  ASSERT_TRUE(Board().Visible("Panel23"));
  ui_.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(Board().Visible("Panel23"));
  ui_.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Board().Visible("Panel23"));
}

TEST_F(MainWindowTest, AClickOnBluesWazariDigitAddsAWazari) {
  ClickElement("Label12");
  EXPECT_EQ(ui_.Caption("Label12"), "1");
  // A click on its "W" caption counts for the digit below.
  ClickElement("Label25");
  EXPECT_EQ(ui_.Caption("Label11"), "1");
}

TEST_F(MainWindowTest, ARightClickOnADigitOpensTheUndoMenu) {
  // The menu is fetched before it opens, so its first entry can be checked now and triggered
  // later.
  QMenu* undo = ui_.window->Menus().Popup(Menu::UndoPopup);
  ASSERT_NE(undo, nullptr);
  ASSERT_FALSE(undo->actions().isEmpty());
  QAction* undoLast = undo->actions().front();
  EXPECT_EQ(undoLast->text(), "Undo last action");

  ui_.Key(Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(ui_.Caption("Label13"), "1");
  ClickElement("Label13", Qt::RightButton);
  // The pop-up opens through the event loop, so it is waited for rather than checked at once.
  ASSERT_TRUE(WaitUntil([&] { return undo->isVisible(); }, 1000));
  EXPECT_EQ(ui_.Caption("Label13"), "1");  // the right button counts nothing
  EXPECT_TRUE(undoLast->isEnabled());
  undoLast->trigger();
  EXPECT_EQ(ui_.Caption("Label13"), "0");
  // Closing it lets the next right click open it afresh, with its entries set again.
  undo->close();

  // Nothing left to take back: the entry is off when the menu opens again.
  ClickElement("Label9", Qt::RightButton);
  ASSERT_TRUE(WaitUntil([&] { return undo->isVisible(); }, 1000));
  // The one count has already been taken back, so the entry must now be off.
  EXPECT_FALSE(undoLast->isEnabled());
}

TEST_F(MainWindowTest, ThePublicBoardShowsANewScoreWithinHalfASecond) {
  ui_.Key(Qt::Key_S, Qt::ControlModifier);
  ui::TFormslave2& slave = ui_.window->Slave();
  ASSERT_TRUE(slave.isVisible());
  EXPECT_TRUE(slave.CopyTimerActive());
  EXPECT_EQ(slave.windowTitle(),
            "Tavelkorn - Second Screen Slave - DRAG me across to the \"public\" monitor !");
  // The operator's window keeps the keyboard.
  EXPECT_TRUE(ui_.window->isActiveWindow());

  ui_.Key(Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(ui_.Caption("Label8"), "1");
  QElapsedTimer elapsed;
  // Timing starts after the score shows on the operator's board, so it measures only the copy to
  // the public board.
  elapsed.start();
  ASSERT_TRUE(WaitUntil([&] { return Public().Caption("Label8") == "1"; }, 1000));
  // One copy period, with room for a busy machine.
  EXPECT_LE(elapsed.elapsed(), 650);

  // Ctrl+H hides the public window and stops its copy timer.
  ui_.Key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_FALSE(slave.isVisible());
  EXPECT_FALSE(slave.CopyTimerActive());
}

TEST_F(MainWindowTest, ThePublicWindowOpensByItselfAfterStartUp) {
  ui::TFormslave2& slave = ui_.window->Slave();
  // Nothing is pressed here: the window opens by itself, at 640 x 480.
  EXPECT_TRUE(WaitUntil([&] { return slave.isVisible(); }, 2000));
  EXPECT_EQ(slave.width(), 640);
  EXPECT_EQ(slave.height(), 480);
}

TEST_F(MainWindowTest, ThePublicWindowsMenuManagesTheWindow) {
  ui_.Key(Qt::Key_S, Qt::ControlModifier);
  ui::TFormslave2& slave = ui_.window->Slave();
  ASSERT_TRUE(slave.isVisible());
  ui::BoardWidget& board = slave.Board();
  const QPoint onBoard = board.ElementCentre("Label15");
  QTest::mouseClick(&board, Qt::RightButton, Qt::NoModifier, onBoard);
  QMenu* menu = ui_.window->Menus().Popup(Menu::SlavePopup);
  // A right click on the public board opens the program's SlavePopup menu.
  ASSERT_TRUE(WaitUntil([&] { return menu->isVisible(); }, 1000));
  QStringList captions;
  for (QAction* action : menu->actions()) captions << action->text();
  EXPECT_EQ(captions,
            QStringList({"Close Slave Window", "Normalise Slave Window", "Maximise Slave Window",
                         "Slave Border None", "Slave Border Sizeable"}));
  // Entries are taken by position, in the order the caption list has just confirmed.
  menu->actions()[3]->trigger();  // no border
  EXPECT_TRUE(slave.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(slave.isVisible());
  menu->actions()[0]->trigger();  // close
  EXPECT_FALSE(slave.isVisible());
  // Closing gives the frame back.
  EXPECT_FALSE(slave.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MainWindowTest, TheCloseBoxOfThePublicWindowHidesItTheProgramsWay) {
  ui_.Key(Qt::Key_S, Qt::ControlModifier);
  ui::TFormslave2& slave = ui_.window->Slave();
  ASSERT_TRUE(slave.isVisible());
  // The window is made frameless before closing, so the test can see the close box give the frame
  // back.
  slave.SetFrameless(true);
  slave.close();
  EXPECT_FALSE(slave.isVisible());
  EXPECT_FALSE(slave.CopyTimerActive());
  EXPECT_FALSE(slave.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(ui_.window->isVisible());
}

TEST_F(MainWindowTest, ALayoutOfA720PixelPageGivesA200PixelClockPanel) {
  ui_.Key(Qt::Key_Z, Qt::ControlModifier);  // the banner down: the board fills the page
  ASSERT_FALSE(Board().Visible("Panel23"));
  SizePage(1280, 720);
  // Ctrl+R lays the board out at once, without the countdown. On a 720-pixel page Panel31 fills
  // it, and Panel3 gets 720 / 3.6 = 200; Panel6 and Panel5 get 260 each, and 200 + 260 + 260 =
  // 720.
  ui_.Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(Board().Height("Panel31"), 720);
  EXPECT_EQ(Board().Height("Panel3"), 200);
  EXPECT_EQ(Board().Height("Panel6"), 260);
  EXPECT_EQ(Board().Height("Panel5"), 260);
}

TEST_F(MainWindowTest, ASizeChangeLaysTheBoardOutOnceTheCountdownEnds) {
  SizePage(1000, 600);
  // The first size waits out its countdown, so the next change starts a fresh one.
  ASSERT_TRUE(WaitUntil([&] { return !ui_.window->LayoutTimerRunning(); }, 2000));
  const int before = Board().Height("Panel3");
  SizePage(1280, 900);
  EXPECT_TRUE(ui_.window->LayoutTimerRunning());
  // While the countdown runs, the old layout stays.
  EXPECT_EQ(Board().Height("Panel3"), before);
  ASSERT_TRUE(WaitUntil([&] { return !ui_.window->LayoutTimerRunning(); }, 2000));
  // Panel3 is Panel31's height divided by 3.6 and rounded: a Panel31 of 720 gives 200, as in the
  // test above.
  EXPECT_EQ(Board().Height("Panel3"),
            static_cast<int>(std::lround(Board().Height("Panel31") / 3.6)));
}

TEST_F(MainWindowTest, AnErrorEndsTheEventWithAMessageAndTheProgramGoesOn) {
  // A buzzer file that is there but cannot be played.
  std::ofstream(ui_.Folder() + "TADA.WAV") << "no sound";
  ui_.sound.fail = true;
  ui_.Key(Qt::Key_B, Qt::ControlModifier);
  // Exactly one box appears and it names the file; F5 afterwards shows that the program still
  // takes keys.
  ASSERT_EQ(ui_.dialogs.messages.size(), 1u);
  EXPECT_NE(ui_.dialogs.messages.front().find("TADA.WAV"), std::string::npos);
  ui_.Key(Qt::Key_F5);
  EXPECT_EQ(ui_.Caption("Label18"), "Matte F5");
}

// ---- Where the keys act ----------------------------------------------------------

// A field of the settings page keeps its own editing keys: Ctrl+A selects its
// text and the match is left alone; the clock key still acts there.
TEST_F(MainWindowTest, OnTheSettingsPageCtrlASelectsAFieldsTextAndF5StillRunsTheClock) {
  ui_.Key(Qt::Key_W, Qt::ControlModifier);
  ASSERT_EQ(ui_.Caption("Label12"), "1");
  // The counts, the banner and the log length are taken before F2, so every Ctrl key sent in a
  // field can be shown to have left the match alone.
  const std::array<int, 12> counts = ui_.program().GetMatch().RawCounts();
  const bool banner = Board().Visible("Panel23");
  const int logBefore = LogLines();
  ui_.Key(Qt::Key_F2);
  ASSERT_EQ(ui_.PageShown(), Page::Settings);

  const std::pair<const char*, SettingsTab> fields[] = {{"SpinEdit1", SettingsTab::Time},
                                                        {"Edit7", SettingsTab::Appearance},
                                                        {"SpinEdit9", SettingsTab::Useability}};
  for (const auto& [name, tab] : fields) {
    SCOPED_TRACE(name);
    // The field's tab is shown first, since a hidden widget cannot take the focus.
    ui_.window->GetSettingsPage().SelectTab(tab);
    auto* field = ui_.Find(name);
    ASSERT_NE(field, nullptr);
    // The text line of the field: a spin box's own editor, or the line itself.
    auto* line = qobject_cast<QLineEdit*>(field);
    if (line == nullptr) line = field->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    ASSERT_FALSE(line->text().isEmpty());
    // The text is deselected first, so a full selection after Ctrl+A can only come from the key.
    line->deselect();
    field->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return field->hasFocus(); }, 1000));
    ui_.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(line->selectedText(), line->text());
    // On the board, Ctrl+Z, Ctrl+G and Ctrl+W act on the banner, golden score and blue's wazari;
    // inside a field they must do nothing.
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_G, Qt::Key_W}) ui_.Key(key, Qt::ControlModifier);
  }
  EXPECT_EQ(ui_.program().GetMatch().RawCounts(), counts);
  EXPECT_EQ(Board().Visible("Panel23"), banner);
  EXPECT_FALSE(Board().Visible("Label77")) << "Ctrl+G: golden score";
  EXPECT_EQ(LogLines(), logBefore) << "Ctrl+A: reset";

  ui_.Key(Qt::Key_F5);
  EXPECT_EQ(ui_.Caption("Label18"), "Matte F5");
  ui_.Key(Qt::Key_F5);
  EXPECT_EQ(ui_.Caption("Label18"), "Hajime F5");
  EXPECT_EQ(ui_.PageShown(), Page::Settings);
}

TEST_F(MainWindowTest, OnTheHelpPageTheScoreKeysDoNothing) {
  ui_.Key(Qt::Key_F1);
  ASSERT_EQ(ui_.PageShown(), Page::Help);
  // Label11 staying 0 and Label69 keeping its Toketa caption show that neither key reached the
  // match.
  ui_.Key(Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(ui_.Caption("Label11"), "0");
  ui_.Key(Qt::Key_F6);
  EXPECT_EQ(ui_.Caption("Label69"), "Toketa F6   ");
}

// The public window is a window of its own: the operator's keys act on the
// match wherever the keyboard focus is among the program's two windows.
TEST_F(MainWindowTest, KeysPressedInThePublicWindowActOnTheMatch) {
  ui_.Key(Qt::Key_S, Qt::ControlModifier);
  ui::TFormslave2& slave = ui_.window->Slave();
  ASSERT_TRUE(slave.isVisible());
  slave.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&slave));
  // With the focus on the public board, Key delivers every following key to the public window.
  slave.Board().setFocus();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == &slave.Board(); }, 1000));

  ui_.Key(Qt::Key_F5);
  EXPECT_EQ(ui_.Caption("Label18"), "Matte F5");
  ui_.Key(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(ui_.Caption("Label12"), "1");
}

// A key held down repeats; a clock key held a moment too long must not stop
// the clock it has just started.
TEST_F(MainWindowTest, AHeldF5StartsTheClockOnce) {
  ui_.Key(Qt::Key_F5);
  ASSERT_EQ(ui_.Caption("Label18"), "Matte F5");
  // The repeats go to the same widget Key would pick; the last constructor argument marks each one
  // as auto-repeat.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : ui_.window.get();
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(target, &repeat);
  }
  EXPECT_EQ(ui_.Caption("Label18"), "Matte F5");
  // Both the caption and the match state show the clock still running after three repeats.
  EXPECT_TRUE(ui_.program().GetMatch().State().clockRunning);
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsFile) {
  const QString settings = QDir(ui_.dir.path()).filePath("tavelkorn.ini");
  // The file must not exist before closing, so its presence afterwards shows that the close wrote
  // it.
  ASSERT_FALSE(QFile::exists(settings));
  ui_.window->close();
  EXPECT_TRUE(QFile::exists(settings));
  EXPECT_FALSE(ui_.window->Slave().isVisible());
}

TEST(HelperWindow, TheHelperHasItsTitlesAndOnlyTheFileAndHelpMenus) {
  // The argument "h" starts the program as the helper.
  WindowUnderTest helper({"h"});
  ASSERT_TRUE(helper.ShowAndActivate());
  EXPECT_EQ(helper.window->windowTitle(), "Remote Helper -  Pemra Tavelkorn Ver 5.1");
  EXPECT_EQ(QCoreApplication::applicationName(), "TK Helper");
  EXPECT_EQ(helper.PageShown(), Page::Settings);
  const ui::CommandMenus& menus = helper.window->Menus();
  // File and Help stay offered while Play and View are off, each checked on the menu's own action.
  for (const auto& [menu, offered] : {std::pair{Menu::File, true}, std::pair{Menu::Play, false},
                                      std::pair{Menu::View, false}, std::pair{Menu::Help, true}}) {
    EXPECT_EQ(menus.MainMenu(menu)->menuAction()->isEnabled(), offered)
        << menus.MainMenu(menu)->title().toStdString();
  }
  // The clock command itself is off, not only its menu.
  EXPECT_FALSE(menus.ActionFor(Command::HajimeMatte)->isEnabled());

  // "Ok" shows the helper's board; the match keys do nothing on it.
  QTest::keyClick(helper.window->CurrentPage(), Qt::Key_Return);
  ASSERT_EQ(helper.PageShown(), Page::Scoreboard);
  // Ctrl+W, F5 and Ctrl+A are sent; the wazari digit, the stopped clock and the empty confirmation
  // list show that none of them acted.
  helper.Key(Qt::Key_W, Qt::ControlModifier);
  helper.Key(Qt::Key_F5);
  helper.Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(helper.Caption("Label12"), "0");
  EXPECT_FALSE(helper.program().GetMatch().State().clockRunning);
  EXPECT_TRUE(helper.dialogs.confirmations.empty());
  // The public window never opens for the helper; Help still works.
  helper.Key(Qt::Key_S, Qt::ControlModifier);
  // 1.2 s gives a pending timer time to show the window, so its absence is not just a look taken
  // too early.
  QTest::qWait(1200);
  EXPECT_FALSE(helper.window->Slave().isVisible());
  helper.Key(Qt::Key_F1);
  EXPECT_EQ(helper.PageShown(), Page::Help);
}

}  // namespace
}  // namespace tk::test
