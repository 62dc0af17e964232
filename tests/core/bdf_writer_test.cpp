// The BDF file: read back by FreeType (and, through bdftopcf, as a PCF) with every glyph's
// pixels, advance and encoding compared against the document, for every code page; the
// baseline, size and spacing properties; the names made safe; the safe write.

#include "export/bdf_writer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "font/advance_rule.h"
#include "font/code_pages.h"
#include "font/safe_file_writer.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;

constexpr int kCellWidth = 11;  // wider than a byte, so rows take two
constexpr int kCellHeight = 14;
constexpr int kCyrillicCharset = 204;

// Every glyph a different picture inside the cell, some without ink, and one stray ink pixel
// outside the cell that no export draws.
std::unique_ptr<FontDocument> PatternFont(int charset) {
  auto doc = std::make_unique<FontDocument>();
  doc->Params.CellWidth = kCellWidth;
  doc->Params.CellHeight = kCellHeight;
  doc->Params.Charset = charset;
  doc->Params.FontSize = 9;
  StoreText(doc->FontName, "Pattern_Sans");
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& record = doc->Glyph(code);
    record.Pixels.fill(kPaper);
    const int width = 1 + code * 7 % kCellWidth;
    if (code != 0x20 && code % 13 != 0) {
      for (int x = 0; x < width; ++x) {
        for (int y = 0; y < kCellHeight; ++y) {
          if ((x * 3 + y * 5 + code) % 4 == 0) record.Pixel(x, y) = kInk;
        }
      }
    }
    record.Pixel(kGlyphSide - 1, kGlyphSide - 1) = kInk;
    MeasureGlyph(*doc, record);
  }
  return doc;
}

struct FreeTypeLibrary {
  FT_Library library = nullptr;
  FreeTypeLibrary() { EXPECT_EQ(FT_Init_FreeType(&library), 0); }
  ~FreeTypeLibrary() { FT_Done_FreeType(library); }
};

// A face over its own copy of the file's bytes.
class Face {
 public:
  Face(FT_Library library, std::string bytes) : bytes_(std::move(bytes)) {
    error_ = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                                static_cast<FT_Long>(bytes_.size()), 0, &face_);
  }
  ~Face() {
    if (face_ != nullptr) FT_Done_Face(face_);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  FT_Face get() const { return face_; }
  FT_Error error() const { return error_; }

 private:
  std::string bytes_;
  FT_Face face_ = nullptr;
  FT_Error error_ = 0;
};

std::optional<std::string> StringProperty(FT_Face face, const char* name) {
  BDF_PropertyRec property{};
  if (FT_Get_BDF_Property(face, name, &property) != 0) return std::nullopt;
  if (property.type != BDF_PROPERTY_TYPE_ATOM) return std::nullopt;
  return std::string(property.u.atom != nullptr ? property.u.atom : "");
}

std::optional<long> NumberProperty(FT_Face face, const char* name) {
  BDF_PropertyRec property{};
  if (FT_Get_BDF_Property(face, name, &property) != 0) return std::nullopt;
  if (property.type == BDF_PROPERTY_TYPE_INTEGER) return property.u.integer;
  if (property.type == BDF_PROPERTY_TYPE_CARDINAL) return static_cast<long>(property.u.cardinal);
  return std::nullopt;
}

bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool BitmapInk(const FT_Bitmap& bitmap, int column, int row) {
  if (column < 0 || row < 0 || column >= static_cast<int>(bitmap.width) ||
      row >= static_cast<int>(bitmap.rows)) {
    return false;
  }
  const unsigned char byte = bitmap.buffer[row * bitmap.pitch + column / 8];
  return (byte & (0x80 >> (column % 8))) != 0;
}

int BitmapInkCount(const FT_Bitmap& bitmap) {
  int count = 0;
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
      count += BitmapInk(bitmap, column, row) ? 1 : 0;
    }
  }
  return count;
}

// No empty row or column at the bitmap's edges; a glyph without ink has no bitmap at all.
bool CroppedToInk(const FT_Bitmap& bitmap) {
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  if (width == 0 || rows == 0) return width == 0 && rows == 0;
  bool top = false, bottom = false, left = false, right = false;
  for (int column = 0; column < width; ++column) {
    top = top || BitmapInk(bitmap, column, 0);
    bottom = bottom || BitmapInk(bitmap, column, rows - 1);
  }
  for (int row = 0; row < rows; ++row) {
    left = left || BitmapInk(bitmap, 0, row);
    right = right || BitmapInk(bitmap, width - 1, row);
  }
  return top && bottom && left && right;
}

