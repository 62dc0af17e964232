// tobrin-cli with Unicode fonts: import by --chars and --chars-from, add, convert --unicode,
// info, export (C, BDF through FreeType, the refused BMP sheet) and render.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "export/export_font.h"
#include "export/file_formats.h"
#include "export/unicode_c_source_writer.h"
#include "font/font_file.h"
#include "font/unicode_font_file.h"
#include "import/font_import.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

// The command goes through a shell, so callers quote words with spaces themselves, as in 'DejaVu
// Sans', and a path pasted in by Path() must hold nothing the shell would split or expand.
testing::ProgramResult Cli(const std::string& arguments) {
  return testing::RunProgram({"/bin/sh", "-c", TOBRIN_BINARY_DIR "/cli/tobrin-cli " + arguments});
}

class CliUnicode : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A failed read is reported but does not stop the test, because GoogleTest's ASSERT macros need
  // a function returning void. The caller then goes on with whatever the read left in the font.
  UnicodeFont Open(const std::string& name) const {
    UnicodeFont font;
    std::string error;
    EXPECT_TRUE(ReadUnicodeFontFile(font, dir_ / name, &error)) << error;
    return font;
  }
  // Keeps the order in which the font gives its characters, so the tests that compare this list
  // with an ascending one check the order as well as the contents.
  std::vector<char32_t> Codes(const UnicodeFont& font) const {
    std::vector<char32_t> codes;
    for (const UnicodeChar& c : font.Chars()) codes.push_back(c.Code);
    return codes;
  }
  const testing::TempDir temp_;
  // Declared after temp_ because members are initialised in order of declaration and this one
  // reads temp_.Path().
  const fs::path dir_ = temp_.Path();
};

TEST_F(CliUnicode, CharsFromATextGiveExactlyItsCharactersAndJoinChars) {
  // The literal is broken after \xB0 and \xAC because a hex escape takes in every hex digit that
  // follows, and C and 5 would both count. The text has 5 twice and both kinds of line end, yet
  // the expected list holds 5 once and no CR or LF. The stream is a temporary, closed at the end
  // of the statement, so the bytes are written before the program starts.
  std::ofstream(dir_ / "strings.txt", std::ios::binary) << "25 \xC2\xB0"
                                                           "C\n\xE2\x82\xAC"
                                                           "5\r\n\xD0\x96\xE2\x86\x92\n";
  auto run = Cli("import --family 'DejaVu Sans' --size 10 --chars-from " + Path("strings.txt") +
                 " -o " + Path("s.tbrn"));
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(Codes(Open("s.tbrn")),
            (std::vector<char32_t>{' ', '2', '5', 'C', 0xB0, 0x416, 0x20AC, 0x2192}));

  // Both options together must give the union: the 8 characters of the text, A, and the 112 of
  // Arrows, less U+2192 counted twice, make 120.
  run = Cli("import --family 'DejaVu Sans' --size 10 --chars 'U+0041,Arrows' --chars-from " +
            Path("strings.txt") + " -o " + Path("u.tbrn"));
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const UnicodeFont both = Open("u.tbrn");
  EXPECT_EQ(both.Size(), 8u + 1u + 112u - 1u);  // the arrow of the text is one of Arrows
  EXPECT_TRUE(both.Contains('A'));
  EXPECT_TRUE(both.Contains(0x21FF));
}

TEST_F(CliUnicode, ListsTheCharactersTheFaceLacksAndLeavesThemOut) {
  // Of the Thai block's 128 code points DejaVu Sans has only the baht sign, U+0E3F.
  const auto run =
      Cli("import --family 'DejaVu Sans' --size 10 --chars 'U+0041,Thai' -o " + Path("t.tbrn"));
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_NE(run.Err.find("Warning: 127 characters are not in the face and were left out: U+0E00, "
                         "U+0E01, U+0E02"),
            std::string::npos)
      << run.Err;
  // The warning names the first ten characters, U+0E00 to U+0E09, and counts the rest: 127 - 10 =
  // 117.
  EXPECT_NE(run.Err.find("U+0E09 and 117 more\n"), std::string::npos) << run.Err;
  EXPECT_EQ(Codes(Open("t.tbrn")), (std::vector<char32_t>{'A', 0xE3F}));

  // U+0E01 to U+0E2E is 0x2E - 0x01 + 1 = 46 code points, none of them the baht sign. With nothing
  // to draw the import fails and must leave no output file, where a partly covered choice succeeds
  // with a warning.
  const auto none =
      Cli("import --family 'DejaVu Sans' --size 10 --chars U+0E01-U+0E2E -o " + Path("n.tbrn"));
  EXPECT_EQ(none.ExitCode, 1);
  EXPECT_EQ(none.Err, "tobrin-cli: the face has none of the 46 chosen characters\n");
  EXPECT_FALSE(fs::exists(dir_ / "n.tbrn"));
}

