#include "board/layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "board/catalogue.h"
#include "board/elements.h"
#include "support/fakes.h"

namespace tk {
namespace {

// The fake measure: a line is 1.6 px a point high, a character 0.8 px a
// point wide (both rounded down).
class LayoutTest : public ::testing::Test {
 protected:
  test::FakeTextMeasure measure;
  BoardModel main{MainBoardCatalogue(), measure};
  BoardModel pub{PublicBoardCatalogue(), measure};

  int LineHeight(int pointSize) const {
    Font f;
    f.pointSize = pointSize;
    return measure.LineHeight(f);
  }
  int Bottom(const BoardModel& b, const char* n) const {
    return b.AbsoluteRect(n).top + b.Height(n);
  }
};

// Every element's place, size and font after two runs of the layout on a
// fresh board of the case's size, one line an element.
struct DesignCase {
  const char* tag;
  bool publicBoard;
  int width, height;
  bool captions, banner;
};

std::string LaidOut(const DesignCase& c, const TextMeasure& measure) {
  BoardModel b(c.publicBoard ? PublicBoardCatalogue() : MainBoardCatalogue(), measure);
  b.SetRootSize(c.width, c.height);
  if (c.banner) b.SetVisible(kLastMatchBanner, true);
  for (int run = 0; run < 2; ++run) {
    c.publicBoard ? RealignPublicBoard(b) : RealignPanels(b, c.captions);
  }
  std::ostringstream out;
  out << "[" << c.tag << "]\n";
  for (const Element& e : b.Elements()) {
    out << e.name << " " << e.rect.left << " " << e.rect.top << " " << e.rect.width << " "
        << e.rect.height << " " << e.font.pointSize << "\n";
  }
  return out.str();
}

// At and below the size the board was designed at, both boards are laid out
// exactly as they were before large boards grew their fixed-size elements
// (the file was recorded then).
TEST_F(LayoutTest, AtAndBelowTheDesignSizeNothingGrows) {
  const DesignCase cases[] = {
      {"main 810x650", false, 810, 650, true, false},
      {"main 794x567", false, 794, 567, true, false},
      {"main 810x650 banner", false, 810, 650, true, true},
      {"main 810x650 captions-off", false, 810, 650, false, false},
      {"main 640x480", false, 640, 480, true, false},
      {"main 810x400", false, 810, 400, true, false},
      {"public 810x650", true, 810, 650, true, false},
      {"public 624x441", true, 624, 441, true, false},
  };
  std::string laidOut;
  for (const DesignCase& c : cases) laidOut += LaidOut(c, measure);
  std::ifstream file(std::string(TK_TEST_DATA) + "/layout_at_design_size.txt");
  ASSERT_TRUE(file) << "layout_at_design_size.txt";
  std::ostringstream recorded;
  recorded << file.rdbuf();
  EXPECT_EQ(laidOut, recorded.str());
}

// Beyond the design size the fixed-size elements grow by the smaller of the
// board's width and height ratios: exactly twice their size on a board twice
// as large in the deciding direction, whichever direction that is.
TEST_F(LayoutTest, OnALargerBoardTheFixedSizeElementsGrowWithIt) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1620, 1300}, Case{3240, 1300}, Case{1620, 2600}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    main.SetRootSize(c.width, c.height);
    pub.SetRootSize(c.width, c.height);
    RealignPanels(main, true);
    RealignPublicBoard(pub);
    for (BoardModel* b : {&main, &pub}) {
      for (const SideElements& s : {kBlueElements, kWhiteElements}) {
        EXPECT_EQ(b->Width(s.shido), 168);
        EXPECT_EQ(b->Height(s.shido), 222);
        EXPECT_EQ(b->FontSize(s.shido), 88);
        for (const char* mark : {s.legGrab, s.hansoku}) {
          EXPECT_EQ(b->Width(mark), 80) << mark;
          EXPECT_EQ(b->Height(mark), 90) << mark;
        }
        EXPECT_EQ(b->FontSize(s.legGrab), 40);
        EXPECT_EQ(b->FontSize(s.hansoku), 56);
        EXPECT_EQ(b->FontSize(s.yukoCaption), 48);
        EXPECT_EQ(b->Height(s.ipponCaption), LineHeight(48));
        EXPECT_EQ(b->FontSize(s.penaltyColumn), 56);  // "Tori"
        EXPECT_EQ(b->FontSize(s.nextName), 24);
        EXPECT_EQ(b->Width(s.toriSquare), 56);
      }
      EXPECT_EQ(b->FontSize(kHajimeLink), 32);
    }
    EXPECT_EQ(pub.Top(kHoldDownCount), 20 + LineHeight(32));  // under the grown link
  }
  // The banner grows too, and the board under it shortens by as much.
  main.SetRootSize(1620, 1300);
  main.SetVisible(kLastMatchBanner, true);
  RealignPanels(main, true);
  EXPECT_EQ(main.Height(kLastMatchBanner), 52);
  EXPECT_EQ(main.FontSize(kLastMatchBanner), 16);
  EXPECT_EQ(main.Height(kBoardPanel), 1300 - 52);
  // Back at the design size, everything is its design size again.
  main.SetRootSize(kDesignBoardWidth, kDesignBoardHeight);
  RealignPanels(main, true);
  EXPECT_EQ(main.Height(kLastMatchBanner), 26);
  EXPECT_EQ(main.Width(kBlueElements.shido), 84);
  EXPECT_EQ(main.FontSize(kBlueElements.ipponCaption), 24);
}

