// The import of spreadsheet exports. The first two bytes of the input choose
// the delimiter, the heading row and the columns; the rest is the file. Any
// bytes decode to well-formed UTF-8 or are refused as no text; the records of
// either delimiter agree with a simple reference splitter, hold no TAB or line
// break, and a comma-delimited file written back with every field quoted
// reads as the same records; the players read take each field from its
// chosen column, with "M" for a gender not applicable.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "players/import_file.h"

namespace tk::fuzz {
namespace {

using Records = std::vector<ImportRecord>;

std::string Story(const Records& records) {
  std::string story;
  for (const ImportRecord& record : records) {
    story += "\n ";
    for (const std::string& field : record) story += " [" + Shown(field) + "]";
  }
  return story;
}

// A plain check of well-formed UTF-8, by code point ranges.
bool WellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size()) return false;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(k) & 0xC0) != 0x80) return false;
      c = (c << 6) | (byte(k) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

// The reference splitter for text without quotes: lines end at CR LF, CR or
// LF (no empty record after the last), fields at the delimiter.
Records ReferenceSplit(std::string_view text, char delimiter) {
  Records records;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", i), text.size());
    ImportRecord& record = records.emplace_back(1);
    for (const char c : text.substr(i, end - i)) {
      if (c == delimiter) {
        record.emplace_back();
      } else {
        record.back() += c == '\t' ? ' ' : c;
      }
    }
    i = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return records;
}

std::string QuotedCsv(const Records& records) {
  std::string text;
  for (const ImportRecord& record : records) {
    for (std::size_t f = 0; f < record.size(); ++f) {
      text += f == 0 ? "\"" : ",\"";
      for (const char c : record[f]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
      text += '"';
    }
    text += "\r\n";
  }
  return text;
}

ImportChoices ChoicesFrom(std::string_view& input) {
  ImportChoices choices;
  if (input.size() < 2) return choices;
  const auto a = static_cast<unsigned char>(input[0]);
  const auto b = static_cast<unsigned char>(input[1]);
  choices.delimiter = a & 1 ? ImportDelimiter::Comma : ImportDelimiter::Tab;
  choices.headingRow = (a & 2) != 0;
  for (std::size_t f = 0; f < choices.columns.size(); ++f) {
    choices.columns[f] = static_cast<int>((b + f * (a >> 2)) % (kImportColumns + 1));
  }
  input.remove_prefix(2);
  return choices;
}

void CheckRecords(const std::string& text) {
  for (const ImportDelimiter delimiter : {ImportDelimiter::Tab, ImportDelimiter::Comma}) {
    const Records records = SplitImportRecords(text, delimiter);
    for (const ImportRecord& record : records) {
      Check(!record.empty(), "a record has a field", Story(records));
      for (const std::string& field : record) {
        Check(field.find_first_of("\t\r\n") == std::string::npos, "no TAB or break in a field",
              Story(records));
      }
    }
    const bool comma = delimiter == ImportDelimiter::Comma;
    if (!comma || text.find('"') == std::string::npos) {
      Check(records == ReferenceSplit(text, comma ? ',' : '\t'), "agrees with the reference",
            Shown(text) + Story(records));
    }
    if (comma) {
      Check(SplitImportRecords(QuotedCsv(records), delimiter) == records,
            "quoted and read back", Story(records));
    }
    const std::size_t most = records.size() / 2;
    Check(SplitImportRecords(text, delimiter, most) == Records(records.begin(), records.begin() +
                                                                   static_cast<long>(most)),
          "the first records are the same records");
  }
}

void CheckPlayers(std::string_view bytes, const std::string& text, const ImportChoices& choices) {
  const ImportRead read = ReadImportFile(bytes, choices);
  Check(read.error.empty(), "a text file imports");
  Records records = SplitImportRecords(text, choices.delimiter);
  if (choices.headingRow && !records.empty()) records.erase(records.begin());
  Check(read.rows.size() == records.size(), "one player per record after the headings");
  constexpr std::size_t kGender = static_cast<std::size_t>(PlayerField::gender);
  for (std::size_t r = 0; r < records.size(); ++r) {
    const PlayerRecord& row = read.rows[r];
    for (std::size_t f = 0; f < row.fields.size(); ++f) {
      std::string expected;
      if (f < choices.columns.size()) {
        const auto column = static_cast<std::size_t>(choices.columns[f]);
        if (column == kNotApplicable && f == kGender) expected = "M";
        if (column != kNotApplicable && column <= records[r].size()) {
          expected = records[r][column - 1];
        }
      }
      Check(row.fields[f] == expected, "each field from its column",
            "record " + std::to_string(r) + " field " + std::to_string(f));
    }
  }
}

}  // namespace

void FuzzOne(std::string_view input) {
  const ImportChoices choices = ChoicesFrom(input);
  const DecodedText decoded = DecodeImportText(input);
  if (!decoded.error.empty()) {
    Check(!ReadImportFile(input, choices).error.empty(), "no text, nothing imported");
    return;
  }
  Check(WellFormedUtf8(decoded.text), "decoded to UTF-8", Shown(decoded.text));
  Check(decoded.text.find('\x1A') == std::string::npos, "the text ends at character 26");
  if (decoded.encoding == TextEncoding::Utf8) {
    Check(decoded.text == input.substr(0, input.find('\x1A')), "UTF-8 stays as it is");
  }
  CheckRecords(decoded.text);
  CheckPlayers(input, decoded.text, choices);
}

}  // namespace tk::fuzz
