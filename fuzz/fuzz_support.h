// What the fuzz targets share: libFuzzer's entry, which hands each target
// its input as text, and a check that ends the run with the input's story
// when a property does not hold (libFuzzer then keeps the input as a crash).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tk::fuzz {

[[noreturn]] inline void Failed(const char* property, const std::string& detail) {
  std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
  std::abort();
}

// Ends the run unless the property holds.
inline void Check(bool holds, const char* property, const std::string& detail = {}) {
  if (!holds) Failed(property, detail);
}

// What the target checks of one input; each target defines it.
void FuzzOne(std::string_view input);

// The text with its unprintable bytes written as \xNN, for a failure's story.
inline std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && c != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

}  // namespace tk::fuzz

// libFuzzer's entry: the input as the program's bytes. This header is
// included by the one source file of each target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tk::fuzz::FuzzOne({reinterpret_cast<const char*>(data), size});
  return 0;
}
