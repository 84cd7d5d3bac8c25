// TFormslave2, the public window: a copy of the board without controls for
// the competitors and the audience, dragged onto the public monitor. It
// follows the operator's board by the program's copy tick twice a second.
#pragma once

#include <QTimer>
#include <QWidget>

#include "program/program.h"
#include "ui/guard.h"

namespace tk::ui {

class BoardWidget;
class TFormjudo;

class TFormslave2 : public QWidget, public PublicWindowView {
  Q_OBJECT
 public:
  // A window of its own that the window system keeps in front of the
  // operator's window `owner`, which runs every event of this window.
  TFormslave2(Program& program, TFormjudo& owner, QWidget* parent);
  ~TFormslave2() override;

  BoardWidget& Board() { return *board_; }
  void RefreshBoard();
  bool CopyTimerActive() const { return copyTimer_.isActive(); }

  // PublicWindowView
  void ShowAt(int left, int top, int width, int height) override;
  void Close() override { hide(); }
  void SetState(SlaveWindowState state) override;
  void SetFrameless(bool frameless) override;
  ScreenRect PublicWindowGeometry() const override;
  // The program ends: the window goes without telling the program.
  void HideForExit() { hide(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Shows the window in its state, in front, leaving the keyboard where it is.
  void ShowInFront();

  Program& program_;
  TFormjudo& owner_;
  BoardWidget* board_ = nullptr;
  // The copy tick, 500 ms while the window is shown.
  QTimer copyTimer_;
};

}  // namespace tk::ui
