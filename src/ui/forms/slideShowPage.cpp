/*
 * Builds the slide editor out of Qt controls and wires each control to one operation on the
 * program's Slides. Every operator change goes through Run, which runs the operation under guard_
 * and skips it while showing_ is set. The program pushes its state back through SelectSlideTab,
 * ShowEditorSlide and ShowPreview. ShowEditorSlide sets showing_ while it fills the controls, so
 * the signals those fills raise never return to Slides as operator edits. ColourRow is a small
 * painted widget that reports a clicked swatch through onPick and leaves moving the frame to its
 * owner.
 */
#include "ui/forms/slideShowPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/forms/numberField.h"
#include "ui/pictures.h"
#include "ui/qtText.h"

namespace tk::ui {

// A row of the sixteen slide colours; a click picks one, which is framed.
class ColourRow : public QWidget {
 public:
  // Side of one square swatch in pixels; the row is one swatch high and one swatch wide per
  // colour, so with 16 colours it would be 320 by 20.
  static constexpr int kSwatch = 20;
  // Called with the clicked swatch's index; a click does not move the frame by itself, so the
  // callback must call SetSelected if the frame should follow.
  std::function<void(int)> onPick;

  explicit ColourRow(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSwatch * static_cast<int>(kSlideColours.size()), kSwatch);
    setCursor(Qt::PointingHandCursor);
  }
  // Only records the index and schedules a repaint; it never calls onPick, so setting it from the
  // program raises no operation.
  void SetSelected(int index) {
    selected_ = index;
    update();
  }
  int Selected() const { return selected_; }

 protected:
  // Each swatch is filled and outlined in grey, then the selected one gets a two-pixel black frame
  // with a one-pixel white frame inside it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (std::size_t i = 0; i < kSlideColours.size(); ++i) {
      const QRect swatch(static_cast<int>(i) * kSwatch, 0, kSwatch, kSwatch);
      painter.fillRect(swatch, QColor(static_cast<QRgb>(kSlideColours[i])));
      painter.setPen(QColor(0x80, 0x80, 0x80));
      painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    const QRect chosen(selected_ * kSwatch, 0, kSwatch, kSwatch);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(chosen.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(chosen.adjusted(3, 3, -4, -4));
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Integer division maps the x position to a swatch: with 20-pixel swatches, x = 65 gives index
    // 3. Other buttons and positions past the last swatch are ignored.
    const int index = static_cast<int>(event->position().x()) / kSwatch;
    if (event->button() != Qt::LeftButton || index < 0 ||
        index >= static_cast<int>(kSlideColours.size())) {
      return;
    }
    if (onPick) onPick(index);
  }

 private:
  int selected_ = 0;
};

