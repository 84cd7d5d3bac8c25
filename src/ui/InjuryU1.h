// TFormInjury, "Injuries TimeOuts and Messages": the big stopwatch or clock
// with its links, and the one-line message under it. Shown modally; every
// event goes to the program's injury timer.
#pragma once

#include <QDialog>

#include "program/program.h"

class QLabel;
class QPlainTextEdit;
class QMenu;

namespace tk::ui {

class TFormjudo;
class ClickLabel;

class TFormInjury : public QDialog, public InjuryView {
  Q_OBJECT
 public:
  TFormInjury(Program& program, TFormjudo& owner, QWidget* parent);

  // InjuryView
  void ShowInjuryWindow() override;
  void CloseInjuryWindow() override;
  void ShowDisplay(const std::string& text) override;
  void ShowModeLink(const std::string& text) override;
  void ShowInjuryMessage(const std::string& text) override;

  QLabel* DisplayPanel() const { return display_; }
  QPlainTextEdit* MessageBox() const { return message_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Run(const std::function<void(InjuryTimer&)>& operation);
  ClickLabel* Link(const char* name, const char* caption, std::function<void(InjuryTimer&)> click);
  void FitDisplay();

  Program& program_;
  TFormjudo& owner_;
  QLabel* display_ = nullptr;
  ClickLabel* modeLink_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
  QMenu* menu_ = nullptr;
};

}  // namespace tk::ui
