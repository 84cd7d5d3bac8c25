/*
 * Converts slide records between the "|"-delimited lines of the slides file and the editor's
 * controls, and keeps the in-memory list that the file is written from. ParseSlideRecord reads ten
 * fields without clamping. ToEditor then clamps colours, font size and seconds into range, and
 * ToRecord writes them back with flags as "1" or "0". Slides holds the list, the selected tab and
 * the editor's state. Operator changes update editor_, and most of them call StoreSlide, which
 * rewrites the whole file. LoadSlideList replaces the initial list at start-up.
 */
#include "media/slides.h"

#include <algorithm>
#include <utility>

#include "util/text.h"

namespace tk {

namespace {

constexpr char kFieldDelimiter = '|';
constexpr char kLineBreakMark = '^';
constexpr int kInitialRecordFields = 46;
constexpr int kInitialListRecords = 22;
// Appended before the editor reads a record, so that up to eight missing
// trailing fields read as 0.
constexpr std::string_view kMissingFields = "0|0|0|0|0|0|0|0|";
// What the picture chooser offers: the pictures people have today.
constexpr const char* kPictureFilter =
    "Picture files (*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|JPEG Image File (*.jpg)|*.jpg;*.jpeg|"
    "PNG Image File (*.png)|*.png";

// Fields are numbered from 1, as ParseSlideRecord passes them.
std::string Field(std::string_view record, int n) {
  return DelimitedField(record, n, kFieldDelimiter);
}

int NumberField(std::string_view record, int n) {
  return StrToInt(Field(record, n));
}

}  // namespace

int SlideColourIndex(int index) {
  // Clamps to 0..15, so −3 gives 0 and 20 gives 15.
  return std::clamp(index, 0, static_cast<int>(kSlideColours.size()) - 1);
}

std::uint32_t SlideColour(int index) {
  return kSlideColours[static_cast<std::size_t>(SlideColourIndex(index))];
}

SlideRecord ParseSlideRecord(std::string_view record) {
  SlideRecord r;
  r.kind = NumberField(record, 1);
  r.textColour = NumberField(record, 2);
  r.backColour = NumberField(record, 3);
  r.fontSize = NumberField(record, 4);
  r.text = Field(record, 5);
  r.reservedFlag = NumberField(record, 6);
  r.pictureFile = Field(record, 7);
  r.include = NumberField(record, 8);
  r.displaySeconds = NumberField(record, 9);
  r.showClock = NumberField(record, 10);
  return r;
}

int SlideIncludeField(std::string_view record) {
  return NumberField(record, 8);
}

std::string SlideTextLines(std::string_view text) {
  return ReplaceChar(text, kLineBreakMark, '\n');
}

std::string StoredSlideText(std::string_view editorText) {
  std::string stored;
  for (std::size_t i = 0; i < editorText.size(); ++i) {
    const char c = editorText[i];
    // A line break of any platform (CR LF, CR, LF) becomes one mark.
    if (c == '\r' || c == '\n') {
      stored += kLineBreakMark;
      // A CR LF pair uses up both characters, so "a\r\nb\rc\nd" stores as "a^b^c^d".
      if (c == '\r' && i + 1 < editorText.size() && editorText[i + 1] == '\n') ++i;
      continue;
    }
    const auto code = static_cast<unsigned char>(c);
    // Everything outside 32..122 is dropped, including "|" (124), which would split the field. "^"
    // (94) lies inside the range and is kept, so it reads back as a line break.
    if (code >= 32 && code <= 122) stored += c;
  }
  return stored;
}

std::string InitialSlideRecord() {
  std::string record;
  // Builds 46 fields, each "0|".
  for (int i = 0; i < kInitialRecordFields; ++i) record += "0|";
  return record;
}

std::vector<std::string> InitialSlideList() {
  // Gives 23 lines in all, of which only the first ten are slides.
  std::vector<std::string> list(kInitialListRecords, InitialSlideRecord());
  list.emplace_back();
  return list;
}

namespace {

EditorSlide ToEditor(const SlideRecord& r) {
  EditorSlide e;
  // Only kind 1 counts as a picture, and include and showClock are on only at exactly 1. The
  // reserved flag, by contrast, is on for any nonzero value.
  e.picture = r.kind == 1;
  e.textColour = SlideColourIndex(r.textColour);
  e.backColour = SlideColourIndex(r.backColour);
  // Out-of-range values are clamped, so the zeros of an initial record show as font size 12 and 3
  // seconds.
  e.fontSize = kSlideFontSizes.Clamp(r.fontSize);
  e.text = SlideTextLines(r.text);
  e.reserved = r.reservedFlag != 0;
  e.pictureFile = r.pictureFile;
  e.include = r.include == 1;
  e.displaySeconds = kSlideSeconds.Clamp(r.displaySeconds);
  e.showClock = r.showClock == 1;
  return e;
}

// Writes exactly ten fields, each followed by "|". Any further fields the old record held, such as
// the rest of an initial record's 46, are dropped.
std::string ToRecord(const EditorSlide& e) {
  std::string record;
  const auto add = [&record](const std::string& field) {
    record += field;
    record += kFieldDelimiter;
  };
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  add(flag(e.picture));
  add(std::to_string(e.textColour));
  add(std::to_string(e.backColour));
  add(std::to_string(e.fontSize));
  add(StoredSlideText(e.text));
  add(flag(e.reserved));
  add(e.pictureFile);
  add(flag(e.include));
  add(std::to_string(e.displaySeconds));
  add(flag(e.showClock));
  return record;
}

}  // namespace

Slides::Slides(Files& files, Dialogs& dialogs, std::string slidesFile)
    : files_(files),
      dialogs_(dialogs),
      slidesFile_(std::move(slidesFile)),
      list_(InitialSlideList()) {}

std::string Slides::Record(int index) const {
  // A negative index or one past the end gives an empty record instead of throwing.
  if (index < 0 || index >= static_cast<int>(list_.size())) return {};
  return list_[static_cast<std::size_t>(index)];
}

void Slides::LoadSlideList() {
  if (!files_.Exists(slidesFile_)) return;
  // Cleared before the read, so a read that throws leaves the list marked unread. A missing file
  // returns above and leaves the flag as it was.
  listRead_ = false;
  std::vector<std::string> lines = ReadTextLines(files_, slidesFile_);
  if (lines.size() < static_cast<std::size_t>(kSlideCount)) {
    // Only a short file is padded, up to ten records. A longer file is kept whole.
    lines.resize(kSlideCount, InitialSlideRecord());
  }
  list_ = std::move(lines);
  listRead_ = true;
}

void Slides::PickTab(int index) {
  // Clamped to slides 0..9, which keeps the list_.at in StoreSlide in range: the list always holds
  // at least ten records.
  selected_ = std::clamp(index, 0, kSlideCount - 1);
  view_->SelectSlideTab(selected_);
  LoadSlideIntoEditor(selected_);
}

void Slides::LoadSlideIntoEditor(int index) {
  // Every field converts before a control changes.
  const EditorSlide loaded =
      ToEditor(ParseSlideRecord(Record(index) + std::string(kMissingFields)));
  editor_ = loaded;
  view_->ShowEditorSlide(editor_);
  // An empty path asks the view for its "picture not found" picture.
  view_->ShowPreview(files_.Exists(editor_.pictureFile) ? editor_.pictureFile : std::string());
}

void Slides::StoreSlide() {
  // A slides file that could not be read is read again before it is
  // rewritten, so that a store never writes the initial list over its slides;
  // while it cannot be read, nothing is stored and the operator reads why.
  if (!listRead_) LoadSlideList();
  list_.at(static_cast<std::size_t>(selected_)) = ToRecord(editor_);
  // The list keeps the record when the file cannot be written; the next
  // store that succeeds writes it.
  WriteTextLines(files_, slidesFile_, list_);
}

void Slides::PickKind(bool picture) {
  editor_.picture = picture;
  StoreSlide();
}

void Slides::SetInclude(bool include) {
  editor_.include = include;
  StoreSlide();
}

void Slides::SetShowClock(bool showClock) {
  editor_.showClock = showClock;
  StoreSlide();
}

void Slides::SetDisplaySeconds(int seconds) {
  editor_.displaySeconds = kSlideSeconds.Clamp(seconds);
  StoreSlide();
}

void Slides::PickTextColour(int index) {
  editor_.textColour = SlideColourIndex(index);
  StoreSlide();
}

void Slides::PickBackColour(int index) {
  editor_.backColour = SlideColourIndex(index);
  StoreSlide();
}

void Slides::SetFontSize(int size) {
  // These three setters only change editor_. A PickTab before the next store reloads the record
  // and drops these changes.
  editor_.fontSize = kSlideFontSizes.Clamp(size);
}

void Slides::SetText(std::string text) {
  editor_.text = std::move(text);
}

void Slides::SetPictureFile(std::string path) {
  editor_.pictureFile = std::move(path);
}

void Slides::Browse() {
  FileDialogOptions options;
  options.filter = kPictureFilter;
  if (const std::optional<std::string> chosen = dialogs_.OpenFile(options)) {
    editor_.pictureFile = *chosen;
    view_->ShowEditorSlide(editor_);
  }
  // Runs even when the dialog is cancelled, so the current editor state is written.
  StoreSlide();
}

std::optional<int> Slides::StepFontSize(int index, int step) {
  // PickTab reloads the stored record, so the step applies to the stored size. For example, 256 +
  // 1 = 257 clamps back to 256, which differs, so nothing is stored and nullopt returns.
  PickTab(index);
  const int size = editor_.fontSize + step;
  if (size != kSlideFontSizes.Clamp(size)) return std::nullopt;
  editor_.fontSize = size;
  view_->ShowEditorSlide(editor_);
  StoreSlide();
  return size;
}

}  // namespace tk
