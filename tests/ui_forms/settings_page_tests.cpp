// The settings page of the real main window: the fields show and edit the
// Settings, the duration rule acts before "Ok", previews change at once and
// the board only at the next apply.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "board/palette.h"
#include "support/window_under_test.h"
#include "ui/forms/settingsPage.h"

namespace tk::test {
namespace {

constexpr Rgb kBlue = 0x0000FF, kRed = 0xFF0000;

// Drops the alpha byte so the colour compares with a plain 0xRRGGBB constant; opaque red
// 0xFFFF0000 becomes 0xFF0000.
QRgb Background(const QWidget* widget) {
  return widget->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
}

// The main window started with the settings file given, if any, and its
// settings page opened as the operator opens it.
class SettingsWindow : public WindowUnderTest {
 public:
  // A non-empty settingsFile is written as tavelkorn.ini before ShowAndActivate, so the program
  // reads it at start; an empty string writes no file and leaves the defaults. The arguments go to
  // the base, where {"h"} starts helper mode.
  explicit SettingsWindow(const std::string& settingsFile = {},
                          std::vector<std::string> arguments = {})
      : WindowUnderTest(std::move(arguments)) {
    if (!settingsFile.empty()) WriteFile("tavelkorn.ini", settingsFile);
    EXPECT_TRUE(ShowAndActivate());
    Open();
  }
  // Goes through the same command the operator uses; tests call it again to reopen the page after
  // Ok or Cancel has left it.
  void Open() {
    window->RunCommand(Command::OpenSettings);
    EXPECT_EQ(PageShown(), Page::Settings);
  }
  QSpinBox* Field(const char* name) const { return Find<QSpinBox>(name); }
  const Element& Board(const char* name) { return program().MainBoard().at(name); }
  ui::SettingsPage& Form() { return window->GetSettingsPage(); }
};

TEST(SettingsPageTest, FieldsShowTheSettingsReadAtStart) {
  SettingsWindow h(
      "MatchMins = 4\r\nMatchSecs = 0\r\nYuko = 12\r\nWazari = 17\r\nIppon = 22\r\n"
      "MajorSound = gong.wav\r\nResetWarning = 1\r\nMONsterKosenRules = 1\r\n"
      "SecsToLeaveNewazaScore = 9\r\nSecsToLeaveLastMatch = 33\r\n");
  ASSERT_TRUE(h.Errors().empty());
  // Golden score shows half the match: MatchMins 4 gives 2 and 0 in SpinEdit10 and SpinEdit11.
  // SpinEdit8 shows 30 although the file does not set it.
  struct Row {
    const char* field;
    int shown;
  } rows[] = {
      {"SpinEdit1", 4},  {"SpinEdit2", 0},  {"SpinEdit10", 2}, {"SpinEdit11", 0},
      {"SpinEdit4", 12}, {"SpinEdit5", 17}, {"SpinEdit6", 22}, {"SpinEdit7", 1},
      {"SpinEdit8", 30}, {"SpinEdit3", 9},  {"SpinEdit9", 33},
  };
  for (const Row& row : rows) {
    QSpinBox* field = h.Field(row.field);
    ASSERT_NE(field, nullptr) << row.field;
    EXPECT_EQ(field->value(), row.shown) << row.field;
    EXPECT_EQ(field->text(), QString::number(row.shown)) << row.field;
  }
  // CheckBox10 is expected checked and greyed even though the file does not set it.
  struct Box {
    const char* name;
    bool checked, enabled;
  } boxes[] = {
      {"CheckBox1", true, true},
      {"CheckBox11", true, true},
      {"CheckBox7", false, true},
      {"CheckBox5", false, true},
      {"CheckBox6", true, true},
      // Forced on at every start; only the View menu changes it.
      {"CheckBox10", true, false},
  };
  for (const Box& box : boxes) {
    auto* check = h.Find<QCheckBox>(box.name);
    ASSERT_NE(check, nullptr) << box.name;
    EXPECT_EQ(check->isChecked(), box.checked) << box.name;
    EXPECT_EQ(check->isEnabled(), box.enabled) << box.name;
  }
  EXPECT_EQ(h.Find<QLineEdit>("Edit7")->text(), "gong.wav");
  EXPECT_EQ(h.Find<QScrollBar>("ScrollBar3")->value(), 40);
}

TEST(SettingsPageTest, TabsInOrderWhicheverOwnerAddsItsPageFirst) {
  SettingsWindow h;
  auto* tabs = h.Find<QTabWidget>("SettingsTabs");
  ASSERT_NE(tabs, nullptr);
  // Captions keep their padding spaces, so the comparison is exact, spaces included.
  const QStringList expected = {"  Time Settings  ", "  Appearance and Sounds  ",
                                "  Rules and Refereeing  ", "  Useability  ", " Players  ",
                                " Divisions ", "  SlideShow  "};
  ASSERT_EQ(tabs->count(), expected.size());
  for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i), expected[i]);

