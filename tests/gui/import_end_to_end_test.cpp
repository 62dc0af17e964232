// An import through the window ends in the same font file as tobrin-cli import, and its C
// export compiles and gives back the imported glyphs.
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

// The font dialog returns one fixed choice; the save dialog returns savePath and keeps the
// name it was opened on.
class ScriptedDialogs : public NoDialogs {
 public:
  FontChoice font;
  QString savePath;
  QString offeredPath;
  std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice&) override { return font; }
  std::optional<QString> GetSaveFileName(QWidget*, const QString& initialPath,
                                         const QString&) override {
    offeredPath = initialPath;
    return savePath;
  }
};

// A window on its own document whose dialogs the test answers.
struct ImportingWindow {
  explicit ImportingWindow(const FontChoice& choice) {
    EnsureApplication();
    dialogs.font = choice;
    window = std::make_unique<TMainForm>(*doc, dialogs);
    window->btnFontImportClick();
  }
  // Runs a command that asks for a file name and answers with path; gives what the dialog
  // was opened on.
  QString AnswerSave(void (TMainForm::*command)(QObject*), const std::filesystem::path& path) {
    dialogs.savePath = QString::fromStdString(path.string());
    (window.get()->*command)(nullptr);
    return dialogs.offeredPath;
  }

  std::unique_ptr<FontDocument> doc = std::make_unique<FontDocument>();
  ScriptedDialogs dialogs;
  std::unique_ptr<TMainForm> window;
};

struct CliCase {
  const char* name;
  FontChoice choice;
  std::vector<std::string> styleArgs;
};
void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

class WindowAndCliImportTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(WindowAndCliImportTest, WriteTheSameFontFile) {
  const CliCase& c = GetParam();
  const TempDir dir;
  ImportingWindow imported(c.choice);
  const QString offered = imported.AnswerSave(&TMainForm::tbSaveFileClick, dir / "window.tbrn");
  EXPECT_EQ(offered, imported.window->edtOutFont->text() + ".tBRN");
  ASSERT_FALSE(imported.window->Modified) << "the save did not write the file";

  std::vector<std::string> argv = {std::string(TOBRIN_BINARY_DIR) + "/cli/tobrin-cli",
                                   "import",
                                   "--family",
                                   c.choice.Family,
                                   "--size",
                                   std::to_string(c.choice.PointSize)};
  argv.insert(argv.end(), c.styleArgs.begin(), c.styleArgs.end());
  argv.insert(argv.end(), {"-o", (dir / "cli.tbrn").string()});
  const ProgramResult cli = RunProgram(argv);
  ASSERT_EQ(cli.ExitCode, 0) << cli.Err;

  const std::string fromWindow = ReadWholeFile(dir / "window.tbrn");
  EXPECT_EQ(fromWindow.size(), kFontFileSize);
  EXPECT_TRUE(fromWindow == ReadWholeFile(dir / "cli.tbrn")) << "the two files differ";
}

// The narrow font's cell is raised to the limits by W and H in the window and by the import
// core's model of them in the command line tool.
INSTANTIATE_TEST_SUITE_P(
    Fonts, WindowAndCliImportTest,
    ::testing::Values(
        CliCase{"DejaVuSans12", MakeFontChoice("DejaVu Sans", 12, false, false, 0), {}},
        CliCase{"NarrowLiberationMonoBoldItalicCyrillic",
                MakeFontChoice("Liberation Mono", 4, true, true, 204),
                {"--bold", "--italic", "--charset", "204"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ImportEndToEndTest, ExportedLetterAComesBackFromTheCompiledTables) {
  const TempDir dir;
  ImportingWindow imported(MakeFontChoice("DejaVu Sans", 12, false, false, 0));
  const QString outputName = imported.window->edtOutFont->text();
  ASSERT_EQ(imported.AnswerSave(&TMainForm::Convert1Click, dir / outputName.toStdString()),
            outputName);
  const FontDocument& doc = *imported.doc;

  const CFontReadBack font = CompileAndReadBack(dir / outputName.toStdString());
  ASSERT_TRUE(font.Ok()) << font.Diagnostics;
  EXPECT_EQ(font.YSize, doc.Params.CellHeight);
  ASSERT_TRUE(font.Glyphs.count('A'));
  const CGlyphBits& a = font.Glyphs.at('A');
  EXPECT_EQ(a.Rows, ExpectedRows(doc.Glyph('A'), a.BytesPerLine * 8, doc.Params.CellHeight));
  EXPECT_TRUE(std::any_of(a.Rows.begin(), a.Rows.end(), [](const std::string& row) {
    return row.find('X') != std::string::npos;
  })) << "the letter came back without ink";
}

}  // namespace
}  // namespace tobrin::testing
