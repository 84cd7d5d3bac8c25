// The Help and the tournament-log pages of the real main window: their text
// and their "Ok", which returns to the board (to the Settings page in helper
// mode).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "support/window_under_test.h"
#include "ui/forms/settingsPage.h"
#include "ui/qtPorts.h"

namespace tk::test {
namespace {

TEST(HelpPageTest, ShowsTheReadMeLinesAndOkReturnsToTheBoard) {
  WindowUnderTest ui;
  // The read-me has CRLF endings and a final line end. The page shows the lines joined with LF and
  // without a trailing empty line.
  ui.WriteFile("readme.txt", "Scoreboard help\r\nF5 Hajime / Matte\r\n");
  ASSERT_TRUE(ui.ShowAndActivate());
  ui.Key(Qt::Key_F1);
  ASSERT_EQ(ui.PageShown(), Page::Help);
  auto* text = ui.Find<QPlainTextEdit>("HelpText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(), "Scoreboard help\nF5 Hajime / Matte");
  EXPECT_TRUE(text->isReadOnly());

  // Return in the read-only text acts as Ok. Help is then reopened so the button's own click can
  // be checked the same way.
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(ui.PageShown(), Page::Scoreboard);
  ui.Key(Qt::Key_F1);
  ASSERT_EQ(ui.PageShown(), Page::Help);
  QTest::mouseClick(ui.Find<QPushButton>("BitBtn3"), Qt::LeftButton);
  EXPECT_EQ(ui.PageShown(), Page::Scoreboard);
}

TEST(LogPageTest, ShowsTodaysLogAndItsPath) {
  WindowUnderTest ui;
  ASSERT_TRUE(ui.ShowAndActivate());  // the start-up reset wrote today's first line
  // Before the log page is opened, the label holds only a bare file name.
  auto* path = ui.Find<QLabel>("Label51", ui.window.get());
  EXPECT_EQ(path->text(), "logfile.txt");
  ui.window->RunCommand(Command::ViewTournamentLog);
  EXPECT_EQ(ui.PageShown(), Page::Log);
  // Exactly one dated tournament log should exist in the program folder, and after the command the
  // label shows its full path.
  const QStringList logs = QDir(ui.dir.path()).entryList({"tournament_log_*.txt"}, QDir::Files);
  ASSERT_EQ(logs.size(), 1);
  EXPECT_EQ(path->text(), QDir(ui.dir.path()).filePath(logs.front()));
  const QStringList lines = ui.Find<QPlainTextEdit>("Memo2")->toPlainText().split('\n');
  // The first line is the explanatory sentence and the third is the start-up reset's entry, which
  // is dated today and has its CR stripped.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("The log file is appended to every time"));
  const ui::QtClock clock;
  const QString today = QString::fromStdString(clock.ShortDate(clock.Now()));
  EXPECT_TRUE(lines[2].startsWith(today + " ")) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].contains(" MatchDuration=")) << lines[2].toStdString();
  EXPECT_FALSE(lines[2].contains('\r'));
}

TEST(LogPageTest, EnterInTheTextIsANewLineAndElsewhereOk) {
  WindowUnderTest ui;
  ASSERT_TRUE(ui.ShowAndActivate());
  ui.window->RunCommand(Command::ViewTournamentLog);
  ASSERT_EQ(ui.PageShown(), Page::Log);
  // A known CRLF text replaces the log, so the effect of Return in the memo can be compared
  // exactly.
  ui.Find<ui::LogPage>("log7", ui.window.get())->SetLog("/x/tournament_log.txt", "one\r\ntwo");
  auto* memo = ui.Find<QPlainTextEdit>("Memo2");
  memo->moveCursor(QTextCursor::End);
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(memo->toPlainText(), "one\ntwo\n");
  EXPECT_EQ(ui.PageShown(), Page::Log);
  // Return on the Ok button, unlike Return inside the memo, leaves the page.
  QTest::keyClick(ui.Find<QPushButton>("BitBtn4"), Qt::Key_Return);
  EXPECT_EQ(ui.PageShown(), Page::Scoreboard);
}

TEST(LogPageTest, OkInHelperModeReturnsToTheSettingsPage) {
  // The "h" argument starts helper mode. There, Ok on the log goes back to Settings instead of to
  // the board.
  WindowUnderTest helper({"h"});
  ASSERT_TRUE(helper.ShowAndActivate());
  helper.window->RunCommand(Command::ViewTournamentLog);
  ASSERT_EQ(helper.PageShown(), Page::Log);
  QTest::mouseClick(helper.Find<QPushButton>("BitBtn4"), Qt::LeftButton);
  EXPECT_EQ(helper.PageShown(), Page::Settings);
}

}  // namespace
}  // namespace tk::test
