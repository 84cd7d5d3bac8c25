/*
 * Builds Qt menus from the program's command table. The menu-bar titles come first, in
 * MainMenuTitles order; then each place of each row adds an action to its menu or submenu,
 * creating other menus and submenus the first time one is named. Every action calls the runner
 * with its command and, for a pop-up entry, the element last given to OpenPopup. Sync copies the
 * table's enabled and checked states into every action and disables menus with nothing enabled, so
 * it must run whenever the program's state changes.
 */
#include "ui/menus.h"

#include <QAction>
#include <QMenuBar>
#include <algorithm>

#include "ui/qtText.h"

namespace tk::ui {

QString MenuCaption(const std::string& caption, const std::string& shortcut) {
  // '&' is doubled so that "A & B" shows an ampersand instead of turning the next letter into an
  // accelerator.
  QString text = ToQString(caption).replace('&', QStringLiteral("&&"));
  // The shortcut is parsed from its portable text and shown in the platform's own notation after a
  // tab, which puts it in the menu's shortcut column.
  if (!shortcut.empty()) text += '\t' + QKeySequence(ToQString(shortcut)).toString(QKeySequence::NativeText);
  return text;
}

CommandMenus::CommandMenus(const CommandTable& table, QMenuBar* bar, QWidget* parent,
                           CommandRunner run)
    : table_(table), run_(std::move(run)) {
  for (const MenuTitle& title : MainMenuTitles()) {
    menus_[title.menu] = bar->addMenu(MenuCaption(title.title));
  }
  std::map<std::pair<Menu, std::string>, QMenu*> submenus;
  for (const CommandRow& row : table.Rows()) {
    for (const Place& place : row.places) {
      QMenu*& menu = menus_[place.menu];
      // A menu named by a place but not among the bar's titles is created here, owned by parent.
      if (menu == nullptr) menu = new QMenu(parent);
      QMenu* target = menu;
      if (!place.submenu.empty()) {
        // Submenus are keyed by menu and caption, so rows that share a caption within one menu
        // share one submenu, while the same caption in another menu gets its own.
        QMenu*& submenu = submenus[{place.menu, place.submenu}];
        if (submenu == nullptr) {
          submenu = menu->addMenu(MenuCaption(place.submenu));
          submenus_.push_back(submenu);
        }
        target = submenu;
      }
      if (place.separatorBefore) target->addSeparator();
      // Pop-up entries are built without shortcut text.
      QAction* action = AddAction(target, row, IsPopup(place.menu));
      // Only main-menu actions are kept for ActionFor; a command placed twice in the main menus
      // keeps its last action.
      if (!IsPopup(place.menu)) mainActions_[row.command] = action;
    }
  }
}

QAction* CommandMenus::AddAction(QMenu* menu, const CommandRow& row, bool popup) {
  QAction* action = menu->addAction(MenuCaption(row.caption, popup ? "" : row.shortcut));
  action->setCheckable(table_.Checkable(row.command));
  const Command command = row.command;
  QObject::connect(action, &QAction::triggered, menu, [this, command, popup] {
    // popupElement_ is read when the entry is chosen, so it names the element of the most recent
    // OpenPopup.
    run_(command, CommandContext{popup ? popupElement_ : std::string()});
  });
  // Every action, pop-up entries included, is recorded so that Sync updates it.
  actions_.emplace_back(action, command);
  return action;
}

QMenu* CommandMenus::MainMenu(Menu menu) const {
  // at() throws std::out_of_range for a main menu that was never created.
  return IsPopup(menu) ? nullptr : menus_.at(menu);
}

QMenu* CommandMenus::Popup(Menu menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() || !IsPopup(menu) ? nullptr : it->second;
}

QAction* CommandMenus::ActionFor(Command command) const {
  auto it = mainActions_.find(command);
  return it == mainActions_.end() ? nullptr : it->second;
}

void CommandMenus::OpenPopup(Menu menu, const std::string& element, const QPoint& globalPos) {
  QMenu* popup = Popup(menu);
  // A missing or empty pop-up menu is not opened.
  if (popup == nullptr || popup->actions().isEmpty()) return;
  // Synced before it opens, so its entries show the state of the moment; the element is stored
  // before the menu can trigger anything.
  Sync();
  popupElement_ = element;
  popup->popup(globalPos);
}

void CommandMenus::Sync() {
  for (auto& [action, command] : actions_) {
    action->setEnabled(table_.Enabled(command));
    if (action->isCheckable()) action->setChecked(table_.Checked(command));
  }
  const auto anyEnabled = [](const QMenu* menu) {
    const QList<QAction*> entries = menu->actions();
    return std::any_of(entries.begin(), entries.end(),
                       [](const QAction* a) { return !a->isSeparator() && a->isEnabled(); });
  };
  // Submenus first, so that a menu holding only a disabled submenu follows.
  for (QMenu* submenu : submenus_) submenu->menuAction()->setEnabled(anyEnabled(submenu));
  // Main menus come after the submenus because a submenu's own enabled state counts among its
  // parent menu's entries.
  for (const MenuTitle& title : MainMenuTitles()) {
    QMenu* menu = menus_.at(title.menu);
    menu->menuAction()->setEnabled(anyEnabled(menu));
  }
}

}  // namespace tk::ui
