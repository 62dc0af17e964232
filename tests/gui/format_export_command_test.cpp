// The Export menu's entries for the graphics libraries' fonts and raw bitmaps, driven through
// the window: the menu lists every row of the table of file formats in order, each further
// format writes its writer's bytes through its own save dialog (filter, offered name, folder
// of its own, overwrite question) and says so in the status bar, and a refusal writes
// nothing and is shown.
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/file_formats.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

const std::string kTimeStamp = "2026-12-15 12:00:00 UTC";

class FormatExportTest : public CommandWindowTest {
 protected:
  FormatExportTest() {
    LoadFont(10, 12);
    window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
    window->Modified = false;
    window->ExportTimeStampSource = [] { return kTimeStamp; };
  }

  QAction* EntryOf(std::string_view id) const {
    for (const auto& [entry, format] : window->FormatExportEntries)
      if (format->Id == id) return entry;
    ADD_FAILURE() << "no Export menu entry for " << id;
    return nullptr;
  }

  // Chooses the format's entry as the menu does: it runs once the menu's handling is over.
  void Choose(std::string_view id) {
    QAction* entry = EntryOf(id);
    if (entry == nullptr) return;
    entry->trigger();
    QCoreApplication::processEvents();
  }

  // What the format's writer gives for the window's document under `fileName`.
  ExportResult Expected(const FileFormat& format, const std::string& fileName) const {
    ExportJob job;
    job.Doc = doc.get();
    job.OutputName = fileName;
    job.TimeStamp = kTimeStamp;
    return format.Write(job);
  }

  QString Status() const { return window->StatusBar1->currentMessage(); }
};

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every row has its entry, in the table's order; the C export, the BDF file and the BMP sheet
// keep the texts they have always had, and the C export stays first. Below the formats, after
// a separator, the one setting of every export: its time stamp.
TEST_F(FormatExportTest, TheMenuListsEveryFormatInTheTablesOrder) {
  QStringList entries;
  const QList<QAction*> actions = window->Convert1->actions();
  qsizetype formats = 0;
  while (formats < actions.size() && !actions[formats]->isSeparator()) {
    entries << actions[formats++]->text();
  }
  ASSERT_EQ(actions.size(), formats + 2);
  EXPECT_EQ(actions.back(), window->TimeStampInExports1);
  EXPECT_EQ(window->TimeStampInExports1->text(), QStringLiteral("Time stamp in exports"));
  QStringList rows;
  for (const FileFormat& format : FileFormats()) rows << Text(format.MenuText);
  EXPECT_EQ(entries, rows);
  ASSERT_GE(entries.size(), 7);
  EXPECT_EQ(entries.mid(0, 3), (QStringList{QStringLiteral("Export to C-file..."),
                                            QStringLiteral("Export BDF file..."),
                                            QStringLiteral("Export to BMP...")}));
  EXPECT_EQ(window->Convert1->actions().front(), window->ExporttoCfile1);
  EXPECT_EQ(window->FormatExportEntries.size(), FileFormats().size() - 3);
  for (const QString& entry : entries)
    EXPECT_TRUE(entry.endsWith(QStringLiteral("..."))) << entry.toStdString();

  // The Export menu's BDF entry is the File menu's export.
  dialogs.saveAnswers = {PathOf("font.bdf")};
  window->ExportBdfFile2->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].filter, QStringLiteral("BDF font (*.bdf);;All files (*.*)"));
  EXPECT_TRUE(fs::exists(dir / "font.bdf"));
}

class EachFurtherFormat : public FormatExportTest,
                          public ::testing::WithParamInterface<std::string> {};

