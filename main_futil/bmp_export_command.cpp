// The BMP export: asks where to write the glyph sheet, guards against overwriting and hands
// the work to the sheet writer. Unlike the C export it leaves the output-name field alone: the
// sheet is a picture of the font, not the file the firmware builds.
#include <QFileInfo>
#include <QLineEdit>
#include <filesystem>

#include "export/bmp_sheet_writer.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"

namespace tobrin {

namespace {

const QString kBitmapFilter = QStringLiteral("Bitmap image (*.bmp);;All files (*.*)");

// The output name with ".bmp" in place of its extension: "GUI_Font.c" offers "GUI_Font.bmp".
// A leading dot starts no extension; an empty name stays empty.
QString SheetNameFor(const QString& outputName) {
  if (outputName.isEmpty()) return outputName;
  const qsizetype dot = outputName.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > 0 ? outputName.left(dot) : outputName;
  return stem + QStringLiteral(".bmp");
}

}  // namespace

void TMainForm::ExporttoBMP1Click(QObject*) {
  // The dialog opens in the folder of this run's previous sheet; before any, in the folder of
  // the file last opened or saved.
  const QString sheetName = SheetNameFor(edtOutFont->text());
  const QString sheetFolder = FolderPartOf(dlgSaveBmpFileName);
  const QString initialPath =
      sheetFolder.isEmpty() ? InLastFileFolder(sheetName) : sheetFolder + sheetName;
  const std::optional<QString> chosen = dialogs_.GetSaveFileName(this, initialPath, kBitmapFilter);
  if (!chosen) return;
  dlgSaveBmpFileName = *chosen;
  if (NamePart(*chosen).isEmpty()) return;

  const QFileInfo target(*chosen);
  if (target.exists() && !target.isDir() &&
      dialogs_.AskWarning(this, QStringLiteral("File exist. Rewrite?"), false) !=
          WindowDialogs::Answer::Yes) {
    return;
  }
  ReportWrite(WriteBmpSheet(doc_, std::filesystem::path(chosen->toStdString())));
}

}  // namespace tobrin
