// The settings file: any bytes read leave every whole number in its range and
// every other setting as the rules make it; what is written then and read
// back gives the same settings, and a second write the same bytes.
#include <string>

#include "fuzz_support.h"
#include "settings/config_file.h"
#include "support/fake_files.h"
#include "util/errors.h"

namespace tk::fuzz {
namespace {

constexpr const char* kFolder = "/judo/";
constexpr const char* kPath = "/judo/tavelkorn.ini";

// Reads the file; a bad number is reported after the reading, which it does
// not stop.
Settings Read(const Files& files) {
  Settings settings;
  try {
    ReadConfig(files, kPath, kFolder, settings);
  } catch (const ConversionError&) {
  }
  return settings;
}

}  // namespace

void FuzzOne(std::string_view input) {
  tk::test::MemoryFiles files;
  files.Put(kPath, std::string(input));
  files.Put("/judo/players.txt", "");
  const tk::Settings read = Read(files);

  for (const tk::SettingDecl& decl : tk::SettingDeclarations()) {
    if (const auto* field = std::get_if<int tk::Settings::*>(&decl.field); field && decl.range) {
      Check(read.*(*field) == decl.range->Clamp(read.*(*field)), "a whole number in its range",
            decl.key);
    }
  }
  Check(read.ResetLinkvisible, "the links are always on after a read");
  Check(read.LastPlayerListUsed.starts_with('/'), "the player list's path is full",
        Shown(read.LastPlayerListUsed));

  const auto lines = tk::ConfigLines(read);
  tk::WriteConfig(files, kPath, read);
  const tk::Settings again = Read(files);
  Check(tk::ConfigLines(again) == lines, "settings written and read back",
        Shown(files.Bytes(kPath)));
  tk::WriteConfig(files, kPath, again);
  Check(files.Bytes(kPath) == tk::JoinTextLines(lines), "a second write gives the same bytes");
}

}  // namespace tk::fuzz
