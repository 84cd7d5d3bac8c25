/*
 * Builds the player-import dialog and passes each of the operator's actions to PlayerImport
 * through the EventRunner. The column, delimiter and heading choices are read as a whole by
 * ReadChoices and sent with SetChoices on any change. The program writes them back with
 * ShowChoices under showing_, so those writes are not sent again. ShowImportDialog fills the
 * choices and runs the dialog modally, and while it is open the program refreshes the file label
 * and the preview grid through ShowImportPreview.
 */
#include "ui/importU1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/forms/formsSupport.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

// Wider and taller than the choices alone need: the preview shows ten columns.
constexpr int kWidth = 720;
constexpr int kHeight = 600;
// Text colour of the heading row's cells in the preview grid.
constexpr std::uint32_t kHeadingRowText = 0x808080;
// Upper bound on a preview column's width after it is sized to its contents.
constexpr int kWidestColumn = 220;

// "Not Applicable", "Column  1" .. "Column  9", "Column 10".
QStringList ColumnChoices() {
  // Index 0 means the field is not imported and index c names column c, so a combo's current index
  // is the column number itself; arg(c, 2) pads to two places, giving "Column  1" and "Column 10".
  QStringList choices{"Not Applicable"};
  for (int c = 1; c <= kImportColumns; ++c) {
    choices << QStringLiteral("Column %1").arg(c, 2);
  }
  return choices;
}

}  // namespace

// Builds, top to bottom, the explanation, the choices form, the file row, the preview grid and the
// dialog buttons.
TFormImport::TFormImport(PlayerImport& import, EventRunner& runner, QWidget* parent)
    : QDialog(parent), import_(import), runner_(runner) {
  setWindowTitle("Import Player List");
  setObjectName("TFormImport");
  resize(kWidth, kHeight);
  auto* column = new QVBoxLayout(this);
  auto* about = new QLabel(
      "File to import should be a TAB delimited (preferably) or comma delimited text file as "
      "can be produced by applications such as Excel",
      this);
  about->setObjectName("Label1");
  about->setWordWrap(true);
  QFont bold = about->font();
  bold.setBold(true);
  about->setFont(bold);
  column->addWidget(about);

  const std::pair<const char*, const char*> questions[kImportedFields] = {
      {"Label2", "Which column number represents the players first name? "},
      {"Label3", "Which column number represents the players last name? "},
      {"Label5", "Which column number represents the players age? "},
      {"Label7", "Which column number represents the players weight? "},
      {"Label8", "Which column number represents the players gender? "},
      {"Label9", "Which column number represents the players Club or State? "},
  };
  auto* form = new QFormLayout;
  for (int f = 0; f < kImportedFields; ++f) {
    auto* label = new QLabel(QString::fromLatin1(questions[f].second), this);
    label->setObjectName(QString::fromLatin1(questions[f].first));
    auto* choice = new QComboBox(this);
    choice->setObjectName(QStringLiteral("ComboBox%1").arg(f + 1));
    choice->addItems(ColumnChoices());
    // addItems comes before connect, so filling the list, which makes index 0 current, sends no
    // SetChoices while the dialog is still being built.
    connect(choice, &QComboBox::currentIndexChanged, this, [this] { ChoiceChanged(); });
    columns_[static_cast<std::size_t>(f)] = choice;
    form->addRow(label, choice);
  }
  auto* delimiterLabel = new QLabel("Delimiter is - ", this);
  delimiterLabel->setObjectName("Label6");
  delimiter_ = new QComboBox(this);
  delimiter_->setObjectName("ComboBoxDelimiter");
  delimiter_->addItems({"Tab", "Comma"});
  // Connected after addItems for the same reason as the column choices.
  connect(delimiter_, &QComboBox::currentIndexChanged, this, [this] { ChoiceChanged(); });
  form->addRow(delimiterLabel, delimiter_);
  headingRow_ = new QCheckBox("First row is headings only", this);
  headingRow_->setObjectName("CheckBox1");
  connect(headingRow_, &QCheckBox::toggled, this, [this] { ChoiceChanged(); });
  form->addRow(headingRow_);
  column->addLayout(form);

  auto* fileRow = new QHBoxLayout;
  auto* choose = new QPushButton("Choose File and Preview...", this);
  choose->setObjectName("ButtonChooseFile");
  // Keeps this button from being the one Enter presses in the dialog.
  choose->setAutoDefault(false);
  connect(choose, &QPushButton::clicked, this,
          [this] { runner_.RunEvent([this] { import_.ChooseFile(); }); });
  fileRow->addWidget(choose);
  file_ = new QLabel(this);
  file_->setObjectName("LabelPreviewFile");
  // The path can be selected and copied but not edited.
  file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fileRow->addWidget(file_, 1);
  column->addLayout(fileRow);

  preview_ = new QTableWidget(this);
  preview_->setObjectName("PreviewGrid");
  // The preview is read-only and shows no selection.
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setSelectionMode(QAbstractItemView::NoSelection);
  preview_->setWordWrap(false);
  preview_->verticalHeader()->setDefaultSectionSize(18);
  column->addWidget(preview_, 1);

  column->addLayout(DialogButtons(*this, "Import"));
  auto* importButton = findChild<QPushButton*>("BitBtn1");
  // "Import" closes the dialog only when the import went through.
  disconnect(importButton, &QPushButton::clicked, this, &QDialog::accept);
  // Import runs under the runner like every other handler of the dialog.
  connect(importButton, &QPushButton::clicked, this,
          [this] { runner_.RunEvent([this] { import_.ImportPlayers(); }); });
}

