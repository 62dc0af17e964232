#pragma once

#include <QIcon>
#include <QString>

namespace tobrin {

// The program's own pictures, kept as SVG files in this folder:
// "new", "open", "save", "import", "export", "undo", "clear", "cut", "copy", "paste",
// "invert", "up", "down", "left", "right", "app" (the program icon).
QIcon ArtworkIcon(const QString& name);

}  // namespace tobrin
