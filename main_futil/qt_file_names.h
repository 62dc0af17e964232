#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "font/file_names.h"

// The core's file-name rules (font/file_names.h) for the window's paths, which Qt holds as
// QString; the core sees them as UTF-8.
namespace tobrin {

inline QString QStringFromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What follows the last "/".
inline QString NamePart(const QString& path) {
  const std::string utf8 = path.toStdString();
  return QStringFromUtf8(NameWithoutFolder(utf8));
}

// Everything up to and including the last "/".
inline QString FolderPartOf(const QString& path) {
  const std::string utf8 = path.toStdString();
  return QStringFromUtf8(FolderPart(utf8));
}

}  // namespace tobrin
