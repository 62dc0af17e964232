// The C export: asks where to write the C source, settles the output name, guards against
// overwriting and hands the work to the C source writer.
#include <QFileInfo>
#include <QLineEdit>
#include <filesystem>

#include "export/c_source_writer.h"
#include "export/export_stamp.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/status_texts.h"

namespace tobrin {

namespace {

const QString kCSourceFilter = QStringLiteral("C source (*.c);;All files (*.*)");

}  // namespace

void TMainForm::Convert1Click(QObject*) {
  // The dialog opens on the field's name, in the folder of the previous export of this run;
  // before any export, in the folder of the file last opened or saved.
  const QString exportFolder = FolderPartOf(dlgSaveOutFileName);
  dlgSaveOutFileName = exportFolder.isEmpty() ? InLastFileFolder(edtOutFont->text())
                                              : exportFolder + edtOutFont->text();
  const std::optional<QString> chosen =
      dialogs_.GetSaveFileName(this, dlgSaveOutFileName, kCSourceFilter);
  if (!chosen) return;
  dlgSaveOutFileName = *chosen;

  // The field takes the new name before any check, so it keeps it when the export stops.
  // Setting the text runs no leave handler. A new name is what the next save writes, so it
  // is an unsaved change.
  const QString name = NamePart(*chosen);
  if (name != edtOutFont->text()) {
    edtOutFont->setText(name);
    SetModified(true);
  }
  if (name.isEmpty()) return;

  const QFileInfo target(*chosen);
  if (target.exists() && !target.isDir() &&
      dialogs_.AskWarning(this, QStringLiteral("File exist. Rewrite?"), false) !=
          WindowDialogs::Answer::Yes) {
    return;
  }

  const std::uint32_t ticks = ExportTickSource ? ExportTickSource() : ExportTickCount();
  ReportWrite(
      WriteCSource(doc_, std::filesystem::path(chosen->toStdString()), name.toStdString(), ticks),
      *chosen,
      QStringLiteral("Wrote %1, %2 bytes of font data")
          .arg(name, CountText(ExportRomCost(doc_).Total())));
}

}  // namespace tobrin
