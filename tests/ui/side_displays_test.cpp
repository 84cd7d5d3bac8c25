// The side displays in the real main window on the off-screen platform:
// Ctrl+M places the slideshow over the public window, the injury window
// opened from the View menu stops the match clock and runs its stopwatch,
// the print dialog closes itself, the slide editor stores what is typed; and
// a picture of every window at the public screen's size.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "platform/disk_files.h"
#include "support/window_under_test.h"
#include "ui/InjuryU1.h"
#include "ui/forms/settingsPage.h"
#include "ui/forms/slideShowPage.h"
#include "ui/menus.h"
#include "ui/movieShowU2.h"
#include "ui/pictures.h"
#include "ui/printU1.h"
#include "ui/slaveU2.h"
#include "util/text.h"

namespace tk::test {
namespace {

QString Artifact(const QString& name) {
  QDir().mkpath(QStringLiteral(TK_ARTIFACTS_DIR));
  return QDir(QStringLiteral(TK_ARTIFACTS_DIR)).filePath(name);
}

void Save(QWidget& widget, const QString& name) {
  const QImage picture = widget.grab().toImage();
  ASSERT_FALSE(picture.isNull()) << name.toStdString();
  EXPECT_TRUE(picture.save(Artifact(name))) << name.toStdString();
}

// The share of the picture's pixels in the colour, 0 to 1.
double ShareOf(const QImage& image, QRgb colour) {
  int hits = 0;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) {
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++hits;
    }
  }
  return double(hits) / ((image.width() / 4 + 1) * (image.height() / 4 + 1));
}

class SideDisplaysTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ui_.ShowAndActivate()); }
  // A slides file beside the program, read as at start-up.
  void Slides(const std::string& lines) {
    ui_.WriteFile("tavelkorn.sli", lines);
    ui_.program().GetSlides().LoadSlideList();
  }
  ui::TFormMovie& Movie() { return ui_.window->Movie(); }

  WindowUnderTest ui_;
};

// The off-screen platform keeps every window on its one screen; the run on
// a real X display (tests/e2e/run_side.sh) places the public board right of
// the operator's window. Here the public board stands over the operator's
// window, so the slideshow covers the middle of the operator's window.
TEST_F(SideDisplaysTest, CtrlMPlacesTheSlideshowOverTheMiddleOfItsReferenceWindow) {
  ui_.Key(Qt::Key_S, Qt::ControlModifier);
  ui::TFormslave2& slave = ui_.window->Slave();
  ASSERT_TRUE(slave.isVisible());
  const QRect main = ui_.window->frameGeometry();
  const QRect board = slave.frameGeometry();
  ASSERT_LT(board.left(), main.right() - 10);

  ui_.Key(Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&] { return Movie().isVisible(); }, 2000));
  const QRect shown = Movie().frameGeometry();
  const ScreenRect expected =
      SlideshowPlace({main.left(), main.top(), main.width(), main.height()});
  EXPECT_EQ(shown, QRect(expected.left, expected.top, expected.width, expected.height));
  EXPECT_EQ(Movie().windowTitle(), "Welcome");
  EXPECT_EQ(Movie().StateBox()->text(), "Slideshow is stopped");

  // Any other key closes it and stops the show.
  QTest::keyClick(&Movie(), Qt::Key_Return);
  EXPECT_EQ(Movie().StateBox()->text(), "Slideshow is running");
  QTest::keyClick(&Movie(), Qt::Key_Shift);
  EXPECT_FALSE(Movie().isVisible());
  EXPECT_FALSE(ui_.program().GetSlideshow().Running());
  EXPECT_EQ(Movie().StateBox()->text(), "Slideshow is stopped");
}

