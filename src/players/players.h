// The owner of the player list: loading, saving and starting a list, the
// player dialog's add and edit, deleting, sorting, the manual order and the
// payment marks. Every change is followed by the re-sort, the clean-up and
// the save of the list's file, so the file follows the grid.
//
// Loads read the whole file into a new list and take it over only when it
// was read completely: a load that fails leaves the list, its file name and
// the status line as they were. Saves replace the file in one step.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/view_slot.h"
#include "players/player_list.h"
#include "players/signals.h"

namespace tk {

// The " Players  " page of the settings window.
class PlayersPageView {
 public:
  virtual ~PlayersPageView() = default;
  // The rows, the sort column or the headings changed: the grid reads the
  // list again.
  virtual void ShowList() {}
  virtual void SelectRow(int /*row*/) {}
  virtual void ShowStatus(const std::string& /*text*/) {}
  virtual void EnableUndoUnpaid(bool /*enabled*/) {}
  // While a helper holds the list: the list's buttons disabled and Label105
  // shown.
  virtual void ShowPlayersLocked(bool /*locked*/) {}
  // What went wrong with the helper's announcements (empty: nothing), in a
  // line under the status line.
  virtual void ShowHelperNotice(const std::string& /*text*/) {}
};

// What the player dialog shows and returns.
struct PlayerDetails {
  std::string firstName, lastName, age, weight;
  bool female = false;
  std::string club;
  std::string pool;  // the "Pool" text: a line of the divisions list or typed
  bool paid = false;
  bool operator==(const PlayerDetails&) const = default;
};

// TFormplayeredit, "Player Details".
class PlayerEditView {
 public:
  virtual ~PlayerEditView() = default;
  // Shows the details with the divisions list as the "Pool" choices; the
  // details as saved, or nothing for "Cancel".
  virtual std::optional<PlayerDetails> Edit(const PlayerDetails& details,
                                            const std::vector<std::string>& poolChoices) {
    (void)details;
    (void)poolChoices;
    return std::nullopt;
  }
};

struct PlayersParts {
  Files& files;
  Dialogs& dialogs;
  Signals& helperSignals;
  // LastPlayerListUsed of the settings: the list's remembered location.
  std::string& listPath;
  // The divisions list's lines, the "Pool" choices.
  std::function<std::vector<std::string>()> poolChoices;
};

class Players {
 public:
  static constexpr const char* kNotSaved = "File not saved.";
  // A list of ten thousand players is about a megabyte; a file the helper
  // names that is far larger is no player list.
  static constexpr std::size_t kMaxAnnouncedFileBytes = 16 * 1024 * 1024;

  Players(PlayersParts parts, std::string programFolder);

  // The page shows the list as it stands from the moment it is attached.
  void Attach(PlayersPageView& view);
  void Attach(PlayerEditView& view) { editor_.Attach(view); }

  const PlayerList& List() const { return list_; }
  int SelectedRow() const { return selected_; }
  const std::string& Status() const { return status_; }
  bool UndoUnpaidEnabled() const { return undoUnpaid_; }

  // ---- The list and its file --------------------------------------------
  void CleanupNamesGrid();
  // Writes the list's file; an unnamed list asks for a name first.
  void SavePlayerList();
  void SavePlayerListAs();
  void OpenPlayerList();
  void NewPlayerList();
  // Loads the file at the remembered location without a dialog; a bare name
  // lies in the program folder.
  void SilentLoadPlayers();
  bool ListFileExists() const;

  // ---- The remote helper ----------------------------------------------------
  // On the scoreboard, while a helper holds the list: the list's buttons
  // (and a double click's edit) do nothing, and nothing is written to the
  // list's file; sorting and dragging change the scoreboard's copy only,
  // which the next reload replaces.
  bool HeldByHelper() const { return parts_.helperSignals.PlayersHeldByHelper(); }
  // The page shows whether the helper holds the list, and what went wrong
  // with the helper's announcements.
  void HelperLockChanged();
  void ShowHelperNotice(const std::string& text);
  // An operation of the list is under way (waiting on a dialog).
  bool OperationOpen() const { return changeDepth_ > 0; }
  // The list the helper announced: read, never written. Only a player file in
  // the form the program writes is taken, and the list becomes it as a load
  // leaves it (normalised, sorted by first name), with its location; a file
  // that cannot be read or is of another kind throws Error and changes nothing.
  void ReloadFromHelper(const std::string& announcedPath);

  // ---- Import ---------------------------------------------------------------
  // Appends imported players after the list's own, cleans the list up (no
  // re-sort), saves it and marks it unnamed, so that the next change asks for
  // a file name. Refused while a helper holds the list.
  void AppendImported(PlayerRows rows);

  // ---- Editing, sorting and payment ---------------------------------------
  void AddPlayer();
  void EditPlayer();
  void DeletePlayer();
  void SortPlayers(int column);
  void SortSilent();
  // A click on a heading of the grid.
  void HeadingClicked(int column);
  // A row dragged to another place: the list takes that order as its manual
  // order.
  void MoveRow(int from, int to);
  void MarkAllUnpaid();
  void UndoUnpaid();
  // The grid's selection.
  void SelectRow(int row);

 private:
  // Runs an operation; the page shows the list as it stands afterwards, also
  // when the operation ended with an error.
  template <typename Body>
  void Change(Body&& body);
  enum class LoadCheck { None, AskUnlikeAList };
  void Load(const std::string& path, LoadCheck check = LoadCheck::None);
  void TakeList(PlayerRows rows, const std::string& path);
  // Writes the list to `path` and announces it from the helper.
  void WriteList(const std::string& path);
  void SetStatusToFile();
  std::string FilePath() const;
  PlayerRecord& Selected();
  void StoreDetails(PlayerRecord& row, const PlayerDetails& details);
  void ShowView();

  PlayersParts parts_;
  std::string programFolder_;
  PlayerList list_;
  int selected_ = 0;
  std::string status_ = kNotSaved;
  std::string helperNotice_;
  bool undoUnpaid_ = false;
  int changeDepth_ = 0;
  ViewSlot<PlayersPageView> page_;
  ViewSlot<PlayerEditView> editor_;
};

}  // namespace tk
