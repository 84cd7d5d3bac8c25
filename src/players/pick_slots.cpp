/*
 * Holds the two slot texts of the pick dialog, the slot that the next chosen entry fills and the
 * colours of the two slot indicators. It also filters the pick list by typed text, giving indices
 * into the list.
 */
#include "players/pick_slots.h"

#include <utility>

#include "util/text.h"

namespace tk {

namespace {

std::size_t Index(PickSlot slot) {
  return slot == PickSlot::Player1 ? 0 : 1;
}

}  // namespace

std::vector<int> FilterPickList(const std::vector<PickEntry>& entries, std::string_view typed) {
  std::vector<int> shown;
  shown.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PickEntry& e = entries[i];
    // An empty filter shows every entry. Otherwise a ContainsNoCase match in the name, club or
    // pool keeps the entry's index, in list order.
    if (typed.empty() || ContainsNoCase(e.text, typed) || ContainsNoCase(e.club, typed) ||
        ContainsNoCase(e.pool, typed)) {
      shown.push_back(static_cast<int>(i));
    }
  }
  return shown;
}

PickSlots::PickSlots(std::string blue, std::string white)
    : texts_{std::move(blue), std::move(white)} {}

void PickSlots::Choose(const std::string& entry) {
  // Fills the armed slot and then arms the other one, so successive choices alternate between
  // Player 1 and Player 2.
  texts_[Index(armed_)] = entry;
  Arm(armed_ == PickSlot::Player1 ? PickSlot::Player2 : PickSlot::Player1);
}

void PickSlots::Arm(PickSlot slot) {
  armed_ = slot;
  indicators_[Index(slot)] = kArmed;
  indicators_[1 - Index(slot)] = kIdle;
}

void PickSlots::Swap() {
  // Only the texts trade places; the armed slot and the indicators stay as they are.
  std::swap(texts_[0], texts_[1]);
}

// Player 1's indicator flashes while it is red or yellow; otherwise Player
// 2's turns yellow from red and red from anything else.
void PickSlots::Flash() {
  Rgb& first = indicators_[0];
  if (first == kArmed || first == kFlashed) {
    first = first == kArmed ? kFlashed : kArmed;
    return;
  }
  Rgb& second = indicators_[1];
  second = second == kArmed ? kFlashed : kArmed;
}

const std::string& PickSlots::Text(PickSlot slot) const {
  return texts_[Index(slot)];
}

Rgb PickSlots::Indicator(PickSlot slot) const {
  return indicators_[Index(slot)];
}

}  // namespace tk
