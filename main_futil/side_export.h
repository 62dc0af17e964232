#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

#include "main_futil/dialog_memory.h"
#include "main_futil/window_dialogs.h"

class QWidget;

// How every export asks for its target, and the one overwrite question of every file the user
// chose to write.
namespace tobrin {

struct FileFormat;

// The output name with `extension` (".bmp") in place of its own: "GUI_Font.c" gives
// "GUI_Font.bmp". A leading dot starts no extension; an empty name stays empty.
QString WithExtension(const QString& outputName, QStringView extension);

// "File exist. Rewrite?" when a file (not a folder) is at `path`; true when there is none or
// the user answers Yes.
bool AllowOverwrite(QWidget* parent, WindowDialogs& dialogs, const QString& path);

// Shows the save dialog of `format` on `offeredName`, where `memory` says this format's
// dialog opens, and remembers the answer there. `takeChosen` then sees the answer before any
// check (false stops the export); then a path without a file name stops, and an existing file
// is replaced only after the overwrite question. Returns the path to write, or nothing when
// the user cancels or something stopped the export.
std::optional<QString> AskExportTarget(QWidget* parent, WindowDialogs& dialogs,
                                       DialogMemory& memory, const FileFormat& format,
                                       const QString& offeredName,
                                       const std::function<bool(const QString&)>& takeChosen);

}  // namespace tobrin
