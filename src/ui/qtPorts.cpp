/*
 * Implements the program's ports on Qt: text measurement through fonts_, message and file dialogs,
 * WAV playback checked before it starts, the list of monitors, opening documents and programs, and
 * the local clock formatted by the system locale. CheckWaveFile, and through it Play, report
 * problems by throwing tk::Error. QtDialogs keeps one non-modal notice box, created on first use
 * and deleted with it.
 */
#include "ui/qtPorts.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSoundEffect>
#include <QTime>
#include <QUrl>

#include "ui/qtText.h"
#include "util/errors.h"

namespace tk::ui {

// ---- Text measurement -------------------------------------------------------

int QtTextMeasure::AdvanceWidth(const Font& font, const std::string& text) const {
  // Empty text is measured as one space, so it gets the width of a space rather than zero.
  return fonts_.Metrics(font).horizontalAdvance(text.empty() ? QStringLiteral(" ")
                                                             : ToQString(text));
}

int QtTextMeasure::LineHeight(const Font& font) const {
  return fonts_.Metrics(font).height();
}

// ---- Dialogs ----------------------------------------------------------------

namespace {

QString BoxTitle() {
  // Every box is titled with the application name.
  return QCoreApplication::applicationName();
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogOptions& options,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, ToQString(options.title));
  dialog.setAcceptMode(mode);
  // An open dialog accepts only an existing file; a save dialog accepts any name, including a new
  // one.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  if (!options.filter.empty()) dialog.setNameFilter(QtFileFilter(options.filter));
  QString suffix = ToQString(options.defaultExtension);
  // A default extension of ".csv" becomes "csv", the form that setDefaultSuffix takes.
  if (suffix.startsWith('.')) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  if (!options.initialFolder.empty()) dialog.setDirectory(ToQString(options.initialFolder));
  if (!options.initialFileName.empty()) dialog.selectFile(ToQString(options.initialFileName));
  // Cancel or an empty selection gives nullopt; otherwise the result is the first selected file,
  // written with the platform's separators.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQString(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

}  // namespace

QMessageBox::StandardButton ShowPlainBox(QWidget* parent, QMessageBox::Icon icon,
                                         const QString& text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, BoxTitle(), {}, buttons, parent);
  // Messages quote names and lines read from files: never taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setDefaultButton(defaultButton);
  // exec returns the pressed standard button as an int.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QtDialogs::~QtDialogs() {
  delete notice_;
}

void QtDialogs::ShowMessage(const std::string& text) {
  ShowPlainBox(parent_, QMessageBox::Information, ToMessageText(text), QMessageBox::Ok,
               QMessageBox::Ok);
}

void QtDialogs::ShowNotice(const std::string& text) {
  // Created on first use and then reused, so each new notice replaces the text of one box instead
  // of piling up windows.
  if (notice_ == nullptr) {
    notice_ = new QMessageBox(QMessageBox::Information, BoxTitle(), {}, QMessageBox::Ok, parent_);
    notice_->setModal(false);
    notice_->setWindowModality(Qt::NonModal);
    // Shown without taking focus, so typing elsewhere is not interrupted.
    notice_->setAttribute(Qt::WA_ShowWithoutActivating);
    notice_->setTextFormat(Qt::PlainText);
  }
  notice_->setText(ToMessageText(text));
  notice_->show();
  notice_->raise();
}

Answer QtDialogs::Confirm(const std::string& text, ConfirmButtons buttons) {
  // The second button is Cancel or No, and it is also the default, so pressing Enter does not
  // answer Yes.
  const QMessageBox::StandardButton other =
      buttons == ConfirmButtons::YesCancel ? QMessageBox::Cancel : QMessageBox::No;
  const QMessageBox::StandardButton pressed = ShowPlainBox(
      parent_, QMessageBox::Question, ToMessageText(text), QMessageBox::Yes | other, other);
  if (pressed == QMessageBox::Yes) return Answer::Yes;
  // Any result but Yes, including closing the box, maps to the second button's answer.
  return buttons == ConfirmButtons::YesCancel ? Answer::Cancel : Answer::No;
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogOptions& options) {
  return RunFileDialog(parent_, options, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogOptions& options) {
  return RunFileDialog(parent_, options, QFileDialog::AcceptSave);
}

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList filters;
  // Parts come in name and pattern pairs: "Text|*.txt;*.csv|All|*.*" gives "Text (*.txt
  // *.csv);;All (*.*)". A trailing name without patterns is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(';', ' ');
    filters << parts[i].trimmed() + " (" + patterns + ")";
  }
  return filters.join(";;");
}

