#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// What the file dialogs remember for the rest of the run, in one place: the folder of the
// font file last opened or saved, each export format's last chosen path, and each kind of file
// last opened.
namespace tobrin {

class DialogMemory {
 public:
  // --- the save dialog and the exports ---
  // `name` in the folder of the font file last opened or saved; bare before any.
  QString InLastFileFolder(const QString& name) const { return lastFileFolder_ + name; }
  // A font file was opened or saved at `path`.
  void RememberFile(const QString& path);
  // Where the save dialog of the export format `format` opens on `name`: in the folder of
  // this format's previous answer; before any, in the folder of the file last opened or saved.
  QString ExportStart(std::string_view format, const QString& name) const;
  // The export dialog of `format` returned `chosen`.
  void RememberExport(std::string_view format, const QString& chosen);

  // --- the open dialog ---
  // Each kind of file (each filter) comes back to the last one opened, so a dialog never
  // proposes a file of another kind; a kind not opened yet starts without a file, in the
  // folder of the last file opened.
  QString OpenStart(const QString& filter) const;
  void RememberOpened(const QString& filter, const QString& path);

 private:
  QString lastFileFolder_;  // with its closing "/"; empty until a file was opened or saved
  std::map<std::string, QString, std::less<>> exports_;
  QHash<QString, QString> opened_;
  QString lastOpenFolder_;
};

}  // namespace tobrin
