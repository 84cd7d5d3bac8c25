// The menus built from the command table: entries with their captions and
// shortcuts, enabled and checked as the table's rules say after every event,
// and pop-up menus that hand on the element they were opened on.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/window_under_test.h"
#include "ui/menus.h"

namespace tk::test {
namespace {

// A key finds its row by the text Qt gives the key typed, so every shortcut
// of the table must read back unchanged as that text.
TEST(CommandTableKeys, EveryShortcutReadsBackAsTheTextOfItsKey) {
  WindowUnderTest ui;
  int shortcuts = 0;
  for (const CommandRow& row : ui.program().Commands().Rows()) {
    if (row.shortcut.empty()) continue;
    ++shortcuts;
    const QString text = QString::fromStdString(row.shortcut);
    const QKeySequence sequence(text);
    EXPECT_EQ(sequence.count(), 1) << row.shortcut;
    EXPECT_EQ(sequence.toString(QKeySequence::PortableText), text);
  }
  EXPECT_GT(shortcuts, 0);
}

class MenusTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ui_.ShowAndActivate()); }
  const ui::CommandMenus& Menus() { return ui_.window->Menus(); }
  bool Checked(Command command) { return Menus().ActionFor(command)->isChecked(); }

  WindowUnderTest ui_;
};

TEST_F(MenusTest, EveryMainMenuEntryShowsItsCaptionAndShortcutAndLeavesTheKeyToTheProgram) {
  const CommandTable& table = ui_.program().Commands();
  int entries = 0;
  for (const CommandRow& row : table.Rows()) {
    for (const Place& place : row.places) {
      if (IsPopup(place.menu)) continue;
      ++entries;
      SCOPED_TRACE(row.caption);
      QAction* action = Menus().ActionFor(row.command);
      ASSERT_NE(action, nullptr);
      QString shown = QString::fromStdString(row.caption);
      if (!row.shortcut.empty()) {
        shown +=
            '\t' +
            QKeySequence(QString::fromStdString(row.shortcut)).toString(QKeySequence::NativeText);
      }
      EXPECT_EQ(action->text(), shown);
      // A key bound to the action would act on every page; the program
      // decides where each key acts.
      EXPECT_TRUE(action->shortcut().isEmpty());
      EXPECT_EQ(action->isEnabled(), table.Enabled(row.command));
    }
  }
  EXPECT_GT(entries, 0);
}

TEST_F(MenusTest, CheckMarksFollowTheLinkBrightnessAndTheResetLink) {
  const Command links[] = {Command::LinksBright, Command::LinksMedium, Command::LinksDark};
  EXPECT_TRUE(Checked(Command::LinksMedium));
  EXPECT_FALSE(Checked(Command::ToggleResetLink));
  // Changed by the program, not by a click on the entry: the marks follow.
  for (Command chosen : {Command::LinksBright, Command::LinksDark, Command::LinksMedium}) {
    ui_.window->RunCommand(chosen);
    for (Command link : links) EXPECT_EQ(Checked(link), link == chosen);
  }
  ui_.window->RunCommand(Command::ToggleResetLink);
  EXPECT_TRUE(Checked(Command::ToggleResetLink));
  ui_.window->RunCommand(Command::ToggleResetLink);
  EXPECT_FALSE(Checked(Command::ToggleResetLink));
}

TEST_F(MenusTest, UndoIsOffWithNothingToTakeBack) {
  QAction* undo = Menus().Popup(Menu::UndoPopup)->actions().front();
  ASSERT_EQ(undo->text(), "Undo last action");
  ui_.Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(undo->isEnabled());
  ui_.window->RunCommand(Command::UndoLastAction);
  EXPECT_FALSE(undo->isEnabled());
  ui_.Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(undo->isEnabled());
}

// The submenu "Manage Slave Window" of the View menu.
QAction* ManageSlave(const ui::CommandMenus& menus) {
  for (QAction* action : menus.MainMenu(Menu::View)->actions()) {
    if (action->menu() != nullptr && action->text() == "Manage Slave Window") return action;
  }
  return nullptr;
}

TEST(ManageSlaveMenu, IsOffWhenThereIsNoMonitor) {
  for (const bool monitor : {false, true}) {
    SCOPED_TRACE(monitor ? "a monitor" : "no monitor");
    WindowUnderTest ui;
    if (!monitor) ui.screens.monitors.clear();
    ASSERT_TRUE(ui.ShowAndActivate());
    QAction* manage = ManageSlave(ui.window->Menus());
    ASSERT_NE(manage, nullptr);
    EXPECT_EQ(manage->isEnabled(), monitor);
    // The public window's own menu offers the same entries.
    for (QAction* entry : ui.window->Menus().Popup(Menu::SlavePopup)->actions()) {
      EXPECT_EQ(entry->isEnabled(), monitor) << entry->text().toStdString();
    }
  }
}

// A command chosen from a pop-up menu learns the element the menu was opened
// on; from the menu bar, none.
TEST(PopupMenus, AnEntryRunsWithTheElementItsMenuWasOpenedOn) {
  std::vector<CommandContext> seen;
  const auto record = [&seen](const CommandContext& context) { seen.push_back(context); };
  std::vector<CommandRow> rows(2);
  rows[0].command = Command::RewriteScores;
  rows[0].places = {Place{Menu::UndoPopup}};
  rows[0].caption = "Manually rewrite the scores";
  rows[0].run = record;
  rows[1].command = Command::ShowHelp;
  rows[1].places = {Place{Menu::Help}};
  rows[1].caption = "Help";
  rows[1].run = record;
  const CommandTable table(std::move(rows), false);
  QMenuBar bar;
  ui::CommandMenus menus(
      table, &bar, &bar,
      [&table](Command command, const CommandContext& context) { table.Run(command, context); });
  QMenu* popup = menus.Popup(Menu::UndoPopup);
  ASSERT_NE(popup, nullptr);

  for (const char* element : {"Label13", "Panel26"}) {
    menus.OpenPopup(Menu::UndoPopup, element, QPoint(20, 20));
    ASSERT_TRUE(WaitUntil([&] { return popup->isVisible(); }, 1000));
    popup->actions().front()->trigger();
    popup->close();
  }
  menus.ActionFor(Command::ShowHelp)->trigger();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].element, "Label13");
  EXPECT_EQ(seen[1].element, "Panel26");
  EXPECT_EQ(seen[2].element, "");
}

}  // namespace
}  // namespace tk::test
