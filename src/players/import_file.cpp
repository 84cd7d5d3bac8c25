/*
 * Turns the raw bytes of a spreadsheet export into players. DecodeImportText picks an encoding and
 * produces UTF-8; SplitImportRecords cuts that text into records with TabRecord or CommaRecord;
 * ReadImportFile maps the chosen columns onto player fields; and PreviewImport shows the first
 * records under column headings. Decoding and splitting both stop at the first character 26. A
 * decoding error stops both the read and the preview before any splitting. Nothing here touches
 * files or dialogs: each function works only on the bytes or text it is given.
 */
#include "players/import_file.h"

#include <algorithm>

#include "platform/files.h"

namespace tk {

namespace {

constexpr char kEndOfFile = 26;
constexpr char32_t kReplacement = 0xFFFD;

// ---- Decoding ---------------------------------------------------------------

void AppendUtf8(std::string& out, char32_t c) {
  // Encodes one code point as one to four UTF-8 bytes, chosen by its range. For example, U+00E9 is
  // below 0x800, so it gives 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view bytes) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // Walks one sequence at a time. The lead byte fixes the length, the second byte must lie in
  // [low, high], and every further byte must be a continuation byte of the form 10xxxxxx.
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char lead = at(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // E0 needs a second byte of at least A0, else it would be an overlong form of a shorter
      // code. ED stops at 9F, which keeps out U+D800 to U+DFFF.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // F0 needs at least 90 to rule out overlong four-byte forms, and F4 stops at 8F so that
      // nothing lies above U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // Reached by a continuation byte used as a lead, by C0 and C1 (which could only start
      // overlong forms), and by F5 and up.
      return false;
    }
    // The length check comes first, so a sequence cut off at the end of the bytes is rejected
    // rather than read past.
    if (i + length > bytes.size() || at(i + 1) < low || at(i + 1) > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if ((at(i + k) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes read as U+FFFD.
constexpr char32_t kWindows1252High[32] = {
    0x20AC,       kReplacement, 0x201A, 0x0192, 0x201E, 0x2026,       0x2020, 0x2021,
    0x02C6,       0x2030,       0x0160, 0x2039, 0x0152, kReplacement, 0x017D, kReplacement,
    kReplacement, 0x2018,       0x2019, 0x201C, 0x201D, 0x2022,       0x2013, 0x2014,
    0x02DC,       0x2122,       0x0161, 0x203A, 0x0153, kReplacement, 0x017E, 0x0178};

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  // The reserve allows for bytes that grow to two or three UTF-8 bytes.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    // Bytes below 0x80 and from 0xA0 up are their own code points; only 0x80 to 0x9F go through
    // the table.
    AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kWindows1252High[c - 0x80] : char32_t{c});
  }
  return out;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  // Reads two-byte units; an odd last byte is left out.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600. The test i + 3 < size makes sure the second unit is complete.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t next = unit(i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
        i += 2;
        continue;
      }
    }
    // Any surrogate that is not part of a pair becomes U+FFFD, so the output stays valid UTF-8.
    AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
  }
  return out;
}

// ---- Records ----------------------------------------------------------------

