// Every save and append of the program through a disk that is full, a folder
// that may only be read, and a file that is a folder: the operator reads a
// message that names the file and the system's reason, nothing already stored
// changes, and once the disk takes writes again the next save stores what
// could not be written before.
#include <functional>

#include "program/program_rig.h"

namespace tk::test {
namespace {

class FailingDiskTest : public ProgramRig {
 protected:
  // What the operator reads about the operation: the error it ends with, or
  // the message, notice or question it shows; "" when it reports nothing.
  std::string Reported(const std::function<void()>& operation) {
    const std::size_t messages = dialogs_.messages.size();
    const std::size_t notices = dialogs_.notices.size();
    const std::size_t questions = dialogs_.confirmations.size();
    try {
      operation();
    } catch (const Error& error) {
      return error.Text();
    }
    if (dialogs_.messages.size() > messages) return dialogs_.messages.back();
    if (dialogs_.notices.size() > notices) return dialogs_.notices.back();
    if (dialogs_.confirmations.size() > questions) return dialogs_.confirmations.back();
    return "";
  }
};

struct Save {
  const char* what;
  const char* file;  // in the program folder; "" for today's log
  // Changes what the file holds in memory and saves it; rounds 1 and 3 make
  // the same change.
  std::function<void(Program&, FakeDialogs&, int round)> run;
};

const Save kSaves[] = {
    {"settings file", "tavelkorn.ini",
     [](Program& p, FakeDialogs&, int round) {
       p.GetSettings().Yuko = 10 + round;
       p.Closing();
     }},
    {"player list", "players.txt",
     [](Program& p, FakeDialogs&, int round) { p.GetPlayers().SortPlayers(round % 2); }},
    {"divisions list", "sample_divisions.txt",
     [](Program& p, FakeDialogs& dialogs, int round) {
       p.GetDivisions().EditLines({"Open (" + std::to_string(round) + ")"});
       // A divisions file that is a folder is no file: the operator is asked
       // for one and names the same.
       dialogs.fileToChoose = p.GetDivisions().FileShown();
       p.GetDivisions().SaveDivisions();
     }},
    {"slides file", "tavelkorn.sli",
     [](Program& p, FakeDialogs&, int round) {
       p.GetSlides().SetText("round " + std::to_string(round));
       p.GetSlides().StoreSlide();
     }},
    {"match journal", "tavelkorn.journal",
     [](Program& p, FakeDialogs&, int) {
       p.GetMatch().AddScore(Side::Blue, CountKind::Yuko);
       p.EventEnded();
     }},
    {"tournament log", "",
     [](Program& p, FakeDialogs& dialogs, int) {
       // "No": the board stays as it is, nothing is kept.
       dialogs.answers = {Answer::No};
       p.Run(Command::ResetAll);
       dialogs.answers.clear();
     }},
};

TEST_F(FailingDiskTest, EverySaveNamesTheFileAndTheReasonAndLosesNothing) {
  const struct {
    DiskFailure failure;
    const char* reason;
  } failures[] = {{DiskFailure::Full, "No space left on device"},
                  {DiskFailure::ReadOnlyFolder, "Permission denied"},
                  {DiskFailure::PathIsFolder, "Is a directory"}};
  for (const Save& save : kSaves) {
    for (const auto& [failure, reason] : failures) {
      SCOPED_TRACE(std::string(save.what) + ", " + reason);
      files_ = FailingFiles{};
      WriteFile("tavelkorn.ini", "Yuko = 9\r\n");
      WriteFile("players.txt", "bo\tkim\t\r\nann\tlee\t\r\n");
      WriteFile("tavelkorn.sli", "0|15|4|48|Welcome|0||1|10|1|\r\n");
      WriteFile("sample_divisions.txt", "-60 Kg (under 60 Kg Male)\r\n");
      Program& program = Start();
      const std::string file = save.file;
      if (file == "tavelkorn.journal") program.EventEnded();  // the board as it starts
      const std::string path = file.empty() ? TodaysLog() : InFolder(file);
      ASSERT_TRUE(files_.Has(path));
      dialogs_.messages.clear();
      const auto stored = files_.Contents();

      files_.failure = failure;
      const std::string report = Reported([&] { save.run(program, dialogs_, 1); });
      files_.failure = DiskFailure::None;
      EXPECT_NE(report.find(path + ": " + reason), std::string::npos) << report;
      EXPECT_EQ(files_.Contents(), stored);

      // The disk takes writes again: the next save stores the file anew.
      EXPECT_EQ(Reported([&] { save.run(program, dialogs_, 3); }), "");
      EXPECT_NE(files_.Bytes(path), stored.at(path).bytes);
    }
  }
}

}  // namespace
}  // namespace tk::test
