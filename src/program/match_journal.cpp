// The journal's writer, at once or on its own thread, and the journal's
// life: read at start-up, saved after every change, removed at a clean close.
#include "program/match_journal.h"

#include <exception>
#include <utility>

#include "util/errors.h"

namespace tk {

// ---- JournalWriter ------------------------------------------------------------------

JournalWriter::JournalWriter(Files& files, std::string path)
    : files_(files), path_(std::move(path)) {}

JournalWriter::~JournalWriter() {
  // An end without a clean close (the program's object goes first): the
  // newest state still reaches the disk.
  Flush();
  Stop();
}

void JournalWriter::RunInBackground() {
  const std::lock_guard lock(mutex_);
  if (!thread_.joinable() && !stopping_) thread_ = std::thread([this] { Run(); });
}

void JournalWriter::Write(std::string bytes) {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    if (thread_.joinable()) {
      waiting_ = std::move(bytes);
      wake_.notify_one();
      return;
    }
  }
  WriteNow(bytes);
}

void JournalWriter::WriteNow(const std::string& bytes) {
  // Nothing may leave the writer's thread as an exception.
  std::optional<std::string> failure;
  try {
    files_.ReplaceBytes(path_, bytes);
  } catch (const std::exception& error) {
    failure = TextOf(error);
  }
  const std::lock_guard lock(mutex_);
  lastFailure_ = std::move(failure);
}

void JournalWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (stopping_) break;
    const std::string bytes = std::move(*waiting_);
    waiting_.reset();
    busy_ = true;
    lock.unlock();
    WriteNow(bytes);
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

std::optional<std::string> JournalWriter::LastFailure() const {
  const std::lock_guard lock(mutex_);
  return lastFailure_;
}

void JournalWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void JournalWriter::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.reset();
  }
  wake_.notify_all();
  idle_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// ---- MatchJournal -------------------------------------------------------------------

namespace {

constexpr const char* kAsideSuffix = ".unreadable";
constexpr int kMostAsideNames = 1000;

}  // namespace

MatchJournal::MatchJournal(Files& files, std::string path, Dialogs& dialogs)
    : files_(files), path_(std::move(path)), dialogs_(dialogs), writer_(files_, path_) {}

std::optional<JournalContents> MatchJournal::LeftBehind() {
  if (!files_.Exists(path_)) return std::nullopt;
  try {
    return ParseJournal(files_.ReadBytes(path_));
  } catch (const std::exception& error) {
    // Not only the reader's errors: a file far too large to hold in memory
    // is just as unreadable.
    SetAside(TextOf(error));
    return std::nullopt;
  }
}

// The unreadable journal is kept for a look by hand, under the first name
// not yet taken, so that an older one kept aside is never overwritten.
void MatchJournal::SetAside(const std::string& reason) {
  std::string message = "The interrupted match cannot be resumed: its journal " + path_ +
                        " cannot be read (" + reason + ").";
  try {
    std::string aside = path_ + kAsideSuffix;
    for (int n = 2; files_.Exists(aside) && n <= kMostAsideNames; ++n) {
      aside = path_ + kAsideSuffix + std::to_string(n);
    }
    files_.Rename(path_, aside);
    message += " It is kept as " + aside + ".";
  } catch (const Error& error) {
    message += " It cannot be kept aside: " + error.Text();
  }
  dialogs_.ShowMessage(message);
}

void MatchJournal::Save(const JournalContents& contents) {
  if (!started_) return;
  NoteFailure();
  std::string bytes = FormatJournal(contents);
  if (bytes == handedOver_) return;
  handedOver_ = bytes;
  writer_.Write(std::move(bytes));
  NoteFailure();
}

void MatchJournal::NoteFailure() {
  const std::optional<std::string> failure = writer_.LastFailure();
  if (!failure) {
    failureShown_ = false;
    return;
  }
  // Not on the disk: the next save writes again, changed or not.
  handedOver_.clear();
  if (failureShown_) return;
  failureShown_ = true;
  dialogs_.ShowNotice(*failure);
}

void MatchJournal::Discard() {
  started_ = false;
  writer_.Stop();
  try {
    files_.Remove(path_);
  } catch (const Error& error) {
    dialogs_.ShowMessage(error.Text());
  }
}

}  // namespace tk