void TFormImport::ShowChoices(const ImportChoices& choices) {
  // Each setCurrentIndex below raises ChoiceChanged; showing_ drops those, so the program never
  // gets back a mix of old and new choices one field at a time.
  showing_ = true;
  for (int f = 0; f < kImportedFields; ++f) {
    columns_[static_cast<std::size_t>(f)]->setCurrentIndex(
        choices.columns[static_cast<std::size_t>(f)]);
  }
  // Item 1 is "Comma"; any other delimiter shows as "Tab", the mapping ReadChoices reverses.
  delimiter_->setCurrentIndex(choices.delimiter == ImportDelimiter::Comma ? 1 : 0);
  headingRow_->setChecked(choices.headingRow);
  showing_ = false;
}

ImportChoices TFormImport::ReadChoices() const {
  ImportChoices choices;
  for (int f = 0; f < kImportedFields; ++f) {
    choices.columns[static_cast<std::size_t>(f)] =
        columns_[static_cast<std::size_t>(f)]->currentIndex();
  }
  choices.delimiter =
      delimiter_->currentIndex() == 1 ? ImportDelimiter::Comma : ImportDelimiter::Tab;
  choices.headingRow = headingRow_->isChecked();
  return choices;
}

void TFormImport::ChoiceChanged() {
  if (showing_) return;
  // Sends every choice at once, not just the one that changed.
  runner_.RunEvent([this] { import_.SetChoices(ReadChoices()); });
}

void TFormImport::ShowImportDialog(const ImportChoices& choices) {
  ShowChoices(choices);
  // exec blocks until the dialog closes; the handlers connected above run inside its loop.
  exec();
}

void TFormImport::ShowImportPreview(const std::string& file, const ImportPreview& preview) {
  // Without a file only the note is shown; with one the label reads the path followed by the note
  // in parentheses.
  file_->setText(file.empty() ? ToQString(preview.note)
                              : ToQString(file) + "   (" + ToQString(preview.note) + ")");
  // clear removes the cells and header labels but keeps the row and column counts, which are set
  // again below.
  preview_->clear();
  QStringList headings;
  for (const std::string& heading : preview.columnHeadings) headings << ToQString(heading);
  preview_->setColumnCount(static_cast<int>(headings.size()));
  preview_->setHorizontalHeaderLabels(headings);
  // A heading row takes grid row 0 and pushes the records down one: with headings and three
  // records there are four rows, named "headings", "1", "2" and "3".
  const int first = preview.headingRow ? 1 : 0;
  preview_->setRowCount(first + static_cast<int>(preview.records.size()));
  QStringList rowNames;
  const auto fill = [&](int row, const ImportRecord& record, bool heading) {
    for (std::size_t c = 0; c < record.size(); ++c) {
      auto* cell = new QTableWidgetItem(ToQString(record[c]));
      if (heading) {
        QFont italic = cell->font();
        italic.setItalic(true);
        cell->setFont(italic);
        cell->setForeground(QColor(static_cast<QRgb>(kHeadingRowText)));
      }
      preview_->setItem(row, static_cast<int>(c), cell);
    }
  };
  if (preview.headingRow) {
    fill(0, *preview.headingRow, true);
    rowNames << "headings";
  }
  for (std::size_t r = 0; r < preview.records.size(); ++r) {
    fill(first + static_cast<int>(r), preview.records[r], false);
    rowNames << QString::number(r + 1);
  }
  preview_->setVerticalHeaderLabels(rowNames);
  // Columns are first sized to their contents and then capped: a 300-pixel column becomes 220, an
  // 80-pixel one stays 80.
  preview_->resizeColumnsToContents();
  for (int c = 0; c < preview_->columnCount(); ++c) {
    preview_->setColumnWidth(c, std::min(preview_->columnWidth(c), kWidestColumn));
  }
}

}  // namespace tk::ui
