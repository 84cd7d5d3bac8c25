// TFormpickplayer, the pick dialog: two slots for Blue and White filled from
// the pick list, a filter that narrows the list to the entries holding the
// typed text, and the armed slot's flashing indicator.
#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>
#include <optional>

#include "players/pairing.h"
#include "players/pick_slots.h"
#include "ui/guard.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tk::ui {

class ClickLabel;
class PickListModel;

class TFormpickplayer : public QDialog, public PickPlayersView {
  Q_OBJECT
 public:
  // The flash tick runs through `runner`, as every timer of the program does.
  explicit TFormpickplayer(EventRunner& runner, QWidget* parent = nullptr);
  ~TFormpickplayer() override;

  std::optional<std::pair<std::string, std::string>> Pick(const PickRequest& request) override;

  // What the dialog shows, for the tests.
  const PickSlots* Slots() const { return slots_ ? &*slots_ : nullptr; }
  QListView* List() const { return list_; }
  QLineEdit* Filter() const { return filter_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Arm(PickSlot slot);
  void Chosen(int row);
  void FilterChanged();
  void OkAreaClicked(ClickLabel* area);
  void ShowSlots();

  EventRunner& runner_;
  std::optional<PickSlots> slots_;
  const std::vector<PickEntry>* entries_ = nullptr;  // while shown
  PickListModel* model_ = nullptr;
  ClickLabel* player1_ = nullptr;     // Panel6
  ClickLabel* player2_ = nullptr;     // Panel7
  ClickLabel* indicator1_ = nullptr;  // Panel8
  ClickLabel* indicator2_ = nullptr;  // Panel9
  ClickLabel* okLeft_ = nullptr;      // Panel10
  ClickLabel* okRight_ = nullptr;     // Panel11
  QLineEdit* filter_ = nullptr;
  QListView* list_ = nullptr;
  QTimer flash_;               // Timer1
  bool quiet_ = false;         // the dialog's own moves of the selection choose nothing
  bool clickRepeats_ = false;  // the mouse went down on the entry already selected
};

}  // namespace tk::ui
