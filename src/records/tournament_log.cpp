#include "records/tournament_log.h"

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

// A log opens with its header when it is missing and also when it is empty:
// a first write of the day that failed on a full disk leaves an empty file.
bool IsNewLog(const Files& files, const std::string& path) {
  return !files.Exists(path) || files.ReadBytes(path).empty();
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
  // One reading of the clock names the file and stamps the line, so a line
  // written at midnight lands in the file of its own date.
  const LocalDateTime now = clock_.Now();
  const std::string path = FileName(now);
  std::vector<std::string> lines;
  if (IsNewLog(files_, path)) lines = {HeaderLine(), HeaderRule()};
  std::string line = BuildLine(now, board, facts);
  lines.push_back(line);
  AppendTextLines(files_, path, lines);
  return line;
}

}  // namespace tk
