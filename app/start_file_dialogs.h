#pragma once

#include <QString>
#include <optional>

#include "main_futil/window_dialogs.h"

namespace tobrin {

class TMainForm;

// The window's dialogs when the program is started with a file to open: OpenStartFile runs
// the window's own Open command and answers its open dialog with that file, without showing
// it, so a file that cannot be read gives the usual message. Every other dialog, and every
// later open dialog, is the program's own.
class StartFileDialogs : public WindowDialogs {
 public:
  StartFileDialogs(WindowDialogs& dialogs, QString startFile);

  // Opens the start file in the window; nothing when there is none. Only the first call does.
  void OpenStartFile(TMainForm& window);

  std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) override;
  std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialPath,
                                         const QString& filter) override;
  Answer AskWarning(QWidget* parent, const QString& text, bool withCancel) override;
  void ShowMessage(QWidget* parent, const QString& text) override;
  std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) override;
  std::optional<FontAndCharacters> ChooseFontAndCharacters(QWidget* parent,
                                                           const FontAndCharacters& initial,
                                                           bool required) override;
  std::optional<QString> AskCharacter(QWidget* parent, const QString& initial) override;
  std::optional<FontFileAndCharacters> ChooseFontFileFaceAndCharacters(
      QWidget* parent, const std::vector<FileFace>& faces,
      const FontFileAndCharacters& initial) override;

 private:
  WindowDialogs& dialogs_;
  QString startFile_;
  bool opening_ = false;  // while OpenStartFile runs
};

}  // namespace tobrin
