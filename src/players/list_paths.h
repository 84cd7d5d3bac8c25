// Where a list file lies: its folder and bare name, the ".txt" a chosen name
// takes, and bare names read relative to the program folder.
#pragma once

#include <string>
#include <string_view>

namespace tk {

// The folder part with its separator at the end ("/judo/team.txt" ->
// "/judo/"); empty for a bare name.
std::string FolderOfPath(std::string_view path);
// The name without its folder ("/judo/team.txt" -> "team.txt").
std::string BareNameOfPath(std::string_view path);
// The bare name with its extension replaced by ".txt", or ".txt" appended
// when it has none ("team.csv" -> "team.txt", "team" -> "team.txt").
std::string WithTxtExtension(std::string_view bareName);
// A path with a folder stays as it is; a bare or relative name lies in
// `folder` (settings files of earlier versions hold bare names).
std::string ResolveInFolder(std::string_view path, std::string_view folder);

}  // namespace tk