// A field of a player never holds a TAB or a line break.
char FieldChar(char c) {
  return c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

// The length of the line break at `i` (CR LF counts as one), or 0.
std::size_t LineBreakAt(std::string_view text, std::size_t i) {
  if (text[i] == '\n') return 1;
  if (text[i] != '\r') return 0;
  return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// One TAB-delimited record from `i`, which moves past its line break.
ImportRecord TabRecord(std::string_view text, std::size_t& i) {
  // Starts with one empty field, so an empty line gives a record of one empty field, and each TAB
  // adds one more: a TAB TAB b gives "a", "", "b".
  ImportRecord fields(1);
  for (; i < text.size(); ++i) {
    if (const std::size_t lineBreak = LineBreakAt(text, i)) {
      // The break is consumed here, so the next call starts on the following line and a break at
      // the end of the text leaves nothing for another record.
      i += lineBreak;
      break;
    }
    if (text[i] == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += text[i];
    }
  }
  return fields;
}

// One comma-delimited record from `i`, which moves past its line break.
ImportRecord CommaRecord(std::string_view text, std::size_t& i) {
  ImportRecord fields(1);
  bool quoted = false;
  // fieldStart is true only before a field's first character. A quote there opens quoted mode; a
  // quote anywhere else is kept as text.
  bool fieldStart = true;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote stands for one quote and a lone quote ends the quoting.
      // Characters after it are appended unquoted, so "Smith, J",12 gives Smith, J and 12.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else if (const std::size_t lineBreak = LineBreakAt(text, i)) {
        fields.back() += ' ';
        // A quoted line break becomes one space. Only lineBreak - 1 is skipped here because the
        // loop's ++i takes the last character, so CR LF also yields a single space. A quote that
        // never closes draws the rest of the text into this field.
        i += lineBreak - 1;
      } else {
        fields.back() += FieldChar(c);
      }
      continue;
    }
    // Outside quotes, a break ends the record and is consumed, as in TabRecord.
    if (const std::size_t lineBreak = LineBreakAt(text, i)) {
      i += lineBreak;
      break;
    }
    if (c == ',') {
      fields.emplace_back();
      fieldStart = true;
      continue;
    }
    if (c == '"' && fieldStart) {
      quoted = true;
    } else {
      fields.back() += FieldChar(c);
    }
    fieldStart = false;
  }
  return fields;
}

const char* const kFieldNames[kImportedFields] = {"first name", "last name", "age",
                                                  "weight",     "gender",    "club or state"};

}  // namespace

const char* EncodingName(TextEncoding encoding) {
  // Both UTF-16 byte orders share one name; the empty string is reached only by a value outside
  // the enumeration.
  switch (encoding) {
    case TextEncoding::Utf8:
      return "UTF-8";
    case TextEncoding::Utf8WithMark:
      return "UTF-8 with byte-order mark";
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
      return "UTF-16";
    case TextEncoding::Windows1252:
      return "Windows-1252";
  }
  return "";
}

DecodedText DecodeImportText(std::string_view bytes) {
  DecodedText decoded;
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  // A UTF-16 byte-order mark in either order decides the encoding outright, and its two bytes are
  // skipped before decoding.
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    const bool bigEndian = bytes[0] == '\xFE';
    decoded.encoding = bigEndian ? TextEncoding::Utf16BigEndian : TextEncoding::Utf16LittleEndian;
    decoded.text = FromUtf16(bytes.substr(2), bigEndian);
  } else {
    // A byte-order mark is dropped; the text after it is still checked, since
    // a program may put the mark before text of another code page.
    const bool marked = bytes.substr(0, 3) == kUtf8Mark;
    if (marked) bytes.remove_prefix(3);
    // Only the bytes before the first character 26 are checked, since what follows is cut off
    // anyway; valid UTF-8 is taken as it stands.
    if (IsUtf8(bytes.substr(0, bytes.find(kEndOfFile)))) {
      decoded.encoding = marked ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
      decoded.text = bytes;
    } else {
      decoded.encoding = TextEncoding::Windows1252;
      decoded.text = FromWindows1252(bytes);
    }
  }
  // Cuts the decoded text at its first character 26 whatever the encoding. When there is none,
  // find gives npos and min keeps the whole size.
  decoded.text.resize(std::min(decoded.text.size(), decoded.text.find(kEndOfFile)));
  // The check runs on the decoded, cut text, so a UTF-16 file is judged by its characters rather
  // than by its raw bytes.
  if (const std::optional<std::size_t> at = FirstBinaryByte(decoded.text)) {
    decoded.error = "it is not a text file (" + BinaryByteText(decoded.text, *at) +
                    "): save the list from the spreadsheet as TAB or comma delimited text";
  }
  return decoded;
}

