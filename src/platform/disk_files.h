// The file port on the machine's file system (POSIX). Replacing writes a
// temporary file beside the target, flushes it to disk and renames it over the
// old file; an append that fails is cut back to the old length.
#pragma once

#include "platform/files.h"

namespace tk {

class DiskFiles : public Files {
 public:
  std::string ReadBytes(const std::string& path) const override;
  std::string ReadBytesUpTo(const std::string& path, std::size_t limit) const override;
  void ReplaceBytes(const std::string& path, std::string_view bytes) override;
  void AppendBytes(const std::string& path, std::string_view bytes) override;
  bool Exists(const std::string& path) const override;
  std::optional<std::int64_t> ModifiedMs(const std::string& path) const override;
  void Remove(const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> FileNames(const std::string& folder) const override;
  void RemoveUnfinishedReplacements(const std::string& path) override;
};

}  // namespace tk