// Every character of the code page, and nothing else, with the document's pixels (the glyph's
// Width columns, the cell's rows) standing on the baseline `ascent` rows below the cell's top,
// and the advance the rule gives. A BDF file's bitmaps are `cropped` to their ink; a PCF
// compiled from it may pad a character-cell font's glyphs to the cell.
void ExpectFaceHoldsDocument(FT_Face face, const FontDocument& doc, const AdvanceRule& rule,
                             int ascent, bool cropped = true) {
  ASSERT_EQ(FT_Select_Charmap(face, FT_ENCODING_UNICODE), 0);
  ASSERT_EQ(face->num_fixed_sizes, 1);
  ASSERT_EQ(FT_Select_Size(face, 0), 0);
  EXPECT_EQ(face->size->metrics.ascender, ascent * 64);
  EXPECT_EQ(face->size->metrics.descender, -std::max(0, kCellHeight - ascent) * 64);
  int characters = 0;
  for (int code = 0; code < kGlyphCount; ++code) {
    const char32_t character =
        CodePageToUnicode(doc.Params.Charset, static_cast<std::uint8_t>(code));
    std::ostringstream trace;
    trace << "code " << code << ", U+" << std::hex << static_cast<unsigned long>(character);
    SCOPED_TRACE(trace.str());
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (IsControl(character)) {
      EXPECT_EQ(index, 0u);
      continue;
    }
    ++characters;
    ASSERT_NE(index, 0u);
    ASSERT_EQ(FT_Load_Glyph(face, index, FT_LOAD_DEFAULT), 0);
    const FT_GlyphSlot slot = face->glyph;
    const GlyphRecord& record = doc.Glyph(code);
    EXPECT_EQ(slot->advance.x, rule.Advance(record) * 64);
    ASSERT_TRUE(slot->bitmap.rows == 0 || slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO);
    int inkCount = 0;
    for (int y = 0; y < kGlyphSide; ++y) {
      for (int x = 0; x < kGlyphSide; ++x) {
        const bool expected = x < record.Width && y < kCellHeight && record.IsInk(x, y);
        const bool drawn =
            BitmapInk(slot->bitmap, x - slot->bitmap_left, y - ascent + slot->bitmap_top);
        ASSERT_EQ(drawn, expected) << "pixel " << x << ", " << y;
        inkCount += expected ? 1 : 0;
      }
    }
    EXPECT_EQ(BitmapInkCount(slot->bitmap), inkCount) << "ink outside the cell";
    if (cropped) {
      EXPECT_TRUE(CroppedToInk(slot->bitmap));
    }
  }
  EXPECT_GT(characters, 120);
}

// The file's lines that start with the keyword.
std::vector<std::string> LinesStarting(const std::string& bdf, std::string_view keyword) {
  std::vector<std::string> lines;
  std::istringstream in(bdf);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(keyword) && (line.size() == keyword.size() || line[keyword.size()] == ' '))
      lines.push_back(line);
  }
  return lines;
}

std::string Rest(const std::string& line, std::string_view keyword) {
  return line.size() > keyword.size() ? line.substr(keyword.size() + 1) : std::string();
}

class BdfWriterScripts : public ::testing::TestWithParam<Script> {};

TEST_P(BdfWriterScripts, FreeTypeReadsEveryCharacterOfTheCodePage) {
  const std::unique_ptr<FontDocument> doc = PatternFont(GetParam().Charset);
  doc->Settings.BaselineRow = 10;
  const std::string bdf = BuildBdf(*doc);
  FreeTypeLibrary freetype;
  Face face(freetype.library, bdf);
  ASSERT_EQ(face.error(), 0) << bdf.substr(0, 600);
  ExpectFaceHoldsDocument(face.get(), *doc, AdvanceRuleOf(*doc), 10);

  const char* registry = nullptr;
  const char* encoding = nullptr;
  ASSERT_EQ(FT_Get_BDF_Charset_ID(face.get(), &encoding, &registry), 0);
  EXPECT_STREQ(registry, "ISO10646");
  EXPECT_STREQ(encoding, "1");
  // The default character is one the file has.
  const std::optional<long> defaultChar = NumberProperty(face.get(), "DEFAULT_CHAR");
  ASSERT_TRUE(defaultChar);
  EXPECT_NE(FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(*defaultChar)), 0u);
  EXPECT_EQ(LinesStarting(bdf, "STARTCHAR").size(),
            std::stoul(Rest(LinesStarting(bdf, "CHARS").at(0), "CHARS")));
}

