#include "settings/config_file.h"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "util/errors.h"
#include "util/text.h"

namespace tk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The declaration of a stored setting by its lower-cased key, or null.
const SettingDecl* FindStored(const std::string& lowerKey) {
  const auto& declarations = SettingDeclarations();
  auto found = std::find_if(declarations.begin(), declarations.end(), [&](const SettingDecl& d) {
    return d.kept == Kept::InFile && ToLowerAscii(d.key) == lowerKey;
  });
  return found == declarations.end() ? nullptr : &*found;
}

// Stores the trimmed `value` of one line under its declaration. Throws
// ConversionError for a whole number that does not convert.
void Store(const SettingDecl& decl, const std::string& value, Settings& settings,
           const StoreMatchLength& storeMatchLength) {
  std::visit(
      [&](auto field) {
        using Field = decltype(field);
        if constexpr (std::is_same_v<Field, int Settings::*>) {
          StoreWholeNumber(field, StrToInt(value), settings, storeMatchLength);
        } else if constexpr (std::is_same_v<Field, bool Settings::*>) {
          settings.*field = !value.empty() && value.front() == '1';
        } else if constexpr (std::is_same_v<Field, std::string Settings::*>) {
          settings.*field = value;
        }
        // No member (ColoursSwapped): the line has no effect.
      },
      decl.field);
}

void ReadLine(const std::string& line, Settings& settings,
              const StoreMatchLength& storeMatchLength) {
  // Field 2 ends at a second "=", so the rest of such a line is dropped.
  const std::string key = ToLowerAscii(TrimBlanks(DelimitedField(line, 1, '=')));
  const std::string value = TrimBlanks(DelimitedField(line, 2, '='));
  if (const SettingDecl* decl = FindStored(key)) {
    Store(*decl, value, settings, storeMatchLength);
  }
}

// The file's lines without a byte-order mark that an editor may have put
// before the first key.
std::vector<std::string> SettingsLines(const Files& files, const std::string& path) {
  std::vector<std::string> lines = ReadTextLines(files, path);
  if (!lines.empty() && lines.front().starts_with(kByteOrderMark)) {
    lines.front().erase(0, kByteOrderMark.size());
  }
  return lines;
}

// A bare name, as settings files of earlier versions hold, lies in the
// program folder; the path is kept in full from then on.
void FallBackIfMissing(const Files& files, std::string& path, const std::string& folder,
                       const std::string& fallback) {
  if (!path.empty() && path.front() != '/') path = folder + path;
  if (!files.Exists(path)) path = folder + fallback;
}

std::string ValueText(const SettingDecl& decl, const Settings& settings) {
  return std::visit(
      [&](auto field) -> std::string {
        using Field = decltype(field);
        if constexpr (std::is_same_v<Field, int Settings::*>) {
          return std::to_string(settings.*field);
        } else if constexpr (std::is_same_v<Field, bool Settings::*>) {
          return settings.*field ? "1" : "0";
        } else if constexpr (std::is_same_v<Field, std::string Settings::*>) {
          return settings.*field;
        } else {
          return "1";  // ColoursSwapped
        }
      },
      decl.field);
}

}  // namespace

std::string SettingsFilePath(const std::string& executablePath) {
  return ReplaceExtension(executablePath, ".ini");
}

void ReadConfig(const Files& files, const std::string& path, const std::string& programFolder,
                Settings& settings, const StoreMatchLength& storeMatchLength) {
  settings.LastPlayerListUsed.clear();
  settings.LastPoolsListUsed.clear();
  // A bad line costs only its own setting: the lines after it are still read
  // and the fall-backs below still hold, so that nothing read is lost when
  // the settings are written back at close. The first error is reported at
  // the end.
  std::exception_ptr firstError;
  try {
    if (files.Exists(path)) {
      for (const std::string& line : SettingsLines(files, path)) {
        try {
          ReadLine(line, settings, storeMatchLength);
        } catch (const ConversionError&) {
          if (!firstError) firstError = std::current_exception();
        }
      }
    }
  } catch (const FileError&) {
    firstError = std::current_exception();
  }
  const std::string folder = WithTrailingBackslash(programFolder);
  FallBackIfMissing(files, settings.LastPoolsListUsed, folder, "sample_divisions.txt");
  FallBackIfMissing(files, settings.LastPlayerListUsed, folder, "players.txt");
  settings.ResetLinkvisible = true;
  if (firstError) std::rethrow_exception(firstError);
}

std::vector<std::string> ConfigLines(const Settings& settings) {
  std::vector<std::string> lines;
  for (const SettingDecl& decl : SettingDeclarations()) {
    if (decl.kept != Kept::InFile) continue;
    lines.push_back(std::string(decl.key) + " = " + ValueText(decl, settings));
  }
  return lines;
}

void WriteConfig(Files& files, const std::string& path, const Settings& settings) {
  WriteTextLines(files, path, ConfigLines(settings));
}

}  // namespace tk
