// The C export: asks where to write the C source, settles the output name, guards against
// overwriting and hands the work to the C source writer.
#include <QFileInfo>
#include <filesystem>

#include "export/c_source_writer.h"
#include "export/export_stamp.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/side_export.h"
#include "main_futil/status_texts.h"
#include "session/file_commands.h"

namespace tobrin {

void TMainForm::Convert1Click(QObject*) {
  // The dialog opens on the output name, in the folder of the previous export of this run;
  // before any export, in the folder of the file last opened or saved.
  const QString exportFolder = FolderPartOf(dlgSaveOutFileName);
  dlgSaveOutFileName =
      exportFolder.isEmpty() ? InLastFileFolder(OutputNameText()) : exportFolder + OutputNameText();
  const std::optional<QString> chosen =
      dialogs_.GetSaveFileName(this, dlgSaveOutFileName, DialogFilterOf("c"));
  if (!chosen) return;
  dlgSaveOutFileName = *chosen;

  // The output takes the new name before any check, so it keeps it when the export stops. A
  // new name is what the next save writes, so it is an unsaved change.
  const std::filesystem::path target(chosen->toStdString());
  if (!TakeOutputNameFrom(session_, target)) return;

  const QFileInfo file(*chosen);
  if (file.exists() && !file.isDir() &&
      dialogs_.AskWarning(this, QStringLiteral("File exist. Rewrite?"), false) !=
          WindowDialogs::Answer::Yes) {
    return;
  }

  const std::uint32_t ticks = ExportTickSource ? ExportTickSource() : ExportTickCount();
  const std::optional<WriteResult> written = ExportDocument(
      session_, target,
      [ticks](const FontDocument& doc, const std::filesystem::path& path, const std::string& name) {
        return WriteCSource(doc, path, name, ticks);
      });
  if (!written) return;
  ReportWrite(*written, *chosen,
              QStringLiteral("Wrote %1, %2 bytes of font data")
                  .arg(OutputNameText(), CountText(ExportRomCost(doc_).Total())));
}

}  // namespace tobrin
