/*
 * Checks reading and writing of the settings file. ReadConfig takes CRLF lines of "key = value",
 * matches keys in any case, trims blanks, converts and clamps numbers, and lets the last line for
 * a key win. It also forces ResetLinkvisible on and points list paths that name no file at the
 * program folder, even when the file is missing or unreadable. A number that cannot be converted
 * throws ConversionError only after every other line is read. WriteConfig writes the stored
 * settings as twenty-one lines in a fixed order and replaces the old file whole, leaving it
 * untouched when writing fails.
 */
#include "settings/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/disk_files.h"
#include "support/fake_files.h"
#include "support/temp_folder.h"
#include "util/errors.h"

namespace tk {
namespace {

using test::FileErrorOf;
using test::FileSizeLimit;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// Every stored member, so that two Settings compare on all of them.
auto Stored(const Settings& s) {
  // Run-only members such as goldenMins are left out, since the file neither reads nor writes
  // them.
  return std::make_tuple(s.MatchMins, s.MatchSecs, s.Yuko, s.Wazari, s.Ippon, s.MajorSound,
                         s.MinorSound, s.ColourScheme, s.ResetWarning, s.NeWazaWaitForRef,
                         s.PlayersNamesDisplay, s.PlayersNamePopup, s.ResetLinkvisible,
                         s.MONsterKosenRules, s.ManualControlSlaveScreenFont, s.SlaveScreenFontSize,
                         s.SecsToLeaveNewazaScore, s.SecsToLeaveLastMatch, s.LastPlayerListUsed,
                         s.LastPoolsListUsed);
}

// Every line, the last included, ends with CRLF, as in the written file.
std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

class ConfigFileTest : public ::testing::Test {
 protected:
  // The program folder as the program holds it, with its trailing separator.
  std::string Folder() const { return folder_.Path() + "/"; }
  // operator/ on TempFolder yields the path as a string here.
  std::string IniPath() const { return folder_ / "judo.ini"; }

  // With an empty StoreMatchLength the reader stores MatchMins and MatchSecs itself, as the tests
  // that read them show.
  void Read(const std::vector<std::string>& lines, const StoreMatchLength& store = {}) {
    WriteFileBytes(IniPath(), CrLf(lines));
    ReadConfig(disk_, IniPath(), Folder(), settings_, store);
  }
  std::string MakeFile(const std::string& name) {
    // Any content will do. What counts is that the file exists, which keeps a list path from
    // falling back.
    WriteFileBytes(folder_ / name, "x\r\n");
    return folder_ / name;
  }

