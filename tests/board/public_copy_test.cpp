/*
 * Tests CopyFromMain, which carries selected properties of the main board onto the public board,
 * and PublicBoardTicks, which picks the timer ticks on which the public board realigns. A Change
 * names one property edit. Apply makes that edit on a board and Holds checks whether a board shows
 * it, so one list drives both the edits on the main board and the checks on the public one.
 * Copying is tested for what must arrive, for what must not, and for a repeat that leaves the
 * revision alone. The clock colour reaches the public clock panel only through the holder and a
 * realignment.
 */
#include "board/public_copy.h"

#include <gtest/gtest.h>

#include "board/catalogue.h"
#include "board/elements.h"
#include "board/layout.h"
#include "support/fakes.h"

namespace tk {
namespace {

// Selects which value field of a Change is used: Caption reads caption, Text and Back read colour,
// Visible reads visible.
enum class Prop { Caption, Text, Back, Visible };

// Defaults let a list entry give only a name and a kind: {kWhiteName, Visible} means hidden.
struct Change {
  const char* name;
  Prop prop;
  const char* caption = "";
  Rgb colour = 0;
  bool visible = false;
};

// Each case returns the setter's void result, so exactly one setter runs.
void Apply(BoardModel& b, const Change& c) {
  switch (c.prop) {
    case Prop::Caption:
      return b.SetCaption(c.name, c.caption);
    case Prop::Text:
      return b.SetTextColor(c.name, c.colour);
    case Prop::Back:
      return b.SetBackground(c.name, c.colour);
    case Prop::Visible:
      return b.SetVisible(c.name, c.visible);
  }
}

bool Holds(const BoardModel& b, const Change& c) {
  const Element& e = b.at(c.name);
  switch (c.prop) {
    case Prop::Caption:
      return e.caption == c.caption;
    case Prop::Text:
      return e.textColor == c.colour;
    case Prop::Back:
      return e.background == c.colour;
    case Prop::Visible:
      return e.visible == c.visible;
  }
  // Reached only if prop holds a value outside the four enumerators.
  return false;
}

class PublicCopyTest : public ::testing::Test {
 protected:
  test::FakeTextMeasure measure;
  BoardModel main{MainBoardCatalogue(), measure};
  BoardModel pub{PublicBoardCatalogue(), measure};
};

TEST_F(PublicCopyTest, CopiesWhatThePublicSeesAndNothingElse) {
  using enum Prop;
  const Change copied[] = {
      {kBlueDivision, Text, "", 0xAA0000},
      {kBlueDivision, Back, "", 0xFFA4A4},
      {kBlueDivision, Caption, "-66 Kg "},
      {kWhiteDivision, Back, "", 0xFFCCCC},
      {kWhiteDivision, Caption, "-66 Kg "},
      {kGoldenScoreSign, Back, "", 0x123456},
      {kGoldenScoreSign, Caption, "GS 2"},
      {kGoldenScoreSign, Visible, "", 0, true},
      {kWhiteName, Visible},
      {kBlueName, Caption, "Ann Blue"},
      {kWhiteNextName, Caption, "Next White"},
      {kBlueNextName, Visible},
      {kWhiteElements.ippon, Caption, "1"},
      {kWhiteElements.yuko, Text, "", 0x222222},
      {kBlueElements.ippon, Text, "", 0x0000DD},
      {kBlueElements.yuko, Caption, "12"},
      {kBlueElements.legGrab, Back, "", 0xFF0000},
      {kBlueElements.legGrab, Caption, "1L"},
      {kBlueElements.shido, Caption, "2"},
      {kBlueElements.hansoku, Back, "", 0xFF0000},
      {kWhiteElements.shido, Back, "", 0xFF0000},
      {kWhiteElements.shido, Caption, "4H"},
      {kWhiteElements.hansoku, Back, "", 0xFFBB00},
      {kMatNumber, Caption, "Mat 7"},
      {kHoldDownCount, Caption, "12"},
      {kHoldDownCount, Text, "", 0x00FF00},
      {kMatchClock, Caption, "10:00"},
      {kMatchClock, Text, "", 0xFF0000},
      {kBluePenaltyColumn, Caption, "Tori"},
      {kWhitePenaltyColumn, Text, "", 0x333333},
      {kWhiteToriSquare, Caption, "T"},
      {kBlueToriSquare, Caption, "T"},
      {kWhiteHalf, Back, "", 0xFFFFFE},
      {kBlueHalf, Back, "", 0xFF0000},
      {kBlueInfoColumn, Back, "", 0xFF0000},
      {kWhiteInfoColumn, Back, "", 0xFFFFFD},
      {kBlueElements.lastHoldDown, Visible, "", 0, true},
      {kBlueElements.lastHoldDown, Caption, "17"},
      {kWhiteElements.lastHoldDown, Text, "", 0x444444},
  };
  // Each value here must differ from the public board's start value, or the EXPECT_FALSE below
  // would fail even with nothing copied.
  const Change notCopied[] = {
      {kBlueElements.ipponCaption, Caption, "X"}, {kWhiteElements.ipponCaption, Text, "", 0x555555},
      {kHajimeLink, Caption, "Matte F5"},         {kOsaeKomiLink, Text, "", 0xFFFFFF},
      {kSonoMamaLink, Caption, "Yoshi F9"},       {kResetAllLink, Visible, "", 0, true},
      {kWhiteToriSquare, Back, "", 0x666666},     {kBlueToriSquare, Back, "", 0xFF0000},
      {kClockPanel, Back, "", 0x004B00},          {kScoreArea, Back, "", 0x777777},
      {kMatNumber, Back, "", 0x888888},           {kBlueElements.shido, Text, "", 0x999999},
  };
  for (const Change& c : copied) Apply(main, c);
  for (const Change& c : notCopied) Apply(main, c);
  // Layout values changed on main must not travel: the public ippon stays at the catalogue's 132
  // and the clock keeps its own left.
  main.SetFontSize(kBlueElements.ippon, 40);
  main.SetLeft(kMatchClock, 3);

  CopyFromMain(main, pub, 0x002800);
  for (const Change& c : copied) EXPECT_TRUE(Holds(pub, c)) << c.name << " " << int(c.prop);
  for (const Change& c : notCopied) EXPECT_FALSE(Holds(pub, c)) << c.name << " " << int(c.prop);
  EXPECT_EQ(pub.FontSize(kBlueElements.ippon), 132);
  EXPECT_NE(pub.Left(kMatchClock), 3);

  const auto revision = pub.Revision();
  // A second copy with the same inputs must leave the revision unchanged, so writing a value that
  // is already in place counts as no change.
  CopyFromMain(main, pub, 0x002800);  // an unchanged board leaves nothing to repaint
  EXPECT_EQ(pub.Revision(), revision);
}

TEST_F(PublicCopyTest, ClockColourReachesThePublicClockPanelAtItsNextRealignment) {
  // The copy writes the colour into the holder only; the public clock panel keeps 0x002800 until
  // RealignPublicBoard reads the holder.
  CopyFromMain(main, pub, 0x000100);
  EXPECT_EQ(pub.at(kClockColourHolder).background, 0x000100u);
  EXPECT_EQ(pub.at(kClockPanel).background, 0x002800u);
  RealignPublicBoard(pub);
  EXPECT_EQ(pub.at(kClockPanel).background, 0x000100u);
}

TEST(PublicBoardTicksTest, RealignsOnTheThirdTickThenEveryEleventh) {
  PublicBoardTicks ticks;
  std::vector<int> due;
  // Due ticks are 3, 14, 25 and 36: first the third, then every eleventh after it.
  for (int tick = 1; tick <= 40; ++tick) {
    if (ticks.Tick()) due.push_back(tick);
  }
  EXPECT_EQ(due, (std::vector<int>{3, 14, 25, 36}));

  // Shown again without closing: the count goes on; closing sets it back.
  PublicBoardTicks again;
  again.Tick();
  again.Tick();
  // Two ticks leave 10. Closing sets 8, from which two ticks return false and the third returns
  // true and leaves 0.
  EXPECT_EQ(again.Counter(), 10);
  again.WindowClosed();
  EXPECT_EQ(again.Counter(), 8);
  EXPECT_FALSE(again.Tick());
  EXPECT_FALSE(again.Tick());
  EXPECT_TRUE(again.Tick());
  EXPECT_EQ(again.Counter(), 0);
}

}  // namespace
}  // namespace tk
