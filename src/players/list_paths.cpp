#include "players/list_paths.h"

#include "util/text.h"

namespace tk {

namespace {

constexpr char kSeparator = '/';

std::size_t NameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparator);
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
  const std::size_t dot = bareName.find_last_of('.');
  return std::string(bareName.substr(0, dot)) + ".txt";
}

std::string ResolveInFolder(std::string_view path, std::string_view folder) {
  if (path.empty() || path.front() == kSeparator) return std::string(path);
  return WithTrailingBackslash(folder) + std::string(path);
}

}  // namespace tk