  TempFolder folder_;
  DiskFiles disk_;
  Settings settings_;
};

// Only the extension of the last path part is replaced: a dot in a folder name is left alone and
// ".ini" is appended, and "mat.2.exe" loses only ".exe".
TEST(SettingsFilePath, ReplacesOrAppendsTheExtensionOfTheExecutableName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/opt/board/judo.exe", "/opt/board/judo.ini"},
      {"/opt/board/tavelkorn", "/opt/board/tavelkorn.ini"},
      {"/opt/board.v5/tavelkorn", "/opt/board.v5/tavelkorn.ini"},  // a dot in the folder only
      {"/opt/board/mat.2.exe", "/opt/board/mat.2.ini"},
      {"judo.exe", "judo.ini"},
  };
  for (const auto& [executable, expected] : cases) {
    EXPECT_EQ(SettingsFilePath(executable), expected) << executable;
  }
}

TEST_F(ConfigFileTest, HandEditedFileIsReadByItsLineRules) {
  settings_.ResetWarning = true;  // so that "yes" must turn it off
  // The sample file in the test data folder is read with the default store.
  ReadConfig(disk_, std::string(TK_TEST_DATA) + "/settings_sample.ini", Folder(), settings_);

  Settings expected;
  expected.MatchMins = 7;                      // matchmins=7: any case, no blanks
  expected.MatchSecs = 30;                     // blanks around key and value
  expected.Yuko = 10;                          // $A, tabs around "="
  expected.Wazari = 30;                        // 0x1e
  expected.Ippon = 1;                          // 0 brought into range
  expected.MajorSound = "/media/sounds/gong";  // cut at the second "="
  expected.MinorSound = "";                    // an empty text is stored
  expected.ResetWarning = false;               // "yes"
  expected.NeWazaWaitForRef = true;            // "10"
  expected.PlayersNamesDisplay = false;
  expected.PlayersNamePopup = false;  // "true"
  expected.ResetLinkvisible = true;   // forced on whatever the file says
  expected.MONsterKosenRules = true;
  expected.SlaveScreenFontSize = 100;  // 50 brought into range
  expected.SecsToLeaveNewazaScore = 8;
  expected.SecsToLeaveLastMatch = 12;                              // the last of two lines
  expected.LastPlayerListUsed = Folder() + "players.txt";          // named file missing
  expected.LastPoolsListUsed = Folder() + "sample_divisions.txt";  // no line at all
  // No ColourScheme line: Blue's half stays blue.
  EXPECT_EQ(Stored(settings_), Stored(expected));
}

// Each case holds one line, the member it sets and the value expected after clamping; the pointer
// to member lets a single loop check every field.
struct RangeCase {
  std::string line;
  int Settings::*field;
  int expected;
};

TEST_F(ConfigFileTest, WholeNumbersAreConvertedAndBroughtIntoTheirRange) {
  // For example, 45 minutes clamps to 30 and 0 to 1, "$1E" and "0x1e" both read as hex 30, and
  // ColourScheme accepts any int.
  const std::vector<RangeCase> cases = {
      {"MatchMins = 45", &Settings::MatchMins, 30},
      {"MatchMins = 0", &Settings::MatchMins, 1},
      {"MatchSecs = -5", &Settings::MatchSecs, 0},
      {"MatchSecs = 60", &Settings::MatchSecs, 59},
      {"Ippon = 0", &Settings::Ippon, 1},
      {"Yuko = 41", &Settings::Yuko, 40},
      {"Wazari = $1E", &Settings::Wazari, 30},
      {"Wazari = 0x1e", &Settings::Wazari, 30},
      {"Wazari = +12", &Settings::Wazari, 12},
      {"SlaveScreenFontSize = 50", &Settings::SlaveScreenFontSize, 100},
      {"SlaveScreenFontSize = 301", &Settings::SlaveScreenFontSize, 300},
      {"SecsToLeaveNewazaScore = 3", &Settings::SecsToLeaveNewazaScore, 4},
      {"SecsToLeaveNewazaScore = 31", &Settings::SecsToLeaveNewazaScore, 30},
      {"SecsToLeaveLastMatch = 9", &Settings::SecsToLeaveLastMatch, 10},
      {"SecsToLeaveLastMatch = 61", &Settings::SecsToLeaveLastMatch, 60},
      {"ColourScheme = 255", &Settings::ColourScheme, 255},  // a colour has no range
      {"ColourScheme = -1", &Settings::ColourScheme, -1},
      {"ColourScheme = 99999999", &Settings::ColourScheme, 99999999},
  };
  // Each case starts from default Settings and a file of just one line.
  for (const auto& c : cases) {
    settings_ = Settings{};
    Read({c.line});
    EXPECT_EQ(settings_.*c.field, c.expected) << c.line;
  }
}

TEST_F(ConfigFileTest, FlagIsOnOnlyWhenItsValueStartsWithOne) {
  // The value is trimmed, then only a leading '1' turns the flag on, so "01", "-1", "yes" and
  // "true" all leave it off.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"1", true},    {"10", true},    {"  1  ", true}, {"1abc", true}, {"0", false},
      {"yes", false}, {"true", false}, {"", false},     {"01", false},  {"-1", false},
  };
  for (const auto& [value, expected] : cases) {
    // Starting from the opposite value proves that the line wrote the flag, whichever way it goes.
    settings_.ResetWarning = !expected;
    Read({"ResetWarning = " + value});
    EXPECT_EQ(settings_.ResetWarning, expected) << "'" << value << "'";
  }
}

