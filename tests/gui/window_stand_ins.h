#pragma once

// What a test or benchmark needs to build the real window without a person or a display:
// an application object and dialogs that answer every question as a cancel.

#include <QApplication>
#include <optional>

#include "main_futil/window_dialogs.h"

namespace tobrin::testing {

// One application object for the whole program, offscreen unless a platform is named.
inline void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tobrin_window_test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives for the whole program
}

// Answers every dialog as a cancel; a test that needs a question answered says so.
class NoDialogs : public WindowDialogs {
 public:
  std::optional<QString> GetOpenFileName(QWidget*, const QString&) override { return {}; }
  std::optional<QString> GetSaveFileName(QWidget*, const QString&, const QString&) override {
    return {};
  }
  Answer AskWarning(QWidget*, const QString&, bool) override { return Answer::Cancel; }
  void ShowMessage(QWidget*, const QString&) override {}
  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override { return {}; }
};

inline FontChoice MakeFontChoice(const char* family, int points, bool bold = false,
                                 bool italic = false, int charset = 0) {
  FontChoice choice;
  choice.Family = family;
  choice.PointSize = points;
  choice.Bold = bold;
  choice.Italic = italic;
  choice.Charset = charset;
  return choice;
}

}  // namespace tobrin::testing
