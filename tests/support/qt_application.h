#pragma once

// The one application object of a test or benchmark program that shows widgets.

#include <QApplication>

namespace tobrin::testing {

inline QApplication*& ApplicationSlot() {
  static QApplication* app = nullptr;
  return app;
}

// Made on first use, offscreen unless a platform is named. It stays until
// DestroyApplication(): deleting it among the program's exit handlers, after Qt has torn
// down its own globals, would crash.
inline QApplication& EnsureApplication() {
  QApplication*& app = ApplicationSlot();
  if (app == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tobrin-test";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
  }
  return *app;
}

inline void DestroyApplication() {
  delete ApplicationSlot();
  ApplicationSlot() = nullptr;
}

}  // namespace tobrin::testing
