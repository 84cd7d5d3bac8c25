// The slide records: the first line of the input is a record, the rest the
// slides file. Any record reads as its ten fields (or fails as a conversion
// error); a slide picked into the editor and stored writes a record that
// loads back into the same editor, with the lines after the ten slides kept
// as they were.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "media/slides.h"
#include "support/fake_files.h"
#include "support/fakes.h"
#include "util/errors.h"
#include "util/text.h"

namespace tk::fuzz {
namespace {

constexpr const char* kPath = "/judo/tavelkorn.sli";

std::string Story(const EditorSlide& e) {
  return "kind " + std::to_string(e.picture) + " colours " + std::to_string(e.textColour) + "/" +
         std::to_string(e.backColour) + " size " + std::to_string(e.fontSize) + " text [" +
         Shown(e.text) + "] picture [" + Shown(e.pictureFile) + "] include " +
         std::to_string(e.include) + " seconds " + std::to_string(e.displaySeconds) + " clock " +
         std::to_string(e.showClock);
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  const std::string_view record = bytes.substr(0, bytes.find('\n'));
  try {
    const tk::SlideRecord r = tk::ParseSlideRecord(record);
    Check(r.text == tk::DelimitedField(record, 5, '|'), "field 5 is the text");
    Check(r.text.find('|') == std::string::npos && r.pictureFile.find('|') == std::string::npos,
          "no field holds the delimiter");
  } catch (const tk::ConversionError&) {
  }

  tk::test::MemoryFiles files;
  tk::test::FakeDialogs dialogs;
  tk::Slides slides(files, dialogs, kPath);
  files.Put(kPath, std::string(bytes));
  slides.LoadSlideList();
  const std::vector<std::string> list = slides.List();
  Check(list.size() >= static_cast<std::size_t>(tk::kSlideCount), "ten slides at least");
  for (int slide = 0; slide < tk::kSlideCount; ++slide) {
    const std::vector<std::string> before = slides.List();
    try {
      slides.PickTab(slide);
    } catch (const tk::ConversionError&) {
      Check(slides.List() == before, "a slide that cannot be read changes nothing");
      continue;
    }
    tk::EditorSlide expected = slides.Editor();
    // What the store keeps of the text: the characters 32 to 122 and the line breaks.
    expected.text = tk::SlideTextLines(tk::StoredSlideText(expected.text));
    slides.StoreSlide();
    Check(tk::ReadTextLines(files, kPath) == slides.List(), "the file holds the list");
    slides.LoadSlideIntoEditor(slide);
    Check(slides.Editor() == expected, "a stored slide loads back as it was",
          Story(expected) + "\n" + Story(slides.Editor()));
  }
  const std::vector<std::string>& stored = slides.List();
  Check(std::equal(list.begin() + tk::kSlideCount, list.end(), stored.begin() + tk::kSlideCount,
                   stored.end()),
        "the lines after the ten slides are kept");
}

}  // namespace tk::fuzz
