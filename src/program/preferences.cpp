/*
 * Reads the settings file at start and writes it at close, and handles the settings page's open,
 * apply, cancel and revert. A read that fails on an existing file sets a flag, and WriteFile then
 * refuses to overwrite that file. Apply hands the settings to the board, match and appearance, and
 * shows the scoreboard page. It then runs the steps other owners supplied through SetSteps, and
 * the match's score recalculation comes last.
 */
#include "program/preferences.h"
#include "board/elements.h"

#include <utility>

#include "settings/config_file.h"
#include "util/errors.h"

namespace tk {

namespace {

constexpr const char* kRevertQuestion =
    "Discard your preferences and use default settings - are you sure?";


}  // namespace

Preferences::Preferences(PreferencesParts parts, std::string settingsFile,
                         std::string programFolder, bool helperMode)
    : parts_(parts),
      settingsFile_(std::move(settingsFile)),
      programFolder_(std::move(programFolder)),
      helperMode_(helperMode) {}

// The duration rule resets the clock and derives the golden-score length
// only when the value really changes.
StoreMatchLength Preferences::MatchLengthStore() {
  Match& match = parts_.match;
  // Any field other than MatchMins is passed on as the seconds field.
  return [&match](int Settings::*field, int value) {
    match.SetDurationField(
        field == &Settings::MatchMins ? DurationField::MatchMins : DurationField::MatchSecs, value);
  };
}

void Preferences::ReadFile() {
  // Cleared first, so a later read that succeeds lifts an earlier block on writing.
  fileUnread_ = false;
  try {
    ReadConfig(parts_.files, settingsFile_, programFolder_, parts_.settings, MatchLengthStore());
  } catch (const FileError&) {
    // A missing file does not block the write at close; only one that exists but failed to read
    // does.
    fileUnread_ = parts_.files.Exists(settingsFile_);
    throw;
  }
}

void Preferences::WriteFile() const {
  if (fileUnread_) {
    throw FileError(settingsFile_ + " could not be read at start-up and is kept as it is.");
  }
  WriteConfig(parts_.files, settingsFile_, parts_.settings);
}

void Preferences::Open() {
  if (parts_.match.ClockOnHajime()) parts_.match.HajimeMatte();
  Run(steps_.tidyPlayerList);
  parts_.pages.Show(Page::Settings);
}

void Preferences::Apply() {
  const Settings& settings = parts_.settings;
  BoardModel& board = parts_.board;
  parts_.appearance.ShowSchemeOnBoard();
  toolTipsOn_ = settings.toolTips;
  board.SetVisible(kResetAllLink, settings.ResetLinkvisible);
  // Both links follow the one reset-link setting.
  board.SetVisible(kGoldenScoreLink, settings.ResetLinkvisible);
  parts_.match.RecomputeMatchSeconds();
  parts_.pages.Show(Page::Scoreboard);
  if (helperMode_) LockBoardForHelper();
  parts_.appearance.Realign();
  Run(steps_.refreshPickList);
  Run(steps_.handOverDivisions);
  Run(steps_.saveDivisions);
  parts_.match.CalcAndColorScores();
}

void Preferences::LockBoardForHelper() {
  for (const char* name : kHelperDisabled) parts_.board.SetEnabled(name, false);
  for (const char* name : kHelperHidden) parts_.board.SetVisible(name, false);
}

void Preferences::Cancel() {
  parts_.pages.Show(Page::Scoreboard);
}

void Preferences::RevertToDefaults() {
  // Any answer but Yes leaves the settings untouched.
  if (parts_.dialogs.Confirm(kRevertQuestion, ConfirmButtons::YesCancel) != Answer::Yes) return;
  ::tk::RevertToDefaults(parts_.settings, MatchLengthStore());
  // Only the fields are refreshed; the board takes the defaults at the next Ok.
  view_->ShowSettings();
}

}  // namespace tk
