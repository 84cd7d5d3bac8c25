// The real main window on fakes, for every test and benchmark that drives the
// program through its windows: a program folder of its own, scripted dialogs
// (no box ever waits for a click), a recording sound player and a monitor
// list the test sets; and helpers that wait on the event loop and type as the
// operator does.
#pragma once

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "ui/judoUnit1.h"

namespace tk::test {

// Runs the event loop until `done` holds or `timeoutMs` passed; true if it held.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs);

// Typing as the operator does: the field takes the focus, its text is
// selected and replaced (an empty text erases it).
void TypeInto(QWidget* field, const QString& text);
// The keyboard focus leaves the field.
void LeaveField(QWidget* field);

class WindowUnderTest {
 public:
  // The window is built at once; it starts up when it is shown, so the
  // settings file and the monitors can be prepared before.
  explicit WindowUnderTest(std::vector<std::string> arguments = {});
  ~WindowUnderTest();

  // Shown and active; the start-up sequence has run. False when the window
  // never became active.
  bool ShowAndActivate();
  // The program folder, with its separator at the end.
  std::string Folder() const;
  void WriteFile(const std::string& name, const std::string& contents) const;

  Program& program() { return window->GetProgram(); }
  const std::string& Caption(const std::string& element) {
    return program().MainBoard().Caption(element);
  }
  // The page the main window shows.
  Page PageShown() const;
  // The errors shown to the operator in a box, in order.
  const std::vector<std::string>& Errors() const { return dialogs.messages; }

  // A key as the operator types it, delivered to the widget with the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A child widget by object name, in `within` or else in the page shown.
  template <typename T = QWidget>
  T* Find(const char* name, const QWidget* within = nullptr) const {
    const QWidget* parent = within != nullptr ? within : window->CurrentPage();
    return parent->findChild<T*>(QString::fromLatin1(name));
  }

  QTemporaryDir dir;
  FakeDialogs dialogs;
  FakeSound sound;
  FakeScreens screens;
  std::unique_ptr<ui::TFormjudo> window;

 private:
  // The program names the application after its mode; the next test finds
  // the name it had.
  QString applicationName_ = QCoreApplication::applicationName();
};

}  // namespace tk::test
