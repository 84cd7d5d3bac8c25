// The printable sheets: a score sheet and a weigh-in sheet that lie beside
// the program as web pages. The print dialog says how to print them from the
// browser, opens the chosen one there and closes itself three seconds later.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/view_slot.h"
#include "util/monotonic_timer.h"

namespace tk {

enum class Sheet { Scoresheet, WeighIn };

// The file of a sheet in the program folder.
const char* SheetFileName(Sheet sheet);

// What the print dialog does for its owner.
class PrintView {
 public:
  virtual ~PrintView() = default;
  // Shown modally; returns when the dialog has closed.
  virtual void ShowPrintDialog() {}
  virtual void ClosePrintDialog() {}
};

class PrintSheets {
 public:
  static constexpr std::int64_t kCloseAfterMs = 3000;

  PrintSheets(const Files& files, Shell& shell, Dialogs& dialogs, const Clock& clock,
              std::string programFolder);

  void Attach(PrintView& view) { view_.Attach(view); }

  // "Print a Scoresheet", "Print a Weigh-in Sheet": the dialog for that sheet.
  void PrintSheet(Sheet sheet);
  const std::string& Document() const { return document_; }
  // "Ok": the sheet goes to the browser (or the operator reads that it is
  // missing), and the dialog closes three seconds later; a second "Ok"
  // opens it again without putting the close off.
  void Ok();
  // "Cancel": the dialog closes at once.
  void Cancel();
  // The dialog was shown or closed, by whatever means.
  void DialogShownOrClosed() { closeTimer_.Stop(); }
  bool CloseTimerOn() const { return closeTimer_.On(); }

  std::optional<std::int64_t> NextDueMs() const { return closeTimer_.DueMs(); }
  void RunDueTicks();

 private:
  void CloseNow();

  const Files& files_;
  Shell& shell_;
  Dialogs& dialogs_;
  const Clock& clock_;
  std::string programFolder_;
  std::string document_;
  MonotonicTimer closeTimer_{kCloseAfterMs};
  ViewSlot<PrintView> view_;
};

}  // namespace tk
