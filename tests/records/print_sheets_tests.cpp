// The print dialog: each menu item opens its own sheet through the shell, a
// missing sheet is named in full, and the dialog closes itself three seconds
// after "Ok".
#include "records/print_sheets.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_files.h"
#include "support/fakes.h"
#include "support/run_ticks.h"

namespace tk {
namespace {

class RecordingDialog : public PrintView {
 public:
  int shown = 0;
  int closed = 0;
  void ShowPrintDialog() override { ++shown; }
  void ClosePrintDialog() override { ++closed; }
};

class PrintSheetsTest : public testing::Test {
 protected:
  void SetUp() override {
    files_.Put("/judo/scoresheet.html", "<html>");
    files_.Put("/judo/rollcall.html", "<html>");
    print_.Attach(dialog_);
  }
  void RunFor(std::int64_t ms) { test::RunTicksFor(clock_, print_, ms); }

  test::MemoryFiles files_;
  test::FakeShell shell_;
  test::FakeDialogs dialogs_;
  test::FakeClock clock_;
  PrintSheets print_{files_, shell_, dialogs_, clock_, "/judo/"};
  RecordingDialog dialog_;
};

TEST_F(PrintSheetsTest, EachItemOpensItsOwnSheet) {
  print_.PrintSheet(Sheet::WeighIn);
  print_.Ok();
  print_.PrintSheet(Sheet::Scoresheet);
  print_.Ok();
  EXPECT_EQ(shell_.opened,
            (std::vector<std::string>{"/judo/rollcall.html", "/judo/scoresheet.html"}));
  EXPECT_EQ(dialog_.shown, 2);
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(PrintSheetsTest, AMissingSheetIsNamedInFullAndTheDialogStillClosesItself) {
  files_.Remove("/judo/rollcall.html");
  print_.PrintSheet(Sheet::WeighIn);
  print_.Ok();
  EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{"/judo/rollcall.html not found."}));
  EXPECT_TRUE(shell_.opened.empty());
  RunFor(3000);
  EXPECT_EQ(dialog_.closed, 1);
}

TEST_F(PrintSheetsTest, TheDialogClosesThreeSecondsAfterTheFirstOk) {
  print_.PrintSheet(Sheet::Scoresheet);
  print_.Ok();
  RunFor(2000);
  print_.Ok();  // opens again, without putting the close off
  EXPECT_EQ(shell_.opened.size(), 2u);
  RunFor(999);
  EXPECT_EQ(dialog_.closed, 0);
  RunFor(1);
  EXPECT_EQ(dialog_.closed, 1);
  EXPECT_FALSE(print_.CloseTimerOn());
  RunFor(10'000);
  EXPECT_EQ(dialog_.closed, 1);
}

TEST_F(PrintSheetsTest, CancelAfterOkClosesAtOnceWithTheSheetAlreadyOpened) {
  print_.PrintSheet(Sheet::Scoresheet);
  print_.Ok();
  print_.Cancel();
  EXPECT_EQ(dialog_.closed, 1);
  EXPECT_EQ(shell_.opened.size(), 1u);
  EXPECT_FALSE(print_.NextDueMs());
  // A dialog shown again starts without a close pending.
  print_.PrintSheet(Sheet::WeighIn);
  EXPECT_FALSE(print_.CloseTimerOn());
}

}  // namespace
}  // namespace tk
