// Pictures of windows for a look by eye, saved under the build folder's
// artifacts/ (TK_ARTIFACTS_DIR of the test).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tk::test {

inline QString Artifact(const char* name) {
  QDir().mkpath(QStringLiteral(TK_ARTIFACTS_DIR));
  return QDir(QStringLiteral(TK_ARTIFACTS_DIR)).filePath(QString::fromLatin1(name));
}

inline void Save(QWidget& widget, const char* name) {
  const QPixmap picture = widget.grab();
  ASSERT_FALSE(picture.isNull()) << name;
  EXPECT_TRUE(picture.save(Artifact(name))) << name;
}

}  // namespace tk::test
