#pragma once

#include <QApplication>
#include <functional>

namespace tobrin {

// The application object. An exception that escapes an event handler is caught here,
// reported through ReportError (the error box unless a test puts in its own), and the
// event loop goes on.
class TobrinApplication : public QApplication {
 public:
  TobrinApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  std::function<void(const QString& message)> ReportError;
};

}  // namespace tobrin
