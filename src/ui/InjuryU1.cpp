/*
 * Builds the modal injury and time-out window: a large LCD panel showing the timer text, with
 * Play, Pause, Reset, mode and Close links laid over its top-left corner, and a one-line message
 * box below it. Every link click, menu entry, F1 to F3 key, message edit and window close becomes
 * an operation on the program's injury timer, run through the owner window's RunEvent. The timer
 * answers through the InjuryView calls, which set the panel text, the mode link's caption and the
 * message. FitDisplay shrinks the digits whenever the text or the window size changes, so the
 * whole time stays visible.
 */
#include "ui/InjuryU1.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/forms/formsSupport.h"
#include "ui/judoUnit1.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

constexpr const char* kCaption = "Injuries TimeOuts and Messages";
constexpr std::uint32_t kGreen = 0x55FF55;
constexpr std::uint32_t kDigits = 0x333333;
constexpr int kBevel = 6;
// 187 pixels is 140 points at 96 dots per inch: 140 × 96 / 72 = 186.7, rounded to 187.
constexpr int kDisplayPixels = 187;  // 140 point
constexpr int kMessageHeight = 31;

}  // namespace

TFormInjury::TFormInjury(Program& program, TFormjudo& owner, QWidget* parent)
    : QDialog(parent), program_(program), owner_(owner) {
  setWindowTitle(kCaption);
  setModal(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  display_ = new QLabel("0:00 ", this);
  display_->setObjectName("Panel1");
  display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  display_->setLineWidth(kBevel);
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFont(LcdFont(LcdSegments::Seven, kDisplayPixels, true));
  Paint(display_, kGreen, kDigits);
  column->addWidget(display_, 1);

  // The links' layout belongs to the panel itself, so they sit over its top-left corner inside the
  // bevel, and the closing stretch keeps them packed at the top.
  auto* links = new QVBoxLayout(display_);
  links->setContentsMargins(kBevel + 6, kBevel + 4, 0, 0);
  links->setSpacing(2);
  links->addWidget(Link("Label1", "Play  F1", [](InjuryTimer& t) { t.Play(); }));
  links->addWidget(Link("Label2", "Pause  F2", [](InjuryTimer& t) { t.Pause(); }));
  links->addWidget(Link("Label4", "Reset  F3", [](InjuryTimer& t) { t.Reset(); }));
  // Kept so that ShowModeLink can set its caption to whatever the timer reports.
  modeLink_ = Link("Label5", "Clock", [](InjuryTimer& t) { t.SwitchMode(); });
  links->addWidget(modeLink_);
  links->addWidget(Link("Label3", "Close", [](InjuryTimer& t) { t.Close(); }));
  links->addStretch(1);

  message_ = new QPlainTextEdit(this);
  message_->setObjectName("Memo1");
  message_->setFixedHeight(kMessageHeight);
  message_->setFrameShape(QFrame::NoFrame);
  message_->setLineWrapMode(QPlainTextEdit::NoWrap);
  message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  message_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  message_->setPlaceholderText("Type your message here");
  message_->setToolTip("Type your message here");
  message_->setFont(ToQFont(Font{"Arial", 16, true}));
  Paint(message_, kGreen, 0x000000);
  // Each keystroke sends the whole text of the box to the timer.
  connect(message_, &QPlainTextEdit::textChanged, this, [this] {
    const std::string text = FromQString(message_->toPlainText());
    Run([&](InjuryTimer& t) { t.SetMessage(text); });
  });
  column->addWidget(message_);

  menu_ = new QMenu(this);
  const std::pair<const char*, std::function<void(InjuryTimer&)>> entries[] = {
      {"Play", [](InjuryTimer& t) { t.Play(); }},
      {"Pause", [](InjuryTimer& t) { t.Pause(); }},
      {"Reset", [](InjuryTimer& t) { t.Reset(); }},
  };
  // Paired with entries by index: F1 plays, F2 pauses and F3 resets.
  const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const auto operation = entries[i].second;
    // The key is written beside the entry; the window's own shortcut takes it.
    QAction* action = menu_->addAction(QString::fromLatin1(entries[i].first) + '\t' +
                                       QKeySequence(keys[i]).toString(QKeySequence::NativeText));
    connect(action, &QAction::triggered, this, [this, operation] { Run(operation); });
    // The keys work anywhere in the window, the message box included.
    auto* shortcut = new QShortcut(QKeySequence(keys[i]), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, operation] { Run(operation); });
  }

  // Closed by its frame or Escape as by "Close": the next showing starts at zero.
  connect(this, &QDialog::finished, this,
          [this] { Run([](InjuryTimer& t) { t.WindowClosed(); }); });
  resize(900, 420);
}

