// The signal file "signals.sig": what the remote helper announces to the
// scoreboard, as thirteen text lines. Writing and reading it are pure
// functions of texts and bytes, so that any bytes a shared folder may hold can
// be fed to the reader (tests, fuzzing); RemoteHelper does the file work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/signals.h"

namespace tk {

// The contents of a signal file: the four names on the board, the division
// caption (with its trailing spaces) and the helper's flags and list paths.
struct Announcement {
  std::string currentBlue, nextBlue, currentWhite, nextWhite;
  std::string divisionCaption;
  SignalState state;
  bool operator==(const Announcement&) const = default;
};

// A signal file is a few hundred bytes; one larger than this is none.
inline constexpr std::size_t kMaxSignalFileBytes = 64 * 1024;

// The thirteen lines, each ended by CR LF: the "do not edit" line, the four
// names, the division caption, the four flags in decimal, the two paths and
// an empty line. A text never spans lines: a line break in it is written as a
// space.
std::string SignalFileText(const Announcement& announcement);

// What reading a signal file gave: the announcement when the file is complete
// and well formed, else why not (`error`, in the program's words, without the
// file's name).
struct SignalFileRead {
  std::optional<Announcement> announcement;
  std::string error;
};

// Reads the bytes of a signal file by the program's text-line rule. Line 1 is
// not read back; lines 2 to 6 and 11 and 12 are taken whole; lines 7 to 10 are
// whole numbers by the program's one conversion. The file is taken only whole:
// it must be text, hold lines 1 to 12 each ended by a line break (a file
// caught half written lacks them), and its flags must convert. Lines after
// the twelfth are ignored. Never throws the program's errors.
SignalFileRead ReadSignalFile(std::string_view bytes);

// Modification times are compared in the two-second steps of the file
// system's packed date and time: the step of a time in milliseconds.
std::int64_t TwoSecondStep(std::int64_t modifiedMs);

}  // namespace tk