// A 4K board is a 1080p board scaled up: every fixed-size element takes the
// same share of the board at both sizes, to the rounding of a font to whole
// points and of a size to whole pixels.
TEST_F(LayoutTest, FourKBoardIsAFullHdBoardScaledUp) {
  std::vector<const char*> grown = {kHajimeLink, kOsaeKomiLink, kSonoMamaLink, kResetAllLink};
  for (const SideElements& s : {kBlueElements, kWhiteElements}) {
    grown.insert(grown.end(), {s.shido, s.legGrab, s.hansoku, s.ipponCaption, s.wazariCaption,
                               s.yukoCaption, s.nextName, s.toriSquare});
  }
  for (bool publicBoard : {false, true}) {
    BoardModel& b = publicBoard ? pub : main;
    auto layOut = [&](int width, int height) {
      b.SetRootSize(width, height);
      publicBoard ? RealignPublicBoard(b) : RealignPanels(b, true);
      std::vector<Element> elements;
      for (const char* n : grown) elements.push_back(b.at(n));
      elements.push_back(b.at(kBluePenaltyColumn));
      return elements;
    };
    const std::vector<Element> fullHd = layOut(1920, 1080);
    const std::vector<Element> fourK = layOut(3840, 2160);
    for (std::size_t i = 0; i < fullHd.size(); ++i) {
      const Element &small = fullHd[i], &large = fourK[i];
      SCOPED_TRACE(small.name + (publicBoard ? " public" : " main"));
      EXPECT_GT(small.font.pointSize, b.Design(small.name).font.pointSize);
      EXPECT_NEAR(large.font.pointSize, 2 * small.font.pointSize, 1);
      // A label is the size of its caption in its font, whose whole points
      // round; a panel's size scales by itself.
      if (small.autoSize) continue;
      EXPECT_NEAR(large.rect.width, 2 * small.rect.width, 2);
      EXPECT_NEAR(large.rect.height, 2 * small.rect.height, 2);
    }
  }
}

