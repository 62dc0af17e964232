// The BMP export: asks where to write the glyph sheet and hands the work to the sheet writer.
// Unlike the C export it leaves the output-name field alone: the sheet is a picture of the
// font, not the file the firmware builds.
#include <filesystem>

#include "export/bmp_sheet_layout.h"
#include "export/bmp_sheet_writer.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/side_export.h"
#include "session/file_commands.h"

namespace tobrin {

void TMainForm::ExporttoBMP1Click(QObject*) {
  // The dialog opens in the folder of this run's previous sheet; before any, in the folder of
  // the file last opened or saved.
  const QString name = WithExtension(OutputNameText(), u".bmp");
  const std::optional<QString> target = AskExportTarget(
      this, dialogs_, name, InLastFileFolder(name), DialogFilterOf("bmp"), dlgSaveBmpFileName);
  if (!target) return;
  const std::optional<WriteResult> written =
      ExportDocument(session_, target->toStdString(),
                     [](const FontDocument& doc, const std::filesystem::path& path,
                        const std::string&) { return WriteBmpSheet(doc, path); });
  if (!written) return;
  ReportWrite(*written, *target,
              QStringLiteral("Wrote %1, %2 x %3 pixels")
                  .arg(NamePart(*target))
                  .arg(SheetWidth(doc_.CellColumns()))
                  .arg(SheetHeight(doc_.CellRows())));
}

}  // namespace tobrin
