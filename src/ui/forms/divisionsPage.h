// The " Divisions " page of the settings window: the divisions list as free
// text (Memo3), its "Open", "Save" and "Save AS . . ." buttons and the file
// indicator.
#pragma once

#include <QWidget>
#include <vector>

#include "players/divisions.h"
#include "ui/forms/formsSupport.h"

class QPlainTextEdit;
class QLabel;

namespace tk {
class Program;
}

namespace tk::ui {

class DivisionsPage : public QWidget, public DivisionsPageView {
  Q_OBJECT
 public:
  explicit DivisionsPage(Program& program, QWidget* parent = nullptr);
  void SetGuard(HandlerGuard guard) { guard_ = std::move(guard); }

  // DivisionsPageView
  void ShowLines(const DivisionList& lines) override;
  void ShowFile(const std::string& path) override;
  void ShowDivisionsLocked(bool locked) override;

 private:
  Program& program_;
  HandlerGuard guard_;
  QPlainTextEdit* memo_ = nullptr;
  QLabel* file_ = nullptr;
  QLabel* lockNotice_ = nullptr;  // Label106
  DivisionList shown_;            // the lines the memo was filled with
  // What a helper's lock disables: the three buttons and the memo.
  std::vector<QWidget*> lockable_;
};

// The memo's text as lines: a line break ends a line, and one at the very
// end adds no empty line. A line as one of the `shown` lines was shown keeps
// that line's bytes.
DivisionList MemoLines(const QString& text, const DivisionList& shown = {});

}  // namespace tk::ui
