// The texts that go into a generated file's comments and strings (the face name, the output
// name) follow one rule: bidirectional control characters and control bytes become "_". No
// format, for a code-page font or a Unicode font, carries a bidirectional control, and the C
// headers compile with GCC's -Wbidi-chars=any as an error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/c_names.h"
#include "export/file_formats.h"
#include "tests/support/export_check.h"
#include "tests/support/gfx_display.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

// U+202A..U+202E, U+2066..U+2069, U+200E, U+200F and U+061C, each as its UTF-8.
const std::vector<std::string> kBidiControls = {"\u202A", "\u202B", "\u202C", "\u202D",
                                                "\u202E", "\u2066", "\u2067", "\u2068",
                                                "\u2069", "\u200E", "\u200F", "\u061C"};

std::string EveryBidiControl() {
  std::string all;
  for (const std::string& control : kBidiControls) all += control;
  return all;
}

struct TextCase {
  std::string Name;
  std::string Text;
  std::string Plain;    // PlainText's answer
  std::string Comment;  // CommentText's answer
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.Name; }

class PlainTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PlainTextTest, BidirectionalControlsAndControlBytesBecomeUnderscores) {
  EXPECT_EQ(PlainText(GetParam().Text), GetParam().Plain);
  EXPECT_EQ(CommentText(GetParam().Text), GetParam().Comment);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainTextTest,
    ::testing::Values(
        TextCase{"EachBidiControl", EveryBidiControl(), std::string(12, '_'), std::string(12, '_')},
        TextCase{"BetweenLetters", "Ev\u202Eil \u2066x\u2069", "Ev_il _x_", "Ev_il _x_"},
        // U+202F, U+2065, U+061B and U+200D lie next to the controls and are no controls.
        TextCase{"NeighboursStay", "\u202F\u2065\u061B\u200D\u2029",
                 "\u202F\u2065\u061B\u200D\u2029", "\u202F\u2065\u061B\u200D\u2029"},
        TextCase{"ControlBytes", "a\tb\x7f\r\n", "a_b___", "a_b___"},
        TextCase{"CutSequence", "x\xE2\x80", "x\xE2\x80", "x\xE2\x80"},
        TextCase{"CommentDelimitersAroundAControl", "*\u202E/ /\u2066*", "*_/ /_*", "*_/ /_*"},
        TextCase{"CommentDelimiters", "a*/b/*c?\?/", "a*/b/*c?\?/", "a*_/b/_*c?_?/"}),
    [](const ::testing::TestParamInfo<TextCase>& test) { return test.param.Name; });

struct FormatCase {
  std::string Id;
  bool Unicode;
};
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.Id << (c.Unicode ? " Unicode" : "");
}

class GeneratedFileTextTest : public ::testing::TestWithParam<FormatCase> {
 protected:
  // The file of a font whose face name and output name hold every bidirectional control.
  ExportResult Export(const std::string& outputName) {
    doc_ = CodePageFixture(0);
    const std::string name = "Evil" + EveryBidiControl() + "Name";
    StoreText(doc_->FontName, name);
    unicode_.Params = doc_->Params;
    unicode_.Settings = doc_->Settings;
    StoreText(unicode_.FontName, name);
    std::vector<UnicodeChar> chars;
    for (char32_t c = 'A'; c <= 'Z'; ++c)
      chars.push_back({c, BitsOf(doc_->Glyph(static_cast<int>(c)))});
    chars.push_back({0x416, BitsOf(doc_->Glyph('X'))});
    EXPECT_TRUE(unicode_.Assign(chars));
    ExportJob job;
    job.Doc = doc_.get();
    job.OutputName = outputName;
    job.Unicode = GetParam().Unicode ? &unicode_ : nullptr;
    return FindFileFormat(GetParam().Id)->Write(job);
  }

  std::unique_ptr<FontDocument> doc_;
  UnicodeFont unicode_;
};

TEST_P(GeneratedFileTextTest, NoBidirectionalControlReachesTheFile) {
  const FileFormat* format = FindFileFormat(GetParam().Id);
  ASSERT_NE(format, nullptr);
  const std::string outputName = "out" + kBidiControls[4] + std::string(format->Extensions[0]);
  const ExportResult result = Export(outputName);
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  for (const std::string& control : kBidiControls)
    EXPECT_EQ(result.Bytes.find(control), std::string::npos) << ::testing::PrintToString(control);
  // The rest of the name stays.
  EXPECT_NE(result.Bytes.find("Evil"), std::string::npos);
  EXPECT_NE(result.Bytes.find("Name"), std::string::npos);
}

std::vector<FormatCase> TextFormats() {
  std::vector<FormatCase> cases;
  for (const FileFormat& format : FileFormats()) {
    if (format.Id == "bmp") continue;  // a picture, no text
    cases.push_back({std::string(format.Id), false});
    cases.push_back({std::string(format.Id), true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, GeneratedFileTextTest, ::testing::ValuesIn(TextFormats()),
                         [](const ::testing::TestParamInfo<FormatCase>& test) {
                           return test.param.Id + (test.param.Unicode ? "Unicode" : "CodePage");
                         });

class GeneratedHeaderTextTest : public GeneratedFileTextTest {};

// The compiler's own check of the C headers, with every warning an error.
TEST_P(GeneratedHeaderTextTest, TheHeaderCompilesUnderTheBidiCheck) {
  const ExportResult result = Export("font" + kBidiControls[0] + ".h");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  TempDir dir;
  WriteFile(dir / "gfx.h", kGfxDeclarations);
  WriteFile(dir / "font.h", result.Bytes);
  WriteFile(dir / "use.c", "#include \"gfx.h\"\n#include \"font.h\"\n");
  std::vector<std::string> flags = StrictCFlags();
  flags.push_back("-Wbidi-chars=any");
  EXPECT_EQ(CCompileProblems(dir.Path(), "use.c", flags), "");
}

INSTANTIATE_TEST_SUITE_P(Headers, GeneratedHeaderTextTest,
                         ::testing::Values(FormatCase{"gfx", false}, FormatCase{"gfx", true},
                                           FormatCase{"raw", false}, FormatCase{"raw", true}),
                         [](const ::testing::TestParamInfo<FormatCase>& test) {
                           return test.param.Id + (test.param.Unicode ? "Unicode" : "CodePage");
                         });

}  // namespace
}  // namespace tobrin
