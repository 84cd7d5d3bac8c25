#include "records/tournament_log.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/elements.h"
#include "util/text.h"

namespace tk {
namespace {

// The Side's score digits as the board shows them.
std::string Scores(const BoardModel& board, const SideElements& digits, int penaltyTotal) {
  return " Yuko=" + board.Caption(digits.yuko) + " Wazari=" + board.Caption(digits.wazari) +
         " Ippon=" + board.Caption(digits.ippon) + " Shidos=" + std::to_string(penaltyTotal);
}

constexpr std::string_view kLineEnd = "\r\n";

// What goes before the lines appended to the log at `path`: the header when
// the log is missing or empty (a first write of the day that failed on a full
// disk leaves an empty file); the end of a last line that a killed program
// left without it, so that no line is ever glued onto a torn one.
std::string LeadOfAppend(const Files& files, const std::string& path) {
  const std::string bytes = files.Exists(path) ? files.ReadBytes(path) : std::string();
  if (bytes.empty()) {
    return JoinTextLines({TournamentLog::HeaderLine(), TournamentLog::HeaderRule()});
  }
  if (bytes.ends_with(kLineEnd)) return {};
  return bytes.back() == '\r' ? "\n" : std::string(kLineEnd);
}

}  // namespace

TournamentLog::TournamentLog(std::string programFolder, const Clock& clock, Files& files)
    : folder_(std::move(programFolder)), clock_(clock), files_(files) {}

const std::string& TournamentLog::HeaderLine() {
  static const std::string line =
      "The log file is appended to every time the scoreboard is RESET, therefore there may be "
      "several invalid (non-match) entries in a log file.";
  return line;
}

const std::string& TournamentLog::HeaderRule() {
  static const std::string rule(HeaderLine().size(), '-');
  return rule;
}

std::string TournamentLog::FileName(const LocalDateTime& when) const {
  return WithTrailingBackslash(folder_) + "tournament_log_" +
         DateForFileName(clock_.ShortDate(when)) + ".txt";
}

std::string TournamentLog::BuildLine(const LocalDateTime& when, const BoardModel& board,
                                     const LogLineFacts& facts) const {
  // The blank after White's name and the one opening each scores piece make
  // the double blanks; the line is for people to read, not to be parsed.
  return clock_.ShortDate(when) + " " + clock_.LongTime(when) +
         " MatchDuration=" + SecondsToClockText(facts.boutSeconds) + " " +
         board.Caption(kBlueName) + " v " + board.Caption(kWhiteName) + " " +
         " - Scores(Blue): " + Scores(board, kBlueElements, facts.bluePenaltyTotal) +
         " - Scores(White): " + Scores(board, kWhiteElements, facts.whitePenaltyTotal);
}

std::string TournamentLog::WriteLogLine(const BoardModel& board, const LogLineFacts& facts) {
  const std::string line = KeepUnwritten(board, facts);
  try {
    WriteKept();
  } catch (...) {
    // Today's line, the last, is the caller's to keep or to drop.
    unwritten_.pop_back();
    throw;
  }
  return line;
}

void TournamentLog::WriteKept() {
  // The lines of one log go in one append, so a failure leaves none of them
  // in it.
  while (!unwritten_.empty()) {
    const std::string path = unwritten_.front().path;
    const auto end = std::find_if(unwritten_.begin(), unwritten_.end(),
                                  [&](const UnwrittenLine& kept) { return kept.path != path; });
    std::vector<std::string> lines;
    for (auto kept = unwritten_.begin(); kept != end; ++kept) lines.push_back(kept->line);
    files_.AppendBytes(path, LeadOfAppend(files_, path) + JoinTextLines(lines));
    unwritten_.erase(unwritten_.begin(), end);
  }
}

std::string TournamentLog::KeepUnwritten(const BoardModel& board, const LogLineFacts& facts) {
  // One reading of the clock names the file and stamps the line, so a line
  // written at midnight lands in the file of its own date.
  const LocalDateTime now = clock_.Now();
  unwritten_.push_back({FileName(now), BuildLine(now, board, facts)});
  return unwritten_.back().line;
}

}  // namespace tk
