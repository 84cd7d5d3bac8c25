// The slides file and the slide editor on an in-memory disk: what a store
// writes, how records read into the editor, and the disk failing.
#include "media/slides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_files.h"
#include "support/fakes.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk {
namespace {

using test::DiskFailure;

// All tests read and write this one path on the in-memory disk.
constexpr const char* kFile = "/judo/mat1/tavelkorn.sli";

// Records the last tab selected, the last slide shown with a count of shows, and the last preview
// path.
class RecordingEditor : public SlideEditorView {
 public:
  std::optional<int> tab;
  EditorSlide shown;
  std::optional<std::string> preview;
  int slidesShown = 0;
  void SelectSlideTab(int index) override { tab = index; }
  void ShowEditorSlide(const EditorSlide& slide) override {
    shown = slide;
    ++slidesShown;
  }
  void ShowPreview(const std::string& picture) override { preview = picture; }
};

class SlidesTest : public testing::Test {
 protected:
  SlidesTest() { slides_.Attach(editor_); }
  // A slides file of these lines, loaded as at start-up.
  void Load(const std::vector<std::string>& lines) {
    // Writes the lines to the fake disk, then loads them.
    WriteTextLines(files_, kFile, lines);
    slides_.LoadSlideList();
  }
  std::vector<std::string> FileLines() const { return ReadTextLines(files_, kFile); }

