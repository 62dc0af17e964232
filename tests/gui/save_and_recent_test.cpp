// Save back into the document's own file (Ctrl+S), Save file... with its dialog
// (Ctrl+Shift+S), and the File menu's Recent files kept in the settings, driven through the
// menu, its shortcuts and scripted dialogs.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <fstream>
#include <string>

#include "font/font_file.h"
#include "main_futil/recent_files.h"
#include "tests/support/font_choices.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

// The scripted dialogs, with a font dialog that answers DejaVu Sans 8 points.
class ImportingDialogs : public ScriptedDialogs {
 public:
  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override {
    return MakeFontChoice("DejaVu Sans", 8);
  }
};

class SaveTest : public WindowFixture<ImportingDialogs> {
 protected:
  SaveTest() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganization,
              kSettingsApplication)
        .clear();
    window->RebuildRecentFilesMenu();
  }

  QString PathOf(const fs::path& name) const {
    return QString::fromStdString((dir / name).string());
  }

  // A font file on disk whose glyph 65 is all paper, as the program writes it.
  void WriteFont(const fs::path& name) {
    auto source = std::make_unique<FontDocument>();
    FillPattern(*source);
    source->Params.CellWidth = 10;
    source->Params.CellHeight = 12;
    ASSERT_EQ(WriteFontFile(*source, dir / name, "out.c"), WriteResult::Written);
  }

  void Open(const fs::path& name) {
    dialogs.openAnswers.push_back(PathOf(name));
    window->Loadfromfile1->trigger();
    ASSERT_EQ(DocumentName, QString::fromStdString(name.string()));
  }

  // An edit through the Clear button, so that there is something to save.
  void Edit() {
    window->sbClear->click();
    ASSERT_TRUE(window->Modified);
  }

  // What the window would write now, as bytes of the .tbrn file.
  std::string ExpectedBytes() {
    const fs::path reference = dir / "reference.tbrn";
    EXPECT_EQ(WriteFontFile(*doc, reference, window->edtOutFont->text().toStdString()),
              WriteResult::Written);
    return ReadWholeFile(reference);
  }

  QStringList RecentEntries() const {
    QStringList texts;
    for (const QAction* action : window->Recentfiles1->actions()) texts << action->text();
    return texts;
  }

  TempDir dir;
};

void PressSave(TMainForm& window) { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); }

// Ctrl+S after Open writes the opened file at once: no dialog, no overwrite question.
TEST_F(SaveTest, SaveWritesBackIntoTheOpenedFileWithoutAsking) {
  WriteFont("mine.tbrn");
  ShowActive();
  Open("mine.tbrn");
  Edit();

  PressSave(*window);

  EXPECT_TRUE(dialogs.saveDialogs.empty());
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(ReadWholeFile(dir / "mine.tbrn"), ExpectedBytes());
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'mine.tbrn'");
}

// After Save file... the file Save writes is the one just saved, not the one opened.
TEST_F(SaveTest, SaveFollowsTheFileLastSaved) {
  WriteFont("first.tbrn");
  ShowActive();
  Open("first.tbrn");
  const std::string firstBytes = ReadWholeFile(dir / "first.tbrn");
  dialogs.saveAnswers = {PathOf("second.tbrn")};
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u) << "Ctrl+Shift+S is Save file...";
  Edit();

  PressSave(*window);

  EXPECT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(ReadWholeFile(dir / "second.tbrn"), ExpectedBytes());
  EXPECT_EQ(ReadWholeFile(dir / "first.tbrn"), firstBytes);
  EXPECT_EQ(window->CurrentFilePath(), PathOf("second.tbrn"));
}

// A document with no file of its own (an import, or what New left) is saved through the
// dialog, with the overwrite question as Save file... asks it.
TEST_F(SaveTest, SaveOfAnImportAsksWhereLikeSaveFile) {
  WriteFont("old.tbrn");
  ShowActive();
  Open("old.tbrn");
  window->Loadfont1->trigger();
  ASSERT_EQ(window->edtOutFont->text().left(14), "GUI_FontDejaVu") << "the import ran";
  ASSERT_TRUE(window->CurrentFilePath().isEmpty());
  const std::string oldBytes = ReadWholeFile(dir / "old.tbrn");
  dialogs.saveAnswers = {PathOf("old.tbrn")};
  dialogs.warningAnswers = {Answer::No};

  PressSave(*window);

  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "File exist. Rewrite?");
  EXPECT_EQ(ReadWholeFile(dir / "old.tbrn"), oldBytes) << "No keeps the file";
  EXPECT_TRUE(window->Modified);
}

// A write that fails says so and keeps the changes unsaved.
TEST_F(SaveTest, AFailedSaveIsReportedAndKeepsTheChanges) {
  WriteFont("gone.tbrn");
  ShowActive();
  Open("gone.tbrn");
  Edit();
  fs::remove(dir / "gone.tbrn");
  fs::create_directory(dir / "gone.tbrn");  // no file can be written in its place

  PressSave(*window);

  EXPECT_EQ(FirstLines(dialogs.messages), (std::vector<QString>{"Can't open file for write"}));
  EXPECT_TRUE(window->Modified);
}