TEST_F(SideDisplaysTest, TheSlideshowShowsTextAndPicturesAndStepsOnItsOwnTimer) {
  const std::string picture = ui_.Folder() + "sponsor.png";
  QImage sponsor(320, 200, QImage::Format_RGB32);
  sponsor.fill(QColor(0xFF, 0x80, 0x00));
  ASSERT_TRUE(sponsor.save(QString::fromStdString(picture)));
  Slides(
      "0|15|4|72|Welcome^to the tournament|0||1|3|1|\r\n"
      "1|0|0|12|x|0|" +
      picture +
      "|1|3|0|\r\n"
      "1|0|0|12|x|0|" +
      ui_.Folder() + "gone.jpg|1|3|1|\r\n");
  ui_.program().GetSlideshow().Open();
  Movie().resize(1280, 720);
  ASSERT_TRUE(
      WaitUntil([&] { return Movie().DateTimeStrip()->text() != "Current Time-Date"; }, 2500));
  QTest::qWait(50);
  const QImage text = Movie().grab().toImage();
  EXPECT_GT(ShareOf(text, 0x000080), 0.4);  // navy background
  EXPECT_TRUE(Movie().DateTimeStrip()->isVisible());
  Save(Movie(), "slideshow_text_1280x720.png");

  QTest::keyClick(&Movie(), Qt::Key_Right);
  QTest::qWait(50);
  EXPECT_GT(ShareOf(Movie().grab().toImage(), 0xFF8000), 0.5);
  EXPECT_FALSE(Movie().DateTimeStrip()->isVisible());
  Save(Movie(), "slideshow_picture_1280x720.png");

  QTest::keyClick(&Movie(), Qt::Key_Right);
  QTest::qWait(50);
  EXPECT_EQ(Movie().Picture()->Picture(), ui::PictureNotFound());
  Movie().resize(1920, 1080);
  QTest::qWait(50);
  Save(Movie(), "slideshow_picture_not_found_1920x1080.png");

  // Running, the show comes back to slide 1 after slide 3's three seconds,
  // stepped by its own timer while nothing else happens.
  QTest::keyClick(&Movie(), Qt::Key_Return);
  EXPECT_TRUE(WaitUntil([&] { return ui_.program().GetSlideshow().CurrentSlide() == 0; }, 4500));
  EXPECT_EQ(Movie().Text()->text(), "Welcome\nto the tournament");
  Save(Movie(), "slideshow_text_1920x1080.png");
  QTest::keyClick(&Movie(), Qt::Key_Escape);
  EXPECT_TRUE(ui_.Errors().empty());
}

// A photograph larger than the screen is decoded no larger than the screen,
// its proportions kept; a smaller one as it is, never enlarged.
TEST_F(SideDisplaysTest, ALargePictureIsDecodedNoLargerThanTheScreen) {
  const std::string path = ui_.Folder() + "hall.jpg";
  QImage photograph(4000, 3000, QImage::Format_RGB32);
  photograph.fill(Qt::darkGreen);
  ASSERT_TRUE(photograph.save(QString::fromStdString(path), "JPEG"));
  EXPECT_EQ(ui::LoadPicture(path, 1000).size(), QSize(1000, 750));
  EXPECT_EQ(ui::LoadPicture(path, 8000).size(), QSize(4000, 3000));
  EXPECT_EQ(ui::LoadPicture(path).size(), QSize(4000, 3000));

  const QSize screen = Movie().screen()->size();
  const QImage shown = ui::SlidePicture(path, Movie());
  EXPECT_EQ(std::max(shown.width(), shown.height()), std::max(screen.width(), screen.height()));
  EXPECT_EQ(shown.width() * 3, shown.height() * 4);
}

TEST_F(SideDisplaysTest, TheInjuryWindowFromTheViewMenuStopsTheMatchClockAndTimes) {
  ui_.Key(Qt::Key_F5);
  ASSERT_TRUE(WaitUntil([&] { return ui_.Caption("Label15") == "4:59"; }, 2500));
  ASSERT_TRUE(ui_.program().GetMatch().State().clockRunning);
  ui::TFormInjury& injury = ui_.window->Injury();

  std::string clockAtOpen, clockLater, displayAfterPlay;
  bool running = true;
  QTimer::singleShot(100, [&] {
    running = ui_.program().GetMatch().State().clockRunning;
    clockAtOpen = ui_.Caption("Label15");
    EXPECT_TRUE(injury.isVisible());
    EXPECT_EQ(injury.windowTitle(), "Injuries TimeOuts and Messages");
    QTest::keyClick(injury.MessageBox(), Qt::Key_F1);  // F1 works in the message box too
    QTest::qWait(2300);
    displayAfterPlay = injury.DisplayPanel()->text().toStdString();
    clockLater = ui_.Caption("Label15");
    injury.resize(1280, 720);
    QTest::qWait(50);
    Save(injury, "injury_stopwatch_1280x720.png");
    QTest::mouseClick(injury.findChild<QLabel*>("Label5"), Qt::LeftButton);
    QTest::qWait(1200);
    Save(injury, "injury_clock_1280x720.png");
    injury.resize(1920, 1080);
    QTest::qWait(50);
    Save(injury, "injury_clock_1920x1080.png");
    QTest::mouseClick(injury.findChild<QLabel*>("Label3"), Qt::LeftButton);
  });
  QAction* show = ui_.window->Menus().ActionFor(Command::ShowInjuryTimer);
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->text(), "Show Injury Timer");
  ASSERT_TRUE(show->isEnabled());
  show->trigger();  // returns when the window has closed

  EXPECT_FALSE(running);
  EXPECT_EQ(clockLater, clockAtOpen);
  EXPECT_EQ(displayAfterPlay, "0:02 ");
  EXPECT_FALSE(injury.isVisible());
  EXPECT_EQ(ui_.program().Injury().Display(), "0:00 ");
  EXPECT_EQ(ui_.program().Injury().Mode(), InjuryMode::Stopwatch);
  EXPECT_EQ(ui_.Caption("Label18"), "Hajime F5");
}

