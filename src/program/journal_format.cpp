// The journal's lines: one table of fields, each with how it is written and
// read back; texts escaped so that every value stays on its line.
#include "program/journal_format.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "platform/files.h"
#include "settings/config_file.h"
#include "settings/settings.h"

namespace tk {
namespace {

// The first line is this heading followed directly by kVersion; ParseJournal matches the heading
// as a prefix and then requires the rest to equal kVersion exactly.
constexpr std::string_view kHeading = "Tavelkorn match journal ";
constexpr std::string_view kVersion = "1";
// ParseJournal splits at the first occurrence, so a value may itself contain " = " but a key may
// not.
constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kEnd = "end";
// History lines are the only key that may repeat; each one adds an undo snapshot, in file order.
constexpr std::string_view kHistoryKey = "history";
// Far beyond any real match; a larger file is not one of ours.
constexpr std::size_t kMostBytes = 8u << 20;
// The limit applies to the unescaped text; its escaped form may be up to three times as long,
// since each byte can become "%XX".
constexpr std::size_t kLongestText = 4096;

// Far beyond any real match, and small enough that the board's sums of
// counts (a penalty of one side scores for the other) never overflow.
constexpr IntRange kCountRange{0, 999999};
constexpr IntRange kHoldDownRange{0, 99};
constexpr IntRange kMatRange{1, 36};

// The lengths the match-length fields give.
IntRange MatchLengthRange() {
  // Adds the largest minutes and seconds the settings allow: with minutes 0..9 and seconds 0..59,
  // for example, the range is 0..599 seconds.
  const IntRange mins = RangeOf(&Settings::MatchMins), secs = RangeOf(&Settings::MatchSecs);
  return {mins.lo * 60 + secs.lo, mins.hi * 60 + secs.hi};
}

// The clock never shows more than the longest length a field can give.
IntRange ClockRange() {
  return {0, MatchLengthRange().hi};
}

// ---- Values -------------------------------------------------------------------

// Line breaks, other control bytes and "%" are written as "%" and two hex digits,
// so that every text stays on its line and comes back byte for byte.
bool NeedsEscape(unsigned char c) {
  // Bytes of 0x80 and above pass through unchanged, so multibyte UTF-8 text is written as it
  // stands.
  return c < 0x20 || c == 0x7F || c == '%';
}

std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Text that needs no escape is copied unchanged, without building a new string byte by byte.
  if (std::none_of(text.begin(), text.end(), [](char c) { return NeedsEscape(c); })) {
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!NeedsEscape(byte)) {
      out += c;
      continue;
    }
    out += '%';
    // The high nibble, then the low one: '\n' (0x0A) becomes "%0A" and '%' (0x25) becomes "%25".
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

int HexDigit(char c) {
  // Only uppercase digits are accepted, matching what Escape writes, so "%0a" is rejected.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view text) {
  // Rejects an overlong value before decoding it; decoded, it could still be within the limit,
  // which is checked again below.
  if (text.size() > kLongestText * 3) throw JournalError("a text longer than 4096 bytes");
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: in "ab%4" (size 4, i = 2), i + 2 is not below 4, so
    // high is -1 and the text is rejected.
    const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    // text[i + 2] is read only after high proved valid, and so only once the bounds check above
    // has passed.
    const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
    if (low < 0) throw JournalError("a \"%\" without two hex digits");
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // The real limit, on the decoded bytes.
  if (out.size() > kLongestText) throw JournalError("a text longer than 4096 bytes");
  return out;
}

// Optional "-" and at most ten decimal digits, within `range`.
int ParseWhole(std::string_view text, IntRange range) {
  // A single leading '-' is split off; a lone "-" leaves no digits and is rejected.
  const std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
  // Ten digits reach at most 9999999999, which fits in long long, so the sum below cannot overflow
  // before the range check.
  bool valid = !digits.empty() && digits.size() <= 10;
  long long value = 0;
  for (const char c : digits) {
    valid = valid && c >= '0' && c <= '9';
    if (valid) value = value * 10 + (c - '0');
  }
  // The sign is restored by comparing lengths: a '-' was stripped exactly when digits is shorter
  // than text.
  if (digits.size() != text.size()) value = -value;
  if (!valid || value < range.lo || value > range.hi) {
    // Quotes at most 20 bytes of the bad value, so a long value does not flood the message.
    throw JournalError("\"" + std::string(text.substr(0, 20)) + "\" is not a whole number from " +
                       std::to_string(range.lo) + " to " + std::to_string(range.hi));
  }
  // The value is within range, whose bounds are ints, so the cast keeps it unchanged.
  return static_cast<int>(value);
}

template <typename T>
struct Choice {
  std::string_view word;
  T value;
};

// ---- The fields, in file order ---------------------------------------------------------

struct Field {
  // The name before " = " on the line; it is looked up exactly, case included.
  std::string key;
  std::function<std::string(const JournalContents&)> write;
  std::function<void(JournalContents&, std::string_view)> read;
};

// `get` gives the member a field keeps, for a const or a changeable
// contents alike: [](auto& c) -> auto& { return c.matNumber; }.
template <typename Get>
Field Whole(std::string key, Get get, IntRange range) {
  // Writes the number in decimal and reads it back through ParseWhole, limited to `range`.
  return {std::move(key), [get](const JournalContents& c) { return std::to_string(get(c)); },
          [get, range](JournalContents& c, std::string_view v) { get(c) = ParseWhole(v, range); }};
}

template <typename Get, typename T, std::size_t N>
Field OneOf(std::string key, Get get, std::array<Choice<T>, N> choices) {
  return {std::move(key),
          [get, choices](const JournalContents& c) {
            for (const Choice<T>& choice : choices) {
              if (choice.value == get(c)) return std::string(choice.word);
            }
            // A value that no choice matches is written as the first word ("none", "0" or "yellow"
            // with the tables here).
            return std::string(choices.front().word);
          },
          [get, choices](JournalContents& c, std::string_view v) {
            for (const Choice<T>& choice : choices) {
              // Words must match exactly; "Blue" or "true" are unknown values.
              if (choice.word == v) {
                get(c) = choice.value;
                return;
              }
            }
            throw JournalError("\"" + std::string(v.substr(0, 20)) + "\" is not a known value");
          }};
}

template <typename Get>
Field Flag(std::string key, Get get) {
  // Written as "0" or "1"; no other spelling is read back.
  return OneOf(std::move(key), get, std::array<Choice<bool>, 2>{{{"0", false}, {"1", true}}});
}

template <typename Get>
Field Text(std::string key, Get get) {
  // Escaped on writing, unescaped on reading, so any text up to kLongestText returns byte for
  // byte.
  return {std::move(key), [get](const JournalContents& c) { return Escape(get(c)); },
          [get](JournalContents& c, std::string_view v) { get(c) = Unescape(v); }};
}

std::vector<std::string_view> SplitAtBars(std::string_view text) {
  // n bars give n + 1 parts and a text without a bar gives one part; an empty part, as in "1||2",
  // is later rejected by ParseWhole.
  std::vector<std::string_view> parts;
  for (std::size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|')) {
    parts.push_back(text.substr(0, bar));
    text.remove_prefix(bar + 1);
  }
  parts.push_back(text);
  return parts;
}

// A Side's six raw counts in snapshot order, "0|1|0|2|0|0".
template <typename Get>
Field Counts(std::string key, Get get) {
  return {std::move(key),
          [get](const JournalContents& c) {
            std::string text;
            for (CountKind kind : kAllCountKinds) {
              if (!text.empty()) text += '|';
              text += std::to_string(get(c)[kind]);
            }
            return text;
          },
          [get](JournalContents& c, std::string_view v) {
            const std::vector<std::string_view> parts = SplitAtBars(v);
            // A wrong number of parts fails before any count is stored.
            if (parts.size() != kAllCountKinds.size()) throw JournalError("not six counts");
            for (std::size_t i = 0; i < parts.size(); ++i) {
              get(c)[kAllCountKinds[i]] = ParseWhole(parts[i], kCountRange);
            }
          }};
}

std::vector<Field> MakeFields() {
  // The clock range is worked out once and shared by the two clock fields below.
  const IntRange clock = ClockRange();
  constexpr std::array<Choice<Tori>, 3> kToris = {
      {{"none", Tori::None}, {"blue", Tori::Blue}, {"white", Tori::White}}};
  constexpr std::array<Choice<std::optional<Side>>, 3> kSides = {
      {{"none", std::nullopt}, {"blue", Side::Blue}, {"white", Side::White}}};
  // clockRed false is written as "yellow" and true as "red".
  constexpr std::array<Choice<bool>, 2> kColours = {{{"yellow", false}, {"red", true}}};

  // Who is on which mat first, then the match.
  std::vector<Field> fields = {Whole(
      "mat", [](auto& c) -> auto& { return c.matNumber; }, kMatRange)};
  // One text field per kJournalTexts entry, in that order, each keeping the matching slot of
  // contents.texts.
  for (std::size_t i = 0; i < kJournalTexts.size(); ++i) {
    fields.push_back(Text(
        kJournalTexts[i].key, [i](auto& c) -> auto& { return c.texts[i]; }));
  }
  const std::vector<Field> match = {
      Counts(
          "blueCounts", [](auto& c) -> auto& { return c.match.state.blue; }),
      Counts(
          "whiteCounts", [](auto& c) -> auto& { return c.match.state.white; }),
      OneOf(
          "tori", [](auto& c) -> auto& { return c.match.state.tori; }, kToris),
      OneOf(
          "noToriMark", [](auto& c) -> auto& { return c.match.noToriMark; }, kSides),
      Whole(
          "matchSeconds", [](auto& c) -> auto& { return c.match.matchSeconds; },
          MatchLengthRange()),
      Whole(
          "matchMins", [](auto& c) -> auto& { return c.match.matchMins; },
          RangeOf(&Settings::MatchMins)),
      Whole(
          "matchSecs", [](auto& c) -> auto& { return c.match.matchSecs; },
          RangeOf(&Settings::MatchSecs)),
      Whole(
          "goldenMins", [](auto& c) -> auto& { return c.match.goldenMins; },
          RangeOf(&Settings::goldenMins)),
      Whole(
          "goldenSecs", [](auto& c) -> auto& { return c.match.goldenSecs; },
          RangeOf(&Settings::goldenSecs)),
      Flag(
          "goldenScore", [](auto& c) -> auto& { return c.match.state.goldenScore; }),
      Whole(
          "goldenClockStart", [](auto& c) -> auto& { return c.match.goldenClockStart; }, clock),
      Whole(
          "clockSeconds", [](auto& c) -> auto& { return c.match.state.clockSeconds; }, clock),
      Flag(
          "clockRunning", [](auto& c) -> auto& { return c.match.state.clockRunning; }),
      OneOf(
          "clockColour", [](auto& c) -> auto& { return c.match.clockRed; }, kColours),
      Flag(
          "matchStarted", [](auto& c) -> auto& { return c.match.state.matchStarted; }),
      Flag(
          "sonoMama", [](auto& c) -> auto& { return c.match.state.sonoMama; }),
      Flag(
          "holdDownActive", [](auto& c) -> auto& { return c.match.state.holdDownActive; }),
      Flag(
          "holdDownTicking", [](auto& c) -> auto& { return c.match.state.holdDownTicking; }),
      Whole(
          "holdDownSeconds", [](auto& c) -> auto& { return c.match.state.holdDownSeconds; },
          kHoldDownRange),
      Flag(
          "holdDownIdle", [](auto& c) -> auto& { return c.match.state.holdDownIdle; }),
      Whole("holdDownLinger", [](auto& c) -> auto& { return c.match.state.holdDownLinger; },
            {0, RangeOf(&Settings::SecsToLeaveNewazaScore).hi}),
      Text(
          "blueLastHoldDown", [](auto& c) -> auto& { return c.match.lastHoldDown[0].text; }),
      Flag(
          "blueLastHoldDownShown", [](auto& c) -> auto& { return c.match.lastHoldDown[0].shown; }),
      Text(
          "whiteLastHoldDown", [](auto& c) -> auto& { return c.match.lastHoldDown[1].text; }),
      Flag(
          "whiteLastHoldDownShown", [](auto& c) -> auto& { return c.match.lastHoldDown[1].shown; }),
      Text(
          "banner", [](auto& c) -> auto& { return c.match.banner.text; }),
      Flag(
          "bannerShown", [](auto& c) -> auto& { return c.match.banner.shown; }),
      Whole("bannerRunningSeconds", [](auto& c) -> auto& { return c.match.bannerRunningSeconds; },
            {0, RangeOf(&Settings::SecsToLeaveLastMatch).hi}),
  };
  // The writing order is mat, texts, match, undoEnabled, selected; reading looks fields up by key,
  // so a file may give them in any order.
  fields.insert(fields.end(), match.begin(), match.end());
  fields.push_back(Flag(
      "undoEnabled", [](auto& c) -> auto& { return c.match.undoEnabled; }));
  // Checked against the number of history lines once they are all read.
  fields.push_back(
      Whole("selected", [](auto& c) -> auto& { return c.match.selected; }, {-1, kCountRange.hi}));
  return fields;
}

const std::vector<Field>& Fields() {
  // Built at the first call and kept for the rest of the run; the local static is initialised once
  // even when called from several threads.
  static const std::vector<Field> fields = MakeFields();
  return fields;
}

// A linear search over the table; an unknown key gives nullptr.
const Field* FieldOf(std::string_view key) {
  for (const Field& field : Fields()) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

// An undo snapshot: twelve counts, each followed by "|", then the time.
std::string ReadSnapshot(std::string_view value) {
  // Returns the unescaped line, which FormatJournal escapes again when it writes the journal.
  std::string line = Unescape(value);
  const std::vector<std::string_view> parts = SplitAtBars(line);
  // Twelve counts, each followed by '|', leave at least 13 parts, the last of them holding the
  // time.
  if (parts.size() <= 12) throw JournalError("an undo line without twelve counts");
  // The results are discarded: only the twelve counts are checked against kCountRange, and the
  // rest of the line is kept as read.
  for (std::size_t i = 0; i < 12; ++i) ParseWhole(parts[i], kCountRange);
  return line;
}

// What the engine never lets happen together.
void CheckConsistent(const JournalContents& c) {
  const MatchRecord& m = c.match;
  const int lines = static_cast<int>(m.history.size());
  // selected must lie in 0..lines-1 when there are lines and must be negative exactly when there
  // are none: with 3 lines, 3 is rejected; with 0 lines, only a negative value passes.
  if (m.selected >= lines || (m.selected < 0) != (lines == 0)) {
    throw JournalError("the selected undo line " + std::to_string(m.selected) +
                       " does not fit the " + std::to_string(lines) + " lines");
  }
  if (m.state.holdDownIdle && m.state.holdDownSeconds != 0) {
    throw JournalError("an idle hold-down count that is not 0");
  }
  if (m.state.holdDownTicking && !m.state.holdDownActive) {
    throw JournalError("a hold-down that ticks without Osae-komi");
  }
  if (m.noToriMark && m.state.tori != Tori::None) {
    throw JournalError("a \"?\" for the tori while there is one");
  }
}

}  // namespace

// The six captions are copied in kJournalTexts order, so texts[i] lines up with the key that
// writes it.
JournalContents TakeJournal(const Match& match, const BoardModel& board, int matNumber) {
  JournalContents contents;
  contents.match = match.Record();
  for (std::size_t i = 0; i < kJournalTexts.size(); ++i) {
    contents.texts[i] = board.Caption(kJournalTexts[i].element);
  }
  contents.matNumber = matNumber;
  return contents;
}

// Resumes the match first, then sets the six captions from the journal's texts.
void ResumeFromJournal(const JournalContents& contents, Match& match, BoardModel& board) {
  match.Resume(contents.match);
  for (std::size_t i = 0; i < kJournalTexts.size(); ++i) {
    board.SetCaption(kJournalTexts[i].element, contents.texts[i]);
  }
}

std::string JournalFilePath(const std::string& executablePath) {
  const std::string settingsFile = SettingsFilePath(executablePath);
  // The last four characters are replaced whatever they are, so the settings path must end in
  // ".ini": "board.ini" becomes "board.journal".
  return settingsFile.substr(0, settingsFile.size() - std::string_view(".ini").size()) + ".journal";
}

std::string FormatJournal(const JournalContents& contents) {
  std::vector<std::string> lines;
  // Room for every field, every history line, the heading and "end".
  lines.reserve(Fields().size() + contents.match.history.size() + 2);
  lines.push_back(std::string(kHeading) + std::string(kVersion));
  for (const Field& field : Fields()) {
    lines.push_back(field.key + std::string(kSeparator) + field.write(contents));
  }
  for (const std::string& snapshot : contents.match.history) {
    lines.push_back(std::string(kHistoryKey) + std::string(kSeparator) + Escape(snapshot));
  }
  // "end" comes last; ParseJournal treats a file without it as cut short.
  lines.emplace_back(kEnd);
  return JoinTextLines(lines);
}

JournalContents ParseJournal(std::string_view bytes) {
  // Rejects an oversized input before it is split into lines.
  if (bytes.size() > kMostBytes) throw JournalError("it is larger than any match journal");
  const std::vector<std::string> lines = SplitTextLines(bytes);
  if (lines.empty() || lines[0].compare(0, kHeading.size(), kHeading) != 0) {
    throw JournalError("it is not a match journal");
  }
  // The rest of the heading line must equal the version exactly, so "... journal 2" or "...
  // journal 1 " is refused, with at most 20 bytes of it quoted.
  if (std::string_view(lines[0]).substr(kHeading.size()) != kVersion) {
    throw JournalError("its version \"" + lines[0].substr(kHeading.size(), 20) +
                       "\" is not one this program reads");
  }
  JournalContents contents;
  // Records each field key read, to reject a key given twice and to find those missing; the
  // history key is never added.
  std::set<std::string, std::less<>> seen;
  bool ended = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    // Any line after "end" makes the file invalid.
    if (ended) throw JournalError(where + "text after \"end\"");
    if (line == kEnd) {
      ended = true;
      continue;
    }
    // The first " = " separates key and value: "banner = a = b" gives the key "banner" and the
    // value "a = b".
    const std::size_t separator = line.find(kSeparator);
    if (separator == std::string_view::npos) throw JournalError(where + "no \"key = value\"");
    const std::string_view key = line.substr(0, separator);
    const std::string_view value = line.substr(separator + kSeparator.size());
    try {
      // Checked before the field lookup: history is not a field, so it may repeat and may also be
      // absent.
      if (key == kHistoryKey) {
        contents.match.history.push_back(ReadSnapshot(value));
        continue;
      }
      const Field* field = FieldOf(key);
      if (field == nullptr) throw JournalError("an unknown key");
      if (!seen.insert(std::string(key)).second) throw JournalError("a key given twice");
      field->read(contents, value);
    } catch (const JournalError& error) {
      // Wraps the inner message with the line number and up to 40 bytes of the key.
      throw JournalError(where + std::string(key.substr(0, 40)) + ": " + error.Text());
    }
  }
  if (!ended) throw JournalError("it is cut short (no \"end\")");
  // Each field of the table must appear once; only history lines are optional.
  for (const Field& field : Fields()) {
    if (seen.count(field.key) == 0) throw JournalError("\"" + field.key + "\" is missing");
  }
  // Run only after every line is read, since the check on selected depends on how many history
  // lines there are.
  CheckConsistent(contents);
  return contents;
}

}  // namespace tk