INSTANTIATE_TEST_SUITE_P(EveryCodePage, BdfWriterScripts, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<Script>& test) {
                           std::string name;
                           for (const char* c = test.param.Name; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name + std::to_string(test.param.Charset);
                         });

// The baseline and the spacing, each as FreeType and the file's properties tell them.
struct LayoutCase {
  const char* name;
  std::optional<int> baselineRow;
  SpacingOverride spacing;
  std::optional<int> fixedAdvance;  // stored in the settings
  int expectedAscent;
  const char* expectedSpacing;
};

const LayoutCase kLayoutCases[] = {
    {"NoBaselineStandsOnTheCellBottom", std::nullopt, {}, std::nullopt, kCellHeight, "P"},
    {"BaselineInside", 10, {}, std::nullopt, 10, "P"},
    {"BaselineAtTheTop", 0, {}, std::nullopt, 0, "P"},
    {"BaselineBelowTheCellLeavesNoDescent", 20, {}, std::nullopt, 20, "P"},
    {"GapAndSpaceOverride", 12, {std::nullopt, 3, 5}, std::nullopt, 12, "P"},
    {"FixedWideEnoughIsCharacterCell", 11, {Spacing::Fixed, {}, {}}, 12, 11, "C"},
    {"FixedNarrowerThanInkIsMonospaced", 11, {Spacing::Fixed, {}, {}}, 6, 11, "M"},
};

void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

class BdfWriterLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BdfWriterLayout, BaselineAndSpacingAsFreeTypeReadsThem) {
  const LayoutCase& layout = GetParam();
  const std::unique_ptr<FontDocument> doc = PatternFont(kWesternCharset);
  doc->Settings.BaselineRow = layout.baselineRow;
  doc->Settings.FixedAdvance = layout.fixedAdvance;
  const std::string bdf = BuildBdf(*doc, layout.spacing);
  FreeTypeLibrary freetype;
  Face face(freetype.library, bdf);
  ASSERT_EQ(face.error(), 0);
  const AdvanceRule rule = AdvanceRuleOf(*doc, layout.spacing);
  ExpectFaceHoldsDocument(face.get(), *doc, rule, layout.expectedAscent);
  EXPECT_EQ(NumberProperty(face.get(), "FONT_ASCENT"), layout.expectedAscent);
  EXPECT_EQ(NumberProperty(face.get(), "FONT_DESCENT"),
            std::max(0, kCellHeight - layout.expectedAscent));
  EXPECT_EQ(StringProperty(face.get(), "SPACING"), layout.expectedSpacing);
  EXPECT_EQ(FT_IS_FIXED_WIDTH(face.get()) != 0, std::string_view(layout.expectedSpacing) != "P");
}

INSTANTIATE_TEST_SUITE_P(Cases, BdfWriterLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& test) {
                           return std::string(test.param.name);
                         });

