/*
 * Runs the slideshow window: a top-level window showing a text or picture slide inside a bevelled
 * frame, an LCD-style clock strip and a help strip with a state box. Keys, menu choices, clicks on
 * the slide and hides all go through the main window's RunEvent to the program's Slideshow, which
 * answers by calling ShowSlide, ShowState, ShowDateTime, SetTextSize, SetMaximised and
 * PlaceAndShow. The clock's font is fitted to the window's width whenever its text or the window's
 * size changes.
 */
#include "ui/movieShowU2.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/fonts.h"
#include "ui/forms/formsSupport.h"
#include "ui/judoUnit1.h"
#include "ui/pictures.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

constexpr const char* kCaption = "Welcome";
constexpr const char* kHelpLine =
    "Right click= menu   <Prev. Next >  Enter =Start/Stop show   PgUp-Dn=Grow-Shrink font   "
    "Other keys = close  ";
constexpr int kHelpStripHeight = 18;
constexpr int kStateBoxWidth = 138;
constexpr int kClockStripHeight = 80;
constexpr int kClockPixels = 64;  // 48 point
constexpr int kSlideBevel = 5;
constexpr std::uint32_t kClockColour = 0xFFCC00;

// Return and the keypad's Enter are both Enter; every key not listed is Other, and the Slideshow
// decides what each one does.
SlideshowKey KeyOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return SlideshowKey::Enter;
    case Qt::Key_PageUp:
      return SlideshowKey::PageUp;
    case Qt::Key_PageDown:
      return SlideshowKey::PageDown;
    case Qt::Key_Left:
      return SlideshowKey::Left;
    case Qt::Key_Right:
      return SlideshowKey::Right;
    case Qt::Key_Up:
      return SlideshowKey::Up;
    case Qt::Key_Down:
      return SlideshowKey::Down;
    default:
      return SlideshowKey::Other;
  }
}

QLabel* SunkenBox(const QString& text, QWidget* parent) {
  auto* box = new QLabel(text, parent);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return box;
}

}  // namespace

TFormMovie::TFormMovie(Program& program, TFormjudo& owner, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), owner_(owner) {
  setWindowTitle(kCaption);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::StrongFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  slideArea_ = new QFrame(this);
  slideArea_->setObjectName("Panel1");
  slideArea_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  slideArea_->setLineWidth(kSlideBevel);
  // The stacked layout shows either the text or the picture; margins equal to the bevel keep both
  // inside the raised frame.
  auto* slides = new QStackedLayout(slideArea_);
  slides->setContentsMargins(kSlideBevel, kSlideBevel, kSlideBevel, kSlideBevel);
  memo_ = new QLabel(slideArea_);
  memo_->setObjectName("Memo1");
  memo_->setWordWrap(true);
  memo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text, so a slide's text is never read as rich text.
  memo_->setTextFormat(Qt::PlainText);
  image_ = new StretchedPicture(slideArea_);
  image_->setObjectName("Image1");
  slides->addWidget(memo_);
  slides->addWidget(image_);
  column->addWidget(slideArea_, 1);

  clockStrip_ = SunkenBox("Current Time-Date", this);
  clockStrip_->setObjectName("Panel4");
  clockStrip_->setFixedHeight(kClockStripHeight);
  clockStrip_->setAlignment(Qt::AlignCenter);
  clockStrip_->setFont(LcdFont(LcdSegments::Fourteen, kClockPixels, false));
  Paint(clockStrip_, 0x000000, kClockColour);
  column->addWidget(clockStrip_);

  auto* helpStrip = new QWidget(this);
  helpStrip->setObjectName("Panel2");
  helpStrip->setFixedHeight(kHelpStripHeight);
  auto* helpRow = new QHBoxLayout(helpStrip);
  helpRow->setContentsMargins(0, 0, 0, 0);
  state_ = SunkenBox("Slideshow is stopped", helpStrip);
  state_->setObjectName("Panel3");
  state_->setFixedWidth(kStateBoxWidth);
  helpRow->addWidget(state_);
  auto* help = new QLabel(kHelpLine, helpStrip);
  help->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  helpRow->addWidget(help, 1);
  column->addWidget(helpStrip);

  // The three slide parts report their mouse presses to eventFilter and take no focus, so keys
  // always reach the window itself.
  for (QWidget* part : {static_cast<QWidget*>(slideArea_), static_cast<QWidget*>(memo_),
                        static_cast<QWidget*>(image_)}) {
    part->installEventFilter(this);
    part->setFocusPolicy(Qt::NoFocus);
  }
  // The window takes the size it is placed at, whatever its texts need:
  // they are clipped or, the clock, made smaller.
  memo_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  clockStrip_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  help->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  help->setMinimumWidth(0);
  BuildMenu();
  resize(640, 480);
}

