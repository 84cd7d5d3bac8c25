// The windows of the program as fakes for the core's tests: one FakeView that
// stands in for every view an owner talks to and records what it was asked,
// and a rewrite dialog whose operator the test scripts.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/match.h"
#include "program/program.h"
#include "support/fakes.h"

namespace tk::test {

struct SlavePlacement {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const SlavePlacement&) const = default;
};

class FakeView : public MainWindowView,
                 public PagesView,
                 public SettingsView,
                 public HelpView,
                 public LogView,
                 public PublicWindowView,
                 public SlideEditorView,
                 public SlideshowView,
                 public InjuryView,
                 public PrintView,

                 public PlayersPageView,
                 public PlayerEditView,
                 public PickPlayersView,
                 public DivisionsPageView,
                 public DivisionsDialogView,
                 public HelperNoticeView,
                 public ImportView {
 public:
  // The main window.
  std::string applicationTitle, mainCaption;
  bool layoutTimerRunning = false;
  int layoutTimerStarts = 0;
  bool closeRequested = false;
  // The pages.
  std::optional<Page> page;
  // The settings page.
  std::optional<SettingsTab> tab;
  bool scoreboardTabsHidden = false;
  int settingsShown = 0;
  // The Help and log pages.
  std::string helpText;
  std::string logLabel = "logfile.txt";
  std::string logText;
  // The public window.
  std::optional<SlavePlacement> slaveShownAt;
  int slaveShows = 0;
  bool slaveShown = false;
  SlaveWindowState slaveState = SlaveWindowState::Normal;
  bool slaveFrameless = false;
  // Where the windows stand on the desktop.
  ScreenRect mainWindowRect{0, 0, 1024, 768};
  std::optional<ScreenRect> publicWindowRect;  // else where it was shown
  // The slide editor.
  std::optional<int> slideTab;
  std::optional<EditorSlide> editorSlide;
  // The slideshow window.
  std::optional<ScreenRect> slideshowPlacedAt;
  std::optional<ShownSlide> shownSlide;
  bool slideshowShown = false;
  // The injury window: while shown, `operateInjury` acts as the operator.
  std::function<void()> operateInjury;
  int injuryShows = 0;
  std::string injuryDisplay;
  // The print dialog: while shown, `operatePrint` acts as the operator.
  std::function<void()> operatePrint;
  int printShows = 0;
  bool printShown = false;

  void SetWindowTitles(const std::string& title, const std::string& caption) override {
    applicationTitle = title;
    mainCaption = caption;
  }
  void StartLayoutTimer() override {
    layoutTimerRunning = true;
    ++layoutTimerStarts;
  }
  bool LayoutTimerRunning() const override { return layoutTimerRunning; }
  void CloseMainWindow() override { closeRequested = true; }

  void ShowPage(Page p) override { page = p; }

  void SelectTab(SettingsTab t) override { tab = t; }
  void HideScoreboardTabs() override { scoreboardTabsHidden = true; }
  void ShowSettings() override { ++settingsShown; }

  void SetText(const std::string& text) override { helpText = text; }
  void SetLog(const std::string& label, const std::string& text) override {
    logLabel = label;
    logText = text;
  }

  // As the window's contract says: shown in the normal state.
  void ShowAt(int left, int top, int width, int height) override {
    slaveShownAt = SlavePlacement{left, top, width, height};
    slaveState = SlaveWindowState::Normal;
    slaveShown = true;
    ++slaveShows;
  }
  void Close() override { slaveShown = false; }
  void SetState(SlaveWindowState state) override { slaveState = state; }
  void SetFrameless(bool frameless) override { slaveFrameless = frameless; }
  ScreenRect MainWindowGeometry() const override { return mainWindowRect; }
  ScreenRect PublicWindowGeometry() const override {
    if (publicWindowRect) return *publicWindowRect;
    if (!slaveShownAt) return {};
    return {slaveShownAt->left, slaveShownAt->top, slaveShownAt->width, slaveShownAt->height};
  }

  void SelectSlideTab(int index) override { slideTab = index; }
  void ShowEditorSlide(const EditorSlide& slide) override { editorSlide = slide; }

  void PlaceAndShow(const ScreenRect& rect) override {
    slideshowPlacedAt = rect;
    slideshowShown = true;
  }
  void ShowSlide(const ShownSlide& slide) override { shownSlide = slide; }
  void CloseSlideshow() override { slideshowShown = false; }

  void ShowInjuryWindow() override {
    ++injuryShows;
    if (operateInjury) operateInjury();
  }
  void ShowDisplay(const std::string& text) override { injuryDisplay = text; }

  void ShowPrintDialog() override {
    ++printShows;
    printShown = true;
    if (operatePrint) operatePrint();
  }
  void ClosePrintDialog() override { printShown = false; }

  // The Players page.
  int listShows = 0;
  int selectedRow = -1;
  std::string playersStatus;
  bool undoUnpaidEnabled = false;
  void ShowList() override { ++listShows; }
  void SelectRow(int row) override { selectedRow = row; }
  void ShowStatus(const std::string& text) override { playersStatus = text; }
  void EnableUndoUnpaid(bool enabled) override { undoUnpaidEnabled = enabled; }
  bool playersLocked = false;
  void ShowPlayersLocked(bool locked) override { playersLocked = locked; }

  // The player dialog: the operator's part; empty: "Cancel".
  std::function<std::optional<PlayerDetails>(const PlayerDetails&)> editPlayer;
  std::optional<PlayerDetails> playerShown;
  std::vector<std::string> poolChoicesShown;
  std::optional<PlayerDetails> Edit(const PlayerDetails& details,
                                    const std::vector<std::string>& poolChoices) override {
    playerShown = details;
    poolChoicesShown = poolChoices;
    return editPlayer ? editPlayer(details) : std::nullopt;
  }

  // The pick dialog: the entries the operator chooses, in order, then "Ok"
  // (or "Cancel" when `pickOk` is false).
  std::vector<int> pickChoices;
  bool pickOk = true;
  std::optional<PickRequest> pickShown;
  std::vector<PickEntry> pickEntriesShown;
  int picks = 0;
  std::optional<std::pair<std::string, std::string>> Pick(const PickRequest& request) override {
    ++picks;
    pickShown = request;
    pickEntriesShown = *request.entries;
    pickShown->entries = nullptr;
    PickSlots chosen(request.blue, request.white);
    for (int choice : pickChoices) chosen.Choose(pickEntriesShown.at(static_cast<std::size_t>(choice)).text);
    if (!pickOk) return std::nullopt;
    return std::pair{chosen.Text(PickSlot::Player1), chosen.Text(PickSlot::Player2)};
  }

  // The Divisions page and the division dialog.
  DivisionList divisionLinesShown;
  std::string divisionsFileShown;
  void ShowLines(const DivisionList& lines) override { divisionLinesShown = lines; }
  void ShowFile(const std::string& path) override { divisionsFileShown = path; }
  bool divisionsLocked = false;
  void ShowDivisionsLocked(bool locked) override { divisionsLocked = locked; }
  // The operator's part: the state as left, and "Ok" (true) or not.
  std::function<bool(DivisionDialogState&)> pickDivision;
  std::optional<DivisionDialogState> divisionDialogShown;
  bool Pick(DivisionDialogState& state) override {
    divisionDialogShown = state;
    return pickDivision ? pickDivision(state) : false;
  }

  // The notice of the helper's announcements, in the main window's strip and
  // on the Players page.
  std::string helperNotice;
  void ShowHelperNotice(const std::string& text) override { helperNotice = text; }

  // The import dialog: while shown, `operateImport` acts as the operator.
  std::function<void()> operateImport;
  bool importShown = false;
  std::optional<ImportChoices> importChoicesShown;
  std::string importFileShown;
  std::optional<ImportPreview> importPreview;
  void ShowImportDialog(const ImportChoices& choices) override {
    importShown = true;
    importChoicesShown = choices;
    if (operateImport) operateImport();
    importShown = false;
  }
  void ShowImportPreview(const std::string& file, const ImportPreview& preview) override {
    importFileShown = file;
    importPreview = preview;
  }
  void CloseImportDialog() override { importShown = false; }

  // The 900 ms one-shot fires.
  void FireLayoutTimer(Program& program) {
    layoutTimerRunning = false;
    program.Timer2Tick();
  }
};

