// The pictures of the slides: a picture file read as it is (JPEG, PNG and
// whatever else Qt reads), and the program's own picture shown where a
// slide's picture file is missing.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

namespace tk::ui {

// The picture in the file; a file that cannot be decoded throws tk::Error
// with the picture loader's reason. With `largestSide`, a larger picture is
// decoded at most that large on either side, its proportions kept: a
// photograph of many megapixels is then decoded at about the size it is
// shown, many times faster, so a slide change never holds up the boards.
QImage LoadPicture(const std::string& path, int largestSide = 0);
// A picture of a mat with "picture not found" across it, 400 x 266.
const QImage& PictureNotFound();
// The file's picture, decoded no larger than the screen of `shownOn`, or the
// program's own when `path` is empty.
QImage SlidePicture(const std::string& path, const QWidget& shownOn);

// A picture stretched over the whole widget, its proportions not kept.
class StretchedPicture : public QWidget {
 public:
  using QWidget::QWidget;
  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace tk::ui
