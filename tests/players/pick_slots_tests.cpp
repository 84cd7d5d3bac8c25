// The pick dialog's slots, its flashing indicator and the filter of the list.
#include <gtest/gtest.h>

#include "players/pick_slots.h"

namespace tk {
namespace {

// A new PickSlots arms Player1. Each Choose writes into the armed slot and arms the other one, so
// a third choice wraps round to Player1.
TEST(PickSlotsTest, EachChoiceFillsTheArmedSlotAndArmsTheOther) {
  PickSlots slots("Next Player ", "Next Player ");
  EXPECT_EQ(slots.Armed(), PickSlot::Player1);
  EXPECT_EQ(slots.Indicator(PickSlot::Player1), PickSlots::kArmed);
  EXPECT_EQ(slots.Indicator(PickSlot::Player2), PickSlots::kIdle);
  slots.Choose("mary jones");
  slots.Choose("ann lee");
  EXPECT_EQ(slots.Text(PickSlot::Player1), "mary jones");
  EXPECT_EQ(slots.Text(PickSlot::Player2), "ann lee");
  slots.Choose("bo kim");  // a third overwrites Blue
  EXPECT_EQ(slots.Text(PickSlot::Player1), "bo kim");
  EXPECT_EQ(slots.Armed(), PickSlot::Player2);
  EXPECT_EQ(slots.Indicator(PickSlot::Player1), PickSlots::kIdle);
  EXPECT_EQ(slots.Indicator(PickSlot::Player2), PickSlots::kArmed);
}

// Swap exchanges only the two texts; the armed slot stays where Arm put it.
TEST(PickSlotsTest, SwapExchangesTheTextsAndKeepsTheArmedSlot) {
  PickSlots slots("a", "b");
  slots.Arm(PickSlot::Player2);
  slots.Swap();
  EXPECT_EQ(slots.Text(PickSlot::Player1), "b");
  EXPECT_EQ(slots.Text(PickSlot::Player2), "a");
  EXPECT_EQ(slots.Armed(), PickSlot::Player2);
}

// Each Flash toggles the armed slot's indicator between kArmed and kFlashed, and the other slot
// stays kIdle.
TEST(PickSlotsTest, TheArmedIndicatorFlashesBetweenRedAndYellow) {
  PickSlots slots("a", "b");
  slots.Flash();
  EXPECT_EQ(slots.Indicator(PickSlot::Player1), PickSlots::kFlashed);
  slots.Flash();
  EXPECT_EQ(slots.Indicator(PickSlot::Player1), PickSlots::kArmed);
  // Choosing moves the arming to Player2, so the flashing follows it there.
  slots.Choose("c");  // Player 2 armed
  slots.Flash();
  EXPECT_EQ(slots.Indicator(PickSlot::Player1), PickSlots::kIdle);
  EXPECT_EQ(slots.Indicator(PickSlot::Player2), PickSlots::kFlashed);
  slots.Flash();
  EXPECT_EQ(slots.Indicator(PickSlot::Player2), PickSlots::kArmed);
}

// FilterPickList returns the indexes, in list order, of the entries whose name, club or pool
// contains the typed text, ignoring case for ASCII letters only. Empty text shows every entry.
// "-48" matches two pools, and "y j" matches across the space inside "mary jones". Bytes outside
// ASCII must match exactly; only the capital M is folded.
TEST(PickFilterTest, NameClubOrPoolContainsTheTextIgnoringAsciiCase) {
  const std::vector<PickEntry> entries = {
      {"mary jones", "tokyo", "-48 kg"},
      {"ann lee", "oslo", "-60 kg"},
      {"zo\xC3\xAB m\xC3\xBCller", "nord", "-48 kg"},
  };
  struct Case {
    const char* typed;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"", {0, 1, 2}},    {"JONES", {0}}, {"osl", {1}}, {"-48", {0, 2}},
      {"M\xC3\xBC", {2}}, {"nobody", {}}, {"y j", {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterPickList(entries, c.typed), c.shown) << c.typed;
}

}  // namespace
}  // namespace tk
