/*
 * Settles which path an export writes to: WithExtension builds the name to offer, and
 * AskExportTarget takes the user's answer through a fixed chain of checks. Each check can end the
 * export by returning no value, so a caller may write only when it gets a path.
 */
#include "main_futil/side_export.h"

#include <QFileInfo>

#include "export/file_formats.h"
#include "main_futil/qt_file_names.h"

namespace tobrin {

QString WithExtension(const QString& outputName, QStringView extension) {
  if (outputName.isEmpty()) return outputName;
  // Only a dot past the first character is cut at: "a.b.c" gives the stem "a.b", while ".font"
  // keeps its whole name and becomes ".font.bmp".
  const qsizetype dot = outputName.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > 0 ? outputName.left(dot) : outputName;
  return stem + extension.toString();
}

// A folder of that name is no file to replace: the write then reports that it cannot open it.
bool AllowOverwrite(QWidget* parent, WindowDialogs& dialogs, const QString& path) {
  const QFileInfo target(path);
  return !target.exists() || target.isDir() ||
         dialogs.AskWarning(parent, QStringLiteral("File exist. Rewrite?"), false) ==
             WindowDialogs::Answer::Yes;
}

std::optional<QString> AskExportTarget(QWidget* parent, WindowDialogs& dialogs,
                                       DialogMemory& memory, const FileFormat& format,
                                       const QString& offeredName,
                                       const std::function<bool(const QString&)>& takeChosen) {
  const std::optional<QString> chosen = dialogs.GetSaveFileName(
      parent, memory.ExportStart(format.Id, offeredName), QStringFromUtf8(format.DialogFilter));
  if (!chosen) return std::nullopt;
  // Stored before the checks, so an answer refused further down is still remembered.
  memory.RememberExport(format.Id, *chosen);
  if (takeChosen && !takeChosen(*chosen)) return std::nullopt;
  if (NamePart(*chosen).isEmpty()) return std::nullopt;
  if (!AllowOverwrite(parent, dialogs, *chosen)) return std::nullopt;
  return chosen;
}

}  // namespace tobrin
