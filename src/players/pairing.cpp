/*
 * Keeps the four names of the current and next pair as captions of board elements, and changes
 * them by reading and rewriting those captions. Every operator change (pick, queue move, undo,
 * swaps) announces through the helper signals, and all but the next-pair swap re-align the board.
 * The pick list is rebuilt from the player list on each settings apply, and the names the pick
 * dialog returns are put into proper case.
 */
#include "players/pairing.h"

#include <utility>

#include "board/elements.h"
#include "util/text.h"

namespace tk {

namespace {

const char* BlueElement(Pair pair) {
  return pair == Pair::Current ? kBlueName : kBlueNextName;
}
const char* WhiteElement(Pair pair) {
  return pair == Pair::Current ? kWhiteName : kWhiteNextName;
}

// An entry of the pick list: first name first while the list is sorted by
// first name, else last name first; an empty record gives a single space.
PickEntry EntryOf(const PlayerRecord& row, bool firstNameFirst) {
  const std::string& first = row[PlayerField::firstName];
  const std::string& last = row[PlayerField::lastName];
  return {firstNameFirst ? first + " " + last : last + " " + first, row[PlayerField::club],
          row[PlayerField::pool]};
}

}  // namespace

Pairing::Pairing(PairingParts parts) : parts_(std::move(parts)) {}

PairingState Pairing::State() const {
  return {Name(kBlueName),      Name(kWhiteName), Name(kBlueNextName),
          Name(kWhiteNextName), movedBlue_,       movedWhite_};
}

void Pairing::SetPair(Pair pair, std::string blue, std::string white) {
  parts_.board.SetCaption(BlueElement(pair), std::move(blue));
  parts_.board.SetCaption(WhiteElement(pair), std::move(white));
}

void Pairing::Realign() {
  if (parts_.realign) parts_.realign();
}

void Pairing::RefreshPickList(const PlayerList& list) {
  const bool shown = parts_.settings.PlayersNamesDisplay;
  for (const char* name : kPlayerNames) parts_.board.SetVisible(name, shown);
  pickListEnabled_ = shown;
  if (!shown) return;  // the pick list stays as it was
  // Sorting by first name lists an entry as "Anna Berg", any other sort as "Berg Anna".
  const bool firstNameFirst = list.sortColumn == static_cast<int>(PlayerField::firstName);
  pickList_.clear();
  pickList_.reserve(list.rows.size());
  for (const PlayerRecord& row : list.rows) pickList_.push_back(EntryOf(row, firstNameFirst));
}

void Pairing::PickPlayers(Pair target) {
  // Both Ok areas take one colour: kCurrentOk for the current pair, kNextOk for the next. A pick
  // from the menu reuses whatever they were last set to, which is kNextOk and kCurrentOk before
  // any such click.
  okLeft_ = okRight_ = target == Pair::Current ? kCurrentOk : kNextOk;
  Pick(target);
}

void Pairing::PickPlayersFromMenu(const std::string& element) {
  const bool current = element == kBlueName || element == kWhiteName;
  Pick(current ? Pair::Current : Pair::Next);
}

void Pairing::Pick(Pair target) {
  PickRequest request;
  request.caption =
      target == Pair::Current ? "Choose CURRENT pair of players" : "Choose NEXT pair of players";
  request.blue = Name(BlueElement(target));
  request.white = Name(WhiteElement(target));
  request.okLeft = okLeft_;
  request.okRight = okRight_;
  // Without a colour function, the blue slot falls back to a fixed value.
  request.blueSlot = parts_.blueSideColour ? parts_.blueSideColour() : 0x0000FF;
  request.entries = &pickList_;
  const std::optional<std::pair<std::string, std::string>> chosen = view_->Pick(request);
  // Cancel changes nothing: no names, no announcement and no re-alignment.
  if (!chosen) return;
  SetPair(target, ProperCase(chosen->first), ProperCase(chosen->second));
  parts_.helperSignals.AnnounceFromHelper();
  Realign();
}

void Pairing::MoveQueuedPlayers() {
  undoMoveEnabled_ = true;
  // The current pair is saved before it is overwritten, so UndoMoveQueuedPlayers can put it back;
  // the queue then shows kQueueEmpty in both slots.
  movedBlue_ = Name(kBlueName);
  movedWhite_ = Name(kWhiteName);
  SetPair(Pair::Current, Name(kBlueNextName), Name(kWhiteNextName));
  SetPair(Pair::Next, kQueueEmpty, kQueueEmpty);
  Realign();
  parts_.helperSignals.AnnounceFromHelper();
}

void Pairing::UndoMoveQueuedPlayers() {
  // The order matters. The names now on the mat go back to the queue first, then the saved pair
  // returns to the mat. The saved names are kept; only the undo flag is cleared.
  SetPair(Pair::Next, Name(kBlueName), Name(kWhiteName));
  SetPair(Pair::Current, movedBlue_, movedWhite_);
  Realign();
  undoMoveEnabled_ = false;
  parts_.helperSignals.AnnounceFromHelper();
}

void Pairing::SwapCurrentPlayers() {
  // Name returns references to the board's captions. SetPair's by-value parameters copy both names
  // before the first caption is written, so the swap cannot lose a name.
  SetPair(Pair::Current, Name(kWhiteName), Name(kBlueName));
  Realign();
  parts_.helperSignals.AnnounceFromHelper();
}

// The next names keep their places on the board: no new layout.
void Pairing::SwapNextPlayers() {
  SetPair(Pair::Next, Name(kWhiteNextName), Name(kBlueNextName));
  parts_.helperSignals.AnnounceFromHelper();
}

void Pairing::ShowAnnouncedNames(std::string currentBlue, std::string currentWhite,
                                 std::string nextBlue, std::string nextWhite) {
  SetPair(Pair::Current, std::move(currentBlue), std::move(currentWhite));
  SetPair(Pair::Next, std::move(nextBlue), std::move(nextWhite));
}

}  // namespace tk
