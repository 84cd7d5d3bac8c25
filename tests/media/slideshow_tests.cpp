// The slideshow on a fake clock: stepping by hand and by the slide timer,
// the included slides, the text size keys, the window's place and the
// date-and-time strip.
#include "media/slideshow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "support/fake_files.h"
#include "support/fakes.h"
#include "support/run_ticks.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk {
namespace {

// Every test loads its slides from this path on the fake disk.
constexpr const char* kFile = "/judo/tavelkorn.sli";

// Records the placed rectangle, every slide shown in order, the last text size, the state and date
// texts, and whether the window was closed; placing clears closed, so a reopen can be seen.
class RecordingWindow : public SlideshowView {
 public:
  std::optional<ScreenRect> placed;
  std::vector<ShownSlide> slides;
  std::optional<int> textSize;
  std::string state;
  std::string dateTime;
  bool closed = false;
  void PlaceAndShow(const ScreenRect& rect) override {
    placed = rect;
    closed = false;
  }
  void ShowSlide(const ShownSlide& slide) override { slides.push_back(slide); }
  void SetTextSize(int points) override { textSize = points; }
  void ShowState(const std::string& text) override { state = text; }
  void ShowDateTime(const std::string& text) override { dateTime = text; }
  void CloseSlideshow() override { closed = true; }
};

// A text slide whose text names it, for `seconds`, included or not.
std::string TextSlide(int number, bool included, int seconds = 5, int fontSize = 40) {
  // Fields: kind 0, text colour 15, back colour 4, size, text naming the slide, reserved 0, no
  // picture, the include flag, the seconds, and clock on.
  return "0|15|4|" + std::to_string(fontSize) + "|slide " + std::to_string(number) + "|0||" +
         (included ? "1" : "0") + "|" + std::to_string(seconds) + "|1|";
}

class SlideshowTest : public testing::Test {
 protected:
  // Ten text slides; those listed are included.
  void Slides(std::vector<int> included, std::vector<std::string> overrides = {}) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kSlideCount; ++n) {
      const bool in = std::find(included.begin(), included.end(), n) != included.end();
      lines.push_back(TextSlide(n, in, 2 + n));  // slide n shows for 2 + n seconds
    }
    // An empty override keeps the generated record for that slot.
    for (std::size_t i = 0; i < overrides.size(); ++i) {
      if (!overrides[i].empty()) lines[i] = overrides[i];
    }
    WriteTextLines(files_, kFile, lines);
    slides_.LoadSlideList();
  }
  void RunFor(std::int64_t ms) { test::RunTicksFor(clock_, show_, ms); }
  // The text of the last slide shown, or empty when none has been shown.
  std::string Shown() const { return window_.slides.empty() ? "" : window_.slides.back().text; }

  test::FakeClock clock_;
  test::FakeDialogs dialogs_;
  test::FailingFiles files_;
  tk::Slides slides_{files_, dialogs_, kFile};
  ScreenRect main_{0, 0, 1024, 768};
  ScreenRect public_{1024, 0, 1280, 720};
  // The window rectangles are read through functions, so a test can move public_ between opens.
  Slideshow show_{
      slides_, clock_, dialogs_, files_, [this] { return main_; }, [this] { return public_; }};
  RecordingWindow window_;

  void SetUp() override { show_.Attach(window_); }
};

TEST_F(SlideshowTest, TheRunningShowStepsThroughTheIncludedSlidesEachForItsSeconds) {
  Slides({2, 5});
  show_.Open();
  // Open shows slide 1; while stopped, Right steps to slide 2 even though its neighbours are
  // excluded.
  show_.KeyPressed(SlideshowKey::Right);
  ASSERT_EQ(Shown(), "slide 2");
  show_.KeyPressed(SlideshowKey::Enter);
  EXPECT_EQ(window_.state, "Slideshow is running");
  // Slide 2 shows for 4 s from the start, slide 5 for 7 s.
  RunFor(3999);
  EXPECT_EQ(Shown(), "slide 2");
  RunFor(1);
  // Slide 2 lasts 2 + 2 = 4 s, so at 4000 ms the timer moves to slide 5, whose index is 4.
  EXPECT_EQ(Shown(), "slide 5");
  EXPECT_EQ(show_.CurrentSlide(), 4);
  RunFor(6999);
  EXPECT_EQ(Shown(), "slide 5");
  RunFor(1);
  // After slide 5's 7 s, the show wraps past the excluded slides 6 to 10 and 1 back to slide 2.
  EXPECT_EQ(Shown(), "slide 2");
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    RunFor(7000);
    seen.push_back(Shown());
  }
  // Sampled every 7 s, only the two included slides ever appear.
  for (const std::string& slide : seen) EXPECT_TRUE(slide == "slide 2" || slide == "slide 5");
}

