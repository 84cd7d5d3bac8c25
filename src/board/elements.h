// The names of the board's elements, each spelled once: named constants for
// the elements that code refers to, and the groups of elements that go
// together (a Side's elements, the clock panel's links, the name displays).
#pragma once

namespace tk {

// ---- The frame ---------------------------------------------------------------
inline constexpr const char* kMainBoardRoot = "ScoreboardPage";
inline constexpr const char* kPublicBoardRoot = "SlaveBoard";
inline constexpr const char* kBoardPanel = "Panel31";       // all but the banner
inline constexpr const char* kLastMatchBanner = "Panel23";  // operator's board only
inline constexpr const char* kScoreArea = "Panel28";        // both halves
inline constexpr const char* kBlueHalf = "Panel6";
inline constexpr const char* kWhiteHalf = "Panel5";
inline constexpr const char* kBlueInfoColumn = "Panel32";  // names, division, mat
inline constexpr const char* kWhiteInfoColumn = "Panel34";
inline constexpr const char* kBluePenaltyColumn = "Panel33";  // also shows "Tori"
inline constexpr const char* kWhitePenaltyColumn = "Panel35";

// ---- The clock panel -----------------------------------------------------------
inline constexpr const char* kClockPanel = "Panel3";
inline constexpr const char* kMatchClock = "Label15";
inline constexpr const char* kHoldDownCount = "Label3";
inline constexpr const char* kHajimeLink = "Label18";
inline constexpr const char* kOsaeKomiLink = "Label69";
inline constexpr const char* kSonoMamaLink = "Label28";
inline constexpr const char* kResetAllLink = "Label39";
inline constexpr const char* kGoldenScoreLink = "Label2";  // operator's board only
inline constexpr const char* kGoldenScoreSign = "Label77";
inline constexpr const char* kBlueToriSquare = "Panel76";
inline constexpr const char* kWhiteToriSquare = "Panel75";
// The public board's hidden holder of the clock-panel colour.
inline constexpr const char* kClockColourHolder = "Panel36";

// ---- The information columns -----------------------------------------------------
inline constexpr const char* kMatNumber = "Label1";  // Blue's column only
inline constexpr const char* kBlueDivision = "Label88";
inline constexpr const char* kWhiteDivision = "Label90";
inline constexpr const char* kBlueName = "Label71";
inline constexpr const char* kWhiteName = "Label70";
inline constexpr const char* kBlueNextName = "Label14";
inline constexpr const char* kWhiteNextName = "Label10";

// ---- One Side's elements -----------------------------------------------------------
struct SideElements {
  const char* half;
  const char* infoColumn;
  const char* penaltyColumn;  // shows "Tori" when the Side is tori
  const char* ippon;          // the three score digits
  const char* wazari;
  const char* yuko;
  const char* ipponCaption;  // the "I", "W" and "Y" over the digits
  const char* wazariCaption;
  const char* yukoCaption;
  const char* shido;         // the penalty card
  const char* legGrab;       // the "L" mark
  const char* hansoku;       // the "H" mark
  const char* toriSquare;    // the clock panel's "T" square
  const char* lastHoldDown;  // the count at the last Toketa
  const char* division;      // the Side's copy of the division text
  const char* name;
  const char* nextName;
};

inline constexpr SideElements kBlueElements{
    kBlueHalf,       kBlueInfoColumn, kBluePenaltyColumn, "Label11", "Label12",    "Label13",
    "Label23",       "Label25",       "Label26",          "Panel26", "Panel24",    "Panel37",
    kBlueToriSquare, "Label107",      kBlueDivision,      kBlueName, kBlueNextName};
inline constexpr SideElements kWhiteElements{
    kWhiteHalf,       kWhiteInfoColumn, kWhitePenaltyColumn,
    "Label7",         "Label8",         "Label9",
    "Label4",         "Label5",         "Label6",
    "Panel27",        "Panel25",        "Panel38",
    kWhiteToriSquare, "Label108",       kWhiteDivision,
    kWhiteName,       kWhiteNextName};

// ---- Groups ------------------------------------------------------------------------
inline constexpr const char* kBoardHalves[] = {kBlueHalf, kWhiteHalf};
// The clickable links of the clock panel: they take the link colour, and the
// helper does not show them.
inline constexpr const char* kClockPanelLinks[] = {kHajimeLink, kOsaeKomiLink, kSonoMamaLink,
                                                   kResetAllLink, kGoldenScoreLink};
// The current and next players' names of both Sides.
inline constexpr const char* kPlayerNames[] = {kWhiteName, kBlueName, kWhiteNextName,
                                               kBlueNextName};
// The two copies of the division text, which straddle the border of the halves.
inline constexpr const char* kDivisionCopies[] = {kBlueDivision, kWhiteDivision};
// The six "I", "W" and "Y" captions over the digits.
inline constexpr const char* kScoreCaptions[] = {
    kBlueElements.ipponCaption,  kBlueElements.wazariCaption,  kBlueElements.yukoCaption,
    kWhiteElements.ipponCaption, kWhiteElements.wazariCaption, kWhiteElements.yukoCaption};
// The areas painted in the colour scheme's Blue.
inline constexpr const char* kBlueSchemeAreas[] = {kBlueHalf, kBlueInfoColumn, kBluePenaltyColumn,
                                                   kBlueToriSquare};
// The elements that stop reacting in helper mode: the clock panel with its
// children, the digits, their captions, the penalty marks and both columns.
inline constexpr const char* kHelperDisabled[] = {
    kClockPanel,
    kBlueElements.ippon,
    kBlueElements.wazari,
    kBlueElements.yuko,
    kWhiteElements.ippon,
    kWhiteElements.wazari,
    kWhiteElements.yuko,
    kBlueElements.ipponCaption,
    kBlueElements.wazariCaption,
    kBlueElements.yukoCaption,
    kWhiteElements.ipponCaption,
    kWhiteElements.wazariCaption,
    kWhiteElements.yukoCaption,
    kBlueElements.legGrab,
    kBlueElements.shido,
    kBlueElements.hansoku,
    kWhiteElements.legGrab,
    kWhiteElements.shido,
    kWhiteElements.hansoku,
    kBluePenaltyColumn,
    kWhitePenaltyColumn,
};
// What the helper hides: the clock panel's links.
inline constexpr const auto& kHelperHidden = kClockPanelLinks;

}  // namespace tk
