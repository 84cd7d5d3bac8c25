// Fakes of the file port: an in-memory disk whose files a test puts, reads
// and dates directly, and a disk that fails on demand the way a real one does
// (full, a read-only folder, a folder where the file should be), with the
// system's own reasons in the messages. FileErrorOf catches what they throw.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "util/errors.h"

namespace tk::test {

// The message of the FileError the call throws, or "" when it throws none.
template <typename Call>
std::string FileErrorOf(Call call) {
  try {
    call();
  } catch (const FileError& error) {
    return error.what();
  }
  return "";
}

struct MemoryFile {
  std::string bytes;
  std::int64_t modifiedMs = 0;
  bool operator==(const MemoryFile&) const = default;
};

class MemoryFiles : public Files {
 public:
  // ---- The test's side -----------------------------------------------------
  // The time every change made through the port is stamped with.
  std::int64_t nowMs = 1'000'000;

  // Places a file (replacing one there), stamped with `nowMs`; never fails.
  void Put(const std::string& path, std::string bytes) { files_[path] = {std::move(bytes), nowMs}; }
  bool Has(const std::string& path) const { return files_.count(path) != 0; }
  // The bytes of a file the test knows is there (std::out_of_range otherwise).
  const std::string& Bytes(const std::string& path) const { return files_.at(path).bytes; }
  void SetModifiedMs(const std::string& path, std::int64_t ms) { files_.at(path).modifiedMs = ms; }
  // Every file by path, to compare the whole disk before and after.
  const std::map<std::string, MemoryFile>& Contents() const { return files_; }

  // ---- Files ---------------------------------------------------------------
  std::string ReadBytes(const std::string& path) const override {
    if (const std::optional<int> error = Refusal(Access::Read, path)) {
      throw Failed("read", path, *error);
    }
    const auto found = files_.find(path);
    if (found == files_.end()) throw Failed("open", path, ENOENT);
    return found->second.bytes;
  }
  void ReplaceBytes(const std::string& path, std::string_view bytes) override {
    for (Access access : {Access::Open, Access::Write}) {
      if (const std::optional<int> error = Refusal(access, path)) {
        throw FileError::CannotCreate(path, std::strerror(*error));
      }
    }
    files_[path] = {std::string(bytes), nowMs};
  }
  void AppendBytes(const std::string& path, std::string_view bytes) override {
    if (const std::optional<int> error = Refusal(Access::Open, path)) {
      throw Failed("open", path, *error);
    }
    // Opening for an append creates the file, whatever the write does next.
    MemoryFile& file = files_.try_emplace(path, MemoryFile{"", nowMs}).first->second;
    if (const std::optional<int> error = Refusal(Access::Write, path)) {
      throw Failed("write", path, *error);
    }
    file.bytes += bytes;
    file.modifiedMs = nowMs;
  }
  bool Exists(const std::string& path) const override {
    return !Refusal(Access::Look, path) && Has(path);
  }
  std::optional<std::int64_t> ModifiedMs(const std::string& path) const override {
    if (!Exists(path)) return std::nullopt;
    return files_.at(path).modifiedMs;
  }
  void Remove(const std::string& path) override {
    if (!Refusal(Access::Look, path) && !Has(path)) return;  // already gone, wherever
    if (const std::optional<int> error = Refusal(Access::Open, path)) {
      throw Failed("remove", path, *error);
    }
    files_.erase(path);
  }
  void Rename(const std::string& from, const std::string& to) override {
    const std::string both = from + " to " + to;
    for (const std::string& path : {from, to}) {
      if (const std::optional<int> error = Refusal(Access::Open, path)) {
        throw Failed("rename", both, *error);
      }
    }
    const auto found = files_.find(from);
    if (found == files_.end()) throw Failed("rename", both, ENOENT);
    MemoryFile file = std::move(found->second);
    files_.erase(found);
    files_[to] = std::move(file);
  }
  std::vector<std::string> FileNames(const std::string& folder) const override {
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> names;
    for (const auto& [path, file] : files_) {
      if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string name = path.substr(prefix.size());
      if (name.find('/') == std::string::npos && Exists(path)) names.push_back(name);
    }
    return names;
  }

 protected:
  // The steps of a file operation a failing disk may refuse: finding the file,
  // reading its bytes, opening it (or its folder) for a change, writing bytes.
  enum class Access { Look, Read, Open, Write };
  // The system error the step fails with; nothing when it succeeds.
  virtual std::optional<int> Refusal(Access, const std::string&) const { return std::nullopt; }

 private:
  static FileError Failed(const char* action, const std::string& path, int error) {
    return FileError::Cannot(action, path, std::strerror(error));
  }

  std::map<std::string, MemoryFile> files_;
};

enum class DiskFailure {
  None,
  // Every write of bytes fails with "No space left on device"; a new file's
  // name is still taken, so an append to a missing file leaves it empty.
  Full,
  // A folder, and files in it, that the user may only read: nothing is
  // created, changed, renamed or removed ("Permission denied").
  ReadOnlyFolder,
  // Every path names a folder: no file exists there, reading and writing
  // fail with "Is a directory".
  PathIsFolder,
  // Files are there with their times, but reading them fails with
  // "Permission denied" (another program holds them).
  Unreadable,
};

// An in-memory disk that fails as `failure` says, until the test switches it
// back to DiskFailure::None.
class FailingFiles : public MemoryFiles {
 public:
  DiskFailure failure = DiskFailure::None;

 protected:
  std::optional<int> Refusal(Access access, const std::string&) const override {
    switch (failure) {
      case DiskFailure::None:
        return std::nullopt;
      case DiskFailure::Full:
        return access == Access::Write ? std::optional<int>(ENOSPC) : std::nullopt;
      case DiskFailure::ReadOnlyFolder:
        return access == Access::Open ? std::optional<int>(EACCES) : std::nullopt;
      case DiskFailure::PathIsFolder:
        return access == Access::Look ? std::optional<int>(ENOENT) : std::optional<int>(EISDIR);
      case DiskFailure::Unreadable:
        return access == Access::Read ? std::optional<int>(EACCES) : std::nullopt;
    }
    return std::nullopt;
  }
};

}  // namespace tk::test
