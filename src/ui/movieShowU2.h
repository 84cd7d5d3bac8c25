// TFormMovie, the slideshow window ("Welcome") for the public screen: the
// slide area, the date-and-time strip and the help line with the show's
// state. Its keys, clicks and right-click menu go to the program's
// slideshow; it is hidden, never destroyed, when closed.
#pragma once

#include <QWidget>

#include "program/program.h"

class QLabel;
class QFrame;
class QMenu;

namespace tk::ui {

class TFormjudo;
class StretchedPicture;

class TFormMovie : public QWidget, public SlideshowView {
  Q_OBJECT
 public:
  TFormMovie(Program& program, TFormjudo& owner, QWidget* parent);

  // SlideshowView
  void PlaceAndShow(const ScreenRect& rect) override;
  void ShowSlide(const ShownSlide& slide) override;
  void SetTextSize(int points) override;
  void ShowState(const std::string& text) override;
  void ShowDateTime(const std::string& text) override;
  void CloseSlideshow() override { hide(); }
  void SetMaximised(bool maximised) override;

  // What the window shows, for a look from the tests.
  QLabel* Text() const { return memo_; }
  StretchedPicture* Picture() const { return image_; }
  QLabel* DateTimeStrip() const { return clockStrip_; }
  QLabel* StateBox() const { return state_; }
  QMenu* SlideMenu() const { return menu_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenu();
  void Run(const std::function<void(Slideshow&)>& operation);
  void FitClockStrip();

  Program& program_;
  TFormjudo& owner_;
  QFrame* slideArea_ = nullptr;
  QLabel* memo_ = nullptr;
  StretchedPicture* image_ = nullptr;
  QLabel* clockStrip_ = nullptr;
  QLabel* state_ = nullptr;
  QMenu* menu_ = nullptr;
};

}  // namespace tk::ui
