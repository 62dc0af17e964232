// tobrin-cli export writes a BDF font when OUT ends in ".bdf", in any case: the writer's own
// text, with the spacing options of the C export applied; other names keep their formats.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/bdf_writer.h"
#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// A small Cyrillic font with a baseline, so the file's encodings and BBX lines depend on the
// settings and the code page read from the .tbrn file.
class ExportBdfTest : public ::testing::Test {
 protected:
  ExportBdfTest() {
    ClearGlyphTable(*doc_);
    StoreText(doc_->FontName, "Demo_Sans");
    doc_->Params = FontParams{6, 8, 10, 0, 0, 204};
    doc_->Settings.BaselineRow = 6;
    for (int code : {0x41, 0xC0, 0xFF}) {  // A, Cyrillic A, Cyrillic ya
      GlyphRecord& record = doc_->Glyph(code);
      record.Pixel(1, 2) = kInk;
      record.Pixel(code % 5, 7) = kInk;
      MeasureGlyph(*doc_, record);
    }
    EXPECT_EQ(WriteFontFile(*doc_, font_, "demo.c"), WriteResult::Written);
  }

  TempDir dir_;
  std::unique_ptr<FontDocument> doc_ = std::make_unique<FontDocument>();
  const std::filesystem::path font_ = dir_ / "demo.tbrn";
};

TEST_F(ExportBdfTest, AnyCaseOfBdfWritesTheWritersText) {
  const std::string expected = BuildBdf(*doc_);
  ASSERT_NE(expected.find("ENCODING 1040\n"), std::string::npos);  // U+0410 from 0xC0
  for (const std::string name : {"font.bdf", "FONT.BDF", "Font.Bdf", "x.c.bdf"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path out = dir_ / name;
    const auto run = RunProgram({kCli, "export", font_.string(), out.string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "Wrote " + out.string() + "\n");
    EXPECT_EQ(ReadWholeFile(out), expected);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "demo.c"));
}

// Glyphs drawn at codes Windows-1251 gives no character go out in the private-use block, and
// the export names them; a font without such glyphs gets no note.
TEST_F(ExportBdfTest, GlyphsAtCodesWithoutACharacterAreNamed) {
  const std::filesystem::path plain = dir_ / "plain.bdf";
  const auto plainRun = RunProgram({kCli, "export", font_.string(), plain.string()});
  EXPECT_EQ(plainRun.Err, "");

  for (int code : {0x7F, 0x98}) {
    doc_->Glyph(code).Pixel(2, 3) = kInk;
    MeasureGlyph(*doc_, doc_->Glyph(code));
  }
  ASSERT_EQ(WriteFontFile(*doc_, font_, "demo.c"), WriteResult::Written);
  const std::filesystem::path out = dir_ / "icons.bdf";
  const auto run = RunProgram({kCli, "export", font_.string(), out.string()});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err,
            "Note: codes 0x7F, 0x98 stand for no character of the code page; written at U+F07F, "
            "U+F098.\n");
  const std::string bdf = ReadWholeFile(out);
  EXPECT_NE(bdf.find("ENCODING 61567\n"), std::string::npos);  // U+F07F
  EXPECT_NE(bdf.find("ENCODING 61592\n"), std::string::npos);  // U+F098
}

// --pitch, --gap and --space space the BDF font as they space the C export, the font file
// untouched.
TEST_F(ExportBdfTest, SpacingOptionsApply) {
  struct Case {
    std::vector<std::string> options;
    SpacingOverride spacing;
  };
  const Case cases[] = {
      {{"--pitch", "fixed"}, {Spacing::Fixed, {}, {}}},
      {{"--gap", "3", "--space", "4"}, {{}, 3, 4}},
  };
  const std::string fontBytes = ReadWholeFile(font_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.front());
    std::vector<std::string> argv = {kCli, "export"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    argv.push_back(font_.string());
    argv.push_back((dir_ / "spaced.bdf").string());
    const auto run = RunProgram(argv);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::string written = ReadWholeFile(dir_ / "spaced.bdf");
    EXPECT_EQ(written, BuildBdf(*doc_, c.spacing));
    EXPECT_NE(written, BuildBdf(*doc_));
  }
  EXPECT_EQ(ReadWholeFile(font_), fontBytes);
}

// Names that merely contain "bdf" still get C source.
TEST_F(ExportBdfTest, OtherNamesGetCSource) {
  for (const std::string name : {"bdf.c", "font.bdf.c", "fontbdf", "font.bd"}) {
    const auto run =
        RunProgram({kCli, "export", "--tag", "1", font_.string(), (dir_ / name).string()});
    EXPECT_EQ(run.ExitCode, 0) << name << run.Err;
    const std::string written = ReadWholeFile(dir_ / name);
    EXPECT_FALSE(written.starts_with("STARTFONT")) << name;
    EXPECT_NE(written.find("GUI_FONT"), std::string::npos) << name;
  }
}

// A write that cannot happen is reported and leaves no file.
TEST_F(ExportBdfTest, UnwritableTargetIsReported) {
  const std::filesystem::path out = dir_ / "missing" / "font.bdf";
  const auto run = RunProgram({kCli, "export", font_.string(), out.string()});
  EXPECT_NE(run.ExitCode, 0);
  EXPECT_NE(run.Err.find("Can't open file for write"), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tobrin
