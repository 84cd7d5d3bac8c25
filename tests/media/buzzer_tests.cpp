/*
 * Tests how the buzzer chooses, plays and browses for its sound file. The fixture builds a Buzzer
 * over a Settings, a player that throws for a file not on disk, real DiskFiles and a temporary
 * program folder, while a second temporary folder holds the operator's sounds. Each test sets
 * settings_.MajorSound, calls SoundBuzzer, TestBuzzer or BrowseBuzzerFile, then checks which paths
 * the player recorded and what MajorSound holds afterwards. CurrentFolder switches the process's
 * working folder so that bare file names resolve against it, and it restores the old folder on
 * destruction.
 */
#include "media/buzzer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/disk_files.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "util/errors.h"

namespace tk {
namespace {

using test::TempFolder;
using test::WriteFileBytes;

// A player that, like a real one, cannot open a file that is not there.
class DiskSound : public test::FakeSound {
 public:
  // The existence check comes before the fake records the path, so a missing file throws and never
  // appears in played; a file that exists but cannot be played is covered by the base fake's own
  // fail flag.
  void Play(const std::string& path) override {
    if (!std::filesystem::is_regular_file(path)) throw Error("File not found: " + path);
    FakeSound::Play(path);
  }
};

// Makes a folder the process's current folder for the life of the object.
class CurrentFolder {
 public:
  // old_ is taken before the body changes the working folder, which is what lets the destructor
  // return to it.
  explicit CurrentFolder(const std::string& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

class BuzzerTest : public ::testing::Test {
 protected:
  // The file name is joined with "/" because program_.Path() is handed to the Buzzer without a
  // trailing separator.
  std::string Fallback() const { return program_.Path() + "/TADA.WAV"; }
  void PutFallback() { WriteFileBytes(Fallback(), "RIFF"); }
  // Returns the full path so a test can compare it with what was played; the "RIFF" bytes only
  // have to exist, since the player is a fake.
  std::string PutSound(const std::string& name) {
    WriteFileBytes(elsewhere_ / name, "RIFF");
    return elsewhere_ / name;
  }

  TempFolder program_;    // the program folder
  TempFolder elsewhere_;  // where the operator keeps sounds
  Settings settings_;
  // These members are declared before buzzer_, so they are constructed before it and outlive it.
  DiskSound sound_;
  DiskFiles disk_;
  // The program folder as given without its trailing separator.
  Buzzer buzzer_{settings_, sound_, disk_, program_.Path()};
};

TEST_F(BuzzerTest, ChosenFileIsPlayedAtEveryCueAndKept) {
  settings_.MajorSound = PutSound("gong.wav");
  PutFallback();
  buzzer_.SoundBuzzer();
  buzzer_.SoundBuzzer();  // a second cue starts the sound again
  buzzer_.TestBuzzer();
  // Three cues give three plays of the same path, because an existing chosen file is never swapped
  // for the fallback.
  EXPECT_EQ(sound_.played, std::vector<std::string>(3, elsewhere_ / "gong.wav"));
  EXPECT_EQ(settings_.MajorSound, elsewhere_ / "gong.wav");
}

TEST_F(BuzzerTest, BareNameIsLookedUpInTheCurrentFolder) {
  PutSound("gong.wav");
  PutFallback();
  // Only here does the working folder hold gong.wav, so the bare name passes the player's check
  // and is played exactly as given.
  CurrentFolder inSounds(elsewhere_.Path());
  settings_.MajorSound = "gong.wav";
  buzzer_.SoundBuzzer();
  EXPECT_EQ(sound_.played, std::vector<std::string>{"gong.wav"});
  EXPECT_EQ(settings_.MajorSound, "gong.wav");
}

TEST_F(BuzzerTest, MissingChosenFileIsReplacedByTheProgramFoldersDefault) {
  PutFallback();
  CurrentFolder inSounds(elsewhere_.Path());  // no TADA.WAV here
  // Each case is missing: an empty name, a bare TADA.WAV that the current folder lacks, and a path
  // never written. Each one is replaced by the program folder's TADA.WAV, and that file is played.
  const std::vector<std::string> missingFiles = {"", "TADA.WAV", elsewhere_ / "deleted.wav"};
  for (const std::string& missing : missingFiles) {
    settings_.MajorSound = missing;
    sound_.played.clear();
    buzzer_.SoundBuzzer();
    EXPECT_EQ(settings_.MajorSound, Fallback()) << "'" << missing << "'";
    EXPECT_EQ(sound_.played, std::vector<std::string>{Fallback()}) << "'" << missing << "'";
  }
}

TEST_F(BuzzerTest, WithNeitherFileTheCueIsSilentAndTheTestReportsIt) {
  settings_.MajorSound = elsewhere_ / "deleted.wav";
  // With neither file present, SoundBuzzer plays nothing and throws nothing, yet it still rewrites
  // MajorSound to the fallback path.
  EXPECT_NO_THROW(buzzer_.SoundBuzzer());
  EXPECT_TRUE(sound_.played.empty());
  EXPECT_EQ(settings_.MajorSound, Fallback());

  settings_.MajorSound = elsewhere_ / "deleted.wav";
  // TestBuzzer in the same situation reports the missing file by throwing Error.
  EXPECT_THROW(buzzer_.TestBuzzer(), Error);
  EXPECT_EQ(settings_.MajorSound, Fallback());
  EXPECT_TRUE(sound_.played.empty());
}

TEST_F(BuzzerTest, FileThatCannotBePlayedRaisesThePlayersErrorInBothCues) {
  settings_.MajorSound = PutSound("broken.wav");
  // The file exists, so no fallback is tried: the player's failure comes out of both cues, and
  // MajorSound keeps the file.
  sound_.fail = true;
  EXPECT_THROW(buzzer_.SoundBuzzer(), Error);
  EXPECT_THROW(buzzer_.TestBuzzer(), Error);
  EXPECT_EQ(settings_.MajorSound, elsewhere_ / "broken.wav");
}

TEST_F(BuzzerTest, BrowseOpensWhereTheCurrentFileLies) {
  struct Case {
    std::string majorSound, folder, name;
  };
  const std::vector<Case> cases = {
      {"", "/usr/share/media", ""},  // nothing chosen: the system's media folder
      {"/srv/judo/sounds/gong.wav", "/srv/judo/sounds/", "gong.wav"},
      {"TADA.WAV", "", "TADA.WAV"},  // a bare name: the dialog's own folder
  };
  test::FakeDialogs dialogs;
  test::FakeShell shell;
  // With this folder, the empty case opens in /usr/share/media; a full path opens in its own
  // folder, trailing separator kept.
  shell.windowsFolder = "/usr/share";
  for (const auto& c : cases) {
    settings_.MajorSound = c.majorSound;
    buzzer_.BrowseBuzzerFile(dialogs, shell);
    EXPECT_EQ(dialogs.lastFileOptions.initialFolder, c.folder) << c.majorSound;
    EXPECT_EQ(dialogs.lastFileOptions.initialFileName, c.name) << c.majorSound;
    EXPECT_EQ(dialogs.lastFileOptions.filter, "WAV audio files |*.wav");
    EXPECT_EQ(dialogs.lastFileOptions.defaultExtension, ".wav");
  }
}

TEST_F(BuzzerTest, BrowseTakesTheConfirmedFileAndCancelChangesNothing) {
  test::FakeDialogs dialogs;
  test::FakeShell shell;
  settings_.MajorSound = "TADA.WAV";
  buzzer_.BrowseBuzzerFile(dialogs, shell);  // cancelled
  EXPECT_EQ(settings_.MajorSound, "TADA.WAV");

  dialogs.fileToChoose = "/srv/judo/sounds/horn.wav";
  buzzer_.BrowseBuzzerFile(dialogs, shell);
  EXPECT_EQ(settings_.MajorSound, "/srv/judo/sounds/horn.wav");
  // Choosing a file only stores it; nothing is played.
  EXPECT_TRUE(sound_.played.empty());
}

}  // namespace
}  // namespace tk
