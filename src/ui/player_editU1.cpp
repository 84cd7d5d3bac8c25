/*
 * Builds and runs the modal "Player Details" dialog. Edit fills the fields from a PlayerDetails
 * and a list of pool choices, centres the dialog on the primary screen and blocks in exec. Only on
 * accept does Read gather the fields back into a new PlayerDetails. Fill keeps a copy of the
 * details in filled_, and Read passes each field's text together with the matching filled value to
 * FromQStringKeeping.
 */
#include "ui/player_editU1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/forms/formsSupport.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

constexpr int kWidth = 448;
constexpr int kHeight = 342;

QLineEdit* Field(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

}  // namespace

TFormplayeredit::TFormplayeredit(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Player Details");
  setObjectName("TFormplayeredit");
  resize(kWidth, kHeight);
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  firstName_ = Field("Edit1", this);
  lastName_ = Field("Edit2", this);
  age_ = Field("Edit3", this);
  weight_ = Field("Edit4", this);
  form->addRow("First Name", firstName_);
  form->addRow("Surname", lastName_);
  form->addRow("Age", age_);
  form->addRow("Weight", weight_);

  auto* gender = new QGroupBox(this);
  gender->setObjectName("RadioGroupGender");
  // The two radio buttons share the group box as parent, so checking one unchecks the other.
  auto* choices = new QHBoxLayout(gender);
  male_ = new QRadioButton("Male", gender);
  female_ = new QRadioButton("Female", gender);
  choices->addWidget(male_);
  choices->addWidget(female_);
  form->addRow("Gender", gender);

  club_ = Field("Edit5", this);
  form->addRow("Club", club_);
  pool_ = new QComboBox(this);
  pool_->setObjectName("ComboBox1");
  // Editable so that a pool outside the choices can be typed; NoInsert keeps typed text out of the
  // list.
  pool_->setEditable(true);
  pool_->setInsertPolicy(QComboBox::NoInsert);
  form->addRow("Pool", pool_);
  paid_ = new QCheckBox(this);
  paid_->setObjectName("CheckBox1");
  form->addRow("Paid", paid_);
  column->addLayout(form);
  column->addStretch(1);

  column->addLayout(DialogButtons(*this, "Save"));
  // The buttons are looked up by object name among this dialog's children so they can join the tab
  // order.
  auto* save = findChild<QPushButton*>("BitBtn1");
  auto* cancel = findChild<QPushButton*>("BitBtn2");
  // The tab order is the order of the fields, the buttons last.
  QWidget* const order[] = {firstName_, lastName_, age_,  weight_, male_,
                            club_,      pool_,     paid_, save,    cancel};
  // setTabOrder links each widget to the next one, chaining the whole array in order.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFormplayeredit::Fill(const PlayerDetails& d, const std::vector<std::string>& poolChoices) {
  filled_ = d;
  firstName_->setText(ToQString(d.firstName));
  lastName_->setText(ToQString(d.lastName));
  age_->setText(ToQString(d.age));
  weight_->setText(ToQString(d.weight));
  (d.female ? female_ : male_)->setChecked(true);
  club_->setText(ToQString(d.club));
  pool_->clear();
  for (const std::string& line : poolChoices) pool_->addItem(ToQString(line));
  // The first choice is selected, and then setEditText replaces the shown text with the player's
  // own pool, which need not be in the list.
  if (pool_->count() > 0) pool_->setCurrentIndex(0);
  pool_->setEditText(ToQString(d.pool));
  paid_->setChecked(d.paid);
}

PlayerDetails TFormplayeredit::Read() const {
  PlayerDetails d;
  d.firstName = FromQStringKeeping(firstName_->text(), filled_.firstName);
  d.lastName = FromQStringKeeping(lastName_->text(), filled_.lastName);
  d.age = FromQStringKeeping(age_->text(), filled_.age);
  d.weight = FromQStringKeeping(weight_->text(), filled_.weight);
  d.female = female_->isChecked();
  d.club = FromQStringKeeping(club_->text(), filled_.club);
  // currentText of the editable box is whatever is typed or shown, not only a listed choice.
  d.pool = FromQStringKeeping(pool_->currentText(), filled_.pool);
  d.paid = paid_->isChecked();
  return d;
}

std::optional<PlayerDetails> TFormplayeredit::Edit(const PlayerDetails& details,
                                                   const std::vector<std::string>& poolChoices) {
  Fill(details, poolChoices);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  firstName_->setFocus();
  // Cancel, Escape or closing the window returns no details, and the fields are not read.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Read();
}

}  // namespace tk::ui
