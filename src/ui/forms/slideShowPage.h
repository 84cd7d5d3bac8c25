// The "  SlideShow  " page of the settings window: the slide editor with its
// ten slide tabs. It shows the slide the program's Slides hold in the editor
// and hands every change of the operator to them.
#pragma once

#include <QWidget>
#include <array>

#include "program/program.h"
#include "ui/forms/formsSupport.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace tk::ui {

class NumberField;
class StretchedPicture;
class ColourRow;

class SlideShowPage : public QWidget, public SlideEditorView {
  Q_OBJECT
 public:
  SlideShowPage(Program& program, QWidget* parent = nullptr);
  void SetGuard(HandlerGuard guard) { guard_ = std::move(guard); }

  // SlideEditorView
  void SelectSlideTab(int index) override;
  void ShowEditorSlide(const EditorSlide& slide) override;
  void ShowPreview(const std::string& picture) override;

 private:
  void Run(const std::function<void(Slides&)>& operation);
  void ShowTextColours();
  QWidget* BuildTabs();
  QWidget* BuildKind();
  QWidget* BuildColours();
  QWidget* BuildText();
  QWidget* BuildPicture();
  QWidget* BuildShowOptions();

  Program& program_;
  HandlerGuard guard_;
  bool showing_ = false;  // the controls are being filled: no change is the operator's
  QButtonGroup* tabs_ = nullptr;
  QRadioButton* textKind_ = nullptr;
  QRadioButton* pictureKind_ = nullptr;
  ColourRow* textColour_ = nullptr;
  ColourRow* backColour_ = nullptr;
  NumberField* fontSize_ = nullptr;
  QLabel* sample_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QLineEdit* pictureFile_ = nullptr;
  StretchedPicture* preview_ = nullptr;
  QCheckBox* include_ = nullptr;
  QCheckBox* showClock_ = nullptr;
  NumberField* seconds_ = nullptr;
};

}  // namespace tk::ui
