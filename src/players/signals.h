// What the remote helper announces to the scoreboard through the signal
// file: the lock and reload flags and the two list paths. The competitors'
// operations set them and ask for the file to be written; writing it (and
// reading it on the scoreboard) is the signal file's own business, plugged
// in as `writeSignalFile`.
#pragma once

#include <functional>
#include <string>

namespace tk {

struct SignalState {
  int lockPlayers = 0;
  int lockDivisions = 0;
  int reloadPlayers = 0;
  int reloadDivisions = 0;
  std::string signalPlayersPath = "players.txt";
  std::string signalDivisionsPath = "divisions.txt";
};

class Signals {
 public:
  // The helper starts with both lists locked on the scoreboard's side.
  explicit Signals(bool helperMode) : helperMode_(helperMode) {
    if (helperMode) state.lockPlayers = state.lockDivisions = 1;
  }

  bool HelperMode() const { return helperMode_; }
  // WriteSignalFile, in either mode; an empty step until it is plugged in.
  void WriteSignalFile() {
    if (writeSignalFile) writeSignalFile();
  }
  // A change of a pair or a list: the helper announces it, the scoreboard
  // keeps it to itself.
  void AnnounceFromHelper() {
    if (helperMode_) WriteSignalFile();
  }

  SignalState state;
  std::function<void()> writeSignalFile;

 private:
  bool helperMode_;
};

}  // namespace tk
