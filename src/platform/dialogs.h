// The dialogs port: message boxes, confirmations and file choosers, so that an
// operation can ask the operator mid-way and a test can answer for them.
#pragma once

#include <optional>
#include <string>

namespace tk {

enum class ConfirmButtons { YesCancel, YesNo };
enum class Answer { Yes, No, Cancel };

struct FileDialogOptions {
  std::string title;
  std::string filter;            // "WAV audio files |*.wav"
  std::string defaultExtension;  // ".wav"
  std::string initialFolder;     // empty: the dialog's own default
  std::string initialFileName;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // A message that does not wait for the operator: a failure in a timer's
  // tick is shown this way, so that no box ever holds up the clocks. A notice
  // still shown is replaced by the new text.
  virtual void ShowNotice(const std::string& text) = 0;
  virtual Answer Confirm(const std::string& text, ConfirmButtons buttons) = 0;
  // The chosen file's full path, or nothing when the operator cancels.
  virtual std::optional<std::string> OpenFile(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogOptions& options) = 0;

};

}  // namespace tk
