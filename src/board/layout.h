// The size-independent layout of a board: one run recomputes every panel
// size, the four fitted font sizes and every position from the current size
// of the board's root, measuring captions with the board's text measure.
#pragma once

#include "board/board_model.h"

namespace tk {

// Upper bound on the steps of one fitting loop, so that a target that cannot
// be reached (a board reduced to nothing, an empty name) still ends the loop.
inline constexpr int kMaxFitSteps = 400;
// Font sizes the fitting loops never leave.
inline constexpr int kMinFitPointSize = 1;
inline constexpr int kMaxFitPointSize = 1000;

// The size of the board its catalogue was designed at. On a larger board the
// elements of a fixed design size (the penalty marks, the I/W/Y captions,
// "Tori", the next players' names, the links and the last-match banner) grow
// with the board, by the smaller of its width and height ratios, so that a
// large board looks like a small one scaled up; at and below this size they
// keep their design size.
inline constexpr int kDesignBoardWidth = 810;
inline constexpr int kDesignBoardHeight = 650;

// Sizes a yuko digit for the number it shows: a yuko of 10 or more is drawn
// at half the ippon digit's size, and `lowered` by half its own height into
// the digit row (the operator's board); otherwise it takes the ippon digit's
// size and top.
void SizeYukoDigit(BoardModel& board, std::string_view yuko, int shownYuko, bool lowered);

// The operator's board.
void RealignPanels(BoardModel& board, bool scoreLabelsVisible);
// The public board: captions always shown, yuko digits not
// lowered, captions placed at the middle of their digits.
void RealignPublicBoard(BoardModel& board);

}  // namespace tk
