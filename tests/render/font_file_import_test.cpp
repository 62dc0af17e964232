// Importing a font file by its path: a TrueType face gives the document its installed family
// gives, a PCF's and a BDF's glyphs come out as the file's own bitmaps, and a file that cannot
// be opened or read is refused with its name and the reason, the document untouched.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "font/code_pages.h"
#include "font/font_file.h"
#include "import/font_import.h"
#include "platform/text_render/font_file_faces.h"
#include "tests/support/bitmap_font_fixture.h"
#include "tests/support/font_choices.h"
#include "tests/support/font_file_paths.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

constexpr int kCyrillicCharset = 204;

// The only face of a one-face file, as the import lists it.
FileFace OnlyFace(const std::string& path) {
  std::string error;
  const std::optional<std::vector<FileFace>> faces = ReadFileFaces(path, &error);
  EXPECT_TRUE(faces) << error;
  if (!faces) return {};
  EXPECT_EQ(faces->size(), 1u) << path;
  return faces->front();
}

std::unique_ptr<FontDocument> ImportFileOrFail(const FontFileChoice& choice,
                                               std::vector<std::string>* notes = nullptr) {
  auto doc = std::make_unique<FontDocument>();
  std::string error;
  const std::optional<std::string> name = ImportFontFile(*doc, choice, &error, notes);
  EXPECT_TRUE(name) << error;
  if (name) StoreText(doc->OutFileName, *name);
  return doc;
}

struct InstalledCase {
  const char* family;
  const char* style;  // as fc-list names it
  int points;
  bool bold;
  bool italic;
  int charset;
};
void PrintTo(const InstalledCase& c, std::ostream* os) {
  *os << c.family << " " << c.style << " " << c.points;
}

class FileAsInstalledTest : public ::testing::TestWithParam<InstalledCase> {};

// The file fc-list names for the face, imported by its path, gives the .tbrn file the
// installed family's import gives for the same style, byte for byte: glyphs, cell size,
// names, settings.
TEST_P(FileAsInstalledTest, ImportByPathEqualsTheInstalledFamilysImport) {
  const InstalledCase& c = GetParam();
  const std::string path = testing::InstalledFontFile(c.family, c.style);
  ASSERT_FALSE(path.empty());
  const FileFace face = OnlyFace(path);
  EXPECT_EQ(face.Family, c.family);
  EXPECT_EQ(face.Bold, c.bold);
  EXPECT_EQ(face.Italic, c.italic);
  EXPECT_TRUE(face.Scalable);

  const auto byPath = ImportFileOrFail({path, face.Index, ChoiceOfFace(face, c.points, c.charset)});

  auto installed = std::make_unique<FontDocument>();
  std::string error;
  const std::optional<std::string> name = ImportFont(
      *installed, testing::MakeFontChoice(c.family, c.points, c.bold, c.italic, c.charset), &error);
  ASSERT_TRUE(name) << error;
  StoreText(installed->OutFileName, *name);
  EXPECT_EQ(SerializeFontFile(*byPath), SerializeFontFile(*installed));
}

INSTANTIATE_TEST_SUITE_P(
    TrueType, FileAsInstalledTest,
    ::testing::Values(InstalledCase{"DejaVu Sans", "Book", 12, false, false, 0},
                      InstalledCase{"DejaVu Sans", "Bold", 9, true, false, kCyrillicCharset},
                      InstalledCase{"DejaVu Sans Mono", "Oblique", 10, false, true, 0},
                      InstalledCase{"Liberation Mono", "Regular", 11, false, false, 0}),
    [](const auto& test) {
      std::string name =
          std::string(test.param.family) + test.param.style + std::to_string(test.param.points);
      std::erase(name, ' ');
      return name;
    });

