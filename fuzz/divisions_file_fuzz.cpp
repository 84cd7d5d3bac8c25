// The divisions file: any bytes load as the lines of the text-line rule; the
// list saved and loaded again is the same list; the division dialog's caption
// of a line and the pool of a line are the part before the first bracket.
#include <string>

#include "board/catalogue.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "players/divisions.h"
#include "support/fake_files.h"
#include "support/fakes.h"
#include "util/text.h"

namespace tk::fuzz {

void FuzzOne(std::string_view bytes) {
  static tk::test::FakeTextMeasure measure;
  static tk::BoardModel board(tk::MainBoardCatalogue(), measure);
  constexpr const char* kPath = "/judo/divisions.txt";

  tk::test::MemoryFiles files;
  tk::test::FakeDialogs dialogs;
  tk::Signals signals(false);
  std::string path = kPath;
  tk::Divisions divisions({.board = board,
                           .files = files,
                           .dialogs = dialogs,
                           .helperSignals = signals,
                           .divisionsPath = path,
                           .dialogFolder = [] { return std::string("/judo/"); }},
                          "/judo/");
  files.Put(kPath, std::string(bytes));
  divisions.SilentLoadPools();
  const tk::DivisionList lines = divisions.Lines();
  Check(lines == tk::SplitTextLines(bytes), "the lines of the file", Shown(bytes));

  divisions.SaveDivisions();
  Check(files.Bytes(kPath) == tk::JoinTextLines(lines), "the list saved as it is");
  divisions.EditLines({});
  divisions.SilentLoadPools();
  Check(divisions.Lines() == lines, "the list saved and loaded again");

  for (const std::string& line : lines) {
    const std::string caption = tk::DivisionCaptionOfLine(line);
    const std::size_t bracket = line.find('(');
    Check(caption == (bracket == std::string::npos ? line + " " : line.substr(0, bracket)),
          "the caption is the part before the first bracket", Shown(line));
    Check(tk::TextBeforeBracket(line) == tk::TrimRightBlanks(caption),
          "the pool is the caption without its trailing blanks", Shown(line));
  }
}

}  // namespace tk::fuzz