TEST_F(SideDisplaysTest, ThePrintDialogClosesItselfThreeSecondsAfterOk) {
  ui::TFormPrint& print = ui_.window->Print();
  bool shown = false;
  QTimer::singleShot(100, [&] {
    shown = print.isVisible();
    Save(print, "print_dialog.png");
    QTest::mouseClick(print.findChild<QPushButton*>("Ok"), Qt::LeftButton);
  });
  QElapsedTimer open;
  open.start();
  ui_.window->RunCommand(Command::PrintWeighInSheet);
  EXPECT_TRUE(shown);
  EXPECT_GE(open.elapsed(), 3000);
  EXPECT_LT(open.elapsed(), 6000);
  EXPECT_EQ(ui_.Errors(), std::vector<std::string>{ui_.Folder() + "rollcall.html not found."});
}

TEST_F(SideDisplaysTest, TheSlideEditorStoresWhatIsTyped) {
  ui_.Key(Qt::Key_F2);
  auto* tabs = ui_.Find<QTabWidget>("SettingsTabs");
  ui_.window->GetSettingsPage().SelectTab(SettingsTab::SlideShow);
  ASSERT_EQ(tabs->tabText(tabs->currentIndex()), "  SlideShow  ");
  auto* page = &ui_.window->GetSettingsPage().SlideShow();
  for (QPushButton* tab : page->findChildren<QPushButton*>()) {
    if (tab->text() == "Slide 1") QTest::mouseClick(tab, Qt::LeftButton);
  }
  auto* text = page->findChild<QPlainTextEdit*>("MemoS1");
  text->setFocus();
  text->selectAll();
  QTest::keyClicks(text, "Welcome");
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClicks(text, "Judo | cup");
  QTest::mouseClick(page->findChild<QPushButton*>("SpeedButton15"), Qt::LeftButton);
  const std::vector<std::string> lines = ReadTextLines(DiskFiles(), ui_.Folder() + "tavelkorn.sli");
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(DelimitedField(lines[0], 5, '|'), "Welcome^Judo  cup");

  // A colour picked is stored at once: white text on navy.
  QTest::mouseClick(page->findChild<QWidget*>("ColorGrid1"), Qt::LeftButton, {},
                    QPoint(15 * 20 + 10, 10));
  QTest::mouseClick(page->findChild<QWidget*>("ColorGrid2"), Qt::LeftButton, {},
                    QPoint(4 * 20 + 10, 10));
  const std::string stored = ReadTextLines(DiskFiles(), ui_.Folder() + "tavelkorn.sli")[0];
  EXPECT_EQ(DelimitedField(stored, 2, '|'), "15");
  EXPECT_EQ(DelimitedField(stored, 3, '|'), "4");

  QWidget* shown = ui_.window->CurrentPage();
  ui_.window->resize(1280, 720 + ui_.window->height() - shown->height());
  ASSERT_TRUE(WaitUntil([&] { return shown->size() == QSize(1280, 720); }, 2000));
  QTest::qWait(50);  // the page's scroll area follows the new size
  Save(*shown, "settings_slideshow_1280x720.png");
}

}  // namespace
}  // namespace tk::test
