// The program's text-line rule over the file port.
#include "platform/files.h"

#include <cstdio>

#include "util/errors.h"

namespace tk {
namespace {

// A character 26 ends a text file: splitting and the binary-byte search both ignore every byte
// from it on.
constexpr char kEndOfFile = 26;
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

// Splits at CR, CR LF and lone LF, stopping at a character 26.
std::vector<std::string> SplitTextLines(std::string_view bytes) {
  // When no 26 is present, find gives npos and substr keeps the whole input.
  bytes = bytes.substr(0, bytes.find(kEndOfFile));
  std::vector<std::string> lines;
  // The loop ends once the input is empty, so a final line end adds no empty line: "a\r\n" gives
  // {"a"}, while "a\r\n\r\n" gives {"a", ""}.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    lines.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    // The size check keeps a CR that is the last byte from peeking past the end; that CR consumes
    // one byte.
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crLf ? 2 : 1));
  }
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    // Every line, the last included, gets CR LF, so splitting the joined text gives back lines
    // that hold no CR, LF or 26.
    text += kLineEnd;
  }
  return text;
}

std::optional<std::size_t> FirstBinaryByte(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == kEndOfFile) return std::nullopt;
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return i;
  }
  return std::nullopt;
}

std::string BinaryByteText(std::string_view bytes, std::size_t at) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(bytes[at]));
  return std::string("byte ") + hex + " at offset " + std::to_string(at);
}

std::string Files::ReadBytesUpTo(const std::string& path, std::size_t limit) const {
  // This reads the whole file before checking its size; DiskFiles overrides it to check the size
  // first.
  std::string bytes = ReadBytes(path);
  if (bytes.size() > limit) throw FileTooLarge(path, limit);
  return bytes;
}

FileError FileTooLarge(const std::string& path, std::size_t limit) {
  return FileError::Cannot("read", path, "it holds more than " + std::to_string(limit) + " bytes");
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
