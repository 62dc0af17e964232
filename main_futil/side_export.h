#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

#include "main_futil/window_dialogs.h"

class QWidget;

// The exports beside the C file (the BMP sheet, the BDF file) ask for their target the same
// way: a save dialog of their own offering the output name with their extension, then the
// overwrite question.
namespace tobrin {

// The save dialog's filter of the export format `id`, from the table of file formats.
QString DialogFilterOf(std::string_view id);

// The output name with `extension` (".bmp") in place of its own: "GUI_Font.c" gives
// "GUI_Font.bmp". A leading dot starts no extension; an empty name stays empty.
QString WithExtension(const QString& outputName, QStringView extension);

// Shows the save dialog on `offeredName`: in the folder of `lastChosen`, this run's previous
// answer, or before any at `firstPath`. Remembers the answer in `lastChosen`. Returns the path
// to write, or nothing when the user cancels, gives no file name or keeps an existing file.
std::optional<QString> AskExportTarget(QWidget* parent, WindowDialogs& dialogs,
                                       const QString& offeredName, const QString& firstPath,
                                       const QString& filter, QString& lastChosen);

}  // namespace tobrin