TEST_F(LayoutTest, ClockPanelIsTheBoardOverThreePointSixAndTheHalvesShareTheRest) {
  struct Case {
    int width, height;
    int clock, blue, white;         // heights
    int infoColumn, penaltyColumn;  // widths
  };
  const Case cases[] = {
      {700, 720, 200, 260, 260, 200, 140},
      {801, 721, 200, 260, 261, 229, 160},  // the odd pixel goes to White's half
      {100, 27, 8, 9, 10, 29, 20},          // 7.5 rounds to the even 8
      {100, 9, 2, 3, 4, 29, 20},            // 2.5 rounds to the even 2
  };
  for (const Case& c : cases) {
    main.SetRootSize(c.width, c.height);
    RealignPanels(main, true);
    EXPECT_EQ(main.Height(kClockPanel), c.clock) << c.height;
    EXPECT_EQ(main.Height(kBlueHalf), c.blue) << c.height;
    EXPECT_EQ(main.Height(kWhiteHalf), c.white) << c.height;
    EXPECT_EQ(main.Top(kWhiteHalf), c.blue) << c.height;
    for (const char* n : {kBlueInfoColumn, kWhiteInfoColumn})
      EXPECT_EQ(main.Width(n), c.infoColumn) << n;
    for (const char* n : {kBluePenaltyColumn, kWhitePenaltyColumn})
      EXPECT_EQ(main.Width(n), c.penaltyColumn) << n;
    EXPECT_EQ(main.Left(kBluePenaltyColumn), c.width - c.penaltyColumn);
  }
}

TEST_F(LayoutTest, TheShownStripShortensTheBoardAndTheBordersGo) {
  main.SetRootSize(700, 746);
  main.SetVisible(kLastMatchBanner, true);
  RealignPanels(main, true);
  EXPECT_EQ(main.Height(kBoardPanel), 720);
  EXPECT_EQ(main.Height(kClockPanel), 200);
  for (const char* n : {kClockPanel, kScoreArea, kBoardPanel}) {
    EXPECT_EQ(main.at(n).bevel, Bevel::None) << n;
  }
  EXPECT_EQ(main.AbsoluteRect(kClockPanel), (Rect{0, 520, 700, 200}));
}

// From a far too small and a far too large start, and at the bound itself:
// growing stops at the first size reaching the lower margin, shrinking at the
// first size strictly below the upper one.
TEST_F(LayoutTest, DigitBoxEndsSixtyToEightyPixelsTallerThanBluesHalf) {
  struct Case {
    int boardHeight;
    int startSize;
  };
  const Case cases[] = {{720, 1}, {720, 400}, {400, 132}, {1080, 132}, {0, 132}, {0, 400}};
  for (const Case& c : cases) {
    main.SetRootSize(800, c.boardHeight);
    main.SetFontSize(kBlueElements.ippon, c.startSize);
    RealignPanels(main, true);
    const int p = main.Height(kBlueHalf);
    const int h = main.Height(kBlueElements.ippon);
    const int size = main.FontSize(kBlueElements.ippon);
    EXPECT_GE(h - p, 60) << c.boardHeight << " from " << c.startSize;
    EXPECT_LT(h - p, 80) << c.boardHeight << " from " << c.startSize;
    if (c.startSize == 1) {
      EXPECT_LT(LineHeight(size - 1), p + 60);
    }
    if (c.startSize == 400) {
      EXPECT_GE(LineHeight(size + 1), p + 80);
    }
    EXPECT_EQ(main.Top(kBlueElements.ippon), -16);
    for (const char* n : {kBlueElements.wazari, kBlueElements.yuko, kWhiteElements.ippon,
                          kWhiteElements.wazari, kWhiteElements.yuko}) {
      EXPECT_EQ(main.FontSize(n), size) << n;
    }
  }
  // Blue's half of 260: size 213 measures exactly 340, which is not below it.
  main.SetRootSize(800, 720);
  main.SetFontSize(kBlueElements.ippon, 400);
  RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueElements.ippon), 212);
  EXPECT_EQ(main.Height(kBlueElements.ippon), 339);
}

TEST_F(LayoutTest, ClockShrinksUntilAtMostThirtyPixelsTallerThanItsPanel) {
  main.SetRootSize(800, 180);  // a clock panel of 50
  ASSERT_EQ(LineHeight(50), 80);
  main.SetFontSize(kMatchClock, 400);
  RealignPanels(main, true);
  EXPECT_EQ(main.Height(kClockPanel), 50);
  EXPECT_EQ(main.FontSize(kMatchClock), 50);  // 80 is at the bound, and that is enough
  main.SetFontSize(kMatchClock, 1);
  RealignPanels(main, true);
  EXPECT_EQ(main.Height(kMatchClock), 70);  // the first size reaching 50 + 20
  EXPECT_EQ(main.Top(kMatchClock), 1);
  EXPECT_EQ(main.Left(kMatchClock), main.Left(kBlueElements.ippon));
}

