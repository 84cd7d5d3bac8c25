#include "players/players.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "players/list_paths.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk {

namespace {

constexpr const char* kListFilter = "Player and Pools lists|*.txt";
constexpr const char* kStatusPrefix = "Player File: ";
constexpr int kFirstDetailField = 0;
constexpr int kLastDetailField = static_cast<int>(PlayerField::paid);

// A field never holds a TAB or a line break: they would split the record in
// the player file.
std::string FieldText(std::string_view text) {
  std::string field(text);
  std::replace_if(
      field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return field;
}

}  // namespace

Players::Players(PlayersParts parts, std::string programFolder)
    : parts_(std::move(parts)), programFolder_(WithTrailingBackslash(programFolder)) {
  list_.listFolder = programFolder_;
}

template <typename Body>
void Players::Change(Body&& body) {
  // Operations call one another; the page is brought up to date once, when
  // the outermost one ends.
  struct ShowAfterwards {
    Players& players;
    ~ShowAfterwards() {
      if (--players.changeDepth_ == 0) players.ShowView();
    }
  } show{*this};
  ++changeDepth_;
  body();
}

void Players::ShowView() {
  selected_ = std::clamp(selected_, 0, static_cast<int>(list_.rows.size()) - 1);
  page_->ShowList();
  page_->SelectRow(selected_);
  page_->ShowStatus(status_);
  page_->EnableUndoUnpaid(undoUnpaid_);
  page_->ShowPlayersLocked(HeldByHelper());
  page_->ShowHelperNotice(helperNotice_);
}

void Players::Attach(PlayersPageView& view) {
  page_.Attach(view);
  ShowView();
}

// ---- The list and its file ----------------------------------------------------

void Players::CleanupNamesGrid() {
  Change([&] { CleanupRows(list_.rows); });
}

std::string Players::FilePath() const {
  return WithTrailingBackslash(list_.listFolder) + list_.listFileName;
}

void Players::SetStatusToFile() {
  status_ = kStatusPrefix + FilePath();
}

void Players::SavePlayerList() {
  Change([&] {
    if (HeldByHelper()) return;  // the helper's file
    if (!list_.listNamed) {
      SavePlayerListAs();
      return;
    }
    if (list_.listFolder.empty()) list_.listFolder = programFolder_;
    list_.listFolder = WithTrailingBackslash(list_.listFolder);
    WriteList(FilePath());
  });
}

void Players::WriteList(const std::string& path) {
  parts_.files.ReplaceBytes(path, PlayerFileText(list_.rows));
  if (parts_.helperSignals.HelperMode()) {
    parts_.helperSignals.state.reloadPlayers = 1;
    parts_.helperSignals.state.signalPlayersPath = path;
  }
  parts_.helperSignals.AnnounceFromHelper();
}

void Players::SavePlayerListAs() {
  Change([&] {
    if (HeldByHelper()) return;
    FileDialogOptions options;
    options.initialFolder = list_.listFolder;
    options.initialFileName = list_.listFileName;
    // The dialog adds the extension itself, so that it asks before it
    // replaces the file the list is written to.
    options.defaultExtension = ".txt";
    const std::optional<std::string> chosen = parts_.dialogs.SaveFile(options);
    if (!chosen) return;
    const std::string path = ResolveInFolder(*chosen, programFolder_);
    const std::string fileName = WithTxtExtension(BareNameOfPath(path));
    const std::string folder = FolderOfPath(path);
    // Written before the list moves to the new file: a file that cannot be
    // written leaves the list where it was.
    WriteList(WithTrailingBackslash(folder) + fileName);
    list_.listFileName = fileName;
    list_.listFolder = folder;
    // The full path, so that the next start finds the list from any folder.
    parts_.listPath = FilePath();
    list_.listNamed = true;
    SetStatusToFile();
  });
}

void Players::OpenPlayerList() {
  Change([&] {
    if (HeldByHelper()) return;
    FileDialogOptions options;
    options.filter = kListFilter;
    options.defaultExtension = ".txt";
    options.initialFolder = list_.listFolder;
    const std::optional<std::string> chosen = parts_.dialogs.OpenFile(options);
    if (chosen) Load(ResolveInFolder(*chosen, programFolder_), LoadCheck::AskUnlikeAList);
  });
}

void Players::SilentLoadPlayers() {
  Change([&] { Load(ResolveInFolder(parts_.listPath, programFolder_)); });
}

bool Players::ListFileExists() const {
  return !parts_.listPath.empty() &&
         parts_.files.Exists(ResolveInFolder(parts_.listPath, programFolder_));
}

// The whole file is read before the list changes: a file that cannot be read
// ends the load with the list, its location and the status line untouched.
// Then the list is normalised, sorted by first name and written back; a file
// chosen by hand that does not look like a player list is rewritten only when
// the operator says so.
void Players::Load(const std::string& path, LoadCheck check) {
  const std::string bytes = parts_.files.ReadBytes(path);
  if (check == LoadCheck::AskUnlikeAList) {
    const std::optional<std::string> problem =
        PlayerFileFormProblem(bytes, PlayerFileForm::Recognisable);
    if (problem && parts_.dialogs.Confirm(path + " does not look like a player list: " +
                                              *problem +
                                              ".\n\nOpen it anyway? It is then rewritten as a "
                                              "player list.",
                                          ConfirmButtons::YesNo) != Answer::Yes) {
      return;
    }
  }
  TakeList(ParsePlayerFile(bytes), path);
  CleanupNamesGrid();
  SortPlayers(static_cast<int>(PlayerField::firstName));
}

// The list becomes the rows read from `path` (a full path); a file without
// records gives one empty record.
void Players::TakeList(PlayerRows rows, const std::string& path) {
  if (rows.empty()) rows.emplace_back();
  list_.rows = std::move(rows);
  list_.listFileName = BareNameOfPath(path);
  list_.listFolder = FolderOfPath(path);
  parts_.listPath = path;
  SetStatusToFile();
  list_.listNamed = true;
  list_.sortColumn = 0;
  selected_ = 0;
}

// ---- The remote helper ----------------------------------------------------------

void Players::HelperLockChanged() {
  page_->ShowPlayersLocked(HeldByHelper());
}

void Players::ShowHelperNotice(const std::string& text) {
  helperNotice_ = text;
  page_->ShowHelperNotice(helperNotice_);
}

void Players::ReloadFromHelper(const std::string& announcedPath) {
  Change([&] {
    const std::string path = ResolveInFolder(announcedPath, programFolder_);
    const std::string bytes = ReadNamedListFile(parts_.files, path, kMaxAnnouncedFileBytes);
    if (const std::optional<std::string> problem = PlayerFileFormProblem(bytes)) {
      throw Error(path + " is not a player file: " + *problem);
    }
    PlayerRows rows = ParsePlayerFile(bytes);
    CleanupRows(rows);
    SortRows(rows, static_cast<int>(PlayerField::firstName));
    TakeList(std::move(rows), path);
  });
}

// ---- Import ----------------------------------------------------------------------

void Players::AppendImported(PlayerRows rows) {
  Change([&] {
    if (HeldByHelper()) throw Error(kHelperLockNotice);
    list_.rows.insert(list_.rows.end(), std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
    CleanupNamesGrid();
    SavePlayerList();
    list_.listNamed = false;
  });
}

void Players::NewPlayerList() {
  Change([&] {
    if (HeldByHelper()) return;
    list_.rows.assign(1, PlayerRecord{});
    selected_ = 0;
    CleanupNamesGrid();
    list_.listFileName = "player_list_" + std::to_string(RandomInRange(100, 999)) + ".txt";
    SetStatusToFile();
    list_.listNamed = false;
  });
}

// ---- Editing, sorting and payment ---------------------------------------------

PlayerRecord& Players::Selected() {
  selected_ = std::clamp(selected_, 0, static_cast<int>(list_.rows.size()) - 1);
  return list_.rows[static_cast<std::size_t>(selected_)];
}

void Players::StoreDetails(PlayerRecord& row, const PlayerDetails& details) {
  const std::string texts[] = {details.firstName,
                               details.lastName,
                               details.age,
                               details.weight,
                               details.female ? "Female" : "Male",
                               details.club,
                               TextBeforeBracket(details.pool),
                               details.paid ? "Yes" : "No"};
  for (int i = kFirstDetailField; i <= kLastDetailField; ++i) {
    row.fields[static_cast<std::size_t>(i)] = FieldText(texts[i]);
  }
}

void Players::AddPlayer() {
  Change([&] {
    if (HeldByHelper()) return;
    const std::vector<std::string> pools = parts_.poolChoices();
    PlayerDetails start;
    start.age = "0";
    start.weight = "0";
    if (!pools.empty()) start.pool = pools.front();
    const std::optional<PlayerDetails> saved = editor_->Edit(start, pools);
    if (!saved) return;
    list_.rows.emplace_back();
    selected_ = static_cast<int>(list_.rows.size()) - 1;
    StoreDetails(list_.rows.back(), *saved);
    SortSilent();
    CleanupNamesGrid();
    SavePlayerList();
  });
}

void Players::EditPlayer() {
  Change([&] {
    if (HeldByHelper()) return;
    const PlayerRecord& row = Selected();
    PlayerDetails details;
    details.firstName = row[PlayerField::firstName];
    details.lastName = row[PlayerField::lastName];
    details.age = row[PlayerField::age];
    details.weight = row[PlayerField::weight];
    details.female = row[PlayerField::gender] == "female";
    details.club = row[PlayerField::club];
    details.pool = row[PlayerField::pool];
    details.paid = ToLowerAscii(row[PlayerField::paid]) == "yes";
    const std::optional<PlayerDetails> saved = editor_->Edit(details, parts_.poolChoices());
    if (!saved) return;
    StoreDetails(Selected(), *saved);
    SortSilent();
    CleanupNamesGrid();
    SavePlayerList();
  });
}

void Players::DeletePlayer() {
  Change([&] {
    if (HeldByHelper()) return;
    PlayerRecord& row = Selected();
    const std::string question = "Delete " + row[PlayerField::firstName] + " " +
                                 row[PlayerField::lastName] + " - are you sure?";
    if (parts_.dialogs.Confirm(question, ConfirmButtons::YesNo) != Answer::Yes) return;
    row = PlayerRecord{};
    SortSilent();
    CleanupNamesGrid();
    SavePlayerList();
  });
}

// The keys are all checked before a row moves, so a key that is no whole
// number leaves the list, the selection and the file as they were.
void Players::SortPlayers(int column) {
  Change([&] {
    SortRows(list_.rows, column);
    list_.sortColumn = column;
    SavePlayerList();
  });
}

void Players::SortSilent() {
  if (list_.sortColumn > static_cast<int>(PlayerField::pool)) return;  // the manual order stays
  SortPlayers(list_.sortColumn);
  CleanupNamesGrid();
}

void Players::HeadingClicked(int column) {
  if (!IsSortColumn(column)) return;
  SortPlayers(column);
  CleanupNamesGrid();
}

void Players::MoveRow(int from, int to) {
  Change([&] {
    const int last = static_cast<int>(list_.rows.size()) - 1;
    if (from < 0 || from > last || to < 0 || to > last || from == to) return;
    const auto at = [this](int i) { return list_.rows.begin() + i; };
    if (from < to) {
      std::rotate(at(from), at(from + 1), at(to + 1));
    } else {
      std::rotate(at(to), at(from), at(from + 1));
    }
    for (std::size_t i = 0; i < list_.rows.size(); ++i) {
      list_.rows[i][PlayerField::manualOrder] = std::to_string(i + 1);
    }
    selected_ = to;
    SavePlayerList();
  });
}

void Players::MarkAllUnpaid() {
  Change([&] {
    if (HeldByHelper()) return;
    for (PlayerRecord& row : list_.rows) {
      row[PlayerField::paidBackup] = row[PlayerField::paid];
      row[PlayerField::paid] = "No";
    }
    undoUnpaid_ = true;
    SortSilent();
    SavePlayerList();
  });
}

void Players::UndoUnpaid() {
  Change([&] {
    for (PlayerRecord& row : list_.rows) {
      row[PlayerField::paid] = std::move(row[PlayerField::paidBackup]);
      row[PlayerField::paidBackup].clear();
    }
    undoUnpaid_ = false;
    SortSilent();
    SavePlayerList();
  });
}

void Players::SelectRow(int row) {
  selected_ = std::clamp(row, 0, static_cast<int>(list_.rows.size()) - 1);
}

}  // namespace tk