// The 32 x 32 block FreeType's own bitmap of `glyph` fills when its baseline lies on row
// `baseline`: '#' ink, '.' paper, a line a row.
std::string FreeTypeBlock(FT_Face face, FT_UInt glyph, int baseline) {
  std::string block(kGlyphSide * (kGlyphSide + 1), '.');
  for (int y = 0; y < kGlyphSide; ++y) block[y * (kGlyphSide + 1) + kGlyphSide] = '\n';
  if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return "(not loaded)";
  const FT_GlyphSlot slot = face->glyph;
  EXPECT_EQ(slot->format, FT_GLYPH_FORMAT_BITMAP);
  EXPECT_EQ(slot->bitmap.pixel_mode, FT_PIXEL_MODE_MONO);
  EXPECT_GE(slot->bitmap_left, 0);  // no ink left of the cell to move
  for (int r = 0; r < static_cast<int>(slot->bitmap.rows); ++r) {
    const unsigned char* row = slot->bitmap.buffer + r * slot->bitmap.pitch;
    for (int c = 0; c < static_cast<int>(slot->bitmap.width); ++c) {
      if (((row[c >> 3] >> (7 - (c & 7))) & 1) == 0) continue;
      const int x = slot->bitmap_left + c;
      const int y = baseline - slot->bitmap_top + r;
      EXPECT_TRUE(x < kGlyphSide && y >= 0 && y < kGlyphSide) << "glyph " << glyph;
      if (x < kGlyphSide && y >= 0 && y < kGlyphSide) block[y * (kGlyphSide + 1) + x] = '#';
    }
  }
  return block;
}

std::string RecordBlock(const GlyphRecord& record) {
  std::string block;
  for (int y = 0; y < kGlyphSide; ++y) {
    for (int x = 0; x < kGlyphSide; ++x) block += record.IsInk(x, y) ? '#' : '.';
    block += '\n';
  }
  return block;
}

struct PcfCase {
  const char* file;  // in the Terminus folder
  int charset;
  bool bold;
  int strikePixels;
};
void PrintTo(const PcfCase& c, std::ostream* os) { *os << c.file; }

class TerminusPcfTest : public ::testing::TestWithParam<PcfCase> {};

// Every one of the 256 glyphs is the strike's own bitmap, pixel for pixel, placed on the
// baseline the import records; FreeType, asked directly in the test, draws the reference.
TEST_P(TerminusPcfTest, GlyphsAreTheFilesOwnBitmaps) {
  const PcfCase& c = GetParam();
  const std::string path = (testing::kTerminusFolder / c.file).string();
  ASSERT_TRUE(fs::exists(path)) << path << " is missing: run scripts/install-deps";
  const FileFace face = OnlyFace(path);
  EXPECT_EQ(face.Family, "Terminus");
  EXPECT_EQ(face.Bold, c.bold);
  EXPECT_FALSE(face.Scalable);
  ASSERT_EQ(face.StrikePixels, std::vector<int>{c.strikePixels});
  const int points = face.StrikePoints().front();
  const auto doc = ImportFileOrFail({path, face.Index, ChoiceOfFace(face, points, c.charset)});
  EXPECT_EQ(TextOf(doc->FontName), "Terminus");
  EXPECT_EQ(doc->Params.FontSize, points);
  EXPECT_EQ(doc->Params.Bold, c.bold ? 1 : 0);
  EXPECT_EQ(doc->Params.Charset, c.charset);
  ASSERT_TRUE(doc->Settings.BaselineRow);
  EXPECT_EQ(doc->Settings.Pitch, Spacing::Fixed);  // Terminus is a cell font

  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face ftFace = nullptr;
  ASSERT_EQ(FT_New_Face(library, path.c_str(), 0, &ftFace), 0);
  ASSERT_EQ(FT_Select_Size(ftFace, 0), 0);
  ASSERT_EQ(FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE), 0);
  EXPECT_EQ(doc->Settings.FixedAdvance, (ftFace->available_sizes[0].width));
  int inked = 0;
  for (int code = 0; code < kGlyphCount; ++code) {
    const char32_t character = CodePageToUnicode(c.charset, static_cast<std::uint8_t>(code));
    const FT_UInt glyph = FT_Get_Char_Index(ftFace, character);
    // A character the file lacks (glyph 0, its default character) is an empty glyph.
    std::string empty;
    for (int y = 0; y < kGlyphSide; ++y) empty += std::string(kGlyphSide, '.') + '\n';
    const std::string expected =
        glyph == 0 ? empty : FreeTypeBlock(ftFace, glyph, *doc->Settings.BaselineRow);
    ASSERT_EQ(RecordBlock(doc->Glyph(code)), expected) << "code " << code;
    inked += expected.find('#') != std::string::npos ? 1 : 0;
  }
  EXPECT_GT(inked, 180);  // the file really draws the script, not its missing glyph
  FT_Done_Face(ftFace);
  FT_Done_FreeType(library);
}

