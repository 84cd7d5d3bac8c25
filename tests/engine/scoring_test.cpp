// Score and penalty entry, tori, and how the board paints the derived values.
#include <gtest/gtest.h>

#include "engine_rig.h"

namespace tk::test {
namespace {

// Blue scheme colours of the palette.
const BoardPalette kP = PaletteForScheme(kSchemeBlue);

// The rewrite dialog's "Ok" with these counts (Blue's six, then White's).
void SetCounts(EngineRig& rig, const std::array<int, 12>& counts) {
  // EveryField sets all twelve fields, so every count is overwritten.
  rig.M().ApplyRewrite(EveryField(counts));
}

TEST(BoardPainting, ZeroBoardDimsIpponAndWazariAndShowsClearMarks) {
  EngineRig rig;
  rig.Ready();
  // A fresh board reads 0 on all six score digits.
  for (const char* digit : {kBlueElements.ippon, kBlueElements.wazari, kBlueElements.yuko,
                            kWhiteElements.ippon, kWhiteElements.wazari, kWhiteElements.yuko}) {
    EXPECT_EQ(rig.Caption(digit), "0") << digit;
  }
  // At zero, ippon and wazari are dim while yuko is lit; the shido cards take their normal colour
  // and the L and H panels show off.
  EXPECT_EQ(rig.TextColour(kBlueElements.ippon), kP.blueDim);
  EXPECT_EQ(rig.TextColour(kBlueElements.wazari), kP.blueDim);
  EXPECT_EQ(rig.TextColour(kBlueElements.yuko), kP.blueLit);
  EXPECT_EQ(rig.TextColour(kWhiteElements.ippon), kP.whiteDim);
  EXPECT_EQ(rig.TextColour(kWhiteElements.wazari), kP.whiteDim);
  EXPECT_EQ(rig.TextColour(kWhiteElements.yuko), kP.whiteLit);
  EXPECT_EQ(rig.Caption(kBlueElements.shido), "0");
  EXPECT_EQ(rig.Background(kBlueElements.shido), kP.blueShidoNormal);
  EXPECT_EQ(rig.Caption(kWhiteElements.shido), "0");
  EXPECT_EQ(rig.Background(kWhiteElements.shido), kP.whiteShidoNormal);
  EXPECT_EQ(rig.Caption(kBlueElements.legGrab), "L");
  EXPECT_EQ(rig.Background(kBlueElements.legGrab), kP.bluePenaltyOff);
  EXPECT_EQ(rig.Caption(kBlueElements.hansoku), "H");
  EXPECT_EQ(rig.Background(kBlueElements.hansoku), kP.bluePenaltyOff);
  EXPECT_EQ(rig.Caption(kWhiteElements.legGrab), "L");
  EXPECT_EQ(rig.Background(kWhiteElements.hansoku), kP.whitePenaltyOff);
}

// White's penalties as the board shows them, with Blue's digits they give.
struct PenaltyRow {
  const char* what;
  // White's counts written for the row.
  int shido, legs, hansoku;
  // Expected shido card caption.
  const char* card;
  Rgb cardColour;
  const char* legMarker;
  Rgb legColour, hansokuColour;
  // Blue's expected digits, derived from its own yuko and White's penalties.
  const char* blueIppon;
  const char* blueWazari;
  const char* blueYuko;
};

TEST(BoardPainting, WhitesPenaltyPanelsAndWhatTheyScoreForBlue) {
  const Rgb normal = kP.whiteShidoNormal, serious = kP.whiteShidoSerious;
  const Rgb on = kP.whitePenaltyOn, off = kP.whitePenaltyOff;
  // Blue starts with one yuko. Two shido add a yuko, giving "2"; three give a wazari instead; four
  // or more show "4H" and an ippon. The card counts shido plus leg grabs, so 1+1 shows "2" and 3+1
  // shows "4".
  const PenaltyRow rows[] = {
      {"shido 2", 2, 0, 0, "2", normal, "L", off, off, "0", "0", "2"},
      {"shido 3", 3, 0, 0, "3", normal, "L", off, off, "0", "1", "1"},
      {"shido 4", 4, 0, 0, "4H", serious, "L", off, on, "1", "0", "1"},
      {"shido 7", 7, 0, 0, "4H", serious, "L", off, on, "1", "0", "1"},
      {"shido and leg grab", 1, 1, 0, "2", normal, "1L", on, off, "0", "0", "2"},
      {"three leg grabs", 0, 3, 0, "2H", serious, "2L", on, on, "1", "1", "1"},
      {"hansoku-make alone", 0, 0, 1, "H", serious, "L", off, on, "1", "0", "1"},
      {"three shido and a leg grab", 3, 1, 0, "4", serious, "1L", on, off, "1", "0", "1"},
  };
  for (const PenaltyRow& row : rows) {
    SCOPED_TRACE(row.what);
    EngineRig rig;
    rig.Ready();
    // Blue's yuko of 1 sits in field 2, and White's shido, leg grabs and hansoku in fields 9, 10
    // and 11.
    SetCounts(rig, {0, 0, 1, 0, 0, 0, 0, 0, 0, row.shido, row.legs, row.hansoku});
    EXPECT_EQ(rig.Caption(kWhiteElements.shido), row.card);
    EXPECT_EQ(rig.Background(kWhiteElements.shido), row.cardColour);
    EXPECT_EQ(rig.Caption(kWhiteElements.legGrab), row.legMarker);
    EXPECT_EQ(rig.Background(kWhiteElements.legGrab), row.legColour);
    // The hansoku panel always reads H; only its colour changes.
    EXPECT_EQ(rig.Caption(kWhiteElements.hansoku), "H");
    EXPECT_EQ(rig.Background(kWhiteElements.hansoku), row.hansokuColour);
    EXPECT_EQ(rig.Caption(kBlueElements.ippon), row.blueIppon);
    EXPECT_EQ(rig.Caption(kBlueElements.wazari), row.blueWazari);
    EXPECT_EQ(rig.Caption(kBlueElements.yuko), row.blueYuko);
  }
}

TEST(BoardPainting, DigitsLightWithIpponOrTheirOwnValue) {
  EngineRig rig;
  rig.Ready();
  rig.M().AddScore(Side::White, CountKind::Wazari);
  // A wazari of 1 lights its own digit, while the ippon digit stays dim.
  EXPECT_EQ(rig.TextColour(kWhiteElements.wazari), kP.whiteLit);
  EXPECT_EQ(rig.TextColour(kWhiteElements.ippon), kP.whiteDim);
  rig.M().AddScore(Side::White, CountKind::Wazari);
  // Two wazari: one ippon and a zero wazari that stands lit beside it.
  EXPECT_EQ(rig.Caption(kWhiteElements.ippon), "1");
  EXPECT_EQ(rig.Caption(kWhiteElements.wazari), "0");
  EXPECT_EQ(rig.TextColour(kWhiteElements.ippon), kP.whiteLit);
  EXPECT_EQ(rig.TextColour(kWhiteElements.wazari), kP.whiteLit);
}

TEST(BoardPainting, RedSchemeUsesItsOwnSlots) {
  EngineRig rig;
  // The palette is set before Ready, so the board is painted with the red scheme's slots.
  rig.M().SetPalette(PaletteForScheme(kSchemeRed));
  rig.Ready();
  // Field 5 is Blue's hansoku.
  SetCounts(rig, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(rig.Background(kBlueElements.shido), 0xAA0000u);
  EXPECT_EQ(rig.Background(kBlueElements.hansoku), 0xFFBB00u);
  EXPECT_EQ(rig.TextColour(kBlueElements.wazari), 0xDD0000u);
}

TEST(BoardPainting, TwoDigitYukoIsDrawnAtHalfSizeAndLowered) {
  EngineRig rig;
  rig.Ready();
  // Reference font size and top, taken from Blue's ippon digit.
  const int size = rig.board.FontSize(kBlueElements.ippon);
  const int top = rig.board.Top(kBlueElements.ippon);
  // Blue's yuko becomes 12 and White's becomes 9.
  SetCounts(rig, {0, 0, 12, 0, 0, 0, 0, 0, 9, 0, 0, 0});
  EXPECT_EQ(rig.Caption(kBlueElements.yuko), "12");
  // A two-digit yuko uses half the font size and is lowered by half the digit's height.
  EXPECT_EQ(rig.board.FontSize(kBlueElements.yuko), size / 2);
  EXPECT_EQ(rig.board.Top(kBlueElements.yuko), top + rig.board.Height(kBlueElements.yuko) / 2);
  EXPECT_EQ(rig.board.FontSize(kWhiteElements.yuko), size);
  // White's 9 becomes 10, so it too drops to half size.
  rig.M().AddScore(Side::White, CountKind::Yuko);
  EXPECT_EQ(rig.board.FontSize(kWhiteElements.yuko), size / 2);
  // Back at one digit, the font size and the top return to their full values.
  SetCounts(rig, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(rig.board.FontSize(kBlueElements.yuko), size);
  EXPECT_EQ(rig.board.Top(kBlueElements.yuko), top);
}

TEST(ScoreEntry, TwoBlueWazariShowOneIpponAndStopTheClock) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  rig.M().AddScore(Side::Blue, CountKind::Wazari);
  rig.M().AddScore(Side::Blue, CountKind::Wazari);
  // The count stays 2 but shows as 1 ippon and 0 wazari.
  EXPECT_EQ(rig.S().blue.wazari, 2);
  EXPECT_EQ(rig.Caption(kBlueElements.ippon), "1");
  EXPECT_EQ(rig.Caption(kBlueElements.wazari), "0");
  // The clock stops at the next tick with one buzz.
  rig.Seconds(1);
  EXPECT_FALSE(rig.S().clockRunning);
  EXPECT_EQ(rig.Buzzes(), 1);
}

TEST(ScoreEntry, ThreeWhiteShidoGiveBlueAWazariInsteadOfTheYuko) {
  EngineRig rig;
  rig.Ready();
  rig.M().AddPenalty(Side::White, CountKind::Shido);
  rig.M().AddPenalty(Side::White, CountKind::Shido);
  // Two White shido give Blue a yuko.
  EXPECT_EQ(rig.Caption(kBlueElements.yuko), "1");
  rig.M().AddPenalty(Side::White, CountKind::Shido);
  EXPECT_EQ(rig.Caption(kWhiteElements.shido), "3");
  EXPECT_EQ(rig.Caption(kBlueElements.wazari), "1");
  // The third shido replaces that yuko with a wazari.
  EXPECT_EQ(rig.Caption(kBlueElements.yuko), "0");
}

TEST(ScoreEntry, TwoBlueLegGrabsScoreIpponForWhiteButTheClockRunsUntilTheThird) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  rig.M().AddPenalty(Side::Blue, CountKind::LegGrabs);
  rig.M().AddPenalty(Side::Blue, CountKind::LegGrabs);
  // Two leg grabs show "2L", light the hansoku panel and score an ippon for White, yet the clock
  // keeps running.
  EXPECT_EQ(rig.Caption(kBlueElements.legGrab), "2L");
  EXPECT_EQ(rig.Background(kBlueElements.hansoku), kP.bluePenaltyOn);
  EXPECT_EQ(rig.Caption(kWhiteElements.ippon), "1");
  rig.Seconds(2);
  EXPECT_TRUE(rig.S().clockRunning);
  // The third leg grab stops the clock at the next tick.
  rig.M().AddPenalty(Side::Blue, CountKind::LegGrabs);
  rig.Seconds(1);
  EXPECT_FALSE(rig.S().clockRunning);
}

TEST(ScoreEntry, CountsRiseWhateverTheClockDoes) {
  EngineRig rig;
  rig.Ready();
  // Counts rise without a running clock; two ippon show as "1", and eleven yuko show in full as
  // "11".
  rig.M().AddScore(Side::Blue, CountKind::Ippon);
  rig.M().AddScore(Side::Blue, CountKind::Ippon);
  for (int i = 0; i < 11; ++i) rig.M().AddScore(Side::White, CountKind::Yuko);
  EXPECT_EQ(rig.S().blue.ippon, 2);
  EXPECT_EQ(rig.Caption(kBlueElements.ippon), "1");
  EXPECT_EQ(rig.Caption(kWhiteElements.yuko), "11");
}

TEST(Tori, SetShowsToriAndTOnOneSideAndClearEmptiesBoth) {
  EngineRig rig;
  rig.Ready();
  // Setting the tori puts "Tori" in that side's penalty column and "T" in its square, and clears
  // the other side.
  rig.M().SetTori(Side::Blue);
  EXPECT_EQ(rig.S().tori, Tori::Blue);
  EXPECT_EQ(rig.Caption(kBluePenaltyColumn), "Tori");
  EXPECT_EQ(rig.Caption(kBlueToriSquare), "T");
  EXPECT_EQ(rig.Caption(kWhitePenaltyColumn), "");
  EXPECT_EQ(rig.Caption(kWhiteToriSquare), "");
  rig.M().SetTori(Side::White);
  EXPECT_EQ(rig.S().tori, Tori::White);
  EXPECT_EQ(rig.Caption(kBluePenaltyColumn), "");
  EXPECT_EQ(rig.Caption(kBlueToriSquare), "");
  EXPECT_EQ(rig.Caption(kWhitePenaltyColumn), "Tori");
  EXPECT_EQ(rig.Caption(kWhiteToriSquare), "T");
  // ClearTori empties all four.
  rig.M().ClearTori();
  EXPECT_EQ(rig.S().tori, Tori::None);
  for (const char* e : {kBluePenaltyColumn, kWhitePenaltyColumn, kBlueToriSquare, kWhiteToriSquare})
    EXPECT_EQ(rig.Caption(e), "");
}

}  // namespace
}  // namespace tk::test