TEST_F(SlideshowTest, StoppedTheArrowsStepThroughEverySlideWithoutWrapping) {
  Slides({2, 5});
  show_.Open();
  std::vector<std::string> forward;
  for (int i = 0; i < 11; ++i) {
    show_.KeyPressed(SlideshowKey::Right);
    forward.push_back(Shown());
  }
  EXPECT_EQ(forward.front(), "slide 2");
  EXPECT_EQ(forward[8], "slide 10");
  // Stopped, every slide from 2 to 10 is shown in turn, and further presses stay on slide 10.
  EXPECT_EQ(forward.back(), "slide 10");
  for (int i = 0; i < 11; ++i) show_.KeyPressed(SlideshowKey::Left);
  EXPECT_EQ(Shown(), "slide 1");
  // Up and Down neither move the slide nor close the window, unlike other keys.
  show_.KeyPressed(SlideshowKey::Up);
  show_.KeyPressed(SlideshowKey::Down);
  EXPECT_EQ(show_.CurrentSlide(), 0);
  EXPECT_FALSE(window_.closed);
}

TEST_F(SlideshowTest, StepingBackOntoAnExcludedSlideSkipsForward) {
  Slides({3, 5});
  show_.Open();
  for (int i = 0; i < 4; ++i) show_.KeyPressed(SlideshowKey::Right);
  show_.Start();
  // From slide 5, Left reaches slide 4; the running show passes over it because it is excluded.
  show_.KeyPressed(SlideshowKey::Left);  // slide 4, excluded
  EXPECT_EQ(Shown(), "slide 5");
  // The manual step restarted the countdown: slide 5's full 7 s.
  RunFor(6999);
  EXPECT_EQ(Shown(), "slide 5");
  RunFor(1);
  // After slide 5 the next included slide wraps round to 3.
  EXPECT_EQ(Shown(), "slide 3");
}

TEST_F(SlideshowTest, WithNoSlideIncludedTheComplaintComesAtTheFirstChange) {
  Slides({});
  show_.Open();
  // Starting with nothing included raises no complaint yet.
  show_.KeyPressed(SlideshowKey::Enter);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(dialogs_.notices.empty());
  RunFor(5000);  // the interval of slide 1 (3 s) was set when it was shown
  // From a tick the complaint is a notice, which no clock waits for.
  ASSERT_EQ(dialogs_.notices.size(), 1u);
  EXPECT_EQ(dialogs_.notices[0], "None of the slides are marked for inclusion in the slideshow!");
  // The show stops itself, leaving slide 1 on the screen.
  EXPECT_FALSE(show_.Running());
  EXPECT_EQ(window_.state, "Slideshow is stopped");
  EXPECT_EQ(Shown(), "slide 1");
}

// A slide with a bad number is reported once and the show goes on with the
// next included slide, however often the show comes round to it.
TEST_F(SlideshowTest, ABadNumberInARunningShowIsReportedOnceAndPassedOver) {
  // Slot 2's font size is not a number.
  Slides({1, 2, 3}, {"", "0|15|4|big|slide 2|0||1|4|1|"});
  show_.Open();
  show_.Start();
  // 48 s of running brings the show round to slot 2 several times.
  for (int i = 0; i < 8; ++i) RunFor(6000);
  ASSERT_EQ(dialogs_.notices.size(), 1u);
  EXPECT_EQ(dialogs_.notices[0], "Slide 2: 'big' is not a valid integer value");
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(show_.Running());
  // Slide 2 is never put on the window.
  for (const ShownSlide& slide : window_.slides) EXPECT_NE(slide.text, "slide 2");
  const auto shown3 = std::count_if(window_.slides.begin(), window_.slides.end(),
                                    [](const ShownSlide& s) { return s.text == "slide 3"; });
  EXPECT_GE(shown3, 3);
  // Stepped onto by hand, the slide reports its error again.
  show_.Stop();
  for (int i = 0; i < kSlideCount; ++i) {
    try {
      // The steps back run into slide 2's error, which is caught here; the step forward afterwards
      // throws it to the caller instead of posting a notice.
      show_.PreviousSlide();
    } catch (const ConversionError&) {
    }
  }
  EXPECT_THROW(show_.NextSlide(), ConversionError);
}

TEST_F(SlideshowTest, PageUpAndDownStoreTheFontSizeUpToTheLimits) {
  Slides({1}, {TextSlide(1, true, 5, 255), TextSlide(2, true, 5, 13)});
  show_.Open();
  // Slide 1's 255 rises to 256, is sent to the window, and is stored in field 4.
  show_.KeyPressed(SlideshowKey::PageUp);
  EXPECT_EQ(window_.textSize, 256);
  EXPECT_EQ(DelimitedField(ReadTextLines(files_, kFile)[0], 4, '|'), "256");
  EXPECT_EQ(slides_.SelectedSlide(), 0);
  const auto atLimit = files_.Contents();
  window_.textSize.reset();
  // At 256 a further PageUp sends no size and leaves the disk unchanged.
  show_.KeyPressed(SlideshowKey::PageUp);
  EXPECT_FALSE(window_.textSize);
  EXPECT_EQ(files_.Contents(), atLimit);

  show_.KeyPressed(SlideshowKey::Right);
  show_.KeyPressed(SlideshowKey::PageDown);
  // Slide 2's 13 drops to 12, and a second PageDown keeps 12, the lower limit.
  EXPECT_EQ(window_.textSize, 12);
  EXPECT_EQ(slides_.SelectedSlide(), 1);
  show_.KeyPressed(SlideshowKey::PageDown);
  EXPECT_EQ(DelimitedField(ReadTextLines(files_, kFile)[1], 4, '|'), "12");
}

