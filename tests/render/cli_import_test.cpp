// Runs the built tobrin-cli import and compares what it writes with the import done in process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "font/font_file.h"
#include "import/font_import.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/font_file_paths.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

struct CliRun {
  int ExitCode = -1;
  std::string Output;  // stdout and stderr together
};

// tobrin-cli with the arguments as the shell splits them.
CliRun RunCli(const std::string& arguments) {
  const std::string command = TOBRIN_BINARY_DIR "/cli/tobrin-cli " + arguments + " 2>&1";
  const testing::ProgramResult run = testing::RunProgram({"/bin/sh", "-c", command});
  return {run.ExitCode, run.Out};
}

std::vector<std::byte> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

class CliImport : public ::testing::Test {
 protected:
  const testing::TempDir temp_;
  const fs::path dir_ = temp_.Path();
};

TEST_F(CliImport, WritesTheSameFontAsTheInProcessImport) {
  const fs::path out = dir_ / "font.tbrn";
  const CliRun run = RunCli(
      "import --family 'dejavu sans' --size 9 --bold --italic --underline "
      "--charset 204 -o '" +
      out.string() + "'");
  ASSERT_EQ(run.ExitCode, 0) << run.Output;

  auto expected = std::make_unique<FontDocument>();
  FontChoice choice;
  choice.Family = "DejaVu Sans";  // stored as the installed family spells it
  choice.PointSize = 9;
  choice.Bold = choice.Italic = choice.Underline = true;
  choice.Charset = 204;
  std::string error;
  const auto name = ImportFont(*expected, choice, &error);
  ASSERT_TRUE(name) << error;
  StoreText(expected->OutFileName, *name);
  EXPECT_EQ(ReadBytes(out), SerializeFontFile(*expected));

  auto written = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*written, out), ReadResult::Read);
  EXPECT_EQ(TextOf(written->OutFileName),
            "GUI_FontDejaVu_Sans_" + std::to_string(written->Params.CellHeight) + "BI_204.c");
  EXPECT_GE(written->Params.CellWidth, kMinCellWidth);
  EXPECT_GE(written->Params.CellHeight, kMinCellHeight);
}

TEST_F(CliImport, UnknownFamilyFailsNamingItAndWritesNothing) {
  const fs::path out = dir_ / "none.tbrn";
  const CliRun run =
      RunCli("import --family 'Tobrin Absent Face' --size 12 -o '" + out.string() + "'");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Output.find("Tobrin Absent Face"), std::string::npos) << run.Output;
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(CliImport, UnwritableOutputFails) {
  const CliRun run = RunCli("import --family 'DejaVu Sans' --size 12 -o '" +
                            (dir_ / "no" / "such" / "dir.tbrn").string() + "'");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Output.find("Can't open file for write"), std::string::npos) << run.Output;
}

// Thin glyphs whose ink lies in column 0 alone once hinted (or in row 0 alone) still have a
// width and a height, and the exported font draws them.
TEST_F(CliImport, GlyphsInkedOnlyInColumnZeroExportWithTheirWidth) {
  const fs::path font = dir_ / "thin.tbrn";
  const fs::path cFile = dir_ / "thin.c";
  const CliRun imported =
      RunCli("import --family 'Liberation Sans' --size 6 -o '" + font.string() + "'");
  ASSERT_EQ(imported.ExitCode, 0) << imported.Output;
  const CliRun exported = RunCli("export '" + font.string() + "' '" + cFile.string() + "'");
  ASSERT_EQ(exported.ExitCode, 0) << exported.Output;
  auto doc = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*doc, font), ReadResult::Read);
  const testing::CFontReadBack readBack = testing::CompileAndReadBack(cFile);
  ASSERT_TRUE(readBack.Ok()) << readBack.Diagnostics;

  int inkedInColumnZeroOnly = 0;
  for (const char code : {'i', 'l', 'j', '\'', ']', '|', '.'}) {
    SCOPED_TRACE(std::string("code ") + code);
    const GlyphRecord& record = doc->Glyph(static_cast<unsigned char>(code));
    int rightmostInk = -1;
    for (int x = 0; x < kGlyphSide; ++x)
      for (int y = 0; y < kGlyphSide; ++y)
        if (record.IsInk(x, y)) rightmostInk = x;
    ASSERT_GE(rightmostInk, 0);
    if (rightmostInk == 0) ++inkedInColumnZeroOnly;
    EXPECT_GT(record.Width, 0);
    EXPECT_GT(record.Height, 0);
    const testing::CGlyphBits& glyph = readBack.Glyphs.at(static_cast<unsigned char>(code));
    EXPECT_GT(glyph.XSize, 0);
    EXPECT_EQ(glyph.Rows, testing::ExpectedRows(record, glyph.BytesPerLine * 8, readBack.YSize));
    bool drawn = false;
    for (const std::string& row : glyph.Rows) drawn = drawn || row.find('X') != std::string::npos;
    EXPECT_TRUE(drawn);
  }
  // The font really has such glyphs at this size, or the test shows nothing.
  EXPECT_GE(inkedInColumnZeroOnly, 3);
}

