// How fast the player list answers with ten thousand players: a load with its
// normalising rewrite, the sorts, the pick list's refresh, and the Players
// page shown with every row. The file goes to the real disk; the page is the
// real window on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/catalogue.h"
#include "platform/disk_files.h"
#include "players/pairing.h"
#include "players/player_list.h"
#include "players/players.h"
#include "program/program.h"
#include "support/fakes.h"
#include "support/window_under_test.h"
#include "ui/fonts.h"
#include "ui/forms/playersPage.h"
#include "ui/forms/settingsPage.h"
#include "ui/judoUnit1.h"

namespace tk::bench {
namespace {

constexpr int kPlayers = 10000;

// Ten thousand players as an entry list arrives: capitals, short lines, names
// in no order.
std::string EntryList() {
  std::string text;
  for (int i = 0; i < kPlayers; ++i) {
    const int n = (i * 7919) % kPlayers;
    text += "First" + std::to_string(n) + "\tLAST" + std::to_string(n % 977) + "\t" +
            std::to_string(8 + n % 30) + "\t" + std::to_string(30 + n % 70) + "\tMale\tClub " +
            std::to_string(n % 120) + "\t-" + std::to_string(40 + n % 50) + " Kg\tYes\r\n";
  }
  return text;
}

class Folder {
 public:
  Folder() : path_(std::filesystem::temp_directory_path() / "tk_players_bench") {
    std::filesystem::create_directories(path_);
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  std::string Path() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// A players owner on the real disk with the list file at `listPath`.
struct Roster {
  DiskFiles files;
  test::FakeDialogs dialogs;
  Signals announcer{false};
  std::string listPath;
  Players players{{.files = files,
                   .dialogs = dialogs,
                   .helperSignals = announcer,
                   .listPath = listPath,
                   .poolChoices = [] { return std::vector<std::string>{}; }},
                  "/"};
};

// Read, normalise, sort by first name and write back.
void BM_LoadNormaliseSortSave(benchmark::State& state) {
  Folder folder;
  const std::string entries = EntryList();
  Roster roster;
  roster.listPath = folder.Path() + "players.txt";
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(roster.listPath, std::ios::binary) << entries;
    state.ResumeTiming();
    roster.players.SilentLoadPlayers();
  }
  if (roster.players.List().rows.size() != kPlayers) state.SkipWithError("not every player loaded");
}
BENCHMARK(BM_LoadNormaliseSortSave)->Unit(benchmark::kMillisecond);

// The sort alone, by age, of a list in first-name order.
void BM_SortByAge(benchmark::State& state) {
  PlayerRows rows = ParsePlayerFile(EntryList());
  CleanupRows(rows);
  const PlayerRows byName = rows;
  for (auto _ : state) {
    state.PauseTiming();
    rows = byName;
    state.ResumeTiming();
    SortRows(rows, static_cast<int>(PlayerField::age));
  }
}
BENCHMARK(BM_SortByAge)->Unit(benchmark::kMillisecond);

void BM_RefreshPickList(benchmark::State& state) {
  PlayerList list;
  list.rows = ParsePlayerFile(EntryList());
  CleanupRows(list.rows);
  test::FakeTextMeasure measure;
  BoardModel board(MainBoardCatalogue(), measure);
  Settings settings;
  Signals announcer(false);
  Pairing pairing({.board = board, .settings = settings, .helperSignals = announcer});
  for (auto _ : state) pairing.RefreshPickList(list);
  if (pairing.PickList().size() != kPlayers) state.SkipWithError("entries missing");
}
BENCHMARK(BM_RefreshPickList)->Unit(benchmark::kMillisecond);

// From "Settings" on the Players tab to the page painted with its grid of
// ten thousand rows, then a page of scrolling.
void BM_ShowPlayersPage(benchmark::State& state) {
  test::WindowUnderTest ui;
  ui.WriteFile("players.txt", EntryList());
  ui.window->resize(1280, 800);
  if (!ui.ShowAndActivate()) state.SkipWithError("no window");
  ui.window->GetSettingsPage().SelectTab(SettingsTab::Players);
  QTableView* grid = ui.window->GetPlayersPage().findChild<QTableView*>("StringGrid1");
  for (auto _ : state) {
    state.PauseTiming();
    ui.program().Prefs().Cancel();
    QApplication::processEvents();
    state.ResumeTiming();
    ui.window->RunCommand(Command::OpenSettings);
    ui.window->repaint();
    grid->scrollToBottom();
    grid->viewport()->repaint();
  }
  if (grid->model()->rowCount() != kPlayers) state.SkipWithError("rows missing");
}
BENCHMARK(BM_ShowPlayersPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tk::bench