TEST_F(ConfigFileTest, LinesWithoutAKnownKeyChangeNothing) {
  Settings before;
  before.ResetWarning = true;
  before.MinorSound = "BELL.WAV";
  settings_ = before;
  // The lines hold, in turn: no '=', a comment mark, a blank inside the key, a key that is not
  // stored, an empty key, and a key with extra letters.
  Read({"", "   ", "MatchMins 7", "; MatchMins = 7", "Match Mins = 7", "ColoursSwapped = 0", "=7",
        "MinorSoundX = x"});
  // Fallback list paths are set even though no line names them.
  before.LastPlayerListUsed = Folder() + "players.txt";
  before.LastPoolsListUsed = Folder() + "sample_divisions.txt";
  EXPECT_EQ(Stored(settings_), Stored(before));
}

TEST_F(ConfigFileTest, TextValuesAreTrimmedAndCutAtASecondEquals) {
  const std::string divisions = MakeFile("div.txt");
  // "=old copy" is cut off at the second '=', leaving the path of an existing file, so the pools
  // path does not fall back.
  Read({"LastPoolsListUsed =  " + divisions + "=old copy", "MajorSound = \t my gong.wav \t",
        "MinorSound = a=b=c"});
  EXPECT_EQ(settings_.LastPoolsListUsed, divisions);
  EXPECT_EQ(settings_.MajorSound, "my gong.wav");
  EXPECT_EQ(settings_.MinorSound, "a");
}

TEST_F(ConfigFileTest, LastOccurrenceOfAKeyWins) {
  // The keys differ only in case, and each later line overwrites the earlier one.
  Read({"MajorSound = one.wav", "ResetWarning = 1", "majorsound = two.wav", "RESETWARNING = 0"});
  EXPECT_EQ(settings_.MajorSound, "two.wav");
  EXPECT_FALSE(settings_.ResetWarning);
}

// A bad value once stopped the reading there: every later setting kept its
// start value, the list paths were left naming no file, and the write at
// close put all of that into the file.
TEST_F(ConfigFileTest, UnconvertibleNumberCostsOnlyItsOwnLine) {
  // Every text fails conversion: a letter O in place of a zero, an empty value, an inner blank, a
  // bare hex prefix, a word, and a number beyond int.
  for (const std::string bad : {"1O", "", "5 5", "0x", "seven", "99999999999"}) {
    settings_ = Settings{};
    // Starting with the flag off proves it is forced on even when reading throws.
    settings_.ResetLinkvisible = false;
    const std::string players = MakeFile("players.txt");
    try {
      Read({"MatchMins = 7", "LastPlayerListUsed = " + players, "Yuko = " + bad, "Wazari = 30",
            "Ippon = 3x", "MajorSound = later.wav"});
      // Reaching here means ReadConfig returned, but the error must come after all six lines are
      // read.
      ADD_FAILURE() << "no error for '" << bad << "'";
    } catch (const ConversionError& e) {
      // The first bad value is the one reported.
      EXPECT_EQ(std::string(e.what()), "'" + bad + "' is not a valid integer value");
    }
    EXPECT_EQ(settings_.MatchMins, 7) << bad;
    EXPECT_EQ(settings_.LastPlayerListUsed, players) << bad;
    EXPECT_EQ(settings_.Yuko, 15) << bad;  // the bad lines leave their settings alone
    EXPECT_EQ(settings_.Ippon, 25) << bad;
    EXPECT_EQ(settings_.Wazari, 30) << bad;  // the lines after them are read
    EXPECT_EQ(settings_.MajorSound, "later.wav") << bad;
    // The pools fallback still runs when an error is thrown.
    EXPECT_EQ(settings_.LastPoolsListUsed, Folder() + "sample_divisions.txt") << bad;
    EXPECT_TRUE(settings_.ResetLinkvisible) << bad;
  }
}