std::vector<ImportRecord> SplitImportRecords(std::string_view text, ImportDelimiter delimiter,
                                             std::size_t maxRecords) {
  // Text is cut at character 26 here too, so callers may also pass text that did not come from
  // DecodeImportText.
  text = text.substr(0, text.find(kEndOfFile));
  std::vector<ImportRecord> records;
  // Stops at maxRecords or at the end of the text; empty text gives no records.
  for (std::size_t i = 0; i < text.size() && records.size() < maxRecords;) {
    records.push_back(delimiter == ImportDelimiter::Comma ? CommaRecord(text, i)
                                                          : TabRecord(text, i));
  }
  return records;
}

ImportRead ReadImportFile(std::string_view bytes, const ImportChoices& choices) {
  const DecodedText decoded = DecodeImportText(bytes);
  ImportRead read;
  read.encoding = decoded.encoding;
  read.error = decoded.error;
  if (!read.error.empty()) return read;
  std::vector<ImportRecord> records = SplitImportRecords(decoded.text, choices.delimiter);
  // The heading row is skipped only when there is a record to skip, which also keeps
  // records.size() - first from wrapping below zero.
  const std::size_t first = choices.headingRow && !records.empty() ? 1 : 0;
  read.rows.reserve(records.size() - first);
  constexpr int kGender = static_cast<int>(PlayerField::gender);
  for (std::size_t r = first; r < records.size(); ++r) {
    ImportRecord& record = records[r];
    PlayerRecord& row = read.rows.emplace_back();
    for (int f = 0; f < kImportedFields; ++f) {
      const int column = choices.columns[static_cast<std::size_t>(f)];
      std::string& field = row.fields[static_cast<std::size_t>(f)];
      // Columns are 1-based, so column 3 takes record[2]. A column past the record's end, such as
      // 7 on a five-field line, leaves the field empty. Not Applicable leaves it empty too, except
      // that gender becomes M.
      if (column == kNotApplicable) {
        if (f == kGender) field = "M";
      } else if (column >= 1 && static_cast<std::size_t>(column) <= record.size()) {
        field = record[static_cast<std::size_t>(column - 1)];
      }
    }
  }
  return read;
}

ImportPreview PreviewImport(const DecodedText& decoded, const ImportChoices& choices,
                            std::size_t records) {
  ImportPreview preview;
  // A decoding error gives only the note: no headings and no records.
  if (!decoded.error.empty()) {
    preview.note = decoded.error;
    return preview;
  }
  std::vector<ImportRecord> first =
      SplitImportRecords(decoded.text, choices.delimiter, records + (choices.headingRow ? 1 : 0));
  if (choices.headingRow && !first.empty()) {
    preview.headingRow = std::move(first.front());
    first.erase(first.begin());
  }
  // Shows as many columns as the highest chosen column or the widest record, held to
  // 1..kImportColumns. With the default choices 1 to 6 and records of 8 fields this gives 8
  // columns; a record of 12 fields still gives 10.
  int columns = *std::max_element(choices.columns.begin(), choices.columns.end());
  for (const ImportRecord& record : first)
    columns = std::max(columns, static_cast<int>(record.size()));
  columns = std::clamp(columns, 1, kImportColumns);
  // Each heading is "Column n" over the names of the fields taken from it, joined by commas, or
  // "-" when none is. A column chosen for both first and last name reads "first name, last name".
  for (int c = 1; c <= columns; ++c) {
    std::string heading = "Column " + std::to_string(c);
    std::string fields;
    for (int f = 0; f < kImportedFields; ++f) {
      if (choices.columns[static_cast<std::size_t>(f)] != c) continue;
      fields += (fields.empty() ? "" : ", ") + std::string(kFieldNames[f]);
    }
    preview.columnHeadings.push_back(heading + "\n" + (fields.empty() ? "-" : fields));
  }
  // Pads a short record with empty fields or cuts a long one, so every preview row has exactly
  // `columns` cells.
  const auto fit = [columns](ImportRecord record) {
    record.resize(static_cast<std::size_t>(columns));
    return record;
  };
  if (preview.headingRow) preview.headingRow = fit(std::move(*preview.headingRow));
  for (ImportRecord& record : first) preview.records.push_back(fit(std::move(record)));
  preview.note = std::string("Read as ") + EncodingName(decoded.encoding);
  return preview;
}

}  // namespace tk
