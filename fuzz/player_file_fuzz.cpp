// The player file: any bytes load (the file is read whole, then normalised,
// sorted by first name and written back); the list written back reads as
// the same list, with no empty record unless it is the only one, lower case
// ASCII, eleven fields per line, sorted by first name; the reader agrees with
// the line rule of the player file. The age sort, which reads whole numbers,
// keeps the list or fails without changing it.
#include <algorithm>
#include <string>

#include "fuzz_support.h"
#include "players/players.h"
#include "support/fake_files.h"
#include "support/fakes.h"
#include "util/errors.h"

namespace tk::fuzz {
namespace {

constexpr const char* kPath = "/judo/players.txt";

std::string Story(const PlayerRows& rows) {
  std::string story;
  for (const PlayerRecord& row : rows) {
    story += "\n ";
    for (const std::string& field : row.fields) story += " [" + Shown(field) + "]";
  }
  return story;
}

// A line ends at a CR (an LF after it skipped); a lone LF stays in the text.
std::size_t ReferenceRecordCount(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::size_t records = 0;
  for (std::size_t at = 0; at < bytes.size(); ++records) {
    const std::size_t cr = bytes.find('\r', at);
    if (cr == std::string_view::npos) {
      ++records;
      break;
    }
    at = cr + 1 + (cr + 1 < bytes.size() && bytes[cr + 1] == '\n' ? 1 : 0);
  }
  return records;
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  const tk::PlayerRows parsed = tk::ParsePlayerFile(bytes);
  Check(parsed.size() == ReferenceRecordCount(bytes), "one record per line", Shown(bytes));
  Check(tk::ParsePlayerFile(tk::PlayerFileText(parsed)) == parsed, "records written and read back",
        Story(parsed));

  tk::test::MemoryFiles files;
  tk::test::FakeDialogs dialogs;
  tk::Signals signals(false);
  std::string listPath = kPath;
  tk::Players players({.files = files,
                       .dialogs = dialogs,
                       .helperSignals = signals,
                       .listPath = listPath,
                       .poolChoices = {}},
                      "/judo/");
  files.Put(kPath, std::string(bytes));
  players.SilentLoadPlayers();

  const tk::PlayerRows& rows = players.List().rows;
  Check(!rows.empty(), "a list keeps one record");
  const std::string& written = files.Bytes(kPath);
  Check(written == tk::PlayerFileText(rows), "the load writes the list back");
  Check(tk::ParsePlayerFile(written) == rows, "the list written reads back as itself", Story(rows));
  for (const tk::PlayerRecord& row : rows) {
    Check(rows.size() == 1 || !row.IsEmpty(), "no empty record beside others", Story(rows));
    for (const std::string& field : row.fields) {
      Check(std::none_of(field.begin(), field.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
            "lower case", Story(rows));
    }
  }
  Check(std::is_sorted(rows.begin(), rows.end(),
                       [](const tk::PlayerRecord& a, const tk::PlayerRecord& b) {
                         return a[tk::PlayerField::firstName] < b[tk::PlayerField::firstName];
                       }),
        "sorted by first name", Story(rows));
  Check(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\t')) ==
            rows.size() * tk::kPlayerFields,
        "eleven fields per line");

  // A sort by age converts every age first: it sorts, or fails and changes nothing.
  const tk::PlayerRows before = rows;
  try {
    players.SortPlayers(static_cast<int>(tk::PlayerField::age));
    Check(std::is_permutation(rows.begin(), rows.end(), before.begin(), before.end()),
          "a sort keeps the records");
    Check(files.Bytes(kPath) == tk::PlayerFileText(rows), "a sort writes the list");
  } catch (const tk::ConversionError&) {
    Check(rows == before && files.Bytes(kPath) == written, "a failed sort changes nothing");
  }
}

}  // namespace tk::fuzz
