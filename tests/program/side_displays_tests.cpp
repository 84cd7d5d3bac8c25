// The side displays in the program: the slideshow placed by Ctrl+M, the
// injury window stopping the match clock, the print items, the slides file
// at start-up and the slide editor on the settings page.
#include "program/program_rig.h"
#include "util/text.h"

namespace tk::test {
namespace {

using SideDisplaysTest = ProgramRig;

TEST_F(SideDisplaysTest, CtrlMCentresTheSlideshowOnThePublicWindowRightOfTheOperators) {
  Program& program = Start();
  view_.mainWindowRect = {0, 0, 1024, 768};
  view_.publicWindowRect = ScreenRect{1030, 40, 1280, 720};
  ASSERT_TRUE(program.KeyPressed("Ctrl+M"));
  ASSERT_TRUE(view_.slideshowPlacedAt);
  EXPECT_EQ(view_.slideshowPlacedAt->left, 1030 + 160);
  EXPECT_EQ(view_.slideshowPlacedAt->top, 40 + 90);
  EXPECT_EQ(view_.slideshowPlacedAt->width, 960);
  EXPECT_EQ(view_.slideshowPlacedAt->height, 540);
  EXPECT_TRUE(view_.shownSlide);

  // The public window where start-up put it, over the operator's: the
  // slideshow covers the middle of the operator's window.
  view_.publicWindowRect.reset();
  program.Run(Command::ShowSlave);
  ASSERT_TRUE(view_.slaveShownAt);
  program.Run(Command::ShowSlideshow);
  EXPECT_EQ(view_.slideshowPlacedAt->left, 128);
  EXPECT_EQ(view_.slideshowPlacedAt->width, 768);
}

TEST_F(SideDisplaysTest, TheInjuryWindowStopsARunningMatchClockBeforeItOpens) {
  Program& program = Start();
  program.Run(Command::HajimeMatte);
  clock_.Advance(1500);
  program.RunDueTicks();
  ASSERT_TRUE(State().clockRunning);
  std::string clockWhileOpen;
  view_.operateInjury = [&] {
    EXPECT_FALSE(State().clockRunning);
    clockWhileOpen = Board().Caption("Label15");
    clock_.Advance(5000);
    program.RunDueTicks();
    EXPECT_EQ(Board().Caption("Label15"), clockWhileOpen);
  };
  program.Run(Command::ShowInjuryTimer);
  EXPECT_EQ(view_.injuryShows, 1);
  EXPECT_EQ(clockWhileOpen, "4:59");
  EXPECT_EQ(view_.injuryDisplay, "0:00 ");

  // Opened with the clock stopped, the board stays as it is.
  const std::string clock = Board().Caption("Label15");
  const std::string link = Board().Caption("Label18");
  view_.operateInjury = nullptr;
  program.Run(Command::ShowInjuryTimer);
  EXPECT_FALSE(State().clockRunning);
  EXPECT_EQ(Board().Caption("Label15"), clock);
  EXPECT_EQ(Board().Caption("Label18"), link);
}

TEST_F(SideDisplaysTest, EachPrintItemOpensItsOwnSheetFromTheProgramFolder) {
  Program& program = Start();
  WriteFile("scoresheet.html", "<html>");
  WriteFile("rollcall.html", "<html>");
  view_.operatePrint = [&] { program.Printing().Ok(); };
  program.Run(Command::PrintWeighInSheet);
  program.Run(Command::PrintScoresheet);
  EXPECT_EQ(shell_.opened,
            (std::vector<std::string>{InFolder("rollcall.html"), InFolder("scoresheet.html")}));
}

TEST_F(SideDisplaysTest, TheSlidesFileIsReadAtStartUpAndTheSettingsOpenOnSlideOne) {
  WriteFile("tavelkorn.sli", "0|15|4|48|Welcome|0||1|10|1|\r\n0|0|0|20|Two|0||1|5|1|\r\n");
  Program& program = Start();
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(program.GetSlides().List().size(), 10u);
  ASSERT_TRUE(view_.editorSlide);
  EXPECT_EQ(view_.editorSlide->text, "Welcome");

  program.GetSlides().PickTab(1);
  EXPECT_EQ(view_.editorSlide->text, "Two");
  ASSERT_TRUE(program.KeyPressed("F2"));
  EXPECT_EQ(view_.slideTab, 0);
  EXPECT_EQ(view_.editorSlide->text, "Welcome");
  // Nothing was stored on the way.
  EXPECT_EQ(Lines(InFolder("tavelkorn.sli")).size(), 2u);
}

TEST_F(SideDisplaysTest, TheSlideshowRemoteMenuStandsDisabled) {
  Program& program = Start();
  int entries = 0;
  for (const CommandRow& row : program.Commands().Rows()) {
    if (row.places.empty() || row.places.front().menu != Menu::SlideshowRemote) continue;
    ++entries;
    EXPECT_FALSE(program.Commands().Enabled(row.command)) << row.caption;
  }
  EXPECT_EQ(entries, 6);
}

}  // namespace
}  // namespace tk::test
