// The program's text-line rule over the file port.
#include "platform/files.h"

namespace tk {
namespace {

constexpr char kEndOfFile = 26;
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

// Splits at CR, CR LF and lone LF, stopping at a character 26.
std::vector<std::string> SplitTextLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(kEndOfFile));
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    lines.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crLf ? 2 : 1));
  }
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += kLineEnd;
  }
  return text;
}

std::vector<std::string> ReadTextLines(const Files& files, const std::string& path) {
  return SplitTextLines(files.ReadBytes(path));
}

void WriteTextLines(Files& files, const std::string& path, const std::vector<std::string>& lines) {
  files.ReplaceBytes(path, JoinTextLines(lines));
}

void AppendTextLines(Files& files, const std::string& path, const std::vector<std::string>& lines) {
  // In one piece, so that a failure never leaves half a line.
  files.AppendBytes(path, JoinTextLines(lines));
}

}  // namespace tk
