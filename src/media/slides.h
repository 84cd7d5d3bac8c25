// The slides of the public screen: ten text or picture slides kept as "|"
// records in the slides file beside the program, and the slide editor of the
// settings page that shows one of them and stores it back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/view_slot.h"
#include "settings/settings.h"

namespace tk {

// Slides 1 to 10 are records 0 to 9 of the list.
inline constexpr int kSlideCount = 10;
inline constexpr IntRange kSlideFontSizes{12, 256};
inline constexpr IntRange kSlideSeconds{3, 30};

// The sixteen colours of the editor's colour rows, by index from the left.
inline constexpr std::array<std::uint32_t, 16> kSlideColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// The colour of an index; a hand-written index outside the table takes the
// nearest end of it.
int SlideColourIndex(int index);
std::uint32_t SlideColour(int index);

// One record as its ten fields read, numbers converted, nothing clamped.
struct SlideRecord {
  int kind = 0;  // 0 a text message, 1 a picture
  int textColour = 0;
  int backColour = 0;
  int fontSize = 0;
  std::string text;  // "^" marks a line break
  int reservedFlag = 0;
  std::string pictureFile;
  int include = 0;
  int displaySeconds = 0;
  int showClock = 0;
};

// Reads the ten fields of a record; a numeric field that is no whole number
// throws ConversionError.
SlideRecord ParseSlideRecord(std::string_view record);
// A record's "include" field alone, as the show's skipping reads it.
int SlideIncludeField(std::string_view record);
// The text of a slide as shown: every "^" a line break ("\n").
std::string SlideTextLines(std::string_view text);
// The text box's text as stored: each line break a "^", then only the
// characters 32 to 122 (no "|", "{", "}", "~", tab or byte above 127).
std::string StoredSlideText(std::string_view editorText);

// A record never edited: "0|" written 46 times.
std::string InitialSlideRecord();
// The list of a fresh installation: 22 initial records and an empty line.
std::vector<std::string> InitialSlideList();

// What the editor's controls hold.
struct EditorSlide {
  bool picture = false;  // "A Picture" rather than "A Text Message"
  int textColour = 0;
  int backColour = 0;
  int fontSize = kSlideFontSizes.lo;
  std::string text;  // as the text box shows it, lines joined by "\n"
  bool reserved = false;
  std::string pictureFile;
  bool include = true;
  int displaySeconds = 5;
  bool showClock = true;
  bool operator==(const EditorSlide&) const = default;
};

// The "  SlideShow  " page of the settings window.
class SlideEditorView {
 public:
  virtual ~SlideEditorView() = default;
  // The tab "Slide <index + 1>" is selected.
  virtual void SelectSlideTab(int /*index*/) {}
  // The controls show the slide; nothing they do meanwhile reaches the owner.
  virtual void ShowEditorSlide(const EditorSlide&) {}
  // The preview shows the picture file, or the program's "picture not found"
  // picture when `picture` is empty. A file that cannot be decoded throws the
  // picture loader's error.
  virtual void ShowPreview(const std::string& /*picture*/) {}
};

class Slides {
 public:
  Slides(Files& files, Dialogs& dialogs, std::string slidesFile);

  void Attach(SlideEditorView& view) { view_.Attach(view); }
  const std::string& SlidesFile() const { return slidesFile_; }
  // The whole list, records 0 to 9 being the slides.
  const std::vector<std::string>& List() const { return list_; }
  // Record `index` of the list, or the empty text past its end.
  std::string Record(int index) const;

  // Start-up: the slides file replaces the initial list when it exists. A
  // file of fewer than ten lines is completed with initial records, so that
  // every slide can be picked and stored; the completed list is written at
  // the next store.
  void LoadSlideList();

  // ---- The editor -----------------------------------------------------------
  int SelectedSlide() const { return selected_; }
  const EditorSlide& Editor() const { return editor_; }
  // Picking a tab: the tab is selected and its slide loaded.
  void PickTab(int index);
  // Fills the editor from a record; fails before any control changes when a
  // number does not convert. Writes nothing.
  void LoadSlideIntoEditor(int index);
  // The slide of the selected tab, as the editor holds it, replaces its
  // record and the whole list is written to the slides file.
  void StoreSlide();

  // The operator's changes; those that store say so.
  void PickKind(bool picture);            // stores
  void SetInclude(bool include);          // stores
  void SetShowClock(bool showClock);      // stores
  void SetDisplaySeconds(int seconds);    // stores
  void PickTextColour(int index);         // stores
  void PickBackColour(int index);         // stores
  void SetFontSize(int size);             // stored with the next store
  void SetText(std::string text);         // stored with the next store
  void SetPictureFile(std::string path);  // stored with the next store
  // "Browse": the path box takes the chosen picture, then the slide is
  // stored, also when the operator cancels.
  void Browse();

  // Page Up / Page Down of the slideshow: slide `index` is selected and
  // loaded, and its font size grows or shrinks by one and is stored, unless
  // it stands at its limit. The new size, or nothing at the limit.
  std::optional<int> StepFontSize(int index, int step);

 private:
  Files& files_;
  Dialogs& dialogs_;
  std::string slidesFile_;
  std::vector<std::string> list_;
  // False after a load that failed: the list is not the file's, and a store
  // reads the file again before it rewrites it.
  bool listRead_ = true;
  int selected_ = 0;
  EditorSlide editor_;
  ViewSlot<SlideEditorView> view_;
};

}  // namespace tk
