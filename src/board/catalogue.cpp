/*
 * Builds the element lists that a BoardModel is constructed from. MainRows spells out every
 * element of the operator's board with its start-up look and design geometry, using Row, a chained
 * builder whose constructor sets the label or panel defaults and whose conversion hands out the
 * finished Element. MainBoardCatalogue returns those rows as they are. PublicBoardCatalogue
 * derives the public board from them: it drops two elements, renames the root, hides the
 * operator's controls, resizes the root and inserts a hidden holder panel. Both lists keep parents
 * before children with the root first, which the BoardModel constructor checks and throws on.
 */
#include "board/catalogue.h"

#include <algorithm>
#include <string_view>

#include "board/elements.h"

namespace tk {

namespace {

constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kLightYellow = 0xFFFF55;
constexpr Rgb kSilver = 0xC0C0C0;
constexpr Rgb kGray = 0x808080;
constexpr Rgb kLightGray = 0xE4E4E4;
constexpr Rgb kOlive = 0x808000;
constexpr Rgb kButtonFace = 0xF0F0F0;
constexpr Rgb kClockGreen = 0x002800;
constexpr Rgb kBluePenaltyOff = 0x0000DD;
constexpr Rgb kDivisionText = 0x0000BB;
constexpr Rgb kBlueDivisionBack = 0x8888FF;
constexpr Rgb kWhiteDivisionBack = 0xCCCCFF;
constexpr Rgb kLinkMedium = 0xC0C0C0;

// The styles are bit flags so they combine with `|`. For example, kItalic | kUnderline is 6, which
// F turns into italic and underline true and bold false.
enum Style { kPlain = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

// Turns a family, a point size and a Style mask into a Font. Any Font field not set here keeps its
// default.
Font F(const char* family, int pointSize, int style = kPlain) {
  Font f;
  f.family = family;
  f.pointSize = pointSize;
  f.bold = (style & kBold) != 0;
  f.italic = (style & kItalic) != 0;
  f.underline = (style & kUnderline) != 0;
  return f;
}

// The board fonts by their role.
Font Times(int pointSize) {
  return F("Times New Roman", pointSize, kBold);
}
Font ArialBold(int pointSize) {
  return F("Arial", pointSize, kBold);
}
// The style replaces the underline default rather than adding to it. That is why the OsaeKomi link
// passes kItalic | kUnderline to stay underlined.
Font Link(int pointSize, int style = kUnderline) {
  return F("Arial", pointSize, style);
}
Font Stencil(int pointSize) {
  return F("Stencil", pointSize);
}
// The window's default font: MS Sans Serif, 11-pixel characters.
Font WindowFont() {
  return F("MS Sans Serif", 8);
}

// One row of the catalogue: an element with the look it has at start.
class Row {
 public:
  // A label starts self-sizing with its caption at the top, keeping Element's transparent
  // background and left alignment. A panel starts opaque, with its caption centred, in the window
  // font. Caption, colours and geometry stay at the Element defaults until the chained calls set
  // them.
  Row(ElementKind kind, const char* name, const char* parent) {
    e_.kind = kind;
    e_.name = name;
    e_.parent = parent;
    if (kind == ElementKind::Label) {
      e_.autoSize = true;
      e_.verticalCenter = false;
    } else {
      e_.transparent = false;
      e_.align = Align::Center;
      e_.font = WindowFont();
    }
  }
  // Every setter returns the row itself so calls chain. The comma operator makes the assignment
  // first and then yields *this.
  Row& Caption(const char* text) { return e_.caption = text, *this; }
  Row& Text(const Font& font, Rgb colour) {
    e_.font = font;
    e_.textColor = colour;
    return *this;
  }
  Row& Back(Rgb colour) { return e_.background = colour, *this; }
  Row& Opaque() { return e_.transparent = false, *this; }
  Row& At(int left, int top) {
    e_.rect.left = left;
    e_.rect.top = top;
    return *this;
  }
  // No label row below calls Size. The model gives every self-sizing label its caption's size when
  // it is built, keeping the left from At.
  Row& Size(int width, int height) {
    e_.rect.width = width;
    e_.rect.height = height;
    return *this;
  }
  Row& Docked(Dock dock) { return e_.dock = dock, *this; }
  Row& Aligned(Align align) { return e_.align = align, *this; }
  Row& Border(Bevel bevel) { return e_.bevel = bevel, *this; }
  Row& Hidden() { return e_.visible = false, *this; }
  Row& Hint(const char* hint) { return e_.hint = hint, *this; }
  // Copies the element out, so a braced list of Rows converts straight into the
  // std::vector<Element> that MainRows returns.
  operator Element() const { return e_; }

