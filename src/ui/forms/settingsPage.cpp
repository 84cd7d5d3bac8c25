/*
 * Builds the settings window: a tab widget holding four scoreboard pages, the slide-show page and
 * pages added by other owners, with a bottom bar for revert, Ok and Cancel. Each field is found by
 * its element name in the settings declarations and bound to a `Settings` member. Operator changes
 * go through the handler guard into the program's `Settings`; the four duration fields go through
 * the match's duration rule instead. `RefreshFromSettings` writes the settings back into the
 * fields with their signals blocked, so a refresh never writes back into `Settings`. It runs on
 * construction, on show and after every button action. The file also holds the read-only help page
 * and the log page, whose Ok buttons call the program's info handler through their own guards.
 */
#include "ui/forms/settingsPage.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "board/palette.h"
#include "ui/forms/numberField.h"
#include "ui/forms/slideShowPage.h"
#include "ui/qtText.h"

namespace tk::ui {

namespace {

// The settings a field shows and edits, its range and its caption come from
// the settings' declarations, found by the field's element name.
const SettingDecl& Declared(const char* element) {
  // An element name with no declaration throws while the page is being built, instead of producing
  // a field bound to nothing.
  const SettingDecl* decl = DeclarationOfElement(element);
  if (decl == nullptr) throw std::logic_error(std::string("no setting for ") + element);
  return *decl;
}

const char* CaptionOf(const char* element) {
  return Declared(element).caption;
}

// The four duration fields go through the duration rule instead of being
// stored directly.
std::optional<DurationField> DurationOf(int Settings::*member) {
  // A linear search through four member pointers; any other member returns nullopt and is stored
  // directly.
  static const std::pair<int Settings::*, DurationField> kDurations[] = {
      {&Settings::MatchMins, DurationField::MatchMins},
      {&Settings::MatchSecs, DurationField::MatchSecs},
      {&Settings::goldenMins, DurationField::GoldenMins},
      {&Settings::goldenSecs, DurationField::GoldenSecs},
  };
  for (const auto& [durationMember, field] : kDurations) {
    if (durationMember == member) return field;
  }
  return std::nullopt;
}

// CheckBox10 shows ResetLinkvisible but only the View menu changes it.
constexpr const char* kShownOnlyCheck = "CheckBox10";

// Fixed height of the bar holding revert, Ok and Cancel below the tabs.
constexpr int kBottomBarHeight = 51;
constexpr int kContentWidth = 760;  // explanatory texts stay readable on wide screens
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kYellow = 0xFFFF00;
constexpr std::uint32_t kPreviewClockStrip = 0x004400;
constexpr std::uint32_t kExplanationText = 0x404040;

// Plain text, so a caption taken from a declaration is never read as rich text.
QLabel* Caption(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// An explanatory text: word-wrapped, a little smaller, indented under what it explains.
QLabel* Explanation(const char* text, QWidget* parent) {
  QLabel* label = Caption(text, parent);
  label->setWordWrap(true);
  // The 22-pixel left margin indents the text under the field it explains; the bottom margin of 6
  // separates it from the next item.
  label->setContentsMargins(22, 0, 0, 6);
  QFont font = label->font();
  // For example, a 10 pt font becomes 9.2 pt.
  font.setPointSizeF(font.pointSizeF() * 0.92);
  label->setFont(font);
  SetTextColour(label, kExplanationText);
  return label;
}

QLabel* ColumnHeader(const char* text, QWidget* parent) {
  QLabel* label = Caption(text, parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  return label;
}

QFrame* Separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // Turned off so that no page button becomes the default for Enter, which the page handles itself
  // as Apply.
  button->setAutoDefault(false);
  return button;
}

void SetTextQuietly(QLineEdit* edit, const QString& text) {
  // Equal text is left alone, so the caret of an operator typing in the field is not moved.
  if (edit->text() == text) return;
  QSignalBlocker block(edit);
  edit->setText(text);
}

// A page scrolls when the window is smaller than it; its content keeps a
// readable width on wide screens.
QWidget* Scrolling(QWidget* content) {
  // The content is capped at `kContentWidth`; the trailing stretch takes the spare width on the
  // right.
  content->setMaximumWidth(kContentWidth);
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(12, 12, 12, 12);
  row->addWidget(content);
  row->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  // A resizable holder fills the viewport, so scroll bars appear only when the window is smaller
  // than the content.
  scroll->setWidgetResizable(true);
  scroll->setWidget(holder);
  return scroll;
}

}  // namespace

// Holds the page's widgets and bindings. The `numbers` and `checks` lists are what
// `RefreshFromSettings` walks to push `Settings` back into the fields.
struct SettingsPage::Impl {
  Impl(SettingsPage& page, Program& program) : page(page), program(program) {}

