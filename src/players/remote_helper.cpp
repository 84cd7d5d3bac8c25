/*
 * Carries the helper's announcements between two copies of the program through one signal file in
 * the program folder. In helper mode WriteSignalFile rebuilds the file from the pairing, the
 * division caption and the signal state. On the scoreboard PollSignalFile compares the file's
 * two-second modification step with lastSignalAge_, reads a newer file and hands a whole
 * announcement to TakeOver, which shows the names, sets the flags and reloads the lists it names.
 * fileProblem_ and reloadProblem_ feed one notice, which ShowNotice passes to the attached strip
 * and to Players only when its text changes.
 */
#include "players/remote_helper.h"

#include <utility>

#include "players/list_paths.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk {

// The folder is stored with a trailing backslash so that SignalFilePath and StartHelperProgram can
// join a bare file name to it by plain concatenation.
RemoteHelper::RemoteHelper(RemoteHelperParts parts, std::string programFile,
                           std::string programFolder)
    : parts_(std::move(parts)),
      programFile_(std::move(programFile)),
      programFolder_(WithTrailingBackslash(programFolder)) {}

void RemoteHelper::Attach(HelperNoticeView& view) {
  noticeStrip_.Attach(view);
  // The current notice is shown at once, so a strip attached after a problem was found still shows
  // it.
  noticeStrip_->ShowHelperNotice(notice_);
}

std::string RemoteHelper::SignalFilePath() const {
  return programFolder_ + kSignalFileName;
}

void RemoteHelper::WriteSignalFile() {
  if (!parts_.helperSignals.HelperMode()) return;  // the file has one writer
  const PairingState names = parts_.pairing.State();
  const Announcement announcement{names.currentBlue,
                                  names.nextBlue,
                                  names.currentWhite,
                                  names.nextWhite,
                                  parts_.divisions.DivisionCaption(),
                                  parts_.helperSignals.state};
  parts_.files.ReplaceBytes(SignalFilePath(), SignalFileText(announcement));
}

bool RemoteHelper::PollSignalFile() {
  const std::string path = SignalFilePath();
  // No modification time means there is no file to read, which counts as nothing new.
  const std::optional<std::int64_t> modifiedMs = parts_.files.ModifiedMs(path);
  // A file modified at 5,999 ms and one at 4,000 ms both fall in step 2, so a rewrite within the
  // step already taken over is not read. lastSignalAge_ starts at 0, so a file with any later step
  // is read at the first poll.
  if (!modifiedMs || TwoSecondStep(*modifiedMs) <= lastSignalAge_) {
    // Nothing new to read: whatever was wrong with a newer file is gone.
    if (!fileProblem_.empty()) {
      fileProblem_.clear();
      ShowNotice();
    }
    return true;
  }
  // A list operation waiting on its dialog is not overtaken by a reload.
  if (parts_.players.OperationOpen()) return false;
  SignalFileRead read;
  try {
    read = ReadSignalFile(parts_.files.ReadBytesUpTo(path, kMaxSignalFileBytes));
    // ReadSignalFile's own errors carry no file name, so the path is added here.
    if (!read.announcement) read.error = path + ": " + read.error;
  } catch (const Error& error) {
    read.error = error.Text();
  }
  if (!read.announcement) {
    fileProblem_ = "Signal file not taken over: " + read.error;
    ShowNotice();
    return false;
  }
  // The step advances only after a good read, so a refused file is read again at the next tick.
  lastSignalAge_ = TwoSecondStep(*modifiedMs);
  TakeOver(*read.announcement);
  return true;
}

void RemoteHelper::TakeOver(const Announcement& a) {
  parts_.pairing.ShowAnnouncedNames(a.currentBlue, a.currentWhite, a.nextBlue, a.nextWhite);
  parts_.divisions.ShowCaption(a.divisionCaption);
  if (parts_.realign) parts_.realign();
  // The flags are stored before both HelperLockChanged calls so that those calls see the new
  // locks.
  parts_.helperSignals.state = a.state;
  parts_.players.HelperLockChanged();
  parts_.divisions.HelperLockChanged();
  std::string problems;
  // Each reload is caught on its own, so a failed player list does not stop the divisions from
  // reloading. Several problems are joined by three spaces.
  const auto reload = [&problems](const char* what, const std::function<void()>& load) {
    try {
      load();
    } catch (const Error& error) {
      problems +=
          (problems.empty() ? "" : "   ") + std::string(what) + " not reloaded: " + error.Text();
    }
  };
  // Only a flag of exactly 1 asks for a reload.
  if (a.state.reloadPlayers == 1) {
    reload("Player list", [&] { parts_.players.ReloadFromHelper(a.state.signalPlayersPath); });
  }
  if (a.state.reloadDivisions == 1) {
    reload("Divisions", [&] { parts_.divisions.ReloadFromHelper(a.state.signalDivisionsPath); });
  }
  fileProblem_.clear();
  // A good take-over replaces the reload problems of the one before, and clearing them leaves the
  // notice empty.
  reloadProblem_ = std::move(problems);
  ShowNotice();
}

void RemoteHelper::ShowNotice() {
  // A problem with the file outranks a reload problem.
  const std::string& notice = fileProblem_.empty() ? reloadProblem_ : fileProblem_;
  if (notice == notice_) return;
  notice_ = notice;
  noticeStrip_->ShowHelperNotice(notice_);
  parts_.players.ShowHelperNotice(notice_);
}

void RemoteHelper::HelperClosing() {
  SignalState& state = parts_.helperSignals.state;
  state.lockPlayers = state.lockDivisions = state.reloadPlayers = state.reloadDivisions = 0;
  const PairingState names = parts_.pairing.State();
  // The arguments go current blue, current white, then the two next names. The current pair stays,
  // and both next names become kNoNextPlayer.
  parts_.pairing.ShowAnnouncedNames(names.currentBlue, names.currentWhite, kNoNextPlayer,
                                    kNoNextPlayer);
  WriteSignalFile();
}

void RemoteHelper::StartHelperProgram() {
  // The parameter "h" starts the copy as the helper, with the program folder as its working
  // folder.
  parts_.shell.ShellOpen(programFolder_ + BareNameOfPath(programFile_), "h", programFolder_);
}

}  // namespace tk
