// The operator's input: the commands of the menus and shortcuts, and the
// mouse actions on the boards, resolved by element name through one table.
#include "program/program.h"

#include <algorithm>
#include <string_view>

#include "board/elements.h"
#include "util/text.h"

namespace tk {

// What a mouse action on an element of the operator's board does.
enum class Program::BoardAction {
  // None lets a MouseRow leave an event unused; Perform does nothing for it.
  None,
  AddCount,  // the row's Side and count rise by one
  SetTori,   // the row's Side becomes tori
  ClearTori,
  AdjustHoldDown,  // the hold-down count follows the button (and Shift)
  HajimeMatte,
  OsaeKomiToketa,
  SonoMamaYoshi,
  ResetAll,
  GoldenScoreToggle,
  // Steps the mat caption by the button that was pressed.
  MatNumber,
  // Lays the operator's board out again. HideBanner does the same after hiding the banner.
  Realign,
  HideBanner,
};

// One table row per element name. It holds up to four actions keyed by event and button, plus the
// pop-up for a right press. Only AddCount and SetTori read side, and only AddCount reads kind;
// rows that set neither keep Blue and Ippon.
struct Program::MouseRow {
  std::string_view element;
  BoardAction click = BoardAction::None;        // left click
  BoardAction doubleClick = BoardAction::None;  // left double click
  BoardAction press = BoardAction::None;        // a press of any button
  BoardAction rightPress = BoardAction::None;
  PopupMenu popup = PopupMenu::None;  // opened by the right button
  Side side = Side::Blue;
  CountKind kind = CountKind::Ippon;
};

// Searches a table that is built once, on the first call, comparing element names in order. The
// returned pointer points into that static array, so it stays valid for the program's life. An
// unknown name gives nullptr, and if names repeat the first row wins.
const Program::MouseRow* Program::FindMouseRow(const std::string& element) {
  using A = BoardAction;
  constexpr PopupMenu kUndo = PopupMenu::Undo;
  constexpr PopupMenu kNone = PopupMenu::None;
  // A count element: a click adds one, the right button opens the undo menu.
  auto count = [](std::string_view name, Side side, CountKind kind) {
    return MouseRow{name, A::AddCount, A::None, A::None, A::None, kUndo, side, kind};
  };
  // Initializers follow MouseRow's field order, and fields left out take their defaults. For
  // example, {kHajimeLink, A::HajimeMatte} reacts to a left click only and has no pop-up.
  static const MouseRow kRows[] = {
      count(kBlueElements.ippon, Side::Blue, CountKind::Ippon),
      count(kBlueElements.wazari, Side::Blue, CountKind::Wazari),
      count(kBlueElements.yuko, Side::Blue, CountKind::Yuko),
      count(kBlueElements.ipponCaption, Side::Blue, CountKind::Ippon),
      count(kBlueElements.wazariCaption, Side::Blue, CountKind::Wazari),
      count(kBlueElements.yukoCaption, Side::Blue, CountKind::Yuko),
      count(kWhiteElements.ippon, Side::White, CountKind::Ippon),
      count(kWhiteElements.wazari, Side::White, CountKind::Wazari),
      count(kWhiteElements.yuko, Side::White, CountKind::Yuko),
      count(kWhiteElements.ipponCaption, Side::White, CountKind::Ippon),
      count(kWhiteElements.wazariCaption, Side::White, CountKind::Wazari),
      count(kWhiteElements.yukoCaption, Side::White, CountKind::Yuko),
      // Blue's card also takes a shido for the double click itself.
      {kBlueElements.shido, A::AddCount, A::AddCount, A::None, A::None, kUndo, Side::Blue,
       CountKind::Shido},
      count(kBlueElements.legGrab, Side::Blue, CountKind::LegGrabs),
      count(kBlueElements.hansoku, Side::Blue, CountKind::Hansokumake),
      count(kWhiteElements.shido, Side::White, CountKind::Shido),
      count(kWhiteElements.legGrab, Side::White, CountKind::LegGrabs),
      count(kWhiteElements.hansoku, Side::White, CountKind::Hansokumake),
      // The side columns and the small squares choose tori.
      {kBluePenaltyColumn, A::SetTori, A::None, A::None, A::ClearTori, kNone, Side::Blue},
      {kWhitePenaltyColumn, A::SetTori, A::None, A::None, A::ClearTori, kNone, Side::White},
      {kBlueToriSquare, A::SetTori, A::None, A::None, A::None, kNone, Side::Blue},
      {kWhiteToriSquare, A::SetTori, A::None, A::None, A::None, kNone, Side::White},
      // The last hold-down times act on the hold-down count itself.
      {kHoldDownCount, A::None, A::None, A::AdjustHoldDown},
      {kBlueElements.lastHoldDown, A::None, A::None, A::AdjustHoldDown},
      {kWhiteElements.lastHoldDown, A::None, A::None, A::AdjustHoldDown},
      {kHajimeLink, A::HajimeMatte},
      {kOsaeKomiLink, A::OsaeKomiToketa},
      {kSonoMamaLink, A::SonoMamaYoshi},
      {kResetAllLink, A::ResetAll, A::None, A::None, A::None, PopupMenu::BoutLengths},
      {kGoldenScoreLink, A::GoldenScoreToggle, A::None, A::None, A::None, PopupMenu::GoldenScore},
      {kGoldenScoreSign, A::GoldenScoreToggle},
      {kMatNumber, A::None, A::None, A::MatNumber},
      {kBlueHalf, A::Realign},
      {kWhiteHalf, A::Realign},
      {kLastMatchBanner, A::HideBanner},
  };
  const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                 [&](const MouseRow& r) { return r.element == element; });
  return row == std::end(kRows) ? nullptr : row;
}

