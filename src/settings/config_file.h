// The settings file: one "Key = value" line per stored setting, beside the
// executable and named after it. Read once at start, written once at close.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/settings.h"

namespace tk {

// The executable's folder and name with the extension replaced by ".ini"
// ("/opt/tk/judo.exe" -> "/opt/tk/judo.ini"); a name without an extension
// gets ".ini" appended.
std::string SettingsFilePath(const std::string& executablePath);

// Reads the settings file at `path` into `settings`. Unknown keys, empty lines
// and lines without "=" change nothing; the last line of a key wins; whole
// numbers are brought into their range; a UTF-8 byte-order mark before the
// first key is skipped. A missing file leaves the settings as they are. List
// paths are kept in full: a bare name lies in `programFolder`; one that names
// no file falls back to `programFolder` + "players.txt" /
// "sample_divisions.txt". ResetLinkvisible is forced on.
// A whole number that does not convert leaves its setting as it was and the
// reading goes on with the next line; once the file is read, the fall-backs
// and the forcing done, the first such ConversionError is thrown so that the
// operator sees it. A file that cannot be read throws its FileError in the
// same way, after the fall-backs and the forcing.
// With an empty `storeMatchLength` the match length is stored directly.
void ReadConfig(const Files& files, const std::string& path, const std::string& programFolder,
                Settings& settings, const StoreMatchLength& storeMatchLength = {});

// The 21 lines of the settings file, in file order, without line ends.
std::vector<std::string> ConfigLines(const Settings& settings);

// Replaces the file at `path` with ConfigLines, each ended by CR LF. The old
// file is replaced in one step: on failure it stays as it was and
// FileError "Cannot create file <path>: <reason>" is thrown.
void WriteConfig(Files& files, const std::string& path, const Settings& settings);

}  // namespace tk
