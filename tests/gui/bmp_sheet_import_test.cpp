// "Import BMP sheet..." through the window: a font round trip through the sheet, sheets of every
// depth an image editor saves, malformed pictures refused with the document left alone, and the
// unsaved-changes question.
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/bmp_sheet_writer.h"
#include "font/font_file.h"
#include "import/bmp_sheet_reader.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

const QString kFilter = QStringLiteral("Bitmap image (*.bmp);;All files (*.*)");

// Ink in every glyph, different from glyph to glyph, over the whole 32 x 32 block.
void FillSparse(FontDocument& doc) {
  for (int code = 0; code < kGlyphCount; ++code) {
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) {
        doc.Glyph(code).Pixel(x, y) = (code * 5 + x * 3 + y * 7) % 6 == 0 ? kInk : kPaper;
      }
    }
  }
}

std::unique_ptr<FontDocument> SheetSource(int cellWidth, int cellHeight) {
  auto source = std::make_unique<FontDocument>();
  FillSparse(*source);
  source->Params.CellWidth = cellWidth;
  source->Params.CellHeight = cellHeight;
  return source;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string SheetBytes(const FontDocument& doc) {
  const std::vector<std::byte> bytes = BuildBmpSheet(doc);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Inside the cell, ink exactly where the source has it; paper everywhere else.
void ExpectGlyphsOf(const FontDocument& source, const FontDocument& read) {
  const int w = source.Params.CellWidth;
  const int h = source.Params.CellHeight;
  int mismatches = 0;
  for (int code = 0; code < kGlyphCount; ++code) {
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) {
        const bool ink = x < w && y < h && source.Glyph(code).IsInk(x, y);
        if (read.Glyph(code).Pixel(x, y) != (ink ? kInk : kPaper) && ++mismatches <= 5) {
          ADD_FAILURE() << "glyph " << code << " pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Everything a refused import must leave as it was.
struct WindowSnapshot {
  std::vector<std::byte> document;
  QString title;
  bool modified;
  int seW, seH;
  bool undo;

  static WindowSnapshot Of(TMainForm& window) {
    return {SerializeFontFile(window.Document()),
            window.windowTitle(),
            window.Modified,
            window.seW->Value(),
            window.seH->Value(),
            window.Undo1->isEnabled()};
  }
  bool operator==(const WindowSnapshot&) const = default;
};

class BmpSheetImportTest : public CommandWindowTest {
 protected:
  void ChooseImport() {
    window->ImportBmpSheet1->trigger();
    QCoreApplication::processEvents();
  }

  // The font on screen, named and modified by one edit that Undo could take back.
  void LoadEditedFont() {
    LoadFont(10, 12, FillPattern);
    StoreText(doc->FontName, "Demo_Sans");
    doc->Params.FontSize = 14;
    window->edtOutFont->setText(QStringLiteral("GUI_FontDemo.c"));
    window->SelectCell(1, 0);
    window->sbInvertChar->click();
    ASSERT_TRUE(window->Modified);
    ASSERT_TRUE(window->Undo1->isEnabled());
  }
};

// Saved font -> "Export to BMP..." -> New -> "Import BMP sheet..." -> Save: the file saved
// holds every pixel inside the cell as the first one did.
TEST_F(BmpSheetImportTest, RoundTripThroughTheSheetKeepsEveryPixelInsideTheCell) {
  const auto source = SheetSource(9, 13);
  for (GlyphRecord& glyph : source->Glyphs) MeasureGlyph(*source, glyph);
  ASSERT_EQ(WriteFontFile(*source, dir / "font.tbrn", "GUI_Font.c"), WriteResult::Written);
  dialogs.openAnswers = {PathOf("font.tbrn")};
  window->Loadfromfile1->trigger();
  dialogs.saveAnswers = {PathOf("font.bmp")};
  window->ExporttoBMP1->trigger();
  QCoreApplication::processEvents();
  window->tbNew->click();

  dialogs.openAnswers = {PathOf("font.bmp")};
  ChooseImport();

  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].toStdString();
  ASSERT_EQ(dialogs.openDialogs.size(), 2u);
  EXPECT_EQ(dialogs.openDialogs[1].filter, kFilter);
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tobrin v.1.0* : 'font.bmp'"));
  EXPECT_TRUE(window->Convert1->menuAction()->isEnabled());
  EXPECT_EQ(window->seW->Value(), 9);
  EXPECT_EQ(window->seH->Value(), 13);

  dialogs.saveAnswers = {PathOf("again.tbrn")};
  window->Savetofile1->trigger();
  auto again = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*again, dir / "again.tbrn"), ReadResult::Read);
  EXPECT_EQ(again->Params.CellWidth, 9);
  EXPECT_EQ(again->Params.CellHeight, 13);
  ExpectGlyphsOf(*source, *again);
  for (int code = 0; code < kGlyphCount; ++code) {
    EXPECT_EQ(again->Glyph(code).Width, source->Glyph(code).Width) << code;
    EXPECT_EQ(again->Glyph(code).Height, source->Glyph(code).Height) << code;
  }
}

// The sheet replaces the glyphs and cell size of the font on screen after the unsaved-changes
// question; names and file stay, the edit's undo step is gone, the result is unsaved.
TEST_F(BmpSheetImportTest, ReplacesTheGlyphTableOfTheLoadedFont) {
  LoadEditedFont();
  const auto source = SheetSource(7, 9);
  WriteBytes(dir / "edited.bmp", SheetBytes(*source));
  dialogs.warningAnswers = {Answer::No};
  dialogs.openAnswers = {PathOf("edited.bmp")};
  const QString name = DocumentName;

  ChooseImport();

  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("File no save. Save?"));
  EXPECT_TRUE(dialogs.messages.empty());
  ExpectGlyphsOf(*source, *doc);
  EXPECT_EQ(doc->Params.CellWidth, 7);
  EXPECT_EQ(doc->Params.CellHeight, 9);
  EXPECT_EQ(doc->Params.FontSize, 14);
  EXPECT_EQ(TextOf(doc->FontName), "Demo_Sans");
  EXPECT_EQ(window->edtOutFont->text(), QStringLiteral("GUI_FontDemo.c"));
  EXPECT_EQ(window->seW->Value(), 7);
  EXPECT_EQ(window->seH->Value(), 9);
  EXPECT_EQ(DocumentName, name);
  EXPECT_TRUE(window->Modified);
  EXPECT_FALSE(window->Undo1->isEnabled());
  GlyphRecord measured = source->Glyph(65);
  MeasureGlyph(measured, 7, 9);
  EXPECT_EQ(doc->Glyph(65).Width, measured.Width);
  EXPECT_EQ(doc->Glyph(65).Height, measured.Height);
}

// Cancel to the question, or to the file dialog, changes nothing.
TEST_F(BmpSheetImportTest, CancelChangesNothing) {
  LoadEditedFont();
  WriteBytes(dir / "sheet.bmp", SheetBytes(*SheetSource(7, 9)));
  const WindowSnapshot before = WindowSnapshot::Of(*window);

  dialogs.warningAnswers = {Answer::Cancel};
  ChooseImport();
  EXPECT_TRUE(dialogs.openDialogs.empty());
  EXPECT_EQ(WindowSnapshot::Of(*window), before);

  dialogs.warningAnswers = {Answer::No};
  dialogs.openAnswers = {std::nullopt};
  ChooseImport();
  EXPECT_EQ(dialogs.openDialogs.size(), 1u);
  EXPECT_EQ(WindowSnapshot::Of(*window), before);
}

// A 32-bit BMP as image editors save one: BITMAPINFOHEADER, blue, green, red and an unused
// byte a pixel, rows bottom-up. Qt's writer gives 24 bits for 32-bit images, so the test
// writes this one itself.
std::string ThirtyTwoBitBmp(const QImage& image) {
  std::string bytes;
  auto u16 = [&](std::uint32_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>((v >> 8) & 0xFF);
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const auto w = static_cast<std::uint32_t>(image.width());
  const auto h = static_cast<std::uint32_t>(image.height());
  bytes += "BM";
  u32(54 + w * h * 4);
  u32(0);
  u32(54);
  u32(40);
  u32(w);
  u32(h);
  u16(1);
  u16(32);
  u32(0);
  u32(w * h * 4);
  u32(2835);
  u32(2835);
  u32(0);
  u32(0);
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      bytes += static_cast<char>(qBlue(rgb));
      bytes += static_cast<char>(qGreen(rgb));
      bytes += static_cast<char>(qRed(rgb));
      bytes += '\0';
    }
  }
  return bytes;
}

