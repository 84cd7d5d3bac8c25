// The captions and colours the match engine writes into the operator's
// board, and each Side's elements and palette slots. Private to the engine.
#pragma once

#include "board/board_model.h"
#include "board/elements.h"
#include "board/palette.h"
#include "engine/match_state.h"

namespace tk::engine {

// The captions the engine writes.
inline constexpr const char* kHajimeText = "Hajime F5";
inline constexpr const char* kMatteText = "Matte F5";
inline constexpr const char* kOsaeKomiText = "Osae Komi F6";
inline constexpr const char* kToketaText = "Toketa F6   ";
inline constexpr const char* kSonoMamaText = "SonoMama F9";
inline constexpr const char* kYoshiText = "Yoshi F9   ";
inline constexpr const char* kToriText = "Tori";
inline constexpr const char* kToriSquareText = "T";
inline constexpr const char* kNoToriText = "?";
inline constexpr const char* kHoldDownIdleText = "00";

inline constexpr Rgb kClockYellow = 0xFFFF00;
inline constexpr Rgb kClockRed = 0xFF0000;

inline const SideElements& ElementsOf(Side side) {
  return side == Side::Blue ? kBlueElements : kWhiteElements;
}

// The palette slots that paint one Side.
struct SideColours {
  Rgb lit, dim, shidoNormal, shidoSerious, penaltyOff, penaltyOn;
};

inline SideColours ColoursOf(const BoardPalette& p, Side side) {
  if (side == Side::Blue) {
    return {p.blueLit,          p.blueDim,        p.blueShidoNormal,
            p.blueShidoSerious, p.bluePenaltyOff, p.bluePenaltyOn};
  }
  return {p.whiteLit,          p.whiteDim,        p.whiteShidoNormal,
          p.whiteShidoSerious, p.whitePenaltyOff, p.whitePenaltyOn};
}

}  // namespace tk::engine

namespace tk::engine {

// Counts have no upper limit; one step short of the 32-bit end they stop
// rising, so that neither a count nor a derived digit can overflow.
inline void RaiseCount(std::int32_t& count) {
  if (count < 0x7FFFFFFE) ++count;
}

}  // namespace tk::engine
