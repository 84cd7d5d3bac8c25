// The text-file line reader against a simple reference of the rule (a CR, a
// CR LF or a lone LF ends a line; a character 26 ends the file; a last line
// without an end still counts), and lines written and read back.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/files.h"

namespace tk::fuzz {
namespace {

std::vector<std::string> ReferenceLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // a line has begun and not ended
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != 26; ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

std::string Story(const std::vector<std::string>& lines) {
  std::string story = std::to_string(lines.size()) + " lines:";
  for (const std::string& line : lines) story += "\n  [" + Shown(line) + "]";
  return story;
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  const std::vector<std::string> lines = tk::SplitTextLines(bytes);
  const std::vector<std::string> expected = ReferenceLines(bytes);
  Check(lines == expected, "SplitTextLines agrees with the reference",
        Shown(bytes) + "\ngot " + Story(lines) + "\nexpected " + Story(expected));

  // What is written and read back equals what was read.
  const std::string written = tk::JoinTextLines(lines);
  Check(tk::SplitTextLines(written) == lines, "lines written and read back", Story(lines));
  Check(written.empty() || written.ends_with("\r\n"), "every written line ends in CR LF");
}

}  // namespace tk::fuzz
