// Where the save dialog (also the one the close prompt starts) and the export dialog open:
// in the folder of the file last opened or saved, as desktop file dialogs do, so that Save
// after Open replaces the file opened instead of writing a second one elsewhere. The export
// dialog keeps the folder of this run's previous export once there is one.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <fstream>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

// What the user did before the dialog that is looked at. Paths are in the test's folder.
struct Step {
  enum Kind { Open, OpenNoFontFile, Save, SaveFails, Export } kind;
  const char* path;
};

enum class Dialog { Save, ClosePromptSave, Export };

struct FolderCase {
  const char* name;
  std::vector<Step> before;
  Dialog dialog;
  const char* folder;   // where it opens, in the test's folder; nullptr: a bare name
  const char* offered;  // the name it offers
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class DialogFolderTest : public CommandWindowTest,
                         public ::testing::WithParamInterface<FolderCase> {
 protected:
  DialogFolderTest() {
    for (const char* folder : {"fonts", "other", "exports", "bad"})
      fs::create_directory(dir / folder);
    auto font = std::make_unique<FontDocument>();
    FillPattern(*font);
    font->Params.CellWidth = 12;
    font->Params.CellHeight = 14;
    for (const char* path : {"fonts/a.tbrn", "other/c.tbrn"}) {
      EXPECT_EQ(WriteFontFile(*font, dir / path, "GUI_Demo.c"), WriteResult::Written);
    }
    std::ofstream(dir / "bad/no_font.tbrn") << "no font";
    LoadFont(12, 14);
    window->edtOutFont->setText(QStringLiteral("GUI_Imported.c"));
    DocumentName = QStringLiteral("GUI_Imported.c.tBRN");
    window->SetModified(true);
  }

  void Run(const Step& step) {
    // A step that would drop unsaved changes lets them go.
    if ((step.kind == Step::Open || step.kind == Step::OpenNoFontFile) && window->Modified) {
      dialogs.warningAnswers.push_back(Answer::No);
    }
    switch (step.kind) {
      case Step::Open:
      case Step::OpenNoFontFile:
        dialogs.openAnswers.push_back(PathOf(step.path));
        window->tbOpenFile->click();
        break;
      case Step::Save:
      case Step::SaveFails:
        dialogs.saveAnswers.push_back(PathOf(step.path));
        window->tbSaveFile->click();
        break;
      case Step::Export:
        dialogs.saveAnswers.push_back(PathOf(step.path));
        window->tbExportToC->click();
        break;
    }
  }

  // Shows the dialog, cancels it and gives the path it opened on.
  QString OpenedOn(Dialog dialog) {
    const std::size_t shown = dialogs.saveDialogs.size();
    dialogs.saveAnswers.push_back(std::nullopt);
    switch (dialog) {
      case Dialog::Save:
        window->Savetofile1->trigger();
        break;
      case Dialog::ClosePromptSave:
        window->show();
        window->SetModified(true);
        dialogs.warningAnswers.push_back(Answer::Yes);
        EXPECT_FALSE(window->close()) << "a cancelled save keeps the window open";
        break;
      case Dialog::Export:
        window->tbExportToC->click();
        break;
    }
    if (dialogs.saveDialogs.size() != shown + 1) {
      ADD_FAILURE() << "the dialog did not open";
      return {};
    }
    return dialogs.saveDialogs.back().initialPath;
  }
};

TEST_P(DialogFolderTest, OpensInTheFolderOfTheLastFile) {
  const FolderCase& c = GetParam();
  for (const Step& step : c.before) Run(step);
  const QString name = QString::fromLatin1(c.offered);
  const QString expected = c.folder == nullptr ? name : PathOf(c.folder) + QLatin1Char('/') + name;
  EXPECT_EQ(OpenedOn(c.dialog), expected);
}

const Step kOpenA{Step::Open, "fonts/a.tbrn"};

INSTANTIATE_TEST_SUITE_P(
    Histories, DialogFolderTest,
    ::testing::Values(
        // Nothing opened or saved yet: the bare name, as before.
        FolderCase{"SaveBeforeAnyFile", {}, Dialog::Save, nullptr, "GUI_Imported.c.tBRN"},
        FolderCase{"ExportBeforeAnyFile", {}, Dialog::Export, nullptr, "GUI_Imported.c"},
        FolderCase{"SaveAfterOpen", {kOpenA}, Dialog::Save, "fonts", "a.tbrn"},
        FolderCase{"ClosePromptAfterOpen", {kOpenA}, Dialog::ClosePromptSave, "fonts", "a.tbrn"},
        FolderCase{"SaveAfterSave",
                   {kOpenA, {Step::Save, "other/b.tbrn"}},
                   Dialog::Save,
                   "other",
                   "b.tbrn"},
        FolderCase{"SaveAfterAFailedSave",
                   {kOpenA, {Step::SaveFails, "missing/b.tbrn"}},
                   Dialog::Save,
                   "fonts",
                   "a.tbrn"},
        FolderCase{"SaveAfterAFailedOpen",
                   {kOpenA, {Step::OpenNoFontFile, "bad/no_font.tbrn"}},
                   Dialog::Save,
                   "fonts",
                   "a.tbrn"},
        FolderCase{"SaveAfterOpenAndExport",
                   {kOpenA, {Step::Export, "exports/x.c"}},
                   Dialog::Save,
                   "fonts",
                   "a.tbrn"},
        // The export's first showing starts where the last file is...
        FolderCase{"ExportAfterOpen", {kOpenA}, Dialog::Export, "fonts", "GUI_Demo.c"},
        FolderCase{"ExportAfterSave",
                   {{Step::Save, "other/b.tbrn"}},
                   Dialog::Export,
                   "other",
                   "GUI_Imported.c"},
        // ...and later ones where the previous export went.
        FolderCase{"ExportAfterExportAndOpen",
                   {{Step::Export, "exports/x.c"}, {Step::Open, "other/c.tbrn"}},
                   Dialog::Export,
                   "exports",
                   "GUI_Demo.c"}),
    [](const auto& test) { return std::string(test.param.name); });

// The fault as a user met it: Open, edit, Save and accept what the dialog offers. The file
// opened is replaced after the overwrite question; no second copy appears anywhere else.
TEST_F(CommandWindowTest, SaveAfterOpenReplacesTheFileOpened) {
  fs::create_directory(dir / "fonts");
  auto font = std::make_unique<FontDocument>();
  FillPattern(*font);
  font->Params.CellWidth = 12;
  font->Params.CellHeight = 14;
  ASSERT_EQ(WriteFontFile(*font, dir / "fonts/a.tbrn", "GUI_Demo.c"), WriteResult::Written);
  dialogs.openAnswers = {PathOf("fonts/a.tbrn")};
  window->tbOpenFile->click();
  window->sbInvertChar->click();
  ASSERT_TRUE(window->Modified);
  dialogs.whileSaveDialogOpen = [this] {
    dialogs.saveAnswers = {dialogs.saveDialogs.back().initialPath};  // Enter
  };
  dialogs.warningAnswers = {Answer::Yes};

  window->tbSaveFile->click();

  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("File exist. Rewrite?"));
  auto saved = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*saved, dir / "fonts/a.tbrn"), ReadResult::Read);
  EXPECT_EQ(SerializeFontFile(*saved), SerializeFontFile(*doc));
  EXPECT_FALSE(fs::exists("a.tbrn")) << "nothing written into the current folder";
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tobrin v.1.0 : 'a.tbrn'"));
}

}  // namespace
}  // namespace tobrin::testing