INSTANTIATE_TEST_SUITE_P(
    Terminus, TerminusPcfTest,
    ::testing::Values(PcfCase{"ter-u16n_unicode.pcf.gz", 0, false, 16},
                      PcfCase{"ter-u24b_unicode.pcf.gz", kCyrillicCharset, true, 24},
                      PcfCase{"ter-u12n_unicode.pcf.gz", 0, false, 12}),
    [](const auto& test) { return "px" + std::to_string(test.param.strikePixels); });

// A BDF of our own: the glyphs come out as drawn in the file, and the face's name, strike and
// cell spacing are recorded.
TEST(BdfFileImport, GlyphsAreTheFilesOwnBitmaps) {
  using testing::StrikeScript;
  const testing::TempDir dir;
  constexpr int kPixels = 16;
  const fs::path path = dir / "strikes.bdf";
  std::ofstream(path) << testing::BdfText(kPixels, StrikeScript::Cyrillic);
  const FileFace face = OnlyFace(path.string());
  EXPECT_EQ(face.Family, testing::kStrikeFamily);
  ASSERT_EQ(face.StrikePoints(), std::vector<int>{12});

  const auto doc = ImportFileOrFail({path.string(), 0, ChoiceOfFace(face, 12, kCyrillicCharset)});
  EXPECT_EQ(TextOf(doc->OutFileName),
            "GUI_FontTobrin_Strikes_" + std::to_string(testing::StrikeAscent(kPixels)) + "_204.c");
  EXPECT_EQ(doc->Settings.BaselineRow, testing::StrikeAscent(kPixels));
  EXPECT_EQ(doc->Settings.Pitch, Spacing::Fixed);
  EXPECT_EQ(doc->Settings.FixedAdvance, testing::StrikeWidth(kPixels));
  // Codes of Windows-1251: the glyphs stand on the baseline with their tops in row 0.
  for (const auto& [code, character] :
       {std::pair<int, char32_t>{'A', U'A'}, {'B', U'B'}, {0xC0, U'\u0410'}, {0xC1, U'\u0411'}}) {
    std::string expected;
    const std::vector<std::string> picture =
        testing::StrikePicture(kPixels, StrikeScript::Cyrillic, character);
    for (int y = 0; y < kGlyphSide; ++y) {
      std::string row(kGlyphSide, '.');
      if (y < static_cast<int>(picture.size())) row.replace(0, picture[y].size(), picture[y]);
      expected += row + '\n';
    }
    EXPECT_EQ(RecordBlock(doc->Glyph(code)), expected) << "code " << code;
  }
}

// A size the file does not have draws its nearest strike, records that strike's size and
// says so.
TEST(BdfFileImport, SizeNotInTheFileTakesTheStrikeAndSaysSo) {
  const testing::TempDir dir;
  const fs::path path = dir / "strikes.bdf";
  std::ofstream(path) << testing::BdfText(16, testing::StrikeScript::Western);
  const FileFace face = OnlyFace(path.string());
  std::vector<std::string> notes;
  const auto doc = ImportFileOrFail({path.string(), 0, ChoiceOfFace(face, 9, 0)}, &notes);
  EXPECT_EQ(doc->Params.FontSize, 12);
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.front(),
            "Note: Tobrin Strikes has no 9-point (12-pixel) size; imported its nearest strike, 16 "
            "pixels (12 points).");
  EXPECT_EQ(doc->Settings.PixelSize, 16);
}

std::string WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return text;
}

