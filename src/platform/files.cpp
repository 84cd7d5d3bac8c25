// The program's text-line rule over the file port.
#include "platform/files.h"

namespace tk {
namespace {

constexpr char kEndOfFile = 26;
constexpr std::string_view kLineEnd = "\r\n";

// Splits at CR, CR LF and lone LF, stopping at a character 26.
std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool lineOpen = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == kEndOfFile) break;
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      lineOpen = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    line += c;
    lineOpen = true;
  }
  if (lineOpen) lines.push_back(std::move(line));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

}  // namespace

std::vector<std::string> ReadTextLines(const Files& files, const std::string& path) {
  return SplitLines(files.ReadBytes(path));
}

void WriteTextLines(Files& files, const std::string& path, const std::vector<std::string>& lines) {
  files.ReplaceBytes(path, JoinLines(lines));
}

void AppendTextLines(Files& files, const std::string& path, const std::vector<std::string>& lines) {
  // In one piece, so that a failure never leaves half a line.
  files.AppendBytes(path, JoinLines(lines));
}

}  // namespace tk
