// Creation and wiring of the owners, start-up and closing.
#include "program/program.h"
#include "board/elements.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "board/catalogue.h"
#include "board/palette.h"
#include "players/list_paths.h"
#include "settings/config_file.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk {

namespace {

constexpr const char* kScoreboardTitle = "Tavelkorn";
constexpr const char* kHelperTitle = "TK Helper";
constexpr const char* kMainCaption = "Pemra Tavelkorn Ver 5.1";
constexpr const char* kHelperCaptionPrefix = "Remote Helper -  ";
constexpr int kStartClockBackground = 40;
constexpr const char* kResumeQuestion = "Resume the interrupted match?";
constexpr const char* kSettingsNotSaved = "The settings of this run are not saved.\n\n";
constexpr const char* kResultsNotLogged =
    "These results are not in the tournament log and are lost when the program ends:\n\n";

// The folder of the executable, absolute and with its separator at the end.
std::string FolderOf(const std::string& executablePath) {
  std::filesystem::path path = std::filesystem::absolute(executablePath);
  return WithTrailingBackslash(path.parent_path().string());
}

}  // namespace

Program::Program(ProgramPorts ports, std::string executablePath, std::vector<std::string> arguments)
    : ports_(ports),
      executablePath_(std::move(executablePath)),
      programFolder_(FolderOf(executablePath_)),
      helperMode_(!arguments.empty() && arguments.front() == "h"),
      mainBoard_(MainBoardCatalogue(), ports_.measure),
      log_(programFolder_, ports_.clock, ports_.files),
      banner_(mainBoard_),
      buzzer_(settings_, ports_.sound, ports_.files, programFolder_),
      match_(MatchServices{mainBoard_, settings_, ports_.clock, ports_.dialogs, buzzer_, log_,
                           banner_},
             helperMode_),
      appearance_(mainBoard_, settings_, match_),
      publicScreen_(mainBoard_, ports_.measure, ports_.screens,
                   [this] { return appearance_.ClockBackgroundColour(); }),
      signals_(helperMode_),
      divisions_({.board = mainBoard_,
                  .files = ports_.files,
                  .dialogs = ports_.dialogs,
                  .helperSignals = signals_,
                  .divisionsPath = settings_.LastPoolsListUsed,
                  .dialogFolder = [this] { return players_.List().listFolder; }},
                 programFolder_),
      players_({.files = ports_.files,
                .dialogs = ports_.dialogs,
                .helperSignals = signals_,
                .listPath = settings_.LastPlayerListUsed,
                .poolChoices = [this] { return divisions_.Lines(); }},
               programFolder_),
      pairing_({.board = mainBoard_,
                .settings = settings_,
                .helperSignals = signals_,
                .realign = [this] { appearance_.Realign(); },
                .blueSideColour =
                    [this] { return RgbFromColourValue(appearance_.PreviewScheme()); }}),
      remoteHelper_({.helperSignals = signals_,
                     .pairing = pairing_,
                     .players = players_,
                     .divisions = divisions_,
                     .files = ports_.files,
                     .shell = ports_.shell,
                     .realign = [this] { appearance_.Realign(); }},
                    executablePath_, programFolder_),
      playerImport_({.players = players_, .dialogs = ports_.dialogs, .files = ports_.files},
                    programFolder_),
      preferences_({.settings = settings_,
                    .board = mainBoard_,
                    .match = match_,
                    .appearance = appearance_,
                    .pages = pages_,
                    .dialogs = ports_.dialogs,
                    .files = ports_.files,
                    .buzzer = buzzer_,
                    .shell = ports_.shell},
                   SettingsFilePath(executablePath_), programFolder_, helperMode_),
      infoPages_(pages_, log_, ports_.files, programFolder_, helperMode_,
                 [this] { appearance_.Realign(); }),
      slides_(ports_.files, ports_.dialogs, ReplaceExtension(executablePath_, ".sli")),
      slideshow_(slides_, ports_.clock, ports_.dialogs, ports_.files,
                 [this] { return view_->MainWindowGeometry(); },
                 [this] { return publicScreen_.WindowGeometry(); }),
      injury_(ports_.clock,
              [this] {
                if (match_.ClockOnHajime()) match_.HajimeMatte();
              }),
      printSheets_(ports_.files, ports_.shell, ports_.dialogs, ports_.clock, programFolder_),
      commands_(CommandRows(), helperMode_),
      journal_(ports_.files, JournalFilePath(executablePath_), ports_.dialogs) {
  signals_.writeSignalFile = [this] { remoteHelper_.WriteSignalFile(); };
  match_.SetHooks({.realignPanels = [this] { appearance_.Realign(); },
                   .pollSignalFile = [this] { return remoteHelper_.PollSignalFile(); },
                   .moveQueuedPlayers = [this] { pairing_.MoveQueuedPlayers(); },
                   .applySettings = [this] { preferences_.Apply(); }});
  preferences_.SetSteps({.tidyPlayerList = [this] { players_.CleanupNamesGrid(); },
                         .refreshPickList = [this] { pairing_.RefreshPickList(players_.List()); },
                         .handOverDivisions = [this] { divisions_.HandOver(); },
                         .saveDivisions = [this] { divisions_.SaveDivisions(); }});
}