void TFormMovie::BuildMenu() {
  menu_ = new QMenu(this);
  // Each entry runs its operation through Run, and so through RunEvent; the operation is copied
  // into the connection.
  const auto add = [this](const char* caption, std::function<void(Slideshow&)> operation) {
    QAction* action = menu_->addAction(QString::fromLatin1(caption));
    connect(action, &QAction::triggered, this, [this, operation] { Run(operation); });
  };
  add("Next Slide  (Right Arrow Key)", [](Slideshow& s) { s.NextSlide(); });
  add("Previous Slide  (Left Arrow Key)", [](Slideshow& s) { s.PreviousSlide(); });
  add("Stop slideshow here", [](Slideshow& s) { s.Stop(); });
  add("Start Slide show", [](Slideshow& s) { s.Start(); });
  menu_->addSeparator();
  add("Maximise Window", [](Slideshow& s) { s.Maximise(); });
  add("Normalise Window", [](Slideshow& s) { s.Normalise(); });
  add("Close slide show  (Escape or Space)", [](Slideshow& s) { s.Close(); });
}

void TFormMovie::Run(const std::function<void(Slideshow&)>& operation) {
  // Capturing by reference works because RunEvent runs the operation before it returns.
  owner_.RunEvent([&] { operation(program_.GetSlideshow()); });
}

// Every key reaches the window before any of its parts, Tab and the keys of
// the application's shortcuts included.
bool TFormMovie::event(QEvent* event) {
  // Accepting ShortcutOverride makes a key that matches an application shortcut arrive here as a
  // key press instead of firing that shortcut.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const SlideshowKey key = KeyOf(static_cast<QKeyEvent*>(event)->key());
    // Returning true also keeps Tab from moving the focus.
    Run([key](Slideshow& s) { s.KeyPressed(key); });
    return true;
  }
  return QWidget::event(event);
}

// The slide area: a click shows the slide again, the right button opens the
// slide menu.
bool TFormMovie::eventFilter(QObject* watched, QEvent* event) {
  // Only presses are taken; every other event goes on as usual.
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      Run([](Slideshow& s) { s.ShowCurrentSlide(); });
      return true;
    }
    if (mouse->button() == Qt::RightButton) {
      menu_->popup(mouse->globalPosition().toPoint());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The place is the frame's: the window's inside is what the frame leaves of
// it, as far as the window system has told its frame.
void TFormMovie::PlaceAndShow(const ScreenRect& rect) {
  // Leaving the maximised state first lets the window take the given rectangle.
  setWindowState(Qt::WindowNoState);
  const auto place = [this, &rect] {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setGeometry(rect.left + frame.left(), rect.top + frame.top(),
                rect.width - frame.left() - frame.right(),
                rect.height - frame.top() - frame.bottom());
  };
  // Placed both before and after show, because the window system may report the frame's margins
  // only once the window is shown. For a rectangle 0,0,800,600 and margins of 8,31,8,8, the inside
  // becomes 8,31 and 784 x 561.
  place();
  show();
  place();
  raise();
  activateWindow();
}

void TFormMovie::ShowSlide(const ShownSlide& slide) {
  auto* slides = static_cast<QStackedLayout*>(slideArea_->layout());
  // Clock visibility follows every slide, including an Unchanged one.
  clockStrip_->setVisible(slide.showClock);
  switch (slide.face) {
    case ShownSlide::Face::Text: {
      memo_->setText(ToQString(slide.text));
      Paint(memo_, slide.backColour, slide.textColour);
      memo_->setFont(ToQFont(Font{"Times New Roman", slide.fontSize, true}));
      slides->setCurrentWidget(memo_);
      break;
    }
    // SlidePicture's result goes to SetPicture before the picture face is shown.
    case ShownSlide::Face::Picture:
      // Decoded first: a picture that cannot be read leaves the slide as it was.
      image_->SetPicture(SlidePicture(slide.picture, *image_));
      slides->setCurrentWidget(image_);
      break;
    // The current face and its content stay as they are.
    case ShownSlide::Face::Unchanged:
      break;
  }
}

void TFormMovie::SetTextSize(int points) {
  // Same family and weight as a text slide; only the size changes.
  memo_->setFont(ToQFont(Font{"Times New Roman", points, true}));
}

void TFormMovie::ShowState(const std::string& text) {
  state_->setText(ToQString(text));
}

void TFormMovie::ShowDateTime(const std::string& text) {
  clockStrip_->setText(ToQString(text));
  FitClockStrip();
}

// 48 points as designed; smaller when the date and time would not fit the
// window's width.
void TFormMovie::FitClockStrip() {
  QFont font = LcdFont(LcdSegments::Fourteen, kClockPixels, false);
  // The room is the strip's width less 16 pixels, never under 1, so a zero-width text never counts
  // as too wide and is never divided by.
  const int room = std::max(1, clockStrip_->width() - 16);
  const int wide = QFontMetrics(font).horizontalAdvance(clockStrip_->text());
  // Scaled in proportion and never below 12 pixels: with a room of 400 and a text 800 pixels wide
  // at 64, the font becomes 32 pixels.
  if (wide > room) font.setPixelSize(std::max(12, kClockPixels * room / wide));
  clockStrip_->setFont(font);
}

void TFormMovie::SetMaximised(bool maximised) {
  // The window always keeps its sizeable border.
  if (maximised) {
    showMaximized();
  } else {
    showNormal();
  }
}

void TFormMovie::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous hide, such as one the window system makes when the window is minimised, is not
  // reported; hides made by the program are.
  if (!event->spontaneous()) Run([](Slideshow& s) { s.WindowHidden(); });
}

void TFormMovie::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new width can change how large the clock's text may be.
  FitClockStrip();
}

}  // namespace tk::ui
