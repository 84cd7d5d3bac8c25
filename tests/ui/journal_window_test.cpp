// The match journal through the real main window: written to the real disk
// (on its own thread) after the operator's key, removed by a clean close, and
// a start that finds one asks to resume and shows the match it holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "board/elements.h"
#include "support/window_under_test.h"
#include "ui/boardWidget.h"

namespace tk::test {
namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(JournalWindow, KeptOnDiskWhileRunningGoneAtCloseAndResumedAtTheNextStart) {
  std::string left;
  {
    WindowUnderTest ui;
    ASSERT_TRUE(ui.ShowAndActivate());
    const std::string journal = ui.Folder() + "tavelkorn.journal";
    ui.Key(Qt::Key_W, Qt::ControlModifier);
    ui.Key(Qt::Key_F7);
    ASSERT_TRUE(WaitUntil(
        [&] {
          left = Contents(journal);
          return left.find("blueCounts = 0|1|0|0|0|0\r\n") != std::string::npos &&
                 left.find("tori = blue\r\n") != std::string::npos;
        },
        3000))
        << left;
    ui.window->close();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(journal)));
  }

  // Another program folder where the last run ended without closing.
  WindowUnderTest ui;
  ui.WriteFile("tavelkorn.journal", left);
  ASSERT_TRUE(ui.ShowAndActivate());
  EXPECT_EQ(ui.dialogs.confirmations, std::vector<std::string>{"Resume the interrupted match?"});
  EXPECT_EQ(ui.Caption(kBlueElements.wazari), "1");
  EXPECT_EQ(ui.Caption(kBluePenaltyColumn), "Tori");
  // No start-up reset: today's log holds no line.
  EXPECT_TRUE(QDir(ui.dir.path()).entryList({"tournament_log_*.txt"}, QDir::Files).isEmpty());
  QTest::qWait(1200);  // the layout one-shot
  QDir().mkpath(TK_ARTIFACTS_DIR);
  EXPECT_TRUE(ui.window->Board().grab().save(QString(TK_ARTIFACTS_DIR) + "/resumed_board.png"));
}

}  // namespace
}  // namespace tk::test