ClickLabel* TFormInjury::Link(const char* name, const char* caption,
                              std::function<void(InjuryTimer&)> click) {
  auto* link = new ClickLabel(QString::fromLatin1(caption), display_);
  link->setObjectName(QString::fromLatin1(name));
  QFont font = ToQFont(Font{"Arial", 9, true});
  font.setUnderline(true);
  link->setFont(font);
  link->setCursor(Qt::PointingHandCursor);
  SetTextColour(link, 0x000080);
  link->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  // A click runs the given operation through Run, like every other event of this window.
  link->onClick = [this, click = std::move(click)] { Run(click); };
  return link;
}

void TFormInjury::Run(const std::function<void(InjuryTimer&)>& operation) {
  // Every operation reaches the timer only from inside the owner's RunEvent, and the timer is
  // fetched from the program again on each call.
  owner_.RunEvent([&] { operation(program_.Injury()); });
}

void TFormInjury::ShowInjuryWindow() {
  // Blocks in the dialog's own event loop until done ends it.
  exec();
}

void TFormInjury::CloseInjuryWindow() {
  // done ends exec and emits finished, so the constructor's handler still tells the timer that the
  // window closed. When the window is hidden, nothing happens.
  if (isVisible()) done(QDialog::Accepted);
}

void TFormInjury::ShowDisplay(const std::string& text) {
  display_->setText(ToQString(text));
  FitDisplay();
}

void TFormInjury::ShowModeLink(const std::string& text) {
  modeLink_->setText(ToQString(text));
}

void TFormInjury::ShowInjuryMessage(const std::string& text) {
  const QString shown = ToQString(text);
  // An unchanged text is skipped, which leaves the cursor where it is. The blocker stops
  // setPlainText from firing textChanged, which would otherwise send the timer's own message back
  // to it as an edit.
  if (message_->toPlainText() == shown) return;
  QSignalBlocker quiet(message_);
  message_->setPlainText(shown);
}

void TFormInjury::contextMenuEvent(QContextMenuEvent* event) {
  // popup does not block, unlike exec.
  menu_->popup(event->globalPos());
}

void TFormInjury::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The digits are fitted again to the panel's new size.
  FitDisplay();
}

// 140 points as designed; smaller only when the window is too small for it,
// so the whole time always shows.
void TFormInjury::FitDisplay() {
  QFont font = LcdFont(LcdSegments::Seven, kDisplayPixels, true);
  const QFontMetrics metrics(font);
  // 140 pixels of width are held back as well as the two bevels. Each room is at least 1, so the
  // ratios below stay defined.
  const int roomWide = std::max(1, display_->width() - 2 * kBevel - 140);
  const int roomHigh = std::max(1, display_->height() - 2 * kBevel);
  const int wide = std::max(1, metrics.horizontalAdvance(display_->text()));
  const int high = std::max(1, metrics.height());
  // Example: a panel 600 wide and 300 high gives 448 by 288 of room. Text measuring 896 by 240
  // gives min(1, 0.5, 1.2), a scale of 0.5, so the digits are set to 93 pixels.
  const double scale = std::min({1.0, double(roomWide) / wide, double(roomHigh) / high});
  // The size is never set below 12 pixels. At full scale the designed 187-pixel font is set back,
  // so enlarging the window restores it.
  if (scale < 1.0) font.setPixelSize(std::max(12, static_cast<int>(kDisplayPixels * scale)));
  display_->setFont(font);
}

}  // namespace tk::ui
