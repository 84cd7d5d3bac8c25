// The remote helper and its signal file. A second copy of the program,
// started with the parameter "h", prepares the next bouts: it announces every
// change of its pairs and lists by replacing "signals.sig" in the program
// folder, and the scoreboard polls that file in its main tick and takes over
// what it finds: the names, the division caption, the locks on its list
// buttons and the lists to reload. Also the link on the Players page that
// starts this program as the helper.
//
// Nothing that arrives through the file stops the match or opens a box: a
// file that cannot be read or is malformed is read again at the next tick,
// and what is wrong shows in a notice on the operator's board and the Players
// page until a good file is read. A reload only reads: the scoreboard never
// writes a file because the signal file named it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/shell.h"
#include "platform/view_slot.h"
#include "players/divisions.h"
#include "players/pairing.h"
#include "players/players.h"
#include "players/signal_file.h"
#include "players/signals.h"

namespace tk {

// The strip under the main window's menu bar, where the notice of the
// helper's announcements shows over every page.
class HelperNoticeView {
 public:
  virtual ~HelperNoticeView() = default;
  // What went wrong with the helper's announcements; empty: nothing is wrong
  // (any notice goes).
  virtual void ShowHelperNotice(const std::string& /*text*/) {}
};

struct RemoteHelperParts {
  Signals& helperSignals;
  Pairing& pairing;
  Players& players;
  Divisions& divisions;
  Files& files;
  Shell& shell;
  std::function<void()> realign;  // RealignPanels
};

class RemoteHelper {
 public:
  static constexpr const char* kSignalFileName = "signals.sig";
  // The helper's next names in its last announcement.
  static constexpr const char* kNoNextPlayer = "Next Player";

  // `programFile`: the running executable's name (the helper is the same
  // program); `programFolder`: where it and the signal file lie.
  RemoteHelper(RemoteHelperParts parts, std::string programFile, std::string programFolder);

  // The notice shows in the main window's strip and, through Players, on the
  // Players page.
  void Attach(HelperNoticeView& view);

  std::string SignalFilePath() const;
  // WriteSignalFile, in the helper only: the file replaced in one step from
  // the names, the division caption, the flags and the paths.
  void WriteSignalFile();
  // PollSignalFile, on every 4th main tick of the scoreboard. A file newer
  // (in two-second steps) than the last one taken over is read and, when
  // whole and well formed, taken over. True when the file is dealt with;
  // false when a newer file could not be taken over yet, to be read again at
  // the next tick.
  bool PollSignalFile();
  // The helper's last announcement as its main window closes: no locks, no
  // reloads, and "Next Player" as the next pair.
  void HelperClosing();
  // Label104: this program started as the helper, in the program folder.
  void StartHelperProgram();

  const std::string& Notice() const { return notice_; }
  // The modification time, in two-second steps, of the last file taken over.
  std::int64_t LastSignalAge() const { return lastSignalAge_; }

 private:
  void TakeOver(const Announcement& announcement);
  void ShowNotice();

  RemoteHelperParts parts_;
  std::string programFile_;
  std::string programFolder_;
  std::int64_t lastSignalAge_ = 0;
  // Why the newest signal file was not taken over; why a list it named was
  // not reloaded.
  std::string fileProblem_, reloadProblem_;
  std::string notice_;
  ViewSlot<HelperNoticeView> noticeStrip_;
};

}  // namespace tk
