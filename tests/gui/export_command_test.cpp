// The C export through the window: the file it writes, the dialog's default name and folder,
// the output-name field, the overwrite question and the routes that start it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <fstream>
#include <string>

#include "export/c_source_writer.h"
#include "font/font_file.h"
#include "tests/support/c_source_text.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

const QString kFilter = "C source (*.c);;All files (*.*)";
constexpr std::uint32_t kTicks = 0x3F0A;
const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

std::size_t FileCount(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class ExportTest : public CommandWindowTest {
 protected:
  ExportTest() {
    LoadFont(10, 12);
    StoreText(doc->FontName, "Demo_Sans");
    doc->Params.FontSize = 12;
    window->edtOutFont->setText("GUI_FontDemo.c");
    window->ExportTickSource = [] { return kTicks; };
  }

  // What the writer gives for this document, name and tag.
  std::string Expected(std::string_view outputName) const {
    return WithoutTimeStamp(BuildCSource(*doc, outputName, FormatExportTag(kTicks), ""));
  }
};

// The window's export and tobrin-cli's, for the same document and tag, differ only in the
// time stamp. The export marks nothing and leaves the title alone.
TEST_F(ExportTest, WritesWhatTobrinCliWritesForTheSameDocumentAndTag) {
  fs::create_directory(dir / "window");
  fs::create_directory(dir / "cli");
  ASSERT_EQ(WriteFontFile(*doc, dir / "demo.tbrn", "unused.c"), WriteResult::Written);
  const QString title = window->windowTitle();
  dialogs.saveAnswers = {PathOf("window/GUI_FontDemo.c")};

  window->tbExportToC->click();

  const ProgramResult cli = RunProgram({kCli, "export", (dir / "demo.tbrn").string(),
                                        (dir / "cli/GUI_FontDemo.c").string(), "--tag", "3F0A"});
  ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
  const std::string written = ReadWholeFile(dir / "window/GUI_FontDemo.c");
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(WithoutTimeStamp(written), WithoutTimeStamp(ReadWholeFile(dir / "cli/GUI_FontDemo.c")));
  EXPECT_NE(written.find("3F0A"), std::string::npos);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(window->windowTitle(), title);
}

// The dialog opens on the field's name in the folder of this run's previous export; a
// cancel changes neither the field nor the folder.
TEST_F(ExportTest, DialogOffersTheFieldsNameInTheLastFolder) {
  fs::create_directory(dir / "fonts");
  dialogs.saveAnswers = {PathOf("fonts/first.c"), std::nullopt, std::nullopt};

  window->ExporttoCfile1->trigger();
  QCoreApplication::processEvents();  // the export waits until the menu's handling is over
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].initialPath, "GUI_FontDemo.c");
  EXPECT_EQ(dialogs.saveDialogs[0].filter, kFilter);
  EXPECT_EQ(window->edtOutFont->text(), "first.c");
  EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(dir / "fonts/first.c")), Expected("first.c"));

  window->edtOutFont->setText("second.c");
  window->ExporttoCfile1->trigger();
  QCoreApplication::processEvents();  // the export waits until the menu's handling is over
  ASSERT_EQ(dialogs.saveDialogs.size(), 2u);
  EXPECT_EQ(dialogs.saveDialogs[1].initialPath, PathOf("fonts/second.c"));
  EXPECT_EQ(window->edtOutFont->text(), "second.c");

  window->ExporttoCfile1->trigger();
  QCoreApplication::processEvents();  // the export waits until the menu's handling is over
  ASSERT_EQ(dialogs.saveDialogs.size(), 3u);
  EXPECT_EQ(dialogs.saveDialogs[2].initialPath, PathOf("fonts/second.c"));
  EXPECT_EQ(FileCount(dir / "fonts"), 1u);
}

