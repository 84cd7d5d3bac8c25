// TFormPrint, the "Print" dialog: how to print a sheet from the browser,
// "Ok" to open it there, "Cancel". Shown modally in the middle of the
// screen; its buttons and its close go to the program's printable sheets.
#pragma once

#include <QDialog>

#include "program/program.h"

namespace tk::ui {

class TFormjudo;

class TFormPrint : public QDialog, public PrintView {
  Q_OBJECT
 public:
  TFormPrint(Program& program, TFormjudo& owner, QWidget* parent);

  // PrintView
  void ShowPrintDialog() override;
  void ClosePrintDialog() override;

 private:
  void Run(void (PrintSheets::*operation)());

  Program& program_;
  TFormjudo& owner_;
};

}  // namespace tk::ui
