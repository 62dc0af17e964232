#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace tobrin {

// The program's own pictures, kept as SVG files in this folder:
// "new", "open", "save", "import", "export", "undo", "clear", "cut", "copy", "paste",
// "invert", "up", "down", "left", "right", "app" (the program icon).
// An unknown name gives a null icon.
QIcon ArtworkIcon(const QString& name);
// The picture drawn into exactly `size` (stretched), on a transparent ground; a null image
// for an unknown name.
QImage RenderArtwork(const QString& name, const QSize& size);

}  // namespace tobrin