// The warning line tobrin-cli prints for a font cut at the 32 x 32 limit, or "" when none.
std::string LimitWarningLine(const std::string& output) {
  const std::size_t start = output.find("Warning: ");
  if (start == std::string::npos) return "";
  return output.substr(start, output.find('\n', start) - start);
}

// DejaVu Sans 24 pt loses the tails of g, p, q and y below the 32nd row (and more): the
// import says how many glyphs were cut and the largest size that keeps them all, and that
// size imports without a warning while one point more does not.
TEST_F(CliImport, WarnsOfInkLostAtTheLimitAndNamesASizeThatFits) {
  const fs::path out = dir_ / "large.tbrn";
  const CliRun large = RunCli("import --family 'DejaVu Sans' --size 24 -o '" + out.string() + "'");
  ASSERT_EQ(large.ExitCode, 0) << large.Output;
  ASSERT_TRUE(fs::exists(out));  // a warning, not a failure
  const std::string warning = LimitWarningLine(large.Output);
  int cut = 0;
  int fitting = 0;
  ASSERT_EQ(std::sscanf(warning.c_str(),
                        "Warning: %d glyphs lost ink at the 32 x 32 limit; %d points would fit.",
                        &cut, &fitting),
            2)
      << large.Output;
  EXPECT_GE(cut, 4);  // g p q y at least
  ASSERT_GT(fitting, 0);
  EXPECT_LT(fitting, 24);
  EXPECT_EQ(warning, "Warning: " + std::to_string(cut) + " glyphs lost ink at the 32 x 32 limit; " +
                         std::to_string(fitting) + " points would fit.");

  auto doc = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*doc, out), ReadResult::Read);
  for (const char tail : {'g', 'p', 'q', 'y'}) {  // their tails run into the last row
    EXPECT_EQ(doc->Glyph(static_cast<unsigned char>(tail)).Height, kGlyphSide) << tail;
  }

  const CliRun fits = RunCli("import --family 'DejaVu Sans' --size " + std::to_string(fitting) +
                             " -o '" + (dir_ / "fits.tbrn").string() + "'");
  EXPECT_EQ(fits.ExitCode, 0);
  EXPECT_EQ(fits.Output, "");
  const CliRun oneMore =
      RunCli("import --family 'DejaVu Sans' --size " + std::to_string(fitting + 1) + " -o '" +
             (dir_ / "more.tbrn").string() + "'");
  EXPECT_NE(LimitWarningLine(oneMore.Output), "") << oneMore.Output;
}

class CliImportUsage : public ::testing::TestWithParam<const char*> {};

