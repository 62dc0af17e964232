#include "main_futil/window_settings.h"

#include <QSettings>

#include "main_futil/recent_files.h"

namespace tobrin {

namespace {

const QString kStampsExportsKey = QStringLiteral("ExportTimeStamp");

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganization,
                   kSettingsApplication);
}

}  // namespace

bool StampsExports() { return UserSettings().value(kStampsExportsKey, true).toBool(); }

void SetStampsExports(bool on) { UserSettings().setValue(kStampsExportsKey, on); }

}  // namespace tobrin
