/*
 * Opens a printable sheet, a web page in the program folder, through a modal print dialog that
 * closes itself a fixed time after Ok. PrintSheet sets the path and clears any pending close
 * before showing. Ok opens the page or reports it missing and starts the close timer, which only
 * fires when the owner calls RunDueTicks.
 */
#include "records/print_sheets.h"

#include <utility>

namespace tk {

const char* SheetFileName(Sheet sheet) {
  // Only two sheets exist, so anything other than Scoresheet is WeighIn.
  return sheet == Sheet::Scoresheet ? "scoresheet.html" : "rollcall.html";
}

PrintSheets::PrintSheets(const Files& files, Shell& shell, Dialogs& dialogs, const Clock& clock,
                         std::string programFolder)
    : files_(files),
      shell_(shell),
      dialogs_(dialogs),
      clock_(clock),
      programFolder_(std::move(programFolder)) {}

void PrintSheets::PrintSheet(Sheet sheet) {
  // No separator is added between folder and file name, so the folder must end with one.
  document_ = programFolder_ + SheetFileName(sheet);
  // Without this, a timer left running by an earlier Ok could close the newly shown dialog.
  DialogShownOrClosed();
  view_->ShowPrintDialog();
}

void PrintSheets::Ok() {
  if (files_.Exists(document_)) {
    shell_.ShellOpen(document_, "", "");
  } else {
    dialogs_.ShowMessage(document_ + " not found.");
  }
  closeTimer_.Start(clock_.MonotonicMs());
}

void PrintSheets::Cancel() {
  CloseNow();
}

void PrintSheets::CloseNow() {
  closeTimer_.Stop();
  view_->ClosePrintDialog();
}

void PrintSheets::RunDueTicks() {
  if (closeTimer_.DueBy(clock_.MonotonicMs())) CloseNow();
}

}  // namespace tk
