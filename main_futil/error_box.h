#pragma once

#include <QString>

class QWidget;

namespace tobrin {

// The text the error box shows for an exception's message: a full stop is appended when
// the last character sorts after "." (so "Disk full" gets one, "Done." and "Stop!" do not).
QString ErrorBoxText(const QString& message);

// `message`, then on a line of its own the file's path and the reason it failed (the
// system's, "No such file or directory", or a reader's, "Damaged font file: ..."); the message
// alone when there is no reason.
QString ReasonText(const QString& message, const QString& path, const QString& reason);

// The application's error box: the text above, the application title as caption, the error
// icon and an OK button. Returns when the user has closed it.
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);

}  // namespace tobrin