TEST_F(LayoutTest, NamesFitTheirColumnAndShrinkStrictlyBelowItsWidth) {
  main.SetRootSize(728, 720);  // information columns of 208
  main.SetFontSize(kBlueName, 100);
  main.SetCaption(kWhiteName, "Jo");
  RealignPanels(main, true);
  ASSERT_EQ(main.Width(kBlueInfoColumn), 208);
  // "Player`s name" is 10.4 px a point wide: size 20 measures 208 exactly.
  EXPECT_EQ(main.FontSize(kBlueName), 19);
  EXPECT_EQ(main.Width(kBlueName), 197);
  EXPECT_GE(main.Width(kWhiteName), 188);
  EXPECT_LT(main.Width(kWhiteName), 208);
  EXPECT_EQ(main.Top(kBlueName), main.Height(kBlueDivision));
  EXPECT_EQ(main.Top(kBlueNextName), main.Top(kBlueName) + main.Height(kBlueName));
  EXPECT_EQ(main.Top(kWhiteName), main.Height(kWhiteDivision));
  EXPECT_EQ(main.Top(kWhiteNextName), main.Top(kWhiteName) + main.Height(kWhiteName));
}

TEST_F(LayoutTest, TwoDigitYukoIsHalvedAndLoweredOnlyOnTheMainBoard) {
  main.SetRootSize(800, 720);
  pub.SetRootSize(800, 720);
  main.SetCaption(kBlueElements.yuko, "12");
  main.SetCaption(kWhiteElements.yuko, " 10 ");
  pub.SetCaption(kBlueElements.yuko, "12");
  RealignPanels(main, true);
  RealignPublicBoard(pub);
  for (const BoardModel* b : {&main, &pub}) {
    EXPECT_EQ(b->FontSize(kBlueElements.yuko), b->FontSize(kBlueElements.ippon) / 2);
    EXPECT_EQ(b->FontSize(kBlueElements.wazari), b->FontSize(kBlueElements.ippon));
  }
  EXPECT_EQ(main.FontSize(kWhiteElements.yuko), main.FontSize(kBlueElements.ippon) / 2);
  EXPECT_EQ(main.Top(kBlueElements.yuko), -16 + main.Height(kBlueElements.yuko) / 2);
  EXPECT_EQ(main.Top(kWhiteElements.yuko), -16 + main.Height(kWhiteElements.yuko) / 2);
  EXPECT_EQ(pub.Top(kBlueElements.yuko), -16);
  EXPECT_EQ(pub.FontSize(kWhiteElements.yuko), pub.FontSize(kBlueElements.ippon));

  main.SetCaption(kBlueElements.yuko, "9");  // back to one digit: full size at the common top
  RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueElements.yuko), main.FontSize(kBlueElements.ippon));
  EXPECT_EQ(main.Top(kBlueElements.yuko), -16);
  main.SetCaption(kBlueElements.yuko, "");  // not a number: drawn as a one-digit yuko
  RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueElements.yuko), main.FontSize(kBlueElements.ippon));
}

TEST_F(LayoutTest, CaptionsOffMakeTheDigitsLargerAndHigher) {
  main.SetRootSize(800, 720);
  RealignPanels(main, false);
  const int p = main.Height(kBlueHalf);
  EXPECT_GE(main.Height(kBlueElements.ippon) - p, 120);
  EXPECT_LT(main.Height(kBlueElements.ippon) - p, 140);
  EXPECT_EQ(main.Top(kBlueElements.ippon), -56);
  EXPECT_EQ(main.Top(kWhiteElements.wazari), -56);
  for (const char* n :
       {kBlueElements.ipponCaption, kBlueElements.wazariCaption, kBlueElements.yukoCaption,
        kWhiteElements.ipponCaption, kWhiteElements.wazariCaption, kWhiteElements.yukoCaption}) {
    EXPECT_FALSE(main.Visible(n)) << n;
  }
  RealignPanels(main, true);
  EXPECT_EQ(main.Top(kBlueElements.ippon), -16);
  EXPECT_TRUE(main.Visible(kBlueElements.wazariCaption));
  EXPECT_LT(main.Height(kBlueElements.ippon) - p, 80);
}