  // SelectTab maps each tab to its position in the order above: Rules is 2, Players 4 and
  // SlideShow 6.
  h.Form().SelectTab(SettingsTab::Rules);
  EXPECT_EQ(tabs->currentIndex(), 2);
  h.Form().SelectTab(SettingsTab::Players);
  EXPECT_EQ(tabs->currentIndex(), 4);
  h.Form().SelectTab(SettingsTab::SlideShow);
  EXPECT_EQ(tabs->currentIndex(), 6);
}

TEST(SettingsPageTest, MatchMinutesBeforeFirstHajimeResetClockAndGoldenScoreAtOnce) {
  SettingsWindow h;
  // Before the first Hajime, the typed minutes reach the Settings, the clock and the golden score
  // fields at once: 3 minutes gives "3:00" and half of that, 1:30.
  TypeInto(h.Field("SpinEdit1"), "3");
  EXPECT_EQ(h.program().GetSettings().MatchMins, 3);
  EXPECT_EQ(h.Board("Label15").caption, "3:00");
  EXPECT_EQ(h.Field("SpinEdit10")->text(), "1");
  EXPECT_EQ(h.Field("SpinEdit11")->text(), "30");
  EXPECT_EQ(h.PageShown(), Page::Settings) << "nothing is applied before Ok";
}

TEST(SettingsPageTest, MatchMinutesAfterHajimeLeaveTheClock) {
  SettingsWindow h;
  // Two HajimeMatte commands start and stop the clock, so the match has begun; the clock keeps the
  // default "5:00", but golden score still follows the new minutes.
  h.window->RunCommand(Command::HajimeMatte);
  h.window->RunCommand(Command::HajimeMatte);
  TypeInto(h.Field("SpinEdit1"), "3");
  EXPECT_EQ(h.Board("Label15").caption, "5:00");
  EXPECT_EQ(h.Field("SpinEdit10")->text(), "1");
  EXPECT_EQ(h.Field("SpinEdit11")->text(), "30");
}

TEST(SettingsPageTest, GoldenScoreFieldsReturnAtOnceToHalfTheMatch) {
  SettingsWindow h;
  QSpinBox* minutes = h.Field("SpinEdit10");
  // Golden score is not free to edit: typing 7 minutes falls back to 2 and typing 5 seconds to 30,
  // half of the default 5:00 match, and the Settings hold 2:30.
  TypeInto(minutes, "7");
  EXPECT_EQ(minutes->text(), "2");
  EXPECT_EQ(h.Field("SpinEdit11")->text(), "30");
  TypeInto(h.Field("SpinEdit11"), "5");
  EXPECT_EQ(h.Field("SpinEdit11")->text(), "30");
  EXPECT_EQ(h.program().GetSettings().goldenMins, 2);
  EXPECT_EQ(h.program().GetSettings().goldenSecs, 30);
}

// What a typed text reads as at once, and what the field shows when the
// focus leaves it.
struct TypedCase {
  const char* field;
  const char* typed;
  // A pointer to member lets one test body check whichever int setting the field writes; value is
  // both what the field reads and what the setting holds.
  int Settings::*member;
  int value;
};

class TypedTextTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTextTest, ReadsAsANumberInRangeAndShowsItOnFocusLoss) {
  const TypedCase& c = GetParam();
  SettingsWindow h;
  QSpinBox* field = h.Field(c.field);
  ASSERT_NE(field, nullptr);
  TypeInto(field, QString::fromLatin1(c.typed));
  EXPECT_EQ(field->value(), c.value);
  EXPECT_EQ(h.program().GetSettings().*c.member, c.value);
  // The second pair of checks shows that leaving the field only redraws its text and stores no
  // different value.
  LeaveField(field);
  EXPECT_EQ(field->text(), QString::number(c.value));
  EXPECT_EQ(h.program().GetSettings().*c.member, c.value);
}