// The XLFD name's fields agree with the properties, and the sizes with each other: 9 points at
// 96 dots per inch are 12 pixels per em.
TEST(BdfWriter, FontNameAndSizePropertiesAgree) {
  const std::unique_ptr<FontDocument> doc = PatternFont(kWesternCharset);
  doc->Params.Bold = 1;
  doc->Params.Italic = 1;
  const std::string bdf = BuildBdf(*doc);
  FreeTypeLibrary freetype;
  Face face(freetype.library, bdf);
  ASSERT_EQ(face.error(), 0);
  EXPECT_EQ(NumberProperty(face.get(), "PIXEL_SIZE"), 12);
  EXPECT_EQ(NumberProperty(face.get(), "POINT_SIZE"), 90);
  EXPECT_EQ(NumberProperty(face.get(), "RESOLUTION_X"), 96);
  EXPECT_EQ(NumberProperty(face.get(), "RESOLUTION_Y"), 96);
  EXPECT_EQ(face.get()->available_sizes[0].y_ppem, 12 * 64);
  EXPECT_EQ(face.get()->available_sizes[0].height, kCellHeight);
  EXPECT_STREQ(face.get()->family_name, "Pattern_Sans");
  EXPECT_EQ(StringProperty(face.get(), "WEIGHT_NAME"), "Bold");
  EXPECT_EQ(StringProperty(face.get(), "SLANT"), "I");
  EXPECT_NE(face.get()->style_flags & FT_STYLE_FLAG_BOLD, 0);
  EXPECT_NE(face.get()->style_flags & FT_STYLE_FLAG_ITALIC, 0);

  const std::string name = Rest(LinesStarting(bdf, "FONT").at(0), "FONT");
  std::vector<std::string> fields;
  std::istringstream in(name.substr(1));
  for (std::string field; std::getline(in, field, '-');) fields.push_back(field);
  if (name.ends_with('-')) fields.emplace_back();
  ASSERT_TRUE(name.starts_with('-'));
  ASSERT_EQ(fields.size(), 14u) << name;
  EXPECT_EQ(fields[1], "Pattern_Sans");
  EXPECT_EQ(fields[2], "Bold");
  EXPECT_EQ(fields[3], "I");
  EXPECT_EQ(fields[6], "12");
  EXPECT_EQ(fields[7], "90");
  EXPECT_EQ(fields[8], "96");
  EXPECT_EQ(fields[9], "96");
  EXPECT_EQ(fields[10], StringProperty(face.get(), "SPACING"));
  EXPECT_EQ(fields[11], std::to_string(*NumberProperty(face.get(), "AVERAGE_WIDTH")));
  EXPECT_EQ(fields[12], "ISO10646");
  EXPECT_EQ(fields[13], "1");

  // SWIDTH is DWIDTH at 1000 units the point size: 12 pixels per em, so an advance of 6
  // is 500.
  for (const std::string& line : LinesStarting(bdf, "DWIDTH")) {
    if (line == "DWIDTH 6 0") {
      EXPECT_NE(bdf.find("SWIDTH 500 0\nDWIDTH 6 0\n"), std::string::npos);
      return;
    }
  }
  ADD_FAILURE() << "no glyph with an advance of 6";
}

// A font without any ink is still a font: every glyph an empty box with its advance, the
// font's box the cell.
TEST(BdfWriter, FontWithoutInkIsStillAFont) {
  const std::unique_ptr<FontDocument> doc = PatternFont(kWesternCharset);
  ClearGlyphTable(*doc);
  for (GlyphRecord& record : doc->Glyphs) MeasureGlyph(*doc, record);
  const std::string bdf = BuildBdf(*doc);
  EXPECT_EQ(LinesStarting(bdf, "FONTBOUNDINGBOX").at(0), "FONTBOUNDINGBOX 11 14 0 0");
  FreeTypeLibrary freetype;
  Face face(freetype.library, bdf);
  ASSERT_EQ(face.error(), 0);
  ExpectFaceHoldsDocument(face.get(), *doc, AdvanceRuleOf(*doc), kCellHeight);
}

// A font without a point size takes the cell height as its pixel size.
TEST(BdfWriter, WithoutPointSizeTheCellHeightIsThePixelSize) {
  const std::unique_ptr<FontDocument> doc = PatternFont(kWesternCharset);
  doc->Params.FontSize = 0;
  FreeTypeLibrary freetype;
  Face face(freetype.library, BuildBdf(*doc));
  ASSERT_EQ(face.error(), 0);
  EXPECT_EQ(NumberProperty(face.get(), "PIXEL_SIZE"), kCellHeight);
  EXPECT_EQ(NumberProperty(face.get(), "POINT_SIZE"), 105);  // 14 pixels at 96 dpi: 10.5 points
}

// The family name from the document: printable ASCII in the property, its quotes doubled, and
// none of XLFD's reserved characters in the FONT name's field.
struct NameCase {
  const char* fontName;
  const char* familyLine;  // as the file holds it
  const char* xlfdField;
};

const NameCase kNameCases[] = {
    {"DejaVu_Sans", "FAMILY_NAME \"DejaVu_Sans\"", "DejaVu_Sans"},
    {"Noto Sans-Mono", "FAMILY_NAME \"Noto Sans-Mono\"", "Noto Sans_Mono"},
    {"My \"Font\"", "FAMILY_NAME \"My \"\"Font\"\"\"", "My _Font_"},
    {"a*b?c,d", "FAMILY_NAME \"a*b?c,d\"", "a_b_c_d"},
    {"\xD0\x81\xD0\xB6 8x8", "FAMILY_NAME \"__ 8x8\"", "__ 8x8"},
    {"tab\there\x7F", "FAMILY_NAME \"tab_here_\"", "tab_here_"},
    {"", "FAMILY_NAME \"Untitled\"", "Untitled"},
};

