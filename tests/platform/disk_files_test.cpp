// The file port on the real disk, in a temporary folder: atomic replacing,
// appending that never leaves half a line, and failures that name the file
// and the system's reason. The failing fake disk is held to the same texts.
#include "platform/disk_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_files.h"
#include "support/temp_folder.h"
#include "util/errors.h"

namespace tk {
namespace {

namespace fs = std::filesystem;
using test::FileErrorOf;
using test::FileSizeLimit;
using test::ReadFileBytes;
using test::WriteFileBytes;
using Names = std::vector<std::string>;

class DiskFilesTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return folder_ / name; }
  // Everything in the folder, to see that no temporary file stayed.
  Names Entries() const { return disk_.FileNames(folder_.Path()); }

  test::TempFolder folder_;
  DiskFiles disk_;
};

TEST_F(DiskFilesTest, ReplaceWritesTheBytesAndLeavesNoTemporaryFile) {
  const std::string path = PathOf("settings.ini");
  disk_.ReplaceBytes(path, std::string(100000, 'x'));
  disk_.ReplaceBytes(path, "MatchMins = 4\r\n");
  EXPECT_EQ(disk_.ReadBytes(path), "MatchMins = 4\r\n");
  disk_.ReplaceBytes(path, "");
  EXPECT_EQ(ReadFileBytes(path), "");
  EXPECT_EQ(Entries(), Names{"settings.ini"});
}

