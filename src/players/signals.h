// What the remote helper announces to the scoreboard through the signal
// file: the lock and reload flags and the two list paths. The competitors'
// operations set them and announce their changes; writing the file (and
// reading it on the scoreboard) is RemoteHelper's business, plugged in as
// `writeSignalFile`.
//
// The file has one writer, the helper. The scoreboard keeps its own flags and
// paths up to date but never writes the file: a write of its own could replace
// an announcement of the helper not yet read, and a scoreboard started while a
// helper runs would announce its lists unlocked.
#pragma once

#include <functional>
#include <string>

namespace tk {

// Label105 and Label106, shown while the helper holds a list.
inline constexpr const char* kHelperLockNotice =
    "The buttons are disabled because someone else is running the HELPER app.";

struct SignalState {
  int lockPlayers = 0;
  int lockDivisions = 0;
  int reloadPlayers = 0;
  int reloadDivisions = 0;
  std::string signalPlayersPath = "players.txt";
  std::string signalDivisionsPath = "divisions.txt";
  bool operator==(const SignalState&) const = default;
};

class Signals {
 public:
  // The helper starts with both lists locked on the scoreboard's side.
  explicit Signals(bool helperMode) : helperMode_(helperMode) {
    if (helperMode) state.lockPlayers = state.lockDivisions = 1;
  }

  bool HelperMode() const { return helperMode_; }
  // A change of a pair or a list: the helper announces it (WriteSignalFile),
  // the scoreboard keeps it to itself.
  void AnnounceFromHelper() {
    if (helperMode_ && writeSignalFile) writeSignalFile();
  }
  // On the scoreboard, while the last announcement read holds the flag 1: a
  // helper manages that list, and the scoreboard writes none of its files.
  bool PlayersHeldByHelper() const { return !helperMode_ && state.lockPlayers == 1; }
  bool DivisionsHeldByHelper() const { return !helperMode_ && state.lockDivisions == 1; }

  SignalState state;
  std::function<void()> writeSignalFile;

 private:
  bool helperMode_;
};

}  // namespace tk
