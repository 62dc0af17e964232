// The import of a glyph sheet in the layout "Export to BMP..." writes, as that command wrote it
// or as an image editor saved it after. Qt's image reader decodes the file; the sheet reader
// takes the glyphs out of the decoded picture.
#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>

#include "import/bmp_sheet_reader.h"
#include "main_futil/main_form.h"
#include "main_futil/qt_file_names.h"
#include "session/import_commands.h"

namespace tobrin {

namespace {

const QString kSheetFilter = QStringLiteral("Bitmap image (*.bmp);;All files (*.*)");

// Dark pixels are ink, whatever the file's depth: grey below the middle, unless the pixel is
// mostly transparent.
InkPicture InkPictureOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  InkPicture picture(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      picture.SetInk(x, y, qAlpha(row[x]) >= 128 && qGray(row[x]) < 128);
    }
  }
  return picture;
}

// The picture, or the reason it cannot be read. The file is read whole first, for the check
// on its length that the image reader does not make.
std::optional<QImage> ReadPicture(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  const auto* data = reinterpret_cast<const std::byte*>(bytes.constData());
  if (const std::optional<std::string> shortfall =
          BmpShortfall({data, static_cast<std::size_t>(bytes.size())})) {
    error = QStringFromUtf8(*shortfall);
    return std::nullopt;
  }
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  QImage image = reader.read();
  if (image.isNull()) {
    error = reader.errorString();
    return std::nullopt;
  }
  return image;
}

}  // namespace

// The sheet's glyphs and cell size take the place of the glyph table; the names, settings and
// file of a loaded font stay, so the font edited in an image editor can be saved where it came
// from. Without a font the sheet starts one, named after the picture until it is saved. Either
// way the result is an unsaved change and the undo history ends.
void TMainForm::ImportBmpSheet1Click(QObject*) {
  if (!OfferToSaveChanges()) return;
  const std::optional<QString> path = dialogs_.GetOpenFileName(this, kSheetFilter);
  if (!path) return;

  QString readError;
  const std::optional<QImage> image = ReadPicture(*path, readError);
  if (!image) {
    dialogs_.ShowMessage(
        this, QStringLiteral("Cannot read the picture %1: %2").arg(NamePart(*path), readError));
    return;
  }
  if (const std::optional<std::string> error =
          ImportSheet(session_, InkPictureOf(*image), NamePart(*path).toStdString())) {
    dialogs_.ShowMessage(this, QStringFromUtf8(*error));
    return;
  }
  EnterFontLoaded();
  GiveWindowFocus();
  ShowStatus(QStringLiteral("Imported %1: %2 glyphs, W %3, H %4")
                 .arg(NamePart(*path))
                 .arg(kGlyphCount)
                 .arg(doc_.Params.CellWidth)
                 .arg(doc_.Params.CellHeight));
}

}  // namespace tobrin