TEST_F(CliUnicode, ConvertsACyrillicCodePageFontToTheSameGlyphsAtTheirCharacters) {
  ASSERT_EQ(
      Cli("import --family 'DejaVu Sans' --size 11 --charset 204 -o " + Path("cp.tbrn")).ExitCode,
      0);
  auto doc = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*doc, dir_ / "cp.tbrn"), ReadResult::Read);
  const auto run = Cli("convert --unicode " + Path("cp.tbrn") + " -o " + Path("u.tbrn"));
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const UnicodeFont font = Open("u.tbrn");
  // Bytes 0xC0 to 0xFF of charset 204 are the 64 letters U+0410 to U+044F in the same order, so
  // one offset serves both sides: i = 63 compares U+044F with byte 0xFF.
  for (int i = 0; i < 64; ++i) {
    const GlyphBits* glyph = font.Find(0x410 + static_cast<char32_t>(i));
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(*glyph, BitsOf(doc->Glyph(0xC0 + i))) << i;
  }
  EXPECT_EQ(font.Params.CellHeight, doc->Params.CellHeight);

  // A Unicode font is no code-page font to convert, nor to add to while it is one.
  const auto again = Cli("convert --unicode " + Path("u.tbrn") + " -o " + Path("v.tbrn"));
  EXPECT_EQ(again.ExitCode, 1);
  EXPECT_EQ(again.Err, "tobrin-cli: " + Path("u.tbrn") +
                           ": File holds a Unicode font, not a font of one code page\n");
  // The conversion wrote to u.tbrn, so cp.tbrn still holds a code-page font here. The refusal has
  // to point the user to the command that makes it extendable.
  const auto add =
      Cli("add " + Path("cp.tbrn") + " --family 'DejaVu Sans' --size 11 --chars U+2190");
  EXPECT_EQ(add.ExitCode, 1);
  EXPECT_NE(add.Err.find("convert --unicode"), std::string::npos) << add.Err;
}

TEST_F(CliUnicode, AddsASecondFacesSymbolsOnTheBaselineAndReplacesOnlyWhenAsked) {
  ASSERT_EQ(
      Cli("import --family 'DejaVu Sans' --size 12 --chars 'Basic Latin' -o " + Path("f.tbrn"))
          .ExitCode,
      0);
  const UnicodeFont before = Open("f.tbrn");
  // Seven characters are asked for: Pe and four arrows are new, A is in the font already and
  // U+0E01 is not in the face. That gives 5 added and 95 + 5 = 100 in all. Neither of the two left
  // out makes the command fail.
  const auto run =
      Cli("add " + Path("f.tbrn") +
          " --family 'Liberation Serif' --size 14 --chars 'U+0041,U+041F,U+2190-U+2193,"
          "U+0E01' -o " +
          Path("g.tbrn"));
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "Added 5 characters, replaced 0; the font has 100\n");
  EXPECT_NE(run.Err.find("1 character the font has was kept (give --replace to draw it "
                         "again): U+0041"),
            std::string::npos)
      << run.Err;
  EXPECT_NE(run.Err.find("1 character is not in the face and was not added: U+0E01"),
            std::string::npos)
      << run.Err;
  const UnicodeFont added = Open("g.tbrn");
  EXPECT_EQ(*added.Find('A'), *before.Find('A'));
  EXPECT_EQ(added.Params.CellHeight, before.Params.CellHeight);
  // Pe stands on the baseline, as the font's own H does.
  const auto lowest = [](const GlyphBits& g) {
    int row = -1;
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y)
        if (g.IsInk(x, y)) row = std::max(row, y);
    return row;
  };
  // Pe and H both stand flat on the baseline, so their lowest rows must agree although the two
  // faces and sizes differ. A glyph placed by the top of its cell instead could land on another
  // row.
  EXPECT_EQ(lowest(*added.Find(0x41F)), lowest(*before.Find('H')));

  // Without -o the result goes back into g.tbrn itself, which is why the check below opens the
  // same file again.
  ASSERT_EQ(Cli("add " + Path("g.tbrn") +
                " --family 'Liberation Serif' --size 14 --chars U+0041 --replace")
                .ExitCode,
            0);
  EXPECT_NE(*Open("g.tbrn").Find('A'), *before.Find('A'));
}

