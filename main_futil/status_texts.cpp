/*
 * Builds the sentences shown after a command, from counts, font properties and system error
 * numbers. The functions keep no state; the longer texts are put together from the shorter ones
 * here.
 */
#include "main_futil/status_texts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cerrno>
#include <cstring>

namespace tobrin {

// The locale is fixed to English, so the separator stays a comma whatever the system's settings.
QString CountText(long long count) { return QLocale(QLocale::English).toString(count); }

QString GlyphCount(int glyphs) {
  return QStringLiteral("%1 %2").arg(glyphs).arg(glyphs == 1 ? QStringLiteral("glyph")
                                                             : QStringLiteral("glyphs"));
}

QString GlyphCountText(std::size_t glyphs) {
  return CountText(static_cast<long long>(glyphs)) +
         (glyphs == 1 ? QStringLiteral(" glyph") : QStringLiteral(" glyphs"));
}

QString ImportStatus(const FontChoice& drawn, std::size_t glyphs, int width, int height) {
  QString face = QString::fromStdString(drawn.Family);
  if (drawn.Bold) face += QStringLiteral(" Bold");
  if (drawn.Italic) face += QStringLiteral(" Italic");
  const QString size = drawn.PixelSize ? QStringLiteral("%1 px").arg(*drawn.PixelSize)
                                       : QStringLiteral("%1 pt").arg(drawn.PointSize);
  // The first call fills %1 to %3 together; each later one fills the lowest marker left, so width
  // must come before height.
  return QStringLiteral("Imported %1 %2: %3, W %4, H %5")
      .arg(face, size, GlyphCountText(glyphs))
      .arg(width)
      .arg(height);
}

// strerror may reuse its buffer on the next call, so the text is copied into a QString at once.
QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString FailureText(const QString& message, const QString& path, int error) {
  return message + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
         SystemReason(error);
}

}  // namespace tobrin
