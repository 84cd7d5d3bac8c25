// The operator's preferences and the settings page: the settings file read at
// start and written at close, and the page's "Ok" (apply), "Cancel" and
// "Discard your preferences and revert to defaults".
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "board/board_model.h"
#include "engine/match.h"
#include "media/buzzer.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/view_slot.h"
#include "program/appearance.h"
#include "program/pages.h"
#include "settings/config_file.h"
#include "settings/settings.h"

namespace tk {

enum class SettingsTab { Time, Appearance, Rules, Useability, Players, Divisions, SlideShow };

// What the settings page does for its owner.
class SettingsView {
 public:
  virtual ~SettingsView() = default;
  virtual void SelectTab(SettingsTab) {}
  // Helper mode: the first four tabs and the revert button go.
  virtual void HideScoreboardTabs() {}
  // The fields show the current settings again.
  virtual void ShowSettings() {}
};

// Steps of opening and applying the settings that belong to other owners,
// filled in by name; an empty step does nothing.
struct SettingsSteps {
  std::function<void()> tidyPlayerList;     // opening: the player list's clean-up
  std::function<void()> refreshPickList;    // apply: names shown or hidden, pick list
  std::function<void()> handOverDivisions;  // apply: the division dialog's lines
  std::function<void()> saveDivisions;      // apply: the divisions file
};

struct PreferencesParts {
  Settings& settings;
  BoardModel& board;  // the operator's board
  Match& match;
  Appearance& appearance;
  Pages& pages;
  Dialogs& dialogs;
  Files& files;
  Buzzer& buzzer;
  const Shell& shell;
};

class Preferences {
 public:
  Preferences(PreferencesParts parts, std::string settingsFile, std::string programFolder,
              bool helperMode);

  void Attach(SettingsView& view) { view_.Attach(view); }
  void SetSteps(SettingsSteps steps) { steps_ = std::move(steps); }
  SettingsView& View() { return *view_; }

  // The settings file: read once at start, written once at close.
  void ReadFile();
  void WriteFile() const;
  const std::string& SettingsFile() const { return settingsFile_; }

  // "Settings" (F2): the clock never runs while the operator edits them.
  void Open();
  // "Ok": the board takes the settings.
  void Apply();
  void Cancel();
  void RevertToDefaults();
  // "Browse" of the buzzer file: chosen, not yet played or saved.
  void BrowseBuzzerFile() { parts_.buzzer.BrowseBuzzerFile(parts_.dialogs, parts_.shell); }
  // Tool tips follow the page's switch as of the last apply.
  bool ToolTipsOn() const { return toolTipsOn_; }

 private:
  // The match length read or reverted goes through the duration rule.
  StoreMatchLength MatchLengthStore();
  void LockBoardForHelper();
  static void Run(const std::function<void()>& step) {
    if (step) step();
  }

  PreferencesParts parts_;
  std::string settingsFile_;
  // The settings file is there but could not be read at start-up: it is kept
  // as it is, not replaced by this run's settings at close.
  bool fileUnread_ = false;
  std::string programFolder_;
  bool helperMode_;
  bool toolTipsOn_ = false;
  ViewSlot<SettingsView> view_;
  SettingsSteps steps_;
};

}  // namespace tk
