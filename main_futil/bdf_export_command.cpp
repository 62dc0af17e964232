// The BDF export: asks where to write the font as a BDF 2.1 file and hands the work to the BDF
// writer. Like the BMP export it leaves the output-name field alone: the BDF file is the font
// for other tools, not the file the firmware builds.
#include <QFileInfo>
#include <filesystem>

#include "export/bdf_writer.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/side_export.h"
#include "main_futil/status_texts.h"
#include "session/file_commands.h"

namespace tobrin {

void TMainForm::ExportBdfFile1Click(QObject*) {
  // The dialog opens in the folder of this run's previous BDF file; before any, in the folder
  // of the file last opened or saved.
  const QString name = WithExtension(OutputNameText(), u".bdf");
  const std::optional<QString> target = AskExportTarget(
      this, dialogs_, name, InLastFileFolder(name), DialogFilterOf("bdf"), dlgSaveBdfFileName);
  if (!target) return;
  const std::optional<WriteResult> written =
      ExportDocument(session_, target->toStdString(),
                     [](const FontDocument& doc, const std::filesystem::path& path,
                        const std::string&) { return WriteBdfFile(doc, path); });
  if (!written) return;
  // Glyphs of codes the code page gives no character go out in the private-use block; the
  // message says which, as tobrin-cli does.
  QString done = QStringLiteral("Wrote %1, %2 bytes")
                     .arg(NamePart(*target), CountText(QFileInfo(*target).size()));
  const std::string note = BdfPrivateUseNote(BdfPrivateUseCodes(doc_));
  if (!note.empty()) done += QStringLiteral(". ") + QStringFromUtf8(note);
  ReportWrite(*written, *target, done);
}

}  // namespace tobrin