// In these cases, text that is not a plain whole number, or a number below the range, reads as the
// low end ("abc" and "-3" give 1, "1a" gives 0, "2" in SpinEdit3 gives 4, "" in SpinEdit9 gives
// 10). A number above the range reads as the top ("99" gives 40, "75" seconds gives 59, "31"
// minutes gives 30).
INSTANTIATE_TEST_SUITE_P(
    Fields, TypedTextTest,
    ::testing::Values(TypedCase{"SpinEdit4", "abc", &Settings::Yuko, 1},
                      TypedCase{"SpinEdit4", "99", &Settings::Yuko, 40},
                      TypedCase{"SpinEdit5", "-3", &Settings::Wazari, 1},
                      TypedCase{"SpinEdit6", "12x", &Settings::Ippon, 1},
                      TypedCase{"SpinEdit3", "2", &Settings::SecsToLeaveNewazaScore, 4},
                      TypedCase{"SpinEdit9", "", &Settings::SecsToLeaveLastMatch, 10},
                      TypedCase{"SpinEdit9", "45", &Settings::SecsToLeaveLastMatch, 45},
                      TypedCase{"SpinEdit7", "1a", &Settings::emergencyMins, 0},
                      TypedCase{"SpinEdit8", "75", &Settings::emergencySecs, 59},
                      TypedCase{"SpinEdit2", "12", &Settings::MatchSecs, 12},
                      TypedCase{"SpinEdit1", "31", &Settings::MatchMins, 30}));

TEST(SettingsPageTest, ChecksAndBuzzerFileWriteTheirSettingsAtOnce) {
  SettingsWindow h;
  // Each click flips a box: CheckBox7 and CheckBox5 go from off to on, and CheckBox6 from on to
  // off. CheckBox10 is greyed, so its click has no effect.
  QTest::mouseClick(h.Find<QCheckBox>("CheckBox7"), Qt::LeftButton);
  QTest::mouseClick(h.Find<QCheckBox>("CheckBox5"), Qt::LeftButton);
  QTest::mouseClick(h.Find<QCheckBox>("CheckBox6"), Qt::LeftButton);
  QTest::mouseClick(h.Find<QCheckBox>("CheckBox10"), Qt::LeftButton);
  auto* file = h.Find<QLineEdit>("Edit7");
  // Selecting everything first makes the typed path replace the name instead of being added to it.
  file->selectAll();
  QTest::keyClicks(file, "/sounds/horn.wav");
  const Settings& s = h.program().GetSettings();
  EXPECT_TRUE(s.NeWazaWaitForRef);
  EXPECT_TRUE(s.toolTips);
  EXPECT_FALSE(s.scoreLabelsVisible);
  EXPECT_TRUE(s.ResetLinkvisible) << "the greyed box cannot be changed here";
  EXPECT_EQ(s.MajorSound, "/sounds/horn.wav");
}

TEST(SettingsPageTest, BrowseShowsTheChosenFileAndCancelKeepsIt) {
  SettingsWindow h;
  auto* browse = h.Find<QPushButton>("SpeedButton20");
  // With fileToChoose set, the fake file dialog returns that path; after reset it behaves as a
  // cancelled dialog, and the field must keep the earlier choice.
  h.dialogs.fileToChoose = "/sounds/bell.wav";
  QTest::mouseClick(browse, Qt::LeftButton);
  EXPECT_EQ(h.Find<QLineEdit>("Edit7")->text(), "/sounds/bell.wav");
  h.dialogs.fileToChoose.reset();
  QTest::mouseClick(browse, Qt::LeftButton);
  EXPECT_EQ(h.Find<QLineEdit>("Edit7")->text(), "/sounds/bell.wav");
}

TEST(SettingsPageTest, TestTheBuzzerShowsTheFallBackFileAndReportsAFailure) {
  SettingsWindow h;
  // The fake sound fails on play; the page then reports exactly one error and shows Folder() +
  // "TADA.WAV" in the field.
  h.sound.fail = true;
  QTest::mouseClick(h.Find<QPushButton>("SpeedButton26"), Qt::LeftButton);
  ASSERT_EQ(h.Errors().size(), 1u);
  // The chosen file was missing: the field shows the program folder's default.
  EXPECT_EQ(h.Find<QLineEdit>("Edit7")->text(), QString::fromStdString(h.Folder() + "TADA.WAV"));
}

// "Cancel" leaves a chosen scheme pending in the preview; the next "Ok" puts
// it on the board. Both by the buttons and by the keys of the page.
struct CloseCase {
  const char* name;
  // Captureless lambdas convert to these function pointers, which is how each case below supplies
  // its closing actions.
  void (*cancel)(SettingsWindow&);
  void (*ok)(SettingsWindow&);
};

class SchemeTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(SchemeTest, RedSchemeReachesTheBoardOnlyAtTheNextOk) {
  SettingsWindow h;
  // SpeedButton8 picks the red scheme: the preview Panel21 turns red at once while the board's
  // Panel6 stays blue.
  QTest::mouseClick(h.Find<QPushButton>("SpeedButton8"), Qt::LeftButton);
  EXPECT_EQ(Background(h.Find<QLabel>("Panel21")), kRed);
  EXPECT_EQ(h.Board("Panel6").background, kBlue);