// The file holds exactly the writer's bytes for the document; the dialog offers the output
// name as the format names it, with the format's filter; the status bar gives the data's size;
// the output name and the modified flag stay.
TEST_P(EachFurtherFormat, WritesTheWritersBytesThroughItsOwnDialog) {
  const FileFormat& format = *FindFileFormat(GetParam());
  const std::string fileName = "out" + std::string(format.Extensions.front());
  dialogs.saveAnswers = {PathOf(fileName)};
  Choose(format.Id);

  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].filter, Text(format.DialogFilter));
  EXPECT_EQ(dialogs.saveDialogs[0].initialPath, Text(StoredNameFor(format, "GUI_FontDemo.c")));
  EXPECT_NE(dialogs.saveDialogs[0].initialPath, QStringLiteral("GUI_FontDemo.c"))
      << "the offered name must not be the C export's";
  EXPECT_TRUE(dialogs.messages.empty());
  const ExportResult expected = Expected(format, fileName);
  ASSERT_TRUE(expected.Ok()) << expected.Refusal;
  EXPECT_EQ(ReadWholeFile(dir / fileName), expected.Bytes);
  ASSERT_GT(expected.RomBytes, 0);
  EXPECT_EQ(Status(), QStringLiteral("Wrote %1, %2 bytes of font data")
                          .arg(Text(fileName))
                          .arg(QLocale(QLocale::English).toString(expected.RomBytes)));
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c"));
  EXPECT_FALSE(window->Modified);
}

INSTANTIATE_TEST_SUITE_P(Formats, EachFurtherFormat,
                         ::testing::Values("gfx", "u8g2", "lvgl", "raw"),
                         [](const auto& test) { return test.param; });

// The C export's question: an existing file stays unless the user allows the write. Each
// format remembers its own folder: another format's dialog still opens where files are
// opened and saved.
TEST_F(FormatExportTest, AsksBeforeOverwritingAndRemembersAFolderPerFormat) {
  fs::create_directory(dir / "gfx");
  std::ofstream(dir / "gfx/old.h") << "old contents";
  dialogs.saveAnswers = {PathOf("gfx/old.h")};
  dialogs.warningAnswers = {Answer::No};
  Choose("gfx");
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("File exist. Rewrite?"));
  EXPECT_EQ(ReadWholeFile(dir / "gfx/old.h"), "old contents");
  EXPECT_TRUE(Status().isEmpty());

  dialogs.saveAnswers = {PathOf("gfx/old.h")};
  dialogs.warningAnswers = {Answer::Yes};
  Choose("gfx");
  EXPECT_EQ(ReadWholeFile(dir / "gfx/old.h"), Expected(*FindFileFormat("gfx"), "old.h").Bytes);

  dialogs.saveAnswers = {std::nullopt, std::nullopt};
  Choose("gfx");
  Choose("raw");
  ASSERT_EQ(dialogs.saveDialogs.size(), 4u);
  EXPECT_EQ(dialogs.saveDialogs[2].initialPath, PathOf("gfx/GUI_FontDemo_gfx.h"));
  EXPECT_EQ(dialogs.saveDialogs[3].initialPath, QStringLiteral("GUI_FontDemo_raw.h"));
}

ExportResult Refuse(const ExportJob&) { return Refused("the font is too wide for this format"); }

constexpr std::string_view kRefusingExtensions[] = {".h"};
constexpr int kOneBit[] = {1};
const FileFormat kRefusingFormat = {"refusing",
                                    "Refusing font",
                                    kRefusingExtensions,
                                    "Refusing font (*.h)",
                                    false,
                                    false,
                                    Refuse,
                                    false,
                                    "Export refusing...",
                                    {},
                                    true,
                                    false,
                                    {kOneBit, 255, false, false}};

// A format that refuses the font writes nothing, not even over an existing file, and shows
// its reason.
TEST_F(FormatExportTest, ARefusalWritesNothingAndIsShown) {
  std::ofstream(dir / "old.h") << "old contents";
  dialogs.saveAnswers = {PathOf("new.h"), PathOf("old.h")};
  dialogs.warningAnswers = {Answer::Yes};
  window->ExportFormatClick(kRefusingFormat);
  window->ExportFormatClick(kRefusingFormat);

  const QString message =
      QStringLiteral("Can't export Refusing font: the font is too wide for this format");
  EXPECT_EQ(dialogs.messages, (std::vector<QString>{message, message}));
  EXPECT_FALSE(fs::exists(dir / "new.h"));
  EXPECT_EQ(ReadWholeFile(dir / "old.h"), "old contents");
  EXPECT_TRUE(Status().isEmpty());
}

}  // namespace
}  // namespace tobrin::testing
