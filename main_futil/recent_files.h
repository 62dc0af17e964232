#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace tobrin {

// Where the window keeps what it remembers between runs: the user's settings of the program,
// an INI file of organisation "Tobrin", application "tobrin". Tests point QSettings' user
// folder elsewhere before anything reads it.
inline const QString kSettingsOrganization = QStringLiteral("Tobrin");
inline const QString kSettingsApplication = QStringLiteral("tobrin");
// Those settings, read and written at once.
QSettings UserSettings();

// The font files last opened or saved, newest first, at most kMaxCount, kept in the settings
// so the next run offers them too.
class RecentFiles {
 public:
  static constexpr int kMaxCount = 8;

  QStringList Paths() const;
  // Puts `path` first; an earlier entry of the same file goes, the oldest beyond kMaxCount too.
  void Add(const QString& path);
  // A file that could not be opened leaves the list.
  void Remove(const QString& path);
};

}  // namespace tobrin