// A small BDF: one glyph at each of `glyphs` (its ENCODING, and the BITMAP rows of an 8 x 8
// box, or none at all), in the registry and encoding given.
struct BdfGlyph {
  int encoding;
  std::vector<std::string> rows;  // hex, one a row; empty: the glyph has no BITMAP section
};
std::string SmallBdf(const std::string& registry, const std::string& encoding,
                     const std::vector<BdfGlyph>& glyphs) {
  std::string text = "STARTFONT 2.1\nFONT -Odd-Odd-Medium-R-Normal--8-60-96-96-C-80-" + registry +
                     "-" + encoding + "\nSIZE 6 96 96\nFONTBOUNDINGBOX 8 8 0 0\n" +
                     "STARTPROPERTIES 4\nCHARSET_REGISTRY \"" + registry + "\"\n" +
                     "CHARSET_ENCODING \"" + encoding + "\"\nFONT_ASCENT 8\nFONT_DESCENT 0\n" +
                     "ENDPROPERTIES\nCHARS " + std::to_string(glyphs.size()) + "\n";
  for (const BdfGlyph& glyph : glyphs) {
    text += "STARTCHAR c" + std::to_string(glyph.encoding) + "\nENCODING " +
            std::to_string(glyph.encoding) + "\nSWIDTH 750 0\nDWIDTH 8 0\nBBX 8 8 0 0\n";
    if (!glyph.rows.empty()) {
      text += "BITMAP\n";
      for (const std::string& row : glyph.rows) text += row + "\n";
    }
    text += "ENDCHAR\n";
  }
  return text + "ENDFONT\n";
}

const std::vector<std::string> kBarRows = {"FF", "00", "00", "00", "00", "00", "00", "FF"};
const std::vector<std::string> kPostRows = {"80", "80", "80", "80", "80", "80", "80", "80"};

// The rows of the 8 x 8 box a glyph of kBarRows or kPostRows fills, as RecordBlock shows them.
std::string BoxBlock(const std::vector<std::string>& rows) {
  std::string block;
  for (int y = 0; y < kGlyphSide; ++y) {
    const int bits = y < static_cast<int>(rows.size()) ? std::stoi(rows[y], nullptr, 16) : 0;
    for (int x = 0; x < kGlyphSide; ++x) block += x < 8 && ((bits >> (7 - x)) & 1) ? '#' : '.';
    block += '\n';
  }
  return block;
}

struct OddFileCase {
  const char* name;
  std::string bdf;
  bool asPcf;  // converted by bdftopcf and compressed, as X11 installs bitmap fonts
  std::vector<std::pair<int, std::string>> blocks;  // code and the block it must hold
};
void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.name; }

class OddBitmapFileTest : public ::testing::TestWithParam<OddFileCase> {};

// Files the import once drew wrongly, taken as tobrin-cli import --file takes them: a glyph
// without pixels is an empty glyph (FreeType hands it over without a buffer), and a font
// without a Unicode map is read by its own codes instead of the missing glyph everywhere.
TEST_P(OddBitmapFileTest, GlyphsComeOutAsTheFileDrawsThem) {
  const OddFileCase& c = GetParam();
  const testing::TempDir dir;
  fs::path path = dir / "odd.bdf";
  WriteText(path, c.bdf);
  if (c.asPcf) {
    const fs::path pcf = dir / "odd.pcf";
    ASSERT_EQ(testing::RunProgram({"bdftopcf", "-o", pcf.string(), path.string()}).ExitCode, 0);
    ASSERT_EQ(testing::RunProgram({"gzip", pcf.string()}).ExitCode, 0);
    path = pcf.string() + ".gz";
  }
  auto doc = std::make_unique<FontDocument>();
  std::string error;
  std::vector<std::string> notes;
  ASSERT_TRUE(
      ImportFaceOfFile(*doc, path.string(), 0, testing::MakeFontChoice("", 6), &error, &notes))
      << error;
  for (const auto& [code, block] : c.blocks) {
    EXPECT_EQ(RecordBlock(doc->Glyph(code)), block) << "code " << code;
  }
}

const std::string kEmptyBlock = BoxBlock({});

INSTANTIATE_TEST_SUITE_P(
    FontFile, OddBitmapFileTest,
    ::testing::Values(OddFileCase{"GlyphWithoutBitmap",
                                  SmallBdf("ISO10646", "1", {{'A', {}}, {'B', kBarRows}}),
                                  false,
                                  {{'A', kEmptyBlock}, {'B', BoxBlock(kBarRows)}}},
                      OddFileCase{
                          "OwnEncodingBdf",
                          SmallBdf("FontSpecific", "0", {{'A', kBarRows}, {200, kPostRows}}),
                          false,
                          {{'A', BoxBlock(kBarRows)}, {200, BoxBlock(kPostRows)}}},
                      OddFileCase{"OwnEncodingPcf",
                                  SmallBdf("micro", "0", {{'A', kBarRows}, {200, kPostRows}}),
                                  true,
                                  {{'A', BoxBlock(kBarRows)}, {200, BoxBlock(kPostRows)}}}),
    [](const auto& test) { return std::string(test.param.name); });

