/*
 * Turns an Announcement into the signal file's text and reads such text back. SignalFileText
 * flattens each text to one line and joins thirteen lines. ReadSignalFile checks the size, cuts
 * the bytes at the end-of-file character, refuses binary bytes, takes the first twelve ended lines
 * and converts the four flag lines. Every refusal goes through Refused as an error text instead of
 * an exception. TwoSecondStep gives the coarse time step that RemoteHelper compares.
 */
#include "players/signal_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/files.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk {

namespace {

constexpr const char* kDoNotEdit = "# Do not hand edit this file";
// Bytes from the first such character on are dropped before the lines are read.
constexpr char kEndOfFile = 26;
// Line 13 is empty and not needed: a file is whole with its twelfth line ended.
constexpr std::size_t kLinesRead = 12;
constexpr std::size_t kFirstFlagLine = 7;

std::string OneLine(std::string text) {
  // "A\r\nB" becomes "A  B", with two spaces, so no text can add a line to the file.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

// The first `count` lines that end with a line break (CR, CR LF or LF); a
// last line without one is not counted, since the file may be cut there.
std::vector<std::string_view> EndedLines(std::string_view bytes, std::size_t count) {
  std::vector<std::string_view> lines;
  while (lines.size() < count) {
    // For "a\r\nb\nc" with a count of 12 this gives "a" and "b". The unended "c" is dropped.
    const std::size_t end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos) break;
    lines.push_back(bytes.substr(0, end));
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crLf ? 2 : 1));
  }
  return lines;
}

SignalFileRead Refused(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

std::string SignalFileText(const Announcement& a) {
  const SignalState& s = a.state;
  // The closing empty text is the thirteenth, empty line.
  return JoinTextLines({kDoNotEdit, OneLine(a.currentBlue), OneLine(a.nextBlue),
                        OneLine(a.currentWhite), OneLine(a.nextWhite), OneLine(a.divisionCaption),
                        std::to_string(s.lockPlayers), std::to_string(s.lockDivisions),
                        std::to_string(s.reloadPlayers), std::to_string(s.reloadDivisions),
                        OneLine(s.signalPlayersPath), OneLine(s.signalDivisionsPath), ""});
}

SignalFileRead ReadSignalFile(std::string_view bytes) {
  // The size is checked first, before any byte is examined.
  if (bytes.size() > kMaxSignalFileBytes) {
    return Refused("it holds more than " + std::to_string(kMaxSignalFileBytes) + " bytes");
  }
  // When no end-of-file character is found, find gives npos and the whole text is kept.
  bytes = bytes.substr(0, bytes.find(kEndOfFile));
  if (const std::optional<std::size_t> at = FirstBinaryByte(bytes)) {
    return Refused("it is not a text file (" + BinaryByteText(bytes, *at) + ")");
  }
  const std::vector<std::string_view> lines = EndedLines(bytes, kLinesRead);
  if (lines.size() < kLinesRead) {
    return Refused("it is incomplete: it ends after line " + std::to_string(lines.size()) + " of " +
                   std::to_string(kLinesRead) + " (a file caught half written?)");
  }
  Announcement a;
  // lines[0] is the do-not-edit line and is skipped.
  a.currentBlue = lines[1];
  a.nextBlue = lines[2];
  a.currentWhite = lines[3];
  a.nextWhite = lines[4];
  a.divisionCaption = lines[5];
  SignalState& s = a.state;
  const std::array<int*, 4> flags = {&s.lockPlayers, &s.lockDivisions, &s.reloadPlayers,
                                     &s.reloadDivisions};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const std::size_t line = kFirstFlagLine + i;
    try {
      *flags[i] = StrToInt(lines[line - 1]);
    } catch (const ConversionError& error) {
      return Refused("line " + std::to_string(line) + ": " + error.Text());
    }
  }
  s.signalPlayersPath = lines[10];
  s.signalDivisionsPath = lines[11];
  return {std::move(a), {}};
}

std::int64_t TwoSecondStep(std::int64_t modifiedMs) {
  constexpr std::int64_t kStepMs = 2000;
  const std::int64_t step = modifiedMs / kStepMs;
  // Division truncates toward zero, so negative times are stepped down. -1 ms gives step -1 rather
  // than 0, and 4,999 ms gives 2.
  return modifiedMs % kStepMs < 0 ? step - 1 : step;
}

}  // namespace tk