TEST_F(DiskFilesTest, ReplaceKeepsThePermissionsOfTheReplacedFile) {
  const std::string path = PathOf("players.txt");
  WriteFileBytes(path, "old\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  disk_.ReplaceBytes(path, "new\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(DiskFilesTest, ReadsALargeFileWhole) {
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  WriteFileBytes(PathOf("big.txt"), bytes);
  EXPECT_EQ(disk_.ReadBytes(PathOf("big.txt")), bytes);
}

// A file that another program named is read only when it is a regular file
// within the limit; a pipe never holds the reader up and a device is never
// read.
TEST_F(DiskFilesTest, ReadUpToALimitTakesOnlyARegularFileOfThatSize) {
  WriteFileBytes(PathOf("players.txt"), "ann\r\n");
  EXPECT_EQ(disk_.ReadBytesUpTo(PathOf("players.txt"), 5), "ann\r\n");
  ASSERT_EQ(::mkfifo(PathOf("pipe.txt").c_str(), 0600), 0);
  fs::create_directory(PathOf("folder.txt"));
  const std::pair<std::string, std::string> refused[] = {
      {PathOf("players.txt"), "it holds more than 4 bytes"},
      {PathOf("pipe.txt"), "it is not a regular file"},
      {"/dev/zero", "it is not a regular file"},
      {PathOf("folder.txt"), "it is not a regular file"},
  };
  for (const auto& [path, reason] : refused) {
    const std::string& named = path;  // a lambda may not capture a binding in clang 14
    EXPECT_EQ(FileErrorOf([&] { disk_.ReadBytesUpTo(named, 4); }),
              "Cannot read file " + path + ": " + reason);
  }
  EXPECT_EQ(FileErrorOf([&] { disk_.ReadBytesUpTo(PathOf("gone.txt"), 4); }),
            "Cannot open file " + PathOf("gone.txt") + ": No such file or directory");
  // The in-memory disk keeps to the same limit.
  test::MemoryFiles memory;
  memory.Put("/judo/players.txt", "ann\r\n");
  EXPECT_EQ(FileErrorOf([&] { memory.ReadBytesUpTo("/judo/players.txt", 4); }),
            "Cannot read file /judo/players.txt: it holds more than 4 bytes");
}

TEST_F(DiskFilesTest, AppendCreatesTheFileThenAddsToIt) {
  const std::string path = PathOf("tournament_log.txt");
  disk_.AppendBytes(path, "header\r\n");
  disk_.AppendBytes(path, "match 1\r\n");
  EXPECT_EQ(ReadFileBytes(path), "header\r\nmatch 1\r\n");
}

TEST_F(DiskFilesTest, OnlyRegularFilesExistAndHaveATime) {
  const std::string file = PathOf("signals.sig");
  EXPECT_FALSE(disk_.Exists(file));
  EXPECT_EQ(disk_.ModifiedMs(file), std::nullopt);
  WriteFileBytes(file, "");
  const struct timespec times[2] = {{0, UTIME_OMIT}, {1'200'000'000, 250'000'000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  EXPECT_TRUE(disk_.Exists(file));
  EXPECT_EQ(disk_.ModifiedMs(file), 1'200'000'000'250);

  fs::create_directory(PathOf("pictures"));
  EXPECT_FALSE(disk_.Exists(PathOf("pictures")));
  EXPECT_EQ(disk_.ModifiedMs(PathOf("pictures")), std::nullopt);
  EXPECT_FALSE(disk_.Exists(""));
  fs::create_symlink(file, PathOf("link.sig"));
  EXPECT_TRUE(disk_.Exists(PathOf("link.sig")));
  EXPECT_EQ(disk_.FileNames(folder_.Path() + "/"), (Names{"link.sig", "signals.sig"}));
  EXPECT_EQ(disk_.FileNames(PathOf("no such folder")), Names{});
  fs::remove(file);
  EXPECT_FALSE(disk_.Exists(PathOf("link.sig")));
}

TEST_F(DiskFilesTest, RenameReplacesTheTargetAndRemoveForgetsTheFile) {
  WriteFileBytes(PathOf("signals.new"), "new");
  WriteFileBytes(PathOf("signals.sig"), "old");
  disk_.Rename(PathOf("signals.new"), PathOf("signals.sig"));
  EXPECT_EQ(Entries(), Names{"signals.sig"});
  EXPECT_EQ(ReadFileBytes(PathOf("signals.sig")), "new");
  disk_.Remove(PathOf("signals.sig"));
  disk_.Remove(PathOf("signals.sig"));  // already gone: no error
  EXPECT_EQ(Entries(), Names{});
  EXPECT_EQ(
      FileErrorOf([&] { disk_.Rename(PathOf("a"), PathOf("b")); }),
      "Cannot rename file " + PathOf("a") + " to " + PathOf("b") + ": No such file or directory");
}

TEST_F(DiskFilesTest, FailuresNameTheFileAndTheReasonAndKeepWhatWasThere) {
  const std::string kept = PathOf("kept.txt");
  WriteFileBytes(kept, "old\r\n");
  const std::string missingFolder = PathOf("gone/settings.ini");
  const std::string folder = PathOf("slides.sli");
  fs::create_directory(folder);
  WriteFileBytes(folder + "/inside.txt", "inside");
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {[&] { disk_.ReadBytes(missingFolder); },
       "Cannot open file " + missingFolder + ": No such file or directory"},
      {[&] { disk_.ReadBytes(folder); }, "Cannot read file " + folder + ": Is a directory"},
      {[&] { disk_.ReplaceBytes(missingFolder, "a"); },
       "Cannot create file " + missingFolder + ": No such file or directory"},
      {[&] { disk_.ReplaceBytes(folder, "a"); },
       "Cannot create file " + folder + ": Is a directory"},
      {[&] { disk_.AppendBytes(missingFolder, "a"); },
       "Cannot open file " + missingFolder + ": No such file or directory"},
      {[&] { disk_.AppendBytes(folder, "a"); }, "Cannot open file " + folder + ": Is a directory"},
      {[&] {
         FileSizeLimit fullDisk(1024);
         disk_.ReplaceBytes(kept, std::string(2000, 'x'));
       },
       "Cannot create file " + kept + ": File too large"},
      {[&] {
         FileSizeLimit fullDisk(1024);
         disk_.AppendBytes(kept, std::string(2000, 'x'));
       },
       "Cannot write file " + kept + ": File too large"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorOf(c.call), c.expected);
  EXPECT_EQ(ReadFileBytes(kept), "old\r\n");
  EXPECT_EQ(ReadFileBytes(folder + "/inside.txt"), "inside");
  EXPECT_EQ(Entries(), Names{"kept.txt"}) << "a temporary file was left behind";
}

// ---- The failing fake against the real disk --------------------------------

// Every operation of the port that can fail, on one path; the messages
// ("" for success) in this order.
Names Outcomes(Files& files, const std::string& path) {
  const std::vector<std::function<void()>> calls = {
      [&] { files.ReadBytes(path); },
      [&] { files.ReplaceBytes(path, "new\r\n"); },
      [&] { files.AppendBytes(path, "line\r\n"); },
      [&] { files.Remove(path); },
  };
  Names outcomes;
  for (const auto& call : calls) outcomes.push_back(FileErrorOf(call));
  outcomes.push_back(files.Exists(path) ? "exists" : "no file");
  return outcomes;
}

TEST_F(DiskFilesTest, FakeFolderInPlaceOfTheFileFailsAsTheDiskDoes) {
  const std::string path = PathOf("tavelkorn.ini");
  fs::create_directory(path);
  test::FailingFiles fake;
  fake.failure = test::DiskFailure::PathIsFolder;
  EXPECT_EQ(Outcomes(fake, path), Outcomes(disk_, path));
  EXPECT_TRUE(fake.Contents().empty());
}

TEST_F(DiskFilesTest, FakeFullDiskFailsAsTheDiskDoes) {
  // Every write to this device fails for want of space.
  const std::string path = "/dev/full";
  test::FailingFiles fake;
  fake.Put(path, "");
  fake.failure = test::DiskFailure::Full;
  const std::string expected = "Cannot write file /dev/full: No space left on device";
  EXPECT_EQ(FileErrorOf([&] { disk_.AppendBytes(path, "line\r\n"); }), expected);
  EXPECT_EQ(FileErrorOf([&] { fake.AppendBytes(path, "line\r\n"); }), expected);
  EXPECT_EQ(fake.Bytes(path), "");
}

// Runs `check` (which returns what went wrong, "" for nothing) as a user who
// may not write in the folders and files the tests made: as the test user
// after the test made them read-only, or, when the tests run as root, whom
// nothing stops, as the user nobody in a child process.
void AsReader(const std::function<std::string()>& check) {
  if (::geteuid() != 0) {
    EXPECT_EQ(check(), "");
    return;
  }
  EXPECT_EXIT(
      {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
          std::fputs("cannot become the user nobody", stderr);
          std::_Exit(2);
        }
        const std::string problems = check();
        std::fputs(problems.c_str(), stderr);
        std::_Exit(problems.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DiskFilesTest, FakeReadOnlyFolderFailsAsTheDiskDoes) {
  // A folder and a file only to be read, by the test user and by nobody.
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
  const std::string folder = PathOf("mat1");
  fs::create_directory(folder);
  const std::string existing = folder + "/tavelkorn.ini";
  const std::string missing = folder + "/tournament_log_25_12_2006.txt";
  WriteFileBytes(existing, "MatchMins = 4\r\n");
  ASSERT_EQ(::chmod(existing.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

  test::FailingFiles fake;
  fake.Put(existing, "MatchMins = 4\r\n");
  fake.failure = test::DiskFailure::ReadOnlyFolder;
  const auto before = fake.Contents();
  const Names fakeExisting = Outcomes(fake, existing);
  const Names fakeMissing = Outcomes(fake, missing);
  EXPECT_EQ(fake.Contents(), before);
  EXPECT_EQ(fakeExisting[1], "Cannot create file " + existing + ": Permission denied");

  AsReader([&] {
    std::string problems;
    for (const auto& [path, expected] :
         {std::pair{existing, fakeExisting}, {missing, fakeMissing}}) {
      const Names real = Outcomes(disk_, path);
      if (real != expected) {
        problems += path + ": the disk gave " + testing::PrintToString(real) + ", the fake " +
                    testing::PrintToString(expected) + "\n";
      }
    }
    if (disk_.FileNames(folder) != Names{"tavelkorn.ini"}) problems += "the folder changed\n";
    return problems;
  });
  EXPECT_EQ(ReadFileBytes(existing), "MatchMins = 4\r\n");
  ::chmod(folder.c_str(), 0755);  // so that the temporary folder can go
}

// A replacement cut off by the end of its process leaves its temporary file;
// the next run removes those that processes of this machine left when they
// ended, whatever file they were replacing, and nothing else.
TEST_F(DiskFilesTest, UnfinishedReplacementsOfEndedProcessesAreRemoved) {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string gone = std::to_string(ended);
  const auto temporary = [&](const std::string& name, int pid, unsigned number) {
    return fs::path(DiskFiles::TemporaryPath(PathOf(name), pid, number)).filename().string();
  };
  const std::string otherMachine =
      "judo.ini" + std::string(DiskFiles::kTemporaryMark) + "otherpc." + gone + ".1";
  const Names kept = {"judo.journal",
                      "judo.ini.tmp" + gone + "_1",  // not this program's
                      otherMachine,                  // perhaps still being written there
                      temporary("judo.journal", ::getpid(), 4),  // this process: running
                      temporary("judo.journal", ended, 2) + "x"};
  const Names left = {temporary("judo.journal", ended, 3), temporary("players.txt", ended, 1),
                      temporary("judo.ini", ended, 7)};
  for (const std::string& name : kept) WriteFileBytes(PathOf(name), "kept");
  for (const std::string& name : left) WriteFileBytes(PathOf(name), "half a file");

  disk_.RemoveUnfinishedReplacements(folder_.Path());
  Names sorted = kept;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(Entries(), sorted);
}

}  // namespace
}  // namespace tk
