// How the operator's board looks: the colour scheme and its preview, the
// clock panel's background, the brightness of the clickable links and the
// reset link; and the layout of the board, which paints the clock panel.
#pragma once

#include "board/board_model.h"
#include "engine/match.h"
#include "settings/settings.h"

namespace tk {

enum class LinkBrightness { Bright, Medium, Dark };

class Appearance {
 public:
  Appearance(BoardModel& board, Settings& settings, Match& match);

  // The scheme preview of the settings page; the board takes the scheme at
  // the next apply. Settings.ColourScheme is the preview's colour.
  void SetSchemeBlue();
  void SetSchemeRed();
  void ToggleSchemePreview();
  int PreviewScheme() const;
  // The board and the match's palette take the scheme of the settings.
  void ShowSchemeOnBoard();

  // The clock panel's background: level 1..75 of green.
  void SetClockBackground(int level);
  int ClockBackgroundLevel() const { return clockBackground_; }
  Rgb ClockBackgroundColour() const;

  void SetLinkBrightness(LinkBrightness brightness);
  LinkBrightness Links() const { return links_; }
  // The View menu's "Show RESET ALL link": its check mark is its own state.
  void ToggleResetLink();
  bool ResetLinkChecked() const { return resetLinkChecked_; }

  // Lays the operator's board out again for its size.
  void Realign();

 private:
  BoardModel& board_;
  Settings& settings_;
  Match& match_;
  int clockBackground_ = 40;
  LinkBrightness links_ = LinkBrightness::Medium;
  bool resetLinkChecked_ = false;
};

}  // namespace tk