Program::~Program() = default;

// Start-up goes on after a failed step: the error is shown and the remaining
// steps still run, so that a bad value in the settings file or a log that
// cannot be written never leaves the board half set up, and the reset
// warning is always restored after the start-up reset. A step failing for
// the same reason as the last one that failed (the helper's folder that
// takes no signal file, at the reset and again at the first announcement) is
// not shown twice.
template <typename Step>
void Program::StartupStep(Step&& step) {
  std::string failure;
  try {
    step();
    return;
  } catch (const std::exception& error) {
    failure = TextOf(error);
  }
  if (failure == lastStepFailure_) return;
  lastStepFailure_ = failure;
  ports_.dialogs.ShowMessage(failure);
}

void Program::OnShow() {
  SettingsView& settingsView = preferences_.View();
  // The palette's start values; the apply below replaces them before use.
  match_.SetPalette(StartPalette());
  appearance_.SetLinkBrightness(LinkBrightness::Medium);
  manageSlaveOffered_ = !ports_.screens.Monitors().empty();
  if (helperMode_) {
    view_->SetWindowTitles(kHelperTitle, std::string(kHelperCaptionPrefix) + kMainCaption);
  } else {
    view_->SetWindowTitles(kScoreboardTitle, kMainCaption);
  }
  settingsView.SelectTab(SettingsTab::Time);
  if (helperMode_) {
    pages_.Show(Page::Settings);
    settingsView.SelectTab(SettingsTab::Players);
  } else {
    pages_.Show(Page::Scoreboard);
  }

  StartupStep([this] { preferences_.ReadFile(); });
  RemoveUnfinishedReplacements();
  StartupStep([this] { slides_.LoadSlideList(); });
  // The editor holds slide 1 from the start, so that a store from the page
  // (the helper shows it at once) never writes an empty slide over it.
  StartupStep([this] { slides_.PickTab(0); });
  settingsView.ShowSettings();
  // The lists load before the settings apply, which hands them on. A list
  // loaded from another folder stays there: its saves go back to its file.
  StartupStep([this] {
    if (players_.ListFileExists()) players_.SilentLoadPlayers();
  });
  StartupStep([this] { divisions_.SilentLoadPools(); });
  StartupStep([this] { preferences_.Apply(); });
  appearance_.SetClockBackground(kStartClockBackground);

  // A resumed match keeps its board: no start-up reset and no log line.
  if (!ResumeInterruptedMatch()) {
    // The start-up reset never asks, whatever the operator chose.
    StartupStep([this] { match_.ResetAll(ResetQuestions::None); });
  }
  view_->StartLayoutTimer();

  if (helperMode_) {
    settingsView.HideScoreboardTabs();
    pages_.Show(Page::Settings);
    settingsView.SelectTab(SettingsTab::Players);
  } else {
    pages_.Show(Page::Scoreboard);
    settingsView.SelectTab(SettingsTab::Time);
  }
  match_.StartTimers();
  if (!helperMode_) journal_.Start();
  // The helper's first announcement: its locks reach the scoreboard even when
  // it has no lists to announce.
  if (helperMode_) StartupStep([this] { remoteHelper_.WriteSignalFile(); });
}

