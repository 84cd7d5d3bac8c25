// The program's error types. An error ends the operation or tick that raised
// it; the one guard at the window boundary shows its message in a message box.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

// Base of every error the program reports to the operator. Text() is the
// message exactly as the operator sees it, every byte of it: a text read from
// a file may hold a NUL byte, which would end what() early.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}
  const std::string& Text() const noexcept { return text_; }

 private:
  std::string text_;
};

// The message of any exception: every byte of the program's own errors, and
// what() of the others (a fault of the program itself, or memory run out).
inline std::string TextOf(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Error*>(&error)) return own->Text();
  return error.what();
}

// A text that should hold a whole number does not: "'%s' is not a valid integer value".
class ConversionError : public Error {
 public:
  explicit ConversionError(const std::string& text)
      : Error("'" + text + "' is not a valid integer value") {}
};

// A file that cannot be created, opened, read or written. The message names
// the file and says why: "Cannot <action> file <path>: <reason>".
class FileError : public Error {
 public:
  using Error::Error;
  static FileError Cannot(const std::string& action, const std::string& path,
                          const std::string& reason) {
    return FileError("Cannot " + action + " file " + path + ": " + reason);
  }
  // A file that could not be replaced: "Cannot create file %s: <reason>",
  // with the full path.
  static FileError CannotCreate(const std::string& path, const std::string& reason) {
    return Cannot("create", path, reason);
  }
};

}  // namespace tk
