// The BDF export: asks where to write the font as a BDF 2.1 file, guards against overwriting
// and hands the work to the BDF writer. Like the BMP export it leaves the output-name field
// alone: the BDF file is the font for other tools, not the file the firmware builds.
#include <QFileInfo>
#include <QLineEdit>
#include <filesystem>

#include "export/bdf_writer.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"

namespace tobrin {

namespace {

const QString kBdfFilter = QStringLiteral("BDF font (*.bdf);;All files (*.*)");

// The output name with ".bdf" in place of its extension: "GUI_Font.c" offers "GUI_Font.bdf".
// A leading dot starts no extension; an empty name stays empty.
QString BdfNameFor(const QString& outputName) {
  if (outputName.isEmpty()) return outputName;
  const qsizetype dot = outputName.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > 0 ? outputName.left(dot) : outputName;
  return stem + QStringLiteral(".bdf");
}

}  // namespace

void TMainForm::ExportBdfFile1Click(QObject*) {
  // The dialog opens in the folder of this run's previous BDF file; before any, in the folder
  // of the file last opened or saved.
  const QString bdfName = BdfNameFor(edtOutFont->text());
  const QString bdfFolder = FolderPartOf(dlgSaveBdfFileName);
  const QString initialPath = bdfFolder.isEmpty() ? InLastFileFolder(bdfName) : bdfFolder + bdfName;
  const std::optional<QString> chosen = dialogs_.GetSaveFileName(this, initialPath, kBdfFilter);
  if (!chosen) return;
  dlgSaveBdfFileName = *chosen;
  if (NamePart(*chosen).isEmpty()) return;

  const QFileInfo target(*chosen);
  if (target.exists() && !target.isDir() &&
      dialogs_.AskWarning(this, QStringLiteral("File exist. Rewrite?"), false) !=
          WindowDialogs::Answer::Yes) {
    return;
  }
  ReportWrite(WriteBdfFile(doc_, std::filesystem::path(chosen->toStdString())));
}

}  // namespace tobrin