// Every field of the rewrite dialog changed to the given counts.
inline RewriteEdits EveryField(const std::array<int, 12>& counts) {
  RewriteEdits edits;
  for (std::size_t i = 0; i < counts.size(); ++i) edits[i] = counts[i];
  return edits;
}

// The fields the operator changed, as {index, value} pairs.
inline RewriteEdits Changed(std::initializer_list<std::pair<std::size_t, int>> fields) {
  RewriteEdits edits;
  for (const auto& [index, value] : fields) edits.at(index) = value;
  return edits;
}

class FakeRewriteDialog : public ScoreRewriteView {
 public:
  // The operator's part while the dialog is open (time may pass meanwhile):
  // the fields changed at "Ok", or nothing for "Cancel". Empty: "Cancel".
  std::function<std::optional<RewriteEdits>()> operate;
  int opened = 0;
  std::array<int, 12> shownAtOpen{};
  // What the untouched fields show when the operator leaves the dialog.
  std::array<int, 12> shownAtClose{};
  Rgb bluePanel = 0;

  std::optional<RewriteEdits> Edit(const std::function<std::array<int, 12>()>& liveCounts,
                                   Rgb blue) override {
    ++opened;
    bluePanel = blue;
    shownAtOpen = liveCounts();
    std::optional<RewriteEdits> edits = operate ? operate() : std::nullopt;
    shownAtClose = liveCounts();
    return edits;
  }
};

