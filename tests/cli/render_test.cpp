// tobrin-cli render: the PNG it writes, read back with libpng, is the drawing core's picture of
// the text pixel for pixel; --scale and --display size it; a text too wide or too tall for the
// display exits with 3; bad command lines exit with 2 and missing files with 1, writing nothing.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/palette.h"
#include "draw/text_line.h"
#include "font/advance_rule.h"
#include "font/code_page_encoding.h"
#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// A PNG as libpng reads it, converted to 8-bit RGB.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  draw::Rgb At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           3;
    return draw::RgbOf(rgb[at], rgb[at + 1], rgb[at + 2]);
  }
};

std::optional<RgbPicture> ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  RgbPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return picture;
}

// A 6 x 8 font with three glyphs: 'A' a full-height bar in columns 0 and 1, 'B' a dot at
// (3, 5), 'i' a dot at (0, 2) over a stem in column 0 from row 4; the stored baseline at row 6.
void FillDemoFont(FontDocument& doc) {
  ClearGlyphTable(doc);
  StoreText(doc.FontName, "Demo_Sans");
  doc.Params = FontParams{6, 8, 10, 0, 0, 0};
  for (int y = 0; y < 8; ++y) doc.Glyph('A').Pixel(0, y) = doc.Glyph('A').Pixel(1, y) = kInk;
  doc.Glyph('B').Pixel(3, 5) = kInk;
  doc.Glyph('i').Pixel(0, 2) = kInk;
  for (int y = 4; y < 8; ++y) doc.Glyph('i').Pixel(0, y) = kInk;
  for (GlyphRecord& glyph : doc.Glyphs) MeasureGlyph(doc, glyph);
  doc.Settings.BaselineRow = 6;
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    FillDemoFont(*doc_);
    EXPECT_EQ(WriteFontFile(*doc_, font_, "demo.c"), WriteResult::Written);
  }

  ProgramResult Render(std::vector<std::string> args) {
    args.insert(args.begin(), {kCli, "render"});
    return RunProgram(args);
  }

  // The drawing core's own picture of the text.
  draw::TextPreview CorePreview(const std::string& text, const draw::PreviewOptions& options) {
    const EncodedText encoded = EncodeText(doc_->Params.Charset, text);
    return draw::RenderTextPreview(*doc_, encoded.Codes, AdvanceRuleOf(*doc_), options);
  }

  TempDir dir_;
  std::filesystem::path font_ = dir_ / "demo.tbrn";
  std::filesystem::path out_ = dir_ / "line.png";
  std::unique_ptr<FontDocument> doc_ = std::make_unique<FontDocument>();
};

