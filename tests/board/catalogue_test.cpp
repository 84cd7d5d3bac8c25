/*
 * Checks the main and public element catalogues as data. It checks that each catalogue builds a
 * BoardModel with the expected root and that every name is unique. It checks that each Side's
 * elements sit under the right ancestors, and that start captions, fonts, colours, visibility,
 * tops and hints match fixed tables. The fixture copies both catalogues fresh for every test.
 * Tests that need parent links or layout build a BoardModel from those copies with the fake text
 * measure. The last test compares the public catalogue with the main one element by element,
 * allowing only the listed differences.
 */
#include "board/catalogue.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "board/elements.h"
#include "support/fakes.h"

namespace tk {
namespace {

// Collapses the rows into a set of names, so comparing its size with the row count finds
// duplicates: two rows named alike give a set one smaller than the vector.
std::set<std::string> Names(const std::vector<Element>& rows) {
  std::set<std::string> names;
  for (const Element& e : rows) names.insert(e.name);
  return names;
}

// Linear search by name. An absent name throws std::out_of_range carrying that name, so a missing
// element fails the test with the name in its message instead of dereferencing end().
const Element& Find(const std::vector<Element>& rows, const std::string& name) {
  auto it =
      std::find_if(rows.begin(), rows.end(), [&](const Element& e) { return e.name == name; });
  if (it == rows.end()) throw std::out_of_range(name);
  return *it;
}

class CatalogueTest : public ::testing::Test {
 protected:
  test::FakeTextMeasure measure;
  // Plain copies of the catalogues, so a test may build several BoardModels from them or search
  // them with Find without any layout having run.
  std::vector<Element> main = MainBoardCatalogue();
  std::vector<Element> pub = PublicBoardCatalogue();
};

// The model refuses repeated names and parents that do not come first.
TEST_F(CatalogueTest, BothCataloguesMakeABoard) {
  BoardModel mainBoard(main, measure);
  BoardModel publicBoard(pub, measure);
  EXPECT_EQ(mainBoard.RootName(), "ScoreboardPage");
  EXPECT_EQ(publicBoard.RootName(), "SlaveBoard");
  // A repeated name would make the set smaller than the vector; a parent listed after its child is
  // caught by the BoardModel constructors above.
  EXPECT_EQ(Names(main).size(), main.size());
  EXPECT_EQ(Names(pub).size(), pub.size());
}

// Each Side's named elements stand where their names say: in the Side's own
// half and column, the tori square in the clock panel; no element serves both
// Sides.
TEST_F(CatalogueTest, EachSidesElementsStandInItsOwnHalf) {
  BoardModel board(main, measure);
  // Climbs parent links from the element until the parent is empty. An element counts as within
  // itself, since its own name is compared first.
  auto within = [&](std::string name, std::string_view ancestor) {
    for (; !name.empty(); name = board.at(name).parent) {
      if (name == ancestor) return true;
    }
    return false;
  };
  std::set<std::string> seen;
  // Each Side pairs every named element with the ancestor it must lie under; the last pair places
  // the half itself under the score area.
  for (const SideElements& s : {kBlueElements, kWhiteElements}) {
    const std::pair<const char*, const char*> placed[] = {{s.infoColumn, s.half},
                                                          {s.penaltyColumn, s.half},
                                                          {s.ippon, s.half},
                                                          {s.wazari, s.half},
                                                          {s.yuko, s.half},
                                                          {s.ipponCaption, s.half},
                                                          {s.wazariCaption, s.half},
                                                          {s.yukoCaption, s.half},
                                                          {s.shido, s.penaltyColumn},
                                                          {s.legGrab, s.penaltyColumn},
                                                          {s.hansoku, s.penaltyColumn},
                                                          {s.lastHoldDown, s.penaltyColumn},
                                                          {s.division, s.infoColumn},
                                                          {s.name, s.infoColumn},
                                                          {s.nextName, s.infoColumn},
                                                          {s.toriSquare, kClockPanel},
                                                          {s.half, kScoreArea}};
    for (auto [name, ancestor] : placed) {
      EXPECT_TRUE(board.Has(name) && within(name, ancestor)) << name << " in " << ancestor;
      // seen is shared by both Sides, so a name used by Blue and by White fails on White's insert.
      EXPECT_TRUE(seen.insert(name).second) << name << " named twice";
    }
  }
  for (const char* name : {kMatchClock, kHoldDownCount, kGoldenScoreSign}) {
    EXPECT_EQ(board.at(name).parent, kClockPanel) << name;
  }
  for (const char* name : kClockPanelLinks) EXPECT_EQ(board.at(name).parent, kClockPanel) << name;
  EXPECT_EQ(board.at(kMatNumber).parent, kBlueInfoColumn);
  for (const char* name : kHelperDisabled) EXPECT_TRUE(board.Has(name)) << name;
  EXPECT_TRUE(within(kLastMatchBanner, kMainBoardRoot));
  // The clock colour holder is checked only on the public board.
  EXPECT_TRUE(BoardModel(pub, measure).Has(kClockColourHolder));
}

// What the engine, the log and the copy rely on at start.
TEST_F(CatalogueTest, StartCaptionsAndFonts) {
  struct Case {
    const char* name;
    const char* caption;
    const char* family;
    int pointSize;
    bool bold, italic, underline;
  };
  // Each row gives the start caption and the whole font. Trailing and leading spaces in captions
  // are part of the expected value, and Panel33's caption is expected to be empty.
  const Case cases[] = {
      {"Label11", "0", "Times New Roman", 132, true, false, false},
      {"Label9", "0", "Times New Roman", 132, true, false, false},
      {"Label23", "I", "Times New Roman", 24, true, false, false},
      {"Label6", "Y", "Times New Roman", 24, true, false, false},
      {"Label88", "-48 Kg ", "Times New Roman", 48, true, false, false},
      {"Label90", "-48 Kg ", "Times New Roman", 48, true, false, false},
      {"Label1", "Mat 1", "Times New Roman", 28, true, false, false},
      {"Label71", "Player`s name", "Arial Black", 14, true, false, false},
      {"Label70", "Player`s name", "Arial Black", 14, true, false, false},
      {"Label14", "Next Player ", "Arial", 12, true, false, false},
      {"Label10", "Next Player ", "Arial", 12, true, false, false},
      {"Label107", "00", "Stencil", 72, false, false, false},
      {"Panel24", "LG", "Arial", 20, true, false, false},
      {"Panel26", "0", "Arial", 44, true, false, false},
      {"Panel37", "H", "Arial", 28, true, false, false},
      {"Panel33", "", "Arial", 28, true, false, false},
      {"Label15", "4:00", "Times New Roman", 72, true, false, false},
      {"Label18", "Hajime F5", "Arial", 16, false, false, true},
      {"Label69", " OsaeKomi F6", "Arial", 14, false, true, true},
      {"Label3", "00", "Times New Roman", 72, true, false, false},
      {"Label28", "Sonemama F9", "Arial", 12, false, false, true},
      {"Label39", "Reset ALL  Ctrl-A", "Arial", 12, false, false, true},
      {"Label2", "Golden Score  Ctrl+G", "Arial", 12, false, false, true},
      {"Label77", "GS", "Times New Roman", 48, true, false, false},
      {"Panel23", "Last Match results :- ", "MS Sans Serif", 8, false, false, false},
  };
  for (const Case& c : cases) {
    const Element& e = Find(main, c.name);
    EXPECT_EQ(e.caption, c.caption) << c.name;
    const Font expected{c.family, c.pointSize, c.bold, c.italic, c.underline};
    EXPECT_EQ(e.font, expected) << c.name;
  }
  EXPECT_EQ(Find(main, "Label15").align, Align::Right);
}

TEST_F(CatalogueTest, StartColoursVisibilityAndFixedTops) {
  struct Case {
    const char* name;
    Rgb colour;
  };
  const Case backgrounds[] = {
      {"Panel6", 0x0000FF},  {"Panel32", 0x0000FF}, {"Panel33", 0x0000FF}, {"Panel76", 0x0000FF},
      {"Panel5", 0xFFFFFF},  {"Panel34", 0xFFFFFF}, {"Panel35", 0xFFFFFF}, {"Panel75", 0xFFFFFF},
      {"Panel28", 0x808000}, {"Panel3", 0x002800},  {"Panel23", 0xF0F0F0}, {"Label88", 0x8888FF},
      {"Label90", 0xCCCCFF},
  };
  // Colours are compared as the listed Rgb values; Label88 and Label90 carry their own
  // backgrounds.
  for (const Case& c : backgrounds) EXPECT_EQ(Find(main, c.name).background, c.colour) << c.name;
  EXPECT_FALSE(Find(main, "Label88").transparent);
  EXPECT_TRUE(Find(main, "Label11").transparent);

  const std::set<std::string> hidden = {"Label107", "Label108", "Label39",
                                        "Label2",   "Label77",  "Panel23"};
  // Every element of the main catalogue is checked, so a new element starts hidden only if it is
  // added to this set.
  for (const Element& e : main) EXPECT_EQ(e.visible, hidden.count(e.name) == 0) << e.name;

  // These fixed negative tops differ between the two groups: -5 for the first three labels and -6
  // for the second.
  for (const char* name : {"Label23", "Label25", "Label26"})
    EXPECT_EQ(Find(main, name).rect.top, -5);
  for (const char* name : {"Label4", "Label5", "Label6"}) EXPECT_EQ(Find(main, name).rect.top, -6);
  EXPECT_EQ(Find(main, "Label12").hint, "Wazari !  Left Click = Add 1,  Right Click = Subtract 1");
  EXPECT_EQ(Find(main, "Panel35").hint, "Tori is white");
}

TEST_F(CatalogueTest, TheStripTakesTheBottomOfThePageOnlyWhenShown) {
  BoardModel board(main, measure);
  // With the strip still hidden, Panel31 fills the whole 800 by 600 root.
  board.SetRootSize(800, 600);
  EXPECT_EQ(board.at("Panel31").rect, (Rect{0, 0, 800, 600}));
  board.SetVisible("Panel23", true);
  // Shown, the strip takes 26 px at the bottom: top 600 - 26 = 574, full width. Panel31 shrinks to
  // the 574 px left above it.
  EXPECT_EQ(board.at("Panel23").rect, (Rect{0, 574, 800, 26}));
  EXPECT_EQ(board.Height("Panel31"), 574);
  EXPECT_EQ(board.Caption("Panel23"), "Last Match results :- ");
  EXPECT_EQ(board.at("Panel23").align, Align::Center);
}

TEST_F(CatalogueTest, PublicBoardIsTheMainTreeWithoutControls) {
  // The public set is the main set without the strip, Label2 and the main root, plus the public
  // root and Panel36.
  std::set<std::string> expected = Names(main);
  expected.erase("Panel23");
  expected.erase("Label2");
  expected.erase("ScoreboardPage");
  expected.insert("SlaveBoard");
  expected.insert("Panel36");
  EXPECT_EQ(Names(pub), expected);

  const std::set<std::string> neverShown = {"Label18", "Label69", "Label28", "Label39",
                                            "Panel75", "Panel76", "Panel36"};
  // Elements in neverShown must be hidden on the public board. The roots and Panel36 have no main
  // counterpart and are skipped. Every other element must match its main twin in visibility, font,
  // caption, hint and parent, with the public root standing in for the main root.
  for (const Element& e : pub) {
    if (neverShown.count(e.name)) {
      EXPECT_FALSE(e.visible) << e.name;
      continue;
    }
    if (e.name == "SlaveBoard" || e.name == "Panel36") continue;
    const Element& m = Find(main, e.name);
    EXPECT_EQ(e.visible, m.visible) << e.name;
    EXPECT_EQ(e.font, m.font) << e.name;
    EXPECT_EQ(e.caption, m.caption) << e.name;
    EXPECT_EQ(e.hint, m.hint) << e.name;
    EXPECT_EQ(e.parent == "SlaveBoard" ? "ScoreboardPage" : e.parent, m.parent) << e.name;
  }
  // Panel36 sits under Panel3 and starts with the dark green background that Panel3 has on the
  // main board.
  const Element& holder = Find(pub, "Panel36");
  EXPECT_EQ(holder.parent, "Panel3");
  EXPECT_EQ(holder.background, 0x002800u);
  // Label18 is hidden on the public board yet keeps its main caption.
  EXPECT_EQ(Find(pub, "Label18").caption, "Hajime F5");
}

}  // namespace
}  // namespace tk
