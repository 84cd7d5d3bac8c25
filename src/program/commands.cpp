/*
 * Looks up command rows by their Command and answers whether a command is enabled, checkable or
 * checked. It runs commands and maps a keyboard shortcut to a command. A row is enabled only when
 * it has a run function, is not withheld in helper mode, and has an enabledWhen that is absent or
 * true. Run checks this itself before calling.
 */
#include "program/commands.h"

#include <algorithm>
#include <utility>

namespace tk {

const std::vector<MenuTitle>& MainMenuTitles() {
  static const std::vector<MenuTitle> titles = {
      {Menu::File, "File"},
      {Menu::Play, "Play"},
      {Menu::View, "View"},
      {Menu::SlideshowRemote, "Slideshow-Remote"},
      {Menu::Help, "Help"},
  };
  return titles;
}

// Any menu that is not a main-menu title counts as a popup.
bool IsPopup(Menu menu) {
  return std::none_of(MainMenuTitles().begin(), MainMenuTitles().end(),
                      [menu](const MenuTitle& title) { return title.menu == menu; });
}

CommandTable::CommandTable(std::vector<CommandRow> rows, bool helperMode)
    : rows_(std::move(rows)), helperMode_(helperMode) {}

const CommandRow* CommandTable::Find(Command command) const {
  // With duplicate commands the first row wins.
  const auto row = std::find_if(rows_.begin(), rows_.end(),
                                [command](const CommandRow& r) { return r.command == command; });
  return row == rows_.end() ? nullptr : &*row;
}

bool CommandTable::Enabled(Command command) const {
  const CommandRow* row = Find(command);
  if (row == nullptr || !row->run) return false;
  if (helperMode_ && row->helper == InHelper::Withheld) return false;
  return !row->enabledWhen || row->enabledWhen();
}

bool CommandTable::Checkable(Command command) const {
  const CommandRow* row = Find(command);
  return row != nullptr && static_cast<bool>(row->checkedWhen);
}

bool CommandTable::Checked(Command command) const {
  const CommandRow* row = Find(command);
  return row != nullptr && row->checkedWhen && row->checkedWhen();
}

void CommandTable::Run(Command command, const CommandContext& context) const {
  // Enabled is true only when Find found a row, so the second Find cannot give null.
  if (Enabled(command)) Find(command)->run(context);
}

std::optional<Command> CommandTable::ForKey(const std::string& shortcut,
                                            bool scoreboardShown) const {
  // An empty shortcut matches nothing, even rows that have no shortcut.
  if (shortcut.empty()) return std::nullopt;
  for (const CommandRow& row : rows_) {
    if (row.shortcut != shortcut) continue;
    // The first row with this shortcut decides. If that row belongs to the scoreboard page and the
    // page is hidden, nothing is returned and later rows are not tried.
    if (row.keys == KeyScope::ScoreboardPage && !scoreboardShown) return std::nullopt;
    return row.command;
  }
  return std::nullopt;
}

}  // namespace tk
