#include "main_futil/error_box.h"

#include <QMessageBox>

#include "main_futil/main_form.h"

namespace tobrin {

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ShowErrorBox(const QString& message, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle, ErrorBoxText(message), QMessageBox::Ok,
                  parent);
  box.exec();
}

}  // namespace tobrin
