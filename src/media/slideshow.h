// The slideshow window on the public screen: one slide at a time, stepped by
// the operator or, while the show runs, through the included slides, each for
// its own seconds on the monotonic clock; and a date-and-time strip.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "media/slides.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/screens.h"
#include "platform/view_slot.h"
#include "util/monotonic_timer.h"

namespace tk {

// A slide as the window shows it.
struct ShownSlide {
  // Text and Picture fill the slide area; a kind the editor never writes
  // leaves the slide area as it was.
  enum class Face { Text, Picture, Unchanged };
  Face face = Face::Text;
  std::string text;  // lines joined by "\n"
  std::uint32_t textColour = 0;
  std::uint32_t backColour = 0;
  int fontSize = 0;
  std::string picture;  // empty: the program's "picture not found" picture
  bool showClock = false;
  bool operator==(const ShownSlide&) const = default;
};

enum class SlideshowKey { Enter, PageUp, PageDown, Left, Right, Up, Down, Other };

// What the slideshow window does for its owner.
class SlideshowView {
 public:
  virtual ~SlideshowView() = default;
  // In the normal state at the place and size given, shown but not modal.
  virtual void PlaceAndShow(const ScreenRect&) {}
  // A picture file that cannot be decoded throws the picture loader's error
  // and leaves the slide area as it was.
  virtual void ShowSlide(const ShownSlide&) {}
  virtual void SetTextSize(int /*points*/) {}
  // Panel3: "Slideshow is running" or "Slideshow is stopped".
  virtual void ShowState(const std::string&) {}
  // Panel4, the date-and-time strip.
  virtual void ShowDateTime(const std::string&) {}
  virtual void CloseSlideshow() {}
  // A sizeable border, then maximised or back to the normal size.
  virtual void SetMaximised(bool) {}
};

class Slideshow {
 public:
  static constexpr std::int64_t kStartIntervalMs = 5000;
  static constexpr std::int64_t kClockIntervalMs = 1000;

  // `mainWindow` and `publicWindow` give the two windows' places on the
  // desktop, which the slideshow is placed over.
  Slideshow(Slides& slides, const Clock& clock, Dialogs& dialogs, const Files& files,
            std::function<ScreenRect()> mainWindow, std::function<ScreenRect()> publicWindow);

  void Attach(SlideshowView& view) { view_.Attach(view); }

  int CurrentSlide() const { return current_; }
  bool Running() const { return slideTimer_.On(); }
  std::int64_t SlideIntervalMs() const { return slideTimer_.IntervalMs(); }

  // "Show Message / Slide Show" (Ctrl+M): over the middle of the public
  // window when it stands right of the operator's window, else of the
  // operator's window, at three quarters of its size.
  void Open();
  // Shows the current slide; while the show runs, the next included one.
  void ShowCurrentSlide();
  void KeyPressed(SlideshowKey key);
  void NextSlide();
  void PreviousSlide();
  void GrowText() { StepTextSize(+1); }
  void ShrinkText() { StepTextSize(-1); }
  void Start() { SetRunning(true); }
  void Stop() { SetRunning(false); }
  void Maximise() { view_->SetMaximised(true); }
  void Normalise() { view_->SetMaximised(false); }
  void Close();
  // The window was hidden or closed, by whatever means: the show stops.
  void WindowHidden() { SetRunning(false); }

  // ---- Timing ----------------------------------------------------------------
  // The slide timer while the show runs, and the date-and-time strip's
  // second, always.
  std::optional<std::int64_t> NextDueMs() const;
  void RunDueTicks();

 private:
  void SetRunning(bool running);
  void StepTextSize(int step);
  // The show's step onto the next included slide that can be shown.
  void ShowIncludedSlide();
  // Reads and shows a record; its seconds become the slide timer's interval.
  void ShowRecord(const std::string& record);
  // A bad number in a running show is reported once per slide and run.
  void ReportOnce(int slide, const std::string& error);
  // A box from the operator's action; a notice from a tick, which no box may
  // hold up.
  void Tell(const std::string& text);
  std::int64_t NowMs() const;

  Slides& slides_;
  const Clock& clock_;
  Dialogs& dialogs_;
  const Files& files_;
  std::function<ScreenRect()> mainWindow_;
  std::function<ScreenRect()> publicWindow_;
  ViewSlot<SlideshowView> view_;
  int current_ = 0;
  MonotonicTimer slideTimer_{kStartIntervalMs};
  MonotonicTimer clockTimer_{kClockIntervalMs};
  // The due time of the tick being run, which the tick acts at.
  std::optional<std::int64_t> tickMs_;
  std::bitset<kSlideCount> reported_;
};

// The slideshow's place over a reference window: its middle, at three
// quarters of its size, rounded to the nearest pixel with halves to even.
ScreenRect SlideshowPlace(const ScreenRect& reference);

}  // namespace tk
