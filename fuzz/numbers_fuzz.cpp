// The whole-number and clock-text conversions against simple references of
// their rules, and the clock text written and read back.
#include <optional>
#include <stdexcept>
#include <string>

#include "fuzz_support.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk::fuzz {
namespace {

// The whole-number rule as the docs state it, on the standard library:
// leading spaces, a sign, "$", "x" or "0x" for hexadecimal, digits, nothing
// after; decimal within the signed 32-bit range, hexadecimal any 32-bit
// pattern (a sign negates the pattern).
std::optional<std::int32_t> ReferenceWholeNumber(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
  int base = 10;
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.substr(at).starts_with(prefix)) {
      base = 16;
      at += prefix.size();
      break;
    }
  }
  const std::string digits(text.substr(at));
  const char* allowed = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
  if (digits.empty() || digits.find_first_not_of(allowed) != std::string::npos) return std::nullopt;
  unsigned long long magnitude = 0;
  try {
    magnitude = std::stoull(digits, nullptr, base);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
  if (base == 16) {
    if (magnitude > 0xFFFFFFFFull) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }
  if (magnitude > 2147483648ull) return std::nullopt;
  const long long value =
      negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string ReferenceTrim(std::string_view text) {
  const std::size_t first = text.find_first_not_of("\t\n\r ");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of("\t\n\r ") - first + 1));
}

// A bare number is seconds; otherwise the trimmed parts before and after the
// first colon (up to a second one) are minutes and seconds.
std::optional<std::int32_t> ReferenceClockText(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return ReferenceWholeNumber(text);
  const std::string_view rest = text.substr(colon + 1);
  const auto minutes = ReferenceWholeNumber(ReferenceTrim(text.substr(0, colon)));
  const auto seconds = ReferenceWholeNumber(ReferenceTrim(rest.substr(0, rest.find(':'))));
  if (!minutes || !seconds) return std::nullopt;
  const long long total = static_cast<long long>(*minutes) * 60 + *seconds;
  if (total < INT32_MIN || total > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(total);
}

template <typename Convert>
std::optional<std::int32_t> Converted(Convert convert, std::string_view text) {
  try {
    return convert(text);
  } catch (const ConversionError& error) {
    // The message quotes a text, every byte of it.
    Check(error.Text().ends_with("' is not a valid integer value"), "conversion message",
          error.Text());
    return std::nullopt;
  }
}

}  // namespace

void FuzzOne(std::string_view text) {
  const auto number = Converted(tk::StrToInt, text);
  Check(number == ReferenceWholeNumber(text), "StrToInt agrees with the reference", Shown(text));
  if (!number) {
    try {
      tk::StrToInt(text);
    } catch (const tk::ConversionError& error) {
      Check(error.Text() == "'" + std::string(text) + "' is not a valid integer value",
            "a failed conversion names the whole text", Shown(error.Text()));
    }
  }

  const auto seconds = Converted(tk::ClockTextToSeconds, text);
  Check(seconds == ReferenceClockText(text), "ClockTextToSeconds agrees with the reference",
        Shown(text));

  // Any number of seconds written as a clock text reads back as itself.
  if (text.size() >= 4) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
      bits = bits << 8 | static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    const auto value = static_cast<std::int32_t>(bits);
    const std::string clock = tk::SecondsToClockText(value);
    if (value >= 0) {
      Check(tk::ClockTextToSeconds(clock) == value, "clock text round trip", clock);
      const std::size_t colon = clock.find(':');
      Check(colon != std::string::npos && clock.size() - colon == 3, "two-digit seconds", clock);
    } else {
      const long long size = -static_cast<long long>(value);
      const std::string expected = "-" + std::to_string(size / 60) + (size % 60 < 10 ? ":0" : ":") +
                                   std::to_string(size % 60);
      Check(clock == expected, "a negative time is a minus before the text of its size", clock);
    }
  }
}

}  // namespace tk::fuzz
