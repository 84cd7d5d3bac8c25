/*
 * Supplies the helpers that the settings pages and dialogs share. These are a fallback handler
 * guard that turns any exception into a critical message box, palette helpers for background and
 * text colours, a font by family and pixels, a standard OK and Cancel button row, and a label that
 * calls a callback on a left click.
 */
#include "ui/forms/formsSupport.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>

#include "ui/qtPorts.h"
#include <exception>

#include "ui/qtText.h"
#include "util/errors.h"

namespace tk::ui {

// Copies of the guard each capture parent. The box opens over the parent's top-level window, or
// with no parent when parent is null.
HandlerGuard MessageBoxGuard(QWidget* parent) {
  return [parent](const std::function<void()>& handler) {
    try {
      handler();
    } catch (const std::exception& e) {
      // The exception's text is the message. The handler stops at the throw, and whatever it did
      // before that stays done.
      ShowPlainBox(parent ? parent->window() : nullptr, QMessageBox::Critical,
                   ToMessageText(TextOf(e)), QMessageBox::Ok, QMessageBox::Ok);
    } catch (...) {
      // Qt's event loop cannot carry an exception of any kind.
      ShowPlainBox(parent ? parent->window() : nullptr, QMessageBox::Critical, "Unknown error",
                   QMessageBox::Ok, QMessageBox::Ok);
    }
  };
}

// The background is set on the Window, Base and Button roles, so labels, edits and buttons all
// take it. autoFillBackground is needed for a label to paint a background at all.
void Paint(QWidget* widget, std::uint32_t background, std::uint32_t text) {
  QPalette palette = widget->palette();
  const QColor back(static_cast<QRgb>(background));
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(role, back);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  SetTextColour(widget, text);
}

void SetTextColour(QWidget* widget, std::uint32_t text) {
  // The disabled look keeps the style's grey, so a greyed element reads as such.
  QPalette palette = widget->palette();
  const QColor fore(static_cast<QRgb>(text));
  // All three text roles get the colour in both the Active and the Inactive groups, so a focused
  // window and an unfocused one look alike.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, fore);
  widget->setPalette(palette);
}

QFont PixelFont(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QHBoxLayout* DialogButtons(QDialog& dialog, const char* okCaption) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QString::fromLatin1(okCaption), &dialog);
  ok->setObjectName("BitBtn1");
  // As the default button, it is pressed by Enter anywhere in the dialog.
  ok->setDefault(true);
  // Only a caption of exactly "Save" gets the save icon; any other caption gets the OK icon.
  const bool saves = QLatin1String(okCaption) == QLatin1String("Save");
  ok->setIcon(dialog.style()->standardIcon(saves ? QStyle::SP_DialogSaveButton
                                                 : QStyle::SP_DialogOkButton));
  auto* cancel = new QPushButton("Cancel", &dialog);
  cancel->setObjectName("BitBtn2");
  cancel->setIcon(dialog.style()->standardIcon(QStyle::SP_DialogCancelButton));
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  return buttons;
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Only a left press with a callback set is taken. Anything else goes to QLabel's own handling.
  if (event->button() == Qt::LeftButton && onClick) {
    onClick();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace tk::ui
