// Families a face carries besides its first name ("DejaVu Sans Condensed" is a face of
// "DejaVu Sans" too): each is listed, found whatever its case and drawn from its own face.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "import/font_import.h"
#include "platform/text_render/font_matcher.h"
#include "platform/text_render/glyph_renderer.h"
#include "tests/support/render_test_support.h"

namespace tobrin {
namespace {

struct SecondNameCase {
  const char* family;
  const char* typed;        // as a user may type it
  const char* firstName;    // the family the same faces list first
  const char* regularFile;  // the face each style is drawn from
  const char* boldFile;
  bool boldSynthesised;  // the family has no bold face of its own
};
void PrintTo(const SecondNameCase& c, std::ostream* os) { *os << c.family; }

class SecondFamilyNameTest : public ::testing::TestWithParam<SecondNameCase> {};

TEST_P(SecondFamilyNameTest, IsListedFoundAndDrawnFromItsOwnFace) {
  const SecondNameCase& c = GetParam();
  const std::vector<std::string> families = ListFontFamilies();
  EXPECT_NE(std::find(families.begin(), families.end(), c.family), families.end());
  EXPECT_EQ(InstalledFamily(c.typed), c.family);

  FontChoice choice = testing::MakeFontChoice(c.family, 12);
  std::string error;
  const std::optional<MatchedFont> regular = MatchFont(choice, &error);
  ASSERT_TRUE(regular) << error;
  EXPECT_TRUE(regular->File.ends_with(std::string("/") + c.regularFile)) << regular->File;
  EXPECT_FALSE(regular->Embolden);
  choice.Bold = true;
  const std::optional<MatchedFont> bold = MatchFont(choice, &error);
  ASSERT_TRUE(bold) << error;
  EXPECT_TRUE(bold->File.ends_with(std::string("/") + c.boldFile)) << bold->File;
  EXPECT_EQ(bold->Embolden, c.boldSynthesised);

  // The import draws that face, not the first name's, and keeps the name chosen.
  auto doc = std::make_unique<FontDocument>();
  auto first = std::make_unique<FontDocument>();
  const std::optional<std::string> name =
      ImportFont(*doc, testing::MakeFontChoice(c.family, 12), &error);
  ASSERT_TRUE(name) << error;
  ASSERT_TRUE(ImportFont(*first, testing::MakeFontChoice(c.firstName, 12), &error)) << error;
  std::string underscored = c.family;
  std::replace(underscored.begin(), underscored.end(), ' ', '_');
  EXPECT_EQ(TextOf(doc->FontName), underscored);
  EXPECT_TRUE(name->starts_with("GUI_Font" + underscored + "_")) << *name;
  int differing = 0;
  for (int code = 'A'; code <= 'z'; ++code) {
    differing += doc->Glyph(code).Pixels != first->Glyph(code).Pixels ? 1 : 0;
  }
  EXPECT_GT(differing, 20);
}

INSTANTIATE_TEST_SUITE_P(
    DejaVu, SecondFamilyNameTest,
    ::testing::Values(
        SecondNameCase{"DejaVu Sans Condensed", "dejavu sans condensed", "DejaVu Sans",
                       "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf", false},
        SecondNameCase{"DejaVu Serif Condensed", "DEJAVU SERIF CONDENSED", "DejaVu Serif",
                       "DejaVuSerifCondensed.ttf", "DejaVuSerifCondensed-Bold.ttf", false},
        SecondNameCase{"DejaVu Sans Light", "DejaVu sans light", "DejaVu Sans",
                       "DejaVuSans-ExtraLight.ttf", "DejaVuSans-ExtraLight.ttf", true}),
    [](const auto& test) {
      std::string name = test.param.family;
      name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
      return name;
    });

// The first names still choose the faces they chose before.
TEST(FirstFamilyName, KeepsItsFaces) {
  struct Case {
    const char* family;
    bool bold;
    const char* file;
  };
  for (const Case c : {Case{"DejaVu Sans", false, "DejaVuSans.ttf"},
                       Case{"DejaVu Sans", true, "DejaVuSans-Bold.ttf"},
                       Case{"DejaVu Serif", false, "DejaVuSerif.ttf"}}) {
    FontChoice choice = testing::MakeFontChoice(c.family, 10);
    choice.Bold = c.bold;
    std::string error;
    const std::optional<MatchedFont> font = MatchFont(choice, &error);
    ASSERT_TRUE(font) << error;
    EXPECT_TRUE(font->File.ends_with(std::string("/") + c.file)) << font->File;
  }
}

}  // namespace
}  // namespace tobrin