TEST_F(SlideshowTest, AnyOtherKeyStopsTheShowAndClosesTheWindow) {
  Slides({1, 2});
  show_.Open();
  show_.Start();
  show_.KeyPressed(SlideshowKey::Other);  // Shift alone, Escape, a letter
  EXPECT_TRUE(window_.closed);
  EXPECT_FALSE(show_.Running());
  EXPECT_EQ(window_.state, "Slideshow is stopped");
}

TEST_F(SlideshowTest, ThePictureOfAMissingFileIsTheProgramsOwnAndTheClockFollowsTheSlide) {
  files_.Put("/pics/here.png", "png");
  // Slot 0 is a picture with a missing file, slot 1 an existing picture with the clock on, and
  // slot 2 has kind 3.
  Slides({}, {"1|0|0|12|x|0|/pics/gone.jpg|1|5|0|", "1|0|0|12|x|0|/pics/here.png|1|5|1|",
              "3|0|0|12|x|0||1|5|1|"});
  show_.Open();
  EXPECT_EQ(window_.slides.back().face, ShownSlide::Face::Picture);
  // A missing file is shown as a picture with an empty path, and the clock follows the slide's
  // last field.
  EXPECT_EQ(window_.slides.back().picture, "");
  EXPECT_FALSE(window_.slides.back().showClock);
  show_.NextSlide();
  EXPECT_EQ(window_.slides.back().picture, "/pics/here.png");
  EXPECT_TRUE(window_.slides.back().showClock);
  show_.NextSlide();
  // Kind 3 leaves the window's face Unchanged.
  EXPECT_EQ(window_.slides.back().face, ShownSlide::Face::Unchanged);
}

TEST_F(SlideshowTest, TheDateAndTimeStripTakesTheTimeEverySecond) {
  Slides({});
  // The strip is filled on the tick 1000 ms in, even before Open.
  RunFor(999);
  EXPECT_EQ(window_.dateTime, "");
  clock_.now = {2006, 12, 25, 15, 45, 12};
  RunFor(1);
  // Day/month/year, then a 12-hour hour without padding and AM or PM.
  EXPECT_EQ(window_.dateTime, "25/12/2006 3:45:12 PM");
  clock_.now.second = 13;
  RunFor(1000);
  EXPECT_EQ(window_.dateTime, "25/12/2006 3:45:13 PM");
}

// The placement is three quarters of each side, centred: 1280 × 720 gives 960 × 540, at left 1280
// + 160 = 1440 and top 90.
TEST(SlideshowPlacement, ThreeQuartersOfTheReferenceOverItsMiddle) {
  const struct {
    ScreenRect reference, placed;
  } cases[] = {
      {{1280, 0, 1280, 720}, {1440, 90, 960, 540}},
      // To the nearest pixel, halves to the even one: 961.5 -> 962, and
      // 0.125 x 1284 = 160.5 -> 160, 0.125 x 804 = 100.5 -> 100.
      {{0, 0, 1282, 803}, {160, 100, 962, 602}},
      {{-10, 20, 1284, 804}, {150, 120, 963, 603}},
  };
  for (const auto& c : cases) {
    const ScreenRect placed = SlideshowPlace(c.reference);
    EXPECT_EQ(std::tie(placed.left, placed.top, placed.width, placed.height),
              std::tie(c.placed.left, c.placed.top, c.placed.width, c.placed.height))
        << c.reference.left << "," << c.reference.width;
  }
}

TEST_F(SlideshowTest, TheShowGoesOverThePublicWindowOnlyWhenItStandsRightOfTheMainWindow) {
  Slides({});
  const struct {
    ScreenRect publicWindow;
    bool overPublic;
  } cases[] = {
      {{1024, 0, 1280, 720}, true},
      {{1014, 0, 1280, 720}, true},  // 10 pixels of overlap still count
      {{1013, 0, 1280, 720}, false},
      {{10, 10, 640, 480}, false},
  };
  for (const auto& c : cases) {
    public_ = c.publicWindow;
    // Each Open reads the current public_, so every case is placed afresh.
    show_.Open();
    // The public window counts when its left edge is at most 10 pixels left of the main window's
    // right edge: 1014 qualifies, 1013 does not.
    const ScreenRect expected = SlideshowPlace(c.overPublic ? public_ : main_);
    EXPECT_EQ(window_.placed->left, expected.left) << c.publicWindow.left;
    EXPECT_EQ(window_.placed->width, expected.width) << c.publicWindow.left;
  }
}

}  // namespace
}  // namespace tk