 private:
  Element e_;
};

Row Panel(const char* name, const char* parent) {
  return Row(ElementKind::Panel, name, parent);
}
Row Label(const char* name, const char* parent) {
  return Row(ElementKind::Label, name, parent);
}

// Shared by both Sides' digits: the Blue and White ippon, wazari and yuko labels take the same
// hint text.
constexpr const char* kIpponHint = "Left Click = Add 1,  Right Click = Subtract 1";
constexpr const char* kWazariHint = "Wazari !  Left Click = Add 1,  Right Click = Subtract 1";
constexpr const char* kYukoHint = "Yuko !  Left Click = Add 1,  Right Click = Subtract 1";

// The operator's board at its design size (a page of 794 x 567 in the
// 810 x 650 window); the layout recomputes nearly all of the geometry.
std::vector<Element> MainRows() {
  // Short aliases for the per-Side name tables, used for the elements that exist once per Side.
  const SideElements &blue = kBlueElements, &white = kWhiteElements;
  // Order within a parent is also docking order. In the root the banner (Bottom) comes before the
  // board panel (Fill); while the banner is hidden it takes no space, so Fill gets the whole free
  // area. Negative tops, such as the digits' -16, set a label's top above its parent's top edge.
  return {
      Panel(kMainBoardRoot, "").Back(kButtonFace).Size(794, 567),
      Panel(kLastMatchBanner, kMainBoardRoot)
          .Caption("Last Match results :- ")
          .Back(kButtonFace)
          .Size(794, 26)
          .Docked(Dock::Bottom)
          .Border(Bevel::Raised)
          .Hidden(),
      Panel(kBoardPanel, kMainBoardRoot).Back(kButtonFace).Docked(Dock::Fill).Border(Bevel::Raised),
      // The clock panel.
      Panel(kClockPanel, kBoardPanel)
          .Back(kClockGreen)
          .Size(794, 158)
          .Docked(Dock::Bottom)
          .Border(Bevel::Raised),
      Label(kMatchClock, kClockPanel)
          .Caption("4:00")
          .Text(Times(72), kYellow)
          .Aligned(Align::Right)
          .At(237, 1),
      Label(kHajimeLink, kClockPanel).Caption("Hajime F5").Text(Link(16), kLinkMedium).At(450, 20),
      Label(kOsaeKomiLink, kClockPanel)
          .Caption(" OsaeKomi F6")
          .Text(Link(14, kItalic | kUnderline), kLinkMedium)
          .At(650, 20),
      Label(kHoldDownCount, kClockPanel).Caption("00").Text(Times(72), kYellow).At(560, 45),
      Label(kSonoMamaLink, kClockPanel)
          .Caption("Sonemama F9")
          .Text(Link(12), kLinkMedium)
          .At(694, 136),
      Label(kResetAllLink, kClockPanel)
          .Caption("Reset ALL  Ctrl-A")
          .Text(Link(12), kLinkMedium)
          .At(4, 136)
          .Hidden(),
      Label(kGoldenScoreLink, kClockPanel)
          .Caption("Golden Score  Ctrl+G")
          .Text(Link(12), kLinkMedium)
          .At(150, 136)
          .Hidden(),
      Label(kGoldenScoreSign, kClockPanel)
          .Caption("GS")
          .Text(Times(48), 0xFF8800)
          .At(10, 1)
          .Hidden(),
      Panel(kBlueToriSquare, kClockPanel)
          .Text(ArialBold(16), kWhite)
          .Back(kBlue)
          .At(765, 2)
          .Size(28, 34)
          .Hint("Tori is blue"),
      Panel(kWhiteToriSquare, kClockPanel)
          .Text(ArialBold(16), kBlack)
          .Back(kWhite)
          .At(765, 36)
          .Size(28, 34)
          .Hint("Tori is white"),
      // The score area with Blue's half on top.
      Panel(kScoreArea, kBoardPanel).Back(kOlive).Docked(Dock::Fill).Border(Bevel::Raised),
      Panel(kBlueHalf, kScoreArea).Back(kBlue).Size(794, 204).Docked(Dock::Top),
      Panel(kBlueInfoColumn, kBlueHalf).Back(kBlue).Size(227, 204).Docked(Dock::Left),
      Label(kBlueDivision, kBlueInfoColumn)
          .Caption("-48 Kg ")
          .Text(Times(48), kDivisionText)
          .Back(kBlueDivisionBack)
          .Opaque()
          .At(1, 167),
      Label(kMatNumber, kBlueInfoColumn)
          .Caption("Mat 1")
          .Text(Times(28), kLightYellow)
          .At(10, 2)
          .Hint("Left Click = plus   Right Click = minus"),
      Label(kBlueNextName, kBlueInfoColumn)
          .Caption("Next Player ")
          .Text(ArialBold(12), kSilver)
          .At(20, 100),
      Label(kBlueName, kBlueInfoColumn)
          .Caption("Player`s name")
          .Text(F("Arial Black", 14, kBold), kWhite)
          .At(2, 74),
      Panel(kBluePenaltyColumn, kBlueHalf)
          .Text(ArialBold(28), kWhite)
          .Back(kBlue)
          .Size(159, 204)
          .Docked(Dock::Right)
          .Aligned(Align::Left)
          .Hint("Tori is blue"),
      Label(blue.lastHoldDown, kBluePenaltyColumn)
          .Caption("00")
          .Text(Stencil(72), 0xFFAA00)
          .At(25, 114)
          .Hidden(),
      Panel(blue.legGrab, kBluePenaltyColumn)
          .Caption("LG")
          .Text(ArialBold(20), kSilver)
          .Back(kBluePenaltyOff)
          .At(109, 10)
          .Size(40, 45)
          .Hint("Leg Grab"),
      Panel(blue.shido, kBluePenaltyColumn)
          .Caption("0")
          .Text(ArialBold(44), kBlack)
          .Back(kYellow)
          .At(25, 10)
          .Size(84, 111)
          .Border(Bevel::Raised),
      Panel(blue.hansoku, kBluePenaltyColumn)
          .Caption("H")
          .Text(ArialBold(28), kSilver)
          .Back(kBluePenaltyOff)
          .At(109, 76)
          .Size(40, 45),
      Label(blue.ippon, kBlueHalf)
          .Caption("0")
          .Text(Times(132), kWhite)
          .At(237, -16)
          .Hint(kIpponHint),
      Label(blue.wazari, kBlueHalf)
          .Caption("0")
          .Text(Times(132), kWhite)
          .At(387, -16)
          .Hint(kWazariHint),
      Label(blue.yuko, kBlueHalf)
          .Caption("0")
          .Text(Times(132), kWhite)
          .At(537, -16)
          .Hint(kYukoHint),
      Label(blue.ipponCaption, kBlueHalf).Caption("I").Text(Times(24), kWhite).At(275, -5),
      Label(blue.wazariCaption, kBlueHalf).Caption("W").Text(Times(24), kWhite).At(420, -5),
      Label(blue.yukoCaption, kBlueHalf).Caption("Y").Text(Times(24), kWhite).At(575, -5),
      // White's half.
      Panel(kWhiteHalf, kScoreArea).Back(kWhite).Docked(Dock::Fill),
      Panel(kWhiteInfoColumn, kWhiteHalf).Back(kWhite).Size(227, 205).Docked(Dock::Left),
      Label(kWhiteDivision, kWhiteInfoColumn)
          .Caption("-48 Kg ")
          .Text(Times(48), kDivisionText)
          .Back(kWhiteDivisionBack)
          .Opaque()
          .At(1, -37),
      Label(kWhiteName, kWhiteInfoColumn)
          .Caption("Player`s name")
          .Text(F("Arial Black", 14, kBold), kBlack)
          .At(2, 74),
      Label(kWhiteNextName, kWhiteInfoColumn)
          .Caption("Next Player ")
          .Text(ArialBold(12), kGray)
          .At(20, 100),
      Panel(kWhitePenaltyColumn, kWhiteHalf)
          .Text(ArialBold(28), kBlack)
          .Back(kWhite)
          .Size(159, 205)
          .Docked(Dock::Right)
          .Aligned(Align::Left)
          .Hint("Tori is white"),
      Label(white.lastHoldDown, kWhitePenaltyColumn)
          .Caption("00")
          .Text(Stencil(72), 0xEE8800)
          .At(25, 115)
          .Hidden(),
      Panel(white.legGrab, kWhitePenaltyColumn)
          .Caption("LG")
          .Text(ArialBold(20), kSilver)
          .Back(kLightGray)
          .At(109, 10)
          .Size(40, 45)
          .Hint("Leg Grab"),
      Panel(white.shido, kWhitePenaltyColumn)
          .Caption("0")
          .Text(ArialBold(44), kBlack)
          .Back(kYellow)
          .At(25, 10)
          .Size(84, 111)
          .Border(Bevel::Lowered),
      Panel(white.hansoku, kWhitePenaltyColumn)
          .Caption("H")
          .Text(ArialBold(28), kSilver)
          .Back(kLightGray)
          .At(109, 76)
          .Size(40, 45),
      Label(white.ippon, kWhiteHalf)
          .Caption("0")
          .Text(Times(132), kBlack)
          .At(237, -16)
          .Hint(kIpponHint),
      Label(white.wazari, kWhiteHalf)
          .Caption("0")
          .Text(Times(132), kBlack)
          .At(387, -16)
          .Hint(kWazariHint),
      Label(white.yuko, kWhiteHalf)
          .Caption("0")
          .Text(Times(132), kBlack)
          .At(537, -16)
          .Hint(kYukoHint),
      Label(white.ipponCaption, kWhiteHalf).Caption("I").Text(Times(24), kBlack).At(275, -6),
      Label(white.wazariCaption, kWhiteHalf).Caption("W").Text(Times(24), kBlack).At(420, -6),
      Label(white.yukoCaption, kWhiteHalf).Caption("Y").Text(Times(24), kBlack).At(575, -6),
  };
}

// How the public board differs from the operator's: its own root, no
// controls, and a hidden holder of the clock-panel colour.
constexpr std::string_view kPublicDropped[] = {kLastMatchBanner, kGoldenScoreLink};
// Kept for their sizes and positions (the Hajime link measures the hold-down
// count's top).
constexpr std::string_view kPublicNeverShown[] = {kHajimeLink,   kOsaeKomiLink,    kSonoMamaLink,
                                                  kResetAllLink, kWhiteToriSquare, kBlueToriSquare};
// Replaces the root's 794 x 567 design size on the public board. The layout scales the design
// geometry of the other elements from it.
constexpr int kPublicWidth = 624, kPublicHeight = 441;  // inside the 640 x 480 window

// Linear search over a fixed array of names. Comparison is by string_view content, so a
// std::string name matches a listed constant.
template <std::size_t N>
bool In(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

// Builds a fresh list on every call, so callers may change their copy freely.
std::vector<Element> MainBoardCatalogue() {
  return MainRows();
}

std::vector<Element> PublicBoardCatalogue() {
  std::vector<Element> rows = MainRows();
  // Neither dropped element is the parent of any row, so erasing them leaves no child pointing at
  // a missing parent.
  std::erase_if(rows, [](const Element& e) { return In(e.name, kPublicDropped); });
  // Only the root and its direct children refer to the main root's name, so renaming both keeps
  // every parent link pointing at a listed element. The hidden controls keep their rectangles; a
  // hidden element is still sized and placed, only not shown.
  for (Element& e : rows) {
    if (e.name == kMainBoardRoot) e.name = kPublicBoardRoot;
    if (e.parent == kMainBoardRoot) e.parent = kPublicBoardRoot;
    if (In(e.name, kPublicNeverShown)) e.visible = false;
  }
  // The front row is the root, because MainRows lists it first and the erase removed neither it
  // nor anything before it.
  rows.front().rect = {0, 0, kPublicWidth, kPublicHeight};
  // The holder goes after the clock panel's last element.
  auto last = std::find_if(rows.rbegin(), rows.rend(),
                           [](const Element& e) { return e.parent == kClockPanel; });
  // base() of a reverse iterator points one past the element it refers to, so the holder lands
  // right after that last child and before the score area. It is still below its parent and is the
  // clock panel's last sibling.
  rows.insert(last.base(),
              Panel(kClockColourHolder, kClockPanel).Back(kClockGreen).Size(175, 46).Hidden());
  // The caller receives the public list in parents-before-children order, ready for the BoardModel
  // constructor.
  return rows;
}

}  // namespace tk
