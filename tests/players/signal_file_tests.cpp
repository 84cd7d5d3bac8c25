// The signal file's thirteen lines: written as the sample, and read back only
// when whole and well formed, whatever a shared folder holds.
#include "players/signal_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixtures.h"

namespace tk {
namespace {

using namespace std::string_literals;

// Sample holds what the fixture signals_sample.sig holds; the division text keeps its trailing
// spaces, so the written line must carry them unchanged.
Announcement Sample() {
  Announcement a{"Ann Lee", "Bo Kim", "Cy Ng", "Di Fox", "-60 Kg        ", {}};
  a.state = {1, 1, 1, 1, "/judo/mat1/players.txt", "/judo/mat1/sample_divisions.txt"};
  return a;
}

TEST(SignalFileTest, WritesTheThirteenLinesOfTheSampleAndReadsThemBack) {
  const std::string sample = test::Fixture("signals_sample.sig");
  // The writer must match the fixture byte for byte and the reader must give back an equal
  // announcement, so both agree on every line.
  EXPECT_EQ(SignalFileText(Sample()), sample);
  const SignalFileRead read = ReadSignalFile(sample);
  ASSERT_TRUE(read.announcement) << read.error;
  EXPECT_EQ(*read.announcement, Sample());
}

TEST(SignalFileTest, ATextNeverSpansLines) {
  Announcement a = Sample();
  // Each line-end character in a text becomes one space, so "Bo\r\nKim" reads back as "Bo  Kim"
  // with two spaces, and no later line is shifted.
  a.nextBlue = "Bo\r\nKim";
  a.state.signalPlayersPath = "/judo/new\nline.txt";
  const SignalFileRead read = ReadSignalFile(SignalFileText(a));
  ASSERT_TRUE(read.announcement) << read.error;
  EXPECT_EQ(read.announcement->nextBlue, "Bo  Kim");
  EXPECT_EQ(read.announcement->state.signalPlayersPath, "/judo/new line.txt");
  EXPECT_EQ(read.announcement->currentWhite, "Cy Ng");
}

// What an editor or an older copy of the program may leave: other line ends,
// no line 13, lines after it, the whole-number rule's own forms.
TEST(SignalFileTest, ReadsWhatEditorsAndOtherCopiesWrite) {
  const std::string lines = "x\nA\nB\nC\nD\nE\n";
  struct Case {
    std::string bytes;
    SignalState state;
  };
  const std::vector<Case> cases = {
      {lines + "1\n0\n1\n0\n/p.txt\n/d.txt\n", {1, 0, 1, 0, "/p.txt", "/d.txt"}},
      {lines + "$1\n 1\n-1\n0x2\np.txt\n\n", {1, 1, -1, 2, "p.txt", ""}},
      {lines + "1\r0\r0\r0\r/p.txt\r/d.txt\rextra\r\nlines\n", {1, 0, 0, 0, "/p.txt", "/d.txt"}},
      {lines + "1\n1\n1\n1\n/p.txt\n/d.txt\n\x1A"
               "garbage\0"s,
       {1, 1, 1, 1, "/p.txt", "/d.txt"}},
  };
  for (const Case& c : cases) {
    const SignalFileRead read = ReadSignalFile(c.bytes);
    ASSERT_TRUE(read.announcement) << testing::PrintToString(c.bytes) << ": " << read.error;
    EXPECT_EQ(read.announcement->state, c.state) << testing::PrintToString(c.bytes);
    EXPECT_EQ(read.announcement->nextWhite, "D");
  }
}

// Nothing of a file that is not whole and well formed is taken, and the
// reason names what is wrong.
TEST(SignalFileTest, AFileThatIsNotWholeAndWellFormedIsRefusedWithTheReason) {
  const std::string sample = test::Fixture("signals_sample.sig");
  const std::string head =
      "# Do not hand edit this file\r\nAnn Lee\r\nBo Kim\r\nCy Ng\r\nDi Fox\r\nU18\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"empty", "", "it is incomplete: it ends after line 0 of 12 (a file caught half written?)"},
      {"cut in line 7", sample.substr(0, sample.find("1\r\n1\r\n1\r\n1")),
       "it is incomplete: it ends after line 6 of 12 (a file caught half written?)"},
      {"cut in line 12", sample.substr(0, sample.size() - 6),
       "it is incomplete: it ends after line 11 of 12 (a file caught half written?)"},
      {"hand-edited", head + "yes\r\n1\r\n1\r\n1\r\n/p.txt\r\n/d.txt\r\n\r\n",
       "line 7: 'yes' is not a valid integer value"},
      {"empty flag", head + "0\r\n0\r\n\r\n0\r\n/p.txt\r\n/d.txt\r\n\r\n",
       "line 9: '' is not a valid integer value"},
      {"trailing blank", head + "0\r\n1 \r\n0\r\n0\r\n/p.txt\r\n/d.txt\r\n\r\n",
       "line 8: '1 ' is not a valid integer value"},
      {"binary", "GIF89a\x01\0\x02"s + std::string(200, '\n'),
       "it is not a text file (byte 0x01 at offset 6)"},
      {"zeros", std::string(100, '\0'), "it is not a text file (byte 0x00 at offset 0)"},
      {"huge", std::string(kMaxSignalFileBytes + 1, '\n'), "it holds more than 65536 bytes"},
  };
  for (const Case& c : cases) {
    const SignalFileRead read = ReadSignalFile(c.bytes);
    EXPECT_FALSE(read.announcement) << c.what;
    EXPECT_EQ(read.error, c.error) << c.what;
  }
}

TEST(SignalFileTest, TimesCompareInTwoSecondSteps) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0}, {1999, 0}, {2000, 1}, {1'700'000'001'999, 850'000'000}, {-1, -1}, {-2000, -1}};
  for (const auto& [ms, step] : cases) EXPECT_EQ(TwoSecondStep(ms), step) << ms;
}

}  // namespace
}  // namespace tk
