// Entry lists from spreadsheets: the text of a file a spreadsheet program
// saved as TAB or comma delimited text, split into records and fields, and
// the players taken from the columns the operator chose. Pure functions of
// bytes, so that any file can be fed to the reader (tests, fuzzing); the
// owner PlayerImport does the file and dialog work.
//
// The text is decoded first: UTF-8 (a byte-order mark dropped), UTF-16 with
// its byte-order mark (a spreadsheet's "Unicode text"), and anything that is
// not valid UTF-8 as Windows-1252, what older spreadsheet programs write, so
// accented names arrive intact. A comma-delimited file follows the common
// quoting rules; a TAB-delimited one is split at every TAB, quotes and all.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/player_list.h"

namespace tk {

enum class ImportDelimiter { Tab, Comma };

// The six fields an import fills, in the order of the dialog's choices.
inline constexpr int kImportedFields = 6;  // firstName .. club
// "Column  1" to "Column 10"; 0 stands for "Not Applicable".
inline constexpr int kImportColumns = 10;
inline constexpr int kNotApplicable = 0;

struct ImportChoices {
  // Per field, firstName to club: the column it is taken from, or kNotApplicable.
  std::array<int, kImportedFields> columns{1, 2, 3, 4, 5, 6};
  ImportDelimiter delimiter = ImportDelimiter::Tab;
  bool headingRow = false;  // "First row is headings only"
  bool operator==(const ImportChoices&) const = default;
};

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian, Windows1252 };
// "UTF-8", "Windows-1252", ...
const char* EncodingName(TextEncoding encoding);

struct DecodedText {
  std::string text;  // UTF-8
  TextEncoding encoding = TextEncoding::Utf8;
  // Not empty when the bytes are no text (a spreadsheet's own file format,
  // a picture): why, in the program's words.
  std::string error;
};
DecodedText DecodeImportText(std::string_view bytes);

// The fields of one record (one line, or more when a quoted field holds line
// breaks). A field never holds a TAB or a line break: each becomes a space.
using ImportRecord = std::vector<std::string>;

// The records of decoded text, at most `maxRecords`. A CR, a CR LF or an LF
// ends a line and a character 26 ends the text; a text ending with a line
// break has no empty record after it. Comma: a field opening with a quote
// runs to the closing quote, holding commas and line breaks, a doubled quote
// standing for one; the quotes are removed. TAB: fields are split at every
// TAB and kept as they stand.
std::vector<ImportRecord> SplitImportRecords(std::string_view text, ImportDelimiter delimiter,
                                             std::size_t maxRecords = SIZE_MAX);

// The players of a file as the import appends them, before the clean-up: one
// record per line after the heading row (when ticked), fields 0 to 5 from the
// chosen columns (a missing column gives an empty field; "Not Applicable"
// gives an empty field, and the gender "M"), fields 6 to 10 empty.
struct ImportRead {
  PlayerRows rows;
  TextEncoding encoding = TextEncoding::Utf8;
  std::string error;  // not empty: nothing to import
};
ImportRead ReadImportFile(std::string_view bytes, const ImportChoices& choices);

// The first records of a file as the dialog previews them.
struct ImportPreview {
  // "Column 1" and the fields taken from it, one per column shown.
  std::vector<std::string> columnHeadings;
  std::optional<ImportRecord> headingRow;  // dropped by the import
  std::vector<ImportRecord> records;       // each cut or filled to the columns shown
  std::string note;                        // the encoding, or why nothing can be imported
};
ImportPreview PreviewImport(const DecodedText& decoded, const ImportChoices& choices,
                            std::size_t records);

}  // namespace tk
