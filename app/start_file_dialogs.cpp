/*
 * Puts one prepared answer in front of another set of dialogs: while the start file is being
 * opened, GetOpenFileName returns its path, and other requests pass unchanged to dialogs_.
 * OpenStartFile and GetOpenFileName work together through opening_, which is raised around the
 * window's Open command.
 */
#include "app/start_file_dialogs.h"

#include <utility>

#include "main_futil/main_form.h"

namespace tobrin {

// `dialogs` is kept by reference, so it must outlive this object; main() declares it first for
// that reason.
StartFileDialogs::StartFileDialogs(WindowDialogs& dialogs, QString startFile)
    : dialogs_(dialogs), startFile_(std::move(startFile)) {}

void StartFileDialogs::OpenStartFile(TMainForm& window) {
  if (startFile_.isEmpty()) return;
  // Raised before the click, because the command asks for its file name during that call.
  opening_ = true;
  window.tbOpenFileClick();
  opening_ = false;
  // The emptied path makes a further call return at the first test.
  startFile_.clear();
}

std::optional<QString> StartFileDialogs::GetOpenFileName(QWidget* parent, const QString& filter) {
  if (opening_) return startFile_;
  return dialogs_.GetOpenFileName(parent, filter);
}

std::optional<QString> StartFileDialogs::GetSaveFileName(QWidget* parent,
                                                         const QString& initialPath,
                                                         const QString& filter) {
  return dialogs_.GetSaveFileName(parent, initialPath, filter);
}

WindowDialogs::Answer StartFileDialogs::AskWarning(QWidget* parent, const QString& text,
                                                   bool withCancel) {
  return dialogs_.AskWarning(parent, text, withCancel);
}

// Passed on even while opening_ is set, so a message about the start file is still shown.
void StartFileDialogs::ShowMessage(QWidget* parent, const QString& text) {
  dialogs_.ShowMessage(parent, text);
}

std::optional<FontChoice> StartFileDialogs::ChooseFont(QWidget* parent, const FontChoice& initial) {
  return dialogs_.ChooseFont(parent, initial);
}

std::optional<FontAndCharacters> StartFileDialogs::ChooseFontAndCharacters(
    QWidget* parent, const FontAndCharacters& initial, bool required) {
  return dialogs_.ChooseFontAndCharacters(parent, initial, required);
}

std::optional<FontFileAndCharacters> StartFileDialogs::ChooseFontFileFaceAndCharacters(
    QWidget* parent, const std::vector<FileFace>& faces, const FontFileAndCharacters& initial) {
  return dialogs_.ChooseFontFileFaceAndCharacters(parent, faces, initial);
}

std::optional<QString> StartFileDialogs::AskCharacter(QWidget* parent, const QString& initial) {
  return dialogs_.AskCharacter(parent, initial);
}

}  // namespace tobrin
