// "Export BDF file..." through the window: the writer's text for the document with its
// settings, the dialog's name, filter and folder, the overwrite question and the failure
// messages, and the menu item enabled only while a font is loaded.
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/bdf_writer.h"
#include "font/unicode_font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

const QString kFilter = QStringLiteral("BDF font (*.bdf);;All files (*.*)");

// Different ink in every glyph, measured as the editor measures it, in a Cyrillic font whose
// baseline is stored: the file's encodings and boxes depend on both.
void FillCyrillicWithBaseline(FontDocument& doc) {
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& record = doc.Glyph(code);
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) {
        record.Pixel(x, y) = (code + x * 5 + y * 3) % 4 == 0 && x < 10 ? kInk : kPaper;
      }
    }
    MeasureGlyph(record, 10, 12);
  }
  StoreText(doc.FontName, "Demo_Sans");
  doc.Params.Charset = 204;
  doc.Params.FontSize = 9;
  doc.Settings.BaselineRow = 9;
}

class BdfExportTest : public CommandWindowTest {
 protected:
  BdfExportTest() {
    LoadFont(10, 12, FillCyrillicWithBaseline);
    window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
    window->Modified = false;
  }

  // Chooses "Export BDF file..." as the menu does.
  void ChooseExportBdf() {
    window->ExportBdfFile1->trigger();
    QCoreApplication::processEvents();
  }
};

// The file is the writer's text for the window's document; the output-name field and the
// document stay as they were.
TEST_F(BdfExportTest, WritesTheDocumentAsBdf) {
  dialogs.saveAnswers = {PathOf("font.bdf")};
  ChooseExportBdf();

  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].initialPath, QStringLiteral("GUI_FontDemo.bdf"));
  EXPECT_EQ(dialogs.saveDialogs[0].filter, kFilter);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c"));
  EXPECT_FALSE(window->Modified);
  const std::string written = ReadWholeFile(dir / "font.bdf");
  EXPECT_EQ(written, BuildBdf(*doc));
  EXPECT_TRUE(written.starts_with("STARTFONT 2.1\n"));
  EXPECT_NE(written.find("\nFONT_ASCENT 9\nFONT_DESCENT 3\n"), std::string::npos);
  EXPECT_NE(written.find("\nENCODING 1040\n"), std::string::npos);  // 0xC0 in Windows-1251
}

// Windows-1251 has no character at 0x7F and 0x98; their glyphs have ink, so they go out in
// the private-use block and the status bar names them as tobrin-cli does. (A font without
// such glyphs gets the plain message: see the status feedback test.)
TEST_F(BdfExportTest, NamesTheGlyphsWrittenInThePrivateUseBlock) {
  dialogs.saveAnswers = {PathOf("font.bdf")};
  ChooseExportBdf();
  const std::string written = ReadWholeFile(dir / "font.bdf");
  ASSERT_NE(written.find("\nENCODING 61567\n"), std::string::npos);  // U+F07F
  ASSERT_NE(written.find("\nENCODING 61592\n"), std::string::npos);  // U+F098
  EXPECT_EQ(window->StatusBar1->currentMessage(),
            QStringLiteral("Wrote font.bdf, %1 bytes. Note: codes 0x7F, 0x98 stand for no "
                           "character of the code page; written at U+F07F, U+F098.")
                .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(written.size()))));
}

// A Unicode font opened after the code-page font: its characters go out at their code points,
// and the status bar names no code of the font before.
TEST_F(BdfExportTest, AUnicodeFontOpenedAfterwardsNamesNoCodesOfTheFontBefore) {
  UnicodeFont font;
  font.Params.CellWidth = 6;
  font.Params.CellHeight = 8;
  GlyphBits glyph;
  glyph.SetInk(1, 2, true);
  MeasureGlyph(font, glyph);
  font.Set(U'\u0416', glyph);
  ASSERT_EQ(WriteUnicodeFontFile(font, dir / "unicode.tbrn", "GUI_Unicode.c"),
            WriteResult::Written);
  window->OpenRecentFile(PathOf("unicode.tbrn"));
  ASSERT_TRUE(window->Session().HoldsUnicode());

  dialogs.saveAnswers = {PathOf("font.bdf")};
  ChooseExportBdf();
  const std::string written = ReadWholeFile(dir / "font.bdf");
  ASSERT_NE(written.find("\nENCODING 1046\n"), std::string::npos);
  EXPECT_EQ(written.find("\nENCODING 61567\n"), std::string::npos);
  EXPECT_EQ(window->StatusBar1->currentMessage(),
            QStringLiteral("Wrote font.bdf, %1 bytes")
                .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(written.size()))));
}

