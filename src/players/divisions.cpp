#include "players/divisions.h"

#include <utility>

#include "board/elements.h"
#include "players/list_paths.h"
#include "util/text.h"

namespace tk {

namespace {

constexpr const char* kListFilter = "Player and Pools lists|*.txt";

}  // namespace

std::string DivisionCaptionOfLine(const std::string& line) {
  const std::string searched = line + " ( ";
  return searched.substr(0, static_cast<std::size_t>(PositionNoCase(searched, "(") - 1));
}

Divisions::Divisions(DivisionsParts parts, std::string programFolder)
    : parts_(std::move(parts)), programFolder_(WithTrailingBackslash(programFolder)) {}

void Divisions::Attach(DivisionsPageView& view) {
  page_.Attach(view);
  page_->ShowLines(lines_);
  page_->ShowFile(fileShown_);
  page_->ShowDivisionsLocked(HeldByHelper());
}

void Divisions::EditLines(DivisionList lines) {
  if (HeldByHelper() || lines == lines_) return;
  lines_ = std::move(lines);
  unreadFile_ = false;
}

const std::string& Divisions::DivisionCaption() const {
  return parts_.board.Caption(kBlueDivision);
}

// A bare name, as settings files of earlier versions hold, lies in the
// program folder.
std::string Divisions::Path() const {
  return ResolveInFolder(parts_.divisionsPath, programFolder_);
}

// The file is read whole before the memo changes, so a file that cannot be
// read leaves the memo as it was.
void Divisions::Load(const std::string& path) {
  TakeLines(ReadTextLines(parts_.files, path), path);
}

void Divisions::TakeLines(DivisionList lines, const std::string& path) {
  lines_ = std::move(lines);
  unreadFile_ = false;
  fileShown_ = path;
  page_->ShowLines(lines_);
  page_->ShowFile(fileShown_);
}

void Divisions::OpenDivisions() {
  if (HeldByHelper()) return;
  FileDialogOptions options;
  options.filter = kListFilter;
  options.defaultExtension = ".txt";
  options.initialFolder = parts_.dialogFolder();
  const std::optional<std::string> chosen = parts_.dialogs.OpenFile(options);
  if (!chosen) return;
  const std::string path = ResolveInFolder(*chosen, programFolder_);
  if (!parts_.files.Exists(path)) {
    parts_.divisionsPath = path;  // a new file: the next save writes it
    return;
  }
  // The memo moves to the file only once the file is read: a file that
  // cannot be read leaves both as they were.
  Load(path);
  parts_.divisionsPath = path;
  parts_.helperSignals.state.signalDivisionsPath = path;
  parts_.helperSignals.AnnounceFromHelper();
}

void Divisions::WriteAndAnnounce(const std::string& path) {
  WriteTextLines(parts_.files, path, lines_);
  parts_.helperSignals.state.signalDivisionsPath = path;
  parts_.helperSignals.state.reloadDivisions = 1;
  parts_.helperSignals.AnnounceFromHelper();
  fileShown_ = path;
  page_->ShowFile(fileShown_);
}

// A file that could not be read at start-up keeps what it holds: the memo is
// not written over it until the operator has changed the memo.
void Divisions::SaveDivisions() {
  if (HeldByHelper()) return;
  if (parts_.files.Exists(Path())) {
    if (!unreadFile_) WriteAndAnnounce(Path());
  } else {
    SaveDivisionsAs();
  }
}

void Divisions::SaveDivisionsAs() {
  if (HeldByHelper()) return;
  FileDialogOptions options;
  options.initialFolder = parts_.dialogFolder();
  options.initialFileName = parts_.divisionsPath;
  // The dialog adds the extension itself, so that it asks before it replaces
  // the file the memo is written to.
  options.defaultExtension = ".txt";
  const std::optional<std::string> chosen = parts_.dialogs.SaveFile(options);
  if (!chosen) return;
  const std::string chosenPath = ResolveInFolder(*chosen, programFolder_);
  // The full path, so that the next start finds the file from any folder.
  const std::string path = FolderOfPath(chosenPath) + WithTxtExtension(BareNameOfPath(chosenPath));
  WriteAndAnnounce(path);
  parts_.divisionsPath = path;
}

void Divisions::SilentLoadPools() {
  if (!parts_.files.Exists(Path())) return;
  unreadFile_ = true;  // until the load below succeeds
  Load(Path());
}

void Divisions::HandOver() {
  dialogState_.lines = lines_;
  dialogState_.selected = lines_.empty() ? -1 : 0;
}

void Divisions::PickDivision() {
  if (!dialog_->Pick(dialogState_)) return;
  ShowCaption(dialogState_.caption + kCaptionSpaces);
  parts_.helperSignals.AnnounceFromHelper();
}

// ---- The remote helper ----------------------------------------------------------

void Divisions::HelperLockChanged() {
  page_->ShowDivisionsLocked(HeldByHelper());
}

void Divisions::ReloadFromHelper(const std::string& announcedPath) {
  const std::string path = ResolveInFolder(announcedPath, programFolder_);
  DivisionList lines =
      SplitTextLines(ReadNamedListFile(parts_.files, path, kMaxAnnouncedFileBytes));
  parts_.divisionsPath = path;
  TakeLines(std::move(lines), path);
}

void Divisions::ShowCaption(const std::string& caption) {
  for (const char* label : kDivisionCopies) parts_.board.SetCaption(label, caption);
}

}  // namespace tk
