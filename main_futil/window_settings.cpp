/*
 * Keeps the export time-stamp switch in the UserSettings store, read and written under one shared
 * key; an absent key reads as on.
 */
#include "main_futil/window_settings.h"

#include "main_futil/recent_files.h"

namespace tobrin {

namespace {

const QString kStampsExportsKey = QStringLiteral("ExportTimeStamp");

}  // namespace

bool StampsExports() { return UserSettings().value(kStampsExportsKey, true).toBool(); }

void SetStampsExports(bool on) { UserSettings().setValue(kStampsExportsKey, on); }

}  // namespace tobrin