  SettingsPage& page;
  Program& program;
  HandlerGuard guard;
  QTabWidget* tabs = nullptr;
  // The Time, Appearance, Rules and Useability pages, in SettingsTab order.
  std::array<QWidget*, 4> scoreboardPages{};
  SlideShowPage* slideShow = nullptr;
  QWidget* slideShowTab = nullptr;
  // The pages of other owners by their tab.
  std::map<SettingsTab, QWidget*> addedPages;
  QPushButton* revert = nullptr;
  std::vector<std::pair<NumberField*, int Settings::*>> numbers;
  std::vector<std::pair<QCheckBox*, bool Settings::*>> checks;
  QLineEdit* buzzerFile = nullptr;
  ClickLabel* schemeStrip = nullptr;
  QScrollBar* background = nullptr;
  QLabel* clockPreview = nullptr;

  // Every handler runs through the current guard: the message-box guard set by the constructor, or
  // whatever `SetGuard` installed later.
  void Run(const std::function<void()>& handler) { guard(handler); }

  // Runs a program call that may change Settings; the fields follow even when
  // it fails half-way (the buzzer may fall back to its default file first).
  void RunThenRefresh(const std::function<void()>& call) {
    Run([&] {
      try {
        call();
      } catch (...) {
        // The fields are refreshed before the exception is rethrown, so the guard still sees the
        // failure.
        page.RefreshFromSettings();
        throw;
      }
      page.RefreshFromSettings();
    });
  }

  NumberField* Number(const char* name, QWidget* parent);
  QCheckBox* Check(const char* name, QWidget* parent);
  QPushButton* Action(const char* name, const char* caption, QWidget* parent,
                      std::function<void()> call);
  void NumberChanged(int Settings::*member, int value);
  void RefreshPreviews();

