/*
 * Builds the single table of setting declarations and derives from it the start values, lookups by
 * member or page field, range clamping and the revert. The table is made once on first use and
 * returned by reference, so pointers into it stay valid for the run. Every lookup is a linear
 * search in declaration order, and the first match wins. Whole numbers set through
 * StoreWholeNumber or the revert are clamped, and the match length goes to the optional callback
 * instead of being written here. Start values are written directly by Assign, without clamping.
 */
#include "settings/settings.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace tk {
namespace {

using namespace std::string_literals;

// These ranges are shared: minutes for match and golden score, the seconds of a minute, and the
// hold-down seconds for Yuko, Wazari and Ippon.
constexpr IntRange kMinutes{1, 30}, kSeconds{0, 59}, kHoldDownSeconds{1, 40};
constexpr int kBlue = 16711680;  // #0000FF as a colour value

}  // namespace

const std::vector<SettingDecl>& SettingDeclarations() {
  // The table is built on the first call and never changed. The first 21 entries, those kept
  // InFile, give the file order. Each start and revert value must hold the member's own type,
  // hence the s suffix on the texts; otherwise Assign throws. Entries without a revert are left
  // alone by the revert, and ColoursSwapped has neither a member nor values.
  static const std::vector<SettingDecl> declarations = {
      // Stored, in file order.
      {.key = "MatchMins",
       .field = &Settings::MatchMins,
       .range = kMinutes,
       .start = 5,
       .revert = 5,
       .element = "SpinEdit1",
       .caption = "Default Match Duration"},
      {.key = "MatchSecs",
       .field = &Settings::MatchSecs,
       .range = kSeconds,
       .start = 0,
       .revert = 0,
       .element = "SpinEdit2"},
      {.key = "Yuko",
       .field = &Settings::Yuko,
       .range = kHoldDownSeconds,
       .start = 15,
       .revert = 15,
       .element = "SpinEdit4",
       .caption = "NeWaza Scoring  (seconds) . . ."},
      {.key = "Wazari",
       .field = &Settings::Wazari,
       .range = kHoldDownSeconds,
       .start = 20,
       .revert = 20,
       .element = "SpinEdit5"},
      {.key = "Ippon",
       .field = &Settings::Ippon,
       .range = kHoldDownSeconds,
       .start = 25,
       .revert = 25,
       .element = "SpinEdit6"},
      {.key = "MajorSound",
       .field = &Settings::MajorSound,
       .start = "TADA.WAV"s,
       .revert = "TADA.WAV"s,
       .element = "Edit7",
       .caption = "Buzzer sound file"},
      {.key = "MinorSound",
       .field = &Settings::MinorSound,
       .start = "DING.WAV"s,
       .revert = "DING.WAV"s},
      {.key = "ColourScheme", .field = &Settings::ColourScheme, .start = kBlue, .revert = kBlue},
      {.key = "ColoursSwapped"},
      {.key = "ResetWarning",
       .field = &Settings::ResetWarning,
       .start = false,
       .revert = false,
       .element = "CheckBox1",
       .caption = " Warn me before resetting if I click \"reset everything\""},
      {.key = "NeWazaWaitForRef",
       .field = &Settings::NeWazaWaitForRef,
       .start = false,
       .revert = false,
       .element = "CheckBox7",
       .caption = "Ne Waza - wait for ref - do not allow clock to auto-award holddown points"},
      {.key = "PlayersNamesDisplay",
       .field = &Settings::PlayersNamesDisplay,
       .start = true,
       .revert = false,
       .element = "CheckBox3",
       .caption = "Players name display enabled"},
      {.key = "PlayersNamePopup",
       .field = &Settings::PlayersNamePopup,
       .start = true,
       .revert = false,
       .element = "CheckBox4",
       .caption = "Resetting ALL moves \"Next Players\" queue up automatically"},
      {.key = "ResetLinkvisible",
       .field = &Settings::ResetLinkvisible,
       .start = true,
       .revert = false,
       .element = "CheckBox10",
       .caption = "I want the RESET ALL link and GOLDEN SCORE link visible on main screen like "
                  "the old version.   "},
      {.key = "MONsterKosenRules",
       .field = &Settings::MONsterKosenRules,
       .start = false,
       .element = "CheckBox11",
       .caption = "MONster / Kosen Rules apply"},
      {.key = "ManualControlSlaveScreenFont",
       .field = &Settings::ManualControlSlaveScreenFont,
       .start = false},
      {.key = "SlaveScreenFontSize",
       .field = &Settings::SlaveScreenFontSize,
       .range = IntRange{100, 300},
       .start = 100},
      {.key = "SecsToLeaveNewazaScore",
       .field = &Settings::SecsToLeaveNewazaScore,
       .range = IntRange{4, 30},
       .start = 15,
       .revert = 8,
       .element = "SpinEdit3",
       .caption = "Seconds to leave Osaekomi clock value on display after  TOKETA"},
      {.key = "SecsToLeaveLastMatch",
       .field = &Settings::SecsToLeaveLastMatch,
       .range = IntRange{10, 60},
       .start = 20,
       .revert = 20,
       .element = "SpinEdit9",
       .caption = "Seconds to display previous match outcome  after next match commences."},
      // Empty: a name that names no file, until the settings file or the
      // fall-back to the program folder gives a real one.
      {.key = "LastPlayerListUsed", .field = &Settings::LastPlayerListUsed, .start = ""s},
      {.key = "LastPoolsListUsed", .field = &Settings::LastPoolsListUsed, .start = ""s},

      // Held for the run.
      {.key = "goldenMins",
       .kept = Kept::ForTheRun,
       .field = &Settings::goldenMins,
       .range = kMinutes,
       .start = 3,
       .element = "SpinEdit10",
       .caption = "Golden Score Duration"},
      {.key = "goldenSecs",
       .kept = Kept::ForTheRun,
       .field = &Settings::goldenSecs,
       .range = kSeconds,
       .start = 0,
       .element = "SpinEdit11"},
      {.key = "emergencyMins",
       .kept = Kept::ForTheRun,
       .field = &Settings::emergencyMins,
       .range = IntRange{0, 30},
       .start = 1,
       .element = "SpinEdit7",
       .caption = "Emergency Manual Clock Adjust"},
      {.key = "emergencySecs",
       .kept = Kept::ForTheRun,
       .field = &Settings::emergencySecs,
       .range = kSeconds,
       .start = 30,
       .element = "SpinEdit8"},
      {.key = "toolTips",
       .kept = Kept::ForTheRun,
       .field = &Settings::toolTips,
       .start = false,
       .element = "CheckBox5",
       .caption = "Show MouseOver Tooltips."},
      {.key = "scoreLabelsVisible",
       .kept = Kept::ForTheRun,
       .field = &Settings::scoreLabelsVisible,
       .start = true,
       .element = "CheckBox6",
       .caption = "Ippon - Wazari - Yuko  Labels visible"},
  };
  return declarations;
}

