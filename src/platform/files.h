// The file port: every file the core reads or writes goes through it, so that
// tests run on an in-memory disk or on a disk that fails (full, read-only, a
// file that is a folder), and the real program on the machine's file system.
//
// Paths are the program's byte strings. Every failure is a FileError whose
// message names the file and gives the system's reason, "Cannot <action> file
// <path>: <reason>", the action being the step that failed: "open" or "read"
// for a read, "create" for a replace, "open" or "write" for an append.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/errors.h"

namespace tk {

class Files {
 public:
  virtual ~Files() = default;

  // The whole contents. Throws FileError when the file is missing or cannot
  // be read.
  virtual std::string ReadBytes(const std::string& path) const = 0;
  // The whole contents of a regular file of at most `limit` bytes, for files
  // that arrive from outside: anything else (a larger file, a device, a pipe)
  // throws FileError, "Cannot read file <path>: <why>", without waiting on it
  // or reading more than the limit.
  virtual std::string ReadBytesUpTo(const std::string& path, std::size_t limit) const;
  // Replaces the file with `bytes` in one step: the old contents stay until
  // the new ones are complete, so a reader (or a crash) sees the old file or
  // the new one, never a mixture. On failure the old file is left as it was.
  virtual void ReplaceBytes(const std::string& path, std::string_view bytes) = 0;
  // Appends `bytes`, creating the file when needed. A write that fails
  // part-way leaves the file at its old length (a file the append had to
  // create stays, empty, as a full disk still takes a new name).
  virtual void AppendBytes(const std::string& path, std::string_view bytes) = 0;
  // True when the path names an existing regular file (a folder is no file).
  virtual bool Exists(const std::string& path) const = 0;
  // The last modification as milliseconds since the epoch; nothing when the
  // file does not exist.
  virtual std::optional<std::int64_t> ModifiedMs(const std::string& path) const = 0;
  // Removes the file; a file that is already gone is no error. Fails with
  // "Cannot remove file <path>: <reason>".
  virtual void Remove(const std::string& path) = 0;
  // Renames a file in one step, replacing `to` when it exists. Fails with
  // "Cannot rename file <from> to <to>: <reason>".
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // The names (not paths) of the regular files in a folder; empty when the
  // folder cannot be read.
  virtual std::vector<std::string> FileNames(const std::string& folder) const = 0;
  // Removes from the folder what replacements of this program left there when
  // their process ended in the middle (a killed program, a power cut), for
  // every file; best effort, never fails. A disk whose replacement leaves
  // nothing behind does nothing.
  virtual void RemoveUnfinishedReplacements(const std::string& /*folder*/) {}
};

// The error of a file over the limit of ReadBytesUpTo.
FileError FileTooLarge(const std::string& path, std::size_t limit);

// The program's text-line rule on bytes: lines split at CR, CR LF and lone
// LF, up to a character 26; and lines joined, each ended by CR LF.
std::vector<std::string> SplitTextLines(std::string_view bytes);
std::string JoinTextLines(const std::vector<std::string>& lines);
// The offset of the first byte no text file holds (a control character other
// than TAB, CR, LF; DEL), up to the end-of-file mark 26; nothing for text.
std::optional<std::size_t> FirstBinaryByte(std::string_view bytes);
// "byte 0x00 at offset 12": the byte at `at` for a message.
std::string BinaryByteText(std::string_view bytes, std::size_t at);

// The program's text files over the port. Lines are written ended by CR LF;
// when reading, a CR ends a line and an LF right after it is skipped, a lone
// LF also ends a line (files edited on this platform), a character 26 ends
// the file, and a last line without a terminator still counts.
std::vector<std::string> ReadTextLines(const Files& files, const std::string& path);
// Replaces the file with the lines (atomically, as ReplaceBytes).
void WriteTextLines(Files& files, const std::string& path, const std::vector<std::string>& lines);
// Appends whole lines.
void AppendTextLines(Files& files, const std::string& path, const std::vector<std::string>& lines);

}  // namespace tk
