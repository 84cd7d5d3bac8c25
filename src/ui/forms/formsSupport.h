// What the pages and dialogs of this folder share: the guard every handler
// runs through, colours and fonts, a caption panel that reports clicks.
#pragma once

#include <QLabel>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class QMouseEvent;
class QDialog;
class QHBoxLayout;

namespace tk::ui {

// Runs one event handler. The main window installs its own guard so that
// errors are reported in one place and the boards repaint after the event.
using HandlerGuard = std::function<void(const std::function<void()>&)>;

// Used until a guard is installed: an error ends the handler and its text is
// shown in a message box over `parent`.
HandlerGuard MessageBoxGuard(QWidget* parent);

// The remote helper's link and its notices on the competitors' pages.
inline constexpr std::uint32_t kHelperRed = 0xCC0000;
// The background of a notice about the helper's announcements.
inline constexpr std::uint32_t kNoticeBack = 0xFFFFC0;

// Paints a widget's background and text in two 0xRRGGBB colours.
void Paint(QWidget* widget, std::uint32_t background, std::uint32_t text);

// Sets only the text colour (labels and buttons alike).
void SetTextColour(QWidget* widget, std::uint32_t text);

// A font by family, pixel size and weight.
QFont PixelFont(const char* family, int pixels, bool bold);

// A dialog's closing buttons at its bottom right: BitBtn1 (the default
// button, closing with OK) captioned `okCaption`, and BitBtn2 "Cancel".
QHBoxLayout* DialogButtons(QDialog& dialog, const char* okCaption = "Ok");

// A caption panel that reports a press of the left button.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tk::ui
