// The settings' declarations: the values every setting starts with, what the
// revert gives and what it leaves alone, and the ranges whole numbers are
// kept in.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tk {
namespace {

// Every member, so that two Settings compare on all of them.
auto All(const Settings& s) {
  // The members appear in the same order as the expected tuple in the first test, and tuples
  // compare member by member, so a failure points at the first differing position.
  return std::make_tuple(s.MatchMins, s.MatchSecs, s.Yuko, s.Wazari, s.Ippon, s.MajorSound,
                         s.MinorSound, s.ColourScheme, s.ResetWarning, s.NeWazaWaitForRef,
                         s.PlayersNamesDisplay, s.PlayersNamePopup, s.ResetLinkvisible,
                         s.MONsterKosenRules, s.ManualControlSlaveScreenFont, s.SlaveScreenFontSize,
                         s.SecsToLeaveNewazaScore, s.SecsToLeaveLastMatch, s.LastPlayerListUsed,
                         s.LastPoolsListUsed, s.goldenMins, s.goldenSecs, s.emergencyMins,
                         s.emergencySecs, s.toolTips, s.scoreLabelsVisible);
}

TEST(SettingDeclarations, EverySettingStartsAtItsDeclaredValue) {
  const Settings s;
  // The expected values are positional: for example, 100 is SlaveScreenFontSize, and the two empty
  // strings are the last player and pools lists.
  EXPECT_EQ(All(s),
            std::make_tuple(5, 0, 15, 20, 25, std::string("TADA.WAV"), std::string("DING.WAV"),
                            16711680, false, false, true, true, true, false, false, 100, 15, 20,
                            std::string(), std::string(), 3, 0, 1, 30, false, true));
}

// Every member away from its start and revert values.
Settings Edited() {
  // Each value differs from both its start and its revert value; for example,
  // SecsToLeaveNewazaScore is 25, against 15 at start and 8 after the revert.
  Settings s;
  s.MatchMins = 4;
  s.MatchSecs = 30;
  s.Yuko = 10;
  s.Wazari = 12;
  s.Ippon = 14;
  s.MajorSound = "/sounds/gong.wav";
  s.MinorSound = "BELL.WAV";
  s.ColourScheme = 255;
  s.ResetWarning = true;
  s.NeWazaWaitForRef = true;
  s.PlayersNamesDisplay = true;
  s.PlayersNamePopup = true;
  s.ResetLinkvisible = true;
  s.MONsterKosenRules = true;
  s.ManualControlSlaveScreenFont = true;
  s.SlaveScreenFontSize = 150;
  s.SecsToLeaveNewazaScore = 25;
  s.SecsToLeaveLastMatch = 45;
  s.LastPlayerListUsed = "/judo/mat2.txt";
  s.LastPoolsListUsed = "/judo/pools.txt";
  s.goldenMins = 2;
  s.goldenSecs = 15;
  s.emergencyMins = 0;
  s.emergencySecs = 42;
  s.toolTips = true;
  s.scoreLabelsVisible = false;
  return s;
}

TEST(SettingDeclarations, RevertGivesTheDefaultsAndLeavesTheRestAlone) {
  Settings s = Edited();
  RevertToDefaults(s);
  // Starting from Edited means every field the revert leaves alone, such as MONsterKosenRules, the
  // lists, the golden and emergency times and toolTips, must keep its edited value.
  Settings expected = Edited();
  expected.MatchMins = 5;
  expected.MatchSecs = 0;
  expected.Yuko = 15;
  expected.Wazari = 20;
  expected.Ippon = 25;
  expected.MajorSound = "TADA.WAV";
  expected.MinorSound = "DING.WAV";
  expected.ColourScheme = 16711680;
  expected.ResetWarning = false;
  expected.NeWazaWaitForRef = false;
  // Off after the revert, though on at start.
  expected.PlayersNamesDisplay = false;
  expected.PlayersNamePopup = false;
  expected.ResetLinkvisible = false;
  expected.SecsToLeaveNewazaScore = 8;  // 15 at start
  expected.SecsToLeaveLastMatch = 20;
  EXPECT_EQ(All(s), All(expected));
}

TEST(SettingDeclarations, RevertHandsTheMatchLengthToItsOwnerFirst) {
  Settings s = Edited();
  std::vector<std::pair<int Settings::*, int>> stored;
  // The callback checks that Yuko still holds its edited value, which proves the match length is
  // handed over before any other field reverts.
  RevertToDefaults(s, [&](int Settings::*field, int value) {
    EXPECT_EQ(s.Yuko, 10) << "the match length goes first";
    stored.emplace_back(field, value);
  });
  const std::vector<std::pair<int Settings::*, int>> expected = {{&Settings::MatchMins, 5},
                                                                 {&Settings::MatchSecs, 0}};
  EXPECT_EQ(stored, expected);
  // The callback only records the values, so the minutes keep the edited 4.
  EXPECT_EQ(s.MatchMins, 4);  // the owner stores it
  // Yuko reaching 15 shows the rest of the revert still runs after the callback returns.
  EXPECT_EQ(s.Yuko, 15);
}

TEST(SettingDeclarations, WholeNumbersAreKeptInTheirRange) {
  struct Case {
    int Settings::*field;
    int value, stored;
  };
  // The cases trace the clamping at both ends: MatchMins 0 becomes 1 and 31 becomes 30, goldenSecs
  // 60 becomes 59, emergencyMins -1 becomes 0, and SecsToLeaveNewazaScore 3 becomes 4.
  const Case cases[] = {
      {&Settings::MatchMins, 0, 1},
      {&Settings::MatchMins, 31, 30},
      {&Settings::goldenSecs, 60, 59},
      {&Settings::emergencyMins, -1, 0},
      {&Settings::SecsToLeaveNewazaScore, 3, 4},
      {&Settings::ColourScheme, -7, -7},  // a colour has no range
  };
  for (const Case& c : cases) {
    // A fresh Settings for each case keeps one stored value from affecting the next case.
    Settings s;
    StoreWholeNumber(c.field, c.value, s, {});
    EXPECT_EQ(s.*c.field, c.stored) << c.value;
  }
  // StoreWholeNumber stores ColourScheme unchanged, yet asking for its range is an error.
  EXPECT_THROW(RangeOf(&Settings::ColourScheme), std::logic_error);
}

}  // namespace
}  // namespace tk