TEST_P(CliImportUsage, ExitsWithUsageError) {
  const CliRun run = RunCli(std::string("import ") + GetParam());
  EXPECT_EQ(run.ExitCode, 2) << run.Output;
  EXPECT_NE(run.Output.find("usage"), std::string::npos) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    BadCommandLines, CliImportUsage,
    ::testing::Values(
        "--size 12 -o x.tbrn", "--family 'DejaVu Sans' -o x.tbrn",
        "--family 'DejaVu Sans' --size 12", "--family 'DejaVu Sans' --size twelve -o x.tbrn",
        "--family 'DejaVu Sans' --size 0 -o x.tbrn",
        "--family 'DejaVu Sans' --size 12 --charset 7 -o x.tbrn",
        "--family 'DejaVu Sans' --size 12 --charset -o x.tbrn",
        "--family 'DejaVu Sans' --size 12 --heavy -o x.tbrn", "--family 'DejaVu Sans' --size 12 -o",
        "--file f.ttf --family 'DejaVu Sans' --size 12 -o x.tbrn",
        "--file f.ttf --bold --size 12 -o x.tbrn", "--file f.ttf --italic --size 12 -o x.tbrn",
        "--family 'DejaVu Sans' --face 1 --size 12 -o x.tbrn",
        "--file f.ttf --face -1 --size 12 -o x.tbrn", "--file f.ttf --face one --size 12 -o x.tbrn",
        "--file f.ttf -o x.tbrn", "--file '' --size 12 -o x.tbrn"));

// The same face, given as a file instead of an installed family, writes the same bytes.
TEST_F(CliImport, FileGivesTheSameFontAsItsInstalledFamily) {
  const std::string file = testing::InstalledFontFile("DejaVu Sans", "Bold");
  const fs::path byFile = dir_ / "file.tbrn";
  const fs::path byFamily = dir_ / "family.tbrn";
  const CliRun fileRun =
      RunCli("import --file " + testing::ShellQuote(file) +
             " --face 0 --size 10 --underline --charset 204 -o '" + byFile.string() + "'");
  ASSERT_EQ(fileRun.ExitCode, 0) << fileRun.Output;
  const CliRun familyRun =
      RunCli("import --family 'DejaVu Sans' --bold --size 10 --underline --charset 204 -o '" +
             byFamily.string() + "'");
  ASSERT_EQ(familyRun.ExitCode, 0) << familyRun.Output;
  EXPECT_EQ(ReadBytes(byFile), ReadBytes(byFamily));
  EXPECT_FALSE(ReadBytes(byFile).empty());
}

// --px N draws at N pixels per em: the same font as the import in process at that pixel size,
// whose glyphs are FreeType's at that size (import_fit_test), the points it stands for and the
// pixels recorded.
TEST_F(CliImport, PxImportsAtThatPixelSize) {
  const std::string file = testing::InstalledFontFile("DejaVu Sans", "Book");
  ASSERT_FALSE(file.empty());
  const fs::path out = dir_ / "px.tbrn";
  const CliRun run =
      RunCli("import --file " + testing::ShellQuote(file) + " --px 19 -o '" + out.string() + "'");
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  auto expected = std::make_unique<FontDocument>();
  FontChoice request;
  request.PointSize = PointsOfPixels(19);
  request.PixelSize = 19;
  std::string error;
  const auto name = ImportFaceOfFile(*expected, file, 0, request, &error);
  ASSERT_TRUE(name) << error;
  StoreText(expected->OutFileName, *name);
  EXPECT_EQ(ReadBytes(out), SerializeFontFile(*expected));
  EXPECT_EQ(expected->Settings.PixelSize, 19);
  EXPECT_EQ(expected->Params.FontSize, 14);
}

// A PCF file: a size it lacks takes its strike and says so; the glyphs equal the in-process
// import of the same file.
TEST_F(CliImport, PcfFileTakesItsStrikeAndSaysSo) {
  const std::string file = (testing::kTerminusFolder / "ter-u16b_unicode.pcf.gz").string();
  const fs::path out = dir_ / "terminus.tbrn";
  const CliRun run =
      RunCli("import --file " + testing::ShellQuote(file) + " --size 10 -o '" + out.string() + "'");
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  EXPECT_NE(run.Output.find("Note: Terminus has no 10-point (13-pixel) size; imported its nearest "
                            "strike, 16 pixels (12 points)."),
            std::string::npos)
      << run.Output;

  auto expected = std::make_unique<FontDocument>();
  FontFileChoice choice{file, 0, {}};
  choice.Font.Family = "Terminus";
  choice.Font.Bold = true;
  choice.Font.PointSize = 10;
  std::string error;
  const auto name = ImportFontFile(*expected, choice, &error);
  ASSERT_TRUE(name) << error;
  StoreText(expected->OutFileName, *name);
  EXPECT_EQ(ReadBytes(out), SerializeFontFile(*expected));
}

