// The current and next pairs: the pick dialog's result on the board, the
// queue moved at Reset ALL, the undo and the swaps, the names in the log line
// and on the public board.
#include "board/elements.h"
#include "program/program_rig.h"

namespace tk::test {
namespace {

// Each test starts a program through ProgramRig and reads the pairs back through Pairing. Pick
// dialog choices and their OK or Cancel answer are scripted on view_.
class PairingTest : public ProgramRig {
 protected:
  Pairing& Pairs() { return P().GetPairing(); }
  // Names returns the whole state at once, so one comparison covers the current, next and last
  // moved pairs.
  PairingState Names() { return Pairs().State(); }
  // Writes the four name captions straight onto the main board; the swap and move tests show that
  // Pairing works from these captions.
  void PutNames(const char* blue, const char* white, const char* nextBlue, const char* nextWhite) {
    Board().SetCaption(kBlueName, blue);
    Board().SetCaption(kWhiteName, white);
    Board().SetCaption(kBlueNextName, nextBlue);
    Board().SetCaption(kWhiteNextName, nextWhite);
  }
  Program& StartWith(const std::string& players) {
    WriteFile("players.txt", players);
    return Start();
  }
};

// The reset run at start-up moves the queued texts onto the mat. The moved pair then holds the
// former current blue, "Player`s name", and the undo is enabled because a move took place.
TEST_F(PairingTest, StartUpResetMovesTheQueueOntoTheMat) {
  Start();
  const PairingState names = Names();
  EXPECT_EQ(names.currentBlue, "Next Player ");
  EXPECT_EQ(names.currentWhite, "Next Player ");
  EXPECT_EQ(names.nextBlue, "Next Player . . .");
  EXPECT_EQ(names.nextWhite, "Next Player . . .");
  EXPECT_EQ(names.movedBlue, "Player`s name");
  EXPECT_TRUE(P().Commands().Enabled(Command::UndoMoveQueuedPlayers));
}

// The player list is sorted by first name, so its indexes are 0 ann lee, 1 mary jones, 2 x and 3
// the name outside ASCII.
TEST_F(PairingTest, PickingTheNextPairPutsThemOnTheBoardInProperCase) {
  StartWith("Mary\tJones\r\nAnn\tLee\r\nZo\xC3\xAB\tM\xC3\xBCller\r\nx\r\n");
  ASSERT_TRUE(P().Commands().Enabled(Command::ShowPlayerPickList));
  // The first choice fills blue and the second white, so {1, 0} makes mary jones blue and ann lee
  // white.
  view_.pickChoices = {1, 0};  // mary jones, then ann lee
  // F10 opens the pick for the next pair, with both OK indicators in the next pair's colour.
  P().KeyPressed("F10");

  ASSERT_TRUE(view_.pickShown);
  EXPECT_EQ(view_.pickShown->caption, "Choose NEXT pair of players");
  EXPECT_EQ(view_.pickShown->blue, "Next Player . . .");
  EXPECT_EQ(view_.pickShown->okLeft, Pairing::kNextOk);
  EXPECT_EQ(view_.pickShown->okRight, Pairing::kNextOk);
  // The list shows the stored lower-case names, and the board gets each word with a capital first
  // letter.
  EXPECT_EQ(view_.pickEntriesShown[0].text, "ann lee");
  EXPECT_EQ(Names().nextBlue, "Mary Jones");
  EXPECT_EQ(Names().nextWhite, "Ann Lee");

  view_.pickChoices = {3, 2};
  // A click on the current blue name opens the pick for the current pair.
  P().MainBoardMouse(kBlueName, MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(view_.pickShown->caption, "Choose CURRENT pair of players");
  EXPECT_EQ(view_.pickShown->okLeft, Pairing::kCurrentOk);
  // Letters outside ASCII keep their bytes.
  EXPECT_EQ(Names().currentBlue, "Zo\xC3\xAB M\xC3\xBCller");
  // The board name is the first name, a space and the last name, so a player with no last name
  // keeps a trailing space.
  EXPECT_EQ(Names().currentWhite, "X ");
}

TEST_F(PairingTest, AListSortedByLastNameShowsLastNameFirstAfterTheApply) {
  StartWith("Mary\tJones\r\nAnn\tLee\r\n");
  // Clicking heading 1 sorts by last name. After Apply, the pick list shows and picks names last
  // name first.
  P().GetPlayers().HeadingClicked(1);
  P().Prefs().Apply();
  view_.pickChoices = {0};
  P().Run(Command::ShowPlayerPickList);
  EXPECT_EQ(view_.pickEntriesShown[0].text, "jones mary");
  EXPECT_EQ(Names().nextBlue, "Jones Mary");
}

TEST_F(PairingTest, CancelChangesNoName) {
  StartWith("Mary\tJones\r\n");
  const PairingState before = Names();
  view_.pickChoices = {0};
  // With pickOk false the dialog is cancelled; picks counts that it was shown once.
  view_.pickOk = false;
  P().Run(Command::ShowPlayerPickList);
  EXPECT_EQ(view_.picks, 1);
  EXPECT_EQ(Names(), before);
}

TEST_F(PairingTest, ThePopUpMenuPicksThePairOfItsElementAndKeepsTheOkColours) {
  StartWith("Mary\tJones\r\n");
  // Every dialog in this test is cancelled, so only the caption and OK colours each opening gets
  // are checked, and no name changes.
  view_.pickOk = false;
  P().Run(Command::PickPlayersFromMenu, {kWhiteName});
  EXPECT_EQ(view_.pickShown->caption, "Choose CURRENT pair of players");
  EXPECT_EQ(view_.pickShown->okLeft, Pairing::kNextOk);
  EXPECT_EQ(view_.pickShown->okRight, Pairing::kCurrentOk);
  P().Run(Command::PickNextPlayers, {kWhiteNextName});
  P().Run(Command::PickPlayersFromMenu, {kBlueNextName});
  EXPECT_EQ(view_.pickShown->caption, "Choose NEXT pair of players");
  EXPECT_EQ(view_.pickShown->okRight, Pairing::kNextOk);
}

TEST_F(PairingTest, TheQueuedPairComesOnAtResetAllAndTheNextLogLineNamesThem) {
  StartWith("Ann\tLee\r\nBo\tKim\r\n");
  // Ann lee goes to next blue and bo kim to next white; at ResetAll they become the current pair.
  view_.pickChoices = {0, 1};
  P().Run(Command::ShowPlayerPickList);
  P().Run(Command::ResetAll);
  EXPECT_EQ(Names().currentBlue, "Ann Lee");
  EXPECT_EQ(Names().currentWhite, "Bo Kim");
  EXPECT_EQ(Names().nextBlue, "Next Player . . .");
  P().Run(Command::ResetAll);
  // The second ResetAll ends the bout of ann lee and bo kim, so the last log line names them.
  const std::vector<std::string> log = Lines(TodaysLog());
  EXPECT_NE(log.back().find(" MatchDuration=0:00 Ann Lee v Bo Kim  - Scores(Blue): "),
            std::string::npos)
      << log.back();
  // CopyTick brings the public board up to date with the main board before its caption is read.
  P().GetPublicScreen().CopyTick();
  EXPECT_EQ(P().PublicBoard().Caption(kBlueName), "Next Player . . .");
}

TEST_F(PairingTest, WithoutTheQueueOptionResetAllLeavesThePairs) {
  Start();
  // With PlayersNamePopup off, ResetAll moves no pair.
  P().GetSettings().PlayersNamePopup = false;
  const PairingState before = Names();
  P().Run(Command::ResetAll);
  EXPECT_EQ(Names(), before);
}

TEST_F(PairingTest, TwoMovesForgetTheFirstPairAndTheUndoRestoresBothPairsOnce) {
  Start();
  PutNames("A", "B", "C", "D");
  P().Run(Command::MoveQueuedPlayers);
  P().Run(Command::UndoMoveQueuedPlayers);
  // After one move and its undo, current and next are back to A B and C D, and the moved pair
  // still holds A and B. The undo is then disabled, so it works once.
  EXPECT_EQ(Names(), (PairingState{"A", "B", "C", "D", "A", "B"}));
  EXPECT_FALSE(P().Commands().Enabled(Command::UndoMoveQueuedPlayers));

  // Two moves in a row: the first puts C D on the mat and leaves next as "Next Player . . .". The
  // second moves that text on and keeps only C and D as the moved pair, so A and B cannot be
  // restored.
  P().Run(Command::MoveQueuedPlayers);
  P().Run(Command::MoveQueuedPlayers);
  EXPECT_EQ(Names().currentBlue, "Next Player . . .");
  EXPECT_EQ(Names().movedBlue, "C");
  EXPECT_EQ(Names().movedWhite, "D");
}

TEST_F(PairingTest, SwapsExchangeBlueAndWhite) {
  Start();
  PutNames("A", "B", "C", "D");
  P().Run(Command::SwapCurrentPlayers);
  P().Run(Command::SwapNextPlayers);
  EXPECT_EQ(Names().currentBlue, "B");
  EXPECT_EQ(Names().currentWhite, "A");
  EXPECT_EQ(Names().nextBlue, "D");
  EXPECT_EQ(Names().nextWhite, "C");
}

TEST_F(PairingTest, NameDisplayOffHidesTheNamesAndDisablesThePickList) {
  StartWith("Ann\tLee\r\n");
  P().GetSettings().PlayersNamesDisplay = false;
  P().Prefs().Apply();
  // Every name caption is hidden. The pick is refused from the command, from F10 (KeyPressed
  // returns false) and from a mouse click, so picks stays 0.
  for (const char* name : kPlayerNames) EXPECT_FALSE(Board().Shown(name)) << name;
  EXPECT_FALSE(P().Commands().Enabled(Command::ShowPlayerPickList));
  EXPECT_FALSE(P().KeyPressed("F10"));
  P().MainBoardMouse(kBlueNextName, MouseEventKind::Click, MouseButton::Left, false);
  EXPECT_EQ(view_.picks, 0);
  // The texts still follow the resets.
  P().Run(Command::ResetAll);
  EXPECT_EQ(Names().currentBlue, "Next Player . . .");
}

TEST_F(PairingTest, TheHelperAnnouncesEveryChangeOfAPair) {
  // "h" starts the program as the helper, which writes a signal file for the scoreboard.
  Create({"h"});
  int written = 0;
  P().GetSignals().writeSignalFile = [&] { ++written; };
  P().OnShow();
  // Writes made while the program shows are counted apart, so only the five commands below are
  // measured, each writing the signal file once.
  const int atStart = written;
  view_.pickChoices = {0, 0};
  P().Run(Command::PickNextPlayers);
  P().Run(Command::SwapNextPlayers);
  P().Run(Command::SwapCurrentPlayers);
  P().Run(Command::MoveQueuedPlayers);
  P().Run(Command::UndoMoveQueuedPlayers);
  EXPECT_EQ(written - atStart, 5);
  EXPECT_FALSE(P().Commands().Enabled(Command::ShowPlayerPickList)) << "no Play menu in the helper";
}

}  // namespace
}  // namespace tk::test
