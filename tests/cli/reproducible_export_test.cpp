// tobrin-cli export in a firmware build: a fixed time (SOURCE_DATE_EPOCH, printed in UTC) or
// none at all, tags that stay the same from build to build but differ from font to font,
// standard output as the target, and several fonts of one call that can be linked together.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "export/c_source_writer.h"
#include "export/export_stamp.h"
#include "font/font_file.h"
#include "font/glyph_bits.h"
#include "font/unicode_font_file.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;
using testing::ProgramResult;
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;

const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

// 2023-11-14 22:13:20 UTC, 2023-11-15 07:13:20 in the time zone the program runs in.
constexpr const char* kEpoch = "SOURCE_DATE_EPOCH=1700000000";
constexpr const char* kEpochStamp = "2023-11-14 22:13:20 UTC";

// Western and Cyrillic of one face and size: their bitmap arrays get the same names for the
// same tag. The Cyrillic one differs in one pixel of code 200.
std::unique_ptr<FontDocument> DemoFont(int charset) {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Demo_Sans");
  doc->Params = FontParams{8, 10, 9, 0, 0, charset};
  doc->Glyph('A').Pixel(3, 4) = kInk;
  doc->Glyph('A').Width = 4;
  if (charset == 204) doc->Glyph(200).Pixel(1, 1) = kInk;
  return doc;
}

std::string ContentTagOf(const FontDocument& doc, std::string_view outputName) {
  return FormatExportTag(ContentTag(outputName, SerializeFontFile(doc)));
}

class ReproducibleExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(WriteFontFile(*western_, dir_ / "western.tbrn", "GUI_Demo_9_West.c"),
              WriteResult::Written);
    ASSERT_EQ(WriteFontFile(*cyrillic_, dir_ / "cyrillic.tbrn", "GUI_Demo_9_Cyr.c"),
              WriteResult::Written);
  }

  // tobrin-cli in the test folder, with `env` ("NAME=value", or "-u NAME" to unset) in a time
  // zone far from UTC; SOURCE_DATE_EPOCH of the test's own environment is never passed on.
  ProgramResult Cli(std::vector<std::string> env, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"env", "-u", "SOURCE_DATE_EPOCH", "TZ=JST-9"};
    argv.insert(argv.end(), env.begin(), env.end());
    argv.push_back(kCli);
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, dir_.Path());
  }

  TempDir dir_;
  std::unique_ptr<FontDocument> western_ = DemoFont(0);
  std::unique_ptr<FontDocument> cyrillic_ = DemoFont(204);
};

struct StampCase {
  std::string name;
  std::vector<std::string> env;
  std::vector<std::string> options;  // before FONT and OUT
  std::string tag;                   // expected; "auto" for the content tag of out.c
  std::string timeStamp;             // expected
};
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

class StampTest : public ReproducibleExportTest, public ::testing::WithParamInterface<StampCase> {};