struct DepthCase {
  std::string name;
  QImage::Format format;
  int bitsPerPixel;  // in the file written
};
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class SheetDepthTest : public BmpSheetImportTest,
                       public ::testing::WithParamInterface<DepthCase> {};

// The writer's sheet redrawn as an image editor might: ink and grid in dark greys, paper in
// light ones, saved at each depth. Every depth gives the writer's glyphs.
TEST_P(SheetDepthTest, EveryDepthReadsTheSame) {
  const DepthCase& c = GetParam();
  const auto source = SheetSource(6, 8);
  const std::string sheet = SheetBytes(*source);
  const QImage written = QImage::fromData(reinterpret_cast<const uchar*>(sheet.data()),
                                          static_cast<int>(sheet.size()));
  ASSERT_FALSE(written.isNull());
  // Shades of grey, more of them than 16 unless the file holds 16 colours at most.
  const int shades = c.bitsPerPixel <= 4 ? 4 : 20;
  QImage redrawn(written.size(), QImage::Format_RGB32);
  for (int y = 0; y < written.height(); ++y) {
    for (int x = 0; x < written.width(); ++x) {
      const int shade = (x + 3 * y) % shades;
      const int grey = qGray(written.pixel(x, y)) < 128 ? 20 + shade * 4 : 160 + shade * 4;
      redrawn.setPixel(x, y, qRgb(grey, grey, grey));
    }
  }
  if (c.bitsPerPixel == 32) {
    WriteBytes(dir / "depth.bmp", ThirtyTwoBitBmp(redrawn));
  } else {
    const QImage converted =
        redrawn.convertToFormat(c.format, Qt::ThresholdDither | Qt::AvoidDither);
    ASSERT_TRUE(converted.save(PathOf("depth.bmp"), "BMP"));
  }
  const std::string file = ReadWholeFile(dir / "depth.bmp");
  ASSERT_GE(file.size(), 30u);
  ASSERT_EQ(static_cast<std::uint8_t>(file[28]), c.bitsPerPixel);

  dialogs.openAnswers = {PathOf("depth.bmp")};
  ChooseImport();

  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].toStdString();
  EXPECT_EQ(doc->Params.CellWidth, 6);
  EXPECT_EQ(doc->Params.CellHeight, 8);
  ExpectGlyphsOf(*source, *doc);
}