TEST_F(LayoutTest, DigitsCaptionsAndMarksKeepTheirPlaces) {
  for (int width : {640, 1024, 1920}) {
    main.SetRootSize(width, width * 9 / 16);
    pub.SetRootSize(width, width * 9 / 16);
    RealignPanels(main, true);
    RealignPublicBoard(pub);
    // White's digits stand where Blue's do; the yuko digits end 10 px before
    // the penalty column and the wazari digit is midway.
    const char* blue[] = {kBlueElements.ippon, kBlueElements.wazari, kBlueElements.yuko};
    const char* white[] = {kWhiteElements.ippon, kWhiteElements.wazari, kWhiteElements.yuko};
    const char* blueCaption[] = {kBlueElements.ipponCaption, kBlueElements.wazariCaption,
                                 kBlueElements.yukoCaption};
    const char* whiteCaption[] = {kWhiteElements.ipponCaption, kWhiteElements.wazariCaption,
                                  kWhiteElements.yukoCaption};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(main.Left(white[i]), main.Left(blue[i])) << width;
      EXPECT_EQ(main.Top(white[i]), main.Top(blue[i])) << width;
      const int middle = main.Left(blue[i]) + main.Width(blue[i]) / 2;
      EXPECT_EQ(main.Left(blueCaption[i]), middle - main.Width(blueCaption[i]) / 2) << width;
      EXPECT_EQ(main.Left(whiteCaption[i]), main.Left(blueCaption[i])) << width;
      EXPECT_EQ(pub.Left(blueCaption[i]), pub.Left(blue[i]) + pub.Width(blue[i]) / 2) << width;
      EXPECT_EQ(pub.Left(whiteCaption[i]), pub.Left(blueCaption[i])) << width;
    }
    EXPECT_EQ(main.Top(kBlueElements.ipponCaption), -5);
    EXPECT_EQ(main.Top(kWhiteElements.ipponCaption), -6);
    EXPECT_EQ(main.Left(kBlueElements.ippon), main.Width(kBlueInfoColumn) + 10);
    EXPECT_EQ(main.Left(kBlueElements.yuko) + main.Width(kBlueElements.yuko),
              main.Width(kBlueHalf) - main.Width(kBluePenaltyColumn) - 10);
    EXPECT_EQ(main.Left(kBlueElements.wazari),
              (main.Left(kBlueElements.ippon) + main.Left(kBlueElements.yuko)) / 2);
    // The hansoku-make marks stand under the leg-grab marks, bottom-aligned
    // with the cards; the cards end 14 px plus a mark's width before the edge.
    for (auto [card, legGrab, hansoku] :
         {std::tuple{kBlueElements.shido, kBlueElements.legGrab, kBlueElements.hansoku},
          std::tuple{kWhiteElements.shido, kWhiteElements.legGrab, kWhiteElements.hansoku}}) {
      EXPECT_EQ(main.Top(card), 10);
      EXPECT_EQ(main.Left(legGrab), main.Left(card) + main.Width(card) + 4);
      EXPECT_EQ(main.Left(hansoku), main.Left(legGrab));
      EXPECT_EQ(Bottom(main, hansoku), Bottom(main, card));
      EXPECT_EQ(main.Left(legGrab) + main.Width(legGrab) + 6, main.Width(main.at(card).parent));
    }
    // The division text straddles the border between the halves.
    const int border = main.AbsoluteRect(kWhiteHalf).top;
    EXPECT_NEAR(main.AbsoluteRect(kBlueDivision).top + main.Height(kBlueDivision) / 2, border, 1);
    EXPECT_NEAR(main.AbsoluteRect(kWhiteDivision).top + main.Height(kWhiteDivision) / 2, border, 1);
    EXPECT_EQ(main.FontSize(kWhiteDivision), main.FontSize(kBlueDivision));
    // The tori squares stack at the clock panel's right edge.
    EXPECT_EQ(main.Left(kBlueToriSquare) + main.Width(kBlueToriSquare),
              main.Width(kClockPanel) - 1);
    EXPECT_EQ(main.Top(kWhiteToriSquare), 2 + main.Height(kBlueToriSquare));
    EXPECT_EQ(main.Left(kGoldenScoreLink),
              main.Left(kResetAllLink) + main.Width(kResetAllLink) + 25);
    EXPECT_EQ(main.Top(kResetAllLink), main.Top(kSonoMamaLink));
  }
}

