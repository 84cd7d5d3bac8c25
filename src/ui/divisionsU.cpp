/*
 * Shows a list of division lines and an editable caption. Clicking a line copies that line's
 * caption into the box, and double-clicking also accepts the dialog. Pick loads the dialog from
 * the state, runs it modally near the screen's top-left corner and writes the chosen row and
 * caption back.
 */
#include "ui/divisionsU.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/forms/formsSupport.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

constexpr int kWidth = 286;
constexpr int kHeight = 568;
constexpr int kPlace = 30;  // from the screen's left and top edges

}  // namespace

TFormdivisions::TFormdivisions(QWidget* parent) : QDialog(parent) {
  setWindowTitle("FormDivisions");
  setObjectName("TFormdivisions");
  resize(kWidth, kHeight);
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel("Weight Caption", this);
  title->setObjectName("Label1");
  column->addWidget(title);
  caption_ = new QLineEdit(this);
  caption_->setObjectName("Edit1");
  column->addWidget(caption_);
  lines_ = new QListWidget(this);
  lines_->setObjectName("ListBox1");
  column->addWidget(lines_, 1);
  connect(lines_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    caption_->setText(ToQString(DivisionCaptionOfLine(FromQString(item->text()))));
  });
  connect(lines_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    caption_->setText(ToQString(DivisionCaptionOfLine(FromQString(item->text()))));
    accept();
  });

  column->addLayout(DialogButtons(*this));
}

bool TFormdivisions::Pick(DivisionDialogState& state) {
  lines_->clear();
  for (const std::string& line : state.lines) lines_->addItem(ToQString(line));
  // A selection out of range, such as -1, leaves no row current.
  if (state.selected >= 0 && state.selected < lines_->count())
    lines_->setCurrentRow(state.selected);
  caption_->setText(ToQString(state.caption));
  move(kPlace, kPlace);
  const bool ok = exec() == QDialog::Accepted;
  // Both values are written back even on Cancel, and the return value tells the caller whether to
  // use them. currentRow gives -1 when no row is current.
  state.selected = lines_->currentRow();
  state.caption = FromQString(caption_->text());
  return ok;
}

}  // namespace tk::ui
