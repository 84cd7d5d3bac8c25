// TFormdivisions: the divisions list as of the last settings apply, from which
// the operator takes the caption of both division labels, or types one.
#pragma once

#include <QDialog>

#include "players/divisions.h"

class QLineEdit;
class QListWidget;

namespace tk::ui {

class TFormdivisions : public QDialog, public DivisionsDialogView {
  Q_OBJECT
 public:
  explicit TFormdivisions(QWidget* parent = nullptr);
  bool Pick(DivisionDialogState& state) override;

 private:
  QLineEdit* caption_ = nullptr;  // Edit1
  QListWidget* lines_ = nullptr;  // ListBox1
};

}  // namespace tk::ui
