// A glyph's Width and Height as a file stored them never reach an export: every format takes
// the extent from the ink inside the cell. A file may hold a width of 0 over 6 x 10 pixels of
// ink, 255 in an 8-wide cell, or a width that was right before the cell was narrowed; each
// format must write exactly what it writes for the same pixels measured.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/file_formats.h"
#include "font/font_document.h"
#include "font/unicode_font.h"
#include "tests/support/export_check.h"
#include "tests/support/glyph_records.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 12;

// 'A' with 6 x 10 ink, 'B' a full cell, 'C' with ink past the cell, an icon at 0x81 (a byte
// without a character in Western), the rest empty. With `stale`, the stored extents are the
// wrong ones a file may hold.
std::unique_ptr<FontDocument> Document(bool stale) {
  auto doc = std::make_unique<FontDocument>();
  doc->Params.CellWidth = kCellWidth;
  doc->Params.CellHeight = kCellHeight;
  doc->Params.FontSize = 9;
  for (GlyphRecord& record : doc->Glyphs) record = InkBlock(0, 0, 0, 0);
  doc->Glyph('A') = InkBlock(1, 1, 7, 11);
  doc->Glyph('B') = InkBlock(0, 0, kCellWidth, kCellHeight);
  doc->Glyph('C') = InkBlock(2, 3, 20, 25);
  doc->Glyph(0x81) = InkBlock(5, 0, 8, 4);
  if (stale) {
    doc->Glyph('A').Width = 0;
    doc->Glyph('A').Height = 0;
    doc->Glyph('B').Width = 255;
    doc->Glyph('B').Height = 255;
    doc->Glyph(0x81).Width = 0;
    doc->Glyph(' ').Width = 7;
  } else {
    // What the extent rule gives inside the cell.
    for (GlyphRecord& record : doc->Glyphs) MeasureGlyph(*doc, record);
  }
  return doc;
}

// The same glyphs as a Unicode font.
std::unique_ptr<UnicodeFont> UnicodeOf(const FontDocument& doc) {
  auto font = std::make_unique<UnicodeFont>();
  font->Params = doc.Params;
  for (char32_t code : {U' ', U'A', U'B', U'C', U'\uF081'})
    font->Set(code, BitsOf(doc.Glyph(static_cast<int>(code & 0xFF))));
  return font;
}

struct ExtentCase {
  std::string Format;
  bool Unicode;
};
void PrintTo(const ExtentCase& c, std::ostream* os) {
  *os << c.Format << (c.Unicode ? " unicode" : " code page");
}

class StoredExtentTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(StoredExtentTest, ExportsTheSameBytesAsForTheMeasuredGlyphs) {
  const FileFormat* format = FindFileFormat(GetParam().Format);
  ASSERT_NE(format, nullptr);
  const auto stale = Document(true);
  const auto measured = Document(false);
  ASSERT_NE(stale->Glyph('A').Width, measured->Glyph('A').Width);
  std::unique_ptr<UnicodeFont> staleFont;
  std::unique_ptr<UnicodeFont> measuredFont;
  if (GetParam().Unicode) {
    staleFont = UnicodeOf(*stale);
    measuredFont = UnicodeOf(*measured);
  }
  const ExportResult got = ExportAs(*stale, format->Id, "font", {}, staleFont.get());
  const ExportResult want = ExportAs(*measured, format->Id, "font", {}, measuredFont.get());
  EXPECT_EQ(got.Refusal, want.Refusal);
  EXPECT_EQ(got.RomBytes, want.RomBytes);
  EXPECT_TRUE(got.Bytes == want.Bytes) << "the stored extents changed the " << format->Name;
}

std::vector<ExtentCase> Cases() {
  std::vector<ExtentCase> cases;
  for (const FileFormat& format : FileFormats()) {
    cases.push_back({std::string(format.Id), false});
    cases.push_back({std::string(format.Id), true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, StoredExtentTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test) {
                           return test.param.Format + (test.param.Unicode ? "Unicode" : "CodePage");
                         });

// The C export of a glyph stored with width 0 over its ink draws the ink, as the other formats
// do.
TEST(StoredExtentTest, CGivesTheInkWidthOfAGlyphStoredWithWidthZero) {
  const auto stale = Document(true);
  const ExportResult c = ExportAs(*stale, "c", "font.c");
  ASSERT_TRUE(c.Ok()) << c.Refusal;
  // The char-info entry of 'A': XSize 7 (ink in columns 1..6), XDist 8, one byte a row.
  EXPECT_NE(c.Bytes.find("   { 7, 8, 1, (void "), std::string::npos);
  const ExportResult bdf = ExportAs(*stale, "bdf", "font.bdf");
  ASSERT_TRUE(bdf.Ok()) << bdf.Refusal;
  EXPECT_NE(bdf.Bytes.find("STARTCHAR uni0041\nENCODING 65\nSWIDTH"), std::string::npos);
  EXPECT_NE(bdf.Bytes.find("BBX 6 10 1 1\n"), std::string::npos) << bdf.Bytes;
  // The icon at 0x81 goes out at U+F081 though its stored width is 0.
  EXPECT_NE(bdf.Bytes.find("ENCODING 61569\n"), std::string::npos);
}

}  // namespace
}  // namespace tobrin
