#include "main_futil/qt_window_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "main_futil/font_dialog/font_dialog.h"
#include "main_futil/main_form.h"

namespace tobrin {

std::optional<QString> QtWindowDialogs::GetOpenFileName(QWidget* parent, const QString& filter) {
  const QString start = memory_.OpenStart(filter);
  const QString path = QFileDialog::getOpenFileName(parent, QString(), start, filter);
  if (path.isEmpty()) return std::nullopt;
  memory_.RememberOpened(filter, path);
  return path;
}

// No overwrite question and no default suffix of the dialog's own: the commands ask and
// add the extension themselves.
std::optional<QString> QtWindowDialogs::GetSaveFileName(QWidget* parent, const QString& initialPath,
                                                        const QString& filter) {
  const QString path = QFileDialog::getSaveFileName(parent, QString(), initialPath, filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

WindowDialogs::Answer QtWindowDialogs::AskWarning(QWidget* parent, const QString& text,
                                                  bool withCancel) {
  const QMessageBox::StandardButtons buttons =
      withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                 : QMessageBox::Yes | QMessageBox::No;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, buttons, parent);
  box.setDefaultButton(QMessageBox::Yes);
  if (withCancel) box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return withCancel ? Answer::Cancel : Answer::No;
  }
}

void QtWindowDialogs::ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent);
  box.exec();
}

std::optional<FontFileChoice> WindowDialogs::ChooseFontFileFace(QWidget* parent,
                                                                const std::vector<FileFace>& faces,
                                                                const FontFileChoice& initial) {
  return RunFontFileDialog(parent, faces, initial);
}

std::optional<FontChoice> QtWindowDialogs::ChooseFont(QWidget* parent, const FontChoice& initial) {
  return RunFontDialog(parent, initial);
}

}  // namespace tobrin
