#include "platform/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "util/errors.h"

namespace tk {
namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

// Writes all of the bytes; false with errno set when the system refuses part of them.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// This machine's name as a temporary name holds it: letters, digits, "-"
// and "_" only, so that the dots around it keep the name's parts apart.
const std::string& MachineName() {
  static const std::string name = [] {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return std::string("local");
    std::string safe = host;
    for (char& c : safe) {
      const bool kept = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                        (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
      if (!kept) c = '_';
    }
    return safe;
  }();
  return name;
}

// Creates a new, empty file beside `path` that no one else uses; -1 with
// errno set when the folder does not take one. Files may be replaced from
// more than one thread.
int CreateTemporaryBeside(const std::string& path, std::string& temporaryPath) {
  static std::atomic<unsigned> counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = DiskFiles::TemporaryPath(path, ::getpid(), ++counter);
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new file takes the permissions of the one it replaces.
void KeepModeOf(const std::string& path, int fd) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself survive a crash; a folder that cannot be synced
// still holds the complete new file, so this is best effort.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process of this machine that wrote the temporary file `name`, when the
// name is one of this program's temporaries.
std::optional<pid_t> WriterOfTemporary(const std::string& name) {
  const std::size_t mark = name.rfind(DiskFiles::kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string_view writer =
      std::string_view(name).substr(mark + std::strlen(DiskFiles::kTemporaryMark));
  const std::size_t numberDot = writer.rfind('.');
  if (numberDot == std::string_view::npos || !AllDigits(writer.substr(numberDot + 1))) {
    return std::nullopt;
  }
  const std::string_view machineAndPid = writer.substr(0, numberDot);
  const std::size_t pidDot = machineAndPid.rfind('.');
  if (pidDot == std::string_view::npos || machineAndPid.substr(0, pidDot) != MachineName()) {
    return std::nullopt;
  }
  const std::string_view pid = machineAndPid.substr(pidDot + 1);
  if (!AllDigits(pid)) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool ProcessIsGone(pid_t pid) {
  return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool StatRegularFile(const std::string& path, struct stat& info) {
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads an open file to its end, closing it; more than `limit` bytes is an error.
std::string ReadToEnd(int fd, const std::string& path, std::size_t limit) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      throw FileError::Cannot("read", path, Reason(error));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > limit) {
      ::close(fd);
      throw FileTooLarge(path, limit);
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::string DiskFiles::TemporaryPath(const std::string& path, int pid, unsigned number) {
  return path + kTemporaryMark + MachineName() + "." + std::to_string(pid) + "." +
         std::to_string(number);
}

std::string DiskFiles::ReadBytes(const std::string& path) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError::Cannot("open", path, Reason(errno));
  return ReadToEnd(fd, path, std::string().max_size());
}

// Opened without waiting, so that a pipe named by another program's file
// never holds up the caller; then only a regular file of its size is read.
std::string DiskFiles::ReadBytesUpTo(const std::string& path, std::size_t limit) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw FileError::Cannot("open", path, Reason(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    throw FileError::Cannot("read", path, Reason(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError::Cannot("read", path, "it is not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) > limit) {
    ::close(fd);
    throw FileTooLarge(path, limit);
  }
  return ReadToEnd(fd, path, limit);
}

void DiskFiles::ReplaceBytes(const std::string& path, std::string_view bytes) {
  std::string temporaryPath;
  const int fd = CreateTemporaryBeside(path, temporaryPath);
  if (fd < 0) throw FileError::CannotCreate(path, Reason(errno));
  KeepModeOf(path, fd);
  int error = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporaryPath.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporaryPath.c_str());
    throw FileError::CannotCreate(path, Reason(error));
  }
  SyncFolder(FolderOf(path));
}

void DiskFiles::AppendBytes(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) throw FileError::Cannot("open", path, Reason(errno));
  struct stat before {};
  const bool knownLength = ::fstat(fd, &before) == 0;
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    if (knownLength) (void)::ftruncate(fd, before.st_size);
    ::close(fd);
    throw FileError::Cannot("write", path, Reason(error));
  }
  if (::close(fd) != 0) throw FileError::Cannot("write", path, Reason(errno));
}

bool DiskFiles::Exists(const std::string& path) const {
  struct stat info {};
  return StatRegularFile(path, info);
}

std::optional<std::int64_t> DiskFiles::ModifiedMs(const std::string& path) const {
  struct stat info {};
  if (!StatRegularFile(path, info)) return std::nullopt;
  return std::int64_t{info.st_mtim.tv_sec} * 1000 + info.st_mtim.tv_nsec / 1'000'000;
}

void DiskFiles::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw FileError::Cannot("remove", path, Reason(errno));
  }
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    throw FileError::Cannot("rename", from + " to " + to, Reason(errno));
  }
}

std::vector<std::string> DiskFiles::FileNames(const std::string& folder) const {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (Exists(prefix + name)) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

void DiskFiles::RemoveUnfinishedReplacements(const std::string& folder) {
  // Only the temporaries of processes that no longer run: one still running
  // may be in the middle of its replacement.
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const std::string& name : FileNames(folder.empty() ? "." : folder)) {
    const std::optional<pid_t> writer = WriterOfTemporary(name);
    if (writer && ProcessIsGone(*writer)) ::unlink((prefix + name).c_str());
  }
}

}  // namespace tk
