#pragma once

// Dialogs that answer from a script the test writes beforehand and remember what they were
// asked, and a window built on them, for the tests of the window's file, export and editing
// commands. A dialog the script has no answer for fails the test.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/file_formats.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {

class ScriptedDialogs : public WindowDialogs {
 public:
  struct FileDialog {
    QString initialPath;  // empty for the open dialog
    QString filter;
  };
  struct FaceDialog {
    std::vector<FileFace> faces;
    FontFileChoice initial;
  };
  struct Question {
    QString text;
    bool withCancel = false;
  };

  // Answers, taken from the front; nullopt is a cancel.
  std::deque<std::optional<QString>> openAnswers;
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<Answer> warningAnswers;
  // Answers of the font dialog over a file's faces; nullopt is a cancel.
  std::deque<std::optional<FontFileChoice>> faceAnswers;
  // Answers of the font dialog with its "Characters" box and of "Go to character"; nullopt is
  // a cancel.
  std::deque<std::optional<FontAndCharacters>> fontAndCharactersAnswers;
  std::deque<std::optional<QString>> characterAnswers;
  // Answers of the font dialog over a file's faces with its "Characters" box.
  std::deque<std::optional<FontFileAndCharacters>> faceAndCharactersAnswers;
  // Answers of an export's options dialog; nullopt is a cancel. Without one it answers OK on
  // the values it offers, as a user who only presses Enter.
  std::deque<std::optional<OptionValues>> optionsAnswers;
  // Runs while a save dialog is open, before it answers.
  std::function<void()> whileSaveDialogOpen;

  // What was asked, in order.
  std::vector<FileDialog> openDialogs;
  std::vector<FileDialog> saveDialogs;
  std::vector<Question> questions;
  std::vector<QString> messages;
  std::vector<FaceDialog> faceDialogs;
  struct CharactersDialog {
    FontAndCharacters initial;
    bool required = false;
  };
  std::vector<CharactersDialog> charactersDialogs;
  struct OptionsDialog {
    std::string format;                 // the row's id
    OptionValues initial;               // what it offered
    std::size_t saveDialogsBefore = 0;  // the save dialogs already asked when it opened
  };
  std::vector<OptionsDialog> optionsDialogs;

  std::optional<QString> GetOpenFileName(QWidget*, const QString& filter) override {
    openDialogs.push_back({QString(), filter});
    return Next(openAnswers, "open dialog");
  }
  std::optional<QString> GetSaveFileName(QWidget*, const QString& initialPath,
                                         const QString& filter) override {
    saveDialogs.push_back({initialPath, filter});
    if (whileSaveDialogOpen) whileSaveDialogOpen();
    return Next(saveAnswers, "save dialog");
  }
  Answer AskWarning(QWidget*, const QString& text, bool withCancel) override {
    questions.push_back({text, withCancel});
    if (warningAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return withCancel ? Answer::Cancel : Answer::No;
    }
    const Answer answer = warningAnswers.front();
    warningAnswers.pop_front();
    return answer;
  }
  void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }
  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override {
    ADD_FAILURE() << "unexpected font dialog";
    return std::nullopt;
  }
  std::optional<FontFileChoice> ChooseFontFileFace(QWidget*, const std::vector<FileFace>& faces,
                                                   const FontFileChoice& initial) override {
    faceDialogs.push_back({faces, initial});
    if (faceAnswers.empty()) {
      ADD_FAILURE() << "unexpected font dialog over a file";
      return std::nullopt;
    }
    std::optional<FontFileChoice> answer = faceAnswers.front();
    faceAnswers.pop_front();
    return answer;
  }
  std::optional<FontAndCharacters> ChooseFontAndCharacters(QWidget*,
                                                           const FontAndCharacters& initial,
                                                           bool required) override {
    // Without a scripted answer it is the plain font dialog (ChooseFont), as the stand-ins
    // that answer only that one expect.
    if (fontAndCharactersAnswers.empty()) {
      return WindowDialogs::ChooseFontAndCharacters(nullptr, initial, required);
    }
    charactersDialogs.push_back({initial, required});
    std::optional<FontAndCharacters> answer = fontAndCharactersAnswers.front();
    fontAndCharactersAnswers.pop_front();
    return answer;
  }
  std::optional<FontFileAndCharacters> ChooseFontFileFaceAndCharacters(
      QWidget* parent, const std::vector<FileFace>& faces,
      const FontFileAndCharacters& initial) override {
    // Without a scripted answer it is the plain dialog over the faces (ChooseFontFileFace).
    if (faceAndCharactersAnswers.empty()) {
      return WindowDialogs::ChooseFontFileFaceAndCharacters(parent, faces, initial);
    }
    faceDialogs.push_back({faces, initial.File});
    std::optional<FontFileAndCharacters> answer = faceAndCharactersAnswers.front();
    faceAndCharactersAnswers.pop_front();
    return answer;
  }
  std::optional<QString> AskCharacter(QWidget*, const QString&) override {
    return Next(characterAnswers, "character box");
  }
  std::optional<OptionValues> AskExportOptions(QWidget*, const FileFormat& format,
                                               const OptionValues& initial) override {
    optionsDialogs.push_back({std::string(format.Id), initial, saveDialogs.size()});
    if (optionsAnswers.empty()) return initial;
    std::optional<OptionValues> answer = optionsAnswers.front();
    optionsAnswers.pop_front();
    return answer;
  }

 private:
  static std::optional<QString> Next(std::deque<std::optional<QString>>& answers,
                                     const char* what) {
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      return std::nullopt;
    }
    const bool cancelled = !answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled) return std::nullopt;
    return path;
  }
};

// The first line of each message: the failure's own text, without the line below it that
// names the file and the system's reason.
inline std::vector<QString> FirstLines(const std::vector<QString>& messages) {
  std::vector<QString> first;
  for (const QString& message : messages) first.push_back(message.section(QLatin1Char('\n'), 0, 0));
  return first;
}

// A window on a fresh document with scripted dialogs and a temporary folder for its files.
class CommandWindowTest : public WindowFixture<ScriptedDialogs> {
 protected:
  QString PathOf(const std::filesystem::path& name) const {
    return QString::fromStdString((dir / name).string());
  }

  TempDir dir;
};

}  // namespace tobrin::testing