  test::FailingFiles files_;
  test::FakeDialogs dialogs_;
  Slides slides_{files_, dialogs_, kFile};
  RecordingEditor editor_;
};

TEST_F(SlidesTest, AFirstStoreWritesTheWholeInitialListWithTheEditedSlot) {
  // No file exists, so the initial list stays; the first edit below stores the whole list.
  slides_.LoadSlideList();  // no file: the initial list stays
  slides_.PickTab(1);
  slides_.SetText("Welcome\nto the tournament");
  slides_.SetFontSize(48);
  slides_.SetPictureFile("");  // an initial record reads its path as "0"
  slides_.PickBackColour(4);
  slides_.PickTextColour(15);
  slides_.SetInclude(true);
  slides_.SetShowClock(true);
  slides_.SetDisplaySeconds(10);

  const std::vector<std::string> lines = FileLines();
  // The initial list holds 22 records followed by an empty line, which the byte check sees as
  // "|\r\n\r\n" at the end.
  ASSERT_EQ(lines.size(), 23u);
  // Fields run in this order: kind, text colour, back colour, size, text with line breaks as ^,
  // reserved, picture file, include, seconds, clock.
  EXPECT_EQ(lines[1], "0|15|4|48|Welcome^to the tournament|0||1|10|1|");
  for (int i : {0, 2, 21}) EXPECT_EQ(lines[static_cast<std::size_t>(i)], InitialSlideRecord());
  EXPECT_EQ(InitialSlideRecord().size(), 92u);
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(files_.Bytes(kFile).substr(files_.Bytes(kFile).size() - 5), "|\r\n\r\n");
}

TEST_F(SlidesTest, TheStoredTextKeepsLineBreaksAsMarksAndOnlyCharacters32To122) {
  const struct {
    std::string typed, stored;
  } cases[] = {
      {"first\nsecond", "first^second"}, {"first\r\nsecond\rthird", "first^second^third"},
      {"a|b{c}d~e\tf", "abcdef"},        {"Caf\xc3\xa9 Z\xfcrich", "Caf Zrich"},
      {"a ^ typed", "a ^ typed"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredSlideText(c.typed), c.stored) << c.typed;
  }
  slides_.SetText("one|two\nthree");
  slides_.StoreSlide();
  // Field 5, counted from 1, is the text; the | was dropped so it cannot split the record.
  EXPECT_EQ(DelimitedField(FileLines()[0], 5, '|'), "onetwo^three");
}

TEST_F(SlidesTest, ARecordReadsIntoTheEditorWithMissingFieldsAsZeroAndNumbersClamped) {
  files_.Put("/pics/here.jpg", "jpeg");
  // Slot 0 is a picture whose file is missing, slot 1 has two fields only, slot 2 has out-of-range
  // numbers, slot 3 has kind 2, and slot 4 has out-of-range colours.
  Load({"1|0|0|12|x|0|/pics/gone.jpg|1|5|0|", "1|3|", "0|2|9|300|a^b|1|/pics/here.jpg|0|1|1|",
        "2|0|0|40|t|0||1|5|1|", "0|20|-3|40|t|0||1|5|1|"});

  slides_.PickTab(0);
  EXPECT_TRUE(editor_.shown.picture);
  // The missing file's path stays in the editor, while the preview gets an empty path.
  EXPECT_EQ(editor_.shown.pictureFile, "/pics/gone.jpg");
  EXPECT_EQ(editor_.preview, "");  // the placeholder picture

  slides_.PickTab(1);
  // Fields missing from "1|3|" read as zero, so text and picture path show "0", and 0 seconds is
  // raised to 3, the lower limit.
  EXPECT_EQ(editor_.shown, (EditorSlide{.picture = true,
                                        .textColour = 3,
                                        .backColour = 0,
                                        .fontSize = 12,
                                        .text = "0",
                                        .reserved = false,
                                        .pictureFile = "0",
                                        .include = false,
                                        .displaySeconds = 3,
                                        .showClock = false}));

  slides_.PickTab(2);
  // 300 is clamped to 256, and 1 second is raised to 3.
  EXPECT_EQ(editor_.shown.fontSize, 256);
  EXPECT_EQ(editor_.shown.displaySeconds, 3);
  EXPECT_EQ(editor_.shown.text, "a\nb");
  EXPECT_TRUE(editor_.shown.reserved);
  EXPECT_EQ(editor_.preview, "/pics/here.jpg");
  slides_.StoreSlide();  // the clamped values are what a store writes
  EXPECT_EQ(FileLines()[2], "0|2|9|256|a^b|1|/pics/here.jpg|0|3|1|");

  // A kind the editor never writes loads as a text message and stores as one.
  slides_.PickTab(3);
  EXPECT_FALSE(editor_.shown.picture);
  // Setting a control stores the slide at once; the written line differs from the file only in
  // kind 2 becoming 0.
  slides_.SetInclude(true);
  EXPECT_EQ(FileLines()[3], "0|0|0|40|t|0||1|5|1|");

  // Colour indexes of a hand-written file beyond the sixteen colours.
  slides_.PickTab(4);
  // Text colour 20 is clamped to 15, and back colour -3 to 0.
  EXPECT_EQ(editor_.shown.textColour, 15);
  EXPECT_EQ(editor_.shown.backColour, 0);
}

TEST_F(SlidesTest, PickingTabsWritesNothing) {
  Load({"0|1|2|20|one|0||1|5|1|", "0|1|2|30|two|0||1|5|1|"});
  // A snapshot of the whole fake disk, to prove that picking and typing write nothing.
  const auto before = files_.Contents();
  slides_.PickTab(0);
  slides_.PickTab(1);
  slides_.SetText("typed but not stored");
  slides_.PickTab(0);
  EXPECT_EQ(files_.Contents(), before);
  EXPECT_EQ(editor_.tab, 0);
  slides_.PickTab(1);
  EXPECT_EQ(editor_.shown.text, "two");  // the unstored text is lost
}

TEST_F(SlidesTest, ABadNumberFailsTheLoadBeforeAnyControlChanges) {
  Load({"0|1|2|20|one|0||1|5|1|", "0|x|2|20|two|0||1|5|1|"});
  slides_.PickTab(0);
  const int shownBefore = editor_.slidesShown;
  try {
    // The tab is selected before the record is parsed, so the error comes after editor_.tab
    // becomes 1 but before any slide is shown or the editor's text changes.
    slides_.PickTab(1);
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'x' is not a valid integer value");
  }
  EXPECT_EQ(editor_.slidesShown, shownBefore);
  EXPECT_EQ(slides_.Editor().text, "one");
  EXPECT_EQ(editor_.tab, 1);
}

// A file of fewer than ten lines: every slide can still be picked and
// stored; the store writes the completed list.
TEST_F(SlidesTest, AShortFileIsCompletedToTenSlides) {
  Load({"0|1|2|20|one|0||1|5|1|", "0|1|2|30|two|0||1|5|1|"});
  // The list is filled out to ten slots.
  ASSERT_EQ(slides_.List().size(), 10u);
  slides_.PickTab(9);
  slides_.SetText("ten");
  slides_.StoreSlide();
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "0|1|2|20|one|0||1|5|1|");
  // Slots missing from the file are written as initial records.
  EXPECT_EQ(lines[5], InitialSlideRecord());
  EXPECT_EQ(DelimitedField(lines[9], 5, '|'), "ten");
}

