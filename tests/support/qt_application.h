#pragma once

// The one application object of a test or benchmark program that shows widgets.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace tobrin::testing {

inline QApplication*& ApplicationSlot() {
  static QApplication* app = nullptr;
  return app;
}

// What the window keeps between runs (the recent files) goes to a folder of this process,
// never to the user's own settings; it is removed when the process ends.
inline QString ProcessSettingsFolder() {
  static QTemporaryDir folder;
  return folder.path();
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
    for (const QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat}) {
      QSettings::setPath(format, QSettings::UserScope, ProcessSettingsFolder());
    }
  }
  return *app;
}

inline void DestroyApplication() {
  delete ApplicationSlot();
  ApplicationSlot() = nullptr;
}

}  // namespace tobrin::testing
