// Output and face names that the C compiler would refuse: keywords, reserved identifiers, the
// library's own names, the bit-pattern macros, main and the file's own arrays. Each gets an
// identifier of its own, and every such file compiles under -std=c99 -Wall -Werror.

#include "export/c_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/c_source_writer.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/c_source_check.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::RunProgram;
using testing::TempDir;

constexpr std::string_view kTag = "0ABC";

// Written out here rather than taken from the writer, so that a name it forgets shows.
const std::vector<std::string> kCKeywords = {
    "auto",       "break",      "case",           "char",
    "const",      "continue",   "default",        "do",
    "double",     "else",       "enum",           "extern",
    "float",      "for",        "goto",           "if",
    "int",        "long",       "register",       "return",
    "short",      "signed",     "sizeof",         "static",
    "struct",     "switch",     "typedef",        "union",
    "unsigned",   "void",       "volatile",       "while",
    "inline",     "restrict",   "_Bool",          "_Complex",
    "_Imaginary", "_Alignas",   "_Alignof",       "_Atomic",
    "_Generic",   "_Noreturn",  "_Static_assert", "_Thread_local",
    "alignas",    "alignof",    "bool",           "constexpr",
    "false",      "nullptr",    "static_assert",  "thread_local",
    "true",       "typeof",     "typeof_unqual",  "_BitInt",
    "_Decimal32", "_Decimal64", "_Decimal128",    "asm"};

std::unique_ptr<FontDocument> MonoFont() {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Mono");
  doc->Params.FontSize = 9;
  doc->Params.CellWidth = 8;
  doc->Params.CellHeight = 2;
  doc->Glyph('A').Pixel(1, 1) = kInk;
  doc->Glyph('A').Width = 2;
  return doc;
}

// The identifier the file declares its GUI_FONT with.
std::string FontIdentifierOf(const std::string& source) {
  const std::string marker = "extern const GUI_FONT ";
  const std::size_t from = source.find(marker) + marker.size();
  return source.substr(from, source.find(';', from) - from);
}

// Every identifier outside comments and preprocessor lines that the file does not build from
// the output or the face name: the words it takes from C and from the library's header.
std::set<std::string> FixedWordsOf(const std::string& source) {
  std::set<std::string> words;
  std::size_t at = 0;
  auto isStart = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  auto isPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  while (at < source.size()) {
    if (source.compare(at, 2, "/*") == 0) {
      const std::size_t end = source.find("*/", at);
      at = end == std::string::npos ? source.size() : end + 2;
    } else if (source.compare(at, 2, "//") == 0 || (source[at] == '#' && source[at - 1] == '\n')) {
      at = std::min(source.find("\r\n", at), source.size());
    } else if (isStart(source[at]) && (at == 0 || !isPart(source[at - 1]))) {
      std::size_t end = at;
      while (end < source.size() && isPart(source[end])) ++end;
      const std::string word = source.substr(at, end - at);
      if (!word.starts_with("acMono") && !word.starts_with("plain")) words.insert(word);
      at = end;
    } else {
      ++at;
    }
  }
  return words;
}

// The names the writer must not give the font: all of C's keywords, reserved identifiers,
// every word the file takes from C and the library (read from a written file, so a name the
// writer starts to use is covered at once), all 256 bit-pattern macros, main, and the names
// of the file's own arrays.
std::vector<std::string> ForbiddenNames() {
  std::vector<std::string> names = kCKeywords;
  names.insert(names.end(),
               {"__LINE__", "__FILE__", "__STDC__", "_Foo", "__x", "_", "__", "_Pragma", "main"});
  const std::set<std::string> fixed = FixedWordsOf(BuildCSource(*MonoFont(), "plain.c", kTag, ""));
  EXPECT_TRUE(fixed.contains("GUI_FONTTYPE_PROP")) << "the file's words were not found";
  names.insert(names.end(), fixed.begin(), fixed.end());
  for (int value = 0; value < 256; ++value) {
    std::string pattern;
    for (int bit = 7; bit >= 0; --bit) pattern += (value >> bit) & 1 ? 'X' : '_';
    names.push_back(pattern);
  }
  for (int code : {0x20, 0x41, 0xFF}) names.push_back(GlyphArrayName(*MonoFont(), code, kTag));
  return names;
}

