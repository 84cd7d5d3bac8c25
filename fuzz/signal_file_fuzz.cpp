// The signal file: any bytes are read without an error escaping. A file that
// is taken over holds texts without line breaks, and written again it reads
// back as the same announcement; every cut of that file before the end of
// its twelfth line (a file caught half written) is refused. The two-second
// steps of modification times agree with floor division.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "players/signal_file.h"

namespace tk::fuzz {
namespace {

std::string Story(const Announcement& a) {
  const SignalState& s = a.state;
  return "[" + Shown(a.currentBlue) + "] [" + Shown(a.nextBlue) + "] [" + Shown(a.currentWhite) +
         "] [" + Shown(a.nextWhite) + "] [" + Shown(a.divisionCaption) + "] " +
         std::to_string(s.lockPlayers) + " " + std::to_string(s.lockDivisions) + " " +
         std::to_string(s.reloadPlayers) + " " + std::to_string(s.reloadDivisions) + " [" +
         Shown(s.signalPlayersPath) + "] [" + Shown(s.signalDivisionsPath) + "]";
}

bool OneLine(const std::string& text) {
  return text.find_first_of("\r\n") == std::string::npos;
}

// Where the twelfth line of a written file ends: at its CR, which ends a
// line by itself.
std::size_t EndOfTwelfthLine(const std::string& text) {
  std::size_t end = 0;
  for (int line = 0; line < 12; ++line) end = text.find("\r\n", end) + 2;
  return end - 1;
}

void CheckTwoSecondStep(std::string_view input) {
  std::int64_t ms = 0;
  std::memcpy(&ms, input.data(), std::min(input.size(), sizeof ms));
  const std::int64_t step = TwoSecondStep(ms);
  const __int128 start = static_cast<__int128>(step) * 2000;
  Check(start <= ms && ms < start + 2000, "a time lies in its two-second step",
        std::to_string(ms) + " in step " + std::to_string(step));
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  CheckTwoSecondStep(bytes);
  const SignalFileRead read = ReadSignalFile(bytes);
  Check(read.announcement.has_value() != !read.error.empty(), "taken over, or refused with why",
        Shown(bytes));
  if (!read.announcement) return;

  const Announcement& a = *read.announcement;
  for (const std::string* text :
       {&a.currentBlue, &a.nextBlue, &a.currentWhite, &a.nextWhite, &a.divisionCaption,
        &a.state.signalPlayersPath, &a.state.signalDivisionsPath}) {
    Check(OneLine(*text), "a text read holds no line break", Story(a));
  }
  const std::string written = SignalFileText(a);
  Check(std::count(written.begin(), written.end(), '\n') == 13, "thirteen lines", Shown(written));
  const SignalFileRead again = ReadSignalFile(written);
  Check(again.announcement == a, "written and read back", Story(a) + "\n" + again.error);

  // A reader that comes while the file is half written never takes it over.
  const std::size_t whole = EndOfTwelfthLine(written);
  const std::size_t stride = std::max<std::size_t>(1, whole / 64);
  for (std::size_t cut = 0; cut < whole; cut += stride) {
    Check(!ReadSignalFile(std::string_view(written).substr(0, cut)).announcement,
          "a file cut short is refused", "cut at " + std::to_string(cut) + " of " + Shown(written));
  }
}

}  // namespace tk::fuzz