TEST(BdfWriter, NamesGoOutAsPrintableAscii) {
  for (const NameCase& name : kNameCases) {
    SCOPED_TRACE(name.fontName);
    const std::unique_ptr<FontDocument> doc = PatternFont(kWesternCharset);
    StoreText(doc->FontName, name.fontName);
    const std::string bdf = BuildBdf(*doc);
    EXPECT_EQ(LinesStarting(bdf, "FAMILY_NAME").at(0), name.familyLine);
    const std::string font = LinesStarting(bdf, "FONT").at(0);
    EXPECT_TRUE(font.starts_with(std::string("FONT --") + name.xlfdField + "-Medium-R-Normal--"))
        << font;
    for (char c : bdf) {
      ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << static_cast<int>(c);
    }
    FreeTypeLibrary freetype;
    Face face(freetype.library, bdf);
    EXPECT_EQ(face.error(), 0);
  }
}

// However long the face name, FreeType reads the file: the XLFD FONT name is cut to the length
// it reads, FAMILY_NAME holds the whole name.
TEST(BdfWriter, LongNamesStayReadable) {
  for (const std::string& name :
       {std::string(207, 'n'), std::string(208, 'n'), std::string(kMaxTextLength, 'W'),
        std::string(kMaxTextLength, '-')}) {
    SCOPED_TRACE(name.size());
    const std::unique_ptr<FontDocument> doc = PatternFont(kWesternCharset);
    StoreText(doc->FontName, name);
    const std::string bdf = BuildBdf(*doc);
    EXPECT_LE(Rest(LinesStarting(bdf, "FONT").at(0), "FONT").size(), kMaxXlfdNameLength);
    FreeTypeLibrary freetype;
    Face face(freetype.library, bdf);
    ASSERT_EQ(face.error(), 0);
    EXPECT_EQ(StringProperty(face.get(), "FAMILY_NAME"), name);
  }
}

// bdftopcf, the X11 tools' compiler, takes the file without a word, and the PCF it makes holds
// the same glyphs.
TEST(BdfWriter, BdftopcfCompilesIt) {
  if (!std::filesystem::exists("/usr/bin/bdftopcf")) GTEST_SKIP() << "bdftopcf is not installed";
  const std::unique_ptr<FontDocument> doc = PatternFont(kCyrillicCharset);
  doc->Settings.BaselineRow = 11;
  doc->Settings.Pitch = Spacing::Fixed;
  TempDir dir;
  ASSERT_EQ(WriteBdfFile(*doc, dir / "font.bdf"), WriteResult::Written);
  const testing::ProgramResult run = RunProgram(
      {"/usr/bin/bdftopcf", "-o", (dir / "font.pcf").string(), (dir / "font.bdf").string()});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "");
  FreeTypeLibrary freetype;
  Face face(freetype.library, ReadWholeFile(dir / "font.pcf"));
  ASSERT_EQ(face.error(), 0);
  ExpectFaceHoldsDocument(face.get(), *doc, AdvanceRuleOf(*doc), 11, false);
}

TEST(BdfWriter, WritesTheBuiltTextAndKeepsTheOldFileOnAFailedWrite) {
  const std::unique_ptr<FontDocument> doc = PatternFont(kWesternCharset);
  TempDir dir;
  const std::filesystem::path path = dir / "font.bdf";
  ASSERT_EQ(WriteBdfFile(*doc, path), WriteResult::Written);
  EXPECT_EQ(ReadWholeFile(path), BuildBdf(*doc));

  doc->Settings.BaselineRow = 3;
  {
    ScopedWriteFault fault(100);
    EXPECT_EQ(WriteBdfFile(*doc, path), WriteResult::WriteFailed);
  }
  EXPECT_NE(BuildBdf(*doc), ReadWholeFile(path));
  doc->Settings.BaselineRow.reset();
  EXPECT_EQ(ReadWholeFile(path), BuildBdf(*doc));
}

}  // namespace
}  // namespace tobrin
