// The compiler-free reading of a generated file that the fuzz target relies on: it passes what
// the writer writes and finds each fault that a name gone wrong would bring.

#include "tests/support/c_source_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/c_source_writer.h"

namespace tobrin {
namespace {

// The names the fault cases search for come from these values: font name, size 9 and tag give
// acMono9_0ABC_0041 for 'A' (0x41), and "plain.c" gives the identifier plain. Changing any of them
// breaks the search strings below.
std::string GoodSource() {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  StoreText(doc->FontName, "Mono");
  doc->Params.FontSize = 9;
  doc->Params.CellHeight = 3;
  doc->Glyph('A').Pixel(0, 1) = kInk;
  doc->Glyph('A').Width = 1;
  return BuildCSource(*doc, "plain.c", "0ABC", "now");
}

// The search goes on behind the inserted text, because a replacement may contain what it replaces:
// GUI_FONTTYPE_PROP becomes GUI_FONTTYPE_PROPX, and a search from the same place would find it
// again without end. The searched text must not be empty.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(GeneratedCSourceFaultsTest, FindsNoneInWhatTheWriterWrites) {
  EXPECT_EQ(GeneratedCSourceFaults(GoodSource()), std::vector<std::string>{});
}

struct FaultCase {
  std::string name;
  std::string from;  // every occurrence in the good file
  std::string to;
  std::string fault;  // a part of the text that must be reported
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class GeneratedCSourceFaultTest : public ::testing::TestWithParam<FaultCase> {};

// One replacement may cause several faults, so the reports are joined and only the expected part
// has to appear among them.
TEST_P(GeneratedCSourceFaultTest, ReportsIt) {
  const FaultCase& c = GetParam();
  const std::string good = GoodSource();
  ASSERT_NE(good.find(c.from), std::string::npos) << "the case changes nothing";
  const std::vector<std::string> faults = GeneratedCSourceFaults(ReplaceAll(good, c.from, c.to));
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_NE(all.find(c.fault), std::string::npos) << all;
}

// Small details in the search strings limit what is hit. "GUI_FONT plain;" with its semicolon
// matches the extern line but not the definition, which goes on with " = {". The blank after
// &acMono9_0ABC_0041 ties it to the table entry, and "0041\r\n" to the end of the array's line
// comment. The question marks of the trigraph case are escaped so that this source holds no
// trigraph itself.
INSTANTIATE_TEST_SUITE_P(
    Faults, GeneratedCSourceFaultTest,
    ::testing::Values(
        FaultCase{"KeywordAsFontName", "plain", "int", "int is not usable"},
        FaultCase{"ReservedFontName", "plain", "__LINE__", "__LINE__ is not usable"},
        FaultCase{"LibraryNameAsFontName", "plain", "GUI_FONT", "GUI_FONT is not usable"},
        FaultCase{"BitPatternAsFontName", "plain", "X_______", "X_______ is not usable"},
        FaultCase{"MainAsFontName", "plain", "main", "main is not usable"},
        FaultCase{"ArrayNameAsFontName", "plain", "acMono9_0ABC_0041", "defined twice"},
        FaultCase{"BlankInAName", "plainProp", "plain Prop", "\"plain\" in front of Prop_0ABC"},
        FaultCase{"Trigraph", "Mono\r\n", "Mono?\?/\r\n", "trigraph"},
        FaultCase{"CommentThatDoesNotEnd", "\r\n*/\r\n", "\r\n\r\n", "does not end"},
        FaultCase{"NestedComment", "Mono\r\n", "Mono/*\r\n", "\"/*\" inside a comment"},
        FaultCase{"LineCommentJoiningTheNext", "0041\r\n", "0041\\\r\n", "ends in \"\\\""},
        FaultCase{"LoneLineFeed", "};\r\n", "};\n", "other than CR LF"},
        FaultCase{"ByteOutsideComments", "GUI_FONT plain;", "GUI_FONT pl\xE4in;", "byte 228"},
        FaultCase{"UnknownWordInAnInitialiser", "GUI_FONTTYPE_PROP", "GUI_FONTTYPE_PROPX",
                  "\"GUI_FONTTYPE_PROPX\" in the declaration of plain"},
        FaultCase{"ReferenceToAnUndefinedArray", "&acMono9_0ABC_0041 ", "&acMono9_0ABC_9999 ",
                  "\"acMono9_0ABC_9999\" in the declaration of plain_0ABC_CharInfo"},
        FaultCase{"ExternWithoutDefinition", "GUI_FONT plain;", "GUI_FONT other;",
                  "extern other is never defined"}),
    [](const ::testing::TestParamInfo<FaultCase>& test) { return test.param.name; });

}  // namespace
}  // namespace tobrin