void ExpectSamePicture(const RgbPicture& png, const draw::Surface& core) {
  ASSERT_EQ(png.width, core.Width());
  ASSERT_EQ(png.height, core.Height());
  int mismatches = 0;
  for (int y = 0; y < core.Height(); ++y) {
    for (int x = 0; x < core.Width(); ++x) {
      if (png.At(x, y) != draw::ColourOf(core.Pixel(x, y)) && ++mismatches <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

struct PictureCase {
  std::string name;
  std::string text;
  std::vector<std::string> options;
  int zoom;
  int displayWidth, displayHeight;
  int pictureWidth, pictureHeight;  // counted by hand: border, then max(display, line) x zoom
  int exitCode;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class RenderPictureTest : public RenderTest, public ::testing::WithParamInterface<PictureCase> {};

// "AB" is 'A' (2 columns, gap 1) then 'B' (4 columns): 7 columns, 8 rows; "AiA" 2+1, 1+1, 2.
TEST_P(RenderPictureTest, PngIsTheCorePicturePixelForPixel) {
  const PictureCase& c = GetParam();
  std::vector<std::string> args = {font_.string(), c.text, "-o", out_.string()};
  args.insert(args.end(), c.options.begin(), c.options.end());

  const ProgramResult run = Render(args);

  EXPECT_EQ(run.ExitCode, c.exitCode) << run.Err;
  EXPECT_EQ(run.Out, "");
  const std::optional<RgbPicture> png = ReadPng(out_);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, c.pictureWidth);
  EXPECT_EQ(png->height, c.pictureHeight);
  const draw::TextPreview core = CorePreview(
      c.text, {.DisplayWidth = c.displayWidth, .DisplayHeight = c.displayHeight, .Zoom = c.zoom});
  EXPECT_EQ(core.Overflows, c.exitCode == 3);
  ExpectSamePicture(*png, core.Picture);

  // 'A' fills device columns 0 and 1 of every row: black zoom x zoom squares at the top-left.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 2 * c.zoom; ++x) {
      const draw::Rgb ink = png->At(1 + x, 1 + y * c.zoom);
      EXPECT_TRUE(ink == 0x000000 || ink == draw::kOutsideInk) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, RenderPictureTest,
    ::testing::Values(
        PictureCase{"Defaults", "AB", {}, 1, 128, 64, 130, 66, 0},
        PictureCase{"Scale3", "AB", {"--scale", "3"}, 3, 128, 64, 386, 194, 0},
        PictureCase{"Display", "AB", {"--display", "20x9"}, 1, 20, 9, 22, 11, 0},
        PictureCase{
            "ScaleAndDisplay", "AiA", {"--display=40X10", "--scale=8"}, 8, 40, 10, 322, 82, 0},
        PictureCase{"ExactFit", "AB", {"--display", "7x8", "--scale", "2"}, 2, 7, 8, 16, 18, 0},
        PictureCase{"TooWide", "AB", {"--display", "6x8", "--scale", "2"}, 2, 6, 8, 16, 18, 3},
        PictureCase{"TooTall", "AB", {"--display", "7x7"}, 1, 7, 7, 9, 10, 3}),
    [](const ::testing::TestParamInfo<PictureCase>& test) { return test.param.name; });

// The warning says by how much; the picture shows the part beyond the display in red.
TEST_F(RenderTest, OverflowWarnsAndExitsWithThree) {
  const ProgramResult run =
      Render({font_.string(), "ABAB", "-o", out_.string(), "--display", "10x8"});

  EXPECT_EQ(run.ExitCode, 3);
  // 'A' at 0, 'B' at 3, 'A' at 8, 'B' at 11 with its dot at (14, 5): 15 columns.
  EXPECT_EQ(run.Err,
            "tobrin-cli: warning: the text takes 15 x 8 pixels and does not fit the 10 x 8 "
            "display\n");
  const std::optional<RgbPicture> png = ReadPng(out_);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->At(1 + 8, 1), 0x000000u);
  EXPECT_EQ(png->At(1 + 14, 1 + 5), draw::kOutsideInk);
  EXPECT_EQ(png->At(1 + 10, 1), draw::kOutsidePaper);
}

struct LinesCase {
  std::string name;
  std::vector<std::string> args;  // after FONT; TEXTFILE stands for a file holding `fileText`
  std::string fileText;
  std::string drawn;  // the text the core draws for the same picture
  int exitCode;
  std::string warnings;
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class RenderLinesTest : public RenderTest, public ::testing::WithParamInterface<LinesCase> {};

// Line breaks come as "\n" typed in TEXT, as a real line break, or from --text-file; each line
// is checked against the display's width and all of them against its height (8 rows a line).
TEST_P(RenderLinesTest, DrawsLineUnderLineAndChecksEachLine) {
  const LinesCase& c = GetParam();
  const std::filesystem::path textFile = dir_ / "text.txt";
  std::ofstream(textFile, std::ios::binary) << c.fileText;
  std::vector<std::string> args = {font_.string()};
  for (const std::string& arg : c.args) args.push_back(arg == "TEXTFILE" ? textFile.string() : arg);
  args.insert(args.end(), {"-o", out_.string()});
  const ProgramResult run = Render(args);

  EXPECT_EQ(run.ExitCode, c.exitCode);
  EXPECT_EQ(run.Err, c.warnings);
  const std::optional<RgbPicture> png = ReadPng(out_);
  ASSERT_TRUE(png);
  draw::PreviewOptions options;
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--display") {
      options.DisplayWidth = std::stoi(args[i + 1]);
      options.DisplayHeight = std::stoi(args[i + 1].substr(args[i + 1].find('x') + 1));
    }
  }
  ExpectSamePicture(*png, CorePreview(c.drawn, options).Picture);
}

// "AB" is 7 columns, "ABAB" 15; a line is 8 rows high.
INSTANTIATE_TEST_SUITE_P(
    Texts, RenderLinesTest,
    ::testing::Values(
        LinesCase{"EscapedBreak", {"AB\\nA"}, "", "AB\nA", 0, ""},
        LinesCase{"RealBreak", {"AB\nA"}, "", "AB\nA", 0, ""},
        LinesCase{"EscapedBackslashIsNoBreak", {"A\\\\nA"}, "", "A\\nA", 0, ""},
        LinesCase{"TextFile", {"--text-file", "TEXTFILE"}, "AB\nA\n", "AB\nA\n", 0, ""},
        LinesCase{"SecondLineTooWide",
                  {"AB\\nABAB", "--display", "10x16"},
                  "",
                  "AB\nABAB",
                  3,
                  "tobrin-cli: warning: line 2 is 15 pixels wide and does not fit the 10 x 16 "
                  "display\n"},
        LinesCase{"ThreeLinesTooHigh",
                  {"A\\nA\\nA", "--display", "10x16"},
                  "",
                  "A\nA\nA",
                  3,
                  "tobrin-cli: warning: the 3 lines take 24 rows and do not fit the 10 x 16 "
                  "display\n"}),
    [](const ::testing::TestParamInfo<LinesCase>& test) { return test.param.name; });

// A character the code page lacks is drawn as a box and named once; it is no failure.
TEST_F(RenderTest, CharactersOutsideTheCodePageAreBoxesWithAWarning) {
  const std::string text = "A\u03A9B\u03A9";  // Omega is not in the Western code page
  const ProgramResult run = Render({font_.string(), text, "-o", out_.string()});

  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "tobrin-cli: warning: the font's code page lacks '\u03A9', drawn as boxes\n");
  const std::optional<RgbPicture> png = ReadPng(out_);
  ASSERT_TRUE(png);
  ExpectSamePicture(*png, CorePreview(text, {}).Picture);
}

// The text is taken as UTF-8 through the code page: "é" is Western code 0xE9, one glyph.
TEST_F(RenderTest, TextGoesThroughTheCodePage) {
  for (int y = 0; y < 8; ++y) doc_->Glyph(0xE9).Pixel(2, y) = kInk;
  MeasureGlyph(*doc_, doc_->Glyph(0xE9));
  ASSERT_EQ(WriteFontFile(*doc_, font_, "demo.c"), WriteResult::Written);

  const ProgramResult run = Render({font_.string(), "\u00E9A", "-o", out_.string()});

  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  const std::optional<RgbPicture> png = ReadPng(out_);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->At(1 + 2, 1), 0x000000u);  // é's column 2
  EXPECT_EQ(png->At(1 + 4, 1), 0x000000u);  // then 'A' at 3 + gap 1
  ExpectSamePicture(*png, CorePreview("\u00E9A", {}).Picture);
}

