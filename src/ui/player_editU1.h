// TFormplayeredit, "Player Details": the fields of one player for "Add
// Player" and "Edit Player".
#pragma once

#include <QDialog>

#include "players/players.h"

class QLineEdit;
class QRadioButton;
class QComboBox;
class QCheckBox;

namespace tk::ui {

class TFormplayeredit : public QDialog, public PlayerEditView {
  Q_OBJECT
 public:
  explicit TFormplayeredit(QWidget* parent = nullptr);
  std::optional<PlayerDetails> Edit(const PlayerDetails& details,
                                    const std::vector<std::string>& poolChoices) override;

 private:
  void Fill(const PlayerDetails& details, const std::vector<std::string>& poolChoices);
  PlayerDetails Read() const;

  QLineEdit* firstName_ = nullptr;
  QLineEdit* lastName_ = nullptr;
  QLineEdit* age_ = nullptr;
  QLineEdit* weight_ = nullptr;
  QRadioButton* male_ = nullptr;
  QRadioButton* female_ = nullptr;
  QLineEdit* club_ = nullptr;
  QComboBox* pool_ = nullptr;
  QCheckBox* paid_ = nullptr;
  PlayerDetails filled_;  // what the fields were filled from
};

}  // namespace tk::ui
