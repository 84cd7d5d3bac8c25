// A program whose program folder lies on an in-memory disk that can fail on
// demand, with the fakes of every port and one FakeView attached to every
// owner, for the tests of the composition root.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "program/program.h"
#include "records/tournament_log.h"
#include "support/fake_files.h"
#include "support/fake_views.h"
#include "support/fakes.h"

namespace tk::test {

class ProgramRig : public ::testing::Test {
 protected:
  void TearDown() override { program_.reset(); }

  // A new program (the previous one, if any, is dropped without closing).
  Program& Create(std::vector<std::string> arguments = {}) {
    program_.reset();
    view_ = FakeView{};
    rewrite_ = FakeRewriteDialog{};
    program_ = std::make_unique<Program>(
        ProgramPorts{measure_, clock_, dialogs_, sound_, screens_, shell_, files_},
        ExecutablePath(), std::move(arguments));
    AttachViews(*program_, view_, rewrite_);
    program_->MainBoard().SetRootSize(1280, 720);
    program_->PublicBoard().SetRootSize(800, 600);
    return *program_;
  }
  Program& Start(std::vector<std::string> arguments = {}) {
    Create(std::move(arguments));
    program_->OnShow();
    return *program_;
  }

  std::string ExecutablePath() const { return (folder_ / "tavelkorn").string(); }
  std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }
  std::string SettingsFile() const { return InFolder("tavelkorn.ini"); }
  std::string TodaysLog() {
    return TournamentLog(folder_.string(), clock_, files_).TodaysFileName();
  }

  void WriteFile(const std::string& name, const std::string& contents) {
    files_.Put(InFolder(name), contents);
  }
  // The lines of a file, none when there is none.
  std::vector<std::string> Lines(const std::string& path) const {
    return files_.Has(path) ? ReadTextLines(files_, path) : std::vector<std::string>{};
  }

  Program& P() { return *program_; }
  BoardModel& Board() { return program_->MainBoard(); }
  const MatchState& State() { return program_->GetMatch().State(); }

  FakeTextMeasure measure_;
  FakeClock clock_;
  FakeDialogs dialogs_;
  FakeSound sound_;
  FakeScreens screens_;
  FakeShell shell_;
  FakeView view_;
  FailingFiles files_;
  FakeRewriteDialog rewrite_;
  std::filesystem::path folder_ = "/judo/mat1";
  std::unique_ptr<Program> program_;
};

}  // namespace tk::test
