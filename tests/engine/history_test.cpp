// Board snapshots, undo and the manual rewrite of the counts.
#include <gtest/gtest.h>

#include "engine_rig.h"

namespace tk::test {
namespace {

// The twelve counts run Blue's ippon, wazari, yuko, shido, leg grabs and hansoku, then White's in
// the same order. Blue's single wazari therefore lands in field 1 and White's two shido in field
// 9, and the time of the rig's clock closes the line.
TEST(Snapshots, LineHoldsTheTwelveCountsThenTheTime) {
  EngineRig rig;
  rig.Ready();
  rig.M().AddScore(Side::Blue, CountKind::Wazari);
  rig.M().AddPenalty(Side::White, CountKind::Shido);
  rig.M().AddPenalty(Side::White, CountKind::Shido);
  EXPECT_EQ(rig.M().History().back(), "0|1|0|0|0|0|0|0|0|2|0|0|3:45:12 PM");
  // After a change, the selected snapshot is the newest one, which is the last index of the
  // history.
  EXPECT_EQ(rig.M().SelectedSnapshot(), static_cast<int>(rig.M().History().size()) - 1);
}

TEST(Undo, TakesBackExactlyTheLastChangeThenWaitsForTheNext) {
  EngineRig rig;
  rig.Ready();
  EXPECT_TRUE(rig.M().UndoEnabled());
  rig.M().AddScore(Side::Blue, CountKind::Wazari);
  rig.M().AddScore(Side::White, CountKind::Yuko);
  // One step back removes only White's later yuko and leaves Blue's earlier wazari, and the board
  // caption follows at once.
  rig.M().StepBackOneSnapshot();
  EXPECT_EQ(rig.S().blue.wazari, 1);
  EXPECT_EQ(rig.S().white.yuko, 0);
  EXPECT_EQ(rig.Caption(kWhiteElements.yuko), "0");
  // One step disables undo until the next recorded change enables it again, so two undos in a row
  // never reach further back.
  EXPECT_FALSE(rig.M().UndoEnabled());
  rig.M().AddPenalty(Side::Blue, CountKind::Shido);
  EXPECT_TRUE(rig.M().UndoEnabled());
  rig.M().StepBackOneSnapshot();
  // Blue's wazari from before the first undo survives; only the new shido goes.
  EXPECT_EQ(rig.S().blue, (SideCounts{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(rig.Caption(kBlueElements.shido), "0");
}

TEST(Undo, RightAfterAResetRestoresTheZeroBoard) {
  EngineRig rig;
  rig.Ready();
  // Stepping back right after Ready keeps the board at zero, and the history holds two lines
  // afterwards.
  rig.M().StepBackOneSnapshot();
  EXPECT_EQ(rig.M().RawCounts(), (std::array<int, 12>{}));
  EXPECT_EQ(rig.M().History().size(), 2u);
}

TEST(Undo, BeforeAnythingWasRecordedDoesNothing) {
  EngineRig rig;
  // Without Ready nothing has been recorded, so undo is off, and the call leaves both the empty
  // history and the zero captions as they are.
  EXPECT_FALSE(rig.M().UndoEnabled());
  rig.M().StepBackOneSnapshot();
  EXPECT_TRUE(rig.M().History().empty());
  EXPECT_EQ(rig.Caption(kBlueElements.ippon), "0");
}

TEST(Undo, TakesBackAHoldDownAwardWhileTheHoldCountsOn) {
  EngineRig rig;
  rig.Ready();
  rig.M().SetTori(Side::White);
  rig.M().HajimeMatte();
  rig.M().OsaeKomiToketa();
  rig.Seconds(15);
  // Fifteen running seconds of White's hold-down award the yuko before the undo.
  ASSERT_EQ(rig.S().white.yuko, 1);
  rig.M().StepBackOneSnapshot();
  EXPECT_EQ(rig.S().white.yuko, 0);
  // Undo takes back only the count; the hold-down keeps ticking towards its wazari second at 20.
  EXPECT_TRUE(rig.S().holdDownTicking);
  rig.Seconds(5);
  // The wazari second lowers a yuko of 0 no further.
  EXPECT_EQ(rig.S().white, (SideCounts{0, 1, 0, 0, 0, 0}));
}

TEST(Rewrite, ShowsCountsWithinTheFieldsRangesAndStoresOnlyTheFieldsChanged) {
  EngineRig rig;
  rig.Ready();
  rig.M().AddScore(Side::Blue, CountKind::Wazari);
  for (int i = 0; i < 25; ++i) rig.M().AddScore(Side::Blue, CountKind::Yuko);
  for (int i = 0; i < 11; ++i) rig.M().AddPenalty(Side::White, CountKind::Shido);
  // Changed lists (field, value) pairs; field 2 is Blue's yuko, so the operator types 4 there and
  // touches no other field.
  rig.rewrite.operate = [] { return Changed({{2, 4}}); };
  rig.M().RewriteScores();
  EXPECT_EQ(rig.rewrite.opened, 1);
  // At open the dialog shows each count clamped to its field: Blue's 25 yuko show as 20, White's
  // 11 shido as 9, and the wazari stays 1.
  EXPECT_EQ(rig.rewrite.shownAtOpen, (std::array<int, 12>{0, 1, 20, 0, 0, 0, 0, 0, 0, 9, 0, 0}));
  // The dialog's Blue panel takes the background of the board's Blue half.
  EXPECT_EQ(rig.rewrite.bluePanel, rig.Background(kBlueHalf));
  EXPECT_EQ(rig.S().blue.yuko, 4);
  EXPECT_EQ(rig.Caption(kBlueElements.yuko), "4");
  // The fields left alone keep their counts, even beyond what a field shows.
  EXPECT_EQ(rig.S().blue.wazari, 1);
  EXPECT_EQ(rig.S().white.shido, 11);
}

TEST(Rewrite, OkWithTwoWazariShowsIpponAndStopsTheClock) {
  EngineRig rig;
  rig.Ready();
  rig.M().HajimeMatte();
  // Field 1 is Blue's wazari; two of them show as one ippon, which stops the running clock at its
  // next tick.
  rig.rewrite.operate = [] { return Changed({{1, 2}}); };
  rig.M().RewriteScores();
  EXPECT_EQ(rig.Caption(kBlueElements.ippon), "1");
  EXPECT_EQ(rig.Caption(kBlueElements.wazari), "0");
  rig.Seconds(1);
  EXPECT_FALSE(rig.S().clockRunning);
}

TEST(Rewrite, CancelLeavesCountsBoardAndHistoryUntouched) {
  EngineRig rig;
  rig.Ready();
  rig.M().AddScore(Side::Blue, CountKind::Wazari);
  const auto history = rig.M().History();
  const auto revision = rig.board.Revision();
  // A nullopt from the dialog is its Cancel.
  rig.rewrite.operate = [] { return std::nullopt; };
  rig.M().RewriteScores();
  EXPECT_EQ(rig.rewrite.opened, 1);
  EXPECT_EQ(rig.S().blue, (SideCounts{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(rig.M().History(), history);
  // The board revision does not move, and undo stays enabled for the earlier wazari.
  EXPECT_EQ(rig.board.Revision(), revision);
  EXPECT_TRUE(rig.M().UndoEnabled());
}

TEST(Rewrite, ValuesBeyondTheFieldsAreBroughtIntoRange) {
  EngineRig rig;
  rig.Ready();
  // EveryField writes all twelve fields, and each is clamped: -3 and -1 become 0, 12 wazari, 10
  // shido and 99 leg grabs become 9, 25 and 21 yuko become 20, and the hansoku values 1 and 2 pass
  // unchanged.
  rig.M().ApplyRewrite(EveryField({-3, 12, 25, 10, 0, 1, 0, 0, 21, -1, 99, 2}));
  EXPECT_EQ(rig.M().RawCounts(), (std::array<int, 12>{0, 9, 20, 9, 0, 1, 0, 0, 20, 0, 9, 2}));
}

// The clocks run on while the dialog is open: White's hold-down earns a yuko
// meanwhile. The untouched fields follow it, and "Ok" keeps it unless the
// operator changed that very field.
struct AwardCase {
  // Label passed to SCOPED_TRACE.
  const char* name;
  RewriteEdits edits;
  // White's yuko expected after Ok.
  int whiteYuko;
};

TEST(Rewrite, AHoldDownAwardWhileTheDialogIsOpenStaysUnlessItsFieldWasChanged) {
  // In the twelve-count order, field 8 is White's yuko and field 3 is Blue's shido.
  constexpr std::size_t kWhiteYuko = 8, kBlueShido = 3;
  const AwardCase cases[] = {
      {"another field changed", Changed({{kBlueShido, 2}}), 1},
      {"its own field changed", Changed({{kBlueShido, 2}, {kWhiteYuko, 0}}), 0},
  };
  for (const AwardCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRig rig;
    rig.Ready();
    rig.M().SetTori(Side::White);
    rig.M().HajimeMatte();
    rig.M().OsaeKomiToketa();
    rig.rewrite.operate = [&] {
      // Sixteen seconds pass the hold-down's 15-second yuko mark, so the count rises while the
      // dialog is still open.
      rig.Seconds(16);  // the yuko second passes while the operator types
      return std::optional<RewriteEdits>(c.edits);
    };
    rig.M().RewriteScores();
    // The dialog showed 0 at open and 1 at close. Ok keeps that 1 when only Blue's shido changed,
    // and it writes 0 when the operator also set White's yuko.
    EXPECT_EQ(rig.rewrite.shownAtOpen[kWhiteYuko], 0);
    EXPECT_EQ(rig.rewrite.shownAtClose[kWhiteYuko], 1);
    EXPECT_EQ(rig.S().white.yuko, c.whiteYuko);
    // Blue's shido is written as 2 in both cases.
    EXPECT_EQ(rig.S().blue.shido, 2);
  }
}

}  // namespace
}  // namespace tk::test