// Save is part of the font group: without a font it is disabled, its shortcut too.
TEST_F(SaveTest, SaveIsDisabledWithoutAFont) {
  ShowActive();
  EXPECT_FALSE(window->Save1->isEnabled());
  PressSave(*window);
  EXPECT_TRUE(dialogs.saveDialogs.empty());
  EXPECT_EQ(window->Save1->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(window->Savetofile1->shortcut(), QKeySequence("Ctrl+Shift+S"));
}

// Every open and save puts its file first; the list keeps eight, without repeats.
TEST_F(SaveTest, RecentFilesListsTheLastEightNewestFirst) {
  EXPECT_FALSE(window->Recentfiles1->isEnabled()) << "nothing to offer yet";
  QStringList expected;
  for (int i = 0; i < 10; ++i) {
    const std::string name = "f" + std::to_string(i) + ".tbrn";
    WriteFont(name);
    Open(name);
    expected.prepend(PathOf(name));
  }
  dialogs.saveAnswers = {PathOf("f3.tbrn")};
  dialogs.warningAnswers = {Answer::Yes};
  window->Savetofile1->trigger();  // a save of a file already listed moves it to the front
  expected.removeAll(PathOf("f3.tbrn"));
  expected.prepend(PathOf("f3.tbrn"));
  expected.resize(8);

  EXPECT_EQ(RecentEntries(), expected);
  EXPECT_TRUE(window->Recentfiles1->isEnabled());
  EXPECT_EQ(RecentFiles().Paths(), expected) << "kept in the settings";
}

// An entry opens its file as Open does, after the question about unsaved changes; a later
// window (the next run) offers the same list.
TEST_F(SaveTest, AnEntryOpensItsFileAndTheListOutlivesTheWindow) {
  WriteFont("a.tbrn");
  WriteFont("b.tbrn");
  Open("a.tbrn");
  Open("b.tbrn");
  Edit();
  window.reset();
  doc = std::make_unique<FontDocument>();
  window = std::make_unique<TMainForm>(*doc, dialogs);
  ASSERT_EQ(RecentEntries(), (QStringList{PathOf("b.tbrn"), PathOf("a.tbrn")}));
  window->SetModified(true);
  dialogs.warningAnswers = {Answer::No};

  window->Recentfiles1->actions()[1]->trigger();

  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, "File no save. Save?");
  EXPECT_EQ(DocumentName, "a.tbrn");
  EXPECT_EQ(doc->Params.CellWidth, 10);
  EXPECT_TRUE(window->Save1->isEnabled());
  EXPECT_EQ(RecentEntries(), (QStringList{PathOf("a.tbrn"), PathOf("b.tbrn")}));
  EXPECT_EQ(window->CurrentFilePath(), PathOf("a.tbrn")) << "Save goes back into it";
}

// An entry whose file is gone is reported as Open reports it, with its path and the system's
// reason, and leaves the list; Cancel on
// the unsaved-changes question opens nothing.
TEST_F(SaveTest, AnEntryWhoseFileIsGoneLeavesTheList) {
  WriteFont("a.tbrn");
  WriteFont("b.tbrn");
  Open("a.tbrn");
  Open("b.tbrn");
  fs::remove(dir / "a.tbrn");
  window->SetModified(true);
  dialogs.warningAnswers = {Answer::Cancel};
  window->Recentfiles1->actions()[1]->trigger();
  EXPECT_EQ(DocumentName, "b.tbrn");
  EXPECT_TRUE(dialogs.messages.empty());

  dialogs.warningAnswers = {Answer::No};
  window->Recentfiles1->actions()[1]->trigger();

  // The message names the file that moved and the system's reason.
  EXPECT_EQ(dialogs.messages,
            (std::vector<QString>{"Can't open file for read\n" + PathOf("a.tbrn") +
                                  ": No such file or directory"}));
  EXPECT_EQ(RecentEntries(), QStringList{PathOf("b.tbrn")});
}

// An "&" in a path is shown as itself, not as the mark of a key, and the entry opens that file.
TEST_F(SaveTest, AnAmpersandInThePathShowsAsItself) {
  WriteFont("R&D.tbrn");
  WriteFont("other.tbrn");
  Open("R&D.tbrn");
  Open("other.tbrn");
  QString shown = PathOf("R&D.tbrn");
  shown.replace("&", "&&");
  ASSERT_EQ(RecentEntries().value(1), shown);
  window->Recentfiles1->actions()[1]->trigger();
  EXPECT_EQ(DocumentName, "R&D.tbrn");
}

// The tests' settings live in a folder of their own process, not in the user's.
TEST_F(SaveTest, SettingsStayOutOfTheUsersFolder) {
  WriteFont("a.tbrn");
  Open("a.tbrn");
  const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganization,
                                 kSettingsApplication)
                           .fileName();
  EXPECT_TRUE(file.startsWith(ProcessSettingsFolder() + "/")) << file.toStdString();
  EXPECT_TRUE(QFileInfo::exists(file));
}

}  // namespace
}  // namespace tobrin::testing
