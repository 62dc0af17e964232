// The import of a font file that need not be installed: TrueType, OpenType, PCF, BDF, ...
// FreeType reads the file and lists its faces, the font dialog shows them instead of the
// installed families, and the face chosen is drawn and recorded as an installed one is.
#include <QFile>
#include <memory>
#include <string>
#include <vector>

#include "main_futil/main_form.h"
#include "platform/text_render/font_file_faces.h"

namespace tobrin {
namespace {

const QString kFontFileFilter = QStringLiteral(
    "Font files (*.ttf *.otf *.ttc *.otc *.pcf *.pcf.gz *.bdf *.fon *.fnt *.otb);;"
    "TrueType and OpenType (*.ttf *.otf *.ttc *.otc);;"
    "PCF bitmap fonts (*.pcf *.pcf.gz);;"
    "BDF bitmap fonts (*.bdf);;"
    "Windows bitmap fonts (*.fon *.fnt);;"
    "OpenType bitmap fonts (*.otb);;"
    "All files (*)");

// Where the dialog starts: the first face, at the size and script the font dialog holds; a
// bitmap face at its first strike.
FontFileChoice FirstChoice(const std::string& path, const FileFace& face,
                           const FontChoice& lastFont) {
  const std::vector<int> strikes = face.StrikePoints();
  const int points = strikes.empty() ? lastFont.PointSize : strikes.front();
  FontFileChoice choice{path, face.Index, ChoiceOfFace(face, points, lastFont.Charset)};
  if (!face.StrikePixels.empty()) choice.Font.PixelSize = face.StrikePixels.front();
  return choice;
}

}  // namespace

void TMainForm::ImportFontFile1Click(QObject*) {
  if (!OfferToSaveChanges()) return;  // unsaved changes are saved or given up first
  const std::optional<QString> chosenPath = dialogs_.GetOpenFileName(this, kFontFileFilter);
  if (!chosenPath) return;
  const std::string path = QFile::encodeName(*chosenPath).toStdString();
  std::string error;
  const std::optional<std::vector<FileFace>> faces = ReadFileFaces(path, &error);
  if (!faces) {
    dialogs_.ShowMessage(this, QString::fromStdString(error));
    return;
  }
  const std::optional<FontFileAndCharacters> picked = dialogs_.ChooseFontFileFaceAndCharacters(
      this, *faces, {FirstChoice(path, faces->front(), dlgFont), dlgCharacters});
  if (!picked) return;
  const FontFileChoice* chosen = &picked->File;
  dlgFont.Charset = chosen->Font.Charset;  // the next font dialog starts on the script chosen
  dlgCharacters = picked->Characters;
  if (!dlgCharacters.IsCodePage()) {
    ImportChosenFileCharacters(*picked);
    return;
  }
  // A file that fails to open now leaves the document as it was; the rest as Import font...
  // records an installed family.
  ShowImport(ImportFontFileFace(session_, *chosen));
}

}  // namespace tobrin