TEST_F(ConfigFileTest, SettingsReadPastABadValueAreWrittenBackAtClose) {
  const std::string players = MakeFile("mat2_players.txt");
  const std::string pools = MakeFile("mat2_pools.txt");
  // The bad Yuko line throws, but the lines after it are still read into settings_.
  EXPECT_THROW(Read({"MatchMins = 4", "Yuko = abc", "Wazari = 17", "MajorSound = gong.wav",
                     "LastPlayerListUsed = " + players, "LastPoolsListUsed = " + pools}),
               ConversionError);
  // Writing at close then saves those values.
  WriteConfig(disk_, IniPath(), settings_);
  const std::vector<std::string> lines = ReadTextLines(disk_, IniPath());
  // In the written file, index 0 is MatchMins, 2 Yuko, 3 Wazari, 5 MajorSound, and 19 and 20 the
  // list paths; Yuko keeps its default of 15.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], "MatchMins = 4");
  EXPECT_EQ(lines[2], "Yuko = 15");
  EXPECT_EQ(lines[3], "Wazari = 17");
  EXPECT_EQ(lines[5], "MajorSound = gong.wav");
  EXPECT_EQ(lines[19], "LastPlayerListUsed = " + players);
  EXPECT_EQ(lines[20], "LastPoolsListUsed = " + pools);
}

// An editor's byte-order mark once made the first key unknown.
TEST_F(ConfigFileTest, ByteOrderMarkBeforeTheFirstKeyIsSkipped) {
  // MatchMins, straight after the three mark bytes, must still be taken as a known key.
  WriteFileBytes(IniPath(), "\xEF\xBB\xBFMatchMins = 4\r\nYuko = 12\r\n");
  ReadConfig(disk_, IniPath(), Folder(), settings_);
  EXPECT_EQ(settings_.MatchMins, 4);
  EXPECT_EQ(settings_.Yuko, 12);
}

TEST_F(ConfigFileTest, SettingsHeldForTheRunAreNeitherReadNorWritten) {
  // These keys appear in the file but are ignored, since the settings live only for the run.
  Read({"goldenMins = 7", "emergencySecs = 5", "toolTips = 1", "scoreLabelsVisible = 0"});
  const Settings start;
  EXPECT_EQ(settings_.goldenMins, start.goldenMins);
  EXPECT_EQ(settings_.emergencySecs, start.emergencySecs);
  EXPECT_EQ(settings_.toolTips, start.toolTips);
  EXPECT_EQ(settings_.scoreLabelsVisible, start.scoreLabelsVisible);
  // ConfigLines gives the lines that WriteConfig writes, and none of them may name a run-only
  // setting.
  for (const std::string& line : ConfigLines(settings_)) {
    for (const char* name : {"golden", "emergency", "toolTips", "scoreLabels"}) {
      EXPECT_EQ(line.find(name), std::string::npos) << line;
    }
  }
}

