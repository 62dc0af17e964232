// The exports of the further rows of the table of file formats (the graphics libraries' fonts
// and raw bitmaps): one handler for all of them. Like the BDF and BMP exports they leave the
// output-name field alone and ask for their target in a save dialog of their own.
#include <QFileInfo>

#include "export/export_stamp.h"
#include "export/file_formats.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/side_export.h"
#include "main_futil/status_texts.h"
#include "session/file_commands.h"

namespace tobrin {

void TMainForm::ExportFormatClick(const FileFormat& format) {
  // The dialog offers the output name as this format names it ("font.h", "font_u8g2.c"), in
  // the folder of this run's previous file of the format; before any, in the folder of the
  // file last opened or saved.
  const QString outputName = OutputNameText();
  const QString name = outputName.isEmpty()
                           ? outputName
                           : QStringFromUtf8(StoredNameFor(format, outputName.toStdString()));
  const std::optional<QString> target =
      AskExportTarget(this, dialogs_, name, InLastFileFolder(name), DialogFilterOf(format.Id),
                      dlgSaveFormatFileNames[std::string(format.Id)]);
  if (!target) return;
  const std::string timeStamp = ExportTimeStampSource ? ExportTimeStampSource() : LocalTimeStamp();
  const std::optional<FormatExportOutcome> outcome =
      ExportDocumentAs(session_, format, target->toStdString(), {}, timeStamp);
  if (!outcome) return;
  if (!outcome->Result.Ok()) {
    dialogs_.ShowMessage(
        this, QStringLiteral("Can't export %1: %2")
                  .arg(QStringFromUtf8(format.Name), QStringFromUtf8(outcome->Result.Refusal)));
    return;
  }
  // Every format of the libraries and raw bitmaps is data a firmware holds: its ROM bytes.
  ReportWrite(outcome->Write, *target,
              QStringLiteral("Wrote %1, %2 bytes of font data")
                  .arg(NamePart(*target), CountText(outcome->Result.RomBytes)));
}

}  // namespace tobrin