TEST_F(LayoutTest, DerivedSizesFollowTheFittedOnes) {
  main.SetRootSize(800, 720);
  RealignPanels(main, true);
  // The last hold-down times take the hold-down count's size of the run
  // before: the start size 72 on the first run.
  EXPECT_EQ(main.FontSize(kBlueElements.lastHoldDown), 58);
  EXPECT_EQ(main.FontSize(kWhiteElements.lastHoldDown), 58);
  const int clock = main.FontSize(kMatchClock);
  const int count = main.FontSize(kHoldDownCount);
  EXPECT_EQ(count, (clock * 66 + 50) / 100);
  EXPECT_EQ(main.FontSize(kMatNumber), (count * 4 + 5) / 10);
  EXPECT_EQ(main.FontSize(kGoldenScoreSign), 2 * main.FontSize(kMatNumber));
  EXPECT_EQ(main.Top(kHoldDownCount), 20 + main.Height(kHajimeLink));
  RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueElements.lastHoldDown), (count * 8 + 5) / 10);
}

TEST_F(LayoutTest, ARepeatedRunChangesNothing) {
  main.SetRootSize(1024, 700);
  RealignPanels(main, true);
  RealignPanels(main, true);
  const auto revision = main.Revision();
  RealignPanels(main, true);
  EXPECT_EQ(main.Revision(), revision);
}

TEST_F(LayoutTest, FittingEndsWhenTheTargetCannotBeReached) {
  main.SetRootSize(0, 0);
  RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueName), kMinFitPointSize);  // no width is below 0
  for (const Element& e : main.Elements()) {
    EXPECT_GE(e.font.pointSize, kMinFitPointSize) << e.name;
    EXPECT_LE(e.font.pointSize, kMaxFitPointSize) << e.name;
  }
  // An empty name in a very wide column: each run grows by at most the step
  // bound, and never beyond the largest size. Shrinking is bounded alike.
  main.SetRootSize(200000, 720);
  main.SetCaption(kBlueName, "");
  RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueName), kMinFitPointSize + kMaxFitSteps);
  for (int run = 0; run < 4; ++run) RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueName), kMaxFitPointSize);
  main.SetRootSize(800, 720);
  main.SetFontSize(kBlueElements.ippon, kMaxFitPointSize);
  RealignPanels(main, true);
  EXPECT_EQ(main.FontSize(kBlueElements.ippon), kMaxFitPointSize - kMaxFitSteps);
}

TEST_F(LayoutTest, PublicBoardTakesTheHoldersClockColourAndKeepsItsLinksHidden) {
  pub.SetRootSize(624, 441);
  pub.SetBackground(kClockColourHolder, 0x004B00);
  RealignPublicBoard(pub);
  EXPECT_EQ(pub.at(kClockPanel).background, 0x004B00u);
  EXPECT_EQ(pub.Top(kHoldDownCount), 20 + LineHeight(16));  // under the hidden "Hajime F5"
  EXPECT_EQ(pub.Top(kBlueElements.ippon), -16);
  for (const char* n : {kHajimeLink, kOsaeKomiLink, kSonoMamaLink, kResetAllLink, kWhiteToriSquare,
                        kBlueToriSquare}) {
    EXPECT_FALSE(pub.Shown(n)) << n;
  }
  const int resetLeft = pub.Left(kResetAllLink);
  pub.SetRootSize(1920, 1080);
  RealignPublicBoard(pub);
  EXPECT_EQ(pub.Left(kResetAllLink), resetLeft);

  main.SetBackground(kClockPanel, 0x000100);  // set by the composition root
  RealignPanels(main, true);
  EXPECT_EQ(main.at(kClockPanel).background, 0x000100u);
}

}  // namespace
}  // namespace tk