TEST_F(ConfigFileTest, ListPathsThatNameNoFileFallBackToTheProgramFolder) {
  struct Case {
    bool playersExists, poolsExists;
  };
  // All four mixes of present and absent list files are tried, since each path falls back on its
  // own.
  for (const Case c :
       {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    const std::string players = folder_ / "mat2_players.txt";
    const std::string pools = folder_ / "mat2_pools.txt";
    // Removing first undoes the previous case's files; std::filesystem::remove on a missing path
    // only returns false.
    std::filesystem::remove(players);
    std::filesystem::remove(pools);
    if (c.playersExists) MakeFile("mat2_players.txt");
    if (c.poolsExists) MakeFile("mat2_pools.txt");
    Read({"LastPlayerListUsed = " + players, "LastPoolsListUsed = " + pools});
    EXPECT_EQ(settings_.LastPlayerListUsed, c.playersExists ? players : Folder() + "players.txt");
    EXPECT_EQ(settings_.LastPoolsListUsed,
              c.poolsExists ? pools : Folder() + "sample_divisions.txt");
  }
}

TEST_F(ConfigFileTest, FallBackPathsHaveOneSeparatorWhateverTheFolderIsGivenAs) {
  // The ini file does not exist here. The folder is given first without and then with a trailing
  // '/', and the fallback gets exactly one separator either way.
  ReadConfig(disk_, IniPath(), folder_.Path(), settings_);
  EXPECT_EQ(settings_.LastPlayerListUsed, Folder() + "players.txt");
  ReadConfig(disk_, IniPath(), Folder(), settings_);
  EXPECT_EQ(settings_.LastPlayerListUsed, Folder() + "players.txt");
}

TEST_F(ConfigFileTest, MissingFileKeepsTheSettingsButFallsBackAndShowsTheLinks) {
  Settings before;
  before.MatchMins = 3;
  before.ResetWarning = true;
  before.ResetLinkvisible = false;
  before.LastPlayerListUsed = MakeFile("players_elsewhere.txt");  // replaced all the same
  settings_ = before;
  // A missing file throws nothing and changes no read setting. Even so, ResetLinkvisible is forced
  // on and both list paths fall back, including one that names an existing file.
  ReadConfig(disk_, folder_ / "no_such.ini", Folder(), settings_);
  before.ResetLinkvisible = true;
  before.LastPlayerListUsed = Folder() + "players.txt";
  before.LastPoolsListUsed = Folder() + "sample_divisions.txt";
  EXPECT_EQ(Stored(settings_), Stored(before));
}

TEST_F(ConfigFileTest, MatchLengthIsHandedToItsOwnerInFileOrder) {
  std::vector<std::pair<int Settings::*, int>> stored;
  // The callback gets each MatchMins and MatchSecs value, clamped and in file order, so 45 arrives
  // as 30. Yuko still goes straight into the settings.
  Read({"MatchMins = 45", "Yuko = 12", "MatchSecs = 30", "matchmins = 4"},
       [&](int Settings::*field, int value) { stored.emplace_back(field, value); });
  const std::vector<std::pair<int Settings::*, int>> expected = {
      {&Settings::MatchMins, 30}, {&Settings::MatchSecs, 30}, {&Settings::MatchMins, 4}};
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(settings_.MatchMins, 5);  // the owner stores it, not the reader
  EXPECT_EQ(settings_.MatchSecs, 0);
  EXPECT_EQ(settings_.Yuko, 12);
}

// Every stored value away from its default, with list files that exist.
Settings Unusual(const std::string& players, const std::string& pools) {
  // Every value differs from its default, so a member written or read on the wrong line would
  // show.
  Settings s;
  s.MatchMins = 4;
  s.MatchSecs = 30;
  s.Yuko = 10;
  s.Wazari = 15;
  s.Ippon = 20;
  s.MajorSound = "/srv/judo/gong.wav";
  s.MinorSound = "BELL.WAV";
  s.ColourScheme = 255;
  s.ResetWarning = true;
  s.NeWazaWaitForRef = true;
  s.PlayersNamesDisplay = false;
  s.PlayersNamePopup = false;
  s.ResetLinkvisible = false;
  s.MONsterKosenRules = true;
  s.ManualControlSlaveScreenFont = true;
  s.SlaveScreenFontSize = 150;
  s.SecsToLeaveNewazaScore = 8;
  s.SecsToLeaveLastMatch = 45;
  s.LastPlayerListUsed = players;
  s.LastPoolsListUsed = pools;
  return s;
}

TEST_F(ConfigFileTest, WrittenFileReadsBackEverySettingWithTheLinksShown) {
  // Names with blanks and brackets must survive the round trip, and the list files exist so they
  // do not fall back.
  const Settings written =
      Unusual(MakeFile("players mat 2.txt"), MakeFile("divisions (senior).txt"));
  WriteConfig(disk_, IniPath(), written);
  Settings read;
  ReadConfig(disk_, IniPath(), Folder(), read);
  Settings expected = written;
  // Written as false, ResetLinkvisible reads back as true because every read forces it on.
  expected.ResetLinkvisible = true;
  EXPECT_EQ(Stored(read), Stored(expected));
}

TEST_F(ConfigFileTest, WrittenFileHasTheTwentyOneLinesInOrderWithCrLf) {
  const Settings s = Unusual("/srv/judo/players mat 2.txt", "/srv/judo/divisions.txt");
  WriteConfig(disk_, IniPath(), s);
  // The byte-for-byte comparison with the stored sample fixes the order, the spacing and the CRLF
  // ends.
  EXPECT_EQ(ReadFileBytes(IniPath()),
            ReadFileBytes(std::string(TK_TEST_DATA) + "/settings_written.ini"));
}

TEST_F(ConfigFileTest, WritingReplacesALongerOldFileCompletely) {
  std::string old;
  // One hundred lines make the old file longer than the new one, so any leftover tail would show.
  for (int i = 0; i < 100; ++i) old += "MinorSound = a long line left over from an old file\r\n";
  WriteFileBytes(IniPath(), old);
  WriteConfig(disk_, IniPath(), Settings{});
  const std::string text = ReadFileBytes(IniPath());
  EXPECT_EQ(text.find("left over"), std::string::npos);
  // MatchMins with its default of 5 comes first.
  EXPECT_EQ(text.substr(0, 15), "MatchMins = 5\r\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(ConfigFileTest, FailedWriteLeavesTheOldFileAndNamesThePath) {
  const std::string old = CrLf({"MatchMins = 3", "Yuko = 12"});
  WriteFileBytes(IniPath(), old);
  try {
    // While fullDisk lives, a file may not grow past 64 bytes. The settings text is longer, so the
    // write fails with "File too large".
    FileSizeLimit fullDisk(64);
    WriteConfig(disk_, IniPath(), Settings{});
    ADD_FAILURE() << "no error on a full disk";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + IniPath() + ": File too large");
  }
  EXPECT_EQ(ReadFileBytes(IniPath()), old);
  // Exactly one entry, judo.ini, must remain: nothing else the write created may be left in the
  // folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                          std::filesystem::directory_iterator()),
            1)
      << "a temporary file was left behind";
}