// A TrueType font found by fuzzing: 17 units per em blow its one outline up to 241 x 10413
// pixels at 12 points. A glyph far larger than the 32 x 32 surface is not drawn at all (and
// counted as cut) instead of being rendered and scanned for every code at every size tried.
TEST(FontFileImport, GlyphsFarLargerThanTheSurfaceAreNotDrawn) {
  static constexpr char kHugeOutline[] =
      "\x00\x01\x00\x00\x00\x09\x00\x80\x00\x03\x00\x10\x63\x6D\x61\x70\x00\x0C\x00\x75\x00\x00\x00"
      "\x9C"
      "\x00\x00\x00\x2C\x67\x6C\x79\x66\x09\x10\x08\x46\x00\x00\x00\xC8\x00\x00\x00\x44\x68\x65\x61"
      "\x64"
      "\x61\x45\x42\xD9\x00\x00\x01\x0C\x00\x00\x00\x36\x68\x68\x65\x61\x05\x16\x01\x94\x00\x00\x01"
      "\x44"
      "\x00\x00\x00\x24\x68\x6D\x74\x78\x07\x08\x00\x96\x00\x00\x01\x68\x00\x00\x00\x0C\x6C\x6F\x63"
      "\x61"
      "\x00\x11\x00\x22\x00\x00\x01\x74\x00\x00\x00\x08\x6D\x61\x78\x70\x00\x05\x00\x06\x00\x00\x01"
      "\x7C"
      "\x00\x00\x00\x20\x6E\x61\x6D\x65\x00\xDD\x04\xCD\x00\x00\x01\x9C\x00\x00\x00\x1A\x70\x6F\x73"
      "\x74"
      "\xFF\x9F\x00\x32\x00\x00\x01\xB8\x00\x00\x00\x20\x00\x00\x00\x01\x00\x03\x00\x01\x00\x00\x00"
      "\x0C"
      "\x00\x04\x00\x20\x00\x00\x00\x04\x00\x04\x00\x01\x00\x00\x00\x42\xFF\xFF\x00\x00\x00\x41\xFF"
      "\xFF"
      "\xFF\xC0\x00\x01\x00\x00\x00\x00\x00\x01\x00\x64\x00\x00\x01\x90\x02\xBC\x00\x03\x00\x00\x01"
      "\x01"
      "\x01\x01\x00\x64\x01\x2C\x00\x00\xFE\x00\x00\xBC\xD4\xC8\x00\x00\x00\x44\x68\x65\x61\x64\x61"
      "\x45"
      "\x42\xD9\x00\x00\x01\x0C\x00\x00\x00\x36\x68\x68\x65\x61\x05\x16\x01\x94\x00\x00\x01\x44\x00"
      "\x00"
      "\x00\x24\x68\x6D\x74\x78\x07\x08\x00\x96\x00\x00\x01\x68\x00\x00\x00\x0C\x6C\x6F\x63\x61\x00"
      "\x11"
      "\x00\x22\x00\x00\x01\x74\x00\x00\x00\x08\x6D\x61\x78\x70\x00\x05\x00\x06\x00\x00\x01\x7C\x00"
      "\x00"
      "\x00\x20\x6E\x61\x6D\x65\x00\xDD\x04\xCD\x00\x00\x01\x9C\x00\x00\x00\x20\xFF\x38\x00\x00\x02"
      "\x58"
      "\x00\x00\x00\x00\x01\xF4\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x6D\x65\x74\x72"
      "\x69"
      "\x63\x73\x2D\x76\x61\x72\x69\x61\x02\x58\x00\x32\x00\x00\x00\x00\x00\x11\x00\x22\x00\x01\x00"
      "\x00"
      "\x00\x03\x00\x04\x00\x01\x00\x00\xB4\xB4\xB4\xB4\xB4\xB4\xB4\xB4\xB4\xB4\xB4\xB4\xB4\x00\x00"
      "\x00"
      "\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x12"
      "\x00"
      "\x03\x00\x01\x04\x09\x00\x01\x00\x08\x00\x00\x00\x53\x00\x65\x00\x65\x00\x64\x00\x00\x00\x03"
      "\x00"
      "\x00\x00\x00\x00\x00\xFF\x9C\x00\x30\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x00"
      "\x00\x00\x06\x00\x00\x00\x00\x00\x00";
  const testing::TempDir dir;
  const fs::path path = dir / "huge.ttf";
  WriteText(path, std::string(kHugeOutline, sizeof kHugeOutline - 1));
  auto doc = std::make_unique<FontDocument>();
  std::string error;
  std::vector<std::string> notes;
  ASSERT_TRUE(
      ImportFaceOfFile(*doc, path.string(), 0, testing::MakeFontChoice("", 12), &error, &notes))
      << error;
  for (int code : {0x41, 0x42, 0xC0}) EXPECT_EQ(RecordBlock(doc->Glyph(code)), kEmptyBlock) << code;
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back(), "Warning: no glyph drew any ink at 12 points; no smaller size fits.");
}

