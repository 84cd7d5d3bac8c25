// Pictures of every settings page, the Help and log pages and the rewrite
// dialog of the real main window, saved under the build folder's artifacts/
// for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "support/fake_views.h"
#include "support/pictures.h"
#include "support/window_under_test.h"
#include "ui/forms/rewriteU1.h"

namespace tk::test {
namespace {

// The page shown at the size given, under the menu bar and the blank strip.
void ShowPageAt(WindowUnderTest& ui, int width, int height) {
  QWidget* page = ui.window->CurrentPage();
  ui.window->resize(width, height + ui.window->height() - page->height());
  EXPECT_TRUE(WaitUntil([&] { return page->size() == QSize(width, height); }, 2000))
      << page->width() << "x" << page->height();
}

TEST(ScreenshotTest, SettingsPages) {
  WindowUnderTest ui;
  ASSERT_TRUE(ui.ShowAndActivate());
  ui.window->RunCommand(Command::OpenSettings);
  ShowPageAt(ui, 1024, 640);
  QWidget& page = *ui.window->CurrentPage();
  auto* tabs = ui.Find<QTabWidget>("SettingsTabs");
  const char* names[] = {"settings_time.png", "settings_appearance.png", "settings_rules.png",
                         "settings_useability.png"};
  ASSERT_GE(tabs->count(), 4);  // the competitors' pages follow, pictured with them
  for (int i = 0; i < 4; ++i) {
    tabs->setCurrentIndex(i);
    QTest::qWait(20);
    Save(page, names[i]);
  }
  // The smallest window the helper opens in.
  ShowPageAt(ui, 800, 560);
  tabs->setCurrentIndex(1);
  QTest::qWait(20);
  Save(page, "settings_appearance_small.png");
}

TEST(ScreenshotTest, HelpAndLogPages) {
  WindowUnderTest ui;
  ui.WriteFile("readme.txt", "Scoreboard help\nF5 Hajime / Matte\nF6 Osae-komi / Toketa\n");
  ASSERT_TRUE(ui.ShowAndActivate());
  ui.window->RunCommand(Command::ShowHelp);
  ShowPageAt(ui, 800, 500);
  Save(*ui.window->CurrentPage(), "help_page.png");
  ui.window->RunCommand(Command::ViewTournamentLog);
  ASSERT_EQ(ui.PageShown(), Page::Log);
  Save(*ui.window->CurrentPage(), "log_page.png");
}

TEST(ScreenshotTest, RewriteDialog) {
  WindowUnderTest ui;
  ASSERT_TRUE(ui.ShowAndActivate());
  ui.program().GetMatch().ApplyRewrite(EveryField({0, 1, 2, 1, 0, 0, 1, 0, 3, 2, 1, 0}));
  ui::TFormrewrite& dialog = ui.window->Rewrite();
  QTimer::singleShot(0, &dialog, [&] {
    QTest::qWait(20);
    Save(dialog, "rewrite_dialog.png");
    dialog.reject();
  });
  ui.window->RunCommand(Command::RewriteScores);
}

}  // namespace
}  // namespace tk::test
