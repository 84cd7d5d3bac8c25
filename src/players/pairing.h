// The current pair on the mat and the next pair in the queue: the four names
// on the board, the pick dialog that fills them from the player list, moving
// the queue onto the mat (with a one-step undo) and the two swaps. The board
// is the store of the four names: each operation writes the elements, so the
// board, the public board and the log line always read the same texts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_model.h"
#include "platform/view_slot.h"
#include "players/pick_slots.h"
#include "players/player_list.h"
#include "players/signals.h"
#include "settings/settings.h"

namespace tk {

struct PairingState {
  std::string currentBlue, currentWhite;
  std::string nextBlue, nextWhite;
  // The pair the last queue move took off the mat.
  std::string movedBlue, movedWhite;
  bool operator==(const PairingState&) const = default;
};

enum class Pair { Current, Next };

// What the pick dialog is opened with.
struct PickRequest {
  std::string caption;
  std::string blue, white;      // the slots' texts at first
  Rgb okLeft = 0, okRight = 0;  // the two tall "Ok" areas
  Rgb blueSlot = 0;             // Blue's side in the colour scheme
  const std::vector<PickEntry>* entries = nullptr;
};

// TFormpickplayer.
class PickPlayersView {
 public:
  virtual ~PickPlayersView() = default;
  // The two slots' texts on "Ok", nothing on "Cancel".
  virtual std::optional<std::pair<std::string, std::string>> Pick(const PickRequest& request) {
    (void)request;
    return std::nullopt;
  }
};

struct PairingParts {
  BoardModel& board;  // the operator's board
  const Settings& settings;
  Signals& helperSignals;
  std::function<void()> realign;        // RealignPanels
  std::function<Rgb()> blueSideColour;  // Blue in the current colour scheme
};

class Pairing {
 public:
  static constexpr Rgb kCurrentOk = 0x00FF00;
  static constexpr Rgb kNextOk = 0xCC8800;
  static constexpr const char* kQueueEmpty = "Next Player . . .";

  explicit Pairing(PairingParts parts);
  void Attach(PickPlayersView& view) { view_.Attach(view); }

  PairingState State() const;
  const std::vector<PickEntry>& PickList() const { return pickList_; }
  // "Show player pick list" is offered.
  bool PickListEnabled() const { return pickListEnabled_; }
  bool UndoMoveEnabled() const { return undoMoveEnabled_; }

  // The settings apply: names shown or hidden by "Players name display
  // enabled", and the pick list rebuilt from the player list.
  void RefreshPickList(const PlayerList& list);
  // A click on a name or "Show player pick list": the "Ok" areas take the
  // pair's colour.
  void PickPlayers(Pair target);
  // "Pick Players" of the names' pop-up menu, opened on `element`: the
  // current pair for the current names, else the next pair; the "Ok" areas
  // keep their colours.
  void PickPlayersFromMenu(const std::string& element);
  void MoveQueuedPlayers();
  void UndoMoveQueuedPlayers();
  void SwapCurrentPlayers();
  void SwapNextPlayers();
  // The four names the helper announced, as they stand; nothing is announced
  // and the board is not re-aligned here.
  void ShowAnnouncedNames(std::string currentBlue, std::string currentWhite, std::string nextBlue,
                          std::string nextWhite);

 private:
  void Pick(Pair target);
  // By value: the texts may be the board's own captions that it overwrites.
  void SetPair(Pair pair, std::string blue, std::string white);
  void Realign();
  const std::string& Name(const char* element) const { return parts_.board.Caption(element); }

  PairingParts parts_;
  std::string movedBlue_, movedWhite_;
  bool undoMoveEnabled_ = false;
  bool pickListEnabled_ = false;
  std::vector<PickEntry> pickList_;
  Rgb okLeft_ = kNextOk, okRight_ = kCurrentOk;
  ViewSlot<PickPlayersView> view_;
};

}  // namespace tk
