// The operator's preferences and the few values the settings page holds for
// the run. Every setting is declared once in SettingDeclarations(): its key,
// type, range, start value, the value the revert gives it and its field and
// caption on the settings page. The settings file, the range clamps,
// revert-to-defaults and the settings page all read that declaration.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tk {

struct Settings {
  // Every member at its declared start value (the zeros below only keep a
  // member from being left undefined).
  Settings();

  // Stored in the settings file, in file order.
  int MatchMins{};
  int MatchSecs{};
  int Yuko{};
  int Wazari{};
  int Ippon{};
  std::string MajorSound;
  std::string MinorSound;
  int ColourScheme{};  // colour value, red in the low byte
  bool ResetWarning{};
  bool NeWazaWaitForRef{};
  bool PlayersNamesDisplay{};
  bool PlayersNamePopup{};
  bool ResetLinkvisible{};
  bool MONsterKosenRules{};
  bool ManualControlSlaveScreenFont{};
  int SlaveScreenFontSize{};
  int SecsToLeaveNewazaScore{};
  int SecsToLeaveLastMatch{};
  std::string LastPlayerListUsed;
  std::string LastPoolsListUsed;

  // Held by the settings page for the run only.
  int goldenMins{};
  int goldenSecs{};
  int emergencyMins{};
  int emergencySecs{};
  bool toolTips{};
  bool scoreLabelsVisible{};
};

struct IntRange {
  int lo, hi;
  int Clamp(int value) const { return value < lo ? lo : (value > hi ? hi : value); }
};

// The member a setting lives in; its type is the setting's type (whole
// number, flag or text).
using SettingField =
    std::variant<std::monostate, int Settings::*, bool Settings::*, std::string Settings::*>;
using SettingValue = std::variant<std::monostate, int, bool, std::string>;

enum class Kept { InFile, ForTheRun };

struct SettingDecl {
  // The key in the settings file; the member's name for a setting held for
  // the run.
  const char* key;
  Kept kept = Kept::InFile;
  // None for ColoursSwapped, which is written as 1 and never read.
  SettingField field{};
  // Whole numbers are brought into it wherever they are set; the colour has none.
  std::optional<IntRange> range{};
  SettingValue start{};
  // What "Discard your preferences and revert to defaults" sets; none when
  // the revert leaves the setting as it is.
  std::optional<SettingValue> revert{};
  // The settings page's field of the setting ("SpinEdit1", "CheckBox7",
  // "Edit7") and the caption it carries there. A field that shares its row
  // with the field before it has no caption of its own.
  const char* element = nullptr;
  const char* caption = nullptr;
};

// Every setting: the 21 stored ones in file order, then those held for the run.
const std::vector<SettingDecl>& SettingDeclarations();
// The declaration of a member (std::logic_error for a member not declared).
const SettingDecl& DeclarationOf(const SettingField& field);
// The range of a whole number (std::logic_error when it has none).
IntRange RangeOf(int Settings::*field);
// The declaration of a settings page field, or null.
const SettingDecl* DeclarationOfElement(std::string_view element);

// Takes a match-length value (MatchMins or MatchSecs), already brought into
// range, so that the owner can run its duration rule when the value changes.
// The callee writes the value into the settings itself.
using StoreMatchLength = std::function<void(int Settings::*field, int value)>;

// Stores a whole number brought into its declared range. The match length
// goes to `storeMatchLength` when there is one.
void StoreWholeNumber(int Settings::*field, int value, Settings& settings,
                      const StoreMatchLength& storeMatchLength);

// Gives every setting that the revert touches its revert value, in
// declaration order (the match length first, through `storeMatchLength`).
void RevertToDefaults(Settings& settings, const StoreMatchLength& storeMatchLength = {});

}  // namespace tk
