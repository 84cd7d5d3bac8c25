/*
 * Loads slide pictures, bounding large ones during decoding, and draws the program's own "picture
 * not found" image once, on first use. StretchedPicture paints a picture over its whole widget.
 * SlidePicture ties these together: an empty path gives the drawn picture, and any other path is
 * loaded bounded by the larger side of the widget's screen in device pixels.
 */
#include "ui/pictures.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/qtText.h"
#include "util/errors.h"

namespace tk::ui {

QImage LoadPicture(const std::string& path, int largestSide) {
  QImageReader reader(ToQString(path));
  // Applies the orientation stored in the file, such as a photo's EXIF rotation.
  reader.setAutoTransform(true);
  // A square bound, so that a picture the camera turned is bounded alike.
  const QSize size = reader.size();
  // No bound applies when largestSide is 0 or below, or when the reader cannot tell the size. For
  // example, 6000 x 4000 with a bound of 1920 is decoded at 1920 x 1280.
  if (largestSide > 0 && size.isValid() &&
      std::max(size.width(), size.height()) > largestSide) {
    reader.setScaledSize(size.scaled(largestSide, largestSide, Qt::KeepAspectRatio));
  }
  QImage picture = reader.read();
  if (picture.isNull()) {
    throw Error("Cannot load picture " + path + ": " + FromQString(reader.errorString()));
  }
  return picture;
}

namespace {

// Drawn once: green tatami with a red competition area and its border,
// under a dark band that says what happened.
QImage DrawPictureNotFound() {
  constexpr int kWidth = 400, kHeight = 266;
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(picture.rect(), QColor(0x2E, 0x7D, 0x32));
  painter.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 2));
  for (int x = 0; x < kWidth; x += 50) painter.drawLine(x, 0, x, kHeight);
  for (int y = 0; y < kHeight; y += 25) painter.drawLine(0, y, kWidth, y);
  painter.fillRect(QRect(70, 33, 260, 200), QColor(0xC6, 0x28, 0x28));
  painter.setPen(QPen(QColor(0xFF, 0xEB, 0x3B), 4));
  painter.drawRect(QRect(70, 33, 260, 200));

  QLinearGradient band(0, 98, 0, 168);
  band.setColorAt(0, QColor(0, 0, 0, 200));
  band.setColorAt(1, QColor(0x20, 0x20, 0x20, 230));
  painter.fillRect(QRect(0, 98, kWidth, 70), band);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(34);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 98, kWidth, 70), Qt::AlignCenter, QStringLiteral("picture not found"));
  return picture;
}

}  // namespace

const QImage& PictureNotFound() {
  // Function-local static: drawn on the first call only, after which the same image is returned.
  static const QImage picture = DrawPictureNotFound();
  return picture;
}

QImage SlidePicture(const std::string& path, const QWidget& shownOn) {
  if (path.empty()) return PictureNotFound();
  const QScreen* screen = shownOn.screen();
  // The screen size in device pixels: 1920 x 1080 at a ratio of 1.5 gives 2880 x 1620, so the
  // bound is 2880. Without a screen, QSize() is -1 x -1, and the bound of -1 turns scaling off.
  const QSize pixels = screen ? screen->size() * screen->devicePixelRatio() : QSize();
  return LoadPicture(path, std::max(pixels.width(), pixels.height()));
}

void StretchedPicture::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void StretchedPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A null picture leaves the widget unpainted by this method.
  if (picture_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), picture_);
}

}  // namespace tk::ui