namespace {

// Fixed size of the picture preview, in pixels.
constexpr int kPreviewWidth = 240;
constexpr int kPreviewHeight = 160;
// Side of the square label that shows a sample letter at the chosen font size.
constexpr int kSampleBox = 120;

// Makes a label with Latin-1 text and the given object name, owned by parent.
QLabel* Label(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

// Lays the parts out on a grid: tabs across the top, kind and show options side by side, colours
// beside the picture (which spans two rows), the text below the colours and Save at the bottom
// left. Column 0 and the text row take the spare space.
SlideShowPage::SlideShowPage(Program& program, QWidget* parent)
    : QWidget(parent), program_(program), guard_(MessageBoxGuard(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(10);
  grid->addWidget(BuildTabs(), 0, 0, 1, 2);
  grid->addWidget(BuildKind(), 1, 0);
  grid->addWidget(BuildShowOptions(), 1, 1);
  grid->addWidget(BuildColours(), 2, 0);
  grid->addWidget(BuildPicture(), 2, 1, 2, 1);
  grid->addWidget(BuildText(), 3, 0);
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SpeedButton15");
  save->setMinimumWidth(90);
  // Save only asks Slides to store the slide; like every other control it does nothing while
  // showing_ is set.
  connect(save, &QPushButton::clicked, this, [this] { Run([](Slides& s) { s.StoreSlide(); }); });
  grid->addWidget(save, 4, 0, Qt::AlignLeft);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(3, 1);
}

// Drops the operation while ShowEditorSlide is filling the controls, so those fills never reach
// Slides; otherwise the operation runs on the program's Slides under guard_, which SetGuard may
// replace after construction.
void SlideShowPage::Run(const std::function<void(Slides&)>& operation) {
  if (showing_) return;
  guard_([&] { operation(program_.GetSlides()); });
}

QWidget* SlideShowPage::BuildTabs() {
  auto* holder = new QWidget(this);
  holder->setObjectName("TabControl1");
  auto* row = new QGridLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  tabs_ = new QButtonGroup(holder);
  tabs_->setExclusive(true);
  for (int i = 0; i < kSlideCount; ++i) {
    auto* tab = new QPushButton(QString("Slide %1").arg(i + 1), holder);
    tab->setCheckable(true);
    tab->setFont(PixelFont("Arial", 13, true));
    tabs_->addButton(tab, i);
    // Five tabs per row: slide 7 (i = 6) goes to row 1, column 1.
    row->addWidget(tab, i / 5, i % 5);  // several rows when narrow
  }
  // Slide 1 starts out selected; setChecked emits no idClicked, so no PickTab runs during
  // construction.
  tabs_->button(0)->setChecked(true);
  // idClicked comes only from an operator's click, so SelectSlideTab's setChecked never feeds back
  // into PickTab.
  connect(tabs_, &QButtonGroup::idClicked, this,
          [this](int index) { Run([index](Slides& s) { s.PickTab(index); }); });
  return holder;
}

QWidget* SlideShowPage::BuildKind() {
  auto* box = new QGroupBox("  This slide is a . . .   ", this);
  box->setObjectName("GroupBox1");
  auto* column = new QVBoxLayout(box);
  textKind_ = new QRadioButton("A Text Message", box);
  textKind_->setObjectName("RadioButton1");
  pictureKind_ = new QRadioButton("A Picture", box);
  pictureKind_->setObjectName("RadioButton2");
  column->addWidget(textKind_);
  column->addWidget(pictureKind_);
  for (QRadioButton* kind : {textKind_, pictureKind_}) {
    connect(kind, &QRadioButton::toggled, this, [this, kind](bool on) {
      // Switching kind toggles both buttons, one off and one on; only the one turned on calls
      // PickKind, so each switch sends a single operation.
      if (!on) return;
      const bool picture = kind == pictureKind_;
      Run([picture](Slides& s) { s.PickKind(picture); });
    });
  }
  return box;
}

QWidget* SlideShowPage::BuildColours() {
  auto* holder = new QWidget(this);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(Label("LabelS2", "Font color", holder), 0, 0);
  textColour_ = new ColourRow(holder);
  textColour_->setObjectName("ColorGrid1");
  grid->addWidget(textColour_, 1, 0);
  grid->addWidget(Label("LabelS3", "Background", holder), 2, 0);
  backColour_ = new ColourRow(holder);
  backColour_->setObjectName("ColorGrid2");
  grid->addWidget(backColour_, 3, 0);
  // The frame and the text box's colours follow the click at once, whether or not Run then passes
  // the pick to Slides.
  textColour_->onPick = [this](int index) {
    textColour_->SetSelected(index);
    ShowTextColours();
    Run([index](Slides& s) { s.PickTextColour(index); });
  };
  backColour_->onPick = [this](int index) {
    backColour_->SetSelected(index);
    ShowTextColours();
    Run([index](Slides& s) { s.PickBackColour(index); });
  };

  grid->addWidget(Label("LabelS4", "Font Size", holder), 0, 1, Qt::AlignRight);
  fontSize_ = new NumberField(kSlideFontSizes, holder);
  fontSize_->setObjectName("SpinEditS1");
  grid->addWidget(fontSize_, 1, 1);
  sample_ = Label("LabelS5", "A", holder);
  sample_->setFixedSize(kSampleBox, kSampleBox);
  sample_->setAlignment(Qt::AlignCenter);
  // The sample starts at the smallest size of the font field's range.
  sample_->setFont(ToQFont(Font{"Times New Roman", kSlideFontSizes.lo, true}));
  grid->addWidget(sample_, 0, 2, 4, 1);
  // Any value change, typed or stepped, updates the sample letter first and then the slide's font
  // size.
  connect(fontSize_, &QSpinBox::valueChanged, this, [this](int size) {
    sample_->setFont(ToQFont(Font{"Times New Roman", size, true}));
    Run([size](Slides& s) { s.SetFontSize(size); });
  });
  grid->setColumnStretch(3, 1);
  return holder;
}

QWidget* SlideShowPage::BuildText() {
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("MemoS1");
  text_->setFont(ToQFont(Font{"Times New Roman", 14, true}));
  text_->setMinimumHeight(100);
  // textChanged fires on each keystroke and also when ShowEditorSlide sets the text, so the whole
  // text is sent each time and showing_ keeps the program's own fills out.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    const std::string text = FromQString(text_->toPlainText());
    Run([&text](Slides& s) { s.SetText(text); });
  });
  return text_;
}

QWidget* SlideShowPage::BuildPicture() {
  auto* holder = new QWidget(this);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Label("LabelS1", "Picture File . . .", holder));
  auto* row = new QHBoxLayout;
  pictureFile_ = new QLineEdit(holder);
  pictureFile_->setObjectName("EditS1");
  // textEdited fires only on the operator's typing, not on setText, so filling the path in
  // ShowEditorSlide never reaches SetPictureFile.
  connect(pictureFile_, &QLineEdit::textEdited, this, [this](const QString& path) {
    const std::string chosen = FromQString(path);
    Run([&chosen](Slides& s) { s.SetPictureFile(chosen); });
  });
  row->addWidget(pictureFile_, 1);
  auto* browse = new QPushButton("Browse", holder);
  browse->setObjectName("SpeedButtonS1");
  connect(browse, &QPushButton::clicked, this, [this] { Run([](Slides& s) { s.Browse(); }); });
  row->addWidget(browse);
  column->addLayout(row);
  preview_ = new StretchedPicture(holder);
  preview_->setObjectName("Image1");
  preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
  column->addWidget(preview_);
  column->addStretch(1);
  return holder;
}

