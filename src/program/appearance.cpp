#include "program/appearance.h"
#include "board/elements.h"

#include "board/layout.h"
#include "board/palette.h"

namespace tk {

namespace {

constexpr IntRange kClockBackgroundRange{1, 75};

Rgb LinkColour(LinkBrightness brightness) {
  switch (brightness) {
    case LinkBrightness::Bright:
      return 0xFFFFFF;
    case LinkBrightness::Medium:
      return 0xC0C0C0;
    case LinkBrightness::Dark:
      return 0x808080;
  }
  return 0xC0C0C0;
}

}  // namespace

Appearance::Appearance(BoardModel& board, Settings& settings, Match& match)
    : board_(board), settings_(settings), match_(match) {}

void Appearance::SetSchemeBlue() {
  settings_.ColourScheme = kSchemeBlue;
}

void Appearance::SetSchemeRed() {
  settings_.ColourScheme = kSchemeRed;
}

void Appearance::ToggleSchemePreview() {
  settings_.ColourScheme = settings_.ColourScheme == kSchemeRed ? kSchemeBlue : kSchemeRed;
}

int Appearance::PreviewScheme() const {
  return settings_.ColourScheme;
}

void Appearance::ShowSchemeOnBoard() {
  match_.SetPalette(PaletteForScheme(settings_.ColourScheme));
  const SchemeColours scheme = SchemeColoursFor(settings_.ColourScheme);
  for (const char* name : kBlueSchemeAreas) board_.SetBackground(name, scheme.blueHalf);
  for (const char* name : kDivisionCopies) board_.SetTextColor(name, scheme.divisionText);
  board_.SetBackground(kBlueDivision, scheme.blueDivisionBack);
  board_.SetBackground(kWhiteDivision, scheme.whiteDivisionBack);
}

void Appearance::SetClockBackground(int level) {
  clockBackground_ = kClockBackgroundRange.Clamp(level);
}

// Only the green component is set: level 40 is #002800.
Rgb Appearance::ClockBackgroundColour() const {
  return static_cast<Rgb>(clockBackground_) << 8;
}

void Appearance::SetLinkBrightness(LinkBrightness brightness) {
  links_ = brightness;
  // The clickable links of the clock panel take the link colour.
  for (const char* link : kClockPanelLinks) board_.SetTextColor(link, LinkColour(brightness));
}

// The check mark starts clear while the link itself starts shown: the first
// use shows the link (no change) and sets the mark, the second hides it. The
// golden-score link follows at the next apply.
void Appearance::ToggleResetLink() {
  settings_.ResetLinkvisible = !resetLinkChecked_;
  board_.SetVisible(kResetAllLink, settings_.ResetLinkvisible);
  resetLinkChecked_ = settings_.ResetLinkvisible;
}

void Appearance::Realign() {
  board_.SetBackground(kClockPanel, ClockBackgroundColour());
  RealignPanels(board_, settings_.scoreLabelsVisible);
}

}  // namespace tk
