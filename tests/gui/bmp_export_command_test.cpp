// "Export to BMP..." through the window: the sheet Qt's own image reader sees, the dialog's
// name, filter and folder, the overwrite question and the failure messages.
#include <QAction>
#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/bmp_sheet_writer.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

const QString kFilter = QStringLiteral("Bitmap image (*.bmp);;All files (*.*)");

// Plenty of ink, different in every glyph.
void FillDense(FontDocument& doc) {
  for (int code = 0; code < kGlyphCount; ++code) {
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) {
        doc.Glyph(code).Pixel(x, y) = (code + x * 5 + y * 3) % 4 == 0 ? kInk : kPaper;
      }
    }
  }
}

std::string SheetOf(const FontDocument& doc) {
  const std::vector<std::byte> bytes = BuildBmpSheet(doc);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

class BmpExportTest : public CommandWindowTest {
 protected:
  BmpExportTest() {
    LoadFont(10, 12, FillDense);
    window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
    window->Modified = false;
  }

  // Chooses "Export to BMP..." as the menu does: the export runs once the menu's handling of
  // the choice is over.
  void ChooseExportToBmp() {
    window->ExporttoBMP1->trigger();
    QCoreApplication::processEvents();
  }
};

// Qt's reader sees black grid lines every 11 columns and 13 rows and each glyph's ink in its
// cell, white paper elsewhere. The output-name field and the document stay as they were.
TEST_F(BmpExportTest, WritesTheSheetQtReadsPixelForPixel) {
  dialogs.saveAnswers = {PathOf("sheet.bmp")};
  ChooseExportToBmp();

  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  EXPECT_EQ(dialogs.saveDialogs[0].initialPath, QStringLiteral("GUI_FontDemo.bmp"));
  EXPECT_EQ(dialogs.saveDialogs[0].filter, kFilter);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c"));
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(ReadWholeFile(dir / "sheet.bmp"), SheetOf(*doc));

  const QImage image(PathOf("sheet.bmp"));
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.size(), QSize(16 * 11 + 1, 16 * 13 + 1));
  int mismatches = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool line = x % 11 == 0 || y % 13 == 0;
      const int code = y / 13 * 16 + x / 11;
      const bool dark = line || doc->Glyph(code).IsInk(x % 11 - 1, y % 13 - 1);
      const QRgb expected = dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
      if (image.pixel(x, y) != expected && ++mismatches <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

struct SheetCase {
  std::string name;
  std::string chosen;            // the dialog's answer, in the test's folder
  bool cancel;                   // the dialog is cancelled
  bool existing;                 // a file is there before the export
  std::optional<Answer> answer;  // to "File exist. Rewrite?"
  QString message;               // empty: none
  bool written;
};
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SheetCaseTest : public BmpExportTest, public ::testing::WithParamInterface<SheetCase> {};

// The C export's question and messages; the old file stays unless the user allows the write.
TEST_P(SheetCaseTest, WritesOnlyWhenAllowedAndSaysWhyNot) {
  const SheetCase& c = GetParam();
  if (c.existing) std::ofstream(dir / c.chosen) << "old contents";
  dialogs.saveAnswers = {c.cancel ? std::nullopt : std::optional(PathOf(c.chosen))};
  if (c.answer) dialogs.warningAnswers = {*c.answer};

  ChooseExportToBmp();

  ASSERT_EQ(dialogs.questions.size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("File exist. Rewrite?"));
    EXPECT_FALSE(dialogs.questions[0].withCancel);
  }
  EXPECT_EQ(FirstLines(dialogs.messages),
            c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
  if (c.written) {
    EXPECT_EQ(ReadWholeFile(dir / c.chosen), SheetOf(*doc));
  } else if (c.existing) {
    EXPECT_EQ(ReadWholeFile(dir / c.chosen), "old contents");
  }
  const auto files = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
  EXPECT_EQ(files, c.written || c.existing ? 1 : 0);
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SheetCaseTest,
    ::testing::Values(SheetCase{"NewFile", "out.bmp", false, false, {}, "", true},
                      SheetCase{"NoExtension", "picture", false, false, {}, "", true},
                      SheetCase{"OverwriteYes", "old.bmp", false, true, Answer::Yes, "", true},
                      SheetCase{"OverwriteNo", "old.bmp", false, true, Answer::No, "", false},
                      SheetCase{"Cancel", "", true, false, {}, "", false},
                      SheetCase{"EmptyName", "", false, false, {}, "", false},
                      SheetCase{"CannotCreate",
                                "missing/out.bmp",
                                false,
                                false,
                                {},
                                "Can't open file for write",
                                false}),
    [](const auto& test) { return test.param.name; });

// The dialog offers the output name with ".bmp" for its extension, in the folder of this run's
// previous sheet.
TEST_F(BmpExportTest, OffersTheOutputNameAsABmpInTheLastSheetFolder) {
  fs::create_directory(dir / "sheets");
  const std::pair<QString, QString> names[] = {
      {QStringLiteral("GUI_FontDemo.c"), QStringLiteral("GUI_FontDemo.bmp")},
      {QStringLiteral("fontname"), QStringLiteral("fontname.bmp")},
      {QStringLiteral("a.b.c"), QStringLiteral("a.b.bmp")},
      {QStringLiteral(".hidden"), QStringLiteral(".hidden.bmp")},
      {QString(), QString()},
  };
  dialogs.saveAnswers = {PathOf("sheets/first.bmp")};
  ChooseExportToBmp();
  ASSERT_TRUE(fs::exists(dir / "sheets/first.bmp"));

  const QString folder = PathOf("sheets/");
  for (const auto& [outputName, offered] : names) {
    window->edtOutFont->setText(outputName);
    dialogs.saveAnswers = {std::nullopt};
    ChooseExportToBmp();
    EXPECT_EQ(dialogs.saveDialogs.back().initialPath, folder + offered) << outputName.toStdString();
  }
  EXPECT_EQ(dialogs.saveDialogs.size(), 6u);
}

}  // namespace
}  // namespace tobrin::testing
