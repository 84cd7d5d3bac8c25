/*
 * Builds the settings page where the divisions list is edited as plain text. Its buttons call the
 * Divisions open, save and save-as operations through the handler guard. Each memo edit hands the
 * whole text back to EditLines as lines. The Show calls fill the memo, the file panel and the lock
 * state without those changes coming back as edits.
 */
#include "ui/forms/divisionsPage.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "program/program.h"
#include "ui/qtText.h"

namespace tk::ui {

DivisionList MemoLines(const QString& text, const DivisionList& shown) {
  // Maps each shown line's text back to its stored bytes. When two shown lines read alike, the
  // later one wins.
  QHash<QString, std::string> bytesShown;
  for (const std::string& line : shown) bytesShown.insert(ToQString(line), line);
  QStringList parts = text.split(QLatin1Char('\n'));
  // Example: "A\nB\n" splits into "A", "B" and "", and the last part is dropped, giving two lines.
  // An empty text splits into a single "", which is dropped, giving no lines.
  if (text.isEmpty() || text.endsWith(QLatin1Char('\n'))) parts.removeLast();
  DivisionList lines;
  lines.reserve(static_cast<std::size_t>(parts.size()));
  for (const QString& part : parts) {
    const auto found = bytesShown.constFind(part);
    // A line still reading as a shown line returns that line's stored bytes rather than a fresh
    // conversion.
    lines.push_back(found != bytesShown.cend() ? *found : FromQString(part));
  }
  return lines;
}

DivisionsPage::DivisionsPage(Program& program, QWidget* parent)
    : QWidget(parent), program_(program), guard_(MessageBoxGuard(this)) {
  auto* column = new QVBoxLayout(this);
  QLabel* howTo = new QLabel("Edit this list of divisions or pools as ordinary text.", this);
  howTo->setObjectName("Label102");
  column->addWidget(howTo);
  QLabel* rule = new QLabel(
      "The scoreboard will display only the text up until the first bracket on the line.  Any "
      "text within the brackets is for the table operators help only.     ",
      this);
  rule->setObjectName("Label103");
  rule->setWordWrap(true);
  column->addWidget(rule);

  auto* buttons = new QHBoxLayout;
  Divisions& divisions = program_.GetDivisions();
  const std::pair<const char*, const char*> actions[] = {
      {"SpeedButton36", "Open"}, {"SpeedButton37", "Save"}, {"SpeedButton38", "Save AS . . ."}};
  // Paired with actions by index: Open, Save, Save AS.
  void (Divisions::*const operations[])() = {&Divisions::OpenDivisions, &Divisions::SaveDivisions,
                                             &Divisions::SaveDivisionsAs};
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    auto* button = new QPushButton(QString::fromLatin1(actions[i].second), this);
    button->setObjectName(QString::fromLatin1(actions[i].first));
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    // divisions refers to the program's own Divisions, so each click calls its operation on that
    // same object.
    connect(button, &QPushButton::clicked, this, [this, &divisions, operation = operations[i]] {
      guard_([&] { (divisions.*operation)(); });
    });
    buttons->addWidget(button);
    lockable_.push_back(button);
  }
  buttons->addStretch(1);
  column->addLayout(buttons);

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo3");
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(memo_, &QPlainTextEdit::textChanged, this,
          [this] { program_.GetDivisions().EditLines(MemoLines(memo_->toPlainText(), shown_)); });
  column->addWidget(memo_, 1);
  lockable_.push_back(memo_);
  lockNotice_ = new QLabel(kHelperLockNotice, this);
  lockNotice_->setObjectName("Label106");
  SetTextColour(lockNotice_, kHelperRed);
  lockNotice_->hide();
  column->addWidget(lockNotice_);

  file_ = new QLabel(this);
  file_->setObjectName("Panel49");
  file_->setFrameShape(QFrame::Panel);
  file_->setFrameShadow(QFrame::Sunken);
  file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(file_);
}

void DivisionsPage::ShowLines(const DivisionList& lines) {
  // Stored before the memo is filled, so that MemoLines compares later edits against exactly these
  // lines.
  shown_ = lines;
  QStringList texts;
  for (const std::string& line : lines) texts.push_back(ToQString(line));
  // Blocks textChanged, so that filling the memo is not sent back to EditLines as an edit.
  QSignalBlocker quiet(memo_);
  memo_->setPlainText(texts.join(QLatin1Char('\n')));
}

void DivisionsPage::ShowFile(const std::string& path) {
  file_->setText(ToQString(path));
}

void DivisionsPage::ShowDivisionsLocked(bool locked) {
  // The file panel is not in the list, so its path stays selectable while the page is locked.
  for (QWidget* widget : lockable_) widget->setEnabled(!locked);
  lockNotice_->setVisible(locked);
}

}  // namespace tk::ui
