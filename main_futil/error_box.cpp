#include "main_futil/error_box.h"

#include <QDir>
#include <QMessageBox>

#include "main_futil/main_form.h"

namespace tobrin {

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

QString ReasonText(const QString& message, const QString& path, const QString& reason) {
  if (reason.isEmpty()) return message;
  return message + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
         reason;
}

void ShowErrorBox(const QString& message, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle, ErrorBoxText(message), QMessageBox::Ok,
                  parent);
  // A message is text: one that happens to hold "<b>" or "<p>" must not turn into markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace tobrin