QWidget* SlideShowPage::BuildShowOptions() {
  auto* holder = new QWidget(this);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  include_ = new QCheckBox("Include this slide in the show", holder);
  include_->setObjectName("CheckBoxS2");
  showClock_ = new QCheckBox("Show Clock Calender at bottom of this slide", holder);
  showClock_->setObjectName("CheckBoxS3");
  // toggled fires on setChecked too; showing_ keeps ShowEditorSlide's changes to these boxes out
  // of Slides.
  connect(include_, &QCheckBox::toggled, this,
          [this](bool on) { Run([on](Slides& s) { s.SetInclude(on); }); });
  connect(showClock_, &QCheckBox::toggled, this,
          [this](bool on) { Run([on](Slides& s) { s.SetShowClock(on); }); });
  column->addWidget(include_);
  column->addWidget(showClock_);
  auto* row = new QHBoxLayout;
  seconds_ = new NumberField(kSlideSeconds, holder);
  seconds_->setObjectName("SpinEditS2");
  connect(seconds_, &QSpinBox::valueChanged, this,
          [this](int value) { Run([value](Slides& s) { s.SetDisplaySeconds(value); }); });
  row->addWidget(seconds_);
  row->addWidget(Label("LabelS6", "Seconds display time for this slide", holder));
  row->addStretch(1);
  column->addLayout(row);
  column->addStretch(1);
  return holder;
}

// The text box previews the slide's colours, not its size.
void SlideShowPage::ShowTextColours() {
  // Reads the colours from the two rows rather than from Slides, so the text box shows a pick as
  // soon as it is clicked.
  Paint(text_, SlideColour(backColour_->Selected()), SlideColour(textColour_->Selected()));
}

void SlideShowPage::SelectSlideTab(int index) {
  // An index with no tab leaves the selection as it is; setChecked emits no idClicked, so this
  // does not call PickTab.
  if (QAbstractButton* tab = tabs_->button(index)) tab->setChecked(true);
}

void SlideShowPage::ShowEditorSlide(const EditorSlide& slide) {
  // Filling the controls changes none of the program's values.
  showing_ = true;
  (slide.picture ? pictureKind_ : textKind_)->setChecked(true);
  // SetSelected does not call onPick, so the colour rows raise no operation here.
  textColour_->SetSelected(slide.textColour);
  backColour_->SetSelected(slide.backColour);
  ShowTextColours();
  // setPlainText resets the cursor and the undo history, so it is called only when the text
  // differs; the operator's own edit coming back from Slides leaves the cursor where it was.
  if (text_->toPlainText() != ToQString(slide.text)) text_->setPlainText(ToQString(slide.text));
  fontSize_->setValue(slide.fontSize);
  sample_->setFont(ToQFont(Font{"Times New Roman", slide.fontSize, true}));
  pictureFile_->setText(ToQString(slide.pictureFile));
  include_->setChecked(slide.include);
  showClock_->setChecked(slide.showClock);
  seconds_->setValue(slide.displaySeconds);
  // From here on, signals from the controls are taken as operator changes again.
  showing_ = false;
}

void SlideShowPage::ShowPreview(const std::string& picture) {
  // The picture is made for the preview widget, which keeps its fixed 240 by 160 size.
  preview_->SetPicture(SlidePicture(picture, *preview_));
}

}  // namespace tk::ui
