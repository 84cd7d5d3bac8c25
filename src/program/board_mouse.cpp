// The mouse on the boards: what a click, a double click or a press on an
// element does, resolved by element name through one table of commands.
#include <algorithm>
#include <string_view>

#include "board/elements.h"
#include "program/program.h"

namespace tk {

namespace {

struct MouseRow {
  std::string_view element;
  Command click = Command::None;        // left click
  Command doubleClick = Command::None;  // left double click
  Command press = Command::None;        // a press of any button
  Command rightPress = Command::None;
  std::optional<Menu> popup;  // opened by the right button
};

// A count element: a click adds one, the right button opens the undo menu.
constexpr MouseRow Count(std::string_view element, Command add) {
  return {element, add, Command::None, Command::None, Command::None, Menu::UndoPopup};
}

// Tori: a click chooses the side, a right press clears tori.
constexpr MouseRow ToriColumn(std::string_view element, Command choose) {
  return {element, choose, Command::None, Command::None, Command::ClearTori};
}

constexpr const SideElements& kBlue = kBlueElements;
constexpr const SideElements& kWhite = kWhiteElements;

const MouseRow kMainBoard[] = {
    Count(kBlue.ippon, Command::IpponBlue),
    Count(kBlue.wazari, Command::WazariBlue),
    Count(kBlue.yuko, Command::YukoBlue),
    Count(kBlue.ipponCaption, Command::IpponBlue),
    Count(kBlue.wazariCaption, Command::WazariBlue),
    Count(kBlue.yukoCaption, Command::YukoBlue),
    Count(kWhite.ippon, Command::IpponWhite),
    Count(kWhite.wazari, Command::WazariWhite),
    Count(kWhite.yuko, Command::YukoWhite),
    Count(kWhite.ipponCaption, Command::IpponWhite),
    Count(kWhite.wazariCaption, Command::WazariWhite),
    Count(kWhite.yukoCaption, Command::YukoWhite),
    // Blue's card also takes a shido for the double click itself.
    {kBlue.shido, Command::ShidoBlue, Command::ShidoBlue, Command::None, Command::None,
     Menu::UndoPopup},
    Count(kBlue.legGrab, Command::LegGrabBlue),
    Count(kBlue.hansoku, Command::HansokuBlue),
    Count(kWhite.shido, Command::ShidoWhite),
    Count(kWhite.legGrab, Command::LegGrabWhite),
    Count(kWhite.hansoku, Command::HansokuWhite),
    ToriColumn(kBlue.penaltyColumn, Command::BlueIsTori),
    ToriColumn(kWhite.penaltyColumn, Command::WhiteIsTori),
    {kBlue.toriSquare, Command::BlueIsTori},
    {kWhite.toriSquare, Command::WhiteIsTori},
    // The last hold-down times act on the hold-down count itself.
    {kHoldDownCount, Command::None, Command::None, Command::AdjustHoldDown},
    {kBlue.lastHoldDown, Command::None, Command::None, Command::AdjustHoldDown},
    {kWhite.lastHoldDown, Command::None, Command::None, Command::AdjustHoldDown},
    {kHajimeLink, Command::HajimeMatte},
    {kOsaeKomiLink, Command::OsaeKomiToketa},
    {kSonoMamaLink, Command::SonoMamaYoshi},
    {kResetAllLink, Command::ResetAll, Command::None, Command::None, Command::None,
     Menu::BoutLengthsPopup},
    {kGoldenScoreLink, Command::GoldenScoreToggle, Command::None, Command::None, Command::None,
     Menu::GoldenScorePopup},
    {kGoldenScoreSign, Command::GoldenScoreToggle},
    {kMatNumber, Command::None, Command::None, Command::MatNumber},
    {kBlueHalf, Command::RealignBoard},
    {kWhiteHalf, Command::RealignBoard},
    {kLastMatchBanner, Command::HideLastMatchBanner},
    // The names: a click picks that pair; the right button opens their menu.
    {kBlueName, Command::PickCurrentPlayers, Command::None, Command::None, Command::None,
     Menu::PlayersPopup},
    {kWhiteName, Command::PickCurrentPlayers, Command::None, Command::None, Command::None,
     Menu::PlayersPopup},
    {kBlueNextName, Command::PickNextPlayers, Command::None, Command::None, Command::None,
     Menu::PlayersPopup},
    {kWhiteNextName, Command::PickNextPlayers, Command::None, Command::None, Command::None,
     Menu::PlayersPopup},
    {kBlueDivision, Command::PickDivision},
    {kWhiteDivision, Command::PickDivision},
};

// A click on the free area of either half lays the public board out again.
const MouseRow kPublicBoard[] = {
    {kBlueHalf, Command::RealignPublicBoard},
    {kWhiteHalf, Command::RealignPublicBoard},
};

template <std::size_t N>
const MouseRow* FindRow(const MouseRow (&rows)[N], const std::string& element) {
  const auto* row = std::find_if(std::begin(rows), std::end(rows),
                                 [&](const MouseRow& r) { return r.element == element; });
  return row == std::end(rows) ? nullptr : row;
}

// The command of a mouse action on a row's element.
Command CommandFor(const MouseRow& row, MouseEventKind kind, MouseButton button) {
  switch (kind) {
    case MouseEventKind::Press:
      return button == MouseButton::Right && row.rightPress != Command::None ? row.rightPress
                                                                             : row.press;
    case MouseEventKind::Click:
      return button == MouseButton::Left ? row.click : Command::None;
    case MouseEventKind::DoubleClick:
      return button == MouseButton::Left ? row.doubleClick : Command::None;
  }
  return Command::None;
}

}  // namespace

bool Program::Reacts(const std::string& element) const {
  if (!mainBoard_.Has(element) || !mainBoard_.Shown(element)) return false;
  for (std::string name = element; !name.empty(); name = mainBoard_.at(name).parent) {
    if (!mainBoard_.at(name).enabled) return false;
  }
  return true;
}

void Program::MainBoardMouse(const std::string& element, MouseEventKind kind, MouseButton button,
                             bool shift) {
  const MouseRow* row = FindRow(kMainBoard, element);
  if (row == nullptr || !Reacts(element)) return;
  Run(CommandFor(*row, kind, button), CommandContext{element, button, shift});
}

void Program::PublicBoardMouse(const std::string& element, MouseEventKind kind,
                               MouseButton button) {
  if (const MouseRow* row = FindRow(kPublicBoard, element)) {
    Run(CommandFor(*row, kind, button), CommandContext{element, button, false});
  }
}

std::optional<Menu> Program::MainBoardPopup(const std::string& element) const {
  const MouseRow* row = FindRow(kMainBoard, element);
  if (row == nullptr || !Reacts(element)) return std::nullopt;
  return row->popup;
}

std::vector<Command> Program::MouseCommands() {
  std::vector<Command> commands;
  const auto add = [&commands](const MouseRow& row) {
    for (Command command : {row.click, row.doubleClick, row.press, row.rightPress}) {
      if (command != Command::None) commands.push_back(command);
    }
  };
  for (const MouseRow& row : kMainBoard) add(row);
  for (const MouseRow& row : kPublicBoard) add(row);
  return commands;
}

bool Program::KeyPressed(const std::string& shortcut) {
  const std::optional<Command> command = commands_.ForKey(shortcut, pages_.ScoreboardShown());
  if (!command || !commands_.Enabled(*command)) return false;
  Run(*command);
  return true;
}

}  // namespace tk
