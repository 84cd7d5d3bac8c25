// The player file, the clean-up and the sort, on texts and records alone.
#include <gtest/gtest.h>

#include "players/list_paths.h"
#include "players/player_list.h"
#include "support/fixtures.h"
#include "util/errors.h"

namespace tk {
namespace {

using test::Fixture;

// Builds a record from the given texts in field order. The fields not given stay empty, so
// Record({"a"}) equals a record with only its first name set.
PlayerRecord Record(std::initializer_list<std::string> fields) {
  PlayerRecord record;
  std::size_t i = 0;
  for (const std::string& field : fields) record.fields[i++] = field;
  return record;
}

std::vector<std::string> Column(const PlayerRows& rows, PlayerField field) {
  std::vector<std::string> texts;
  for (const PlayerRecord& row : rows) texts.push_back(row[field]);
  return texts;
}

// Lines end at CR LF, at a lone CR, at the end of the text or at character 26, which ends the
// whole file. A lone LF stays in the field, TABs split fields with nothing trimmed, and only the
// first eleven fields are kept.
TEST(PlayerFileTest, LinesAreSplitAtTabsIntoElevenFields) {
  struct Case {
    const char* name;
    std::string bytes;
    PlayerRows rows;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"three fields", "Ann\tLee\t12\r\n", {Record({"Ann", "Lee", "12"})}},
      {"no TAB: all first name", "solo\r\n", {Record({"solo"})}},
      {"blank line: an empty record", "a\r\n\r\nb\r\n", {Record({"a"}), {}, Record({"b"})}},
      {"last line without CR LF", "a\r\nb", {Record({"a"}), Record({"b"})}},
      {"lone CR ends a line", "a\rb\r", {Record({"a"}), Record({"b"})}},
      {"lone LF stays in the text", "a\nb\tc\r\n", {Record({"a\nb", "c"})}},
      {"character 26 ends the file",
       "a\r\n\x1A"
       "b\r\n",
       {Record({"a"})}},
      {"nothing trimmed", " a \t b\r\n", {Record({" a ", " b"})}},
      {"fields beyond the eleventh dropped",
       "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\r\n",
       {Record({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParsePlayerFile(c.bytes), c.rows) << c.name;
  }
}

// Every field, the last one included, is followed by a TAB. With eleven fields, "ann", "lee" and
// "12" take three TABs and the eight empty fields take eight more, then CR LF. Reading the text
// back gives the same rows.
TEST(PlayerFileTest, EveryLineIsElevenTabEndedFieldsAndCrLf) {
  const PlayerRows rows = {Record({"ann", "lee", "12"}), {}};
  EXPECT_EQ(PlayerFileText(rows),
            "ann\tlee\t12\t\t\t\t\t\t\t\t\t\r\n"
            "\t\t\t\t\t\t\t\t\t\t\t\r\n");
  EXPECT_EQ(ParsePlayerFile(PlayerFileText(rows)), rows);
}

// The fixture holds capitals, short lines, a blank line and names outside
// ASCII; cleaned and sorted it is the normalised fixture, byte for byte.
TEST(PlayerFileTest, TheSampleNormalisesToTheNormalisedFixture) {
  // The sample has five records before the clean-up; cleaning and sorting by first name must give
  // the normalised fixture byte for byte.
  PlayerRows rows = ParsePlayerFile(Fixture("players_sample.txt"));
  ASSERT_EQ(rows.size(), 5u);
  CleanupRows(rows);
  SortRows(rows, static_cast<int>(PlayerField::firstName));
  EXPECT_EQ(PlayerFileText(rows), Fixture("players_normalised.txt"));
}

// Empty records are removed, but a list with only empty records keeps one, so the list is never
// left with no row.
TEST(CleanupTest, EmptyRecordsGoButOneRecordStays) {
  PlayerRows allEmpty(4);
  CleanupRows(allEmpty);
  EXPECT_EQ(allEmpty, PlayerRows(1));

  // The two empty records are dropped and the text is lower-cased.
  PlayerRows some = {{}, Record({"A"}), {}, Record({"", "B"}), {}};
  CleanupRows(some);
  EXPECT_EQ(some, (PlayerRows{Record({"a"}), Record({"", "b"})}));
}

// Only A to Z are lower-cased; the bytes of letters outside ASCII are left as they are.
TEST(CleanupTest, LowerCasesAsciiLettersOnly) {
  PlayerRows rows = {Record({"ZO\xC3\x8B", "\xC3\x98YVIND", "Yes"})};
  CleanupRows(rows);
  EXPECT_EQ(rows[0], Record({"zo\xC3\x8B", "\xC3\x98yvind", "yes"}));
}

// PlayerHeading takes the column and the sort column, and adds " *" only when they are equal.
// Column 8 has no heading text.
TEST(CleanupTest, TheSortColumnsHeadingCarriesTheMarkOnce) {
  EXPECT_EQ(PlayerHeading(1, 1), "Lastname *");
  EXPECT_EQ(PlayerHeading(0, 1), "Firstname");
  EXPECT_EQ(PlayerHeading(9, 9), "Manual *");
  EXPECT_EQ(PlayerHeading(8, 0), "");
  EXPECT_EQ(PlayerColumnWidth(0), 84);
  EXPECT_EQ(PlayerColumnWidth(3), 40);
  EXPECT_EQ(PlayerColumnWidth(9), 50);
}

// Ages compare as numbers, so 9 comes before 10, and an empty age comes first. The two rows aged
// 10 keep their order, a before d.
TEST(SortTest, AgesSortAsNumbersWithEmptyFirstAndEqualKeysInOrder) {
  PlayerRows rows = {Record({"a", "", "10"}), Record({"b", "", "9"}), Record({"c", "", ""}),
                     Record({"d", "", "10"})};
  SortRows(rows, static_cast<int>(PlayerField::age));
  EXPECT_EQ(Column(rows, PlayerField::firstName), (std::vector<std::string>{"c", "b", "a", "d"}));
}

// Byte order puts the empty text first. Capital Z (0x5A) sorts before lower-case l, "le" before
// "lee", and names starting with bytes above 0x7F last. The two "lee" rows keep their order, 1
// before 5.
TEST(SortTest, TextsCompareByteByByteWithTheEmptyTextFirst) {
  PlayerRows rows = {Record({"1", "lee"}),
                     Record({"2",
                             "\xC3\x91\xC3\xBA\xC3\xB1"
                             "ez"}),
                     Record({"3", ""}),
                     Record({"4", "le"}),
                     Record({"5", "lee"}),
                     Record({"6", "Zed"})};
  SortRows(rows, static_cast<int>(PlayerField::lastName));
  EXPECT_EQ(Column(rows, PlayerField::firstName),
            (std::vector<std::string>{"3", "6", "4", "1", "5", "2"}));
}

// The naive sort exchanged rows up to the bad key before it stopped.
TEST(SortTest, AKeyThatIsNoWholeNumberLeavesTheRowsAsTheyWere) {
  // Each bad key fails the number conversion. The message quotes the key with a 0 put in front,
  // which is why "-3" also fails: "0-3" is not an integer. " 12" fails because of its leading
  // blank, and "99999999999" fails as well.
  for (const std::string bad : {"45.5", " 12", "-3", "12a", "99999999999"}) {
    PlayerRows rows = {Record({"z", "", "", "50"}), Record({"y", "", "", "40"}),
                       Record({"x", "", "", bad})};
    const PlayerRows before = rows;
    try {
      SortRows(rows, static_cast<int>(PlayerField::weight));
      ADD_FAILURE() << bad << " sorted";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()), "'0" + bad + "' is not a valid integer value");
    }
    // The rows must come back unchanged, so no row may be moved before the bad key is found.
    EXPECT_EQ(rows, before) << bad;
  }
}

// "12 " sorts as 12, so 3 comes first: blanks after the digits are accepted, unlike the leading
// blank above.
TEST(SortTest, TrailingBlanksOfANumberAreIgnored) {
  PlayerRows rows = {Record({"a", "", "", "", "", "", "", "", "", "12 "}),
                     Record({"b", "", "", "", "", "", "", "", "", "3"})};
  SortRows(rows, static_cast<int>(PlayerField::manualOrder));
  EXPECT_EQ(Column(rows, PlayerField::firstName), (std::vector<std::string>{"b", "a"}));
}

// FolderOfPath keeps the trailing slash and gives empty text for a bare name. WithTxtExtension
// replaces only the last extension or adds one. ResolveInFolder puts a bare name into the folder,
// adding a slash when the folder has none, and leaves a path starting with "/" as it is.
TEST(ListPathsTest, FolderNameExtensionAndBareNames) {
  EXPECT_EQ(FolderOfPath("/judo/team.csv"), "/judo/");
  EXPECT_EQ(BareNameOfPath("/judo/team.csv"), "team.csv");
  EXPECT_EQ(FolderOfPath("team.csv"), "");
  EXPECT_EQ(WithTxtExtension("team.csv"), "team.txt");
  EXPECT_EQ(WithTxtExtension("team"), "team.txt");
  EXPECT_EQ(WithTxtExtension("mat.2.list"), "mat.2.txt");
  EXPECT_EQ(ResolveInFolder("mat2.txt", "/opt/tk"), "/opt/tk/mat2.txt");
  EXPECT_EQ(ResolveInFolder("/srv/mat2.txt", "/opt/tk/"), "/srv/mat2.txt");
}

}  // namespace
}  // namespace tk
