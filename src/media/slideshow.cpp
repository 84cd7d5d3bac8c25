/*
 * Runs the public slide window. A slide timer moves on through the ten slides while the show runs,
 * and a clock timer, started at construction, refreshes the date-and-time strip. The owner polls
 * NextDueMs and calls RunDueTicks. During a tick, tickMs_ holds the due time, so NowMs measures
 * new intervals from that due time and Tell uses ShowNotice instead of ShowMessage. While the show
 * runs, the current slide is skipped forward to the next included one, and read errors are
 * reported once per slide for each run.
 */
#include "media/slideshow.h"

#include <cmath>
#include <utility>

#include "util/errors.h"

namespace tk {

namespace {

constexpr const char* kRunningText = "Slideshow is running";
constexpr const char* kStoppedText = "Slideshow is stopped";
constexpr const char* kNoneIncluded =
    "None of the slides are marked for inclusion in the slideshow!";
// Appended before the show reads the slide it starts from, so that up to
// four missing trailing fields read as 0.
constexpr const char* kMissingFields = "0|0|0|0|";
// The public window counts as right of the operator's window up to this
// overlap.
constexpr int kRightOfTolerance = 10;

int Rounded(double value) {
  return static_cast<int>(std::lrint(value));  // halves to even
}

ShownSlide ToShown(const SlideRecord& r) {
  ShownSlide shown;
  // A kind other than 0 or 1 gives the Unchanged face.
  shown.face = r.kind == 0   ? ShownSlide::Face::Text
               : r.kind == 1 ? ShownSlide::Face::Picture
                             : ShownSlide::Face::Unchanged;
  shown.text = SlideTextLines(r.text);
  // Colour indexes are clamped through SlideColour. The font size is passed on as read.
  shown.textColour = SlideColour(r.textColour);
  shown.backColour = SlideColour(r.backColour);
  shown.fontSize = r.fontSize;
  shown.picture = r.pictureFile;
  shown.showClock = r.showClock == 1;
  return shown;
}

}  // namespace

ScreenRect SlideshowPlace(const ScreenRect& reference) {
  // A reference of {0, 0, 1920, 1080} gives left 240, top 135, width 1440 and height 810.
  return {reference.left + Rounded(0.125 * reference.width),
          reference.top + Rounded(0.125 * reference.height), Rounded(0.75 * reference.width),
          Rounded(0.75 * reference.height)};
}

Slideshow::Slideshow(Slides& slides, const Clock& clock, Dialogs& dialogs, const Files& files,
                     std::function<ScreenRect()> mainWindow,
                     std::function<ScreenRect()> publicWindow)
    : slides_(slides),
      clock_(clock),
      dialogs_(dialogs),
      files_(files),
      mainWindow_(std::move(mainWindow)),
      publicWindow_(std::move(publicWindow)) {
  // The date-and-time strip ticks from construction on, whether or not the show runs.
  clockTimer_.Start(clock_.MonotonicMs());
}

std::int64_t Slideshow::NowMs() const {
  return tickMs_ ? *tickMs_ : clock_.MonotonicMs();
}

void Slideshow::Tell(const std::string& text) {
  if (tickMs_) {
    dialogs_.ShowNotice(text);
  } else {
    dialogs_.ShowMessage(text);
  }
}

void Slideshow::Open() {
  const ScreenRect main = mainWindow_();
  const ScreenRect shown = publicWindow_();
  // With the main window at left 0 and width 1000, the public window counts as right of it from
  // left 990.
  const bool publicRightOfMain = shown.left >= main.left + main.width - kRightOfTolerance;
  view_->PlaceAndShow(SlideshowPlace(publicRightOfMain ? shown : main));
  ShowCurrentSlide();
}

void Slideshow::ShowCurrentSlide() {
  if (Running()) {
    ShowIncludedSlide();
  } else {
    // A stopped show displays the current slide even when it is not included. A bad number here
    // throws to the caller.
    ShowRecord(slides_.Record(current_) + kMissingFields);
  }
}

void Slideshow::ShowIncludedSlide() {
  bool badSlide = false;
  // At most ten steps, so each slide is tried once, wrapping from 9 to 0.
  for (int step = 0; step < kSlideCount; ++step) {
    // The slide the show starts from reads missing fields as 0; the slides
    // it skips to are read as they stand.
    const std::string record = slides_.Record(current_) + (step == 0 ? kMissingFields : "");
    try {
      if (SlideIncludeField(record) != 0) {
        ShowRecord(record);
        return;
      }
    } catch (const ConversionError& error) {
      // A slide with a bad number is passed over: the show goes on.
      ReportOnce(current_, error.Text());
      badSlide = true;
    }
    current_ = (current_ + 1) % kSlideCount;
  }
  SetRunning(false);
  current_ = 0;
  // The "none included" message is skipped when a slide failed to read, since that slide's include
  // field is unknown.
  if (!badSlide) Tell(kNoneIncluded);
  try {
    ShowRecord(slides_.Record(current_) + kMissingFields);
  } catch (const ConversionError& error) {
    ReportOnce(current_, error.Text());
  }
}

void Slideshow::ShowRecord(const std::string& record) {
  const SlideRecord r = ParseSlideRecord(record);
  // Uses the raw displaySeconds, unclamped. Inside a tick NowMs is the due time, so the interval
  // runs from when the change was due.
  slideTimer_.SetInterval(static_cast<std::int64_t>(r.displaySeconds) * 1000, NowMs());
  ShownSlide shown = ToShown(r);
  if (shown.face == ShownSlide::Face::Picture && !files_.Exists(shown.picture)) {
    // A missing picture file is passed on as an empty name.
    shown.picture.clear();
  }
  view_->ShowSlide(shown);
}

void Slideshow::ReportOnce(int slide, const std::string& error) {
  const auto index = static_cast<std::size_t>(slide);
  // Bits 0..9 stand for slides 1..10, and SetRunning clears them when the show starts.
  if (reported_.test(index)) return;
  reported_.set(index);
  Tell("Slide " + std::to_string(slide + 1) + ": " + error);
}

void Slideshow::KeyPressed(SlideshowKey key) {
  switch (key) {
    case SlideshowKey::Enter:
      SetRunning(!Running());
      break;
    case SlideshowKey::PageUp:
      GrowText();
      break;
    case SlideshowKey::PageDown:
      ShrinkText();
      break;
    case SlideshowKey::Left:
      PreviousSlide();
      break;
    case SlideshowKey::Right:
      NextSlide();
      break;
    case SlideshowKey::Up:
    // Up and Down are ignored.
    case SlideshowKey::Down:
      break;
    case SlideshowKey::Other:
      // Any key not listed closes the window.
      Close();
      break;
  }
}

void Slideshow::NextSlide() {
  // The slide reached while the show runs is shown for its full time.
  if (Running()) slideTimer_.Restart(NowMs());
  // Unlike the timed advance, which wraps, the arrow keys stop at slides 1 and 10.
  if (current_ < kSlideCount - 1) ++current_;
  ShowCurrentSlide();
}

void Slideshow::PreviousSlide() {
  if (Running()) slideTimer_.Restart(NowMs());
  if (current_ > 0) --current_;
  ShowCurrentSlide();
}

void Slideshow::StepTextSize(int step) {
  // The size is stepped in the editor's copy of the slide and stored. The window's text changes
  // only when a new size comes back.
  if (const std::optional<int> size = slides_.StepFontSize(current_, step)) {
    view_->SetTextSize(*size);
  }
}

void Slideshow::Close() {
  // Stops the timer first, so no slide change falls due after the window closes.
  SetRunning(false);
  view_->CloseSlideshow();
}

void Slideshow::SetRunning(bool running) {
  // The timer starts only on a change from stopped to running. Another start while running leaves
  // both the timer and the reported set as they are.
  if (running && !Running()) {
    // The first change comes one interval after the start; each run of the
    // show reports a bad slide afresh.
    slideTimer_.Start(NowMs());
    reported_.reset();
  } else if (!running) {
    slideTimer_.Stop();
  }
  view_->ShowState(running ? kRunningText : kStoppedText);
}

std::optional<std::int64_t> Slideshow::NextDueMs() const {
  const std::optional<std::int64_t> slide = slideTimer_.DueMs();
  const std::optional<std::int64_t> strip = clockTimer_.DueMs();
  // Whichever of the two timers falls due first.
  if (slide && strip) return std::min(*slide, *strip);
  return slide ? slide : strip;
}

void Slideshow::RunDueTicks() {
  const std::int64_t nowMs = clock_.MonotonicMs();
  // The guard clears tickMs_ on every exit, also by exception, so later calls measure from the
  // monotonic clock again.
  struct Reset {
    std::optional<std::int64_t>& tick;
    ~Reset() { tick.reset(); }
  } reset{tickMs_};
  if (clockTimer_.DueBy(nowMs)) {
    // The due time is read before Fired moves it on.
    tickMs_ = clockTimer_.DueMs();
    clockTimer_.Fired(nowMs);
    const LocalDateTime now = clock_.Now();
    view_->ShowDateTime(clock_.ShortDate(now) + " " + clock_.LongTime(now));
  }
  if (slideTimer_.DueBy(nowMs)) {
    tickMs_ = slideTimer_.DueMs();
    slideTimer_.Fired(nowMs);
    // Wraps from slide 10 to slide 1. While the show runs, ShowCurrentSlide then skips slides that
    // are not included.
    current_ = (current_ + 1) % kSlideCount;
    ShowCurrentSlide();
  }
}

}  // namespace tk
