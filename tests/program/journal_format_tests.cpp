// The match journal's file: the sample reads as it stands and writes back
// byte for byte, any text comes back as it was, and everything that is not a
// whole journal of this version is refused with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "program/journal_format.h"
#include "support/temp_folder.h"

namespace tk::test {
namespace {

std::string Sample() {
  return ReadFileBytes(std::string(TK_TEST_DATA) + "/match_sample.journal");
}

// The sample with one piece of text replaced (which must be there).
std::string SampleWith(const std::string& from, const std::string& to) {
  std::string bytes = Sample();
  const std::size_t at = bytes.find(from);
  if (at == std::string::npos) throw std::logic_error("not in the sample: " + from);
  return bytes.replace(at, from.size(), to);
}

// The message of the JournalError that reading throws, or "" when it reads.
std::string RefusalOf(const std::string& bytes) {
  try {
    ParseJournal(bytes);
  } catch (const JournalError& error) {
    return error.what();
  }
  return "";
}

TEST(JournalFormat, SampleReadsAsItStandsAndWritesBackByteForByte) {
  const JournalContents c = ParseJournal(Sample());
  EXPECT_EQ(c.matNumber, 3);
  EXPECT_EQ(c.texts[0], "Ann Lee");
  EXPECT_EQ(c.texts[5], "-48 Kg");
  EXPECT_EQ(c.match.state.blue, (SideCounts{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(c.match.state.white, (SideCounts{0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(c.match.state.tori, Tori::White);
  EXPECT_EQ(c.match.matchSeconds, 240);
  EXPECT_EQ(c.match.state.clockSeconds, 132);
  EXPECT_TRUE(c.match.state.clockRunning);
  EXPECT_FALSE(c.match.clockRed);
  EXPECT_TRUE(c.match.state.holdDownTicking);
  EXPECT_EQ(c.match.state.holdDownSeconds, 7);
  ASSERT_EQ(c.match.history.size(), 4u);
  EXPECT_EQ(c.match.history[3], "0|1|0|0|0|0|0|0|0|2|0|0|3:43:30 PM");
  EXPECT_EQ(c.match.selected, 3);
  EXPECT_EQ(FormatJournal(c), Sample());
}

TEST(JournalFormat, TextsOfAnyBytesComeBackAsTheyWere) {
  JournalContents c = ParseJournal(Sample());
  c.texts[0] = "line\r\nbreak";
  c.texts[1] = "100% = all\tof it ";
  c.texts[4] = std::string("\x00\x1A\x7F\xFF\xE9", 5);
  c.texts[5] = "";
  c.match.banner.text = std::string(4096, '%');
  c.match.lastHoldDown[1] = {"12", true};
  c.match.history.back() += "|x";  // a time text that holds a bar
  const std::string bytes = FormatJournal(c);
  EXPECT_EQ(ParseJournal(bytes), c);
  // Every text stays on its own line.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 43);
}

TEST(JournalFormat, EveryJournalCutShortIsRefused) {
  const std::string whole = Sample();
  const std::size_t end = whole.rfind("end");
  for (std::size_t length = 0; length < end + 3; ++length) {
    EXPECT_NE(RefusalOf(whole.substr(0, length)), "") << "cut after " << length << " bytes";
  }
  // The line end after "end" is all that is missing: nothing is lost.
  EXPECT_EQ(RefusalOf(whole.substr(0, end + 3)), "");
}

struct Malformed {
  const char* what;
  std::string bytes;
  const char* reason;  // a part of the message
};

TEST(JournalFormat, AnythingButAWholeJournalOfThisVersionIsRefusedWithTheReason) {
  const Malformed cases[] = {
      {"empty", "", "not a match journal"},
      {"garbage", std::string("\x00\xFF\xFE garbage\r\n\x1A", 14), "not a match journal"},
      {"settings file", "MatchMins = 5\r\nMatchSecs = 0\r\n", "not a match journal"},
      {"newer version", SampleWith("journal 1", "journal 2"), "version \"2\""},
      {"no version", SampleWith("journal 1", "journal "), "version \"\""},
      {"beyond the 32 bits",
       SampleWith("clockSeconds = 132", "clockSeconds = 99999999999999999999"),
       "line 20: clockSeconds: \"99999999999999999999\" is not a whole number from 0 to 1859"},
      {"clock beyond its longest", SampleWith("clockSeconds = 132", "clockSeconds = 1860"),
       "from 0 to 1859"},
      {"count at the 32-bit end", SampleWith("0|1|0|0|0|0", "0|2147483647|0|0|0|0"),
       "blueCounts: \"2147483647\" is not a whole number from 0 to 999999"},
      // Two such counts would overflow the board's sums of penalties.
      {"count beyond any match", SampleWith("0|0|0|2|0|0", "0|0|0|2147483646|2|0"),
       "whiteCounts: \"2147483646\" is not a whole number from 0 to 999999"},
      {"negative count", SampleWith("0|0|0|2|0|0", "0|0|0|-2|0|0"), "\"-2\""},
      {"hex number", SampleWith("mat = 3", "mat = $3"), "mat: \"$3\""},
      {"mat 37", SampleWith("mat = 3", "mat = 37"), "from 1 to 36"},
      {"hold-down 100", SampleWith("holdDownSeconds = 7", "holdDownSeconds = 100"), "from 0 to 99"},
      {"match length too short", SampleWith("matchSeconds = 240", "matchSeconds = 59"),
       "from 60 to 1859"},
      {"five counts", SampleWith("0|1|0|0|0|0", "0|1|0|0|0"), "not six counts"},
      {"seven counts", SampleWith("0|1|0|0|0|0", "0|1|0|0|0|0|0"), "not six counts"},
      {"flag of 2", SampleWith("sonoMama = 0", "sonoMama = 2"), "sonoMama: \"2\" is not a known"},
      {"unknown tori", SampleWith("tori = white", "tori = green"), "\"green\" is not a known"},
      {"unknown key", SampleWith("mat = 3", "mat = 3\r\nscore = 10"), "score: an unknown key"},
      {"key twice", SampleWith("mat = 3", "mat = 3\r\nmat = 4"), "mat: a key given twice"},
      {"key missing", SampleWith("tori = white\r\n", ""), "\"tori\" is missing"},
      {"no separator", SampleWith("mat = 3", "mat=3"), "line 2: no \"key = value\""},
      {"text after end", Sample() + "mat = 4\r\n", "text after \"end\""},
      {"bad escape", SampleWith("Ann Lee", "Ann%4"), "blueName: a \"%\" without two hex digits"},
      {"lower-case escape", SampleWith("Ann Lee", "Ann%0a"), "a \"%\" without two hex digits"},
      {"text too long", SampleWith("Ann Lee", std::string(4097, 'A')), "longer than 4096"},
      {"undo line of eleven counts",
       SampleWith("0|1|0|0|0|0|0|0|0|2|0|0|", "0|1|0|0|0|0|0|0|0|2|0|"),
       "line 42: history: an undo line without twelve counts"},
      {"undo line of garbage",
       SampleWith("0|0|0|0|0|0|0|0|0|0|0|0|3:41:02 PM", "x|0|0|0|0|0|0|0|0|0|0|0|"),
       "line 39: history: \"x\" is not a whole number"},
      {"selection beyond the lines", SampleWith("selected = 3", "selected = 4"),
       "undo line 4 does not fit the 4 lines"},
      {"no selection with lines", SampleWith("selected = 3", "selected = -1"),
       "undo line -1 does not fit"},
      {"idle count not 0", SampleWith("holdDownIdle = 0", "holdDownIdle = 1"),
       "an idle hold-down count that is not 0"},
      {"ticking without Osae-komi", SampleWith("holdDownActive = 1", "holdDownActive = 0"),
       "a hold-down that ticks without Osae-komi"},
      {"\"?\" beside a tori", SampleWith("noToriMark = none", "noToriMark = blue"),
       "a \"?\" for the tori while there is one"},
      {"larger than any journal", Sample() + std::string(9u << 20, ' '), "larger than any"},
  };
  for (const Malformed& c : cases) {
    const std::string refusal = RefusalOf(c.bytes);
    EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.what << ": \"" << refusal << '"';
  }
}

TEST(JournalFormat, LiesBesideTheSettingsFile) {
  EXPECT_EQ(JournalFilePath("/opt/tk/tavelkorn"), "/opt/tk/tavelkorn.journal");
  EXPECT_EQ(JournalFilePath("/opt/tk/judo.exe"), "/opt/tk/judo.journal");
}

}  // namespace
}  // namespace tk::test
