// Text crosses between the program's byte strings and Qt's QString here and
// nowhere else: the program keeps texts in the system's 8-bit encoding.
#pragma once

#include <QString>
#include <string>

namespace tk::ui {

inline QString ToQString(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// A message for a box: every control character but the line break and the tab
// is shown as its visible symbol (a NUL byte as U+2400), so that no byte of
// the message ends or hides the rest of it.
inline QString ToMessageText(const std::string& text) {
  QString shown = ToQString(text);
  for (QChar& c : shown) {
    if (c.unicode() < 32 && c != QChar('\n') && c != QChar('\t')) {
      c = QChar(static_cast<char16_t>(0x2400 + c.unicode()));
    }
  }
  return shown;
}

inline std::string FromQString(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The bytes a field stands for: those it was filled from while its text is
// as shown, so that bytes that are no UTF-8 (a list written by another
// program) are not replaced by the symbols the field shows for them.
inline std::string FromQStringKeeping(const QString& text, const std::string& filledFrom) {
  return text == ToQString(filledFrom) ? filledFrom : FromQString(text);
}

}  // namespace tk::ui
