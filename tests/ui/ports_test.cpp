// The Qt ports: text measurement agrees with painting, the board's families
// resolve to installed faces, the WAV check, the file filters, the clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "support/fakes.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/qtPorts.h"
#include "ui/qtText.h"
#include "util/errors.h"

namespace tk::ui {
namespace {

// Qt's event loop cannot carry an exception: whatever a handler throws ends
// that handler with a message and goes no further.
TEST(ErrorGuard, NothingAHandlerThrowsLeavesTheGuard) {
  const struct {
    const char* kind;
    std::function<void()> handler;
    std::string message;
  } rows[] = {
      {"program error", [] { throw ConversionError("x"); }, "'x' is not a valid integer value"},
      // A text read from a file may hold a NUL byte; the message keeps what follows it.
      {"text with a NUL", [] { throw ConversionError(std::string("4\0x", 3)); },
       std::string("'4\0x' is not a valid integer value", 34)},
      {"library error", [] { throw std::out_of_range("no such element"); }, "no such element"},
      {"anything else", [] { throw 42; }, "Unknown error"},
  };
  for (const auto& row : rows) {
    test::FakeDialogs dialogs;
    // Each row gets its own FakeDialogs, so the count of one message is per row; the guard must
    // swallow the throw and leave exactly one message behind.
    EXPECT_NO_THROW(Guarded(dialogs, row.handler)) << row.kind;
    ASSERT_EQ(dialogs.messages.size(), 1u) << row.kind;
    EXPECT_EQ(dialogs.messages.front(), row.message) << row.kind;
  }
}

// Messages quote names and lines read from files. A box that took them for
// markup would load "/dev/zero" as a picture until memory ran out.
TEST(QtDialogs, MessagesShowFileTextAsPlainText) {
  // The quoted text looks like an image tag, so a box that read it as markup would show something
  // other than these exact characters.
  const std::string markup = "'0<img src=/dev/zero>' is not a valid integer value";
  QWidget owner;
  QtDialogs dialogs(&owner);
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  // Run from a timer while the box is open, this lambda reads the text and format of the active
  // modal box and closes it with Ok, which lets the blocking call return.
  const auto readAndClose = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    format = box->textFormat();
    box->done(QMessageBox::Ok);
  };
  // A zero-delay timer fires only once an event loop runs, and here that is the loop of the box
  // that ShowMessage opens, so the lambda finds that box.
  QTimer::singleShot(0, readAndClose);
  dialogs.ShowMessage(markup);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown.toStdString(), markup);

  QTimer::singleShot(0, readAndClose);
  dialogs.Confirm(markup, ConfirmButtons::YesNo);
  EXPECT_EQ(format, Qt::PlainText);

  // ShowNotice gets no timer: the test expects it to return at once and leave its box as a child
  // of the owner, where findChildren finds exactly one.
  dialogs.ShowNotice(markup);
  const auto notices = owner.findChildren<QMessageBox*>();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices.front()->textFormat(), Qt::PlainText);
  EXPECT_EQ(notices.front()->text().toStdString(), markup);
}

// A box shows every byte of its message: a control character is shown as its
// visible symbol instead of ending or hiding the text after it.
TEST(MessageText, ControlCharactersAreShownNotLost) {
  // The literal is split after \x01 so that c is not read as part of the hex escape, and the
  // length 9 keeps the bytes after the NUL.
  const QString shown =
      ToMessageText(std::string("a\0b\x01"
                                "c\nd\te",
                                9));
  // NUL and \x01 become their visible control-picture symbols U+2400 and U+2401, while newline and
  // tab stay as they are.
  EXPECT_EQ(shown, QString::fromUtf8("a\u2400b\u2401c\nd\te"));
}

TEST(FontSizes, PointsAtNinetySixDpiBecomeTheBoardsPixelSizes) {
  // The pairs the board's elements are designed with.
  const struct {
    int points, pixels;
  } rows[] = {{132, 176}, {72, 96}, {48, 64}, {44, 59}, {28, 37}, {24, 32},
              {20, 27},   {16, 21}, {14, 19}, {12, 16}, {8, 11}};
  // Each pair is points times 96/72 rounded to nearest: 132 gives 176 exactly, 44 gives 58.67 and
  // so 59, 8 gives 10.67 and so 11.
  for (const auto& row : rows) {
    EXPECT_EQ(PixelSizeForPoints(row.points), row.pixels) << row.points << " pt";
    EXPECT_EQ(ToQFont(Font{"Arial", row.points}).pixelSize(), row.pixels) << row.points << " pt";
  }
}

TEST(FontSizes, ABoardFontNeverHasAnInvalidPixelSize) {
  // The layout's fitting loops can reach 0 pt on a board shrunk to nothing.
  EXPECT_GE(ToQFont(Font{"Arial", 0}).pixelSize(), 1);
}