struct RefusedCase {
  const char* name;
  std::string (*write)(const fs::path& path);  // makes the file; returns what was written
  const char* reason;                          // part of the message after the file's name
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

std::string FirstBytesOf(const std::string& source, std::size_t count) {
  std::ifstream in(source, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

const RefusedCase kRefused[] = {
    {"Missing", [](const fs::path&) { return std::string(); }, "No such file or directory"},
    {"Empty", [](const fs::path& p) { return WriteText(p, ""); }, "unknown file format"},
    {"Text", [](const fs::path& p) { return WriteText(p, "not a font at all\n"); },
     "unknown file format"},
    {"TruncatedTrueType",
     [](const fs::path& p) {
       return WriteText(p, FirstBytesOf(testing::InstalledFontFile("DejaVu Sans", "Book"), 300));
     },
     "FreeType cannot read"},
    {"TruncatedBdf",
     [](const fs::path& p) {
       const std::string bdf = testing::BdfText(16, testing::StrikeScript::Western);
       return WriteText(p, bdf.substr(0, bdf.find("STARTPROPERTIES")));
     },
     "FreeType cannot read"},
    {"Folder",
     [](const fs::path& p) {
       fs::create_directory(p);
       return std::string();
     },
     "Is a directory"},
};

class RefusedFileTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, MessageNamesTheFileAndTheReasonAndNothingChanges) {
  const RefusedCase& c = GetParam();
  const testing::TempDir dir;
  const fs::path path = dir / "font.ttf";
  c.write(path);
  auto doc = std::make_unique<FontDocument>();
  doc->Glyph(65).Pixel(3, 4) = kInk;
  doc->Params.CellWidth = 9;
  StoreText(doc->FontName, "Kept");
  const std::vector<std::byte> before = SerializeFontFile(*doc);

  std::string error;
  std::vector<std::string> notes;
  EXPECT_EQ(ImportFontFile(*doc, {path.string(), 0, FontChoice{}}, &error, &notes), std::nullopt);
  EXPECT_NE(error.find("\"" + path.string() + "\""), std::string::npos) << error;
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  EXPECT_EQ(SerializeFontFile(*doc), before);
  EXPECT_TRUE(notes.empty());

  std::string listError;
  EXPECT_EQ(ReadFileFaces(path.string(), &listError), std::nullopt);
  EXPECT_EQ(listError, error);
}

INSTANTIATE_TEST_SUITE_P(FontFile, RefusedFileTest, ::testing::ValuesIn(kRefused),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FontFileFaces, FaceNotInTheFileIsRefused) {
  const std::string path = testing::InstalledFontFile("DejaVu Sans", "Book");
  std::string error;
  auto doc = std::make_unique<FontDocument>();
  EXPECT_EQ(ImportFontFile(*doc, {path, 1, testing::MakeFontChoice("DejaVu Sans", 12)}, &error),
            std::nullopt);
  EXPECT_EQ(error, "Font file \"" + path + "\" has no face 1; its faces are numbered from 0 to 0");
}

TEST(FontFileFaces, ErrorTextsAreFreeTypesOwn) {
  EXPECT_EQ(FreeTypeErrorText(FT_Err_Unknown_File_Format), "unknown file format");
  EXPECT_EQ(FreeTypeErrorText(FT_Err_Invalid_Table), "broken table");
  EXPECT_EQ(FreeTypeErrorText(-12345), "FreeType error -12345");
}

}  // namespace
}  // namespace tobrin
