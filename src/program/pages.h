// The pages of the main window (the scoreboard, the settings, the help text
// and the tournament log): which one is shown. Keys that change the match act
// only while the scoreboard is shown, so the page shown is kept here.
#pragma once

#include "platform/view_slot.h"

namespace tk {

enum class Page { Scoreboard, Settings, Help, Log };

// What the main window does for the pages.
class PagesView {
 public:
  virtual ~PagesView() = default;
  virtual void ShowPage(Page) {}
};

class Pages {
 public:
  void Attach(PagesView& view) { view_.Attach(view); }
  void Show(Page page) {
    current_ = page;
    view_->ShowPage(page);
  }
  Page Current() const { return current_; }
  bool ScoreboardShown() const { return current_ == Page::Scoreboard; }

 private:
  ViewSlot<PagesView> view_;
  Page current_ = Page::Scoreboard;
};

}  // namespace tk
