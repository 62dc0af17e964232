#pragma once

// For every GoogleTest program that shows widgets: the application object, destroyed once
// the last test is over, and failure messages that print Qt texts as text.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include "tests/support/qt_application.h"

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace tobrin::testing {

class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { DestroyApplication(); }
};

inline ::testing::Environment* const kApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace tobrin::testing
