/*
 * Turns named SVG resources into images and icons. ArtworkIcon wraps a name in an SvgIconEngine;
 * when a pixmap is asked of the engine, it looks in the shared QPixmapCache and on a miss calls
 * RenderArtwork, greys the result for a disabled icon and stores it.
 */
#include "artwork/artwork.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <utility>

namespace tobrin {

namespace {

QString ResourcePath(const QString& name) {
  return QStringLiteral(":/artwork/") + name + QStringLiteral(".svg");
}

// Draws the SVG itself at every size asked for, so that the icons stay sharp and need no
// image plugin at run time.
class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(QString name) : name_(std::move(name)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
    if (size.isEmpty()) return QPixmap();
    // The key holds what the picture depends on; the state changes nothing and is left out. "open"
    // at 24 x 24, disabled, gives "tobrin-artwork/open/24x24/1".
    const QString key = QStringLiteral("tobrin-artwork/%1/%2x%3/%4")
                            .arg(name_)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode));
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;
    QImage image = RenderArtwork(name_, size);
    if (mode == QIcon::Disabled) Grey(image);
    cached = QPixmap::fromImage(image);
    QPixmapCache::insert(key, cached);
    return cached;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new SvgIconEngine(name_); }
  QString key() const override { return QStringLiteral("tobrin-artwork"); }

 private:
  // Disabled icons: grey and half transparent.
  static void Grey(QImage& image) {
    // Reading pixels as QRgb relies on the ARGB32 format RenderArtwork makes. A null image has
    // height 0, so the loop does nothing.
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        // Lifts the colour into the upper half: black 0 becomes 128 and white stays 255. An opaque
        // alpha of 255 becomes 127.
        const int grey = 128 + qGray(row[x]) / 2;
        row[x] = qRgba(grey, grey, grey, qAlpha(row[x]) / 2);
      }
    }
  }

  QString name_;
};

}  // namespace

QImage RenderArtwork(const QString& name, const QSize& size) {
  QSvgRenderer renderer(ResourcePath(name));
  if (!renderer.isValid() || size.isEmpty()) return QImage();
  QImage image(size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, and the drawing need not cover them all.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

QIcon ArtworkIcon(const QString& name) {
  // Tested here because an icon that has an engine would not count as null, even with no picture
  // behind it.
  if (!QFile::exists(ResourcePath(name))) return QIcon();
  return QIcon(new SvgIconEngine(name));
}

}  // namespace tobrin
