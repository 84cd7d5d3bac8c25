/*
 * Shows the Help page, filled from the read-me in the program folder, and the log page, filled
 * from today's tournament log followed by the lines the log still holds unwritten. Ok leads back
 * to the settings page in helper mode; otherwise it shows the scoreboard and then runs the
 * leaveToBoard callback. The two views are reached through their attached slots.
 */
#include "program/info_pages.h"

#include <utility>
#include <vector>

namespace tk {

namespace {

// Puts a '\n' between lines and none after the last, so {"a","b"} gives "a\nb" and an empty vector
// gives "".
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace

InfoPages::InfoPages(Pages& pages, const TournamentLog& log, const Files& files,
                     std::string programFolder, bool helperMode,
                     std::function<void()> leaveToBoard)
    : pages_(pages),
      log_(log),
      files_(files),
      programFolder_(std::move(programFolder)),
      helperMode_(helperMode),
      leaveToBoard_(std::move(leaveToBoard)) {}

void InfoPages::ShowHelp() {
  // The folder is joined with no separator added, so programFolder_ must already end in one.
  const std::string path = programFolder_ + "readme.txt";
  // A missing read-me leaves the help view's text as it was; the page is shown anyway.
  if (files_.Exists(path)) help_->SetText(JoinLines(ReadTextLines(files_, path)));
  pages_.Show(Page::Help);
}

// Today's log as it stands, then the lines that could not be written yet,
// marked as such: the record of the day is all on the page.
void InfoPages::ViewTodaysLog() {
  const std::string path = log_.TodaysFileName();
  const bool exists = files_.Exists(path);
  if (!exists && log_.Unwritten().empty()) {
    logView_->SetLog("file not found", "");
    return;
  }
  std::vector<std::string> lines =
      exists ? ReadTextLines(files_, path) : std::vector<std::string>{};
  // Each kept line is prefixed with kNotWrittenMark, so it stays distinguishable from the lines
  // already on disk.
  for (const TournamentLog::UnwrittenLine& kept : log_.Unwritten()) {
    lines.push_back(TournamentLog::kNotWrittenMark + kept.line);
  }
  logView_->SetLog(path, JoinLines(lines));
  pages_.Show(Page::Log);
}

void InfoPages::Ok() {
  if (helperMode_) {
    pages_.Show(Page::Settings);
    return;
  }
  // The scoreboard is shown before the callback runs, so the callback acts on the page that is now
  // showing.
  pages_.Show(Page::Scoreboard);
  leaveToBoard_();
}

}  // namespace tk
