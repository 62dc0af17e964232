/*
 * Keeps the recent-files list in the user's settings and holds no copy in memory: each change
 * reads the stored list, edits it and writes it back whole.
 */
#include "main_futil/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace tobrin {

// Returned as an unnamed temporary because QSettings cannot be copied or moved.
QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganization,
                   kSettingsApplication);
}

namespace {

const QString kRecentFilesKey = QStringLiteral("RecentFiles");

// One spelling per file, so that opening a file again moves its entry instead of adding one.
QString Canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

void Store(const QStringList& paths) { UserSettings().setValue(kRecentFilesKey, paths); }

}  // namespace

QStringList RecentFiles::Paths() const {
  QStringList paths = UserSettings().value(kRecentFilesKey).toStringList();
  // Blank entries go before the cut, so they take none of the kMaxCount places.
  paths.removeAll(QString());
  if (paths.size() > kMaxCount) paths.resize(kMaxCount);
  return paths;
}

void RecentFiles::Add(const QString& path) {
  const QString entry = Canonical(path);
  QStringList paths = Paths();
  // With eight entries, adding a ninth file drops the last; adding one already listed only moves
  // it to the front.
  paths.removeAll(entry);
  paths.prepend(entry);
  if (paths.size() > kMaxCount) paths.resize(kMaxCount);
  Store(paths);
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(Canonical(path));
  Store(paths);
}

}  // namespace tobrin