TEST_F(CliUnicode, InfoExportAndRenderTakeAUnicodeFont) {
  ASSERT_EQ(Cli("import --family 'DejaVu Sans' --size 12 --chars "
                "'U+0020-U+007E,U+00B0,U+20AC,U+2190-U+2193' -o " +
                Path("f.tbrn"))
                .ExitCode,
            0);
  // The font is read back once and serves as the reference for the ROM cost, the BDF ink and the
  // library formats below.
  const UnicodeFont font = Open("f.tbrn");
  const auto info = Cli("info " + Path("f.tbrn"));
  ASSERT_EQ(info.ExitCode, 0) << info.Err;
  EXPECT_NE(info.Out.find("Characters: 101 of Unicode\n"), std::string::npos) << info.Out;
  EXPECT_NE(info.Out.find("Runs: 4\n  U+0020-U+007E (95)\n  U+00B0 (1)\n  U+20AC (1)\n"
                          "  U+2190-U+2193 (4)\n"),
            std::string::npos)
      << info.Out;
  EXPECT_NE(info.Out.find(" in 4 tables\n"), std::string::npos) << info.Out;
  // The formats' costs are the Unicode font's: the C source's is its chained tables'.
  const auto rom = Cli("info --rom " + Path("f.tbrn"));
  ASSERT_EQ(rom.ExitCode, 0) << rom.Err;
  // The expected cost is worked out here from the same font rather than written as a number, so it
  // follows changes to the C writer while still catching a command that counts something else.
  const int cBytes = UnicodeExportRomCost(ExportFontOf(font)).Total();
  const std::string cLine = rom.Out.substr(0, rom.Out.find('\n'));
  EXPECT_TRUE(cLine.starts_with("c ") && cLine.ends_with(" " + std::to_string(cBytes) + " bytes"))
      << rom.Out;

  const auto sheet = Cli("export " + Path("f.tbrn") + " " + Path("f.bmp"));
  EXPECT_EQ(sheet.ExitCode, 1);
  EXPECT_NE(sheet.Err.find("a BMP sheet holds the 256 codes of a code-page font"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "f.bmp"));

  // BDF: FreeType finds every character with the document's ink, placed on the baseline.
  ASSERT_EQ(Cli("export " + Path("f.tbrn") + " " + Path("f.bdf")).ExitCode, 0);
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Face(library, Path("f.bdf").c_str(), 0, &face), 0);
  // A BDF face has fixed bitmap sizes instead of scalable outlines, so its one strike must be
  // selected before a glyph can be loaded.
  ASSERT_EQ(FT_Select_Size(face, 0), 0);
  ASSERT_EQ(FT_Select_Charmap(face, FT_ENCODING_UNICODE), 0);
  const int ascent = *font.Settings.BaselineRow;
  for (const UnicodeChar& c : font.Chars()) {
    const FT_UInt index = FT_Get_Char_Index(face, c.Code);
    // FreeType returns index 0 for a character the charmap lacks, and loading it would give the
    // missing-glyph picture instead of an error.
    ASSERT_NE(index, 0u) << CodePointName(c.Code);
    ASSERT_EQ(FT_Load_Glyph(face, index, FT_LOAD_DEFAULT), 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphBits read;
    // Unpacks one bit per pixel, leftmost pixel in the highest bit: column 10 is bit 5 of the
    // row's second byte. FreeType measures bitmap_top upwards from the baseline, while cell rows
    // run down from the top, so with a baseline row of 11 and a bitmap_top of 9 the first bitmap
    // row lands in cell row 2.
    for (unsigned r = 0; r < bitmap.rows; ++r)
      for (unsigned col = 0; col < bitmap.width; ++col)
        if ((bitmap.buffer[r * static_cast<unsigned>(bitmap.pitch) + col / 8] >> (7 - col % 8) &
             1) != 0)
          read.SetInk(face->glyph->bitmap_left + static_cast<int>(col),
                      ascent - face->glyph->bitmap_top + static_cast<int>(r), true);
    GlyphBits expected = c.Glyph;
    expected.Width = expected.Height = 0;
    EXPECT_EQ(read.Columns, expected.Columns) << CodePointName(c.Code);
  }
  // The face goes before the library, since closing the library also destroys the faces still open
  // in it.
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  // The graphics libraries' formats get the Unicode font's characters, not an empty document.
  for (const char* id : {"u8g2", "lvgl", "raw"}) {
    const std::string out = Path(std::string("lib_") + id + ".c");
    // A fixed tag and no time stamp keep the output the same from run to run, which the byte
    // comparison below needs.
    const auto run = Cli(std::string("export --format ") + id + " --tag 1 --no-timestamp " +
                         Path("f.tbrn") + " " + out);
    ASSERT_EQ(run.ExitCode, 0) << id << ": " << run.Err;
    auto names = std::make_unique<FontDocument>();
    // The job has to describe the same export as the command line: the same file name and tag 1 in
    // its four-digit form. The document in it is left empty, and the characters come through
    // job.Unicode.
    ExportJob job{names.get(), std::string("lib_") + id + ".c", "0001", "", {}, {}};
    job.Unicode = &font;
    const ExportResult expected = FindFileFormat(id)->Write(job);
    ASSERT_TRUE(expected.Ok()) << expected.Refusal;
    EXPECT_EQ(testing::ReadWholeFile(out), expected.Bytes) << id;
    if (std::string_view(id) != "u8g2") {  // u8g2 packs its glyphs into a string
      // Equal bytes alone would also pass if both sides had written an empty font, so one known
      // character is looked for as well.
      EXPECT_NE(expected.Bytes.find("U+20AC"), std::string::npos) << id;
    }
  }

  // The font has the degree sign and U+2192 but not U+0416. A missing character is a warning, and
  // the picture is still written with exit code 0.
  const auto render = Cli("render " + Path("f.tbrn") +
                          " '25 \xC2\xB0"
                          "C \xE2\x86\x92 \xD0\x96' -o " +
                          Path("r.png"));
  EXPECT_EQ(render.ExitCode, 0) << render.Err;
  EXPECT_EQ(render.Err, "tobrin-cli: warning: the font lacks '\xD0\x96', drawn as boxes\n");
  EXPECT_TRUE(fs::exists(dir_ / "r.png"));
}

