/*
 * Declares the dialog set that asks the user through Qt, as overrides of the WindowDialogs
 * interface. Callers hold the result of each choice as an optional, empty when the user cancels.
 * The object carries state from one open dialog to the next, so the same instance has to serve
 * successive calls for the starting place to be remembered.
 */
#pragma once

#include "main_futil/dialog_memory.h"
#include "main_futil/window_dialogs.h"

namespace tobrin {

// The program's real dialogs: Qt file dialogs and message boxes.
class QtWindowDialogs : public WindowDialogs {
 public:
  std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) override;
  std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialPath,
                                         const QString& filter) override;
  // Blocks until answered; Answer::Cancel can come back only when `withCancel` is true.
  Answer AskWarning(QWidget* parent, const QString& text, bool withCancel) override;
  void ShowMessage(QWidget* parent, const QString& text) override;
  std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) override;
  std::optional<FontFileAndCharacters> ChooseFontFileFaceAndCharacters(
      QWidget* parent, const std::vector<FileFace>& faces,
      const FontFileAndCharacters& initial) override;
  std::optional<FontAndCharacters> ChooseFontAndCharacters(QWidget* parent,
                                                           const FontAndCharacters& initial,
                                                           bool required) override;
  std::optional<OptionValues> AskExportOptions(QWidget* parent, const FileFormat& format,
                                               const OptionValues& initial) override;

 private:
  DialogMemory memory_;  // the open dialog's part: each kind of file's last one
};

}  // namespace tobrin
