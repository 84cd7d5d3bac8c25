// The program's text-line rule over the file port, on the in-memory disk.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fake_files.h"
#include "util/errors.h"

namespace tk {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using test::FileErrorOf;

// Each case is put over the same path on one in-memory disk, so each read sees only that case's
// bytes. CR, LF and CR LF each end a line, and a CR takes at most the one LF right after it, so
// "a\r\r\nb" gives a, an empty line and b. A 0x1A byte ends the text: the line before it still
// counts, and nothing after it does.
TEST(TextLines, SplitByTheLineRules) {
  struct Case {
    std::string bytes;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // a last line without terminator counts
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},  // only one LF belongs to a CR
      {"a\r\n\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\nb\x1A"
       "c\r\nd\r\n",
       {"a", "b"}},
      {"a\r\n\x1A\r\n", {"a"}},
      {"\x1A"
       "a",
       {}},
      {"a\rb\x1A", {"a", "b"}},
      {" a\t b \r\n", {" a\t b "}},  // lines come back untrimmed
      {"x\0y\r\n"s, {"x\0y"s}},
      {"\xC3\xA9t\xE9\r\n", {"\xC3\xA9t\xE9"}},
  };
  test::MemoryFiles files;
  for (const auto& c : cases) {
    files.Put("/judo/lines.txt", c.bytes);
    EXPECT_EQ(ReadTextLines(files, "/judo/lines.txt"), c.expected)
        << testing::PrintToString(c.bytes);
  }
}

// Tab, CR, LF and bytes above 0x7F pass as text. 0x03, NUL and 0x7F are reported at their offset.
// Bytes after a 0x1A are never looked at.
TEST(TextLines, BinaryBytesAreFoundUpToTheEndOfFileMark) {
  const std::pair<std::string, std::optional<std::size_t>> cases[] = {
      {"Ann\tLee\r\nBo\n", std::nullopt},
      {"Zo\xC3\xAB \xE9", std::nullopt},  // any 8-bit text
      {"PK\x03\x04", 2},
      {"ab\0"s, 2},
      {"a\x7F", 1},
      {"a\x1A\0"s, std::nullopt},  // after the end of the file
  };
  for (const auto& [bytes, at] : cases) {
    EXPECT_EQ(FirstBinaryByte(bytes), at) << testing::PrintToString(bytes);
  }
  // The message gives the byte in hex and its offset: offset 2 of "PK\x03\x04" holds 0x03.
  EXPECT_EQ(BinaryByteText("PK\x03\x04", 2), "byte 0x03 at offset 2");
}

TEST(TextLines, WriteEndsEveryLineWithCrLfAndReplacesTheWholeFile) {
  test::MemoryFiles files;
  const std::string path = "/judo/settings.ini";
  const Lines lines = {"Match = 4", "", " padded \t", "last"};
  // Every line, the empty one and the padded one included, is written as it stands and followed by
  // CR LF, so reading the file back gives the same list.
  WriteTextLines(files, path, lines);
  EXPECT_EQ(files.Bytes(path), "Match = 4\r\n\r\n padded \t\r\nlast\r\n");
  EXPECT_EQ(ReadTextLines(files, path), lines);
  // A shorter list leaves nothing of the longer one, and an empty list leaves an empty file.
  WriteTextLines(files, path, {"short"});
  EXPECT_EQ(files.Bytes(path), "short\r\n");
  WriteTextLines(files, path, {});
  EXPECT_EQ(files.Bytes(path), "");
}

TEST(TextLines, AppendAddsWholeLinesOrNothing) {
  // A failing fake is used, so the second half can make the disk full on the same file.
  test::FailingFiles files;
  const std::string path = "/judo/tournament_log.txt";
  AppendTextLines(files, path, {"header"});
  AppendTextLines(files, path, {"match 1", "match 2"});
  AppendTextLines(files, path, {});
  EXPECT_EQ(files.Bytes(path), "header\r\nmatch 1\r\nmatch 2\r\n");

  // With the disk full, neither of the two lines is added; the unchanged bytes show that not even
  // "match 3" got in.
  files.failure = test::DiskFailure::Full;
  EXPECT_EQ(FileErrorOf([&] {
              AppendTextLines(files, path, {"match 3", "match 4"});
            }),
            "Cannot write file " + path + ": No space left on device");
  EXPECT_EQ(files.Bytes(path), "header\r\nmatch 1\r\nmatch 2\r\n");
}

TEST(TextLines, ReadingAMissingFileNamesIt) {
  // The error names the open step and the full path.
  test::MemoryFiles files;
  EXPECT_EQ(FileErrorOf([&] { ReadTextLines(files, "/judo/readme.txt"); }),
            "Cannot open file /judo/readme.txt: No such file or directory");
}

}  // namespace
}  // namespace tk
