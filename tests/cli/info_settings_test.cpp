// tobrin-cli info on fonts with and without stored settings: the settings in effect, each
// marked "(default)" where the file stores none, and the flash the exported font takes.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "font/font_file.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// A 12 x 16 cell with letters of width 6 (one byte a row) and one of width 12 (two bytes).
std::unique_ptr<FontDocument> MonoFont() {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Mono");
  doc->Params = FontParams{12, 16, 12, 0, 0, 0};
  for (int code = 'A'; code <= 'Z'; ++code) {
    doc->Glyph(code).Pixel(5, 10) = kInk;
    MeasureGlyph(*doc, doc->Glyph(code));
  }
  doc->Glyph('W').Pixel(11, 3) = kInk;
  MeasureGlyph(*doc, doc->Glyph('W'));
  return doc;
}

// The lines after "Glyphs with ink".
std::string SettingsLines(const std::string& info) {
  const std::size_t from = info.find("Baseline row:");
  return from == std::string::npos ? info : info.substr(from);
}

class InfoSettingsTest : public ::testing::Test {
 protected:
  ProgramResult Info(FontDocument& doc) {
    EXPECT_EQ(WriteFontFile(doc, dir_ / "font.tbrn", "mono.c"), WriteResult::Written);
    return RunProgram({kCli, "info", (dir_ / "font.tbrn").string()});
  }

  TempDir dir_;
};

// Bitmaps: 223 codes of one byte a row and 'W' of two, 16 rows; 224 entries of 8 bytes.
constexpr char kRomLine[] =
    "ROM: 5416 bytes on a 32-bit target (bitmaps 3600, character info 1792, font structures 24)\n";

TEST_F(InfoSettingsTest, ShowsStoredSettingsAsTheExportAppliesThem) {
  auto doc = MonoFont();
  doc->Settings = FontSettings{13, Spacing::Fixed, 7, 0, 5};
  const ProgramResult run = Info(*doc);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(SettingsLines(run.Out), std::string("Baseline row: 13\n"
                                                "Pitch: fixed\n"
                                                "Fixed advance: 7\n"
                                                "Gap: 0\n"
                                                "Space advance: 5\n") +
                                        kRomLine);
}

TEST_F(InfoSettingsTest, MarksTheDefaultsOfFieldsNotStored) {
  auto doc = MonoFont();
  doc->Settings.BaselineRow = 12;
  doc->Settings.Gap = 2;
  const ProgramResult run = Info(*doc);
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  // A fixed advance of the cell width plus the gap; a space of a third of the cell width.
  EXPECT_EQ(SettingsLines(run.Out), std::string("Baseline row: 12\n"
                                                "Pitch: proportional (default)\n"
                                                "Fixed advance: 14 (default)\n"
                                                "Gap: 2\n"
                                                "Space advance: 4 (default)\n") +
                                        kRomLine);
}

TEST_F(InfoSettingsTest, JunkInTheSettingsBlockShowsTheDefaults) {
  auto doc = MonoFont();
  ASSERT_EQ(WriteFontFile(*doc, dir_ / "clean.tbrn", "mono.c"), WriteResult::Written);
  const ProgramResult clean = RunProgram({kCli, "info", (dir_ / "clean.tbrn").string()});
  {
    std::fstream file(dir_ / "clean.tbrn", std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(40);
    file.write("TBS\x01\xff\xff\xff\xff\xff\xff", 10);  // every field marked, none valid
  }
  const ProgramResult junk = RunProgram({kCli, "info", (dir_ / "clean.tbrn").string()});
  ASSERT_EQ(junk.ExitCode, 0) << junk.Err;
  EXPECT_EQ(junk.Out, clean.Out);
  EXPECT_EQ(SettingsLines(junk.Out), std::string("Baseline row: not set\n"
                                                 "Pitch: proportional (default)\n"
                                                 "Fixed advance: 13 (default)\n"
                                                 "Gap: 1 (default)\n"
                                                 "Space advance: 4 (default)\n") +
                                         kRomLine);
}

}  // namespace
}  // namespace tobrin
