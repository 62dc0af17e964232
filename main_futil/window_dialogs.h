#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "export/export_options.h"
#include "main_futil/font_dialog/character_choice.h"
#include "platform/text_render/font_file_faces.h"
#include "platform/text_render/glyph_renderer.h"

class QWidget;

namespace tobrin {

struct FileFormat;

// Every modal dialog the main window opens goes through this one interface, so tests can
// answer them without a person. The program uses QtWindowDialogs; tests put in their own.
class WindowDialogs {
 public:
  enum class Answer { Yes, No, Cancel };

  virtual ~WindowDialogs() = default;

  // A path, or nothing when the user cancels. filter uses Qt's "Name (*.ext);;..." form.
  virtual std::optional<QString> GetOpenFileName(QWidget* parent, const QString& filter) = 0;
  virtual std::optional<QString> GetSaveFileName(QWidget* parent, const QString& initialPath,
                                                 const QString& filter) = 0;
  // A question in a box captioned "Warning" with the warning icon: Yes/No, or
  // Yes/No/Cancel with Yes the default. Closing the box answers Cancel (or No).
  virtual Answer AskWarning(QWidget* parent, const QString& text, bool withCancel) = 0;
  // A plain message: one OK button, no icon, the application title as caption.
  virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
  // The font dialog; nothing when the user cancels.
  virtual std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) = 0;
  // The font dialog over the faces of a font file; nothing when the user cancels. Unless a
  // stand-in answers it, this is the program's own dialog (RunFontFileDialog), so dialogs
  // that pass the others on need not know it.
  virtual std::optional<FontFileChoice> ChooseFontFileFace(QWidget* parent,
                                                           const std::vector<FileFace>& faces,
                                                           const FontFileChoice& initial);
  // The font dialog with its "Characters" box (an import: empty is the code page; adding to a
  // Unicode font: `required`). Unless a stand-in answers it, this is ChooseFont with the code
  // page, so stand-ins that only know the font dialog go on as before; the program shows the
  // box.
  virtual std::optional<FontAndCharacters> ChooseFontAndCharacters(QWidget* parent,
                                                                   const FontAndCharacters& initial,
                                                                   bool required);
  // The font dialog over a file's faces with its "Characters" box (empty is the code page).
  // Unless a stand-in answers it, this is ChooseFontFileFace with the code page.
  virtual std::optional<FontFileAndCharacters> ChooseFontFileFaceAndCharacters(
      QWidget* parent, const std::vector<FileFace>& faces, const FontFileAndCharacters& initial);
  // "Go to character": the character typed as itself or as U+XXXX; nothing when the user
  // cancels. Unless a stand-in answers it, the program's own input box.
  virtual std::optional<QString> AskCharacter(QWidget* parent, const QString& initial);
  // The options of an export in `format` (those its row offers the window), starting from
  // `initial`; nothing when the user cancels. Unless a stand-in answers it, `initial` as it
  // is, so stand-ins that do not know this dialog export as before; the program shows its
  // dialog (RunExportOptionsDialog).
  virtual std::optional<OptionValues> AskExportOptions(QWidget* parent, const FileFormat& format,
                                                       const OptionValues& initial);
};

}  // namespace tobrin
