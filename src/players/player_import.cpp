/*
 * Keeps the import dialog's state: the choices and the chosen file's decoded text feed a preview
 * that is rebuilt on each change. The import reads the file again with the current choices and
 * hands the rows to the player list. `chosen_` and `decoded_` are set together and cleared
 * together.
 */
#include "players/player_import.h"

#include <utility>

#include "players/list_paths.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk {

namespace {

constexpr const char* kImportFilter = "Text files TAB or comma delimited|*.txt;*.asc;*.csv";

}  // namespace

PlayerImport::PlayerImport(PlayerImportParts parts, std::string programFolder)
    : parts_(parts), programFolder_(WithTrailingBackslash(programFolder)) {}

void PlayerImport::OpenImportDialog() {
  if (parts_.players.HeldByHelper()) return;
  chosen_.clear();
  decoded_ = {};
  UpdatePreview();
  view_->ShowImportDialog(choices_);
}

void PlayerImport::SetChoices(const ImportChoices& choices) {
  // Equal choices skip rebuilding the preview.
  if (choices == choices_) return;
  choices_ = choices;
  UpdatePreview();
}

void PlayerImport::UpdatePreview() {
  preview_ = PreviewImport(decoded_, choices_, kPreviewRecords);
  if (chosen_.empty()) preview_.note = kNoFile;
  view_->ShowImportPreview(chosen_, preview_);
}

std::optional<std::string> PlayerImport::AskForFile() {
  FileDialogOptions options;
  options.filter = kImportFilter;
  options.initialFolder = programFolder_;
  options.initialFileName = "*.txt";
  const std::optional<std::string> chosen = parts_.dialogs.OpenFile(options);
  if (!chosen) return std::nullopt;
  return ResolveInFolder(*chosen, programFolder_);
}

void PlayerImport::ChooseFile() {
  const std::optional<std::string> path = AskForFile();
  if (!path) return;
  // The file is decoded before anything is assigned, so a read that throws leaves the previous
  // file and preview in place.
  DecodedText decoded = DecodeImportText(parts_.files.ReadBytesUpTo(*path, kMaxFileBytes));
  chosen_ = *path;
  decoded_ = std::move(decoded);
  UpdatePreview();
}

void PlayerImport::ImportPlayers() {
  // With no previewed file, the operator is asked for one now.
  const std::optional<std::string> path = chosen_.empty() ? AskForFile() : chosen_;
  if (!path) return;
  ImportRead read = ReadImportFile(parts_.files.ReadBytesUpTo(*path, kMaxFileBytes), choices_);
  // Throws before the list changes, so the dialog's file and choices stay as they were.
  if (!read.error.empty()) throw Error("Cannot import " + *path + ": " + read.error);
  parts_.players.AppendImported(std::move(read.rows));
  parts_.dialogs.ShowMessage(kImported);
  // Cleared only after a successful append, so the next opening starts without a file.
  chosen_.clear();
  decoded_ = {};
  view_->CloseImportDialog();
}

}  // namespace tk
