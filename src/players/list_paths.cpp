/*
 * Splits list-file paths at the last '/' and gives a bare name a .txt extension. Before returning
 * a named list file's bytes, it checks that the name ends in .txt and that the content passes the
 * binary-byte test, throwing Error otherwise.
 */
#include "players/list_paths.h"

#include "util/text.h"

namespace tk {

namespace {

constexpr char kSeparator = '/';

std::size_t NameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparator);
  // With no separator, the whole path is the name and the folder is empty.
  return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace

std::string FolderOfPath(std::string_view path) {
  return std::string(path.substr(0, NameStart(path)));
}

std::string BareNameOfPath(std::string_view path) {
  return std::string(path.substr(NameStart(path)));
}

std::string WithTxtExtension(std::string_view bareName) {
  // Only the last dot counts, so "a.tar.gz" gives "a.tar.txt". With no dot, find gives npos and
  // the whole name is kept.
  const std::size_t dot = bareName.find_last_of('.');
  return std::string(bareName.substr(0, dot)) + ".txt";
}

std::string ReadNamedListFile(const Files& files, const std::string& path, std::size_t limit) {
  const std::string name = BareNameOfPath(path);
  // The name must be longer than ".txt" itself, and this check is made before anything is read.
  if (name.size() < 5 || ToLowerAscii(name.substr(name.size() - 4)) != ".txt") {
    throw Error(path + " is not a list file: its name does not end in .txt");
  }
  std::string bytes = files.ReadBytesUpTo(path, limit);
  if (const std::optional<std::size_t> at = FirstBinaryByte(bytes)) {
    throw Error(path + " is not a text file (" + BinaryByteText(bytes, *at) + ")");
  }
  return bytes;
}

std::string ResolveInFolder(std::string_view path, std::string_view folder) {
  if (path.empty() || path.front() == kSeparator) return std::string(path);
  return WithTrailingBackslash(folder) + std::string(path);
}

}  // namespace tk
