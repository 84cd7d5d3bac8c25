// The file port on the machine's file system (POSIX). Replacing writes a
// temporary file beside the target, flushes it to disk and renames it over the
// old file; an append that fails is cut back to the old length.
//
// A temporary file's name says whose it is: the target's name, the program's
// mark, the machine and the process that writes it, and a number, as in
// "players.txt.tavelkorn-tmp.mat1.4711.3". So a start can remove those that
// processes of this machine left when they ended in the middle, and never
// one of another program, or of a copy on another machine writing into a
// shared folder.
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
  void RemoveUnfinishedReplacements(const std::string& folder) override;

  // The mark between the target's name and the writer in a temporary name.
  static constexpr const char* kTemporaryMark = ".tavelkorn-tmp.";
  // The temporary file that process `pid` of this machine writes as its
  // `number`th replacement, beside `path`.
  static std::string TemporaryPath(const std::string& path, int pid, unsigned number);
};

}  // namespace tk