  GetParam().cancel(h);
  EXPECT_EQ(h.PageShown(), Page::Scoreboard);
  EXPECT_EQ(h.Board("Panel6").background, kBlue);
  // Cancel has already stored kSchemeRed in the Settings, yet the board stays blue; only the next
  // Ok repaints it.
  EXPECT_EQ(h.program().GetSettings().ColourScheme, kSchemeRed);

  h.Open();
  EXPECT_EQ(Background(h.Find<QLabel>("Panel21")), kRed) << "the preview keeps the choice";
  GetParam().ok(h);
  EXPECT_EQ(h.Board("Panel6").background, kRed);
  EXPECT_EQ(h.PageShown(), Page::Scoreboard);
}

INSTANTIATE_TEST_SUITE_P(
    Closing, SchemeTest,
    ::testing::Values(
        CloseCase{"Buttons",
                  [](SettingsWindow& h) {
                    // BitBtn5 acts as Cancel and BitBtn2 as Ok. The key cases show that Escape,
                    // Return in a spin box and Enter in the line edit close the page the same way.
                    QTest::mouseClick(h.Find<QPushButton>("BitBtn5"), Qt::LeftButton);
                  },
                  [](SettingsWindow& h) {
                    QTest::mouseClick(h.Find<QPushButton>("BitBtn2"), Qt::LeftButton);
                  }},
        CloseCase{"KeysInAField",
                  [](SettingsWindow& h) { QTest::keyClick(h.Field("SpinEdit4"), Qt::Key_Escape); },
                  [](SettingsWindow& h) { QTest::keyClick(h.Field("SpinEdit4"), Qt::Key_Return); }},
        CloseCase{
            "KeysInTheFileName",
            [](SettingsWindow& h) { QTest::keyClick(h.Find<QLineEdit>("Edit7"), Qt::Key_Escape); },
            [](SettingsWindow& h) { QTest::keyClick(h.Find<QLineEdit>("Edit7"), Qt::Key_Enter); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsPageTest, PreviewClickTogglesTheScheme) {
  // 12345 is read through RgbFromColourValue for the first preview. Each click on any of the three
  // preview panels then toggles the scheme: red, blue, red.
  SettingsWindow h("ColourScheme = 12345\r\n");
  EXPECT_EQ(Background(h.Find<QLabel>("Panel21")), RgbFromColourValue(12345));
  const char* parts[] = {"Panel20", "Panel40", "Panel21"};
  const Rgb after[] = {kRed, kBlue, kRed};
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(h.Find<QLabel>(parts[i]), Qt::LeftButton);
    EXPECT_EQ(Background(h.Find<QLabel>("Panel21")), after[i]) << parts[i];
  }
  EXPECT_EQ(h.program().GetSettings().ColourScheme, kSchemeRed);
}

TEST(SettingsPageTest, BackgroundBarChangesThePreviewAtOnceAndTheBoardAtOk) {
  SettingsWindow h;
  // The layout after start-up paints the clock panel; the test starts after it.
  ASSERT_TRUE(WaitUntil([&] { return !h.window->LayoutTimerRunning(); }, 3000));
  const Rgb startColour = h.Board("Panel3").background;
  auto* bar = h.Find<QScrollBar>("ScrollBar3");
  auto* preview = h.Find<QLabel>("Panel36");
  // The bar value becomes the green byte of the preview: 40 gives 0x002800 and 75 gives 0x004B00.
  // SliderToMinimum gives level 1, so 0x000100.
  EXPECT_EQ(Background(preview), 0x002800u);
  bar->setValue(75);
  EXPECT_EQ(Background(preview), 0x004B00u);
  EXPECT_EQ(h.Board("Panel3").background, startColour);
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(h.program().Look().ClockBackgroundLevel(), 1);
  EXPECT_EQ(Background(preview), 0x000100u);
  // Only Ok copies the previewed level to the board's clock panel.
  QTest::mouseClick(h.Find<QPushButton>("BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(h.Board("Panel3").background, 0x000100u);
}

TEST(SettingsPageTest, RevertAnsweredYesShowsTheDefaults) {
  SettingsWindow h(
      "MatchMins = 4\r\nYuko = 12\r\nResetWarning = 1\r\nColourScheme = 255\r\n"
      "MajorSound = gong.wav\r\nSecsToLeaveLastMatch = 40\r\n");
  TypeInto(h.Field("SpinEdit3"), "25");
  // One Yes answer is queued for the confirmation, and the check below shows exactly one question
  // was asked.
  h.dialogs.answers.push_back(Answer::Yes);
  QTest::mouseClick(h.Find<QPushButton>("SpeedButton19"), Qt::LeftButton);
  ASSERT_EQ(h.dialogs.confirmations.size(), 1u);
  struct Row {
    const char* field;
    int shown;
  } rows[] = {{"SpinEdit1", 5},   {"SpinEdit2", 0},  {"SpinEdit10", 2},
              {"SpinEdit11", 30}, {"SpinEdit4", 15}, {"SpinEdit5", 20},
              {"SpinEdit6", 25},  {"SpinEdit3", 8},  {"SpinEdit9", 20}};
  for (const Row& row : rows)
    EXPECT_EQ(h.Field(row.field)->text(), QString::number(row.shown)) << row.field;
  EXPECT_FALSE(h.Find<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_FALSE(h.Find<QCheckBox>("CheckBox10")->isChecked());
  EXPECT_EQ(h.Find<QLineEdit>("Edit7")->text(), "TADA.WAV");
  // The preview returns to blue while the board keeps the red set from the file until Ok.
  EXPECT_EQ(Background(h.Find<QLabel>("Panel21")), kBlue);
  EXPECT_EQ(h.Board("Panel6").background, kRed) << "nothing is applied before Ok";
  EXPECT_EQ(h.PageShown(), Page::Settings);
}

TEST(SettingsPageTest, RevertAnsweredCancelChangesNothing) {
  SettingsWindow h("Yuko = 12\r\n");
  // The Cancel answer leaves both the field's text and the stored Yuko at 12.
  h.dialogs.answers.push_back(Answer::Cancel);
  QTest::mouseClick(h.Find<QPushButton>("SpeedButton19"), Qt::LeftButton);
  EXPECT_EQ(h.Field("SpinEdit4")->text(), "12");
  EXPECT_EQ(h.program().GetSettings().Yuko, 12);
}

TEST(SettingsPageTest, EmergencyGoSetsTheClockAndReturnsToTheBoard) {
  SettingsWindow h;
  TypeInto(h.Field("SpinEdit7"), "0");
  TypeInto(h.Field("SpinEdit8"), "42");
  QTest::mouseClick(h.Find<QPushButton>("SpeedButton13"), Qt::LeftButton);
  // The emergency time reaches the clock as "0:42" and the page closes to the scoreboard without
  // Ok.
  EXPECT_EQ(h.Board("Label15").caption, "0:42");
  EXPECT_EQ(h.PageShown(), Page::Scoreboard);
}

TEST(SettingsPageTest, HelperModeHasNoScoreboardTabsAndNoRevert) {
  // With the "h" argument only three tabs exist and the page opens on Players. Revert is hidden
  // and Ok stays visible. Selecting the Time tab, which does not exist here, leaves the selection
  // unchanged.
  SettingsWindow h({}, {"h"});
  auto* tabs = h.Find<QTabWidget>("SettingsTabs");
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), " Players  ");
  EXPECT_TRUE(h.Find<QPushButton>("SpeedButton19")->isHidden());
  EXPECT_FALSE(h.Find<QPushButton>("BitBtn2")->isHidden());
  h.Form().SelectTab(SettingsTab::Time);
  EXPECT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), " Players  ");
}

TEST(SettingsPageTest, ProgramChangesShowWithoutFeedingBack) {
  SettingsWindow h;
  QTest::mouseClick(h.Find<QPushButton>("BitBtn5"), Qt::LeftButton);
  // QuickJump3 is run from the scoreboard, and reopening the page shows its 3 minutes with golden
  // score at half, 1:30.
  h.window->RunCommand(Command::QuickJump3);
  h.Open();
  EXPECT_EQ(h.Field("SpinEdit1")->text(), "3");
  EXPECT_EQ(h.Field("SpinEdit10")->text(), "1");
  EXPECT_EQ(h.Field("SpinEdit11")->text(), "30");
  // A value out of the field's range set by the program is shown in range.
  h.program().GetSettings().SecsToLeaveLastMatch = 99;
  // RefreshFromSettings only redraws the fields: 99 shows as the field's top, 60, while the
  // setting keeps 99.
  h.Form().RefreshFromSettings();
  EXPECT_EQ(h.Field("SpinEdit9")->text(), "60");
  EXPECT_EQ(h.program().GetSettings().SecsToLeaveLastMatch, 99) << "refreshing writes nothing";
}

}  // namespace
}  // namespace tk::test