struct BdfCase {
  std::string name;
  std::string chosen;            // the dialog's answer, in the test's folder
  bool cancel;                   // the dialog is cancelled
  bool existing;                 // a file is there before the export
  std::optional<Answer> answer;  // to "File exist. Rewrite?"
  QString message;               // empty: none
  bool written;
};
void PrintTo(const BdfCase& c, std::ostream* os) { *os << c.name; }

class BdfCaseTest : public BdfExportTest, public ::testing::WithParamInterface<BdfCase> {};

// The C export's question and messages; the old file stays unless the user allows the write.
TEST_P(BdfCaseTest, WritesOnlyWhenAllowedAndSaysWhyNot) {
  const BdfCase& c = GetParam();
  if (c.existing) std::ofstream(dir / c.chosen) << "old contents";
  dialogs.saveAnswers = {c.cancel ? std::nullopt : std::optional(PathOf(c.chosen))};
  if (c.answer) dialogs.warningAnswers = {*c.answer};

  ChooseExportBdf();

  ASSERT_EQ(dialogs.questions.size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("File exist. Rewrite?"));
    EXPECT_FALSE(dialogs.questions[0].withCancel);
  }
  EXPECT_EQ(FirstLines(dialogs.messages),
            c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
  if (c.written) {
    EXPECT_EQ(ReadWholeFile(dir / c.chosen), BuildBdf(*doc));
  } else if (c.existing) {
    EXPECT_EQ(ReadWholeFile(dir / c.chosen), "old contents");
  }
  const auto files = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
  EXPECT_EQ(files, c.written || c.existing ? 1 : 0);
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BdfCaseTest,
    ::testing::Values(BdfCase{"NewFile", "out.bdf", false, false, {}, "", true},
                      BdfCase{"NoExtension", "font", false, false, {}, "", true},
                      BdfCase{"OverwriteYes", "old.bdf", false, true, Answer::Yes, "", true},
                      BdfCase{"OverwriteNo", "old.bdf", false, true, Answer::No, "", false},
                      BdfCase{"Cancel", "", true, false, {}, "", false},
                      BdfCase{"EmptyName", "", false, false, {}, "", false},
                      BdfCase{"CannotCreate",
                              "missing/out.bdf",
                              false,
                              false,
                              {},
                              "Can't open file for write",
                              false}),
    [](const auto& test) { return test.param.name; });

// The dialog offers the output name with ".bdf" for its extension, in the folder of this run's
// previous BDF file, which the BMP export's folder does not change.
TEST_F(BdfExportTest, OffersTheOutputNameAsABdfInTheLastBdfFolder) {
  fs::create_directory(dir / "fonts");
  fs::create_directory(dir / "sheets");
  dialogs.saveAnswers = {PathOf("fonts/first.bdf")};
  ChooseExportBdf();
  ASSERT_TRUE(fs::exists(dir / "fonts/first.bdf"));
  dialogs.saveAnswers = {PathOf("sheets/first.bmp")};
  window->ExporttoBMP1->trigger();
  QCoreApplication::processEvents();

  const std::pair<QString, QString> names[] = {
      {QStringLiteral("GUI_FontDemo.c"), QStringLiteral("GUI_FontDemo.bdf")},
      {QStringLiteral("fontname"), QStringLiteral("fontname.bdf")},
      {QStringLiteral("a.b.c"), QStringLiteral("a.b.bdf")},
      {QStringLiteral(".hidden"), QStringLiteral(".hidden.bdf")},
      {QString(), QString()},
  };
  const QString folder = PathOf("fonts/");
  for (const auto& [outputName, offered] : names) {
    window->edtOutFont->setText(outputName);
    dialogs.saveAnswers = {std::nullopt};
    ChooseExportBdf();
    EXPECT_EQ(dialogs.saveDialogs.back().initialPath, folder + offered) << outputName.toStdString();
  }
  EXPECT_EQ(dialogs.saveDialogs.size(), 7u);
}

// Without a font there is nothing to export: the File menu's item is disabled until one is
// loaded.
using BdfExportMenuTest = CommandWindowTest;

TEST_F(BdfExportMenuTest, EnabledOnlyWithAFontLoaded) {
  QAction* item = window->ExportBdfFile1;
  EXPECT_EQ(item->text(), QStringLiteral("Export BDF file..."));
  EXPECT_TRUE(window->File1->actions().contains(item));
  EXPECT_FALSE(item->isEnabled());
  LoadFont(10, 12, FillCyrillicWithBaseline);
  EXPECT_TRUE(item->isEnabled());
}

}  // namespace
}  // namespace tobrin::testing