// Two builds, one after the other, give the same bytes: exactly those of the writer for the
// expected tag and time stamp.
TEST_P(StampTest, TwoExportsGiveIdenticalBytes) {
  const StampCase& c = GetParam();
  std::vector<std::string> args = {"export"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.insert(args.end(), {"western.tbrn", "first.c"});
  const ProgramResult first = Cli(c.env, args);
  ASSERT_EQ(first.ExitCode, 0) << first.Err;
  fs::create_directory(dir_ / "again");
  args.back() = "again/first.c";
  const ProgramResult second = Cli(c.env, args);
  ASSERT_EQ(second.ExitCode, 0) << second.Err;

  const std::string tag = c.tag == "auto" ? ContentTagOf(*western_, "first.c") : c.tag;
  const std::string bytes = ReadWholeFile(dir_ / "first.c");
  EXPECT_EQ(bytes, BuildCSource(*western_, "first.c", tag, c.timeStamp));
  EXPECT_EQ(ReadWholeFile(dir_ / "again/first.c"), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, StampTest,
    ::testing::Values(
        StampCase{"EpochAndTag", {kEpoch}, {"--tag", "3f0a"}, "3F0A", kEpochStamp},
        StampCase{"EpochAloneTagsByContents", {kEpoch}, {}, "auto", kEpochStamp},
        StampCase{"EpochAndAutoTag", {kEpoch}, {"--tag", "auto"}, "auto", kEpochStamp},
        StampCase{"NoTimestampAndTag", {}, {"--no-timestamp", "--tag=1"}, "0001", ""},
        StampCase{"NoTimestampBeatsTheEpoch", {kEpoch}, {"--no-timestamp"}, "auto", ""},
        StampCase{"AutoTagWithoutEpoch", {}, {"--tag", "auto", "--no-time"}, "auto", ""},
        StampCase{"EpochZero",
                  {"SOURCE_DATE_EPOCH=0"},
                  {"--tag", "7"},
                  "0007",
                  "1970-01-01 00:00:00 UTC"},
        StampCase{"LastSecondOf9999",
                  {"SOURCE_DATE_EPOCH=253402300799"},
                  {"--tag", "FFFFFFFF"},
                  "FFFFFFFF",
                  "9999-12-31 23:59:59 UTC"}),
    [](const ::testing::TestParamInfo<StampCase>& test) { return test.param.name; });

// An empty SOURCE_DATE_EPOCH counts as unset: the local time and the clock's tag, as before.
TEST_F(ReproducibleExportTest, AnEmptyEpochCountsAsUnset) {
  const ProgramResult run = Cli({"SOURCE_DATE_EPOCH="}, {"export", "western.tbrn", "out.c"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::string bytes = ReadWholeFile(dir_ / "out.c");
  EXPECT_EQ(bytes.find(" UTC\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("_" + ContentTagOf(*western_, "out.c") + "_0020["), std::string::npos);
  EXPECT_NE(bytes.find("acDemo_Sans9_"), std::string::npos);
}

// The content tag follows the output name and every byte of the font, and nothing else.
TEST_F(ReproducibleExportTest, TheContentTagSetsFontsAndNamesApart) {
  const std::string westernTag = ContentTagOf(*western_, "font.c");
  EXPECT_NE(westernTag, ContentTagOf(*cyrillic_, "font.c"));
  EXPECT_NE(westernTag, ContentTagOf(*western_, "font2.c"));
  // The same font, read from its own file or made anew, has the same tag.
  const auto same = DemoFont(0);
  same->OutFileName = western_->OutFileName;  // the name the file was saved with
  EXPECT_EQ(westernTag, ContentTagOf(*same, "font.c"));
  auto read = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*read, dir_ / "western.tbrn"), ReadResult::Read);
  EXPECT_EQ(westernTag, ContentTagOf(*read, "font.c"));
}

// A Unicode font's content tag is taken over its own file's bytes, as a code-page font's is.
TEST_F(ReproducibleExportTest, AUnicodeFontIsTaggedByTheBytesOfItsFile) {
  UnicodeFont font;
  font.Params = western_->Params;
  font.FontName = western_->FontName;
  font.Set(U'A', BitsOf(western_->Glyph('A')));
  font.Set(U'\u0416', BitsOf(western_->Glyph('A')));
  ASSERT_EQ(WriteUnicodeFontFile(font, dir_ / "unicode.tbrn", "GUI_Demo_9_U.c"),
            WriteResult::Written);
  const ProgramResult run =
      Cli({}, {"export", "--tag", "auto", "--no-timestamp", "unicode.tbrn", "u.c"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::string file = ReadWholeFile(dir_ / "unicode.tbrn");
  const std::string tag =
      FormatExportTag(ContentTag("u.c", std::as_bytes(std::span(file.data(), file.size()))));
  EXPECT_NE(ReadWholeFile(dir_ / "u.c").find("_" + tag + "_"), std::string::npos) << tag;
}

TEST_F(ReproducibleExportTest, DashWritesTheFileToStandardOutputUnderTheStoredName) {
  const ProgramResult run = Cli({kEpoch}, {"export", "western.tbrn", "-"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out, BuildCSource(*western_, "GUI_Demo_9_West.c",
                                  ContentTagOf(*western_, "GUI_Demo_9_West.c"), kEpochStamp));
  EXPECT_FALSE(fs::exists(dir_ / "GUI_Demo_9_West.c"));
  EXPECT_FALSE(fs::exists(dir_ / "-"));
}

TEST_F(ReproducibleExportTest, AFailingStandardOutputIsAFailedWrite) {
  const ProgramResult run = RunProgram({"sh", "-c", "exec \"$0\" \"$@\" >/dev/full", kCli, "export",
                                        (dir_ / "western.tbrn").string(), "-"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Err.find("standard output: Can't write file"), std::string::npos) << run.Err;
}

// The README's firmware build: Western and Cyrillic of one face and size, exported by one
// call into one folder, compile and link into one program.
TEST_F(ReproducibleExportTest, SeveralFontsIntoAFolderLinkIntoOneProgram) {
  fs::create_directory(dir_ / "gen");
  const ProgramResult run = Cli({kEpoch}, {"export", "-d", "gen", "western.tbrn", "cyrillic.tbrn"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "Wrote gen/GUI_Demo_9_West.c\nWrote gen/GUI_Demo_9_Cyr.c\n");
  EXPECT_EQ(ReadWholeFile(dir_ / "gen/GUI_Demo_9_Cyr.c"),
            BuildCSource(*cyrillic_, "GUI_Demo_9_Cyr.c",
                         ContentTagOf(*cyrillic_, "GUI_Demo_9_Cyr.c"), kEpochStamp));

  std::ofstream(dir_ / "gen/GUI.H") << testing::StandInGuiHeader();
  std::ofstream(dir_ / "gen/main.c")
      << "#include \"GUI.H\"\n"
         "extern const GUI_FONT GUI_Demo_9_West, GUI_Demo_9_Cyr;\n"
         "int main(void) { return GUI_Demo_9_West.YSize == GUI_Demo_9_Cyr.YSize ? 0 : 1; }\n";
  const ProgramResult link = RunProgram(
      {"cc", "-std=c99", "-o", "fonts", "main.c", "GUI_Demo_9_West.c", "GUI_Demo_9_Cyr.c"},
      dir_ / "gen");
  ASSERT_EQ(link.ExitCode, 0) << link.Err;
  EXPECT_EQ(RunProgram({(dir_ / "gen/fonts").string()}).ExitCode, 0);
}

// What the refusal in one call guards against: two calls with one --tag cannot be linked.
TEST_F(ReproducibleExportTest, TwoCallsWithOneTagDefineTheSameArrays) {
  fs::create_directory(dir_ / "gen");
  ASSERT_EQ(Cli({}, {"export", "--tag", "1", "western.tbrn", "gen/w.c"}).ExitCode, 0);
  ASSERT_EQ(Cli({}, {"export", "--tag", "1", "cyrillic.tbrn", "gen/c.c"}).ExitCode, 0);
  std::ofstream(dir_ / "gen/GUI.H") << testing::StandInGuiHeader();
  std::ofstream(dir_ / "gen/main.c") << "int main(void) { return 0; }\n";
  const ProgramResult link =
      RunProgram({"cc", "-std=c99", "-o", "fonts", "main.c", "w.c", "c.c"}, dir_ / "gen");
  EXPECT_NE(link.ExitCode, 0);
  EXPECT_NE(link.Err.find("multiple definition of `acDemo_Sans9_0001_0020'"), std::string::npos)
      << link.Err;

  const ProgramResult refused =
      Cli({}, {"export", "--tag", "1", "-d", "gen", "western.tbrn", "cyrillic.tbrn"});
  EXPECT_EQ(refused.ExitCode, 2);
  EXPECT_NE(refused.Err.find("western.tbrn and cyrillic.tbrn would both have the name "
                             "'acDemo_Sans9_0001_0020'"),
            std::string::npos)
      << refused.Err;
  EXPECT_EQ(refused.Out, "");
}

}  // namespace
}  // namespace tobrin