TEST(Families, EveryBoardFamilyResolvesToAnInstalledFace) {
  const struct {
    const char* family;
    const char* face;
    bool bold;
  } rows[] = {
      {"Times New Roman", "Liberation Serif", false}, {"Arial", "Liberation Sans", false},
      {"Arial Black", "Liberation Sans", true},       {"Stencil", "Liberation Sans", true},
      {"MS Sans Serif", "Liberation Sans", false},
  };
  for (const auto& row : rows) {
    const QFontInfo info(ToQFont(Font{row.family, 20}));
    EXPECT_EQ(info.family(), row.face) << row.family;
    EXPECT_EQ(info.bold(), row.bold) << row.family;
  }
}

// The extent of the pixels a painter sets when drawing `text` at (0, 0).
QRect PaintedExtent(const Font& font, const QString& text) {
  // The canvas is large enough for the 132 pt caption, so the painted pixels are not cut off at
  // the edge.
  QImage image(2000, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(ToQFont(font));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, image.width(), image.height()), Qt::AlignLeft | Qt::AlignTop,
                     text);
  }
  QRect extent;
  // Every pixel darker than mid-grey joins the extent as a 1x1 rectangle, so the result is the
  // bounding box of the ink; with no dark pixel it stays empty.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) extent |= QRect(x, y, 1, 1);
    }
  }
  return extent;
}

TEST(QtTextMeasure, PaintedCaptionsLieInsideTheirMeasuredBox) {
  const QtTextMeasure measure;
  const struct {
    Font font;
    const char* text;
  } rows[] = {
      {{"Times New Roman", 132, true}, "0"},
      {{"Times New Roman", 72, true}, "10:05"},
      {{"Arial", 16, false, false, true}, "Hajime F5"},
      {{"Arial Black", 14, true}, "Player`s name"},
      {{"Stencil", 72}, "00"},
  };
  for (const auto& row : rows) {
    // The measured box runs from (0, 0) to (width, height), the same origin that PaintedExtent
    // draws at.
    const int width = measure.AdvanceWidth(row.font, row.text);
    const int height = measure.LineHeight(row.font);
    const QRect painted = PaintedExtent(row.font, row.text);
    ASSERT_FALSE(painted.isEmpty()) << row.text;
    // QRect::right() is left plus width minus one, and one more pixel of slack is allowed, for ink
    // that reaches just past the advance.
    EXPECT_LE(painted.right(), width + 1) << row.text;
    EXPECT_LE(painted.bottom(), height) << row.text;
    // The box is the caption's own size, not far larger.
    EXPECT_GE(painted.width(), width / 2) << row.text;
    EXPECT_GE(painted.height(), height / 3) << row.text;
  }
}

TEST(QtTextMeasure, AnEmptyCaptionMeasuresAsOneBlank) {
  const QtTextMeasure measure;
  const Font font{"Arial Black", 14, true};
  EXPECT_GT(measure.AdvanceWidth(font, ""), 0);
  EXPECT_EQ(measure.AdvanceWidth(font, ""), measure.AdvanceWidth(font, " "));
}

TEST(QtTextMeasure, SizesGrowWithThePointSize) {
  // The layout's fitting loops step the size until a measure crosses a bound.
  const QtTextMeasure measure;
  Font font{"Times New Roman", 10, true};
  int lastHeight = 0, lastWidth = 0;
  for (int pt = 10; pt <= 200; pt += 10) {
    font.pointSize = pt;
    EXPECT_GT(measure.LineHeight(font), lastHeight) << pt;
    EXPECT_GT(measure.AdvanceWidth(font, "4:00"), lastWidth) << pt;
    lastHeight = measure.LineHeight(font);
    lastWidth = measure.AdvanceWidth(font, "4:00");
  }
}

TEST(QtFileFilter, TurnsPipeSeparatedFiltersIntoQtFilters) {
  const struct {
    const char* filter;
    const char* expected;
  } rows[] = {
      {"WAV audio files |*.wav", "WAV audio files (*.wav)"},
      {"Pictures|*.jpg;*.bmp|All files|*.*", "Pictures (*.jpg *.bmp);;All files (*.*)"},
      {"", ""},
  };
  // Label and pattern alternate between pipes: each pair becomes "label (patterns)", semicolons in
  // a pattern become spaces, the pairs are joined with ";;", and the label's trailing blank is
  // dropped.
  for (const auto& row : rows) EXPECT_EQ(QtFileFilter(row.filter), row.expected) << row.filter;
}