// An element reacts only if it exists, is shown, and neither it nor any ancestor is disabled. The
// loop climbs parent names until one is empty, so a disabled panel silences every element inside
// it.
bool Program::Reacts(const std::string& element) const {
  if (!mainBoard_->Has(element) || !mainBoard_->Shown(element)) return false;
  for (std::string name = element; !name.empty(); name = mainBoard_->at(name).parent) {
    if (!mainBoard_->at(name).enabled) return false;
  }
  return true;
}

void Program::MainBoardMouse(const std::string& element, MouseEventKind kind, MouseButton button,
                             bool shift) {
  const MouseRow* row = FindMouseRow(element);
  // The element needs both a table row and the Reacts test; failing either, it ignores every
  // event.
  if (row == nullptr || !Reacts(element)) return;
  switch (kind) {
    case MouseEventKind::Press:
      Perform(row->press, *row, button, shift);
      // A right press runs the press action and then the right-press action; any other button runs
      // only the press action. For a penalty column, press is None and rightPress is ClearTori, so
      // a right press clears tori.
      if (button == MouseButton::Right) Perform(row->rightPress, *row, button, shift);
      break;
    case MouseEventKind::Click:
      // Clicks and double clicks count only for the left button.
      if (button == MouseButton::Left) Perform(row->click, *row, button, shift);
      break;
    case MouseEventKind::DoubleClick:
      if (button == MouseButton::Left) Perform(row->doubleClick, *row, button, shift);
      break;
  }
}

// Maps each action to the match, the banner or the board. Only AdjustHoldDown and MatNumber use
// the button, and only AdjustHoldDown uses Shift.
void Program::Perform(BoardAction action, const MouseRow& row, MouseButton button, bool shift) {
  switch (action) {
    case BoardAction::None:
      break;
    case BoardAction::AddCount:
      // Side and kind come from the table row. For example, the white wazari caption adds to
      // White's Wazari.
      match_->AddScore(row.side, row.kind);
      break;
    case BoardAction::SetTori:
      match_->SetTori(row.side);
      break;
    case BoardAction::ClearTori:
      match_->ClearTori();
      break;
    case BoardAction::AdjustHoldDown:
      match_->AdjustHoldDownSeconds(button, shift);
      break;
    case BoardAction::HajimeMatte:
      match_->HajimeMatte();
      break;
    case BoardAction::OsaeKomiToketa:
      match_->OsaeKomiToketa();
      break;
    case BoardAction::SonoMamaYoshi:
      match_->SonoMamaYoshi();
      break;
    case BoardAction::ResetAll:
      match_->ResetAll();
      break;
    case BoardAction::GoldenScoreToggle:
      match_->GoldenScoreToggle();
      break;
    case BoardAction::MatNumber:
      MatNumber(button);
      break;
    case BoardAction::Realign:
      Realign();
      break;
    case BoardAction::HideBanner:
      banner_->Hide();
      Realign();
      break;
  }
}

