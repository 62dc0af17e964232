#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "tests/widgets/qstring_printer.h"

namespace tobrin::test {

// The one QApplication of a widget test program, made on first use and destroyed when the
// tests are over, before the program's exit handlers tear down Qt's own globals.
inline std::unique_ptr<QApplication>& AppSlot() {
  static std::unique_ptr<QApplication> app;
  return app;
}

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "tobrin-widget-test";
  static char* argv[] = {name, nullptr};
  auto& app = AppSlot();
  if (!app) app = std::make_unique<QApplication>(argc, argv);
  return *app;
}

class AppEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { AppSlot().reset(); }
};

inline ::testing::Environment* const kAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace tobrin::test