// ---- Sound ------------------------------------------------------------------

void CheckWaveFile(const std::string& path) {
  QFile file(ToQString(path));
  if (!QFileInfo(file).isFile()) throw Error("Cannot play " + path + ": the file does not exist");
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error("Cannot play " + path + ": " + FromQString(file.errorString()));
  }
  // A WAV file starts with "RIFF", then four size bytes, then "WAVE". A file shorter than 12 bytes
  // also fails.
  const QByteArray header = file.read(12);
  if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE") {
    throw Error("Cannot play " + path + ": it is not a WAV sound file");
  }
}

QtSound::QtSound() : effect_(std::make_unique<QSoundEffect>()) {}
QtSound::~QtSound() = default;

void QtSound::Play(const std::string& path) {
  CheckWaveFile(path);
  // An absolute local URL, so the source comparison matches the same path whether it was given
  // relative or absolute.
  const QUrl source = QUrl::fromLocalFile(QFileInfo(ToQString(path)).absoluteFilePath());
  // Stops any sound still playing before the next one starts.
  effect_->stop();
  // The effect loads asynchronously and starts as soon as it is loaded.
  if (effect_->source() != source) effect_->setSource(source);
  effect_->play();
}

// ---- Screens ----------------------------------------------------------------

std::vector<ScreenRect> QtScreens::Monitors() const {
  QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  // The primary screen goes first. If it is not in the list, the order is left as Qt gives it.
  if (primary != nullptr && screens.removeOne(primary)) screens.prepend(primary);
  std::vector<ScreenRect> result;
  for (const QScreen* screen : screens) {
    const QRect g = screen->geometry();
    // Uses the full screen geometry, not the available geometry, so areas taken by panels and task
    // bars are included.
    result.push_back({g.left(), g.top(), g.width(), g.height()});
  }
  return result;
}

// ---- Shell ------------------------------------------------------------------

void QtShell::ShellOpen(const std::string& document, const std::string& parameters,
                        const std::string& folder) {
  const QString doc = ToQString(document);
  if (doc.contains("://")) {
    QDesktopServices::openUrl(QUrl(doc));
    return;
  }
  QFileInfo info(doc);
  // A relative path is taken inside folder when one is given; otherwise it is relative to the
  // current directory.
  if (info.isRelative() && !folder.empty()) info = QFileInfo(QDir(ToQString(folder)), doc);
  // An executable file runs detached, with its parameters split like a command line, working in
  // folder or else in the file's own directory.
  if (info.isFile() && info.isExecutable()) {
    QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(ToQString(parameters)),
                            folder.empty() ? info.absolutePath() : ToQString(folder));
    return;
  }
  // Any other path, whether or not it exists, goes to the desktop's default handler as a local
  // file.
  QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// ---- Clock ------------------------------------------------------------------

namespace {

// The locale's long time format names the time zone; a time on the board or
// in the log never shows it.
QString WithoutTimeZone(const QString& format) {
  QString result;
  bool quoted = false;
  for (QChar c : format) {
    // Text between single quotes is literal, so a 't' inside it stays, and the quote marks
    // themselves are kept.
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == 't') continue;
    result += c;
  }
  // simplified trims and collapses the spaces left behind: "h:mm:ss AP t" becomes "h:mm:ss AP".
  return result.simplified();
}

}  // namespace

LocalDateTime QtClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  // Local time broken into fields; the time zone is not kept.
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string QtClock::ShortDate(const LocalDateTime& when) const {
  // The date in the system locale's short format.
  return FromQString(
      QLocale::system().toString(QDate(when.year, when.month, when.day), QLocale::ShortFormat));
}

std::string QtClock::LongTime(const LocalDateTime& when) const {
  const QLocale locale = QLocale::system();
  return FromQString(locale.toString(QTime(when.hour, when.minute, when.second),
                                     WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))));
}

}  // namespace tk::ui
