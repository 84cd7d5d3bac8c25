// The match journal's file: the match on the mat as a small text file of the
// program's own beside the settings file, from which a run that ended without
// closing is resumed. docs/file-formats.md describes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/board_model.h"
#include "board/elements.h"
#include "engine/match.h"
#include "engine/match_record.h"
#include "util/errors.h"

namespace tk {

// The texts of the board the journal keeps beside the match: the names of
// the pair on the mat and of the next pair, and the division.
struct JournalText {
  const char* key;
  const char* element;
};
inline constexpr std::array<JournalText, 6> kJournalTexts = {{
    {"blueName", kBlueName},
    {"whiteName", kWhiteName},
    {"blueNextName", kBlueNextName},
    {"whiteNextName", kWhiteNextName},
    {"blueDivision", kBlueDivision},
    {"whiteDivision", kWhiteDivision},
}};

struct JournalContents {
  MatchRecord match;
  std::array<std::string, kJournalTexts.size()> texts;  // in kJournalTexts order
  int matNumber = 1;
  bool operator==(const JournalContents&) const = default;
};

// A journal that cannot be taken: the message says where and why.
class JournalError : public Error {
 public:
  using Error::Error;
};

// The match on `board` and its texts as the journal keeps them.
JournalContents TakeJournal(const Match& match, const BoardModel& board, int matNumber);
// Brings the match and the board's texts back from a journal; the mat
// number is left to the caller.
void ResumeFromJournal(const JournalContents& contents, Match& match, BoardModel& board);

// The journal's path: the settings file's, with ".journal" for ".ini".
std::string JournalFilePath(const std::string& executablePath);

// The whole file, lines ended by CR LF.
std::string FormatJournal(const JournalContents& contents);
// Reads a journal written by FormatJournal. Anything else (another version,
// a file cut short, a value out of its range, values that contradict each
// other) throws JournalError.
JournalContents ParseJournal(std::string_view bytes);

}  // namespace tk
