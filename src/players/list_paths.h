// Where a list file lies: its folder and bare name, the ".txt" a chosen name
// takes, and bare names read relative to the program folder; and the reading
// of a list file named from outside (by the helper's signal file).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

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

// The bytes of a list file that another program named: only a file named
// "*.txt" (any case) that is a regular text file of at most `limit` bytes is
// read, so that a mistaken or hostile name can never make the program read a
// device, wait on a pipe or take in a binary file. Throws Error naming the
// file and why.
std::string ReadNamedListFile(const Files& files, const std::string& path, std::size_t limit);

}  // namespace tk