PopupMenu Program::PopupFor(const std::string& element) const {
  const MouseRow* row = FindMouseRow(element);
  // Uses the same lookup and Reacts guard as MainBoardMouse, so a hidden or disabled element opens
  // no pop-up even if its row names one.
  if (row == nullptr || !Reacts(element)) return PopupMenu::None;
  return row->popup;
}

std::string Program::HintFor(const std::string& element) const {
  // Hints skip the Reacts test: any element on the board gives its hint while tool tips are on. An
  // unknown element, or tool tips off, gives an empty string.
  if (!toolTipsOn_ || !mainBoard_->Has(element)) return {};
  return mainBoard_->at(element).hint;
}

PopupMenu Program::PublicBoardMouse(const std::string& element, MouseEventKind kind,
                                    MouseButton button) {
  // A right press anywhere on the public board opens the slave pop-up, whatever the element. The
  // element is checked only for a left click, which realigns the public board when it lands on
  // either half.
  if (kind == MouseEventKind::Press && button == MouseButton::Right) return PopupMenu::Slave;
  if (kind == MouseEventKind::Click && button == MouseButton::Left &&
      (element == kBlueHalf || element == kWhiteHalf)) {
    RealignPublic();
  }
  return PopupMenu::None;
}

// The mat number is read back from its caption ("Mat 1" .. "Mat 36"); it is
// not stored, so every start shows "Mat 1".
void Program::MatNumber(MouseButton button) {
  // In helper mode the mat number does not change.
  if (helperMode_) return;
  constexpr int kHighestMat = 36;
  // The three blanks pad a short caption so that two characters can be taken after "Mat ". For
  // example, "Mat 7" becomes "Mat 7   ", substr(4, 2) gives "7 ", and trimming leaves "7".
  const std::string padded = mainBoard_->Caption(kMatNumber) + "   ";
  int mat = StrToInt(TrimBlanks(padded.substr(4, 2)));
  // Left steps up to at most 36, so Mat 36 stays 36. Right steps down but not below 1, and any
  // other button writes the same number back.
  if (button == MouseButton::Left) mat = std::min(mat + 1, kHighestMat);
  if (button == MouseButton::Right && mat > 1) --mat;
  mainBoard_->SetCaption(kMatNumber, "Mat " + std::to_string(mat));
}

// ---- Commands ------------------------------------------------------------------

bool Program::CommandEnabled(Command command) const {
  // A command with a menu entry is disabled until that entry is built. In helper mode, every entry
  // of the Play and View menus is shut, matched by the menu's name.
  if (const MenuEntry* entry = FindMenuEntry(command)) {
    if (!entry->built) return false;
    if (helperMode_ && (entry->menu == "Play" || entry->menu == "View")) return false;
  }
  // An unbuilt pop-up entry for the command disables it too, even when its menu entry is built.
  for (const PopupEntry& entry : PopupMenus()) {
    if (entry.command == command && !entry.built) return false;
  }
  // Undo is the only command with a state rule here; every other command that passes the checks
  // above is enabled.
  if (command == Command::UndoLastAction) return match_->UndoEnabled();
  return true;
}

