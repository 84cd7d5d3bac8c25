// The Help page (the read-me text beside the program) and the tournament-log
// page (today's log as it stands).
#pragma once

#include <functional>
#include <string>

#include "platform/files.h"
#include "platform/view_slot.h"
#include "program/pages.h"
#include "records/tournament_log.h"

namespace tk {

class HelpView {
 public:
  virtual ~HelpView() = default;
  virtual void SetText(const std::string&) {}
};

class LogView {
 public:
  virtual ~LogView() = default;
  // "file not found" and no text when today's log does not exist yet.
  virtual void SetLog(const std::string& /*label*/, const std::string& /*text*/) {}
};

class InfoPages {
 public:
  // `leaveToBoard` runs when "Ok" returns to the scoreboard (it is laid out
  // again for the size it may have changed to meanwhile).
  InfoPages(Pages& pages, const TournamentLog& log, const Files& files, std::string programFolder,
            bool helperMode, std::function<void()> leaveToBoard);

  void Attach(HelpView& help) { help_.Attach(help); }
  void Attach(LogView& log) { logView_.Attach(log); }

  void ShowHelp();
  void ViewTodaysLog();
  // "Ok" of either page: the helper goes back to its settings page.
  void Ok();

 private:
  Pages& pages_;
  const TournamentLog& log_;
  const Files& files_;
  std::string programFolder_;
  bool helperMode_;
  std::function<void()> leaveToBoard_;
  ViewSlot<HelpView> help_;
  ViewSlot<LogView> logView_;
};

}  // namespace tk