TEST_F(SlidesTest, LinesAfterTheTenthSlideAreWrittenBackUnchanged) {
  std::vector<std::string> lines(10, "0|0|0|12|s|0||1|5|1|");
  lines.push_back("a note kept in the file");
  lines.push_back("");
  Load(lines);
  slides_.PickTab(0);
  // Turning the clock off stores slot 0 at once, changing only its last field from 1 to 0.
  slides_.SetShowClock(false);
  const std::vector<std::string> written = FileLines();
  // Twelve lines come back: ten records, the note and the empty line.
  ASSERT_EQ(written.size(), 12u);
  EXPECT_EQ(written[10], "a note kept in the file");
  EXPECT_EQ(written[0], "0|0|0|12|s|0||1|5|0|");
}

TEST_F(SlidesTest, AStoreThatCannotBeWrittenKeepsTheRecordForTheNextStore) {
  slides_.LoadSlideList();
  files_.failure = DiskFailure::ReadOnlyFolder;
  slides_.SetText("first");
  // The store fails on creating the file, leaves no file behind, and keeps the edited text in
  // memory.
  EXPECT_EQ(test::FileErrorOf([&] { slides_.StoreSlide(); }),
            std::string("Cannot create file ") + kFile + ": Permission denied");
  EXPECT_FALSE(files_.Has(kFile));
  EXPECT_EQ(DelimitedField(slides_.Record(0), 5, '|'), "first");

  files_.failure = DiskFailure::None;
  slides_.PickTab(1);
  // Storing slot 1 rewrites the whole list, so slot 0's earlier failed edit reaches the file now.
  slides_.PickKind(true);
  EXPECT_EQ(DelimitedField(FileLines()[0], 5, '|'), "first");
  EXPECT_EQ(FileLines()[1].substr(0, 2), "1|");
}

// A slides file that could not be read at start-up is read again before a
// store rewrites it: while it still cannot be read, the store fails and the
// file keeps its slides; once it can, the store changes only its slot.
TEST_F(SlidesTest, AStoreNeverWritesTheInitialListOverAFileThatCouldNotBeRead) {
  const std::vector<std::string> lines(10, "0|15|4|20|Sponsor|0||1|7|1|");
  WriteTextLines(files_, kFile, lines);
  files_.failure = DiskFailure::Unreadable;
  // A load that fails to read leaves the initial list in memory.
  EXPECT_THROW(slides_.LoadSlideList(), FileError);
  slides_.PickTab(2);
  slides_.SetText("Final");
  // The store reads the file again first; still unreadable, it throws before writing, so the file
  // keeps its ten slides.
  EXPECT_THROW(slides_.StoreSlide(), FileError);
  files_.failure = DiskFailure::None;
  EXPECT_EQ(FileLines(), lines);

  // Now readable, the file is reread and only slot 2, the picked tab, is replaced.
  slides_.StoreSlide();
  const std::vector<std::string> stored = FileLines();
  ASSERT_EQ(stored.size(), lines.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (i != 2) {
      EXPECT_EQ(stored[i], lines[i]) << "slide " << i + 1;
    }
  }
  EXPECT_NE(stored[2].find("Final"), std::string::npos) << stored[2];
}

TEST_F(SlidesTest, BrowseStoresTheChosenPictureAndStoresAlsoWhenCancelled) {
  slides_.LoadSlideList();
  dialogs_.fileToChoose = "/pics/sponsor.png";
  slides_.Browse();
  // The chosen path goes into field 7 and into the editor.
  EXPECT_EQ(DelimitedField(FileLines()[0], 7, '|'), "/pics/sponsor.png");
  EXPECT_EQ(editor_.shown.pictureFile, "/pics/sponsor.png");
  EXPECT_NE(dialogs_.lastFileOptions.filter.find("*.png"), std::string::npos);
  EXPECT_NE(dialogs_.lastFileOptions.filter.find("*.jpg"), std::string::npos);

  // After the file is removed, a cancelled Browse still stores, recreating the file with the
  // picture path kept in memory.
  files_.Remove(kFile);
  dialogs_.fileToChoose.reset();
  slides_.Browse();
  EXPECT_EQ(DelimitedField(FileLines()[0], 7, '|'), "/pics/sponsor.png");
}

TEST(SlidesFile, TheFileIsNamedAfterTheExecutable) {
  EXPECT_EQ(ReplaceExtension("/opt/tk/tavelkorn", ".sli"), "/opt/tk/tavelkorn.sli");
  // Only the last extension is replaced; the dot in the folder name tk.d is not taken for one.
  EXPECT_EQ(ReplaceExtension("/opt/tk.d/judo.exe", ".sli"), "/opt/tk.d/judo.sli");
}

}  // namespace
}  // namespace tk
