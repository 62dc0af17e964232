#pragma once

// What a test or benchmark needs to build the real window without a person or a display:
// an application object and dialogs that answer every question as a cancel.

#include <optional>

#include "main_futil/window_dialogs.h"
#include "tests/support/qt_application.h"

namespace tobrin::testing {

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
  std::optional<FontFileChoice> ChooseFontFileFace(QWidget*, const std::vector<FileFace>&,
                                                   const FontFileChoice&) override {
    return {};
  }
  std::optional<QString> AskCharacter(QWidget*, const QString&) override { return {}; }
};

}  // namespace tobrin::testing
