#include "program/preferences.h"

#include <utility>

#include "settings/config_file.h"

namespace tk {

namespace {

constexpr const char* kRevertQuestion =
    "Discard your preferences and use default settings - are you sure?";

// The elements that stop reacting in helper mode: the clock panel with its
// children, the digits, their captions, the penalty marks and both columns.
constexpr const char* kHelperDisabled[] = {
    "Panel3",  "Label11", "Label12", "Label13", "Label7",  "Label8",  "Label9",
    "Label23", "Label25", "Label26", "Label4",  "Label5",  "Label6",  "Panel24",
    "Panel26", "Panel37", "Panel25", "Panel27", "Panel38", "Panel33", "Panel35"};
// The clickable links of the clock panel, which the helper does not show.
constexpr const char* kHelperHidden[] = {"Label18", "Label69", "Label28", "Label39", "Label2"};
// The current and next players' names of both sides.
constexpr const char* kNameElements[] = {"Label70", "Label71", "Label10", "Label14"};

}  // namespace

Preferences::Preferences(PreferencesParts parts, std::string settingsFile,
                         std::string programFolder, bool helperMode)
    : parts_(parts),
      settingsFile_(std::move(settingsFile)),
      programFolder_(std::move(programFolder)),
      helperMode_(helperMode) {}

// The match length goes through the duration rule, which resets the clock
// and derives the golden-score length only when the value really changes.
void Preferences::ReadFile() {
  Match& match = parts_.match;
  ReadConfig(settingsFile_, programFolder_, parts_.settings,
             [&match](int Settings::*field, int value) {
               match.SetDurationField(field == &Settings::MatchMins ? DurationField::MatchMins
                                                                    : DurationField::MatchSecs,
                                      value);
             });
}

void Preferences::WriteFile() const {
  WriteConfig(settingsFile_, parts_.settings);
}

void Preferences::Open() {
  if (parts_.board.Caption("Label18") == "Matte F5") parts_.match.HajimeMatte();
  parts_.pages.Show(Page::Settings);
}

void Preferences::Apply() {
  const Settings& settings = parts_.settings;
  BoardModel& board = parts_.board;
  parts_.appearance.ShowSchemeOnBoard();
  toolTipsOn_ = settings.toolTips;
  board.SetVisible("Label39", settings.ResetLinkvisible);
  board.SetVisible("Label2", settings.ResetLinkvisible);
  parts_.match.RecomputeMatchSeconds();
  parts_.pages.Show(Page::Scoreboard);
  if (helperMode_) LockBoardForHelper();
  parts_.appearance.Realign();
  ShowNameElements();
  parts_.match.CalcAndColorScores();
}

void Preferences::LockBoardForHelper() {
  for (const char* name : kHelperDisabled) parts_.board.SetEnabled(name, false);
  for (const char* name : kHelperHidden) parts_.board.SetVisible(name, false);
}

void Preferences::ShowNameElements() {
  for (const char* name : kNameElements) {
    parts_.board.SetVisible(name, parts_.settings.PlayersNamesDisplay);
  }
}

void Preferences::Cancel() {
  parts_.pages.Show(Page::Scoreboard);
}

void Preferences::RevertToDefaults() {
  if (parts_.dialogs.Confirm(kRevertQuestion, ConfirmButtons::YesCancel) != Answer::Yes) return;
  Settings& settings = parts_.settings;
  parts_.match.SetDurationField(DurationField::MatchMins, 5);
  parts_.match.SetDurationField(DurationField::MatchSecs, 0);
  struct WholeValue {
    int Settings::*field;
    int value;
  };
  static constexpr WholeValue kWholeValues[] = {{&Settings::Yuko, 15},
                                                {&Settings::Wazari, 20},
                                                {&Settings::Ippon, 25},
                                                {&Settings::SecsToLeaveNewazaScore, 8},
                                                {&Settings::SecsToLeaveLastMatch, 20},
                                                {&Settings::ColourScheme, kSchemeBlue}};
  for (const WholeValue& v : kWholeValues) settings.*v.field = v.value;
  static constexpr bool Settings::*kSwitchedOff[] = {
      &Settings::ResetWarning, &Settings::NeWazaWaitForRef, &Settings::PlayersNamesDisplay,
      &Settings::PlayersNamePopup, &Settings::ResetLinkvisible};
  for (bool Settings::*flag : kSwitchedOff) settings.*flag = false;
  settings.MajorSound = "TADA.WAV";
  settings.MinorSound = "DING.WAV";
  view_->ShowSettings();
}

}  // namespace tk
