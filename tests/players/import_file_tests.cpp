// Entry lists as spreadsheet programs save them: the text decoded, split into
// records and fields, and the players taken from the chosen columns.
#include "players/import_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixtures.h"

namespace tk {
namespace {

using namespace std::string_literals;
using Records = std::vector<ImportRecord>;

// The first six fields of each row, as the import fills them.
std::vector<std::vector<std::string>> Fields(const PlayerRows& rows) {
  // Copies only the first kImportedFields of each record, so the comparisons below see just what
  // the import filled from the file; the inner loop fails the test if any later field, up to
  // kPlayerFields, holds text.
  std::vector<std::vector<std::string>> fields;
  for (const PlayerRecord& row : rows) {
    fields.emplace_back(row.fields.begin(), row.fields.begin() + kImportedFields);
    for (int f = kImportedFields; f < kPlayerFields; ++f) {
      EXPECT_EQ(row.fields[static_cast<std::size_t>(f)], "") << "field " << f;
    }
  }
  return fields;
}

// Column numbers start at 1: with the default list, field 0 comes from the first column of a line,
// field 1 from the second, and so on. TheMappingNotApplicableAndTheGenderM below shows this, where
// column 1 gives "a", the first field of its line.
ImportChoices Choose(ImportDelimiter delimiter, bool headingRow,
                     std::array<int, kImportedFields> columns = {1, 2, 3, 4, 5, 6}) {
  ImportChoices choices;
  choices.columns = columns;
  choices.delimiter = delimiter;
  choices.headingRow = headingRow;
  return choices;
}

// Each case pairs raw file bytes with the UTF-8 text and the encoding DecodeImportText must
// report, and every case also expects an empty error.
TEST(ImportTextTest, DecodesWhatSpreadsheetProgramsWrite) {
  struct Case {
    std::string bytes;
    std::string text;
    TextEncoding encoding;
  };
  // Cases whose bytes hold zero bytes use the s suffix, so the std::string keeps them; a plain
  // literal would end at the first zero. The byte-order mark never reaches the text, and bytes
  // that do not form valid UTF-8 are read as Windows-1252. In the last case the character 26 ends
  // the text, so the zeros after it are not read.
  const std::vector<Case> cases = {
      {"Zo\xC3\xAB", "Zo\xC3\xAB", TextEncoding::Utf8},
      {"\xEF\xBB\xBFZo\xC3\xAB", "Zo\xC3\xAB", TextEncoding::Utf8WithMark},
      // The mark put before text of another code page: the text is still read.
      {"\xEF\xBB\xBFZo\xEB", "Zo\xC3\xAB", TextEncoding::Windows1252},
      {"Zo\xEB M\xFCller \x80 \x92 \x81",
       "Zo\xC3\xAB M\xC3\xBCller \xE2\x82\xAC \xE2\x80\x99 \xEF\xBF\xBD",
       TextEncoding::Windows1252},
      // Looks like UTF-8 but is not: an overlong form and a lone continuation byte.
      {"\xC0\xAE", "\xC3\x80\xC2\xAE", TextEncoding::Windows1252},
      {"a\xA9", "a\xC2\xA9", TextEncoding::Windows1252},
      {"\xFF\xFEZ\0o\0\xEB\0\r\0\n\0=\xD8\x4B\xDF"s, "Zo\xC3\xAB\r\n\xF0\x9F\x9D\x8B",
       TextEncoding::Utf16LittleEndian},
      {"\xFE\xFF\0Z\0\xEB"s, "Z\xC3\xAB", TextEncoding::Utf16BigEndian},
      {"ann\x1A\0\0"s, "ann", TextEncoding::Utf8},
  };
  // PrintToString adds the case's bytes, escaped, to each failure message, because raw bytes may
  // not print.
  for (const Case& c : cases) {
    const DecodedText decoded = DecodeImportText(c.bytes);
    EXPECT_EQ(decoded.text, c.text) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.error, "") << testing::PrintToString(c.bytes);
  }
}

// A spreadsheet's own file (here the start of a zipped workbook) is no text:
// nothing of it is imported.
TEST(ImportTextTest, ASpreadsheetsOwnFileIsRefused) {
  // The s suffix keeps the zero bytes of the header inside the string.
  const std::string workbook = "PK\x03\x04\x14\0\x06\0"s + std::string(100, 'x');
  // The error names the first byte that rules the input out as text, with its offset counted from
  // zero. The two letters sit at offsets 0 and 1, so byte 0x03 is at offset 2.
  EXPECT_EQ(DecodeImportText(workbook).error,
            "it is not a text file (byte 0x03 at offset 2): save the list from the spreadsheet "
            "as TAB or comma delimited text");
  // ReadImportFile on the same bytes returns the decoding error and no rows, so a refused file
  // adds no player.
  const ImportRead read = ReadImportFile(workbook, Choose(ImportDelimiter::Comma, false));
  EXPECT_TRUE(read.rows.empty());
  EXPECT_NE(read.error, "");
}

TEST(ImportRecordsTest, CommaDelimitedFollowsTheCommonQuotingRules) {
  struct Case {
    std::string text;
    Records records;
  };
  // A quoted field keeps its commas, and a doubled quote inside it becomes one quote. A line end
  // inside quotes becomes one space, whether it is CR LF, a lone LF or a lone CR. A line end after
  // the last record adds no record, but a blank line gives a record of one empty field. An
  // unclosed quote runs to the end of the text. Character 26 ends the text, and empty text gives
  // no records.
  const std::vector<Case> cases = {
      {"a,b,c", {{"a", "b", "c"}}},
      {"a,\"b, c\",d\r\n", {{"a", "b, c", "d"}}},
      {"\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
      {"\"two\r\nlines\",x\r\ny", {{"two lines", "x"}, {"y"}}},
      {"\"two\nlines\"\n\"and\rthree\"", {{"two lines"}, {"and three"}}},
      {"a,,\r\n,\r\n\r\n", {{"a", "", ""}, {"", ""}, {""}}},
      {"o\"neil,x", {{"o\"neil", "x"}}},  // a quote inside a field stays
      {"\"ab\"cd,x", {{"abcd", "x"}}},    // text after the closing quote is kept
      {"\"a\tb\",c", {{"a b", "c"}}},     // no TAB inside a field
      {"\"open,to the end\r\nx", {{"open,to the end x"}}},
      {"a\rb\nc\r\n", {{"a"}, {"b"}, {"c"}}},
      {"a\x1A"
       "b",
       {{"a"}}},
      {"", {}},
  };
  // Each case is split with the comma delimiter and compared record by record and field by field.
  for (const Case& c : cases) {
    EXPECT_EQ(SplitImportRecords(c.text, ImportDelimiter::Comma), c.records)
        << testing::PrintToString(c.text);
  }
}

TEST(ImportRecordsTest, TabDelimitedSplitsAtEveryTabAndKeepsQuotes) {
  struct Case {
    std::string text;
    Records records;
  };
  // With TAB, quotes are plain text and a comma does not split. Spaces are not trimmed, a TAB at
  // the end of a line gives an empty last field, and a lone LF or a final CR ends a record, as
  // with commas.
  const std::vector<Case> cases = {
      {"a\tb\tc\r\n", {{"a", "b", "c"}}},
      {" a \t\"b, c\"\t\r\n", {{" a ", "\"b, c\"", ""}}},
      {"a,b\nc\td\r", {{"a,b"}, {"c", "d"}}},
      {"\r\n\r\n", {{""}, {""}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitImportRecords(c.text, ImportDelimiter::Tab), c.records)
        << testing::PrintToString(c.text);
  }
  // The third argument caps the number of records returned: with 2, the third line of the text is
  // not split.
  EXPECT_EQ(SplitImportRecords("a\nb\nc\n", ImportDelimiter::Tab, 2), (Records{{"a"}, {"b"}}));
}

// The heading row is chosen, so the file's first line is not among the rows, and the mark in front
// of the text is reported as Utf8WithMark.
TEST(ImportFileTest, AnExcelUtf8CsvWithAHeadingRow) {
  const ImportRead read =
      ReadImportFile(test::Fixture("import_excel_utf8.csv"), Choose(ImportDelimiter::Comma, true));
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.encoding, TextEncoding::Utf8WithMark);
  // A blank line of the file still comes back here as a row of six empty fields; ImportTest shows
  // that this row is gone only once the players are added to the list.
  EXPECT_EQ(Fields(read.rows),
            (std::vector<std::vector<std::string>>{
                {"Ann", "Lee", "12", "38", "F", "Judo Club North, Eastside"},
                {"Bo", "O'Neil", "14", "45", "M", "The \"Kano\" Dojo"},
                {"\xC3\x89lodie", "Dupr\xC3\xA9", "13", "40", "F", "Club de Lyon"},
                {"", "", "", "", "", ""},
                {"Cy", "Ng", "15", "50", "M", "Tiger Judo"},
            }));
}

// TAB is chosen, so quotes in a field are kept as written, and the club's quotes and comma stay in
// one field. The text is returned as UTF-8.
TEST(ImportFileTest, AWindows1252TabFileKeepsItsAccentsAndQuotes) {
  const ImportRead read =
      ReadImportFile(test::Fixture("import_excel_1252.txt"), Choose(ImportDelimiter::Tab, true));
  EXPECT_EQ(read.encoding, TextEncoding::Windows1252);
  EXPECT_EQ(Fields(read.rows),
            (std::vector<std::vector<std::string>>{
                {"Zo\xC3\xAB", "M\xC3\xBCller", "12", "38", "F", "Judo Club K\xC3\xB6ln"},
                {"Jos\xC3\xA9",
                 "Nu\xC3\xB1"
                 "ez",
                 "14", "45", "M", "\"Dojo, Madrid\""},
                {"", "", "", "", "", ""},
                {"Fran\xC3\xA7ois", "L\xE2\x80\x99Heureux", "16", "60", "M",
                 "Montr\xC3\xA9"
                 "al \xE2\x80\x93 Est"},
            }));
}

// A file with line feeds only, as programs on this platform write it, gives
// one player per line too; missing columns give empty fields.
TEST(ImportFileTest, LineFeedEndsAndShortLines) {
  const ImportRead read =
      ReadImportFile(test::Fixture("import_calc_lf.csv"), Choose(ImportDelimiter::Comma, false));
  // Without a heading row the first line is a player too, and a quote inside an unquoted field
  // stays part of the name.
  EXPECT_EQ(Fields(read.rows), (std::vector<std::vector<std::string>>{
                                   {"Ann", "Lee", "12", "", "", ""},
                                   {"Bo \"Bob\"", "Kim", "14", "", "", ""},
                                   {"Cy Ng", "", "", "", "", ""},
                                   {"Di", "Fox", "", "", "", ""},
                               }));
}

// The file has one line of five TAB-separated fields, then a blank line. Each case maps the six
// imported fields to file columns differently.
TEST(ImportFileTest, TheMappingNotApplicableAndTheGenderM) {
  const std::string file = "a\tb\tc\td\te\r\n\r\n";
  struct Case {
    std::array<int, kImportedFields> columns;
    std::vector<std::vector<std::string>> fields;
  };
  // kNotApplicable leaves a field empty, except the gender, which then becomes "M". A column past
  // the line's last field gives empty text, and one column may feed several fields. Traced for the
  // second case on "a b c d e": column 10 gives "", column 1 "a", not applicable "", column 2 "b",
  // and column 3 "c" twice. Its blank line gives all empty texts, with no "M", because its gender
  // comes from a column.
  const std::vector<Case> cases = {
      // Gender not applicable: "M", also for the blank line.
      {{1, 2, 3, 4, kNotApplicable, 5},
       {{"a", "b", "c", "d", "M", "e"}, {"", "", "", "", "M", ""}}},
      // Column 10 of a file of five columns; fields taken in any order.
      {{10, 1, kNotApplicable, 2, 3, 3}, {{"", "a", "", "b", "c", "c"}, {"", "", "", "", "", ""}}},
  };
  // The same file is read with each mapping, with TAB and no heading row.
  for (const Case& c : cases) {
    const ImportRead read = ReadImportFile(file, Choose(ImportDelimiter::Tab, false, c.columns));
    EXPECT_EQ(Fields(read.rows), c.fields);
  }
}

TEST(ImportPreviewTest, ShowsTheFirstRecordsInTheColumnsWithTheirFields) {
  const DecodedText decoded = DecodeImportText(test::Fixture("import_excel_utf8.csv"));
  // The first two fields swap columns and the age takes none. File column 1 then feeds the last
  // name, column 2 the first name, and column 3 no field.
  ImportChoices choices = Choose(ImportDelimiter::Comma, true, {2, 1, kNotApplicable, 4, 5, 6});
  // The last argument caps the preview at two records. The heading line is returned on its own and
  // is not counted among them.
  ImportPreview preview = PreviewImport(decoded, choices, 2);
  // Each heading is "Column", the column number, a line feed and the name of the field that column
  // feeds, or "-" for a column no field uses.
  EXPECT_EQ(preview.columnHeadings,
            (std::vector<std::string>{"Column 1\nlast name", "Column 2\nfirst name", "Column 3\n-",
                                      "Column 4\nweight", "Column 5\ngender",
                                      "Column 6\nclub or state"}));
  ASSERT_TRUE(preview.headingRow);
  EXPECT_EQ(preview.headingRow->at(0), "First name");
  EXPECT_EQ(preview.records, (Records{{"Ann", "Lee", "12", "38", "F", "Judo Club North, Eastside"},
                                      {"Bo", "O'Neil", "14", "45", "M", "The \"Kano\" Dojo"}}));
  // The note tells the operator which encoding the decoder found.
  EXPECT_EQ(preview.note, "Read as UTF-8 with byte-order mark");

  // TAB on a comma file: one column, and the columns chosen still show.
  choices.delimiter = ImportDelimiter::Tab;
  choices.headingRow = false;
  // The club now comes from column 9, so the headings run to column 9.
  choices.columns = {1, 2, 3, 4, 5, 9};
  preview = PreviewImport(decoded, choices, 1);
  EXPECT_FALSE(preview.headingRow);
  // The headings follow the highest column chosen, not the width of the file.
  ASSERT_EQ(preview.columnHeadings.size(), 9u);
  EXPECT_EQ(preview.columnHeadings[8], "Column 9\nclub or state");
  // With TAB no comma splits, so the file's heading line stays one field. Without the heading row,
  // that line is the first record.
  EXPECT_EQ(preview.records.at(0).at(0), "First name,Last name,Age,Weight,Gender,Club");
  // The record is padded with empty fields to the nine columns shown.
  EXPECT_EQ(preview.records.at(0).size(), 9u);
}

}  // namespace
}  // namespace tk
