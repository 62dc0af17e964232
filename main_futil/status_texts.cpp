#include "main_futil/status_texts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tobrin {

QString CountText(long long count) { return QLocale(QLocale::English).toString(count); }

QString GlyphCount(int glyphs) {
  return QStringLiteral("%1 %2").arg(glyphs).arg(glyphs == 1 ? QStringLiteral("glyph")
                                                             : QStringLiteral("glyphs"));
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

int OpenError(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat status {};
  const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
  ::close(fd);
  return folder ? EISDIR : 0;
}

QString FailureText(const QString& message, const QString& path, int error) {
  return message + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
         SystemReason(error);
}

}  // namespace tobrin