bool Program::ResumeInterruptedMatch() {
  // The helper shares the program folder but never the match.
  if (helperMode_) return false;
  const std::optional<JournalContents> left = journal_.LeftBehind();
  if (!left) return false;
  if (ports_.dialogs.Confirm(kResumeQuestion, ConfirmButtons::YesNo) != Answer::Yes) return false;
  bool resumed = false;
  StartupStep([&] {
    Resume(*left);
    resumed = true;
  });
  return resumed;
}

void Program::Resume(const JournalContents& contents) {
  ResumeFromJournal(contents, match_, mainBoard_);
  SetMatNumber(contents.matNumber);
  // The page's duration fields show the lengths the match runs from.
  preferences_.View().ShowSettings();
}

// What replacements of an earlier run left when it was killed in the middle:
// in the program folder (the settings, slides, journal and log) and in the
// folders of the two lists.
void Program::RemoveUnfinishedReplacements() {
  std::vector<std::string> folders = {programFolder_};
  for (const std::string* list : {&settings_.LastPlayerListUsed, &settings_.LastPoolsListUsed}) {
    const std::string folder = FolderOfPath(ResolveInFolder(*list, programFolder_));
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
    }
  }
  for (const std::string& folder : folders) ports_.files.RemoveUnfinishedReplacements(folder);
}

void Program::EventEnded() {
  if (!helperMode_) journal_.Save(TakeJournal(match_, mainBoard_, matNumber_));
}

void Program::Timer2Tick() {
  appearance_.Realign();
  if (!helperMode_) publicScreen_.Show();
}

void Program::MainWindowResized() {
  // A countdown already running is not restarted: several size changes in a
  // row give one layout.
  if (!view_->LayoutTimerRunning()) view_->StartLayoutTimer();
}

void Program::Closing() {
  // A clean close: the next start has no match to resume.
  if (!helperMode_) journal_.Discard();
  // Each step is reported on its own, so that a settings file that cannot be
  // written never keeps the kept log lines from their last chance, nor the
  // helper from freeing the scoreboard's lists; the box says what was lost as
  // well as why.
  try {
    preferences_.WriteFile();
  } catch (const Error& error) {
    ports_.dialogs.ShowMessage(std::string(kSettingsNotSaved) + error.Text());
  }
  WriteKeptLogLines();
  if (helperMode_) StartupStep([this] { remoteHelper_.HelperClosing(); });
}

// Results that a full disk or a read-only folder kept from the log get a
// last chance at close; those that still cannot be written are shown, so
// that the operator can note them before they go.
void Program::WriteKeptLogLines() {
  try {
    log_.WriteKept();
  } catch (const Error& error) {
    std::string message = kResultsNotLogged;
    for (const TournamentLog::UnwrittenLine& kept : log_.Unwritten()) message += kept.line + "\n";
    message += "\n" + error.Text();
    ports_.dialogs.ShowMessage(message);
  }
}

std::string Program::HintFor(const std::string& element) const {
  if (!preferences_.ToolTipsOn() || !mainBoard_.Has(element)) return {};
  return mainBoard_.at(element).hint;
}

// The mat number is kept as a value and shown as "Mat 1" .. "Mat 36"; every
// start shows "Mat 1".
void Program::SetMatNumber(int mat) {
  matNumber_ = mat;
  mainBoard_.SetCaption(kMatNumber, "Mat " + std::to_string(mat));
}

void Program::StepMatNumber(MouseButton button) {
  constexpr IntRange kMats{1, 36};
  if (button == MouseButton::Left) SetMatNumber(kMats.Clamp(matNumber_ + 1));
  if (button == MouseButton::Right) SetMatNumber(kMats.Clamp(matNumber_ - 1));
}

}  // namespace tk