// A line of more different characters than a code page has is drawn whole: every character
// is the font's glyph, none a box, none refused.
TEST_F(CliUnicode, RenderDrawsALineOfMoreCharactersThanACodePageHas) {
  UnicodeFont font;
  font.Params.CellWidth = 4;
  font.Params.CellHeight = 6;
  std::string text;
  for (char32_t code = 0x4E00; code < 0x4E00 + 300; ++code) {
    GlyphBits glyph;
    // The remainders keep the single pixel inside the 4 x 6 cell and move it from one character to
    // the next: U+4E00 has it at (0, 0), U+4E01 at (1, 1).
    glyph.SetInk(static_cast<int>(code % 4), static_cast<int>(code % 6), true);
    MeasureGlyph(font, glyph);
    font.Set(code, glyph);
    // The three-byte form of UTF-8 fits each code of the loop, as all lie between U+0800 and
    // U+FFFF. U+4E00 becomes E4 B8 80.
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  ASSERT_EQ(WriteUnicodeFontFile(font, dir_ / "many.tbrn", "many.c"), WriteResult::Written);
  std::ofstream(dir_ / "line.txt", std::ios::binary) << text;
  // 300 cells of 4 pixels take 1200 pixels, so the line fits the 1600 x 8 display and nothing has
  // to be dropped for want of room.
  const auto render = Cli("render " + Path("many.tbrn") + " --text-file " + Path("line.txt") +
                          " --display 1600x8 -o " + Path("many.png"));
  EXPECT_EQ(render.ExitCode, 0) << render.Err;
  // A missing character would be named in a warning here, so an empty stderr shows that the font
  // supplied all 300.
  EXPECT_EQ(render.Err, "");
  EXPECT_TRUE(fs::exists(dir_ / "many.png"));
}

// The code page's characters imported once into a code-page font and once into a Unicode
// font go out alike: the formats numbered by Unicode write the same bytes for both.
TEST_F(CliUnicode, ACodePageAndAUnicodeImportOfItsCharactersExportAlike) {
  // Both fonts and their exports have the same file names in separate folders, so a name written
  // into the output cannot make the bytes differ.
  fs::create_directories(dir_ / "a");
  fs::create_directories(dir_ / "u");
  const std::string face = "import --family 'DejaVu Sans' --size 10 ";
  ASSERT_EQ(Cli(face + "-o " + Path("a/f.tbrn")).ExitCode, 0);
  ASSERT_EQ(Cli(face + "--chars cp1252 -o " + Path("u/f.tbrn")).ExitCode, 0);
  for (const std::string id : {"bdf", "u8g2", "lvgl"}) {
    for (const char* kind : {"a", "u"}) {
      const std::string folder = Path(kind);
      const auto run = Cli("export --format " + id + " --tag 1 --no-timestamp " + folder +
                           "/f.tbrn " + folder + "/out." + id);
      ASSERT_EQ(run.ExitCode, 0) << kind << " " << id << ": " << run.Err;
    }
    const std::string codePage = testing::ReadWholeFile(dir_ / "a" / ("out." + id));
    ASSERT_FALSE(codePage.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the format's id and not two whole
    // files.
    EXPECT_TRUE(codePage == testing::ReadWholeFile(dir_ / "u" / ("out." + id))) << id;
  }
}

struct BadLine {
  // Becomes the end of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* name;
  const char* arguments;
  const char* error;  // the first line of stderr
};

class CliUnicodeRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(CliUnicodeRefuses, ABadCommandLine) {
  const auto run = Cli(GetParam().arguments);
  // Exit code 2 marks a command line that is wrong in itself; the failures above, met while
  // carrying out a well-formed command, give 1.
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), GetParam().error);
}

