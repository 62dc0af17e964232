#include "main_futil/side_export.h"

#include <QFileInfo>

#include "export/file_formats.h"
#include "main_futil/qt_file_names.h"

namespace tobrin {

QString DialogFilterOf(std::string_view id) {
  const FileFormat* format = FindFileFormat(id);
  return format != nullptr ? QString::fromUtf8(format->DialogFilter.data(),
                                               static_cast<qsizetype>(format->DialogFilter.size()))
                           : QString();
}

QString WithExtension(const QString& outputName, QStringView extension) {
  if (outputName.isEmpty()) return outputName;
  const qsizetype dot = outputName.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > 0 ? outputName.left(dot) : outputName;
  return stem + extension.toString();
}

std::optional<QString> AskExportTarget(QWidget* parent, WindowDialogs& dialogs,
                                       const QString& offeredName, const QString& firstPath,
                                       const QString& filter, QString& lastChosen) {
  const QString lastFolder = FolderPartOf(lastChosen);
  const QString initialPath = lastFolder.isEmpty() ? firstPath : lastFolder + offeredName;
  const std::optional<QString> chosen = dialogs.GetSaveFileName(parent, initialPath, filter);
  if (!chosen) return std::nullopt;
  lastChosen = *chosen;
  if (NamePart(*chosen).isEmpty()) return std::nullopt;

  const QFileInfo target(*chosen);
  if (target.exists() && !target.isDir() &&
      dialogs.AskWarning(parent, QStringLiteral("File exist. Rewrite?"), false) !=
          WindowDialogs::Answer::Yes) {
    return std::nullopt;
  }
  return chosen;
}

}  // namespace tobrin