INSTANTIATE_TEST_SUITE_P(Depths, SheetDepthTest,
                         ::testing::Values(DepthCase{"OneBit", QImage::Format_Mono, 1},
                                           DepthCase{"FourBit", QImage::Format_Indexed8, 4},
                                           DepthCase{"EightBit", QImage::Format_Indexed8, 8},
                                           DepthCase{"TwentyFourBit", QImage::Format_RGB888, 24},
                                           DepthCase{"ThirtyTwoBit", QImage::Format_RGB32, 32}),
                         [](const ::testing::TestParamInfo<DepthCase>& test) {
                           return test.param.name;
                         });

struct MalformedCase {
  std::string name;
  std::function<std::string(const std::string& sheet)> bytes;  // from a good 6 x 8 sheet
  QString message;                                             // empty: any message naming the file
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedSheetTest : public BmpSheetImportTest,
                           public ::testing::WithParamInterface<MalformedCase> {};

std::string WithU32(std::string bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

std::string BmpOfSize(int width, int height) {
  QImage image(width, height, QImage::Format_Mono);
  image.fill(1);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return data.toStdString();
}

// Each refused with one message; document, title, flag, cell size and undo stay.
TEST_P(MalformedSheetTest, RefusedWithAMessageAndTheDocumentUnchanged) {
  const MalformedCase& c = GetParam();
  LoadEditedFont();
  WriteBytes(dir / "bad.bmp", c.bytes(SheetBytes(*SheetSource(6, 8))));
  const WindowSnapshot before = WindowSnapshot::Of(*window);
  dialogs.warningAnswers = {Answer::No};
  dialogs.openAnswers = {PathOf("bad.bmp")};

  ChooseImport();

  ASSERT_EQ(dialogs.messages.size(), 1u);
  if (c.message.isEmpty()) {
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Cannot read the picture bad.bmp: ")))
        << dialogs.messages[0].toStdString();
  } else {
    EXPECT_EQ(dialogs.messages[0], c.message);
  }
  EXPECT_EQ(WindowSnapshot::Of(*window), before);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MalformedSheetTest,
    ::testing::Values(
        // The sheet of a 6 x 8 cell is 62 + 145 rows of 16 bytes: 2382 bytes.
        MalformedCase{"Truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); },
                      QStringLiteral("Cannot read the picture bad.bmp: the file holds 1191 bytes "
                                     "where its header says 2382")},
        MalformedCase{"LastRowMissing",
                      [](const std::string& s) { return s.substr(0, s.size() - 16); },
                      QStringLiteral("Cannot read the picture bad.bmp: the file holds 2366 bytes "
                                     "where its header says 2382")},
        MalformedCase{"HeaderOnly", [](const std::string& s) { return s.substr(0, 20); }, {}},
        MalformedCase{"WrongSize", [](const std::string&) { return BmpOfSize(114, 150); },
                      QString::fromStdString(SheetSizeMessage(114, 150))},
        MalformedCase{"CellBelowTheLimits", [](const std::string&) { return BmpOfSize(81, 113); },
                      QString::fromStdString(SheetSizeMessage(81, 113))},
        MalformedCase{"BadBitsPerPixel",
                      [](const std::string& s) {
                        std::string bad = s;
                        bad[28] = 7;
                        return bad;
                      },
                      {}},
        MalformedCase{"BadPixelOffset", [](const std::string& s) { return WithU32(s, 10, 5000); },
                      QStringLiteral("Cannot read the picture bad.bmp: its pixels would start at "
                                     "byte 5000 of a file of 2382 bytes")},
        MalformedCase{"NotAnImage",
                      [](const std::string&) { return std::string("GUI_FontDemo 6 x 8\n"); },
                      {}},
        MalformedCase{"Empty", [](const std::string&) { return std::string(); }, {}}),
    [](const ::testing::TestParamInfo<MalformedCase>& test) { return test.param.name; });

// A file that is not there gives the reader's message too.
TEST_F(BmpSheetImportTest, MissingFileIsRefused) {
  dialogs.openAnswers = {PathOf("missing.bmp")};
  const WindowSnapshot before = WindowSnapshot::Of(*window);
  ChooseImport();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(
      dialogs.messages[0].startsWith(QStringLiteral("Cannot read the picture missing.bmp: ")));
  EXPECT_EQ(WindowSnapshot::Of(*window), before);
  EXPECT_FALSE(window->Convert1->menuAction()->isEnabled());
}

}  // namespace
}  // namespace tobrin::testing
