// The pick dialog's working: two slots for Blue and White, the armed slot
// that the next chosen entry fills, its flashing indicator, and the filter
// that narrows a long pick list to the entries holding the typed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_model.h"

namespace tk {

// One entry of the pick list: the names as shown, and what the filter also
// looks at.
struct PickEntry {
  std::string text;
  std::string club;
  std::string pool;
  bool operator==(const PickEntry&) const = default;
};

// The indices of the entries whose text, club or pool contains `typed`,
// ignoring the case of ASCII letters; every entry for an empty text.
std::vector<int> FilterPickList(const std::vector<PickEntry>& entries, std::string_view typed);

enum class PickSlot { Player1, Player2 };

class PickSlots {
 public:
  static constexpr Rgb kArmed = 0xFF0000;
  static constexpr Rgb kFlashed = 0xFFFF00;
  static constexpr Rgb kIdle = 0x444444;

  // Filled with the pair on the board; Player 1 armed.
  PickSlots(std::string blue, std::string white);

  // An entry chosen in the list fills the armed slot and arms the other one.
  void Choose(const std::string& entry);
  void Arm(PickSlot slot);
  // The texts change places; the armed slot stays.
  void Swap();
  // Every 500 ms: the armed indicator turns yellow from red, red from yellow.
  void Flash();

  const std::string& Text(PickSlot slot) const;
  PickSlot Armed() const { return armed_; }
  Rgb Indicator(PickSlot slot) const;

 private:
  std::string texts_[2];
  Rgb indicators_[2] = {kArmed, kIdle};
  PickSlot armed_ = PickSlot::Player1;
};

}  // namespace tk