namespace {

// Writes `value` into the member; the declaration's value must be of the
// member's type.
void Assign(Settings& settings, const SettingField& field, const SettingValue& value) {
  // Visits field and value together. A monostate field ignores the value, and a member whose type
  // matches the value's alternative takes it. Any other pairing throws, such as a bool member with
  // an int value or a member declared with no value. Nothing here clamps, so start values must
  // already lie in their range.
  std::visit(
      [&](auto member, const auto& v) {
        using Member = decltype(member);
        using Value = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<Member, std::monostate>) {
          return;  // ColoursSwapped has no member
        } else if constexpr (std::is_same_v<Member, Value Settings::*>) {
          settings.*member = v;
        } else {
          throw std::logic_error("a setting declared with a value of another type");
        }
      },
      field, value);
}

// Member pointers are compared, so only these two members count as the match length.
bool IsMatchLength(int Settings::*field) {
  return field == &Settings::MatchMins || field == &Settings::MatchSecs;
}

}  // namespace

// Writes each declaration's start value in table order, run-only settings included, straight
// through Assign: no clamp and no match-length callback.
Settings::Settings() {
  for (const SettingDecl& decl : SettingDeclarations()) Assign(*this, decl.field, decl.start);
}

const SettingDecl& DeclarationOf(const SettingField& field) {
  const auto& declarations = SettingDeclarations();
  // Variant equality compares the alternative and then the member pointer. A monostate field
  // therefore finds the ColoursSwapped entry, the only one without a member.
  const auto found = std::find_if(declarations.begin(), declarations.end(),
                                  [&](const SettingDecl& d) { return d.field == field; });
  if (found == declarations.end()) throw std::logic_error("a setting without declaration");
  return *found;
}

IntRange RangeOf(int Settings::*field) {
  const std::optional<IntRange>& range = DeclarationOf(field).range;
  // ColourScheme is the one whole number declared without a range, so
  // RangeOf(&Settings::ColourScheme) throws.
  if (!range) throw std::logic_error("a whole number without range");
  return *range;
}

const SettingDecl* DeclarationOfElement(std::string_view element) {
  const auto& declarations = SettingDeclarations();
  const auto found = std::find_if(declarations.begin(), declarations.end(), [&](const auto& d) {
    // Entries without a page field are skipped before comparing, because making a string_view from
    // a null pointer is undefined.
    return d.element != nullptr && element == d.element;
  });
  return found == declarations.end() ? nullptr : &*found;
}

void StoreWholeNumber(int Settings::*field, int value, Settings& settings,
                      const StoreMatchLength& storeMatchLength) {
  // DeclarationOf throws for an undeclared member. For example, MatchMins 45 clamps to 30 and,
  // when there is a callback, reaches it as (MatchMins, 30) with settings left untouched here.
  // SlaveScreenFontSize 50 becomes 100 and is written directly.
  const std::optional<IntRange>& range = DeclarationOf(field).range;
  if (range) value = range->Clamp(value);
  if (storeMatchLength && IsMatchLength(field)) {
    storeMatchLength(field, value);
  } else {
    settings.*field = value;
  }
}

void RevertToDefaults(Settings& settings, const StoreMatchLength& storeMatchLength) {
  // Only entries with a revert value are touched. Whole numbers with an int revert go through
  // StoreWholeNumber, so they are clamped, and MatchMins then MatchSecs reach the callback in that
  // order. Flags, texts and the rest go through Assign.
  for (const SettingDecl& decl : SettingDeclarations()) {
    if (!decl.revert) continue;
    // get_if yields the member pointer only when the field holds the whole-number alternative, and
    // null otherwise.
    const auto* wholeNumber = std::get_if<int Settings::*>(&decl.field);
    if (wholeNumber != nullptr && std::holds_alternative<int>(*decl.revert)) {
      StoreWholeNumber(*wholeNumber, std::get<int>(*decl.revert), settings, storeMatchLength);
    } else {
      Assign(settings, decl.field, *decl.revert);
    }
  }
}

}  // namespace tk
