#pragma once

#include <QApplication>

namespace tobrin::test {

// The one QApplication of a widget test program, made on first use.
inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "tobrin-widget-test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace tobrin::test