struct BadCase {
  std::string name;
  std::vector<std::string> args;  // FONT, OUT and README stand for those files' paths
  int exitCode;
  std::string message;  // the first line of stderr
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class RenderBadLineTest : public RenderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(RenderBadLineTest, RefusedWithItsExitCodeAndNoPicture) {
  const BadCase& c = GetParam();
  const std::map<std::string, std::string> paths = {
      {"FONT", font_.string()}, {"OUT", out_.string()}, {"README", TOBRIN_SOURCE_DIR "/README.md"}};
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(paths.contains(arg) ? paths.at(arg) : arg);
  const ProgramResult run = Render(args);

  EXPECT_EQ(run.ExitCode, c.exitCode);
  std::string first = run.Err.substr(0, run.Err.find('\n'));
  for (const auto& [name, path] : paths) {
    for (std::size_t at; (at = first.find(path)) != std::string::npos;) {
      first.replace(at, path.size(), name);
    }
  }
  EXPECT_EQ(first, "tobrin-cli: " + c.message);
  EXPECT_EQ(run.Out, "");
  EXPECT_FALSE(std::filesystem::exists(out_));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RenderBadLineTest,
    ::testing::Values(
        BadCase{"Nothing", {}, 2, "render needs a font file and a text"},
        BadCase{"NoText", {"FONT", "-o", "OUT"}, 2, "render needs a font file and a text"},
        BadCase{"TwoTexts",
                {"FONT", "A", "B", "-o", "OUT"},
                2,
                "render takes one font file and one text; quote a text with spaces"},
        BadCase{"NoOutput", {"FONT", "AB"}, 2, "render needs -o OUT.png"},
        BadCase{"TextAndTextFile",
                {"FONT", "AB", "--text-file", "README", "-o", "OUT"},
                2,
                "render takes its text from TEXT or from --text-file, not from both"},
        BadCase{"TextFileMissing",
                {"FONT", "--text-file", "missing.txt", "-o", "OUT"},
                1,
                "missing.txt: No such file or directory"},
        BadCase{"OutputAFont",
                {"FONT", "AB", "-o", "other.tbrn"},
                2,
                "the picture would overwrite a font: other.tbrn"},
        BadCase{"ScaleZero",
                {"FONT", "AB", "-o", "OUT", "--scale", "0"},
                2,
                "--scale takes a whole number from 1 to 8"},
        BadCase{"ScaleNine",
                {"FONT", "AB", "-o", "OUT", "--scale", "9"},
                2,
                "--scale takes a whole number from 1 to 8"},
        BadCase{"ScaleWord",
                {"FONT", "AB", "-o", "OUT", "--scale", "two"},
                2,
                "--scale takes a whole number from 1 to 8"},
        BadCase{
            "ScaleMissing", {"FONT", "AB", "-o", "OUT", "--scale"}, 2, "--scale needs a number"},
        BadCase{"DisplayOneSide",
                {"FONT", "AB", "-o", "OUT", "--display", "128"},
                2,
                "--display takes a size WxH, each side from 1 to 4096, e.g. 128x64"},
        BadCase{"DisplayZero",
                {"FONT", "AB", "-o", "OUT", "--display", "0x64"},
                2,
                "--display takes a size WxH, each side from 1 to 4096, e.g. 128x64"},
        BadCase{"DisplayTooLarge",
                {"FONT", "AB", "-o", "OUT", "--display", "128x4097"},
                2,
                "--display takes a size WxH, each side from 1 to 4096, e.g. 128x64"},
        BadCase{"DisplayNegative",
                {"FONT", "AB", "-o", "OUT", "--display", "-5x10"},
                2,
                "--display takes a size WxH, each side from 1 to 4096, e.g. 128x64"},
        // The display the README allows, at a scale it allows, may still make too large a
        // picture: the reason is the picture's bound, not the text.
        BadCase{"DisplayTooLargeAtThisScale",
                {"FONT", "AB", "-o", "OUT", "--display", "2048x2048", "--scale", "8"},
                2,
                "the 2048 x 2048 display at scale 8 would make a picture of 16384 x 16384 "
                "pixels; render draws at most 67108864 pixels (8192 x 8192): give a smaller "
                "--scale or --display"},
        BadCase{
            "TextTooLongAtThisScale",
            {"FONT", std::string(3000, 'A'), "-o", "OUT", "--display", "1024x1024", "--scale", "8"},
            2,
            "the text is too long to draw: its picture would be 71992 pixels wide"},
        BadCase{
            "UnknownOption", {"FONT", "AB", "-o", "OUT", "--grid"}, 2, "unknown option '--grid'"},
        BadCase{"MissingFont",
                {"missing.tbrn", "AB", "-o", "OUT"},
                1,
                "missing.tbrn: Can't open file for read"},
        BadCase{"NotAFont", {"README", "AB", "-o", "OUT"}, 1, "README: File format not supported"},
        BadCase{"OutputFolderMissing",
                {"FONT", "AB", "-o", "no/such/folder/line.png"},
                1,
                "no/such/folder/line.png: Can't open file for write"}),
    [](const ::testing::TestParamInfo<BadCase>& test) { return test.param.name; });

// --help is the command's own, on stdout, with the exit codes.
TEST(RenderHelp, HelpNamesTheUsageAndTheOverflowExitCode) {
  const ProgramResult run = RunProgram({kCli, "render", "--help"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')),
            "usage: tobrin-cli render FONT.tbrn|- TEXT -o OUT.png|- [--scale N] [--display WxH]");
  EXPECT_NE(run.Out.find("3 the text does not fit the display"), std::string::npos);
  const ProgramResult all = RunProgram({kCli, "--help"});
  EXPECT_NE(all.Out.find("tobrin-cli render FONT.tbrn|- TEXT"), std::string::npos);
}

}  // namespace
}  // namespace tobrin