TEST_F(ConfigFileTest, WriteIntoAMissingFolderFailsWithTheFullPath) {
  // The "gone" folder is never created.
  const std::string path = folder_ / "gone/judo.ini";
  try {
    WriteConfig(disk_, path, Settings{});
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    // The message holds both the full path and the system's reason.
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path + ": No such file or directory");
  }
}

// ---- On a failing disk ---------------------------------------------------------

constexpr const char* kIni = "/judo/tavelkorn.ini";

// Each case uses a fresh in-memory disk holding an old file, so the cases cannot affect each
// other.
TEST(ConfigFileOnAFailingDisk, WriteNamesTheFileAndTheReasonAndKeepsTheOldFile) {
  struct Case {
    test::DiskFailure failure;
    std::string reason;
  };
  const Case cases[] = {
      {test::DiskFailure::Full, "No space left on device"},
      {test::DiskFailure::ReadOnlyFolder, "Permission denied"},
      {test::DiskFailure::PathIsFolder, "Is a directory"},
  };
  for (const Case& c : cases) {
    test::FailingFiles disk;
    disk.Put(kIni, "MatchMins = 3\r\n");
    disk.failure = c.failure;
    const auto before = disk.Contents();
    // Every kind of failure is reported as "Cannot create file", unlike the log, which reports
    // "write" or "open".
    EXPECT_EQ(FileErrorOf([&] { WriteConfig(disk, kIni, Settings{}); }),
              std::string("Cannot create file ") + kIni + ": " + c.reason);
    // The old contents must stay exactly as they were.
    EXPECT_EQ(disk.Contents(), before) << c.reason;
  }
}

// A disk whose files exist but cannot be read.
class UnreadableFiles : public test::MemoryFiles {
 public:
  // Put still stores the file, so the path exists while every read of it throws.
  std::string ReadBytes(const std::string& path) const override {
    throw FileError::Cannot("read", path, "Input/output error");
  }
};

TEST(ConfigFileOnAFailingDisk, UnreadableFileIsReportedAfterTheFallBacks) {
  UnreadableFiles disk;
  disk.Put(kIni, "MatchMins = 3\r\n");
  Settings settings;
  settings.ResetLinkvisible = false;
  // The folder is given without its trailing separator.
  EXPECT_EQ(FileErrorOf([&] { ReadConfig(disk, kIni, "/judo", settings); }),
            std::string("Cannot read file ") + kIni + ": Input/output error");
  // The read fails before any line is taken, so MatchMins keeps its default of 5, while the
  // fallbacks and ResetLinkvisible were applied all the same.
  EXPECT_EQ(settings.MatchMins, 5);
  EXPECT_EQ(settings.LastPlayerListUsed, "/judo/players.txt");
  EXPECT_EQ(settings.LastPoolsListUsed, "/judo/sample_divisions.txt");
  EXPECT_TRUE(settings.ResetLinkvisible);
}

}  // namespace
}  // namespace tk
