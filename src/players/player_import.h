// The import of an entry list from a spreadsheet (the "Import" button of the
// Players page and its dialog TFormImport): the operator's choices of
// columns, delimiter and heading row, kept for the whole run; the file chosen
// for a preview, which follows every change of a choice; and the import,
// which appends one player per line of the file to the list and saves it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/view_slot.h"
#include "players/import_file.h"
#include "players/players.h"

namespace tk {

// TFormImport, "Import Player List".
class ImportView {
 public:
  virtual ~ImportView() = default;
  // Shows the dialog modally with the choices; returns when it closes.
  virtual void ShowImportDialog(const ImportChoices& /*choices*/) {}
  // The file chosen (empty: none) and its first records as they would be
  // imported.
  virtual void ShowImportPreview(const std::string& /*file*/, const ImportPreview& /*preview*/) {}
  virtual void CloseImportDialog() {}
};

struct PlayerImportParts {
  Players& players;
  Dialogs& dialogs;
  Files& files;
};

class PlayerImport {
 public:
  static constexpr const char* kImported = "File imported Ok.";
  static constexpr const char* kNoFile = "No file chosen yet.";
  static constexpr std::size_t kPreviewRecords = 8;
  // Far more than any entry list; a larger file is no export of one.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

  PlayerImport(PlayerImportParts parts, std::string programFolder);
  void Attach(ImportView& view) { view_.Attach(view); }

  const ImportChoices& Choices() const { return choices_; }
  const std::string& ChosenFile() const { return chosen_; }
  const ImportPreview& Preview() const { return preview_; }

  // "Import" on the Players page: the dialog opens with the last choices and
  // no file. Nothing while a helper holds the list.
  void OpenImportDialog();
  // A choice of the dialog changed.
  void SetChoices(const ImportChoices& choices);
  // The dialog's file button: the file to import, previewed. A file that
  // cannot be read throws and leaves the choice as it was.
  void ChooseFile();
  // "Import": the chosen file, or one asked for now (cancelling the question
  // changes nothing), is read whole and its players are appended to the list,
  // which is cleaned up, saved and marked unnamed; "File imported Ok." and the
  // dialog closes. A file that cannot be read or is no text throws Error,
  // imports nothing and leaves the dialog open.
  void ImportPlayers();

 private:
  std::optional<std::string> AskForFile();
  void UpdatePreview();

  PlayerImportParts parts_;
  std::string programFolder_;
  ImportChoices choices_;
  std::string chosen_;
  DecodedText decoded_;
  ImportPreview preview_;
  ViewSlot<ImportView> view_;
};

}  // namespace tk
