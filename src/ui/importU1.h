// TFormImport, "Import Player List": which column of a spreadsheet's text
// file holds which field, the delimiter and the heading row; a button that
// chooses the file and previews its first lines split into columns as they
// would be imported, following every change of a choice; and "Import".
#pragma once

#include <QDialog>
#include <array>

#include "players/player_import.h"
#include "ui/guard.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace tk::ui {

class TFormImport : public QDialog, public ImportView {
  Q_OBJECT
 public:
  // The dialog's buttons run the import's operations through `runner`.
  TFormImport(PlayerImport& import, EventRunner& runner, QWidget* parent = nullptr);

  // ImportView
  void ShowImportDialog(const ImportChoices& choices) override;
  void ShowImportPreview(const std::string& file, const ImportPreview& preview) override;
  void CloseImportDialog() override { accept(); }

 private:
  void ShowChoices(const ImportChoices& choices);
  ImportChoices ReadChoices() const;
  void ChoiceChanged();

  PlayerImport& import_;
  EventRunner& runner_;
  std::array<QComboBox*, kImportedFields> columns_{};  // ComboBox1 .. ComboBox6
  QComboBox* delimiter_ = nullptr;                     // ComboBoxDelimiter
  QCheckBox* headingRow_ = nullptr;                    // CheckBox1
  QLabel* file_ = nullptr;
  QTableWidget* preview_ = nullptr;
  bool showing_ = false;  // the dialog's own setting of its choices
};

}  // namespace tk::ui
