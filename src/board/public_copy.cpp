/*
 * Copies captions, text colours, backgrounds and visibility from the operator's board into the
 * public board, one property per CopyProp call, in a fixed sequence of steps. EachElement and
 * EachProp differ only in loop nesting. CopyBoard finishes by storing the clock colour in a holder
 * element. PublicBoardTicks is a separate counter that decides how often a caller acts.
 */
#include "board/public_copy.h"

#include <array>
#include <initializer_list>
#include <span>

#include "board/elements.h"

namespace tk {

namespace {

// One property copied from the operator's board to the public one.
enum class Prop { Caption, TextColor, Background, Visible };

// Reads the operator's element by name and writes only the chosen property, under the same name,
// on the public board.
void CopyProp(const BoardModel& from, BoardModel& to, std::string_view name, Prop prop) {
  const Element& e = from.at(name);
  switch (prop) {
    case Prop::Caption:
      to.SetCaption(name, e.caption);
      break;
    case Prop::TextColor:
      to.SetTextColor(name, e.textColor);
      break;
    case Prop::Background:
      to.SetBackground(name, e.background);
      break;
    case Prop::Visible:
      to.SetVisible(name, e.visible);
      break;
  }
}

using Names = std::span<const char* const>;

// A list of element names for one step.
template <typename... N>
constexpr std::array<const char*, sizeof...(N)> List(N... names) {
  return {names...};
}

// Each element in turn: all its properties, then the next element.
void EachElement(const BoardModel& from, BoardModel& to, Names names,
                 std::initializer_list<Prop> props) {
  // Element-major order: for names {a, b} and props {Caption, Visible}, the calls are a.Caption,
  // a.Visible, b.Caption, b.Visible.
  for (std::string_view name : names) {
    for (Prop prop : props) CopyProp(from, to, name, prop);
  }
}

// Each property in turn: for all elements, then the next property.
void EachProp(const BoardModel& from, BoardModel& to, Names names,
              std::initializer_list<Prop> props) {
  // Property-major order: the same input gives a.Caption, b.Caption, a.Visible, b.Visible.
  for (Prop prop : props) {
    for (std::string_view name : names) CopyProp(from, to, name, prop);
  }
}

void CopyBoard(const BoardModel& m, BoardModel& p, Rgb clockBackground) {
  using enum Prop;
  const SideElements &blue = kBlueElements, &white = kWhiteElements;
  EachElement(m, p, kDivisionCopies, {TextColor, Background, Caption});
  EachElement(m, p, List(kGoldenScoreSign), {Background, Caption, Visible});
  EachProp(m, p, kPlayerNames, {Visible, Caption});
  EachElement(m, p, List(white.ippon, white.wazari, white.yuko, blue.ippon, blue.wazari, blue.yuko),
              {Caption, TextColor});
  for (const SideElements& s : {blue, white}) {
    EachProp(m, p, List(s.legGrab, s.shido, s.hansoku), {Background, Caption});
  }
  EachElement(m, p, List(kMatNumber, kHoldDownCount, kMatchClock), {Caption, TextColor});
  // These captions carry the "?" no-tori mark that SetNoToriMark writes into the penalty columns
  // and tori squares.
  EachProp(m, p, List(blue.penaltyColumn, white.penaltyColumn, white.toriSquare, blue.toriSquare),
           {Caption});
  EachProp(m, p, List(blue.penaltyColumn, white.penaltyColumn), {TextColor});
  EachProp(m, p,
           List(white.half, blue.half, blue.infoColumn, blue.penaltyColumn, white.infoColumn,
                white.penaltyColumn),
           {Background});
  EachProp(m, p, List(blue.lastHoldDown, white.lastHoldDown), {Visible, Caption, TextColor});
  // The public layout's ClockColourAndBorders paints the clock panel from this holder's background
  // on its next run.
  p.SetBackground(kClockColourHolder, clockBackground);
}

}  // namespace

void CopyFromMain(const BoardModel& main, BoardModel& publicBoard, Rgb clockBackground) {
  CopyBoard(main, publicBoard, clockBackground);
}

// Starting from a count of 0, calls 1 to 10 return false and the 11th resets the count and returns
// true, so true comes on every 11th call.
bool PublicBoardTicks::Tick() {
  ++counter_;
  if (counter_ <= 10) return false;
  counter_ = 0;
  return true;
}

}  // namespace tk
