// The tournament log: one text file per calendar day in the program folder,
// "tournament_log_" + the date made safe for a file name + ".txt", which
// receives one line for every Reset ALL. In memory it keeps only the lines
// that could not be written (a full disk, a read-only folder), until a later
// write takes them.
#pragma once

#include <string>
#include <vector>

#include "board/board_model.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace tk {

// What the board cannot tell the log line by itself.
struct LogLineFacts {
  int boutSeconds = 0;       // the bout length to write, 0 or more
  int bluePenaltyTotal = 0;  // raw shido + leg grabs
  int whitePenaltyTotal = 0;
};

class TournamentLog {
 public:
  // `programFolder` with or without a trailing separator.
  TournamentLog(std::string programFolder, const Clock& clock, Files& files);

  // The two lines a new log opens with: "The log file is appended to ..."
  // (137 characters) and a row of as many hyphens.
  static const std::string& HeaderLine();
  static const std::string& HeaderRule();

  // The full path of the log for the date of `when`.
  std::string FileName(const LocalDateTime& when) const;
  std::string TodaysFileName() const { return FileName(clock_.Now()); }

  // The match line from the board's names and digits and the facts, stamped
  // with `when`.
  std::string BuildLine(const LocalDateTime& when, const BoardModel& board,
                        const LogLineFacts& facts) const;

  // Appends today's line and returns it, after the lines kept unwritten,
  // which go first, each to the log of its own date. A log that is missing
  // or empty (a first write of the day that failed leaves an empty file) gets
  // the header first; one whose last line was cut short (a killed program)
  // gets its line end first, so the torn line stays alone and the new ones
  // whole. Throws FileError when a file cannot be written; the lines kept
  // unwritten stay kept, and today's line is not kept.
  std::string WriteLogLine(const BoardModel& board, const LogLineFacts& facts);
  // Builds today's line and keeps it to be written first at the next
  // WriteLogLine; returns it.
  std::string KeepUnwritten(const BoardModel& board, const LogLineFacts& facts);
  // Writes the kept lines, in their order, each into the log of its own date;
  // those not written stay kept. Throws FileError when a log cannot be written.
  void WriteKept();

  // What marks a line that is not in the log yet, on the banner and on the
  // log page.
  static constexpr const char* kNotWrittenMark = "NOT YET IN THE LOG: ";
  struct UnwrittenLine {
    std::string path;  // the log of the line's date
    std::string line;
  };
  const std::vector<UnwrittenLine>& Unwritten() const { return unwritten_; }

 private:
  std::string folder_;
  const Clock& clock_;
  Files& files_;
  std::vector<UnwrittenLine> unwritten_;
};

}  // namespace tk
