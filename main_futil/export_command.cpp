// Every export of the font, one path for all rows of the table of file formats: the target
// from the format's own save dialog, the output name settled for the format that renames it
// (the C source), the overwrite question, the format's writer, and what came of it in the
// status bar. What differs between formats is the offered name and the report, below.
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "export/bdf_writer.h"
#include "export/c_source_writer.h"
#include "export/export_stamp.h"
#include "export/file_formats.h"
#include "font/bmp_sheet_layout.h"
#include "font/font_file.h"
#include "font/unicode_font_file.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "main_futil/side_export.h"
#include "main_futil/status_texts.h"
#include "main_futil/window_settings.h"
#include "session/file_commands.h"
#include "session/stream_commands.h"

namespace tobrin {

namespace {

// What an export wrote, for its report.
struct WrittenExport {
  const FontDocument& doc;
  const QString& target;
  const ExportResult& result;
};

// The formats whose data a firmware holds: the bytes it takes in flash.
QString FontDataReport(const WrittenExport& done) {
  return QStringLiteral("Wrote %1, %2 bytes of font data")
      .arg(NamePart(done.target), CountText(done.result.RomBytes));
}

// Glyphs of codes the code page gives no character go out in the private-use block; the
// message says which, as tobrin-cli does.
QString BdfReport(const WrittenExport& done) {
  QString text = QStringLiteral("Wrote %1, %2 bytes")
                     .arg(NamePart(done.target), CountText(QFileInfo(done.target).size()));
  const std::string note = BdfPrivateUseNote(BdfPrivateUseCodes(done.doc));
  if (!note.empty()) text += QStringLiteral(". ") + QStringFromUtf8(note);
  return text;
}

QString SheetReport(const WrittenExport& done) {
  return QStringLiteral("Wrote %1, %2 x %3 pixels")
      .arg(NamePart(done.target))
      .arg(SheetWidth(done.doc.CellColumns()))
      .arg(SheetHeight(done.doc.CellRows()));
}

// The name the dialog offers: the output name as the format names it ("font.h",
// "font_u8g2.c"; the C source's as it is).
QString StoredName(const FileFormat& format, const QString& outputName) {
  if (outputName.isEmpty()) return outputName;
  return QStringFromUtf8(StoredNameFor(format, outputName.toStdString()));
}

// The BDF file and the BMP sheet offer the output name with their extension in place of its
// own, as they did before the other formats came.
QString WithOwnExtension(const FileFormat& format, const QString& outputName) {
  return WithExtension(outputName, QStringFromUtf8(format.Extensions.front()));
}

struct ExportView {
  std::string_view id;
  QString (*offered)(const FileFormat&, const QString& outputName);
  QString (*report)(const WrittenExport&);
};

constexpr ExportView kOwnViews[] = {
    {"bdf", WithOwnExtension, BdfReport},
    {"bmp", WithOwnExtension, SheetReport},
};
constexpr ExportView kUsualView = {{}, StoredName, FontDataReport};

const ExportView& ViewOf(const FileFormat& format) {
  for (const ExportView& view : kOwnViews)
    if (view.id == format.Id) return view;
  return kUsualView;
}

// The build's fixed time, SOURCE_DATE_EPOCH, as tobrin-cli reads it: none when it is not set or
// empty; false when it is set to anything but such a time, with the reason in `refusal`.
bool ReadSourceDateEpoch(std::optional<std::int64_t>& epoch, QString& refusal) {
  const QByteArray text = qgetenv("SOURCE_DATE_EPOCH");
  if (text.isEmpty()) return true;
  epoch = ParseSourceDateEpoch(text.toStdString());
  if (epoch) return true;
  refusal =
      QStringLiteral("SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not '%1'")
          .arg(QString::fromLocal8Bit(text));
  return false;
}

// Why the session's font cannot go out in `format` with `options`, in the window's words, or
// nothing when it can: the format's capacity, then its writer's answer on the font, counted
// without writing, so that no file name is asked for an export that cannot be made.
std::optional<std::string> RefusalBeforeTarget(const EditSession& session, const FileFormat& format,
                                               const FormatOptions& options) {
  const FontDocument& doc = session.Document();
  if (std::optional<std::string> why =
          CapacityRefusal(format, {1, doc.CellColumns(), doc.CellRows()}))
    return why;
  ExportJob probe;
  probe.OutputName = StoredNameFor(format, "font.c");
  probe.Options = options;
  probe.CountOnly = true;
  const std::optional<ExportResult> result = ExportDocumentBytes(session, format, probe);
  if (result && !result->Ok()) return RefusalInWindowWords(result->Refusal);
  return std::nullopt;
}

}  // namespace

// SOURCE_DATE_EPOCH makes every export reproducible as it makes tobrin-cli's: the time stamp is
// that time in UTC and the identifiers' tag comes from the output name and the font. Without
// it the time stamp is the local time, left out while "Time stamp in exports" is off, and the
// tag comes from the clock, from the font while the time stamp is off.
std::optional<TMainForm::ExportStamp> TMainForm::StampOfExport(const std::string& outputName) {
  std::optional<std::int64_t> epoch;
  QString refusal;
  if (!ReadSourceDateEpoch(epoch, refusal)) {
    dialogs_.ShowMessage(this, QStringLiteral("Can't export: %1").arg(refusal));
    return std::nullopt;
  }
  const bool stamped = StampsExports();
  ExportStamp stamp;
  if (epoch) {
    stamp.timeStamp = stamped ? UtcTimeStamp(*epoch) : std::string();
  } else if (stamped) {
    stamp.timeStamp = ExportTimeStampSource ? ExportTimeStampSource() : LocalTimeStamp();
  }
  if (epoch || !stamped) {
    const std::vector<std::byte> image = session_.FileImage();
    stamp.tag = FormatExportTag(ContentTag(outputName, image));
  } else {
    stamp.tag = FormatExportTag(ExportTickSource ? ExportTickSource() : ExportTickCount());
  }
  return stamp;
}

void TMainForm::TimeStampInExports1Click(QObject*) {
  SetStampsExports(!StampsExports());
  TimeStampInExports1->setChecked(StampsExports());
}

// A format that renames the output takes the chosen file name before any check, so it keeps
// it when the export stops; a new name is what the next save writes, so it is an unsaved
// change. The other formats leave the output name alone: their files are not the one the
// firmware builds from the output name.
//
// First the format's options dialog, when its row offers the window any option (the values
// chosen last for this font; the time stamp follows "Time stamp in exports"), then the check
// that the format can hold the font with them: a refusal is told before any file is asked for.
void TMainForm::ExportFormatClick(const FileFormat& format) {
  const ExportView& view = ViewOf(format);
  OptionValues values = exportOptions_.Of(format);
  if (!WindowOptionsOf(format).empty()) {
    std::optional<OptionValues> chosen = dialogs_.AskExportOptions(this, format, values);
    if (!chosen) return;
    values = std::move(*chosen);
    exportOptions_.Remember(format, values);
  }
  FormatOptions options;
  std::optional<std::string> refusal = ApplyOptionValues(format, values, options);
  if (!refusal) refusal = RefusalBeforeTarget(session_, format, options);
  if (refusal) {
    dialogs_.ShowMessage(this, QStringLiteral("Can't export %1: %2")
                                   .arg(QStringFromUtf8(format.Name), QStringFromUtf8(*refusal)));
    return;
  }
  const std::optional<QString> target = AskExportTarget(
      this, dialogs_, dialogMemory_, format, view.offered(format, OutputNameText()),
      [this, &format](const QString& chosen) {
        return !format.RenamesOutput ||
               TakeOutputNameFrom(session_, std::filesystem::path(chosen.toStdString()));
      });
  if (!target) return;
  // After the output name is taken from the target: the tag from the font counts it.
  const std::optional<ExportStamp> stamp =
      StampOfExport(std::filesystem::path(target->toStdString()).filename().string());
  if (!stamp) return;
  const std::optional<FormatExportOutcome> outcome = ExportDocumentAs(
      session_, format, target->toStdString(), options, stamp->timeStamp, stamp->tag);
  if (!outcome) return;
  if (!outcome->Result.Ok()) {
    dialogs_.ShowMessage(
        this, QStringLiteral("Can't export %1: %2")
                  .arg(QStringFromUtf8(format.Name), QStringFromUtf8(outcome->Result.Refusal)));
    return;
  }
  ReportWrite(outcome->Write, *target, view.report({doc_, *target, outcome->Result}));
}

void TMainForm::Convert1Click(QObject*) { ExportFormatClick(*FindFileFormat("c")); }

}  // namespace tobrin