struct ExportCase {
  std::string name;
  std::string chosen;            // the dialog's answer, in the test's folder
  bool existing;                 // a file is there before the export
  std::optional<Answer> answer;  // to "File exist. Rewrite?"
  QString field;                 // the field's text afterwards
  QString message;               // empty: none
  bool written;
};
void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class ExportCaseTest : public ExportTest, public ::testing::WithParamInterface<ExportCase> {};

// The field takes the chosen name before every check, so it keeps it whatever stops the
// export; a name without extension is used as it is.
TEST_P(ExportCaseTest, FieldTakesTheNameAndTheFileIsWrittenOnlyWhenAllowed) {
  const ExportCase& c = GetParam();
  if (c.existing) std::ofstream(dir / c.chosen) << "old contents";
  dialogs.saveAnswers = {PathOf(c.chosen)};
  if (c.answer) dialogs.warningAnswers = {*c.answer};

  window->tbExportToC->click();

  EXPECT_EQ(window->edtOutFont->text(), c.field);
  EXPECT_EQ(FirstLines(dialogs.messages),
            c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
  ASSERT_EQ(dialogs.questions.size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(dialogs.questions[0].text, "File exist. Rewrite?");
    EXPECT_FALSE(dialogs.questions[0].withCancel);
  }
  if (c.written) {
    EXPECT_EQ(WithoutTimeStamp(ReadWholeFile(dir / c.chosen)), Expected(c.field.toStdString()));
  } else if (c.existing) {
    EXPECT_EQ(ReadWholeFile(dir / c.chosen), "old contents");
  }
  EXPECT_EQ(FileCount(dir.Path()), c.written || c.existing ? 1u : 0u);

  // The next export offers the name the field now holds, in the chosen folder.
  dialogs.saveAnswers = {std::nullopt};
  window->tbExportToC->click();
  EXPECT_EQ(dialogs.saveDialogs.back().initialPath,
            PathOf(c.chosen).section('/', 0, -2) + "/" + c.field);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExportCaseTest,
    ::testing::Values(ExportCase{"NewFile", "out.c", false, {}, "out.c", "", true},
                      ExportCase{"NoExtension", "fontname", false, {}, "fontname", "", true},
                      ExportCase{"OverwriteYes", "old.c", true, Answer::Yes, "old.c", "", true},
                      ExportCase{"OverwriteNo", "old.c", true, Answer::No, "old.c", "", false},
                      ExportCase{"EmptyName", "", false, {}, "", "", false},
                      ExportCase{"CannotCreate",
                                 "missing/out.c",
                                 false,
                                 {},
                                 "out.c",
                                 "Can't open file for write",
                                 false}),
    [](const auto& test) { return test.param.name; });

TEST_F(ExportTest, CancelChangesNothing) {
  dialogs.saveAnswers = {std::nullopt};
  window->tbExportToC->click();
  EXPECT_EQ(window->edtOutFont->text(), "GUI_FontDemo.c");
  EXPECT_EQ(FileCount(dir.Path()), 0u);
}

// Opening the Export menu only shows its drop-down; its C entry runs the C export, and
// "Export to BMP..." opens its own dialog, not the C export's.
TEST_F(ExportTest, OpeningTheExportMenuStartsNoExport) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  dialogs.saveAnswers = {std::nullopt, std::nullopt};

  const QRect entry = window->menuMain->actionGeometry(window->Convert1->menuAction());
  QTest::mouseClick(window->menuMain, Qt::LeftButton, {}, entry.center());
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs.saveDialogs.empty());
  EXPECT_TRUE(window->Convert1->isVisible());

  window->ExporttoCfile1->trigger();
  QCoreApplication::processEvents();  // the export waits until the menu's handling is over
  window->Convert1->hide();
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].filter, "C source (*.c);;All files (*.*)");

  window->ExporttoBMP1->trigger();
  QCoreApplication::processEvents();  // the export waits until the menu's handling is over
  ASSERT_EQ(dialogs.saveDialogs.size(), 2u);
  EXPECT_EQ(dialogs.saveDialogs[1].filter, "Bitmap image (*.bmp);;All files (*.*)");
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tobrin::testing
