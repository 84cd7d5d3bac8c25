// Qt menus built from the program's command table: the main menu bar with its
// submenus, and the pop-up menus of the boards; one action per table place.
#pragma once

#include <QMenu>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "program/commands.h"

class QMenuBar;

namespace tk::ui {

using CommandRunner = std::function<void(Command, const CommandContext&)>;

// The caption as a menu shows it ('&' is no accelerator), with its shortcut
// written beside it. The shortcut is only shown there: the keys themselves
// go to the program, which knows on which page each one acts.
QString MenuCaption(const std::string& caption, const std::string& shortcut = {});

class CommandMenus {
 public:
  // Fills `bar` and builds the pop-up menus (owned by `parent`); a chosen
  // entry runs `run` with the element its pop-up menu was opened on.
  CommandMenus(const CommandTable& table, QMenuBar* bar, QWidget* parent, CommandRunner run);

  QMenu* MainMenu(Menu menu) const;
  QMenu* Popup(Menu menu) const;
  // The main-menu action of a command, or null.
  QAction* ActionFor(Command command) const;
  // Opens a pop-up menu over the element at the global position.
  void OpenPopup(Menu menu, const std::string& element, const QPoint& globalPos);
  // Every entry enabled and checked by the table's rules; a menu or submenu
  // none of whose entries is enabled is disabled with them.
  void Sync();

 private:
  QAction* AddAction(QMenu* menu, const CommandRow& row, bool popup);

  const CommandTable& table_;
  CommandRunner run_;
  std::map<Menu, QMenu*> menus_;
  std::vector<QMenu*> submenus_;
  std::map<Command, QAction*> mainActions_;
  std::vector<std::pair<QAction*, Command>> actions_;
  std::string popupElement_;
};

}  // namespace tk::ui