TEST(OutBaseNameTest, GivesEveryForbiddenNameAUsableIdentifierOfItsOwn) {
  const auto doc = MonoFont();
  const std::vector<std::string> forbidden = ForbiddenNames();
  ASSERT_GT(forbidden.size(), 256u + kCKeywords.size() + 5);
  const std::set<std::string> forbiddenSet(forbidden.begin(), forbidden.end());
  for (const std::string& name : forbidden) {
    const std::string source = BuildCSource(*doc, name + ".c", kTag, "");
    const std::string id = FontIdentifierOf(source);
    EXPECT_FALSE(forbiddenSet.contains(id)) << name << " gave " << id;
    EXPECT_TRUE(IsUsableCIdentifier(id)) << name << " gave " << id;
    const std::vector<std::string> faults = GeneratedCSourceFaults(source);
    EXPECT_TRUE(faults.empty()) << name << ": " << (faults.empty() ? "" : faults.front());
  }
}

// All the files of the list in one run of the compiler, with the stand-in header.
TEST(OutBaseNameTest, EveryFileOfAForbiddenNameCompilesWithoutWarnings) {
  const auto doc = MonoFont();
  const TempDir dir;
  std::ofstream(dir / "GUI.H", std::ios::binary) << testing::StandInGuiHeader();
  std::vector<std::string> compile = {
      "cc",      "-std=c99",         "-Wall",         "-Wextra",
      "-Werror", "-pedantic-errors", "-fsyntax-only", "-I" + dir.Path().string()};
  int number = 0;
  for (const std::string& name : ForbiddenNames()) {
    const std::string file = (dir / ("font" + std::to_string(number++) + ".c")).string();
    ASSERT_EQ(WriteCSource(*doc, file, name + ".c", 0x0ABC), WriteResult::Written);
    compile.push_back(file);
  }
  const testing::ProgramResult compiled = RunProgram(compile);
  EXPECT_EQ(compiled.ExitCode, 0) << compiled.Err.substr(0, 4000);
}

struct BaseNameCase {
  std::string outputName;
  std::string identifier;
};
void PrintTo(const BaseNameCase& c, std::ostream* os) { *os << c.outputName; }

class OutBaseNameRuleTest : public ::testing::TestWithParam<BaseNameCase> {};

TEST_P(OutBaseNameRuleTest, KeepsOrdinaryNamesAndMendsTheOthers) {
  const std::vector<std::string> arrays = {"acMono9_0ABC_0041", "acMono9_0ABC_0042"};
  EXPECT_EQ(OutBaseName(GetParam().outputName, arrays), GetParam().identifier);
}

INSTANTIATE_TEST_SUITE_P(
    Names, OutBaseNameRuleTest,
    ::testing::Values(
        // Ordinary names stay as they were.
        BaseNameCase{"GUI_FontMono_8_0.c", "GUI_FontMono_8_0"},
        BaseNameCase{"font.old.c", "font_old"}, BaseNameCase{"integer.c", "integer"},
        BaseNameCase{"Int.c", "Int"}, BaseNameCase{"mainfont.c", "mainfont"},
        BaseNameCase{"GUI_FONTS.c", "GUI_FONTS"}, BaseNameCase{"XXXXXXX.c", "XXXXXXX"},
        BaseNameCase{"XXXXXXXXX.c", "XXXXXXXXX"}, BaseNameCase{"8x13.c", "_8x13"},
        BaseNameCase{"_font.c", "_font"}, BaseNameCase{"acMono9_0ABC_0043.c", "acMono9_0ABC_0043"},
        // Keywords, the library's names, bit patterns, main and the file's arrays get "_".
        BaseNameCase{"int.c", "int_"}, BaseNameCase{"const.c", "const_"},
        BaseNameCase{"GUI_FONT.c", "GUI_FONT_"}, BaseNameCase{"GUI_FLASH.c", "GUI_FLASH_"},
        BaseNameCase{"GUI_FONTTYPE_PROP.c", "GUI_FONTTYPE_PROP_"},
        BaseNameCase{"X_______.c", "X________"}, BaseNameCase{"XXXXXXXX", "XXXXXXXX_"},
        BaseNameCase{"main.c", "main_"}, BaseNameCase{"acMono9_0ABC_0041.c", "acMono9_0ABC_0041_"},
        // A reserved start, and "_" alone (whose "_Prop" and "__..._CharInfo" would be
        // reserved), get "font" in front.
        BaseNameCase{"_Bool.c", "font_Bool"}, BaseNameCase{"__LINE__.c", "font__LINE__"},
        BaseNameCase{"________.c", "font________"}, BaseNameCase{".c", "font_"},
        BaseNameCase{"", "font_"}, BaseNameCase{"\xF8\xF0\xE8\xF4\xF2.c", "font_____"}));

