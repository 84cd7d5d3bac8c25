/*
 * Builds the modal "Print" dialog, which lists the steps for printing from the browser, each with
 * a green bullet. The Ok and Cancel buttons and the finished signal each call one PrintSheets
 * member through Run. Run hands that call to owner_.RunEvent on program_.Printing().
 * ShowPrintDialog sizes, centres and runs the dialog, and ClosePrintDialog ends it from the
 * program's side.
 */
#include "ui/printU1.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/forms/formsSupport.h"
#include "ui/judoUnit1.h"

namespace tk::ui {

namespace {

constexpr std::uint32_t kBulletGreen = 0x008000;

struct Instruction {
  const char* bullet;
  const char* label;
  const char* text;
};
// One grid row per entry: the bullet frame goes in column 0 and the wrapped bold label in column
// 1, each with the object name given here.
constexpr Instruction kInstructions[] = {
    {"Panel1", "Label2",
     "From the browser`s PAGE SETUP (under FILE) menu make sure you tick the option which allows "
     "background colours and images to be printed."},
    {"Panel2", "Label3", "Set all headers and footers to be BLANK"},
    {"Panel3", "Label4", "Print the document from the browsers PRINT menu "},
};

// A points value of 0 or below keeps the inherited point size and only makes the font bold.
QLabel* BoldLabel(const char* name, const char* text, int points, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(true);
  if (points > 0) font.setPointSize(points);
  label->setFont(font);
  return label;
}

}  // namespace

TFormPrint::TFormPrint(Program& program, TFormjudo& owner, QWidget* parent)
    : QDialog(parent), program_(program), owner_(owner) {
  setWindowTitle("Print");
  setModal(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 16, 18, 12);
  column->setSpacing(12);
  column->addWidget(
      BoldLabel("Label1", "The document will be displayed in your browser . . .", 10, this));

  auto* steps = new QGridLayout;
  steps->setHorizontalSpacing(10);
  steps->setVerticalSpacing(10);
  int row = 0;
  for (const Instruction& step : kInstructions) {
    auto* bullet = new QFrame(this);
    bullet->setObjectName(QString::fromLatin1(step.bullet));
    bullet->setFixedSize(10, 10);
    Paint(bullet, kBulletGreen, kBulletGreen);
    // Top-aligned so the bullet stays level with the first line of a wrapped label.
    steps->addWidget(bullet, row, 0, Qt::AlignTop | Qt::AlignHCenter);
    steps->addWidget(BoldLabel(step.label, step.text, 0, this), row, 1);
    ++row;
  }
  // Only the text column takes extra width.
  steps->setColumnStretch(1, 1);
  column->addLayout(steps);
  column->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Ok");
  ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Cancel");
  cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  for (QPushButton* button : {ok, cancel}) {
    button->setMinimumWidth(90);
    buttons->addWidget(button);
  }
  column->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { Run(&PrintSheets::Ok); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run(&PrintSheets::Cancel); });
  // Escape or the frame's close box closes it too; a close stops the timer.
  connect(this, &QDialog::finished, this, [this] { Run(&PrintSheets::DialogShownOrClosed); });
  // With a fixed width, the word-wrapped labels set the height instead of widening the dialog.
  setFixedWidth(440);
}

void TFormPrint::Run(void (PrintSheets::*operation)()) {
  // A pointer to member lets one helper run Ok, Cancel or DialogShownOrClosed on the program's
  // printing sheets inside the owner's event run.
  owner_.RunEvent([&] { (program_.Printing().*operation)(); });
}

void TFormPrint::ShowPrintDialog() {
  // adjustSize comes first so that rect() has its final size before centring.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  exec();
}

void TFormPrint::ClosePrintDialog() {
  // done ends exec and emits finished, so DialogShownOrClosed runs here as it does for any other
  // close. A hidden dialog is left alone.
  if (isVisible()) done(QDialog::Accepted);
}

}  // namespace tk::ui