class WaveFiles : public testing::Test {
 protected:
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before the path is returned.
  std::string Write(const char* name, const std::string& bytes) {
    const std::string path = dir_.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Names a file in the temporary folder without creating it, for the rows that need a missing
  // file.
  std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
  QTemporaryDir dir_;
};

TEST_F(WaveFiles, OnlyAnExistingRiffWaveFileIsPlayed) {
  const struct {
    std::string path;
    // A row with no reason is expected to pass; every other row must fail with a message that
    // holds both the reason and the path.
    const char* reason;  // empty: accepted
  } rows[] = {
      {Path("missing.wav"), "does not exist"},
      {Write("text.wav", "this is no sound at all"), "not a WAV"},
      {Write("short.wav", "RIFF"), "not a WAV"},
      {Write("avi.wav", std::string("RIFF\x10\0\0\0AVI LIST", 16)), "not a WAV"},
      {Write("ok.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)), ""},
  };
  for (const auto& row : rows) {
    // The text row has no RIFF tag, the short row stops after the tag, and the AVI row names a
    // form other than WAVE.
    if (*row.reason == '\0') {
      EXPECT_NO_THROW(CheckWaveFile(row.path)) << row.path;
      continue;
    }
    try {
      CheckWaveFile(row.path);
      ADD_FAILURE() << row.path << " was accepted";
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(row.reason), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(row.path), std::string::npos) << error.what();
    }
  }
}

TEST_F(WaveFiles, PlayingAMissingFileIsReportedNotSilent) {
  // The folder holds no TADA.WAV, so Play must throw instead of staying silent.
  QtSound sound;
  EXPECT_THROW(sound.Play(Path("TADA.WAV")), Error);
}

#ifdef TK_MAKE_BUZZER
// Reads an unsigned little-endian field from the highest byte down; the bytes 01 02 at `at` give
// 0x0201, which is 513.
std::uint32_t LE(const QByteArray& b, int at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

TEST_F(WaveFiles, TheGeneratedBuzzerIsAShortUnclippedPcmWave) {
  const std::string path = Path("TADA.WAV");
  // The path is single-quoted for the shell, and the generator must exit with 0.
  ASSERT_EQ(std::system((std::string(TK_MAKE_BUZZER) + " '" + path + "'").c_str()), 0);
  EXPECT_NO_THROW(CheckWaveFile(path));
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray b = file.readAll();
  ASSERT_GE(b.size(), 44);
  // The RIFF size counts everything after its own eight bytes of tag and size.
  EXPECT_EQ(LE(b, 4, 4), static_cast<std::uint32_t>(b.size() - 8));  // RIFF size
  EXPECT_EQ(b.mid(12, 4), "fmt ");
  EXPECT_EQ(LE(b, 20, 2), 1u);   // PCM
  EXPECT_EQ(LE(b, 22, 2), 1u);   // mono
  EXPECT_EQ(LE(b, 34, 2), 16u);  // bits
  const std::uint32_t rate = LE(b, 24, 4);
  // For mono 16-bit sound the byte rate is two bytes per sample times the sample rate.
  EXPECT_EQ(LE(b, 28, 4), rate * 2);
  EXPECT_EQ(b.mid(36, 4), "data");
  const std::uint32_t dataBytes = LE(b, 40, 4);
  // The data chunk fills the rest of the file after the 44-byte header.
  ASSERT_EQ(dataBytes, static_cast<std::uint32_t>(b.size() - 44));
  // Two bytes per sample: 88200 data bytes at 44100 Hz make one second.
  const double seconds = dataBytes / 2.0 / rate;
  EXPECT_GE(seconds, 0.5);
  EXPECT_LE(seconds, 1.5);
  int peak = 0;
  // Each sample is read as a signed 16-bit value before its magnitude is taken, so negative peaks
  // count too.
  for (std::uint32_t i = 0; i < dataBytes / 2; ++i) {
    peak =
        std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(LE(b, 44 + 2 * i, 2)))));
  }
  EXPECT_GT(peak, 16000);  // loud enough for a hall
  EXPECT_LT(peak, 32767);  // and not clipped
  // Starts and ends in silence, so it does not click.
  EXPECT_LT(std::abs(static_cast<std::int16_t>(LE(b, 44, 2))), 1000);
  // b.size() - 2 is the last sample of the data.
  EXPECT_LT(std::abs(static_cast<std::int16_t>(LE(b, b.size() - 2, 2))), 1000);
}
#endif

TEST(QtClock, TheLongTimeShowsNoTimeZone) {
  const QtClock clock;
  const LocalDateTime when{2006, 12, 25, 15, 45, 12};
  const std::string text = clock.LongTime(when);
  // Only the minutes and seconds are looked for, so the test holds whatever 12- or 24-hour form
  // the locale gives.
  EXPECT_NE(text.find("45"), std::string::npos) << text;
  EXPECT_NE(text.find("12"), std::string::npos) << text;
  const std::string zone = QDateTime::currentDateTime().timeZoneAbbreviation().toStdString();
  // Some systems give no abbreviation, and an empty string would be found in any text.
  if (!zone.empty()) {
    EXPECT_EQ(text.find(zone), std::string::npos) << text;
  }
  const std::string date = clock.ShortDate(when);
  EXPECT_NE(date.find("25"), std::string::npos) << date;
}

TEST(QtScreens, ThePrimaryMonitorComesFirst) {
  const auto monitors = QtScreens().Monitors();
  // The port lists exactly one monitor for each screen Qt knows of, and the first one must have
  // the primary screen's left edge and width.
  ASSERT_EQ(monitors.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(monitors.front().left, primary.left());
  EXPECT_EQ(monitors.front().width, primary.width());
}

}  // namespace
}  // namespace tk::ui
