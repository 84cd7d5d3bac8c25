// The match journal: after every change of the match on the mat its state is
// written, atomically, to a file of its own; a clean close removes the file,
// so a file found at start-up means the last run ended without closing and
// its match can be resumed.
//
// Writing costs a tick nothing it must not: the contents are compared with
// what was last handed over and only a change is written, at most once per
// event or tick. On the real disk the write (with its flush to the disk)
// runs on a thread of its own, so a slow disk never delays a tick; the
// interface thread only hands over the bytes, the newest replacing any that
// still wait.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "program/journal_format.h"

namespace tk {

// Writes the journal's bytes: at once, or from a thread of its own.
class JournalWriter {
 public:
  JournalWriter(Files& files, std::string path);
  ~JournalWriter();

  // From now on writes run on a thread of their own. The file port must then
  // take calls from that thread (the real disk does).
  void RunInBackground();
  // Writes `bytes` over the journal; in the background, they replace any
  // bytes still waiting.
  void Write(std::string bytes);
  // The failure of the latest write that ended, if it failed.
  std::optional<std::string> LastFailure() const;
  // Waits until every write handed over has ended.
  void Flush();
  // Lets a write under way end, drops one still waiting, and ends the thread.
  void Stop();

 private:
  void WriteNow(const std::string& bytes);
  void Run();

  Files& files_;
  const std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::string> waiting_;
  std::optional<std::string> lastFailure_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

class MatchJournal {
 public:
  MatchJournal(Files& files, std::string path, Dialogs& dialogs);

  const std::string& Path() const { return path_; }
  void WriteInBackground() { writer_.RunInBackground(); }

  // ---- Start-up ---------------------------------------------------------------
  // The journal the last run left, when there is one and it can be read. One
  // that cannot be read is reported and kept aside under another name.
  std::optional<JournalContents> LeftBehind();
  // Saves are written from now on (start-up is over).
  void Start() { started_ = true; }

  // ---- Running ----------------------------------------------------------------
  // Writes the contents when they differ from the last written. A failure is
  // shown once, as a notice, until a write succeeds again.
  void Save(const JournalContents& contents);
  // Waits until every save handed over is on disk.
  void Flush() { writer_.Flush(); }

  // ---- Closing ----------------------------------------------------------------
  // A clean close: no more saves, and the file goes.
  void Discard();

 private:
  void SetAside(const std::string& reason);
  void NoteFailure();

  Files& files_;
  const std::string path_;
  Dialogs& dialogs_;
  JournalWriter writer_;
  bool started_ = false;
  std::string handedOver_;  // the bytes of the last write
  bool failureShown_ = false;
};

}  // namespace tk
