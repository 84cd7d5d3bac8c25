// The field and trim helpers and the other text helpers against simple
// references of their rules. The first bytes choose the field number, the
// delimiter, a width and the part searched for; the rest is the text.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "util/text.h"

namespace tk::fuzz {
namespace {

// The blanks that every trim reference strips: tab, LF, CR and space, and no other byte.
constexpr std::string_view kBlanks = "\t\n\r ";

// An empty or all-blank text gives the empty string; otherwise everything from the first non-blank
// on is kept.
std::string ReferenceTrimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string ReferenceTrimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(kBlanks);
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// Fields split at every delimiter and numbered from 1; a number outside them
// gives the empty text; the empty text's field 1 is a single space.
std::string ReferenceField(std::string_view text, int n, char delimiter) {
  if (text.empty()) return n == 1 ? " " : "";
  // Starting with one empty field means k delimiters always give k+1 fields, empty ones included:
  // "a||b" with '|' gives "a", "" and "b".
  std::vector<std::string> fields(1);
  for (const char c : text) {
    if (c == delimiter) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (n < 1 || n > static_cast<int>(fields.size())) return {};
  return fields[static_cast<std::size_t>(n - 1)];
}

// Only the ASCII letters a to z are folded; every other byte, including bytes above 127, compares
// as it is.
char Fold(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

int ReferencePosition(std::string_view text, std::string_view part) {
  if (part.empty()) return -1;
  // The bound stops a match from running past the end, so a part longer than the text gives -1; a
  // match at offset 0 is reported as 1.
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; i < part.size() && same; ++i)
      same = Fold(text[at + i]) == Fold(part[i]);
    if (same) return static_cast<int>(at) + 1;
  }
  return -1;
}

std::string ReferenceProperCase(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A one-character text only gets lower-cased: "A" gives "a", while "hELLO wORLD" gives "Hello
    // World".
    const bool upper = text.size() > 1 && (i == 0 || text[i - 1] == ' ');
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    result += upper ? Fold(lower) : lower;
  }
  return result;
}

// The bytes FileNameSafe keeps: ASCII digits, letters and the underscore; each other byte becomes
// '_'.
bool Kept(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

void FuzzOne(std::string_view input) {
  // The first four bytes are the choices, so a shorter input has nothing to test.
  if (input.size() < 4) return;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(input[i]); };
  // The field number runs from -3 to 20, so numbers below 1 and beyond the field count are both
  // tried.
  const int n = byte(0) % 24 - 3;
  // The space is never a delimiter: the field rule pads the text with one.
  const char delimiter = input[1] == ' ' ? '|' : input[1];
  const int width = byte(2) % 40;
  const std::string_view text = input.substr(4);
  // Byte 3 picks the start (its low four bits, clamped to the text so substr cannot throw) and the
  // length (0 to 3) of the part: 0x25 starts at 5 and takes 2 bytes; length 0 gives an empty part,
  // which is never found.
  const std::string_view part =
      text.substr(std::min(text.size(), static_cast<std::size_t>(byte(3) % 16)), byte(3) / 16 % 4);
  const std::string story = Shown(text);

  Check(tk::TrimLeftBlanks(text) == ReferenceTrimLeft(text), "TrimLeftBlanks", story);
  Check(tk::TrimRightBlanks(text) == ReferenceTrimRight(text), "TrimRightBlanks", story);
  Check(tk::TrimBlanks(text) == ReferenceTrimRight(ReferenceTrimLeft(text)), "TrimBlanks", story);

  Check(tk::DelimitedField(text, n, delimiter) == ReferenceField(text, n, delimiter),
        "DelimitedField", story + " n=" + std::to_string(n) + " d=" + Shown({&delimiter, 1}));
  // Joining the fields with the delimiter gives the text back.
  if (!text.empty()) {
    // The empty text is left out because its field 1 is a space, which would not join back to it.
    std::string joined;
    const auto delimiters = std::count(text.begin(), text.end(), delimiter);
    for (int field = 1; field <= delimiters + 1; ++field) {
      if (field > 1) joined += delimiter;
      joined += tk::DelimitedField(text, field, delimiter);
    }
    Check(joined == text, "the fields joined give the text", story);
  }

  Check(tk::PositionNoCase(text, part) == ReferencePosition(text, part), "PositionNoCase",
        story + " part=" + Shown(part));
  Check(tk::ContainsNoCase(text, part) == (ReferencePosition(text, part) > 0), "ContainsNoCase",
        story);
  Check(tk::ProperCase(text) == ReferenceProperCase(text), "ProperCase", story);

  // The reference keeps the last `width` characters of the text behind 19 zeros: "42" with width 5
  // gives "00042", "123456" with width 3 gives "456", and a width beyond the text plus 19 gives
  // just the whole padded string.
  const std::string padded = std::string(19, '0') + std::string(text);
  Check(tk::ZeroPad(text, width) ==
            padded.substr(padded.size() - std::min(padded.size(), static_cast<std::size_t>(width))),
        "ZeroPad", story);

  const std::string safe = tk::FileNameSafe(text);
  Check(safe.size() == text.size(), "FileNameSafe keeps the length", story);
  for (std::size_t i = 0; i < text.size(); ++i) {
    Check(safe[i] == (Kept(text[i]) ? text[i] : '_'), "FileNameSafe", story);
  }

  // Without a '(' find gives npos and the whole text is kept; leading blanks are never removed
  // here.
  Check(tk::TextBeforeBracket(text) == ReferenceTrimRight(text.substr(0, text.find('('))),
        "TextBeforeBracket", story);

  // An empty or all-blank text gives "/", and a trimmed text already ending in '/' gets no second
  // one.
  const std::string folder = tk::WithTrailingBackslash(text);
  const std::string trimmed = ReferenceTrimRight(ReferenceTrimLeft(text));
  Check(folder == (trimmed.ends_with('/') ? trimmed : trimmed + "/"), "WithTrailingBackslash",
        story);
}

}  // namespace tk::fuzz
