// The " Players  " page of the settings window: the player list as a grid
// (StringGrid1) with its buttons, the two name options and the status line.
// A click on a heading sorts, a double click edits, and while Ctrl is held
// the rows show a handle by which a row is dragged into a manual order.
#pragma once

#include <QWidget>
#include <vector>

#include "players/players.h"
#include "ui/forms/formsSupport.h"

class QTableView;
class QPushButton;
class QLabel;

namespace tk {
class Program;
}

namespace tk::ui {

class SettingsPage;
class PlayersModel;

class PlayersPage : public QWidget, public PlayersPageView {
  Q_OBJECT
 public:
  // The name options are fields of `settings`, which keeps them up to date.
  PlayersPage(Program& program, SettingsPage& settings, QWidget* parent = nullptr);
  ~PlayersPage() override;
  void SetGuard(HandlerGuard guard) { guard_ = std::move(guard); }

  // PlayersPageView
  void ShowList() override;
  void SelectRow(int row) override;
  void ShowStatus(const std::string& text) override;
  void EnableUndoUnpaid(bool enabled) override;
  void ShowPlayersLocked(bool locked) override;
  void ShowHelperNotice(const std::string& text) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* Action(const char* name, const char* caption, void (Players::*operation)());
  void ShowDragHandle(bool shown);
  void RowDragged(int fromVisual, int toVisual);

  Program& program_;
  HandlerGuard guard_;
  PlayersModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QPushButton* undoUnpaid_ = nullptr;
  // What a helper's lock disables.
  std::vector<QPushButton*> lockable_;
  QLabel* lockNotice_ = nullptr;  // Label105
  QLabel* status_ = nullptr;
  QLabel* helperNotice_ = nullptr;
  bool showing_ = false;  // the page's own updates of the selection
};

}  // namespace tk::ui
