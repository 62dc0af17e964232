#pragma once

#include <QHash>

#include "main_futil/window_dialogs.h"

namespace tobrin {

// The program's real dialogs: Qt file dialogs and message boxes.
class QtWindowDialogs : public WindowDialogs {
 public:
  std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) override;
  std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialPath,
                                         const QString& filter) override;
  Answer AskWarning(QWidget* parent, const QString& text, bool withCancel) override;
  void ShowMessage(QWidget* parent, const QString& text) override;
  std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) override;
  std::optional<FontFileAndCharacters> ChooseFontFileFaceAndCharacters(
      QWidget* parent, const std::vector<FileFace>& faces,
      const FontFileAndCharacters& initial) override;
  std::optional<FontAndCharacters> ChooseFontAndCharacters(QWidget* parent,
                                                           const FontAndCharacters& initial,
                                                           bool required) override;

 private:
  // Each kind of file (each filter) remembers the last one opened for the rest of the run, so
  // a dialog never proposes a file of another kind; a kind not opened yet starts without a
  // file, in the folder of the last file opened.
  QHash<QString, QString> lastOpenPaths_;
  QString lastOpenFolder_;
};

}  // namespace tobrin
