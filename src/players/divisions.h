// The divisions list (also called the pools list): free text lines edited on
// the " Divisions " page, whose part before the first bracket names a
// division; its file; the division dialog that puts a division's name on
// both division labels of the board; and the "Pool" choices of the player
// dialog.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/view_slot.h"
#include "players/signals.h"

namespace tk {

using DivisionList = std::vector<std::string>;

// The " Divisions " page: the memo Memo3 and the file indicator Panel49.
class DivisionsPageView {
 public:
  virtual ~DivisionsPageView() = default;
  virtual void ShowLines(const DivisionList& /*lines*/) {}
  virtual void ShowFile(const std::string& /*path*/) {}
  // While a helper holds the list: "Open", "Save", "Save AS . . ." and the
  // memo disabled and Label106 shown.
  virtual void ShowDivisionsLocked(bool /*locked*/) {}
};

// What the division dialog holds from one showing to the next.
struct DivisionDialogState {
  DivisionList lines;   // as of the last settings apply
  int selected = -1;    // the selected line, -1 for none
  std::string caption;  // "Weight Caption"
};

// TFormdivisions.
class DivisionsDialogView {
 public:
  virtual ~DivisionsDialogView() = default;
  // Shows the dialog; `state` takes the selection and the caption as the
  // operator left them. True for "Ok".
  virtual bool Pick(DivisionDialogState& state) {
    (void)state;
    return false;
  }
};

// The name of a line as the division dialog takes it: everything before the
// first "(", its trailing blanks kept ("-60 Kg (under 60 Kg Male)" gives
// "-60 Kg "); a line without a bracket, whole and one blank.
std::string DivisionCaptionOfLine(const std::string& line);

struct DivisionsParts {
  BoardModel& board;  // the operator's board: Label88 and Label90
  Files& files;
  Dialogs& dialogs;
  Signals& helperSignals;
  // LastPoolsListUsed of the settings: the divisions file's location.
  std::string& divisionsPath;
  // The folder the file dialogs open in: the player list's.
  std::function<std::string()> dialogFolder;
};

class Divisions {
 public:
  static constexpr const char* kCaptionSpaces = "       ";
  // A divisions list is a few kilobytes; a file the helper names that is far
  // larger is none.
  static constexpr std::size_t kMaxAnnouncedFileBytes = 1024 * 1024;

  Divisions(DivisionsParts parts, std::string programFolder);

  void Attach(DivisionsPageView& view);
  void Attach(DivisionsDialogView& view) { dialog_.Attach(view); }

  const DivisionList& Lines() const { return lines_; }
  // The memo was edited.
  void EditLines(DivisionList lines);
  const std::string& FileShown() const { return fileShown_; }
  const DivisionDialogState& Dialog() const { return dialogState_; }
  const std::string& DivisionCaption() const;

  void OpenDivisions();
  // Writes the list to its file and announces it; asks for a file first
  // when there is none.
  void SaveDivisions();
  void SaveDivisionsAs();
  // Loads the file at the remembered location when it exists; else nothing.
  void SilentLoadPools();
  // The settings apply hands the lines to the division dialog.
  void HandOver();
  // A click on a division label.
  void PickDivision();

  // ---- The remote helper ----------------------------------------------------
  // On the scoreboard, while a helper holds the list: "Open", "Save", "Save
  // AS . . ." and the memo do nothing, and neither does the save of every
  // settings apply, so the scoreboard never writes the helper's file.
  bool HeldByHelper() const { return parts_.helperSignals.DivisionsHeldByHelper(); }
  void HelperLockChanged();
  // The divisions file the helper announced: read, never written. Only a
  // list file of text is taken, with its location; a file that cannot be
  // read or is of another kind throws Error and changes nothing.
  void ReloadFromHelper(const std::string& announcedPath);
  // The caption on both division labels, as it stands (the one the helper
  // announced, or the dialog's pick with its spaces).
  void ShowCaption(const std::string& caption);

 private:
  std::string Path() const;
  void Load(const std::string& path);
  void TakeLines(DivisionList lines, const std::string& path);
  void WriteAndAnnounce(const std::string& path);

  DivisionsParts parts_;
  std::string programFolder_;
  DivisionList lines_;
  std::string fileShown_;
  // The file failed to load at start-up and the memo is not its lines.
  bool unreadFile_ = false;
  DivisionDialogState dialogState_;
  ViewSlot<DivisionsPageView> page_;
  ViewSlot<DivisionsDialogView> dialog_;
};

}  // namespace tk
