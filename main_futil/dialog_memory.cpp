/*
 * Turns the paths chosen in earlier dialogs into starting points for later ones; the Remember
 * methods overwrite the previous answer, the Start methods only read.
 */
#include "main_futil/dialog_memory.h"

#include <QFileInfo>

#include "main_futil/qt_file_names.h"

namespace tobrin {

void DialogMemory::RememberFile(const QString& path) { lastFileFolder_ = FolderPartOf(path); }

QString DialogMemory::ExportStart(std::string_view format, const QString& name) const {
  const auto previous = exports_.find(format);
  const QString folder = previous != exports_.end() ? FolderPartOf(previous->second) : QString();
  // A remembered path without a folder part counts as no previous answer.
  return folder.isEmpty() ? InLastFileFolder(name) : folder + name;
}

void DialogMemory::RememberExport(std::string_view format, const QString& chosen) {
  exports_[std::string(format)] = chosen;
}

QString DialogMemory::OpenStart(const QString& filter) const {
  // A file path for a filter used before, else just a folder, empty before the first opening.
  return opened_.value(filter, lastOpenFolder_);
}

void DialogMemory::RememberOpened(const QString& filter, const QString& path) {
  opened_.insert(filter, path);
  lastOpenFolder_ = QFileInfo(path).absolutePath();
}

}  // namespace tobrin