void Program::Run(Command command) {
  // Every command passes CommandEnabled first, so the built and helper-mode checks hold for each
  // case below.
  if (!CommandEnabled(command)) return;
  Match& match = *match_;
  switch (command) {
    // File
    case Command::OpenSettings:
      OpenSettings();
      break;
    case Command::ViewTournamentLog:
      ViewTodaysLog();
      break;
    case Command::Exit:
      ports_.view.CloseMainWindow();
      break;
    // Play
    case Command::HajimeMatte:
      match.HajimeMatte();
      break;
    case Command::OsaeKomiToketa:
      match.OsaeKomiToketa();
      break;
    case Command::SonoMamaYoshi:
      match.SonoMamaYoshi();
      break;
    case Command::BlueIsTori:
      match.SetTori(Side::Blue);
      break;
    case Command::WhiteIsTori:
      match.SetTori(Side::White);
      break;
    case Command::ResetAll:
      match.ResetAll();
      break;
    case Command::GoldenScoreToggle:
      match.GoldenScoreToggle();
      break;
    case Command::YukoBlue:
      match.AddScore(Side::Blue, CountKind::Yuko);
      break;
    case Command::WazariBlue:
      match.AddScore(Side::Blue, CountKind::Wazari);
      break;
    case Command::IpponBlue:
      match.AddScore(Side::Blue, CountKind::Ippon);
      break;
    case Command::YukoWhite:
      match.AddScore(Side::White, CountKind::Yuko);
      break;
    case Command::WazariWhite:
      match.AddScore(Side::White, CountKind::Wazari);
      break;
    case Command::IpponWhite:
      match.AddScore(Side::White, CountKind::Ippon);
      break;
    case Command::QuickJump1m30:
      match.QuickJumpBouts(1, 30);
      break;
    case Command::QuickJump2:
    // The keyboard quick jumps and the pop-up bout lengths share one case each, so both run the
    // same QuickJumpBouts call.
    case Command::Bouts2:
      match.QuickJumpBouts(2, 0);
      break;
    case Command::QuickJump3:
    case Command::Bouts3:
      match.QuickJumpBouts(3, 0);
      break;
    case Command::QuickJump4:
    case Command::Bouts4:
      match.QuickJumpBouts(4, 0);
      break;
    case Command::QuickJump5:
    case Command::Bouts5:
      match.QuickJumpBouts(5, 0);
      break;
    // View
    case Command::ExpandShrink:
      break;
    case Command::RealignPanels:
      Realign();
      break;
    case Command::ShowSlave:
      ShowSlave();
      break;
    case Command::HideSlave:
    // Close from the slave submenu runs the same HideSlave as the Hide key.
    case Command::CloseSlave:
      HideSlave();
      break;
    case Command::NormaliseSlave:
      ports_.view.SetSlaveState(SlaveWindowState::Normal);
      break;
    case Command::MaximiseSlave:
      ports_.view.SetSlaveState(SlaveWindowState::Maximised);
      break;
    case Command::SlaveBorderNone:
      ports_.view.SetSlaveFrameless(true);
      break;
    case Command::SlaveBorderSizeable:
      ports_.view.SetSlaveFrameless(false);
      break;
    case Command::ToggleLastMatchBanner:
      banner_->Toggle();
      // The board is laid out again after the banner toggles, as the mouse path does after
      // HideBanner.
      Realign();
      break;
    case Command::ToggleResetLink:
      ToggleResetLink();
      break;
    case Command::LinksBright:
      SetLinkBrightness(LinkBrightness::Bright);
      break;
    case Command::LinksMedium:
      SetLinkBrightness(LinkBrightness::Medium);
      break;
    case Command::LinksDark:
      SetLinkBrightness(LinkBrightness::Dark);
      break;
    // Help
    case Command::ShowHelp:
      ShowHelp();
      break;
    case Command::TestBuzzer:
      buzzer_->SoundBuzzer();
      break;
    // Pop-up menus
    case Command::UndoLastAction:
      // This case is reached only while match.UndoEnabled() holds, because of the check at the top
      // of Run.
      match.StepBackOneSnapshot();
      break;
    case Command::RewriteScores:
      match.RewriteScores();
      break;
    case Command::GoldenScore1:
      match.GoldenScorePreset(1);
      break;
    case Command::GoldenScore2:
      match.GoldenScorePreset(2);
      break;
    case Command::GoldenScore3:
      match.GoldenScorePreset(3);
      break;
    // The windows behind these are not there yet; their entries are left
    // out of the menus.
    case Command::PrintScoresheet:
    case Command::PrintWeighInSheet:
    case Command::ShowPickList:
    case Command::ShowSlideShow:
    case Command::ShowInjuryTimer:
    case Command::RemoteShowSlideShow:
    case Command::RemoteHideSlideShow:
    case Command::RemoteRunSlideShow:
    case Command::RemoteStopSlideShow:
    case Command::RemotePreviousSlide:
    case Command::RemoteNextSlide:
    case Command::PickPlayers:
    case Command::MoveQueuedPlayers:
    case Command::UndoMoveQueuedPlayers:
    case Command::SwapCurrentPlayers:
    case Command::SwapNextPlayers:
      break;
  }
}

}  // namespace tk
