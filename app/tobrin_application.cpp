/*
 * Gives the application its name and font, and turns exceptions thrown during event delivery into
 * error reports.
 */
#include "app/tobrin_application.h"

#include <exception>

#include "main_futil/error_box.h"
#include "main_futil/main_form.h"

namespace tobrin {

TobrinApplication::TobrinApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  // MainForm is read when an error is reported, not when this function is stored.
  ReportError = [](const QString& message) { ShowErrorBox(message, MainForm); };
}

bool TobrinApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ReportError(QString());
  }
  // Reached only after an exception: the event counts as not handled.
  return false;
}

}  // namespace tobrin