// The rows name font files that no test creates, so each refusal must come from the arguments
// before a file is opened.
INSTANTIATE_TEST_SUITE_P(
    Table, CliUnicodeRefuses,
    ::testing::Values(
        BadLine{"BadSpec", "import --family 'DejaVu Sans' --size 9 --chars Klingon -o x.tbrn",
                "tobrin-cli: --chars: 'Klingon' is no U+XXXX range, code page (cp1252) or "
                "Unicode block name"},
        BadLine{"NoOutput", "import --family 'DejaVu Sans' --size 9 --chars U+0041",
                "tobrin-cli: import needs -o FONT.tbrn"},
        BadLine{"NoFace", "import --size 9 --chars U+0041 -o x.tbrn",
                "tobrin-cli: import needs --family or --file"},
        BadLine{"AddWithoutChars", "add x.tbrn --family 'DejaVu Sans' --size 9",
                "tobrin-cli: give the characters with --chars, --symbols or --chars-from"},
        BadLine{"ConvertWithoutUnicode", "convert x.tbrn -o y.tbrn",
                "tobrin-cli: convert needs --unicode"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tobrin

namespace tobrin {
namespace {

// An import that loses ink at the 32 x 32 limit: every form warns alike and exits as the
// code-page import does, and at the size the warning names nothing is lost.
struct LimitCase {
  const char* name;
  const char* setup;    // a command run first ("" for none), its output base.tbrn
  const char* command;  // SIZE stands for the size, OUT for the output
  // A size too large for the cell; the test then takes a smaller one from the warning.
  int points;
  int cut;  // glyphs the import loses
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class CliImportLimit : public ::testing::TestWithParam<LimitCase> {
 protected:
  // Fills in the placeholders, runs the command and returns its stderr, with the exit code passed
  // out through the pointer. SIZE and OUT must be in each command, since replace() throws when
  // find() gives npos; BASE is optional. The search is case-sensitive, so SIZE does not match the
  // option --size.
  std::string Run(const std::string& command, int points, int* exitCode) const {
    std::string line = command;
    line.replace(line.find("SIZE"), 4, std::to_string(points));
    line.replace(line.find("OUT"), 3, (dir_ / "out.tbrn").string());
    const std::size_t base = line.find("BASE");
    if (base != std::string::npos) line.replace(base, 4, (dir_ / "base.tbrn").string());
    const testing::ProgramResult run = Cli(line);
    *exitCode = run.ExitCode;
    return run.Err;
  }
  const testing::TempDir temp_;
  const fs::path dir_ = temp_.Path();
};

TEST_P(CliImportLimit, WarnsAsTheCodePageImportDoes) {
  const LimitCase& c = GetParam();
  if (c.setup[0] != '\0') {
    ASSERT_EQ(Cli(std::string(c.setup) + " -o " + (dir_ / "base.tbrn").string()).ExitCode, 0);
  }
  int exitCode = -1;
  const std::string err = Run(c.command, c.points, &exitCode);
  EXPECT_EQ(exitCode, 0) << err;
  const std::string prefix =
      "Warning: " + std::to_string(c.cut) + " glyphs lost ink at the 32 x 32 limit; ";
  const std::size_t at = err.find(prefix);
  ASSERT_NE(at, std::string::npos) << err;
  // The suggested size follows the prefix directly, and atoi stops at the first character that is
  // no digit. It gives 0 if there is no number, which the next check catches.
  const int fitting = std::atoi(err.c_str() + at + prefix.size());
  ASSERT_GT(fitting, 0) << err;
  EXPECT_LT(fitting, c.points);
  // Builds the base font anew so that the second run starts from the same state as the first.
  if (c.setup[0] != '\0') {
    ASSERT_EQ(Cli(std::string(c.setup) + " -o " + (dir_ / "base.tbrn").string()).ExitCode, 0);
  }
  const std::string atFitting = Run(c.command, fitting, &exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(atFitting.find("lost ink at the 32 x 32 limit"), std::string::npos) << atFitting;
}

// In UnicodeDigits and AddCharacters the count is the whole choice, 11 and 10 characters; in the
// other two rows only part of the glyphs lose ink.
INSTANTIATE_TEST_SUITE_P(
    Forms, CliImportLimit,
    ::testing::Values(
        LimitCase{"CodePage", "", "import --family 'DejaVu Sans' --bold --size SIZE -o OUT", 36,
                  199},
        LimitCase{"UnicodeDigits", "",
                  "import --family 'DejaVu Sans' --bold --size SIZE --chars U+0030-U+003A -o OUT",
                  36, 11},
        LimitCase{"UnicodeBasicLatin", "",
                  "import --family 'DejaVu Sans' --size SIZE --chars 'Basic Latin' -o OUT", 24, 7},
        LimitCase{"AddCharacters", "import --family 'DejaVu Sans' --size 10 --chars U+0041",
                  "add BASE --family 'DejaVu Sans' --bold --size SIZE --chars U+0030-U+0039 -o OUT",
                  36, 10}),
    [](const auto& test) { return std::string(test.param.name); });

// The Unicode import keeps the descenders and the underscore of a size that fits, on the
// baseline it records; and says which strike it took, as the code-page import does.
TEST(CliUnicodeImport, RecordsTheBaselineAndNotesTheStrike) {
  const testing::TempDir temp;
  const std::string out = (temp.Path() / "latin.tbrn").string();
  // One point below the 24 at which the table above has Basic Latin losing ink, so descenders have
  // the least room to spare here.
  auto run = Cli("import --family 'DejaVu Sans' --size 23 --chars 'Basic Latin' -o " + out);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err.find("Warning"), std::string::npos) << run.Err;
  UnicodeFont font;
  std::string error;
  ASSERT_TRUE(ReadUnicodeFontFile(font, out, &error)) << error;
  ASSERT_TRUE(font.Settings.BaselineRow);
  const int baseline = *font.Settings.BaselineRow;
  for (const char32_t code : {U'_', U'g', U'j', U'p', U'q', U'y'}) {
    const GlyphBits* glyph = font.Find(code);
    ASSERT_TRUE(glyph) << static_cast<char>(code);
    EXPECT_GT(glyph->Height, baseline) << static_cast<char>(code);  // ink below the baseline
  }

  // The Terminus font must be installed at this path, or the import fails and the test with it.
  const std::string file = "/usr/share/fonts/X11/misc/ter-u16b_unicode.pcf.gz";
  run = Cli("import --file " + file + " --size 10 --chars 'Basic Latin' -o " + out);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  // A point is 4/3 of a pixel here: 10 points are 13.3, shown as 13, and the 16-pixel strike is 12
  // points.
  EXPECT_NE(run.Err.find("Note: Terminus has no 10-point (13-pixel) size; imported its nearest "
                         "strike, 16 pixels (12 points)."),
            std::string::npos)
      << run.Err;
}

}  // namespace
}  // namespace tobrin