  QWidget* BuildTimePage();
  QWidget* BuildAppearancePage();
  QWidget* BuildRulesPage();
  QWidget* BuildUseabilityPage();
  QWidget* BuildBuzzerSection(QWidget* parent);
  QWidget* BuildSchemeSection(QWidget* parent);
  QWidget* BuildBackgroundSection(QWidget* parent);
  QWidget* BuildBottomBar();
};

NumberField* SettingsPage::Impl::Number(const char* name, QWidget* parent) {
  // `std::get` throws `bad_variant_access` if the declaration does not bind an int member. The
  // field's range comes from that member.
  int Settings::*member = std::get<int Settings::*>(Declared(name).field);
  auto* field = new NumberField(RangeOf(member), parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setMinimumWidth(64);
  numbers.emplace_back(field, member);
  QObject::connect(field, &QSpinBox::valueChanged, &page,
                   [this, member](int value) { Run([&] { NumberChanged(member, value); }); });
  return field;
}

void SettingsPage::Impl::NumberChanged(int Settings::*member, int value) {
  if (const std::optional<DurationField> duration = DurationOf(member)) {
    // The duration rule may reset the clock and rewrite the golden-score
    // fields; the page shows what it produced at once.
    program.GetMatch().SetDurationField(*duration, value);
    page.RefreshFromSettings();
    return;
  }
  // Other members are written straight into `Settings`; no refresh is needed because the field
  // already shows the value.
  program.GetSettings().*member = value;
}

QCheckBox* SettingsPage::Impl::Check(const char* name, QWidget* parent) {
  const SettingDecl& decl = Declared(name);
  bool Settings::*member = std::get<bool Settings::*>(decl.field);
  auto* box = new QCheckBox(QString::fromLatin1(decl.caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  // Every check is editable except the one that only the View menu may change.
  box->setEnabled(QLatin1String(name) != QLatin1String(kShownOnlyCheck));
  checks.emplace_back(box, member);
  QObject::connect(box, &QCheckBox::toggled, &page,
                   [this, member](bool on) { Run([&] { program.GetSettings().*member = on; }); });
  return box;
}

QPushButton* SettingsPage::Impl::Action(const char* name, const char* caption, QWidget* parent,
                                        std::function<void()> call) {
  QPushButton* button = Button(name, caption, parent);
  QObject::connect(button, &QPushButton::clicked, &page,
                   [this, call = std::move(call)] { RunThenRefresh(call); });
  return button;
}

void SettingsPage::Impl::RefreshPreviews() {
  // Repaints both previews from the program's look state. The scroll bar is set with signals
  // blocked, so its handler does not call `SetClockBackground` again.
  Paint(schemeStrip, RgbFromColourValue(program.Look().PreviewScheme()), kWhite);
  {
    QSignalBlocker block(background);
    background->setValue(program.Look().ClockBackgroundLevel());
  }
  Paint(clockPreview, program.Look().ClockBackgroundColour(), kYellow);
}

QWidget* SettingsPage::Impl::BuildTimePage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  // Grid columns: 0 holds captions, 1 to 3 hold fields, and 4 is a stretch column; `row` counts
  // down the page.
  int row = 0;
  grid->addWidget(ColumnHeader("Minutes", page), row, 1);
  grid->addWidget(ColumnHeader("Seconds", page), row, 2);
  ++row;
  grid->addWidget(Caption(CaptionOf("SpinEdit1"), page), row, 0);
  grid->addWidget(Number("SpinEdit1", page), row, 1);
  grid->addWidget(Number("SpinEdit2", page), row, 2);
  ++row;
  grid->addWidget(Caption(CaptionOf("SpinEdit10"), page), row, 0);
  grid->addWidget(Number("SpinEdit10", page), row, 1);
  grid->addWidget(Number("SpinEdit11", page), row, 2);
  ++row;
  // The separator spans all five columns, and `row++` moves past it.
  grid->addWidget(Separator(page), row++, 0, 1, 5);

  grid->addWidget(ColumnHeader("Yuko", page), row, 1);
  grid->addWidget(ColumnHeader("Wazari", page), row, 2);
  grid->addWidget(ColumnHeader("Ippon", page), row, 3);
  ++row;
  grid->addWidget(Caption(CaptionOf("SpinEdit4"), page), row, 0);
  grid->addWidget(Number("SpinEdit4", page), row, 1);
  grid->addWidget(Number("SpinEdit5", page), row, 2);
  grid->addWidget(Number("SpinEdit6", page), row, 3);
  ++row;
  grid->addWidget(Separator(page), row++, 0, 1, 5);

  grid->addWidget(ColumnHeader("Min", page), row, 1);
  grid->addWidget(ColumnHeader("Sec", page), row, 2);
  ++row;
  QLabel* emergency = Caption(CaptionOf("SpinEdit7"), page);
  QFont bold = emergency->font();
  bold.setBold(true);
  emergency->setFont(bold);
  SetTextColour(emergency, 0xFF0000);
  grid->addWidget(emergency, row, 0);
  grid->addWidget(Number("SpinEdit7", page), row, 1);
  grid->addWidget(Number("SpinEdit8", page), row, 2);
  // The Go button spans columns 3 and 4. Because it is an `Action`, the fields refresh after the
  // emergency clock set.
  grid->addWidget(Action("SpeedButton13", "Go ! !     Do it right now !", page,
                         [this] { program.GetMatch().EmergencyClockSet(); }),
                  row, 3, 1, 2);
  ++row;
  grid->addWidget(Explanation("Special circumstance - set stop watch to a specific \"time "
                              "remaining\" after power failure or other mishap  mid-match",
                              page),
                  row++, 0, 1, 5);
  grid->addWidget(Explanation("Set minutes and seconds remaining - click the GO button  for "
                              "immediate return to scoring screen.   Then hit HAJIME",
                              page),
                  row++, 0, 1, 5);
  // Column 4 absorbs spare width and the row after the last one absorbs spare height, keeping the
  // fields compact at the top left.
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(row, 1);
  return page;
}

QWidget* SettingsPage::Impl::BuildBuzzerSection(QWidget* parent) {
  auto* section = new QWidget(parent);
  auto* grid = new QGridLayout(section);
  grid->setContentsMargins(0, 0, 0, 0);
  QLabel* title = Caption(CaptionOf("Edit7"), section);
  title->setObjectName("Label38");
  grid->addWidget(title, 0, 0);
  buzzerFile = new QLineEdit(section);
  buzzerFile->setObjectName("Edit7");
  // `textEdited` fires only on the operator's typing, not on `setText`, so a refresh of this field
  // does not write back into `MajorSound`.
  QObject::connect(buzzerFile, &QLineEdit::textEdited, &page, [this](const QString& text) {
    Run([&] { program.GetSettings().MajorSound = FromQString(text); });
  });
  grid->addWidget(buzzerFile, 1, 0);
  QPushButton* browse =
      Action("SpeedButton20", "Browse", section, [this] { program.Prefs().BrowseBuzzerFile(); });
  browse->setToolTip("Browse for a WAV audio file");
  grid->addWidget(browse, 1, 1);
  QPushButton* test =
      Action("SpeedButton26", "Test the buzzer", section, [this] { program.GetBuzzer().TestBuzzer(); });
  test->setToolTip("Test sound clip");
  test->setIcon(test->style()->standardIcon(QStyle::SP_MediaVolume));
  grid->addWidget(test, 1, 2);
  QLabel* wavOnly = Caption("( must be a WAV sound file )", section);
  wavOnly->setObjectName("Label92");
  grid->addWidget(wavOnly, 2, 0);
  QLabel* where = Explanation(
      "There is a wide selection of WAV sound files provided by default in most Windows "
      "systems.  Check in the WINDOWS / MEDIA folders for more - or collect your own.  ",
      section);
  where->setObjectName("Label93");
  grid->addWidget(where, 3, 0, 1, 3);
  // Column 0 stretches, so the path field takes the width and the buttons keep their natural size.
  grid->setColumnStretch(0, 1);
  return section;
}

// The scheme preview: white (White's half) with Blue's strip on top in the
// scheme colour and a small clock strip below. A click anywhere toggles.
QWidget* SettingsPage::Impl::BuildSchemeSection(QWidget* parent) {
  auto* section = new QWidget(parent);
  auto* row = new QHBoxLayout(section);
  row->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Caption("Colour Scheme . . .", section));
  QPushButton* blue =
      Action("SpeedButton3", "Blue  ( IJF )", section, [this] { program.Look().SetSchemeBlue(); });
  QPushButton* red =
      Action("SpeedButton8", "Red  (Traditional )", section, [this] { program.Look().SetSchemeRed(); });
  // Each scheme button is bold, with its text in the colour it selects.
  for (auto [button, colour] : {std::pair{blue, 0x0000FFu}, std::pair{red, 0xFF0000u}}) {
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    SetTextColour(button, colour);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  row->addLayout(buttons);

  auto* preview = new ClickLabel("0 0 0", section);
  preview->setObjectName("Panel20");
  // The preview is 108 by 69 pixels. The scheme strip covers its top 22 pixels, and the clock
  // strip starts at y = 69 − 22 = 47 to cover the bottom 22.
  preview->setFixedSize(108, 69);
  preview->setAlignment(Qt::AlignCenter);
  preview->setFont(PixelFont("Arial", 16, true));
  preview->setFrameShape(QFrame::Box);
  Paint(preview, kWhite, kBlack);
  schemeStrip = new ClickLabel("0 0 0", preview);
  schemeStrip->setObjectName("Panel21");
  schemeStrip->setGeometry(0, 0, 108, 22);
  auto* clockStrip = new ClickLabel("     5:00  oo", preview);
  clockStrip->setObjectName("Panel40");
  clockStrip->setGeometry(0, 69 - 22, 108, 22);
  clockStrip->setFont(PixelFont("Arial", 13, true));
  Paint(clockStrip, kPreviewClockStrip, kYellow);
  schemeStrip->setFont(PixelFont("Arial", 16, true));
  // All three labels toggle the preview, so a click anywhere on it works. Only the clock strip is
  // left-aligned.
  for (ClickLabel* part : {preview, schemeStrip, clockStrip}) {
    part->setAlignment(part == clockStrip ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // The preview is repainted after the toggle, from what the look state reports.
    part->onClick = [this] {
      Run([&] {
        program.Look().ToggleSchemePreview();
        RefreshPreviews();
      });
    };
  }
  row->addWidget(preview, 0, Qt::AlignTop);

  row->addWidget(
      Explanation("Blue and white colour scheme is common in many  IJF affiliated or Olympic "
                  "inspired events  --  Red and white is  traditional and still preferred in "
                  "many countries  whose tournaments  comply with the original  Kodokan and "
                  "\"All Japan\" style tournaments.",
                  section),
      1);
  return section;
}

QWidget* SettingsPage::Impl::BuildBackgroundSection(QWidget* parent) {
  auto* section = new QWidget(parent);
  auto* row = new QHBoxLayout(section);
  row->setContentsMargins(0, 0, 0, 0);
  auto* barColumn = new QVBoxLayout;
  barColumn->addWidget(Caption("Clock Panel Background . . .", section));
  auto* barRow = new QHBoxLayout;
  barRow->addWidget(Caption("Black", section));
  background = new QScrollBar(Qt::Horizontal, section);
  background->setObjectName("ScrollBar3");
  // Levels run from 1 to 75 and are passed to the look state as they are.
  background->setRange(1, 75);
  background->setMinimumWidth(200);
  QObject::connect(background, &QScrollBar::valueChanged, &page, [this](int level) {
    Run([&] {
      program.Look().SetClockBackground(level);
      // `RefreshPreviews` rereads the level from the look state, so the bar ends up showing the
      // level actually kept.
      RefreshPreviews();
    });
  });
  barRow->addWidget(background, 1);
  barRow->addWidget(Caption("Green", section));
  barColumn->addLayout(barRow);
  barColumn->addStretch(1);
  row->addLayout(barColumn);

  clockPreview = new QLabel("4:30", section);
  clockPreview->setObjectName("Panel36");
  clockPreview->setFixedSize(175, 46);
  clockPreview->setAlignment(Qt::AlignCenter);
  // Fixed at 175 by 46 pixels; its colours are painted by `RefreshPreviews`.
  clockPreview->setFont(PixelFont("Stencil", 37, false));
  row->addWidget(clockPreview, 0, Qt::AlignTop);
  row->addWidget(Explanation("Adjust according to best balance between visual impact and "
                             "prevailing lighting conditions",
                             section),
                 1);
  return section;
}

QWidget* SettingsPage::Impl::BuildAppearancePage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setSpacing(8);
  column->addWidget(BuildBuzzerSection(page));
  column->addWidget(Separator(page));
  column->addWidget(BuildSchemeSection(page));
  column->addWidget(Separator(page));
  column->addWidget(BuildBackgroundSection(page));
  column->addWidget(Separator(page));
  column->addWidget(Check("CheckBox6", page));
  column->addWidget(
      Explanation("These are the I  W  Y  labels above the scores - gain a little "
                  "space for maximum score visibility by hiding these labels.  ",
                  page));
  column->addStretch(1);
  return page;
}

QWidget* SettingsPage::Impl::BuildRulesPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setSpacing(8);
  column->addWidget(Check("CheckBox7", page));
  column->addWidget(Explanation(
      "Some referees prefer that the scoreboard does NOT make presumptions about points earned  "
      "by the player with  the holddown - untick this box if the current ref prefers to "
      "explicitly award points manually.  ",
      page));
  column->addWidget(Check("CheckBox11", page));
  column->addWidget(Explanation(
      "Allows for several wazaris and ippons, giving very young players (or Kosen Judo and "
      "BJJ-grapplers) a full duration match regardless of how many clean throws are made.    "
      "Full duration matches no matter what - or at ref`s discretion.. ",
      page));
  auto* row = new QHBoxLayout;
  row->addWidget(Caption(CaptionOf("SpinEdit3"), page));
  row->addWidget(Number("SpinEdit3", page));
  row->addStretch(1);
  column->addLayout(row);
  column->addWidget(
      Explanation("Suggest 8 to 10 seconds for referee to check correct scoring.", page));
  column->addStretch(1);
  return page;
}

QWidget* SettingsPage::Impl::BuildUseabilityPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setSpacing(8);
  column->addWidget(Check("CheckBox1", page));
  column->addWidget(
      Explanation("Switch on if you are fearful of resetting ALL by mistake.  "
                  "Switch off if you prefer the more streamlined \"instant death\" "
                  "mode.  ",
                  page));
  column->addWidget(Check("CheckBox10", page));
  QLabel* linkText = Explanation(
      "Switch ON if you prefer using a mouse, switch OFF if you want a less cluttered screen and "
      "tend to use keyboard shortcuts",
      page);
  // Greyed out to match CheckBox10, which is disabled here.
  linkText->setEnabled(false);
  column->addWidget(linkText);
  column->addWidget(Check("CheckBox5", page));
  column->addWidget(Explanation(
      "These tool tips are useful while you are learning but a distraction once you are a  "
      "\"top gun\" operator..  Switch them off once you are familiar with the controls.",
      page));
  auto* row = new QHBoxLayout;
  row->addWidget(Caption(CaptionOf("SpinEdit9"), page));
  row->addWidget(Number("SpinEdit9", page));
  row->addStretch(1);
  column->addLayout(row);
  column->addWidget(Explanation(
      "This feature allows next match to proceed at the same time as table officials record "
      "previous match results.    Traditionally this has been a cause of delay in  getting the "
      "next match underway.",
      page));
  column->addWidget(
      Explanation("These results are displayed in a narrow bar at the bottom of "
                  "the screen and can be toggled off or on at any time by "
                  "pressing Ctrl+Z",
                  page));
  column->addStretch(1);
  return page;
}

QWidget* SettingsPage::Impl::BuildBottomBar() {
  auto* bar = new QFrame(&page);
  bar->setFixedHeight(kBottomBarHeight);
  bar->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 6, 8, 6);
  row->addStretch(1);
  // Kept in `Impl` so that `HideScoreboardTabs` can hide it along with the scoreboard tabs.
  revert = Action("SpeedButton19", "Discard your preferences and revert to defaults", bar,
                  [this] { program.Prefs().RevertToDefaults(); });
  row->addWidget(revert);
  QPushButton* ok = Action("BitBtn2", "Ok", bar, [this] { program.Prefs().Apply(); });
  ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
  QPushButton* cancel = Action("BitBtn5", "Cancel", bar, [this] { program.Prefs().Cancel(); });
  cancel->setIcon(cancel->style()->standardIcon(QStyle::SP_DialogCancelButton));
  for (QPushButton* button : {ok, cancel}) {
    button->setMinimumWidth(90);
    row->addWidget(button);
  }
  return bar;
}

SettingsPage::SettingsPage(Program& program, QWidget* parent)
    : QWidget(parent), impl_(std::make_unique<Impl>(*this, program)) {
  // The default guard reports failures in a message box over this page; `SetGuard` may replace it
  // later.
  impl_->guard = MessageBoxGuard(this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  impl_->tabs = new QTabWidget(this);
  impl_->tabs->setObjectName("SettingsTabs");
  QTabBar* tabBar = impl_->tabs->tabBar();
  tabBar->setFont(PixelFont("Arial", 13, true));
  tabBar->setExpanding(false);
  tabBar->setElideMode(Qt::ElideNone);
  tabBar->setAttribute(Qt::WA_Hover);
  // The order must match `SettingsTab`, because `SelectTab` uses the tab value as an index into
  // `scoreboardPages`.
  const std::array<std::pair<QWidget*, const char*>, 4> pages = {{
      {impl_->BuildTimePage(), "  Time Settings  "},
      {impl_->BuildAppearancePage(), "  Appearance and Sounds  "},
      {impl_->BuildRulesPage(), "  Rules and Refereeing  "},
      {impl_->BuildUseabilityPage(), "  Useability  "},
  }};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    QWidget* scroll = Scrolling(pages[i].first);
    // The scroll wrapper is stored, not the inner page, because the wrapper is what the tab widget
    // holds and `indexOf` finds.
    impl_->scoreboardPages[i] = scroll;
    impl_->tabs->addTab(scroll, QString::fromLatin1(pages[i].second));
  }
  impl_->slideShow = new SlideShowPage(program);
  // The slide-show page calls `Impl::Run`, so it always uses whatever guard this page has at the
  // time, including one set later.
  impl_->slideShow->SetGuard([this](const std::function<void()>& h) { impl_->Run(h); });
  impl_->slideShowTab = Scrolling(impl_->slideShow);
  // `Scrolling` capped the content width; it is lifted again for the slide-show editor.
  impl_->slideShow->setMaximumWidth(QWIDGETSIZE_MAX);  // the editor takes the width it has
  // Added through `AddPage` so that it is ordered among other owners' pages by its `SettingsTab`.
  AddPage(SettingsTab::SlideShow, impl_->slideShowTab, "  SlideShow  ");
  column->addWidget(impl_->tabs, 1);
  column->addWidget(impl_->BuildBottomBar());
  // Fills every field from the current settings once the whole page is built.
  RefreshFromSettings();
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::SetGuard(HandlerGuard guard) {
  impl_->guard = std::move(guard);
}

void SettingsPage::RefreshFromSettings() {
  const Settings& settings = impl_->program.GetSettings();
  // A stored value outside the field's range is shown clamped; for a range of 0 to 59, a stored 75
  // shows as 59. `Settings` itself is not changed.
  for (auto& [field, member] : impl_->numbers) {
    // A field already holding the value keeps its text: the operator may be
    // typing in it.
    const int value = RangeOf(member).Clamp(settings.*member);
    if (field->value() == value) continue;
    QSignalBlocker block(field);
    field->setValue(value);
  }
  for (auto& [box, member] : impl_->checks) {
    // Checks are always set, with signals blocked, so `toggled` does not write back into
    // `Settings`.
    QSignalBlocker block(box);
    box->setChecked(settings.*member);
  }
  SetTextQuietly(impl_->buzzerFile, ToQString(settings.MajorSound));
  impl_->RefreshPreviews();
}

SlideShowPage& SettingsPage::SlideShow() {
  return *impl_->slideShow;
}

void SettingsPage::SelectTab(SettingsTab tab) {
  // Values below 4 pick a scoreboard page; others are looked up among added pages. An unknown tab,
  // or a page no longer in the tab widget (`indexOf` returns -1), leaves the current tab
  // unchanged.
  const auto index = static_cast<std::size_t>(tab);
  QWidget* page = nullptr;
  if (index < impl_->scoreboardPages.size()) {
    page = impl_->scoreboardPages[index];
  } else if (auto added = impl_->addedPages.find(tab); added != impl_->addedPages.end()) {
    page = added->second;
  }
  const int at = page != nullptr ? impl_->tabs->indexOf(page) : -1;
  if (at >= 0) impl_->tabs->setCurrentIndex(at);
}

// The tabs stand in their own order, whichever owner adds its page first.
void SettingsPage::AddPage(SettingsTab tab, QWidget* page, const char* caption) {
  // By default the page is appended. It is placed before the lowest-indexed added page whose tab
  // ranks after it. For example, with tabs A < B < C, if C is added before B, then B lands in C's
  // place and C moves one step right.
  int at = impl_->tabs->count();
  for (const auto& [other, widget] : impl_->addedPages) {
    const int index = impl_->tabs->indexOf(widget);
    if (other > tab && index >= 0) at = std::min(at, index);
  }
  impl_->addedPages[tab] = page;
  impl_->tabs->insertTab(at, page, QString::fromLatin1(caption));
}

QCheckBox* SettingsPage::SettingCheck(const char* element, QWidget* parent) {
  // Lets another owner create a checkbox bound to a setting. The refresh shows its current value
  // at once, and refreshes every other field too.
  QCheckBox* box = impl_->Check(element, parent);
  RefreshFromSettings();
  return box;
}

void SettingsPage::HideScoreboardTabs() {
  // Removing a tab does not delete its page, so its bindings stay in `numbers` and `checks` and
  // keep being refreshed. `SelectTab` on those tabs then does nothing.
  for (QWidget* page : impl_->scoreboardPages) {
    const int at = impl_->tabs->indexOf(page);
    if (at >= 0) impl_->tabs->removeTab(at);
  }
  impl_->revert->hide();
}

void SettingsPage::keyPressEvent(QKeyEvent* event) {
  // Enter and Return apply, and Escape cancels, through the guard. Other keys go to the base
  // class, which ignores them so they reach the parent.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      impl_->Run([&] { impl_->program.Prefs().Apply(); });
      break;
    case Qt::Key_Escape:
      impl_->Run([&] { impl_->program.Prefs().Cancel(); });
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void SettingsPage::showEvent(QShowEvent* event) {
  // Refreshed before showing, so the page reflects settings changed elsewhere while it was hidden.
  RefreshFromSettings();
  QWidget::showEvent(event);
}

// ---- Help page --------------------------------------------------------------

namespace {

// Lines arrive joined with CR LF or LF; the text area wants LF.
QString DisplayLines(const std::string& text) {
  // For example, "a\r\nb" becomes "a\nb".
  QString lines = ToQString(text);
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return lines;
}

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QHBoxLayout* OkRow(QPushButton* ok) {
  ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
  ok->setMinimumWidth(90);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  return row;
}

}  // namespace

HelpPage::HelpPage(Program& program, QWidget* parent)
    : QWidget(parent), program_(program), guard_(MessageBoxGuard(this)) {
  auto* column = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("HelpText");
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The read-me text lines its columns up with blanks.
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  column->addWidget(text_, 1);
  QPushButton* ok = Button("BitBtn3", "Ok", this);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  column->addLayout(OkRow(ok));
}

void HelpPage::SetText(const std::string& text) {
  text_->setPlainText(DisplayLines(text));
}

void HelpPage::Ok() {
  // Ok is routed through this page's own guard to the program's info handler; Enter does the same.
  guard_([this] { program_.Info().Ok(); });
}

void HelpPage::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(event)) return QWidget::keyPressEvent(event);
  Ok();
  event->accept();
}

// ---- Log page ---------------------------------------------------------------

LogPage::LogPage(Program& program, QWidget* parent)
    : QWidget(parent), program_(program), guard_(MessageBoxGuard(this)) {
  auto* column = new QVBoxLayout(this);
  auto* header = new QHBoxLayout;
  QLabel* title = Caption("Log File: ", this);
  title->setObjectName("Label27");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  header->addWidget(title);
  path_ = Caption("logfile.txt", this);
  path_->setObjectName("Label51");
  path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  header->addWidget(path_, 1);
  column->addLayout(header);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Memo2");
  // An 8 pt font with no wrapping keeps each log line on one row; long lines scroll horizontally.
  QFont small(QStringLiteral("Arial"));
  small.setPointSize(8);
  text_->setFont(small);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  column->addWidget(text_, 1);

  QLabel* note = Caption(
      "Log files are standard TEXT files and accumulate in the tavelkorn  program folder - you "
      "should occasionally clean out old log files.  Note the filename at top of page to help "
      "locate these files.",
      this);
  note->setObjectName("Label55");
  note->setWordWrap(true);
  column->addWidget(note);

  QPushButton* ok = Button("BitBtn4", "Ok", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  column->addLayout(OkRow(ok));
}

void LogPage::SetLog(const std::string& label, const std::string& text) {
  // The label replaces the "logfile.txt" placeholder in the header.
  path_->setText(ToQString(label));
  text_->setPlainText(DisplayLines(text));
}

void LogPage::Ok() {
  guard_([this] { program_.Info().Ok(); });
}

// Enter in the text area makes a new line there; elsewhere it is "Ok".
void LogPage::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(event)) return QWidget::keyPressEvent(event);
  Ok();
  event->accept();
}

}  // namespace tk::ui