// A name from a font file reaches the terminal as tobrin-cli info shows it: control
// characters as \xHH, so a crafted FAMILY_NAME cannot send escape sequences.
TEST_F(CliImport, NamesFromTheFileArePrintedEscaped) {
  const fs::path bdf = dir_ / "crafted.bdf";
  std::ofstream(bdf) << "STARTFONT 2.1\nFONT -x-x-Medium-R-Normal--16-120-96-96-C-80-ISO10646-1\n"
                        "SIZE 12 96 96\nFONTBOUNDINGBOX 8 16 0 0\nSTARTPROPERTIES 3\n"
                        "FAMILY_NAME \"Evil\x1b[2JName\"\nFONT_ASCENT 16\nFONT_DESCENT 0\n"
                        "ENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\n"
                        "DWIDTH 8 0\nBBX 8 1 0 0\nBITMAP\nFF\nENDCHAR\nENDFONT\n";
  const CliRun run = RunCli("import --file '" + bdf.string() + "' --size 20 -o '" +
                            (dir_ / "out.tbrn").string() + "'");
  ASSERT_EQ(run.ExitCode, 0) << run.Output;
  EXPECT_NE(run.Output.find("Evil\\x1b[2JName"), std::string::npos) << run.Output;
  EXPECT_EQ(run.Output.find('\x1b'), std::string::npos) << run.Output;
}

struct RefusedFileRun {
  const char* name;
  std::string (*arguments)(const fs::path& dir);  // before -o
  std::string message;                            // with FILE for the file's path
};
void PrintTo(const RefusedFileRun& c, std::ostream* os) { *os << c.name; }

class CliImportRefusedFile : public ::testing::TestWithParam<RefusedFileRun> {};

TEST_P(CliImportRefusedFile, FailsNamingTheFileAndTheReasonAndWritesNothing) {
  const RefusedFileRun& c = GetParam();
  const testing::TempDir dir;
  std::ofstream(dir / "notes.txt") << "not a font\n";
  const fs::path out = dir / "out.tbrn";
  const CliRun run = RunCli("import " + c.arguments(dir.Path()) + " -o '" + out.string() + "'");
  EXPECT_EQ(run.ExitCode, 1) << run.Output;
  std::string message = c.message;
  const std::size_t at = message.find("FILE");
  if (at != std::string::npos) message.replace(at, 4, (dir / "x").parent_path().string());
  EXPECT_EQ(run.Output.rfind("tobrin-cli: ", 0), 0u) << run.Output;
  EXPECT_NE(run.Output.find(message), std::string::npos) << run.Output;
  EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    FontFile, CliImportRefusedFile,
    ::testing::Values(
        RefusedFileRun{"Missing",
                       [](const fs::path& dir) {
                         return "--file '" + (dir / "none.ttf").string() + "' --size 12";
                       },
                       "Can't open font file \"FILE/none.ttf\": No such file or directory"},
        RefusedFileRun{"NotAFont",
                       [](const fs::path& dir) {
                         return "--file '" + (dir / "notes.txt").string() + "' --size 12";
                       },
                       "FreeType cannot read font file \"FILE/notes.txt\": unknown file format"},
        RefusedFileRun{"NoSuchFace",
                       [](const fs::path&) {
                         return "--file " +
                                testing::ShellQuote(
                                    testing::InstalledFontFile("DejaVu Sans", "Book")) +
                                " --face 3 --size 12";
                       },
                       "DejaVuSans.ttf\" has no face 3; its faces are numbered from 0 to 0"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin
