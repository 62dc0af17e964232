/*
 * Puts the window's questions to the user and turns each outcome into a value, std::nullopt
 * standing for a cancelled choice. Bodies of two classes stand here: those of QtWindowDialogs show
 * the dialogs, while those of WindowDialogs serve a derived class that does not override them. The
 * combined WindowDialogs questions go through the simpler virtual ones, so overriding ChooseFont
 * alone also changes what the inherited ChooseFontAndCharacters asks. The member memory_ is used
 * by the open-file question alone.
 */
#include "main_futil/qt_window_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "main_futil/export_options_dialog.h"
#include "main_futil/font_dialog/font_dialog.h"
#include "main_futil/main_form.h"
#include "main_futil/unicode_character_entry.h"

namespace tobrin {

std::optional<QString> QtWindowDialogs::GetOpenFileName(QWidget* parent, const QString& filter) {
  const QString start = memory_.OpenStart(filter);
  const QString path = QFileDialog::getOpenFileName(parent, QString(), start, filter);
  if (path.isEmpty()) return std::nullopt;
  // Reached only with a chosen path, so a cancelled dialog leaves the remembered place for this
  // filter as it was.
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

// Enter answers Yes. Closing the box without choosing counts as the mildest answer on offer:
// Cancel when withCancel is set, otherwise No.
WindowDialogs::Answer QtWindowDialogs::AskWarning(QWidget* parent, const QString& text,
                                                  bool withCancel) {
  const QMessageBox::StandardButtons buttons =
      withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                 : QMessageBox::Yes | QMessageBox::No;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, buttons, parent);
  box.setDefaultButton(QMessageBox::Yes);
  // With both No and Cancel present, Escape is tied to Cancel so that it cannot be taken for a No.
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

// QtWindowDialogs does not override this one, so the real dialog runs from the base class.
std::optional<FontFileChoice> WindowDialogs::ChooseFontFileFace(QWidget* parent,
                                                                const std::vector<FileFace>& faces,
                                                                const FontFileChoice& initial) {
  return RunFontFileDialog(parent, faces, initial);
}

std::optional<FontChoice> QtWindowDialogs::ChooseFont(QWidget* parent, const FontChoice& initial) {
  return RunFontDialog(parent, initial);
}

// Asks for the font alone and returns an empty character choice; the characters in `initial` and
// the required flag play no part.
std::optional<FontAndCharacters> WindowDialogs::ChooseFontAndCharacters(
    QWidget* parent, const FontAndCharacters& initial, bool) {
  const std::optional<FontChoice> font = ChooseFont(parent, initial.Font);
  if (!font) return std::nullopt;
  return FontAndCharacters{*font, {}};
}

std::optional<FontAndCharacters> QtWindowDialogs::ChooseFontAndCharacters(
    QWidget* parent, const FontAndCharacters& initial, bool required) {
  return RunFontAndCharactersDialog(parent, initial, required);
}

// The file counterpart: the virtual ChooseFontFileFace picks the face, and the characters come
// back empty.
std::optional<FontFileAndCharacters> WindowDialogs::ChooseFontFileFaceAndCharacters(
    QWidget* parent, const std::vector<FileFace>& faces, const FontFileAndCharacters& initial) {
  const std::optional<FontFileChoice> face = ChooseFontFileFace(parent, faces, initial.File);
  if (!face) return std::nullopt;
  return FontFileAndCharacters{*face, {}};
}

std::optional<FontFileAndCharacters> QtWindowDialogs::ChooseFontFileFaceAndCharacters(
    QWidget* parent, const std::vector<FileFace>& faces, const FontFileAndCharacters& initial) {
  return RunFontFileAndCharactersDialog(parent, faces, initial);
}

std::optional<QString> WindowDialogs::AskCharacter(QWidget* parent, const QString& initial) {
  QInputDialog* box = NewGoToCharacterDialog(parent, initial);
  const bool accepted = box->exec() == QDialog::Accepted;
  // Read before the box is deleted. An accepted but empty field returns an empty string, which
  // callers can tell apart from the std::nullopt of a cancel.
  const QString text = box->textValue();
  delete box;
  if (!accepted) return std::nullopt;
  return text;
}

// Shows nothing and accepts the initial values as they are, so an export goes on without a
// question unless a derived class asks one.
std::optional<OptionValues> WindowDialogs::AskExportOptions(QWidget*, const FileFormat&,
                                                            const OptionValues& initial) {
  return initial;
}

std::optional<OptionValues> QtWindowDialogs::AskExportOptions(QWidget* parent,
                                                              const FileFormat& format,
                                                              const OptionValues& initial) {
  return RunExportOptionsDialog(parent, format, initial);
}

}  // namespace tobrin
