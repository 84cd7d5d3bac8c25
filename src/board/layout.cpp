#include "board/layout.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "board/elements.h"
#include "util/text.h"

namespace tk {

namespace {

// x = num / den rounded to the nearest whole number, exact halves to the even
// neighbour; den > 0. Exact, so that a height of 27 gives 8 for 27 / 3.6.
int RoundRatio(long long num, long long den) {
  long long q = num / den;
  long long r = num % den;
  if (r < 0) {
    r += den;
    --q;
  }
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

// A derived font size; a board reduced to nothing still keeps real fonts.
int DerivedSize(int pointSize) {
  return std::clamp(pointSize, kMinFitPointSize, kMaxFitPointSize);
}

// The number a yuko digit shows. The engine writes only whole numbers there;
// anything else counts as a one-digit yuko rather than breaking the layout.
int ShownNumber(const std::string& caption) {
  const std::string text = TrimBlanks(caption);
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  int value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last ? value : 0;
}

// How a fitting loop measures its element, where it moves the size, and when
// it stops: a size is stepped by 1 pt until `done` holds, within the limits.
enum class Measure { LineHeight, CaptionWidth };
enum class Step { Grow = 1, Shrink = -1 };

template <typename Done>
void FitFontSize(BoardModel& board, std::string_view name, Measure measure, Step step, Done done) {
  const Element& e = board.at(name);
  Font font = e.font;
  font.pointSize = std::clamp(font.pointSize, kMinFitPointSize, kMaxFitPointSize);
  const TextMeasure& m = board.Measure();
  auto size = [&] {
    return measure == Measure::LineHeight ? m.LineHeight(font) : m.AdvanceWidth(font, e.caption);
  };
  const int delta = static_cast<int>(step);
  for (int i = 0; i < kMaxFitSteps && !done(size()); ++i) {
    const int next = font.pointSize + delta;
    if (next < kMinFitPointSize || next > kMaxFitPointSize) break;
    font.pointSize = next;
  }
  board.SetFontSize(name, font.pointSize);
}

// Fits `name` so that its measure lies in [low, high]: below it the size
// grows until the measure reaches `low`, above it the size shrinks until the
// measure is below `high` (or at most `high`, as the clock does).
enum class ShrinkStop { BelowHigh, AtOrBelowHigh };

void FitInto(BoardModel& board, std::string_view name, Measure measure, int low, int high,
             ShrinkStop stop) {
  const Element& e = board.at(name);
  const int now = measure == Measure::LineHeight ? board.Measure().LineHeight(e.font)
                                                 : board.Measure().AdvanceWidth(e.font, e.caption);
  if (now >= low && now <= high) return;
  if (now < low) {
    FitFontSize(board, name, measure, Step::Grow, [low](int v) { return v >= low; });
  } else if (stop == ShrinkStop::BelowHigh) {
    FitFontSize(board, name, measure, Step::Shrink, [high](int v) { return v < high; });
  } else {
    FitFontSize(board, name, measure, Step::Shrink, [high](int v) { return v <= high; });
  }
}

// How much larger than its design size a board is, as a ratio num / den: the
// smaller of its width and height ratios, never below 1.
struct Growth {
  long long num = 1, den = 1;
  int Of(int designValue) const { return RoundRatio(designValue * num, den); }
};

Growth GrowthOf(int width, int height) {
  const bool widthDecides = static_cast<long long>(width) * kDesignBoardHeight <=
                            static_cast<long long>(height) * kDesignBoardWidth;
  const Growth growth =
      widthDecides ? Growth{width, kDesignBoardWidth} : Growth{height, kDesignBoardHeight};
  return growth.num > growth.den ? growth : Growth{};
}

// The elements drawn at a fixed design size, and what of them grows with the
// board: the font always, the size where the layout does not set it.
enum class Grows { Font, FontAndSize, FontAndHeight };
struct GrowingElement {
  const char* name;
  Grows grows;
};
constexpr GrowingElement kGrowWithBoard[] = {
    {kBlueElements.shido, Grows::FontAndSize},
    {kBlueElements.legGrab, Grows::FontAndSize},
    {kBlueElements.hansoku, Grows::FontAndSize},
    {kWhiteElements.shido, Grows::FontAndSize},
    {kWhiteElements.legGrab, Grows::FontAndSize},
    {kWhiteElements.hansoku, Grows::FontAndSize},
    {kBlueElements.ipponCaption, Grows::Font},
    {kBlueElements.wazariCaption, Grows::Font},
    {kBlueElements.yukoCaption, Grows::Font},
    {kWhiteElements.ipponCaption, Grows::Font},
    {kWhiteElements.wazariCaption, Grows::Font},
    {kWhiteElements.yukoCaption, Grows::Font},
    {kBluePenaltyColumn, Grows::Font},  // "Tori"
    {kWhitePenaltyColumn, Grows::Font},
    {kBlueNextName, Grows::Font},
    {kWhiteNextName, Grows::Font},
    {kHajimeLink, Grows::Font},
    {kOsaeKomiLink, Grows::Font},
    {kSonoMamaLink, Grows::Font},
    {kResetAllLink, Grows::Font},
    {kGoldenScoreLink, Grows::Font},
    {kBlueToriSquare, Grows::FontAndSize},
    {kWhiteToriSquare, Grows::FontAndSize},
    {kLastMatchBanner, Grows::FontAndHeight},  // docked: its width follows the board
};

// Where the public board differs from the operator's.
enum class CaptionSwitch { FollowsSetting, AlwaysOn };
enum class TwoDigitYuko { Lowered, AtCommonTop };
enum class CaptionPlace { CentredOverDigit, FromDigitMiddle };
enum class ResetLinks { Placed, Left };

struct LayoutOptions {
  CaptionSwitch captionSwitch = CaptionSwitch::FollowsSetting;
  TwoDigitYuko twoDigitYuko = TwoDigitYuko::Lowered;
  CaptionPlace captionPlace = CaptionPlace::CentredOverDigit;
  ResetLinks resetLinks = ResetLinks::Placed;
};

class Layout {
 public:
  Layout(BoardModel& board, const LayoutOptions& options, bool scoreLabelsVisible)
      : b_(board),
        o_(options),
        captionsOn_(options.captionSwitch == CaptionSwitch::AlwaysOn || scoreLabelsVisible) {}

  void Run() {
    ClockColourAndBorders();
    GrowWithBoard();
    Panels();
    b_.ApplyDocking();
    Captions();
    Digits();
    CaptionLefts();
    PenaltyColumns();
    LastHoldDownTimes();
    Clock();
    LinksAndToriSquares();
    HoldDownCount();
    Division();
    Names();
    MatNumberAndGoldenScore();
  }

 private:
  int W(std::string_view n) const { return b_.Width(n); }
  int H(std::string_view n) const { return b_.Height(n); }
  int L(std::string_view n) const { return b_.Left(n); }
  int T(std::string_view n) const { return b_.Top(n); }
  int Size(std::string_view n) const { return b_.FontSize(n); }
  void Place(std::string_view n, int left, int top) {
    b_.SetLeft(n, left);
    b_.SetTop(n, top);
  }

  // Steps 1 and 2.
  void ClockColourAndBorders() {
    if (b_.Has(kClockColourHolder))
      b_.SetBackground(kClockPanel, b_.at(kClockColourHolder).background);
    for (const char* n : {kClockPanel, kScoreArea, kBoardPanel}) b_.SetBevel(n, Bevel::None);
  }

  // Before the panels are sized, as the banner's height shortens the board.
  void GrowWithBoard() {
    const Growth growth = GrowthOf(W(b_.RootName()), H(b_.RootName()));
    for (const GrowingElement& g : kGrowWithBoard) {
      if (!b_.Has(g.name)) continue;  // the public board has no banner
      const Element& design = b_.Design(g.name);
      b_.SetFontSize(g.name, DerivedSize(growth.Of(design.font.pointSize)));
      if (g.grows == Grows::FontAndSize) b_.SetWidth(g.name, growth.Of(design.rect.width));
      if (g.grows != Grows::Font) b_.SetHeight(g.name, growth.Of(design.rect.height));
    }
  }

  // Steps 3 and 4. Docking follows each size at once, so each read is current.
  void Panels() {
    b_.SetHeight(kClockPanel, RoundRatio(10LL * H(kBoardPanel), 36));
    b_.SetHeight(kBlueHalf, H(kScoreArea) / 2);
    const int blueColumn = RoundRatio(2LL * W(kBlueHalf), 7);
    b_.SetWidth(kBlueInfoColumn, blueColumn);
    b_.SetWidth(kWhiteInfoColumn, blueColumn);
    const int penaltyColumn = RoundRatio(W(kWhiteHalf), 5);
    b_.SetWidth(kBluePenaltyColumn, penaltyColumn);
    b_.SetWidth(kWhitePenaltyColumn, penaltyColumn);
  }

  // Step 6.
  void Captions() {
    for (const char* n : kScoreCaptions) b_.SetVisible(n, captionsOn_);
    lo_ = captionsOn_ ? 60 : 120;
    hi_ = captionsOn_ ? 80 : 140;
  }

  // Steps 7 to 12. White's digits stand at Blue's offsets in White's half.
  void Digits() {
    const SideElements &blue = kBlueElements, &white = kWhiteElements;
    const int p = H(kBlueHalf);
    FitInto(b_, blue.ippon, Measure::LineHeight, p + lo_, p + hi_, ShrinkStop::BelowHigh);
    Place(blue.ippon, W(kBlueInfoColumn) + 10, captionsOn_ ? -16 : -56);
    // The yuko digits take their size in SizeYukoDigit, so a two-digit yuko
    // is not sized twice.
    for (const char* n : {blue.wazari, white.ippon, white.wazari}) {
      b_.SetFontSize(n, Size(blue.ippon));
    }
    const bool lowered = o_.twoDigitYuko == TwoDigitYuko::Lowered;
    for (const char* n : {white.yuko, blue.yuko}) {
      SizeYukoDigit(b_, n, ShownNumber(b_.Caption(n)), lowered);
    }
    b_.SetLeft(blue.yuko, W(kBlueHalf) - W(kBluePenaltyColumn) - W(blue.yuko) - 10);
    b_.SetLeft(blue.wazari, L(blue.ippon) + (L(blue.yuko) - L(blue.ippon)) / 2);
    const int top = T(blue.ippon);
    for (const char* n : {white.ippon, white.wazari, blue.wazari}) b_.SetTop(n, top);
    b_.SetLeft(white.ippon, L(blue.ippon));
    b_.SetLeft(white.wazari, L(blue.wazari));
    b_.SetLeft(white.yuko, L(blue.yuko));
  }

  // Step 13.
  void CaptionLefts() {
    const SideElements &blue = kBlueElements, &white = kWhiteElements;
    const char* digits[] = {blue.ippon, blue.wazari, blue.yuko};
    const char* blueCaptions[] = {blue.ipponCaption, blue.wazariCaption, blue.yukoCaption};
    const char* whiteCaptions[] = {white.ipponCaption, white.wazariCaption, white.yukoCaption};
    for (int i = 0; i < 3; ++i) {
      int left = L(digits[i]) + W(digits[i]) / 2;
      if (o_.captionPlace == CaptionPlace::CentredOverDigit) left -= W(blueCaptions[i]) / 2;
      b_.SetLeft(blueCaptions[i], left);
      b_.SetLeft(whiteCaptions[i], left);
    }
  }

  // Step 14.
  void PenaltyColumns() {
    for (const SideElements& s : {kBlueElements, kWhiteElements}) {
      Place(s.shido, W(s.penaltyColumn) - W(s.shido) - W(s.legGrab) - 10, 10);
      Place(s.legGrab, L(s.shido) + W(s.shido) + 4, T(s.shido));
      Place(s.hansoku, L(s.legGrab), T(s.shido) + H(s.shido) - H(s.hansoku));
    }
  }

  // Step 15: from the hold-down count's size of the previous run.
  void LastHoldDownTimes() {
    const int size = DerivedSize(RoundRatio(4LL * Size(kHoldDownCount), 5));
    for (const SideElements& s : {kBlueElements, kWhiteElements}) {
      b_.SetFontSize(s.lastHoldDown, size);
      Place(s.lastHoldDown, L(s.shido), H(s.penaltyColumn) - H(s.lastHoldDown) + 20);
    }
  }

  // Step 16.
  void Clock() {
    const int c = H(kClockPanel);
    FitInto(b_, kMatchClock, Measure::LineHeight, c + 20, c + 30, ShrinkStop::AtOrBelowHigh);
    Place(kMatchClock, L(kBlueElements.ippon), 1);
  }

  // Step 17 (the public board computes these on its hidden elements too).
  void LinksAndToriSquares() {
    const int panel = W(kClockPanel);
    Place(kHajimeLink, RoundRatio(W(kHajimeLink), 3) + L(kMatchClock) + W(kMatchClock), 20);
    Place(kBlueToriSquare, panel - W(kBlueToriSquare) - 1, 2);
    Place(kWhiteToriSquare, L(kBlueToriSquare), T(kBlueToriSquare) + H(kBlueToriSquare));
    Place(kOsaeKomiLink, panel - W(kOsaeKomiLink) - W(kWhiteToriSquare) - 4, T(kHajimeLink));
    Place(kSonoMamaLink, panel - W(kSonoMamaLink) - 10, H(kClockPanel) - H(kSonoMamaLink) - 4);
    if (o_.resetLinks == ResetLinks::Left) return;
    Place(kResetAllLink, 4, T(kSonoMamaLink));
    if (b_.Has(kGoldenScoreLink))
      Place(kGoldenScoreLink, L(kResetAllLink) + W(kResetAllLink) + 25, T(kResetAllLink));
  }

  // Step 18: centred in the room right of the clock, under the Hajime link.
  void HoldDownCount() {
    b_.SetFontSize(kHoldDownCount, DerivedSize(RoundRatio(33LL * Size(kMatchClock), 50)));
    const int clockRight = L(kMatchClock) + W(kMatchClock);
    Place(kHoldDownCount, clockRight + (W(kClockPanel) - clockRight - W(kHoldDownCount)) / 2,
          T(kHajimeLink) + H(kHajimeLink));
  }

  // Step 19: the two copies read as one line across the border of the halves.
  void Division() {
    const int size = DerivedSize(RoundRatio(13LL * Size(kHoldDownCount), 20));
    for (const char* n : kDivisionCopies) b_.SetFontSize(n, size);
    Place(kBlueDivision, 1, H(kBlueInfoColumn) - RoundRatio(H(kBlueDivision), 2));
    Place(kWhiteDivision, 1, -RoundRatio(H(kWhiteDivision), 2));
  }

  // Step 20.
  void Names() {
    for (const SideElements& s : {kBlueElements, kWhiteElements}) {
      const int wc = W(s.infoColumn);
      FitInto(b_, s.name, Measure::CaptionWidth, wc - 20, wc, ShrinkStop::BelowHigh);
      Place(s.name, 2, H(s.division));
      Place(s.nextName, 20, T(s.name) + H(s.name));
    }
  }

  // Steps 21 and 22.
  void MatNumberAndGoldenScore() {
    b_.SetFontSize(kMatNumber, DerivedSize(RoundRatio(2LL * Size(kHoldDownCount), 5)));
    Place(kMatNumber, 10, 2);
    b_.SetFontSize(kGoldenScoreSign, DerivedSize(2 * Size(kMatNumber)));
    Place(kGoldenScoreSign, 10, T(kMatchClock));
  }

  BoardModel& b_;
  const LayoutOptions o_;
  const bool captionsOn_;
  int lo_ = 60, hi_ = 80;
};

}  // namespace

void SizeYukoDigit(BoardModel& board, std::string_view yuko, int shownYuko, bool lowered) {
  const char* ippon = kBlueElements.ippon;
  const int top = board.Top(ippon);
  if (shownYuko < 10) {
    board.SetFontSize(yuko, board.FontSize(ippon));
    board.SetTop(yuko, top);
    return;
  }
  board.SetFontSize(yuko, DerivedSize(board.FontSize(ippon) / 2));
  board.SetTop(yuko, lowered ? top + board.Height(yuko) / 2 : top);
}

void RealignPanels(BoardModel& board, bool scoreLabelsVisible) {
  Layout(board, LayoutOptions{}, scoreLabelsVisible).Run();
}

void RealignPublicBoard(BoardModel& board) {
  const LayoutOptions publicBoard{CaptionSwitch::AlwaysOn, TwoDigitYuko::AtCommonTop,
                                  CaptionPlace::FromDigitMiddle, ResetLinks::Left};
  Layout(board, publicBoard, true).Run();
}

}  // namespace tk