TEST(IsUsableCIdentifierTest, RefusesWhatCannotNameTheFont) {
  for (const std::string_view id :
       {"font", "GUI_FontMono_8_0", "_8x13", "_x", "int_", "main_", "X", "_"})
    EXPECT_TRUE(IsUsableCIdentifier(id)) << id;
  for (const std::string_view id :
       {"", "8x", "a-b", "a b", "int", "_Bool", "__x", "__", "GUI_CHARINFO", "GUI_FONT_PROP",
        "________", "XXXXXXXX", "main"})
    EXPECT_FALSE(IsUsableCIdentifier(id)) << id;
}

// "??/" at the end of a comment line is a trigraph for "\", which joins the next line to the
// comment: -Wall warns, so the file did not build under -Werror.
TEST(CommentTextTest, WritesNoTrigraph) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a?\?/", "a?_?/"}, {"?\??", "?_?_?"}, {"?\?=x?\?(", "?_?=x?_?("}, {"?x?", "?x?"}};
  for (const auto& [text, safe] : cases) EXPECT_EQ(CommentText(text), safe) << text;
}

TEST(CommentTextTest, AFaceAndOutputNameEndingInATrigraphCompile) {
  auto doc = MonoFont();
  StoreText(doc->FontName, "Mono?\?/");
  const TempDir dir;
  ASSERT_EQ(WriteCSource(*doc, dir / "font.c", "what?\?/", 0x3F0A), WriteResult::Written);
  testing::CRoundTripOptions options;
  options.CompilerFlags = {"-std=c99", "-Wall", "-Werror"};
  const testing::CFontReadBack font = testing::CompileAndReadBack(dir / "font.c", options);
  ASSERT_TRUE(font.Ok()) << font.Diagnostics;
  EXPECT_EQ(font.Glyphs.at('A').Rows, testing::ExpectedRows(doc->Glyph('A'), 8, 2));
}

// Some of the mended names through the whole round trip: the font read back through the
// identifier the file declares.
TEST(OutBaseNameTest, MendedNamesReadBackThroughTheirIdentifier) {
  const auto doc = MonoFont();
  for (const std::string name :
       {"int.c", "__LINE__.c", "GUI_FONT.c", "X_______.c", "main.c", "acMono9_3F0A_0041.c"}) {
    const TempDir dir;
    ASSERT_EQ(WriteCSource(*doc, dir / "font.c", name, 0x3F0A), WriteResult::Written);
    const testing::CFontReadBack font = testing::CompileAndReadBack(dir / "font.c");
    ASSERT_TRUE(font.Ok()) << name << ": " << font.Diagnostics;
    EXPECT_EQ(font.Glyphs.size(), 224u) << name;
    EXPECT_EQ(font.Glyphs.at('A').Rows, testing::ExpectedRows(doc->Glyph('A'), 8, 2)) << name;
  }
}

}  // namespace
}  // namespace tobrin