// The fakes attached to every owner of a program.
inline void AttachViews(Program& program, FakeView& view, FakeRewriteDialog& rewrite) {
  program.Attach(static_cast<MainWindowView&>(view));
  program.GetPages().Attach(static_cast<PagesView&>(view));
  program.Prefs().Attach(static_cast<SettingsView&>(view));
  program.Info().Attach(static_cast<HelpView&>(view));
  program.Info().Attach(static_cast<LogView&>(view));
  program.GetPublicScreen().Attach(static_cast<PublicWindowView&>(view));
  program.GetMatch().Attach(rewrite);
  program.GetSlides().Attach(static_cast<SlideEditorView&>(view));
  program.GetSlideshow().Attach(static_cast<SlideshowView&>(view));
  program.Injury().Attach(static_cast<InjuryView&>(view));
  program.Printing().Attach(static_cast<PrintView&>(view));
  program.GetPlayers().Attach(static_cast<PlayersPageView&>(view));
  program.GetPlayers().Attach(static_cast<PlayerEditView&>(view));
  program.GetPairing().Attach(static_cast<PickPlayersView&>(view));
  program.GetDivisions().Attach(static_cast<DivisionsPageView&>(view));
  program.GetDivisions().Attach(static_cast<DivisionsDialogView&>(view));
  program.GetRemoteHelper().Attach(static_cast<HelperNoticeView&>(view));
  program.GetImport().Attach(view);
}

// A program on fakes of every port but the disk, with the views attached,
// for the benchmarks; started with `OnShow` when the caller is ready.
class ProgramOnFakes {
 public:
  ProgramOnFakes(Files& files, const std::string& executablePath,
                 std::vector<std::string> arguments = {})
      : program_(ProgramPorts{measure, clock, dialogs, sound, screens, shell, files},
                 executablePath, std::move(arguments)) {
    AttachViews(program_, view, rewrite);
  }
  Program& P() { return program_; }

  FakeTextMeasure measure;
  FakeClock clock;
  FakeDialogs dialogs;
  FakeSound sound;
  FakeScreens screens;
  FakeShell shell;
  FakeView view;
  FakeRewriteDialog rewrite;

 private:
  Program program_;
};

}  // namespace tk::test
