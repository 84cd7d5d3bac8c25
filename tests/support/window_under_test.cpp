/*
 * Drives the real main window through Qt's test tools. WaitUntil waits by spinning the event loop
 * in short steps, and TypeInto and LeaveField type into a field as the operator does.
 * WindowUnderTest builds the window on fakes in its own temporary program folder. The constructor
 * only builds the window. ShowAndActivate must run before any key or page check, because showing
 * the window starts the program up. Key goes to whichever widget has the focus, so a field that
 * holds the focus gets it before the window does.
 */
#include "support/window_under_test.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <fstream>

#include "ui/boardWidget.h"
#include "ui/forms/settingsPage.h"

namespace tk::test {

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    // The condition is checked before each wait, so one that already holds returns at once, even
    // with a timeout of zero; otherwise the loop gives up once more than `timeoutMs` have passed.
    if (timer.elapsed() > timeoutMs) return false;
    QTest::qWait(5);
  }
  return true;
}

void TypeInto(QWidget* field, const QString& text) {
  field->setFocus();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->selectAll();
  if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
  // With the old text selected, typed text replaces it; an empty text instead sends one Backspace,
  // which erases the selection.
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Backspace);
    return;
  }
  QTest::keyClicks(field, text);
}

void LeaveField(QWidget* field) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(field, &out);
}

WindowUnderTest::WindowUnderTest(std::vector<std::string> arguments) {
  ui::FormjudoOptions options;
  options.executablePath = Folder() + "tavelkorn";
  options.arguments = std::move(arguments);
  options.dialogs = &dialogs;
  options.sound = &sound;
  options.screens = &screens;
  window = std::make_unique<ui::TFormjudo>(std::move(options));
}

WindowUnderTest::~WindowUnderTest() {
  window.reset();
  // No pop-up of one test may stay open into the next.
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QCoreApplication::setApplicationName(applicationName_);
}

std::string WindowUnderTest::Folder() const {
  return dir.path().toStdString() + "/";
}

void WindowUnderTest::WriteFile(const std::string& name, const std::string& contents) const {
  std::ofstream(Folder() + name, std::ios::binary) << contents;
}

bool WindowUnderTest::ShowAndActivate() {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window.get());
}

Page WindowUnderTest::PageShown() const {
  const QWidget* page = window->CurrentPage();
  if (page == &window->Board()) return Page::Scoreboard;
  if (page == &window->GetSettingsPage()) return Page::Settings;
  return page->objectName() == "help4" ? Page::Help : Page::Log;
}

void WindowUnderTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
  QTest::keyClick(target, key, modifiers);
}

}  // namespace tk::test
